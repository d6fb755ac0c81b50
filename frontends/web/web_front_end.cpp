#include "frontends/web/web_front_end.h"

#include <algorithm>
#include <utility>

#include "core/accessible.h"
#include "core/control_visit.h"
#include "frontends/web/page.h"

namespace grindstar {
namespace {

int alignCode(Align align) {
    switch (align) {
        case Align::center:
            return 1;
        case Align::right:
            return 2;
        case Align::left:
            break;
    }
    return 0;
}

std::string family(const Font& font) {
    return std::string(font.family);
}

bool takesFocus(const Control& control) {
    return visit(control, Overloaded{[](const CommandButton&) { return true; },
                                     [](const OptionButton&) { return true; },
                                     [](const TextBox&) { return true; },
                                     [](const auto&) { return false; }});
}

// The page cannot ask the desktop for its double-click interval; this is
// the common default.
constexpr std::int64_t kDoubleClickInterval = 500;

}  // namespace

void WebFrontEnd::attach(Game& game) {
    game_ = &game;
    presenter_ = std::make_unique<Presenter>(game);
}

void WebFrontEnd::start() {
    if (game_ == nullptr) return;
    game_->start();
    sync();
}

template <class Input>
void WebFrontEnd::handle(Input&& input) {
    // A handler suspended on a message box must not be re-entered: its
    // stack is unwound while the page waits.
    if (game_ == nullptr || game_->busy() || game_->ended()) return;
    const int had = page_focused_control();
    std::forward<Input>(input)();
    sync();
    refocus(had);
}

void WebFrontEnd::click(int control, std::optional<std::int64_t> pointerTime) {
    if (control < 0 || control >= static_cast<int>(controls_.size())) return;
    const Control& target = *controls_[static_cast<std::size_t>(control)].control;
    if (pointerTime && presenter_ &&
        !presenter_->admitPress(target.screen(), *pointerTime, kDoubleClickInterval)) {
        return;
    }
    handle([&] { game_->click(target.screen().name(), target.name()); });
}

void WebFrontEnd::type(int control, std::string text) {
    if (control < 0 || control >= static_cast<int>(controls_.size())) return;
    const Control& target = *controls_[static_cast<std::size_t>(control)].control;
    handle([&] { game_->type(target.screen().name(), target.name(), std::move(text)); });
}

void WebFrontEnd::close(int panel) {
    if (panel < 0 || panel >= static_cast<int>(panels_.size())) return;
    const Screen& screen = *panels_[static_cast<std::size_t>(panel)].screen;
    handle([&] { game_->close(screen.name()); });
}

void WebFrontEnd::tick(int timer) {
    if (timer < 0 || timer >= static_cast<int>(timers_.size())) return;
    Timer& target = *timers_[static_cast<std::size_t>(timer)];
    handle([&] { game_->tick(target); });
}

int WebFrontEnd::nextOption(int control, int step) const {
    if (control < 0 || control >= static_cast<int>(controls_.size()) || !presenter_) return -1;
    const auto* option =
        controlAs<OptionButton>(*controls_[static_cast<std::size_t>(control)].control);
    return option != nullptr ? numberOf(presenter_->nextOption(*option, step)) : -1;
}

bool WebFrontEnd::careerUnderWay() const {
    return presenter_ && presenter_->careerUnderWay();
}

int WebFrontEnd::numberOf(const Control* control) const {
    if (control == nullptr) return -1;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].control == control) return static_cast<int>(i);
    }
    return -1;
}

// What the handler did before its message is on the page while the message
// is up; what it does after waits until the player has dismissed it.
void WebFrontEnd::message(const std::string& text) {
    sync();
    page_message(text.data(), text.size());
}

void WebFrontEnd::repaint(Screen& screen) {
    const int panel = panelOf(screen);
    if (panel >= 0 && panels_[static_cast<std::size_t>(panel)].drawn) {
        syncPanel(panels_[static_cast<std::size_t>(panel)]);
    }
}

void WebFrontEnd::timerChanged(Timer& timer) {
    auto found = std::find(timers_.begin(), timers_.end(), &timer);
    if (found == timers_.end()) found = timers_.insert(timers_.end(), &timer);
    page_timer(static_cast<int>(found - timers_.begin()), timer.running() ? timer.interval() : 0);
}

void WebFrontEnd::ended() {
    std::string recap;
    if (presenter_) {
        for (const std::string& line : presenter_->careerRecap()) {
            if (!recap.empty()) recap += '\n';
            recap += line;
        }
    }
    page_ended(recap.data(), recap.size());
}

int WebFrontEnd::panelOf(const Screen& screen) {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        if (panels_[i].screen == &screen) return static_cast<int>(i);
    }
    return -1;
}

// Panels are made on a screen's first show. The new one opens in front
// before the old one goes, as windows do on the desktop.
void WebFrontEnd::sync() {
    if (game_ == nullptr || game_->ended()) return;
    std::vector<int> toShow;
    std::vector<int> toHide;
    for (Screen* screen : game_->screens()) {
        int number = panelOf(*screen);
        if (number < 0) {
            if (!screen->visible()) continue;
            panels_.push_back(Panel{.screen = screen});
            number = static_cast<int>(panels_.size() - 1);
            drawPanel(number);
        }
        Panel& panel = panels_[static_cast<std::size_t>(number)];
        if (screen->visible() && !panel.shown && panel.everShown) redrawPanel(number);
        syncPanel(panel);
        if (screen->visible() && !panel.shown) toShow.push_back(number);
        if (!screen->visible() && panel.shown) toHide.push_back(number);
    }
    for (int number : toShow) {
        panels_[static_cast<std::size_t>(number)].shown = true;
        panels_[static_cast<std::size_t>(number)].everShown = true;
        page_show_panel(number);
    }
    for (int number : toHide) {
        panels_[static_cast<std::size_t>(number)].shown = false;
        page_hide_panel(number);
    }
    // The focus moves in once the old panel is gone: a screen reader that
    // sees the focus's panel go first settles on the new control unheard.
    for (int number : toShow) {
        const Panel& panel = panels_[static_cast<std::size_t>(number)];
        page_focus(numberOf(presenter_->openingFocus(*panel.screen)));
    }
    sayNews();
}

// A panel that comes up speaks for itself: its name and brief are read as
// the focus moves into it. What an input changed on a panel already up is
// announced.
void WebFrontEnd::sayNews() {
    std::string said;
    for (const Utterance& each : presenter_->takeNews()) {
        if (each.kind != Utterance::Kind::news) continue;
        said += (said.empty() ? "" : " ") + each.text;
    }
    if (!said.empty()) page_announce(said.data(), said.size());
}

void WebFrontEnd::refocus(int had) {
    if (game_ == nullptr || game_->ended()) return;
    const Control* focused = had >= 0 && had < static_cast<int>(controls_.size())
                                 ? controls_[static_cast<std::size_t>(had)].control
                                 : nullptr;
    // The panel in front: the one the focused control is on while it is
    // shown, else the last one shown.
    const Screen* front =
        focused != nullptr && focused->screen().visible() ? &focused->screen() : nullptr;
    for (const Panel& panel : panels_) {
        if (front == nullptr && panel.shown && panel.screen->visible()) front = panel.screen;
    }
    if (front == nullptr || (focused != nullptr && &focused->screen() != front)) return;
    const int wanted = numberOf(presenter_->focusAfterInput(*front, focused));
    if (wanted >= 0 && wanted != had) page_focus(wanted);
}

void WebFrontEnd::drawPanel(int number) {
    Panel& panel = panels_[static_cast<std::size_t>(number)];
    // Every control gets its number first, so a label can name one after it.
    for (const auto& control : panel.screen->controls()) {
        panel.controls.push_back(static_cast<int>(controls_.size()));
        controls_.push_back(ControlView{.control = control.get()});
    }
    drawElements(number);
}

// A panel shown again is drawn anew, with the same numbers: a screen reader
// keeps what it learnt of the elements it met before, and would read the
// panel's old elements as a dialog without a name or brief.
void WebFrontEnd::redrawPanel(int number) {
    Panel& panel = panels_[static_cast<std::size_t>(number)];
    page_forget_panel(number);
    panel.drawn = false;
    for (int id : panel.controls) {
        ControlView& view = controls_[static_cast<std::size_t>(id)];
        view.drawn = false;
        view.shownName.clear();
    }
    drawElements(number);
}

void WebFrontEnd::drawElements(int number) {
    const Panel& panel = panels_[static_cast<std::size_t>(number)];
    const Screen& screen = *panel.screen;
    page_panel(number, std::string(screen.name()).c_str(), screen.size().width,
               screen.size().height);
    for (int id : panel.controls) {
        const Control& control = *controls_[static_cast<std::size_t>(id)].control;
        const Rect r = control.rect();
        visit(control,
              Overloaded{
                  [&](const Label& label) {
                      page_label(number, id, r.x, r.y, r.width, r.height,
                                 family(label.font()).c_str(), label.font().pointSize,
                                 label.font().bold, label.wraps(), alignCode(label.align()),
                                 numberOf(namedBy(label)));
                  },
                  [&](const CommandButton& button) {
                      page_button(number, id, r.x, r.y, r.width, r.height,
                                  family(button.font()).c_str(), button.font().pointSize,
                                  button.font().bold);
                  },
                  [&](const OptionButton& option) {
                      const Control* frame =
                          option.container().empty() ? nullptr : screen.find(option.container());
                      page_option(number, id, r.x, r.y, r.width, r.height,
                                  family(option.font()).c_str(), option.font().pointSize,
                                  option.font().bold, numberOf(frame));
                  },
                  [&](const TextBox& box) {
                      page_text_box(number, id, r.x, r.y, r.width, r.height,
                                    family(box.font()).c_str(), box.font().pointSize,
                                    box.font().bold);
                  },
                  [&](const Frame&) { page_frame(number, id, r.x, r.y, r.width, r.height); },
                  [&](const Line&) { page_line(number, id, r.x, r.y, r.width, r.height); },
                  [](const Timer&) {},  // the page runs timers; they have nothing to show
              });
        page_control_name(id, std::string(control.name()).c_str());
    }
}

void WebFrontEnd::syncPanel(Panel& panel) {
    const int number = static_cast<int>(&panel - panels_.data());
    // The brief counts what the career holds now, which any screen may have
    // changed, so it is asked for every time.
    std::string name = presenter_->nameOf(*panel.screen);
    std::string brief = presenter_->briefOf(*panel.screen);
    if (!panel.drawn || name != panel.shownName || brief != panel.shownBrief) {
        panel.shownName = std::move(name);
        panel.shownBrief = std::move(brief);
        page_panel_names(number, panel.shownName.data(), panel.shownName.size(),
                         panel.shownBrief.data(), panel.shownBrief.size());
    }
    if (panel.drawn && panel.shownRevision == panel.screen->revision()) return;
    const bool first = !panel.drawn;
    panel.drawn = true;
    panel.shownRevision = panel.screen->revision();
    if (first || panel.shownCaption != panel.screen->caption()) {
        panel.shownCaption = panel.screen->caption();
        page_panel_caption(number, panel.shownCaption.data(), panel.shownCaption.size());
    }
    for (int id : panel.controls) syncControl(id);
    // A label's new caption may rename the control it names; a result's
    // label reads with its value.
    for (int id : panel.controls) {
        ControlView& view = controls_[static_cast<std::size_t>(id)];
        const auto* label = controlAs<Label>(*view.control);
        const bool result = label != nullptr && presenter_->isResult(*label);
        if (!takesFocus(*view.control) && !result) continue;
        std::string spoken = presenter_->accessibleNameOf(*view.control);
        if (spoken == view.shownName) continue;
        view.shownName = std::move(spoken);
        page_accessible_name(id, view.shownName.data(), view.shownName.size());
    }
}

void WebFrontEnd::syncControl(int id) {
    ControlView& view = controls_[static_cast<std::size_t>(id)];
    Control& control = *view.control;
    if (view.drawn && view.shownRevision == control.revision()) return;
    view.drawn = true;
    view.shownRevision = control.revision();
    auto caption = [id](const CaptionedControl& captioned) {
        page_caption(id, captioned.caption().data(), captioned.caption().size());
    };
    visit(control,
          Overloaded{
              [&](const Label& label) { caption(label); },
              [&](const CommandButton& button) { caption(button); },
              [&](const OptionButton& option) {
                  caption(option);
                  page_checked(id, option.value());
              },
              [&](const TextBox& box) { page_text(id, box.text().data(), box.text().size()); },
              [&](const Frame& frame) { caption(frame); },
              [](const Line&) {},
              [](const Timer&) {},
          });
    if (takesFocus(control)) page_enabled(id, control.enabled());
}

}  // namespace grindstar
