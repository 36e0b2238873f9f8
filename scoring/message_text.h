#pragma once

// Outside text (a code as typed, a name from a class sheet, a file's path) shown inside the
// checker's and the game's own messages. Plain C++: which characters could break a line comes
// through TextRules.

#include "text_rules.h"

#include <string>
#include <string_view>

namespace astrodrift {

// text with every byte that could break or disguise a one-line message written as \xNN:
// controls (line breaks, tabs, terminal escapes), format and direction marks, line and
// paragraph separators, unassigned code points, bytes that are not UTF-8, and the backslash
// itself so that an escape is never ambiguous. Other characters, accented letters and blanks
// among them, stay as they are.
std::string EscapeForMessage(std::string_view text, const TextRules &rules);

} // namespace astrodrift
