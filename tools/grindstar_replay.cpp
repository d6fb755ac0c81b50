// grindstar-replay: plays a replay script from standard input on the
// headless front end and prints one JSON object a line. With --say it also
// prints what a screen reader would be told.
#include <iostream>
#include <string_view>

#include "frontends/headless/replay.h"

int main(int argc, char** argv) {
    auto output = grindstar::ReplayOutput::plain;
    if (argc == 2 && std::string_view(argv[1]) == "--say") {
        output = grindstar::ReplayOutput::withSpeech;
    } else if (argc > 1) {
        std::cerr << "usage: grindstar-replay [--say] < SCRIPT\n";
        return 64;
    }
    std::ios::sync_with_stdio(false);
    const int status = grindstar::playReplay(std::cin, std::cout, nullptr, output);
    std::cout.flush();
    return status;
}
