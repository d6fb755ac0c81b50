#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QLabel;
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

// Two controls whose drawn parts cover each other, a line that runs too
// close to what it separates, or a control at the window's very edge (the
// second is then "the window's edge"). A label counts by its text, not its
// box; an option placed over a frame lies inside it on purpose, and lines
// may meet.
struct Crowding {
    QString first;
    QString second;
};

std::vector<Crowding> crowdedControls(const QWidget& window);

QString describe(const Crowding& crowding);

// A label beside an option button that does not read on the option's line:
// its text stands higher or lower than the option's mark.
struct Misalignment {
    QString label;
    QString option;
    int offset = 0;  // pixels the text's middle lies below the mark's middle
};

std::vector<Misalignment> misalignedLabels(const QWidget& window);

QString describe(const Misalignment& misalignment);

// The lines a wrapping label breaks its text into at its width, as drawn.
QStringList wrappedLines(const QLabel& label);

}  // namespace grindstar
