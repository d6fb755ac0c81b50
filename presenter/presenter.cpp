/*
 * Turns the game's screens into what assistive technology needs: names and briefs, news after each
 * input, where the keyboard focus goes, arrow movement among options, and a guard against a double
 * click landing on a screen that the first click opened. Presentation facts come from
 * presentationOf; a screen without an entry falls back to its caption and the generic accessible
 * name. takeNews holds the state: for each screen, a Memory of result captions and option enabled
 * states is compared with the screen and then rewritten, so each change is reported once.
 * admitPress stores the time of an accepted press, and the next takeNews ties any screen that
 * opens to that time in broughtUpBy_, which later presses on that screen are checked against.
 */
#include "presenter/presenter.h"

#include <algorithm>
#include <utility>

#include "core/accessible.h"
#include "core/career.h"
#include "core/control_visit.h"
#include "core/convert.h"
#include "presenter/presentation.h"
#include "screens/ending/ending_screens.h"

namespace grindstar {
namespace {

// Only command buttons, option buttons and text boxes take focus. The generic lambda sends every
// other kind to false, so those controls are skipped by opening focus, tab order and the focus
// after an input.
bool takesFocus(const Control& control) {
    return visit(control, Overloaded{[](const CommandButton&) { return true; },
                                     [](const OptionButton&) { return true; },
                                     [](const TextBox&) { return true; },
                                     [](const auto&) { return false; }});
}

// Down each column, then the next column to the right.
bool readsBefore(const Control* a, const Control* b) {
    // Left edge first, then top: options at x 10 y 40 and x 10 y 20 put the y 20 one first, and
    // one at x 30 comes after both.
    const Rect ra = a->rect();
    const Rect rb = b->rect();
    return ra.x != rb.x ? ra.x < rb.x : ra.y < rb.y;
}

// The options of from's group, in reading order.
std::vector<const OptionButton*> groupOf(const OptionButton& from) {
    // Options belong to one group when they share a container(), wherever they sit in controls().
    std::vector<const OptionButton*> group;
    for (const auto& each : from.screen().controls()) {
        const auto* option = controlAs<OptionButton>(std::as_const(*each));
        if (option != nullptr && option->container() == from.container()) group.push_back(option);
    }
    // A stable sort, so options at the same position keep their order in the screen's control
    // list.
    std::stable_sort(group.begin(), group.end(), readsBefore);
    return group;
}

// The first of `candidates` after `from`, round again, that `fits`.
template <class T, class Fits>
const T* nextAfter(const std::vector<const T*>& candidates, const Control& from, int step,
                   Fits fits) {
    // from is found by address; if it is not among the candidates, there is no next.
    const auto at = std::find(candidates.begin(), candidates.end(), &from);
    if (at == candidates.end()) return nullptr;
    const auto count = static_cast<std::ptrdiff_t>(candidates.size());
    const std::ptrdiff_t start = at - candidates.begin();
    // i runs from 1 to count-1, so from itself is never returned even if it fits, and a lone
    // candidate gives nullptr.
    for (std::ptrdiff_t i = 1; i < count; ++i) {
        // The double modulo keeps the index non-negative for step -1: with 4 candidates and start
        // 0, i = 1 gives ((-1 % 4) + 4) % 4 = 3, the last one.
        const std::ptrdiff_t index = ((start + step * i) % count + count) % count;
        const T* candidate = candidates[static_cast<std::size_t>(index)];
        if (fits(*candidate)) return candidate;
    }
    return nullptr;
}

// A sentence as it is spoken: without the blanks a caption trails, and
// ending in a full stop unless it ends in one of its own.
std::string sentence(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Trailing blanks go first, so "Run 1  " becomes "Run 1.". Text that is empty or all blanks
    // stays empty, with no full stop added.
    if (!text.empty() && text.back() != '.' && text.back() != '!' && text.back() != '?') {
        text += '.';
    }
    return text;
}

// chosen is the career's count of chosen tricks. With picks 5, chosen 3 gives the "more to pick"
// line for 2, chosen 5 gives the ok prompt, and chosen 6 names the overshoot.
std::string picksLeft(int picks, Integer chosen) {
    const int left = picks - chosen;
    if (left > 1) return numberToText(left) + " more to pick.";
    if (left == 1) return "1 more to pick.";
    if (left == 0) return "That makes five: press ok.";
    return "That is " + numberToText(chosen) + " tricks, more than five.";
}

}  // namespace

Presenter::Presenter(Game& game) : game_(&game) {}

std::string Presenter::nameOf(const Screen& screen) const {
    const ScreenPresentation* presentation = presentationOf(screen);
    // A screen with no presentation is spoken by its caption.
    return presentation != nullptr ? std::string(presentation->name) : screen.caption();
}

std::string Presenter::briefOf(const Screen& screen) const {
    const ScreenPresentation* presentation = presentationOf(screen);
    // Empty for a screen with no presentation, which takeNews treats as having no brief.
    return presentation != nullptr ? presentation->brief(screen, game_->career()) : std::string();
}

bool Presenter::isResult(const Label& label) const {
    const ScreenPresentation* presentation = presentationOf(label.screen());
    if (presentation == nullptr) return false;
    return std::any_of(
        presentation->results.begin(), presentation->results.end(),
        [&label](const ResultLabel& result) { return result.control == label.name(); });
}

// Only result labels with a spokenName get the spoken form. "run 1 score" with caption 8 gives
// "run 1 score, 8", and with an empty caption just "run 1 score". The qualified call reaches the
// free function, not this member.
std::string Presenter::accessibleNameOf(const Control& control) const {
    const auto* label = controlAs<Label>(control);
    const ScreenPresentation* presentation = presentationOf(control.screen());
    if (label != nullptr && presentation != nullptr) {
        for (const ResultLabel& result : presentation->results) {
            if (result.control != label->name() || result.spokenName.empty()) continue;
            std::string name(result.spokenName);
            if (!label->caption().empty()) name += ", " + label->caption();
            return name;
        }
    }
    return grindstar::accessibleNameOf(control);
}

std::vector<Utterance> Presenter::takeNews() {
    std::vector<Utterance> opened;
    std::vector<Utterance> news;
    for (const Screen* screen : game_->screens()) {
        Memory& memory = memory_[screen];
        // A hidden screen forgets that it was shown, so showing it again counts as an opening,
        // with its name and brief spoken again. Its double-click guard is dropped too.
        if (!screen->visible()) {
            memory.shown = false;
            broughtUpBy_.erase(screen);
            continue;
        }
        // An opening is only announced: changes made before or while a screen opens are not
        // reported as news, because newsOf runs only once the screen was shown at an earlier call.
        if (memory.shown) {
            std::string said = newsOf(*screen, memory);
            if (!said.empty()) news.push_back({Utterance::Kind::news, std::move(said), screen});
        } else {
            memory.shown = true;
            std::string brief = briefOf(*screen);
            opened.push_back({Utterance::Kind::opened,
                              sentence(nameOf(*screen)) + (brief.empty() ? "" : " " + brief),
                              screen});
            // Ties the opening to the press that caused it, if admitPress accepted one since the
            // last call.
            if (press_) broughtUpBy_[screen] = *press_;
        }
        // Runs on both paths, so the next call compares against exactly what the player has just
        // been told.
        remember(*screen, memory);
    }
    // A press claims only the screens its own input opened; a screen that opens later without a
    // press gets no guard.
    press_.reset();
    // Openings come first in the result whatever the screens' order, and news follows.
    opened.insert(opened.end(), std::make_move_iterator(news.begin()),
                  std::make_move_iterator(news.end()));
    return opened;
}

std::string Presenter::newsOf(const Screen& screen, Memory& memory) const {
    std::vector<std::string> said;
    bool picked = false;
    for (const auto& each : screen.controls()) {
        const auto* option = controlAs<OptionButton>(std::as_const(*each));
        // Only options that are now disabled are looked at; one that was enabled at the last
        // remember has just been taken.
        if (option == nullptr || option->enabled()) continue;
        const auto seen = memory.controls.find(option);
        // An option with no memory, or one already disabled last time, is not news.
        if (seen == memory.controls.end() || !seen->second.enabled) continue;
        // Its naming label's caption is preferred over the option's own caption.
        const Label* naming = namingLabelOf(*option);
        said.push_back(
            sentence((naming != nullptr ? naming->caption() : option->caption()) + " taken"));
        picked = true;
    }
    const ScreenPresentation* presentation = presentationOf(screen);
    if (presentation != nullptr) {
        for (const ResultLabel& result : presentation->results) {
            const auto& label = screen.control<Label>(result.control);
            const auto seen = memory.controls.find(&label);
            if (label.caption().empty() ||
                (seen != memory.controls.end() && seen->second.caption == label.caption())) {
                continue;  // a result cleared or unchanged is not news
            }
            said.push_back(sentence(result.spokenName.empty()
                                        ? label.caption()
                                        : std::string(result.spokenName) + ", " + label.caption()));
        }
        // Picks left are spoken only after an input that took an option, and only on screens whose
        // presentation sets picks.
        if (picked && presentation->picks > 0) {
            said.push_back(picksLeft(presentation->picks, game_->career().tricksChosen));
        }
    }
    std::string joined;
    // Joins the sentences with single spaces into one utterance; no change at all gives an empty
    // string, which takeNews drops.
    for (const std::string& each : said) joined += (joined.empty() ? "" : " ") + each;
    return joined;
}

// What news is measured against: the results' captions and which options
// are on offer.
void Presenter::remember(const Screen& screen, Memory& memory) {
    // Stores every result caption, empty ones included, so a result that is cleared and then set
    // again is news again.
    const ScreenPresentation* presentation = presentationOf(screen);
    if (presentation != nullptr) {
        for (const ResultLabel& result : presentation->results) {
            const auto& label = screen.control<Label>(result.control);
            memory.controls[&label].caption = label.caption();
        }
    }
    // The enabled state is kept for every option on the screen, which is what newsOf's "taken"
    // test reads.
    for (const auto& each : screen.controls()) {
        if (each->kind() == Control::Kind::option)
            memory.controls[each.get()].enabled = each->enabled();
    }
}

const Control* Presenter::openingFocus(const Screen& screen) const {
    const ScreenPresentation* presentation = presentationOf(screen);
    // The declared control is used only if it exists and is enabled; otherwise focus goes to the
    // first enabled control, in the screen's control order, that takes focus.
    if (presentation != nullptr && !presentation->openingFocus.empty()) {
        const Control* declared = screen.find(presentation->openingFocus);
        if (declared != nullptr && declared->enabled()) return declared;
    }
    for (const auto& each : screen.controls()) {
        if (takesFocus(*each) && each->enabled()) return each.get();
    }
    // nullptr when nothing on the screen can take focus.
    return nullptr;
}

const Control* Presenter::focusAfterInput(const Screen& screen, const Control* focused) const {
    if (!screen.visible()) return nullptr;
    // No focus, focus on another screen, or focus on a control that cannot take it starts over at
    // the screen's opening focus.
    if (focused == nullptr || &focused->screen() != &screen || !takesFocus(*focused)) {
        return openingFocus(screen);
    }
    // A control that is still enabled keeps the focus; the search below runs only when the input
    // disabled it, as when a pick takes an option.
    if (focused->enabled()) return focused;
    const ScreenPresentation* presentation = presentationOf(screen);
    const std::string_view passedOver =
        presentation != nullptr ? presentation->passedOver : std::string_view{};
    auto offered = [passedOver](const Control& control) {
        return control.enabled() && control.name() != passedOver;
    };
    // A pick moves on to the next trick still on offer, never back to the top.
    if (const auto* option = controlAs<OptionButton>(*focused)) {
        // Searches forward within the option's group first, wrapping round and skipping passedOver
        // and disabled options.
        if (const OptionButton* next = nextAfter(groupOf(*option), *option, 1, offered)) {
            return next;
        }
    }
    std::vector<const Control*> tabOrder;
    for (const auto& each : screen.controls()) {
        if (takesFocus(*each)) tabOrder.push_back(each.get());
    }
    // Otherwise the next offered control in tab order, and failing that the opening focus.
    if (const Control* next = nextAfter(tabOrder, *focused, 1, offered)) return next;
    return openingFocus(screen);
}

const OptionButton* Presenter::nextOption(const OptionButton& from, int step) const {
    // Only the sign of step counts. passedOver is not excluded here, so the arrow keys can still
    // reach it.
    return nextAfter(groupOf(from), from, step < 0 ? -1 : 1,
                     [](const OptionButton& option) { return option.enabled(); });
}

// A press is refused only when it falls from 0 up to the interval after the press that opened this
// screen: with that press at 1000 and an interval of 500, 1400 is refused and 1500 accepted.
bool Presenter::admitPress(const Screen& screen, std::int64_t time,
                           std::int64_t doubleClickInterval) {
    const auto found = broughtUpBy_.find(&screen);
    if (found != broughtUpBy_.end() && time >= found->second &&
        time - found->second < doubleClickInterval) {
        return false;
    }
    // Kept so the next takeNews can tie any screen that opens to this press.
    press_ = time;
    return true;
}

bool Presenter::careerUnderWay() const {
    if (game_->ended()) return false;
    return std::any_of(game_->screens().begin(), game_->screens().end(), [](const Screen* screen) {
        // After the game has ended, false; otherwise true as soon as any screen other than
        // frmSplash is visible.
        return screen->visible() && screen->name() != screens::frmSplash.view();
    });
}

std::vector<std::string> Presenter::careerRecap() const {
    const Career& career = game_->career();
    // Nothing to recap before a skater name is set.
    if (career.skaterName.empty()) return {};
    std::vector<std::string> lines{"Skater: " + career.skaterName};
    const bool xGamesOver =
        std::any_of(game_->screens().begin(), game_->screens().end(), [](const Screen* screen) {
            // Tests whether bcred is loaded, not whether it is visible, so the score stays in the
            // recap after that screen is hidden, as long as it remains loaded.
            return screen->loaded() && screen->name() == screens::bcred.view();
        });
    if (xGamesOver) {
        // Computed from the career rather than read from the screen's labels, so it does not
        // depend on the score having been asked for.
        const FinalScore final = finalScoreOf(career);
        lines.push_back("Final score: " + numberToText(final.score));
        lines.push_back("Grindstar Rank: " + std::string(final.rank));
    }
    return lines;
}

}  // namespace grindstar
