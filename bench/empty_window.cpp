// The floor of the outside start-up measure: a bare Qt Widgets program that
// shows one empty window and waits.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(420, 240);
    window.show();
    return QApplication::exec();
}
