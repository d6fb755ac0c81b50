#pragma once

#include <string>

#include "core/controls.h"

namespace grindstar {

// What screen readers are told, as the screens declare it. Every front end
// asks here; none guesses from where controls stand.

// The label that names this control (a text box, or an option without a
// caption of its own), or nullptr.
const Label* namingLabelOf(const Control& control);

// The control a label names, or nullptr.
Control* namedBy(const Label& label);

// The control's declared accessible name; else the caption of the label that
// names it; else its own caption; else nothing.
std::string accessibleNameOf(const Control& control);

}  // namespace grindstar
