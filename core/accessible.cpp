/*
 * Works out screen-reader names from declared links: a label names the control whose name equals
 * its labelFor, and accessibleNameOf falls back from a declared name to that label's caption, then
 * to the control's own caption.
 */
#include "core/accessible.h"

#include <utility>

#include "core/control_visit.h"
#include "core/screen.h"

namespace grindstar {

const Label* namingLabelOf(const Control& control) {
    for (const auto& each : control.screen().controls()) {
        const Label* label = controlAs<Label>(std::as_const(*each));
        if (label != nullptr && label->labelFor() == control.name()) return label;
    }
    return nullptr;
}

Control* namedBy(const Label& label) {
    // An empty labelFor names nothing and is not looked up.
    if (label.labelFor().empty()) return nullptr;
    return label.screen().find(label.labelFor());
}

std::string accessibleNameOf(const Control& control) {
    if (!control.accessibleName().empty()) return control.accessibleName();
    if (const Label* label = namingLabelOf(control)) return label->caption();
    if (const auto* captioned = controlAs<CaptionedControl>(control)) return captioned->caption();
    return {};
}

}  // namespace grindstar
