#include "frontends/qt/qt_look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "frontends/qt/after_next_frame.h"

namespace grindstar {

void applyGameLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);  // the application takes ownership
        QApplication::setPalette(fusion->standardPalette());
    }
    // One family only: each further family in the list costs a fallback
    // search per size before the first frame (2.8 million instructions for
    // the title's two sizes). Where Liberation Sans is missing, fontconfig's
    // metric aliases still pick Arial first.
    QFont ordinary(QStringLiteral("Liberation Sans"), 9);
    ordinary.setStyleHint(QFont::SansSerif);
    QApplication::setFont(ordinary);
    app.setApplicationName(QStringLiteral("Grindstar"));
    // Reading and decoding the icon's files is start-up work a player does
    // not see: every window gets the icon once the first has been drawn.
    afterNextFrame(app, [] { QApplication::setWindowIcon(gameIcon()); });
}

QIcon gameIcon() {
    QIcon icon;
    // The sizes a title bar, a taskbar and a window switcher ask for; Qt
    // reads every file at once, so the big sizes the desktop entry's SVG
    // serves stay out of start-up.
    for (const int size : {16, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/grindstar/grindstar-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QFont toQFont(const Font& font) {
    QFont result = QApplication::font();
    if (font.family == "Arial") {
        // Liberation Sans has Arial's metrics and is always installed with
        // the game: the ordinary face, as set by applyGameLook.
        result.setFamilies({QStringLiteral("Liberation Sans")});
        result.setStyleHint(QFont::SansSerif);
    } else if (font.family == "Lucida Console") {
        result.setFamilies({QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"),
                            QStringLiteral("DejaVu Sans Mono")});
        result.setStyleHint(QFont::TypeWriter);
    } else if (!font.family.empty()) {
        result.setFamilies({toQString(std::string(font.family))});
    }
    if (font.pointSize > 0) result.setPointSize(font.pointSize);
    result.setBold(font.bold);
    return result;
}

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

QString withoutMnemonics(const std::string& caption) {
    return toQString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString windowTitleFor(const std::string& caption) {
    if (caption.empty()) return QStringLiteral(" ");
    return toQString(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace grindstar
