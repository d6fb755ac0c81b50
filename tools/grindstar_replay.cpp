// grindstar-replay: plays a replay script from standard input on the
// headless front end and prints one JSON object a line. With --say it also
// prints what a screen reader would be told.
//
// Exit status: 0, 2 for a line that cannot be played, 64 for a bad command
// line, 66 when the script cannot be read and 74 when the output cannot be
// written (each of the last two with one line on standard error).
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string_view>

#include "frontends/headless/replay.h"

namespace {

constexpr int kCannotRead = 66;
constexpr int kCannotWrite = 74;

// Standard input and output read and written straight through the system,
// so that an error (a directory for input, a full disk, a closed pipe) is
// kept with its reason instead of passing for the end of the script.
class InputFile final : public std::streambuf {
public:
    explicit InputFile(int descriptor) : descriptor_(descriptor) {}
    int error() const { return error_; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        ssize_t count = 0;
        do {
            count = ::read(descriptor_, buffer_.data(), buffer_.size());
        } while (count < 0 && errno == EINTR);
        if (count < 0) error_ = errno;
        if (count <= 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    int descriptor_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

class OutputFile final : public std::streambuf {
public:
    explicit OutputFile(int descriptor) : descriptor_(descriptor) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() {
        if (error_ != 0) return false;
        const char* next = pbase();
        while (next < pptr()) {
            const ssize_t count =
                ::write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                error_ = count < 0 ? errno : EIO;
                return false;
            }
            next += count;
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return true;
    }

    int descriptor_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

}  // namespace

int main(int argc, char** argv) {
    auto output = grindstar::ReplayOutput::plain;
    if (argc == 2 && std::string_view(argv[1]) == "--say") {
        output = grindstar::ReplayOutput::withSpeech;
    } else if (argc > 1) {
        std::cerr << "usage: grindstar-replay [--say] < SCRIPT\n";
        return 64;
    }
    InputFile inputFile(STDIN_FILENO);
    OutputFile outputFile(STDOUT_FILENO);
    std::istream script(&inputFile);
    std::ostream out(&outputFile);
    int status = grindstar::playReplay(script, out, nullptr, output);
    out.flush();
    // Lost output outweighs everything else: whatever was played, nobody saw it.
    if (outputFile.error() != 0) {
        std::cerr << "grindstar-replay: cannot write the output: "
                  << std::strerror(outputFile.error()) << '\n';
        status = kCannotWrite;
    } else if (inputFile.error() != 0) {
        std::cerr << "grindstar-replay: cannot read the script from standard input: "
                  << std::strerror(inputFile.error()) << '\n';
        status = kCannotRead;
    }
    return status;
}
