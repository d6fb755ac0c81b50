// The floor the game's start-up is measured against: a bare Qt Widgets
// program with one window the size of the title screen, where the game puts
// its window, with one label and one button, quitting after its first paint.
//
// With --title-screen it shows what the title screen shows, in the same
// faces: the caption at 36 points, the line under it, the rule and the
// button, all in Liberation Sans. That is what Qt itself costs to draw the
// game's first frame (a face opened at a second size costs a fontconfig
// match of its own, and every further glyph its rendering); against it what
// is left is the game's own work.
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cstring>
#include <optional>

#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool titleScreen = argc > 1 && std::strcmp(argv[1], "--title-screen") == 0;
    if (titleScreen) QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    grindstar::bench::QuitAfterFirstPaint quit;
    QWidget window;
    window.setFixedSize(420, 240);
    QLabel label("   Grindstar", &window);
    label.setGeometry(20, 24, 380, 64);
    std::optional<QLabel> credits;
    std::optional<QFrame> rule;
    if (titleScreen) {
        label.setFont(QFont(QStringLiteral("Liberation Sans"), 36));
        credits.emplace("a skateboarding career by the Grindstar team", &window);
        credits->setGeometry(20, 100, 380, 20);
        credits->setAlignment(Qt::AlignCenter);
        rule.emplace(&window);
        rule->setGeometry(20, 134, 380, 2);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
    }
    QPushButton button("Play", &window);
    button.setGeometry(150, 160, 120, 36);
    // In the middle of the screen, as the game's window: on a display with
    // the pointer there (as Xvfb starts), a window that appears under it has
    // Qt ask the server about the pointing devices before its first frame,
    // two round trips that one in the corner would be spared.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    window.show();
    grindstar::bench::runToFirstFrame();
}
