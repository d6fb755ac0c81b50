// The game in a web page: one session on the web front end, handed to the
// page, which calls back with the player's input.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "frontends/web/page.h"
#include "frontends/web/web_session.h"

namespace {

grindstar::WebFrontEnd& frontEndOf(void* session) {
    return static_cast<grindstar::WebSession*>(session)->frontEnd();
}

}  // namespace

extern "C" {

// time: the pointer press's time in milliseconds, or below 0 for a press by
// the keyboard.
EMSCRIPTEN_KEEPALIVE void web_click(void* session, int control, double time) {
    frontEndOf(session).click(
        control, time >= 0 ? std::optional(static_cast<std::int64_t>(time)) : std::nullopt);
}

EMSCRIPTEN_KEEPALIVE int web_next_option(void* session, int control, int step) {
    return frontEndOf(session).nextOption(control, step);
}

EMSCRIPTEN_KEEPALIVE int web_career_under_way(void* session) {
    return frontEndOf(session).careerUnderWay() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void web_type(void* session, int control, const char* text,
                                   std::size_t length) {
    frontEndOf(session).type(control, std::string(text, length));
}

EMSCRIPTEN_KEEPALIVE void web_close(void* session, int panel) {
    frontEndOf(session).close(panel);
}

EMSCRIPTEN_KEEPALIVE void web_tick(void* session, int timer) {
    frontEndOf(session).tick(timer);
}

}  // extern "C"

int main() {
    auto session = std::make_unique<grindstar::WebSession>();
    session->frontEnd().start();
    // The page holds the game for as long as it is open.
    page_started(session.release());
}
