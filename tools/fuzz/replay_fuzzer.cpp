// Feeds arbitrary bytes to the replay runner as a script, in-process.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "frontends/headless/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    grindstar::playReplay(script, out);
    return 0;
}
