// Every screen of the game, drawn with the game's own faces: no caption may
// be cut off by the control it stands in.
#include <QApplication>
#include <QtTest>

#include "frontends/qt/qt_look.h"
#include "tests/qt/layout_fit.h"
#include "tests/qt/qt_rig.h"

namespace grindstar {

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyGameLook(*qApp); }

    void everyCaptionFits_data() {
        QTest::addColumn<QString>("screen");
        for (const auto& entry : gameScreens()) {
            const QString name = QString::fromStdString(entry.first);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyCaptionFits() {
        QFETCH(QString, screen);
        QtRig rig;
        // Long names, so the labels that show them are tried at full width.
        rig.career().skaterName = "Tony Hawkins";
        rig.career().sponsorName = "Kelbury Shoes";
        rig.career().setupName = "black";
        rig.career().eventName = "English Vert Championships";
        rig.show(screen.toStdString());
        ScreenWindow* window = rig.window(screen.toStdString());
        QVERIFY(window != nullptr);
        QStringList clipped;
        for (const Clipping& each : clippedCaptions(*window)) clipped << describe(each);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }
};

}  // namespace grindstar

QTEST_MAIN(grindstar::LayoutTest)
#include "layout_test.moc"
