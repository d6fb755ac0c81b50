#pragma once

#include <optional>
#include <utility>

#include "core/career.h"
#include "core/game.h"
#include "core/random_source.h"
#include "screens/catalog.h"

namespace grindstar {

// What may be put in place of the game's own parts, for tests and tools.
struct SessionOptions {
    RandomSource* random = nullptr;          // the game's own generator unless given
    std::optional<ScreenCatalog> catalog{};  // every screen of the game unless given
};

// One run of the program on one front end: a fresh career, the game's random
// source, its screens, the front end and the game, owned together and built
// in that order. The window, the runner, the browser, the gallery and the
// tests each hold one.
template <class FrontEndType>
class Session {
public:
    template <class... FrontEndArgs>
    explicit Session(SessionOptions options = {}, FrontEndArgs&&... frontEndArgs)
        : catalog_(options.catalog ? std::move(*options.catalog) : gameScreens()),
          frontEnd_(std::forward<FrontEndArgs>(frontEndArgs)...),
          game_(career_, frontEnd_, catalog_,
                options.random != nullptr ? *options.random : ownRandom_) {
        if constexpr (requires { frontEnd_.attach(game_); }) frontEnd_.attach(game_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Career& career() { return career_; }
    Game& game() { return game_; }
    FrontEndType& frontEnd() { return frontEnd_; }
    const Game& game() const { return game_; }
    const FrontEndType& frontEnd() const { return frontEnd_; }

private:
    Career career_;
    UnseededRandom ownRandom_;
    ScreenCatalog catalog_;
    FrontEndType frontEnd_;
    Game game_;
};

}  // namespace grindstar
