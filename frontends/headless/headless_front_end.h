#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/game.h"
#include "screens/session.h"

namespace grindstar {

// A front end without a display: message boxes are recorded and dismissed
// at once, and timers run on virtual time that only advance() moves.
class HeadlessFrontEnd final : public FrontEnd {
public:
    using MessageSink = std::function<void(const std::string&)>;
    using EndSink = std::function<void()>;

    void onMessage(MessageSink sink) { messageSink_ = std::move(sink); }
    void onEnd(EndSink sink) { endSink_ = std::move(sink); }

    void message(const std::string& text) override;
    void timerChanged(Timer& timer) override;
    void ended() override;

    // Every message shown since the last call, oldest first.
    std::vector<std::string> takeMessages();

    // Lets milliseconds of timer time pass. A timer started at time t ticks
    // at t + interval, t + 2 * interval, and so on.
    void advance(Game& game, long long milliseconds);

private:
    std::vector<std::string> messages_;
    MessageSink messageSink_;
    EndSink endSink_;
    std::map<Timer*, long long> due_;
    long long now_ = 0;
};

// One run of the program without a display.
using HeadlessSession = Session<HeadlessFrontEnd>;

}  // namespace grindstar
