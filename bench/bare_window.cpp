// The floor the game's start-up is measured against: a bare Qt Widgets
// program with one window the size of the title screen, one label and one
// button, quitting after its first paint.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    grindstar::bench::QuitAfterFirstPaint quit;
    QWidget window;
    window.setFixedSize(420, 240);
    QLabel label("   Grindstar", &window);
    label.setGeometry(20, 24, 380, 64);
    QPushButton button("Play", &window);
    button.setGeometry(150, 160, 120, 36);
    window.show();
    grindstar::bench::runToFirstFrame();
}
