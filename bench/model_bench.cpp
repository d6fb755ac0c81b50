// What the game costs without a window: a click handled by the model, a
// whole career, the office's cash line, and a handler with a huge name.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/career_script.h"
#include "core/career.h"
#include "frontends/headless/headless_front_end.h"

namespace grindstar {
namespace {

void playCareer(HeadlessSession& session) {
    Game& game = session.game();
    game.start();
    for (const bench::Step& step : bench::kWholeCareer) {
        if (step.text.empty()) {
            game.click(step.screen, step.control);
        } else {
            game.type(step.screen, step.control, std::string(step.text));
        }
    }
}

// Brings a fresh session to the office with a zorp career.
void reachOffice(HeadlessSession& session) {
    Game& game = session.game();
    game.start();
    for (const bench::Step& step : bench::kWholeCareer) {
        if (step.screen == "Form11") break;
        if (step.text.empty()) {
            game.click(step.screen, step.control);
        } else {
            game.type(step.screen, step.control, std::string(step.text));
        }
    }
}

void BM_WholeCareer(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessSession session;
        playCareer(session);
        if (!session.game().ended()) state.SkipWithError("the career did not reach the end");
        benchmark::DoNotOptimize(session.career().cash);
    }
}
BENCHMARK(BM_WholeCareer);

// A button: the office's cash line, built and shown.
void BM_ClickButton(benchmark::State& state) {
    HeadlessSession session;
    reachOffice(session);
    session.career().cash = static_cast<Integer>(state.range(0));
    for (auto _ : state) session.game().click("Form11", "Command4");
    state.SetLabel("cash " + std::to_string(state.range(0)));
}
BENCHMARK(BM_ClickButton)->Arg(32767)->Arg(-32768);

// An option: selecting one of practice's nine clears the other eight.
void BM_ClickOption(benchmark::State& state) {
    HeadlessSession session;
    reachOffice(session);
    session.game().click("Form11", "Command8");
    int which = 0;
    for (auto _ : state) {
        session.game().click("practice", which == 0 ? "Option1" : "Option10");
        which ^= 1;
    }
}
BENCHMARK(BM_ClickOption);

// A run: a draw, the rounding, the label and the ten names of the table.
void BM_ClickRun(benchmark::State& state) {
    HeadlessSession session;
    reachOffice(session);
    Game& game = session.game();
    game.click("Form11", "Command2");
    game.click("Form4", "Command1");
    for (const char* trick : {"Option1", "Option2", "Option3", "Option4", "Option5"}) {
        game.click("form5", trick);
    }
    game.click("form5", "cmdb");
    game.click("Form6", "Command1");
    if (!game.screen("Form7")->visible()) state.SkipWithError("the competition did not open");
    Screen& competition = *game.screen("Form7");
    auto& run1 = competition.control<CommandButton>("Command1");
    for (auto _ : state) {
        game.click("Form7", "Command1");
        state.PauseTiming();
        // Back to the ready state without skating the other runs.
        run1.setEnabled(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClickRun);

// A handler with a one-megabyte skater name on the screen: the name goes
// into the results table on every run.
void BM_RunWithHugeName(benchmark::State& state) {
    HeadlessSession session;
    Game& game = session.game();
    game.start();
    game.click("frmSplash", "Command1");
    game.type("Form1", "Text1", std::string(1 << 20, 'n'));
    game.click("Form1", "Command1");
    for (const bench::Step& step : bench::kWholeCareer) {
        if (step.screen == "Form1" || step.screen == "frmSplash") continue;
        if (step.screen == "Form7") break;
        game.click(step.screen, step.control);
    }
    if (!game.screen("Form7")->visible()) state.SkipWithError("the competition did not open");
    auto& run1 = game.screen(screens::Form7).control<CommandButton>("Command1");
    for (auto _ : state) {
        game.click("Form7", "Command1");
        state.PauseTiming();
        run1.setEnabled(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RunWithHugeName);

}  // namespace
}  // namespace grindstar

BENCHMARK_MAIN();
