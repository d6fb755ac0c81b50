/*
 * Turns one recorded event into a replay script line made of its kind's word followed by fields
 * separated by single spaces.
 */
#include "tools/soak/event.h"

#include <nlohmann/json.hpp>

namespace grindstar::soak {

std::string Event::scriptLine() const {
    switch (kind) {
        case Kind::click:
            return "click " + screen + " " + control;
        case Kind::type:
            // Typed text goes out as a quoted, escaped JSON string, so spaces stay inside one
            // token and invalid UTF-8 is replaced rather than thrown.
            return "type " + screen + " " + control + " " +
                   nlohmann::json(text).dump(-1, ' ', false,
                                             nlohmann::json::error_handler_t::replace);
        case Kind::wait:
            return "wait " + std::to_string(milliseconds);
        case Kind::close:
            return "close " + screen;
    }
    return {};
}

}  // namespace grindstar::soak
