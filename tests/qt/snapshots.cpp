// Draws every screen of the game, as a player would first see it, into PNG
// files, and lists every caption that its control cuts off:
//   grindstar-snapshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <iostream>

#include "frontends/qt/qt_look.h"
#include "tests/qt/layout_fit.h"
#include "tests/qt/qt_rig.h"

namespace {

// A career well under way, so screens that read it on loading show
// something of every field.
void fillCareer(grindstar::Career& career) {
    career.skaterName = "Tony Hawkins";
    career.sponsorName = "Kelbury Shoes";
    career.setupName = "black";
    career.eventName = "English Vert Championships";
    career.cash = 12345;
    career.stylePoints = 2345;
    career.tvPoints = 160;
    career.hallOfFamePoints = 345;
    career.skillPoints = 16;
    career.skillPointsLeft = 16;
    career.trickScore = 24;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    grindstar::applyGameLook(app);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::cerr << "cannot make " << folder.path().toStdString() << '\n';
        return 2;
    }
    int clipped = 0;
    for (const auto& entry : grindstar::gameScreens()) {
        grindstar::QtRig rig;
        fillCareer(rig.career());
        rig.show(entry.first);
        grindstar::ScreenWindow* window = rig.window(entry.first);
        if (window == nullptr) continue;
        const QString file = folder.filePath(QString::fromStdString(entry.first) + ".png");
        window->grab().save(file);
        std::cout << file.toStdString() << '\n';
        for (const grindstar::Clipping& each : grindstar::clippedCaptions(*window)) {
            std::cout << "  " << entry.first << ' ' << describe(each).toStdString() << '\n';
            ++clipped;
        }
    }
    return clipped == 0 ? 0 : 1;
}
