#include "core/game.h"

#include <exception>
#include <utility>

#include "core/career.h"

namespace grindstar {

Game::Game(Career& career, FrontEnd& frontEnd, const ScreenCatalog& catalog, RandomSource& random)
    : career_(&career), frontEnd_(&frontEnd), catalog_(&catalog), random_(&random) {}

Game::~Game() = default;

void Game::start() {
    show("frmSplash");
}

bool Game::knows(std::string_view name) const {
    return catalog_->find(name) != catalog_->end();
}

Screen* Game::screen(std::string_view name) {
    if (auto existing = screens_.find(name); existing != screens_.end()) {
        return existing->second.get();
    }
    auto factory = catalog_->find(name);
    if (factory == catalog_->end()) return nullptr;
    std::unique_ptr<Screen> created = factory->second(*this);
    Screen* raw = created.get();
    screens_.emplace(std::string(name), std::move(created));
    order_.push_back(raw);
    return raw;
}

void Game::show(std::string_view name) {
    if (ended_) return;
    Screen* target = screen(name);
    if (target == nullptr) return;
    if (!target->loaded_) {
        target->loaded_ = true;
        ++target->revision_;
        target->Form_Load();
        if (ended_) return;
    }
    if (!target->visible_) {
        target->visible_ = true;
        ++target->revision_;
        target->Form_Open();
    }
}

void Game::hide(std::string_view name) {
    if (ended_) return;
    Screen* target = screen(name);
    if (target == nullptr || !target->visible_) return;
    target->visible_ = false;
    ++target->revision_;
}

void Game::message(const std::string& text) {
    if (ended_) return;
    frontEnd_->message(text);
}

void Game::end() {
    if (ended_) return;
    ended_ = true;
    for (Screen* each : order_) {
        if (each->visible_) {
            each->visible_ = false;
            ++each->revision_;
        }
    }
    frontEnd_->ended();
}

bool Game::apply(CareerChange& change) {
    if (auto refusal = change.commit()) {
        message(*refusal);
        return false;
    }
    return true;
}

void Game::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        message(std::string("Sorry, something went wrong: ") + error.what() +
                ". The game goes on.");
    } catch (...) {
        message("Sorry, something went wrong. The game goes on.");
    }
}

InputResult Game::reach(std::string_view screenName, std::string_view controlName,
                        Control** found) {
    if (!knows(screenName)) return InputResult::unknownScreen;
    Screen* target = screen(screenName);
    Control* control = target->find(controlName);
    if (control == nullptr) return InputResult::unknownControl;
    *found = control;
    if (ended_) return InputResult::ignoredEnded;
    if (!target->visible_) return InputResult::ignoredHidden;
    if (!control->enabled()) return InputResult::ignoredDisabled;
    return InputResult::done;
}

InputResult Game::click(std::string_view screenName, std::string_view controlName) {
    Control* control = nullptr;
    InputResult result = reach(screenName, controlName, &control);
    if (result != InputResult::done) return result;
    switch (control->kind()) {
        case Control::Kind::button:
            guarded([control] { static_cast<CommandButton*>(control)->click(); });
            break;
        case Control::Kind::option:
            guarded([control] { static_cast<OptionButton*>(control)->click(); });
            break;
        default:
            break;  // labels, frames, lines and timers take no clicks
    }
    return InputResult::done;
}

InputResult Game::type(std::string_view screenName, std::string_view controlName,
                       std::string text) {
    if (!knows(screenName)) return InputResult::unknownScreen;
    Control* control = screen(screenName)->find(controlName);
    if (control == nullptr) return InputResult::unknownControl;
    if (control->kind() != Control::Kind::textBox) return InputResult::notATextBox;
    InputResult result = reach(screenName, controlName, &control);
    if (result != InputResult::done) return result;
    static_cast<TextBox*>(control)->setText(std::move(text));
    return InputResult::done;
}

InputResult Game::close(std::string_view screenName) {
    if (!knows(screenName)) return InputResult::unknownScreen;
    if (ended_) return InputResult::ignoredEnded;
    Screen* target = screen(screenName);
    if (!target->visible_) return InputResult::ignoredHidden;
    // Closing any window ends the program: a career with no window left
    // would be a process nobody can reach.
    end();
    return InputResult::done;
}

void Game::tick(Timer& timer) {
    if (ended_ || !timer.running()) return;
    guarded([&timer] { timer.tick(); });
}

void Game::timerChanged(Timer& timer) {
    frontEnd_->timerChanged(timer);
}

}  // namespace grindstar
