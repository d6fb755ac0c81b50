#pragma once

#include "frontends/web/web_front_end.h"
#include "screens/session.h"

namespace grindstar {

// One career in one open page.
using WebSession = Session<WebFrontEnd>;

}  // namespace grindstar
