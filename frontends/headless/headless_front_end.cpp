/*
 * Sends each message to the sink when one is set, or else queues it for takeMessages. Keeps each
 * running timer's next due time in due_, which advance() walks earliest first, ticking the game.
 */
#include "frontends/headless/headless_front_end.h"

#include <algorithm>
#include <utility>

namespace grindstar {

void HeadlessFrontEnd::message(const std::string& text) {
    if (messageSink_) {
        messageSink_(text);
    } else {
        messages_.push_back(text);
    }
}

void HeadlessFrontEnd::timerChanged(Timer& timer) {
    if (timer.running()) {
        due_[&timer] = now_ + timer.interval();
    } else {
        due_.erase(&timer);
    }
}

void HeadlessFrontEnd::ended() {
    due_.clear();
    if (endSink_) endSink_();
}

std::vector<std::string> HeadlessFrontEnd::takeMessages() {
    return std::exchange(messages_, {});
}

void HeadlessFrontEnd::advance(Game& game, long long milliseconds) {
    const long long target = now_ + std::max(0LL, milliseconds);
    while (!game.ended() && !due_.empty()) {
        auto next = std::min_element(due_.begin(), due_.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        });
        // A tick due exactly at the target time still runs.
        if (next->second > target) break;
        Timer* timer = next->first;
        now_ = next->second;
        // The timer is rescheduled before the tick, so a handler that stops or restarts it
        // replaces this entry.
        next->second += timer->interval();
        game.tick(*timer);
    }
    now_ = target;
}

}  // namespace grindstar
