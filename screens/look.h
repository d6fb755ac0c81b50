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

// Option buttons in two columns of evenly spaced rows, counted from 0.
struct TwoColumns {
    int left;
    int right;
    int width;
    int firstRow;
    int rowHeight;

    constexpr Rect leftRow(int row) const { return at(left, row); }
    constexpr Rect rightRow(int row) const { return at(right, row); }
    constexpr Rect at(int x, int row) const {
        return {x, firstRow + row * rowHeight, width, kOptionHeight};
    }
};

}  // namespace grindstar::look
