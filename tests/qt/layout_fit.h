#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace grindstar {

// A caption that does not fit the control it stands in.
struct Clipping {
    QString control;
    QString caption;
    int missingWidth = 0;   // pixels short across
    int missingHeight = 0;  // pixels short down
};

// Every caption of the window's labels, buttons, options and frames that the
// window's faces cannot show whole at the control's size.
std::vector<Clipping> clippedCaptions(const QWidget& window);

QString describe(const Clipping& clipping);

}  // namespace grindstar
