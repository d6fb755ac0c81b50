#pragma once

#include <QFont>
#include <QIcon>
#include <QString>
#include <string>

#include "core/controls.h"

class QApplication;

namespace grindstar {

// The same face, style and colours on every machine: Fusion with its own
// palette and 9 pt Liberation Sans (metric-compatible with Arial); and the
// game's icon on every window, from the moment the first one has been drawn.
void applyGameLook(QApplication& app);

// The game's icon, drawn at the sizes desktops ask for.
QIcon gameIcon();

// The face a control asks for, built on the application's ordinary face.
QFont toQFont(const Font& font);

// Model text as Qt text.
QString toQString(const std::string& text);

// A caption for a widget that reads "&" as a mnemonic marker: every "&"
// doubled, so it shows as itself.
QString withoutMnemonics(const std::string& caption);

// A window title that shows exactly the caption: Qt would put the program's
// name in place of an empty title and reads "[*]" as a placeholder.
QString windowTitleFor(const std::string& caption);

}  // namespace grindstar
