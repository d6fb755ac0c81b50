#pragma once

#include "frontends/qt/qt_front_end.h"
#include "screens/session.h"

namespace grindstar {

// One run of the game in real windows: the program and the start-up probes
// share it. Needs a QApplication; frontEnd().start() shows the title screen.
using WindowedGame = Session<QtFrontEnd>;

}  // namespace grindstar
