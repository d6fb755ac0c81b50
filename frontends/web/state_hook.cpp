// The test build's read-only look into the game: the same JSON as the replay
// runner's "state" line. The page that is put online leaves it out.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "frontends/headless/state_json.h"
#include "frontends/web/web_session.h"

// The caller frees the text.
extern "C" EMSCRIPTEN_KEEPALIVE char* web_state(void* session) {
    const std::string json =
        grindstar::stateJson(static_cast<grindstar::WebSession*>(session)->game())
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    char* copy = static_cast<char*>(std::malloc(json.size() + 1));
    if (copy != nullptr) std::memcpy(copy, json.c_str(), json.size() + 1);
    return copy;
}
