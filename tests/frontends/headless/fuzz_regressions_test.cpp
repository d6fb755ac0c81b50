#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontends/headless/replay.h"

namespace grindstar {
namespace {

// Every input that ever broke the runner, and every replay fixture, plays to
// an orderly end: exit status 0 or 2, never a crash.
TEST(FuzzRegressions, EveryKnownInputPlaysToAnOrderlyEnd) {
    const std::filesystem::path tests = GRINDSTAR_TESTS_DIR;
    int played = 0;
    for (const auto& folder : {tests / "fuzz" / "regressions", tests / "replay"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".expected" || entry.path().extension() == ".cmake") {
                continue;
            }
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream out;
            const int status = playReplay(file, out);
            EXPECT_TRUE(status == 0 || status == 2) << entry.path();
            ++played;
        }
    }
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace grindstar
