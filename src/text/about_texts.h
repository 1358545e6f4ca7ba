// Which text each control of the About dialog shows; both front ends walk the
// About layout and take every control's text from here.
#pragma once

#include <string>
#include <string_view>

#include "layout/about_layout.h"

namespace text {

// The text of one control of the About dialog: the title the caller gives,
// the company line and credits of both editions, the edition's "Created
// using:" and "Close" (edition 0 English, any other value Dutch), and the
// build-tool line of this build.  The logo has none.
std::string aboutControlText(layout::AboutControl control, std::string_view title, int edition);

}  // namespace text
