// Draws every screen of the game in a typical state into PNG files, with
// the real widgets and the game's own look:
//   grindstar-gallery FOLDER
// The README's pictures are made with it (the "gallery" build target).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <iostream>
#include <vector>

#include "frontends/qt/qt_look.h"
#include "tools/gallery/gallery_scenes.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    grindstar::applyGameLook(app);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 2) {
        std::cerr << "usage: grindstar-gallery FOLDER\n";
        return 64;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::cerr << "cannot make the folder " << folder.path().toStdString() << '\n';
        return 1;
    }
    int failed = 0;
    const std::vector<grindstar::GalleryScene> scenes = grindstar::galleryScenes();
    for (const grindstar::GalleryScene& scene : scenes) {
        const grindstar::GalleryStage stage(scene);
        const QString name =
            QString::fromUtf8(scene.screen.view().data(), qsizetype(scene.screen.view().size()));
        const QString file = folder.filePath(name + QStringLiteral(".png"));
        grindstar::ScreenWindow* window = stage.window();
        if (window == nullptr || !window->isVisible() || !window->grab().save(file)) {
            std::cerr << "could not draw " << name.toStdString() << '\n';
            ++failed;
            continue;
        }
        std::cout << file.toStdString() << '\n';
    }
    return failed == 0 ? 0 : 1;
}
