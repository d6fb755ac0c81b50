// grindstar-replay: plays a replay script from standard input on the
// headless front end and prints one JSON object a line.
#include <iostream>

#include "frontends/headless/replay.h"

int main() {
    std::ios::sync_with_stdio(false);
    const int status = grindstar::playReplay(std::cin, std::cout);
    std::cout.flush();
    return status;
}
