#pragma once

#include "core/controls.h"

// The game's shared look: faces and the few sizes every screen agrees on.
namespace grindstar::look {

inline Font arial(int pointSize, bool bold = false) {
    return {"Arial", pointSize, bold};
}
inline Font lucidaConsole(int pointSize) {
    return {"Lucida Console", pointSize, false};
}

inline constexpr int kMargin = 16;
inline constexpr int kButtonHeight = 28;
inline constexpr int kLabelHeight = 18;
inline constexpr int kOptionHeight = 20;

}  // namespace grindstar::look
