// grindstar-soak: a seeded random player on the headless front end. It
// plays career after career, checking the game's invariants after every
// event; a broken one is printed with its seed and the shortest replay script
// that reproduces it.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/soak/random_player.h"

namespace {

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t careers = 10'000;
    std::uint64_t events = 1'000'000;
    std::size_t longestCareer = 2'000;
};

bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::uint64_t value = std::strtoull(argv[i + 1], nullptr, 10);
        if (name == "--seed") {
            options.seed = value;
        } else if (name == "--careers") {
            options.careers = value;
        } else if (name == "--events") {
            options.events = value;
        } else if (name == "--longest-career") {
            options.longestCareer = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace grindstar::soak;
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::cerr << "usage: grindstar-soak [--seed N] [--careers N] [--events N] "
                     "[--longest-career N]\n";
        return 64;
    }
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t careers = 0, events = 0, checks = 0, ended = 0, xGames = 0;
    for (std::uint64_t seed = options.seed; careers < options.careers || events < options.events;
         ++seed) {
        CareerRun run = playRandomCareer(seed, options.longestCareer);
        ++careers;
        events += run.events.size();
        checks += run.invariantsChecked;
        ended += run.ended ? 1 : 0;
        xGames += run.reachedXGames ? 1 : 0;
        if (run.violation) {
            std::cout << "seed " << seed << ": \"" << run.violation->invariant
                      << "\" broken at event " << run.violation->eventIndex + 1 << " of "
                      << run.events.size() << "\nshortest replay script:\n";
            for (const Event& event : shrink(run.events)) std::cout << event.scriptLine() << '\n';
            return 1;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "soak: " << events << " events over " << careers << " careers (" << ended
              << " ended by the player, " << xGames << " reached the X-Games), " << checks
              << " invariants checked, none broken, in " << seconds << " s\n";
    return 0;
}
