/*
 * Holds the runtime the screens live in. Screens are created lazily from the catalog, owned in a
 * map keyed by name, and listed in creation order in order_. show and hide flip a screen's loaded
 * and visible flags and raise its revision. Input from a front end first passes reach(), which
 * checks busy, name, end, visibility and enabled state in that order. handle() then runs the
 * handler, turns anything thrown into a message box, and ends the game when no created screen is
 * left visible. Once ended_ is set, show, hide, message and all input do nothing.
 */
#include "core/game.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/career.h"
#include "core/control_visit.h"

namespace grindstar {

Game::Game(Career& career, FrontEnd& frontEnd, const ScreenCatalog& catalog, RandomSource& random)
    : career_(&career), frontEnd_(&frontEnd), catalog_(&catalog), random_(&random) {}

Game::~Game() = default;

void Game::start() {
    show(screens::frmSplash);
}

bool Game::knows(std::string_view name) const {
    return catalog_->find(name) != catalog_->end();
}

// Looking in the map first means each screen's factory runs at most once. The map owns the screen,
// and order_ keeps a raw pointer to it for screens() and for end().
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

Screen& Game::screen(ScreenName name) {
    Screen* found = screen(name.view());
    if (found == nullptr) throw UnknownScreen(name.view());
    return *found;
}

void Game::show(ScreenName name) {
    Screen& target = screen(name);
    // Checked after the lookup, so an unknown name still throws UnknownScreen even after the game
    // has ended.
    if (ended_) return;
    // loaded_ is set before Form_Load runs, so a show of the same screen from inside Form_Load
    // does not load it again. Form_Load may end the game, which the check below catches.
    if (!target.loaded_) {
        target.loaded_ = true;
        ++target.revision_;
        target.Form_Load();
        if (ended_) return;
    }
    // Form_Open runs only on the change from hidden to visible; showing a screen that is already
    // visible does nothing.
    if (!target.visible_) {
        target.visible_ = true;
        ++target.revision_;
        target.Form_Open();
    }
}

void Game::hide(ScreenName name) {
    Screen& target = screen(name);
    if (ended_ || !target.visible_) return;
    target.visible_ = false;
    ++target.revision_;
}

void Game::message(const std::string& text) {
    if (ended_) return;
    frontEnd_->message(text);
}

void Game::end() {
    if (ended_) return;
    ended_ = true;
    // ended_ was set first, so a nested end() returns at once. Every created screen is hidden in
    // creation order, and then the front end is told once.
    for (Screen* each : order_) {
        if (each->visible_) {
            each->visible_ = false;
            ++each->revision_;
        }
    }
    frontEnd_->ended();
}

// commit() reports an overflow instead of storing; the refusal records which field would have
// overflowed.
bool Game::apply(CareerChange& change) {
    if (const std::optional<Overflow> overflow = change.commit()) {
        refuse({RefusalKind::overflow, overflow->field}, overflow->refusal());
        return false;
    }
    return true;
}

void Game::refuse(Refusal refusal, const std::string& text) {
    refusals_.push_back(refusal);
    message(text);
}

// While handling_ is true, reach(), close() and tick() ignore input. catch(...) stops every
// exception here, so handling_ is always reset.
void Game::handle(const std::function<void()>& handler) {
    handling_ = true;
    try {
        handler();
    } catch (const std::exception& error) {
        message(std::string("Sorry, something went wrong: ") + error.what() +
                ". The game goes on.");
    } catch (...) {
        message("Sorry, something went wrong. The game goes on.");
    }
    handling_ = false;
    // For example, a handler that hides its own screen without showing another leaves nothing
    // visible, and so the game ends here.
    if (!ended_ && std::none_of(order_.begin(), order_.end(),
                                [](const Screen* each) { return each->visible_; })) {
        end();
    }
}

InputResult Game::reach(std::string_view screenName, std::string_view controlName,
                        Control** found) {
    // The busy check comes before refusals are cleared, so refusals from the running handler's
    // input survive. found is filled in before the state checks, so type() can still judge the
    // control's kind when the input is ignored.
    if (handling_) return InputResult::ignoredBusy;
    refusals_.clear();
    Screen* target = screen(screenName);
    if (target == nullptr) return InputResult::unknownScreen;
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
    // Labels, text boxes, frames, lines and timers take no clicks.
    visit(*control, Overloaded{[this](CommandButton& button) { handle([&] { button.click(); }); },
                               [this](OptionButton& option) { handle([&] { option.click(); }); },
                               [](auto&) {}});
    return InputResult::done;
}

InputResult Game::type(std::string_view screenName, std::string_view controlName,
                       std::string text) {
    Control* control = nullptr;
    InputResult result = reach(screenName, controlName, &control);
    if (result == InputResult::ignoredBusy || result == InputResult::unknownScreen ||
        result == InputResult::unknownControl) {
        return result;
    }
    // The kind is checked before the state, so typing into a hidden label gives notATextBox rather
    // than ignoredHidden. setText runs outside handle(), so typing runs no handler and never ends
    // the game.
    TextBox* box = controlAs<TextBox>(*control);
    if (box == nullptr) return InputResult::notATextBox;
    if (result != InputResult::done) return result;
    box->setText(std::move(text));
    return InputResult::done;
}

// Closing looks at no control. Any visible screen's close ends the whole program.
InputResult Game::close(std::string_view screenName) {
    if (handling_) return InputResult::ignoredBusy;
    refusals_.clear();
    Screen* target = screen(screenName);
    if (target == nullptr) return InputResult::unknownScreen;
    if (ended_) return InputResult::ignoredEnded;
    if (!target->visible_) return InputResult::ignoredHidden;
    // Closing any window ends the program: a career with no window left
    // would be a process nobody can reach.
    end();
    return InputResult::done;
}

// Returns without a result when the game has ended, a handler is running, or the timer is disabled
// or has no positive interval.
void Game::tick(Timer& timer) {
    if (ended_ || handling_ || !timer.running()) return;
    refusals_.clear();
    handle([&timer] { timer.tick(); });
}

void Game::timerChanged(Timer& timer) {
    frontEnd_->timerChanged(timer);
}

}  // namespace grindstar
