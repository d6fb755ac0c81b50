#pragma once

#include <QColor>
#include <QWidget>

namespace grindstar {

// A ring round whichever control of its window has the focus, drawn from the
// moment the window opens and whether the focus came by key or by mouse, in a
// colour that stands out from every control's face: the style's own mark is
// a faint circle on an option without a caption, and only appears after Tab.
class FocusRing final : public QWidget {
public:
    explicit FocusRing(QWidget& window);

    // Dark blue: more than 7 to 1 against the window and the buttons.
    static constexpr QColor kColour{0x1a, 0x3f, 0x8a};
    // How far outside the control the ring lies, and how thick it is.
    static constexpr int kGap = 1;
    static constexpr int kWidth = 2;

    // Moves round the window's focused control, or hides when there is none.
    void follow();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace grindstar
