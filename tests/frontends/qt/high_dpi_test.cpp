// On a screen of twice the density (CTest runs this with QT_SCALE_FACTOR=2)
// every screen keeps its layout in logical pixels and is drawn with twice
// the pixels each way, text included: crisp, not a small picture blown up.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QtTest>

#include "core/control_visit.h"
#include "frontends/qt/qt_look.h"
#include "tests/frontends/qt/qt_rig.h"

namespace grindstar {
namespace {

// How many 2 by 2 blocks of device pixels inside the area are not one
// colour: none at all when a picture drawn at the ordinary scale is blown
// up to twice its size.
int detailedBlocks(const QImage& image, const QRect& area) {
    int found = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner) {
                ++found;
            }
        }
    }
    return found;
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        applyGameLook(*qApp);
        QVERIFY2(qgetenv("QT_SCALE_FACTOR") == "2", "run with QT_SCALE_FACTOR=2");
    }

    void everyScreenIsDrawnAtTwiceThePixels_data() {
        QTest::addColumn<QString>("screen");
        for (const auto& entry : gameScreens()) {
            const QString name = QString::fromStdString(entry.first);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyScreenIsDrawnAtTwiceThePixels() {
        QFETCH(QString, screen);
        QtRig rig;
        rig.career().skaterName = "Jo Kickturn";
        rig.show(screen.toStdString());
        ScreenWindow* window = rig.window(screen.toStdString());
        QVERIFY(window != nullptr);
        QCOMPARE(window->devicePixelRatio(), 2.0);

        // The layout in logical pixels is the screen's own.
        const Size size = rig.game().screen(screen.toStdString())->size();
        QCOMPARE(window->size(), QSize(size.width, size.height));
        for (const auto& control : rig.game().screen(screen.toStdString())->controls()) {
            if (controlAs<Line>(*control) != nullptr || controlAs<Timer>(*control) != nullptr) {
                continue;
            }
            const auto* widget = window->findChild<QWidget*>(
                QString::fromStdString(control->name()), Qt::FindDirectChildrenOnly);
            QVERIFY2(widget != nullptr, control->name().c_str());
            const Rect rect = control->rect();
            QCOMPARE(widget->geometry(), QRect(rect.x, rect.y, rect.width, rect.height));
        }

        const QPixmap shot = window->grab();
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        QCOMPARE(shot.size(), window->size() * 2);

        // Every label with text is drawn in detail finer than a logical pixel.
        const QImage image = shot.toImage();
        for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->text().trimmed().isEmpty()) continue;
            const QRect device(label->geometry().topLeft() * 2, label->geometry().size() * 2);
            QVERIFY2(detailedBlocks(image, device.intersected(image.rect())) > 0,
                     qPrintable(label->objectName() + QStringLiteral(" is blown up, not drawn")));
        }
    }
};

}  // namespace grindstar

QTEST_MAIN(grindstar::HighDpiTest)
#include "high_dpi_test.moc"
