// How much memory the replay runner takes for one huge line: a type line of
// nested brackets (refused at the first one) or of a string literal (typed
// into the name box, the one kind accepted), an unknown command, or a click
// on an unknown screen. The line is made as it is read, so the probe's own
// copy of it costs nothing; what grows is the runner's.
//
//   replay_memory_probe brackets|string|command|screen MEBIBYTES
//
// prints "kind=K line_mib=N peak_growth_mib=M status=S" on one line.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

#include "frontends/headless/replay.h"

namespace {

// Serves start + open + body * length + close + "\n" one buffer at a time.
class HugeLine final : public std::streambuf {
public:
    HugeLine(std::string_view start, char open, char body, char close, std::size_t length)
        : start_(start), open_(open), body_(body), close_(close), length_(length) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        std::size_t filled = 0;
        auto put = [&](char c) { buffer_[filled++] = c; };
        if (stage_ == 0) {
            for (char c : start_) put(c);
            if (open_ != 0) put(open_);
            stage_ = 1;
        }
        if (stage_ == 1) {
            const std::size_t chunk = std::min(length_ - served_, sizeof buffer_ - filled);
            std::fill_n(buffer_ + filled, chunk, body_);
            filled += chunk;
            served_ += chunk;
            if (served_ == length_ && filled + 2 <= sizeof buffer_) {
                if (close_ != 0) put(close_);
                put('\n');
                stage_ = 2;
            }
        }
        if (filled == 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + filled);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    std::string_view start_;
    char open_, body_, close_;
    std::size_t length_;
    std::size_t served_ = 0;
    int stage_ = 0;
    char buffer_[1 << 16];
};

long peakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view kind = argc > 1 ? argv[1] : "";
    const long mebibytes = argc > 2 ? std::atol(argv[2]) : 0;
    const std::size_t length = static_cast<std::size_t>(mebibytes) << 20;
    std::unique_ptr<HugeLine> line;
    if (kind == "brackets")
        line = std::make_unique<HugeLine>("type Form1 Text1 ", 0, '[', 0, length);
    if (kind == "string")
        line = std::make_unique<HugeLine>("type Form1 Text1 ", '"', 'x', '"', length);
    if (kind == "command") line = std::make_unique<HugeLine>("", 0, 'x', 0, length);
    if (kind == "screen") line = std::make_unique<HugeLine>("click ", 0, 'F', 0, length);
    if (!line || mebibytes <= 0) {
        std::fprintf(stderr,
                     "usage: replay_memory_probe brackets|string|command|screen MEBIBYTES\n");
        return 64;
    }
    std::istream script(line.get());
    std::ostringstream out;
    const long before = peakKibibytes();
    const int status = grindstar::playReplay(script, out);
    const long growth = peakKibibytes() - before;
    std::printf("kind=%s line_mib=%ld peak_growth_mib=%.1f status=%d\n", argv[1], mebibytes,
                static_cast<double>(growth) / 1024.0, status);
    return 0;
}
