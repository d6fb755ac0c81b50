#pragma once

#include <type_traits>
#include <utility>

#include "core/controls.h"

namespace grindstar {

// Builds one visitor from several lambdas, one a kind of control:
//     visit(control, Overloaded{[](Label& label) { ... }, [](auto&) {}});
template <class... Lambdas>
struct Overloaded : Lambdas... {
    using Lambdas::operator()...;
};
template <class... Lambdas>
Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

// Calls the visitor with the control as what it really is. This is the one
// place that turns a control's kind into its type; front ends, the runner and
// the tests go through it.
template <class C, class Visitor>
requires std::is_same_v<std::remove_const_t<C>, Control>
decltype(auto) visit(C& control, Visitor&& visitor) {
    // Keeps const controls const.
    auto as = [&control]<class T>(std::type_identity<T>) -> auto& {
        if constexpr (std::is_const_v<C>) {
            return static_cast<const T&>(control);
        } else {
            return static_cast<T&>(control);
        }
    };
    switch (control.kind()) {
        case Control::Kind::label:
            return std::forward<Visitor>(visitor)(as(std::type_identity<Label>{}));
        case Control::Kind::button:
            return std::forward<Visitor>(visitor)(as(std::type_identity<CommandButton>{}));
        case Control::Kind::option:
            return std::forward<Visitor>(visitor)(as(std::type_identity<OptionButton>{}));
        case Control::Kind::textBox:
            return std::forward<Visitor>(visitor)(as(std::type_identity<TextBox>{}));
        case Control::Kind::frame:
            return std::forward<Visitor>(visitor)(as(std::type_identity<Frame>{}));
        case Control::Kind::line:
            return std::forward<Visitor>(visitor)(as(std::type_identity<Line>{}));
        case Control::Kind::timer:
            break;
    }
    return std::forward<Visitor>(visitor)(as(std::type_identity<Timer>{}));
}

// The control as a T, or nullptr when it is another kind.
template <class T, class C>
auto* controlAs(C& control) {
    using Result = std::conditional_t<std::is_const_v<C>, const T, T>;
    return visit(control, [](auto& typed) -> Result* {
        if constexpr (std::is_base_of_v<T, std::remove_cvref_t<decltype(typed)>>) {
            return &typed;
        } else {
            return nullptr;
        }
    });
}

// Buttons and options take clicks; the other kinds take none.
inline bool takesClicks(const Control& control) {
    return controlAs<CommandButton>(control) != nullptr ||
           controlAs<OptionButton>(control) != nullptr;
}

}  // namespace grindstar
