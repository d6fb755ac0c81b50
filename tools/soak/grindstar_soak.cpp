// grindstar-soak: a seeded player on the headless front end. It plays career
// after career, some at random and most with a purpose (the X-Games, hundreds
// of competitions, the 16-bit limits), checking the game's invariants after
// every event; a broken one is printed with its seed and the shortest replay
// script that reproduces it.
#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <string_view>
#include <vector>

#include "tools/soak/options.h"
#include "tools/soak/player.h"

namespace {

using namespace grindstar;
using namespace grindstar::soak;

// A career of this many competitions counts as a marathon.
constexpr std::uint64_t kMarathon = 100;

// Running sums over every career played; the maps count careers per strategy, careers per 16-bit
// field reached and refusals per kind, and print in key order.
struct Totals {
    std::uint64_t careers = 0, events = 0, checks = 0, ended = 0, xGames = 0, credits = 0;
    std::uint64_t marathons = 0, mostCompetitions = 0, deadEnds = 0;
    std::map<Strategy, std::uint64_t> strategies;
    std::map<Field, std::uint64_t> limits;
    std::map<RefusalKind, std::uint64_t> refusals;

    void add(Strategy strategy, const CareerRun& run) {
        ++careers;
        ++strategies[strategy];
        events += run.events.size();
        checks += run.invariantsChecked;
        ended += run.ended ? 1 : 0;
        deadEnds += run.deadEnd ? 1 : 0;
        xGames += run.reached.xGames ? 1 : 0;
        credits += run.reached.credits ? 1 : 0;
        // A career counts as a marathon once it reaches kMarathon competitions: 100 counts, 99
        // does not.
        marathons += run.reached.competitions >= kMarathon ? 1 : 0;
        mostCompetitions = std::max(mostCompetitions, run.reached.competitions);
        for (Field field : run.reached.limits) ++limits[field];
        for (const auto& [kind, count] : run.reached.refusals) refusals[kind] += count;
    }
};

// Called only when no career broke an invariant, which is why the first line can say none were
// broken.
void report(const Totals& totals, double seconds) {
    std::cout << "soak: " << totals.events << " events over " << totals.careers << " careers, "
              << totals.checks << " invariants checked, none broken, in " << seconds << " s\n";
    std::cout << "  strategies:";
    const char* separator = " ";
    // Walks allStrategies rather than the map, so a strategy no seed drew still prints, with 0.
    for (Strategy strategy : allStrategies()) {
        const auto played = totals.strategies.find(strategy);
        std::cout << separator << describe(strategy) << " "
                  << (played == totals.strategies.end() ? 0 : played->second);
        separator = ", ";
    }
    std::cout << "\n  reached: the X-Games " << totals.xGames << ", the credits " << totals.credits
              << ", " << kMarathon << " competitions or more " << totals.marathons << " (most "
              << totals.mostCompetitions << "); ended by the player " << totals.ended << " ("
              << totals.deadEnds << " closed at a dead end)\n  careers at a 16-bit limit:";
    separator = " ";
    // Only fields that some career reached are in the map, so an unreached field is simply absent
    // rather than printed as 0.
    for (const auto& [field, count] : totals.limits) {
        std::cout << separator << fieldWords(field) << " " << count;
        separator = ", ";
    }
    if (totals.limits.empty()) std::cout << " none";
    std::cout << "\n  refusals:";
    separator = " ";
    for (const auto& [kind, count] : totals.refusals) {
        std::cout << separator << describe(kind) << " " << count;
        separator = ", ";
    }
    if (totals.refusals.empty()) std::cout << " none";
    std::cout << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Skips argv[0], the program name.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ReadOptions read = readOptions(arguments);
    if (!read.options) {
        std::cerr << "grindstar-soak: " << read.error << "\n" << kUsage << "\n";
        // 64 is the usage-error exit status from the sysexits convention.
        return 64;
    }
    const Options& options = *read.options;
    const auto start = std::chrono::steady_clock::now();
    Totals totals;
    // Both minimums must be met: with 10'000 careers and 1'000'000 events, play goes on past
    // career 10'000 until the events reach a million. Seeds are consecutive from options.seed, so
    // a reported seed replays on its own.
    for (std::uint64_t seed = options.seed;
         totals.careers < options.careers || totals.events < options.events; ++seed) {
        const Strategy strategy = strategyFor(seed);
        // playCareer derives the same strategy from the seed, so the strategy recorded here
        // matches the one that played.
        const CareerRun run = playCareer(seed, options.longestCareer);
        totals.add(strategy, run);
        // The first broken invariant ends the whole soak with exit status 1; no summary is
        // printed.
        if (run.violation) {
            std::cout << "seed " << seed << " (" << describe(strategy) << "): \""
                      << run.violation->invariant << "\" broken at event "
                      << run.violation->eventIndex + 1 << " of " << run.events.size()
                      << "\nshortest replay script:\n";
            // Prints what shrink returns for the run's events, one scriptLine per event.
            for (const Event& event : shrink(run.events)) std::cout << event.scriptLine() << '\n';
            return 1;
        }
    }
    // Measured on the steady clock, so changes to the wall clock do not distort the elapsed time.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report(totals, seconds);
    return 0;
}
