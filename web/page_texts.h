#pragma once

// The texts only the browser page shows, beside those it shares with the desktop window.

#include <string>

namespace astrodrift {

// The page's text in the reader's language, for its English text; a text that is not one of
// the page's own comes back as it is.
std::string PageText(const std::string &english);

} // namespace astrodrift
