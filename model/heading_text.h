#pragma once

#include <optional>
#include <string_view>

namespace astrodrift {

// The leading number of a typed text, as the heading box reads it.
//
// Blanks (spaces and tabs) before the number are skipped; then come an optional sign, digits
// and an optional fraction after a point. Reading stops at the first character that cannot
// continue the number, so "135°" reads 135. In particular:
//   - an embedded blank ends the number: "1 2" reads 1;
//   - exponents are not read: "1e3" reads 1;
//   - radix prefixes are not recognised: "0x1F" reads 0 and "&H1F" reads 0.
// A text without a number ("", "abc", "-", ".") reads 0. A number too large for a double
// reads as infinity with its sign.
double ReadLeadingNumber(std::string_view text);

// The heading a typed text asks for: its leading number rounded to a whole value (ties to
// even) when that lies from 0 to 359, and nothing when the box must be emptied instead.
std::optional<int> ReadHeadingText(std::string_view text);

} // namespace astrodrift
