#pragma once

#include <string>
#include <string_view>

namespace astrodrift {

// Numbers to and from text, with a dot whatever the locale, and with the same results from
// every standard library the game is built with (some lack floating-point std::from_chars and
// std::to_chars).

// The value of a plain decimal: one or more digits with an optional fraction after a point
// ("12", "12.5", "0.25", ".5", "5."), no sign, no exponent; the caller checks the form. Correctly
// rounded to the nearest double. More whole digits than a double holds read as infinity; a
// fraction too small for a double reads 0.
double ReadPlainDecimal(std::string_view digits);

// The shortest text that reads back as exactly this value, as std::to_chars writes it without a
// format: plain digits or scientific ("1e+30"), whichever is shorter, plain on a tie; "inf",
// "-inf" and "nan" for those.
std::string ShortestNumberText(double value);

} // namespace astrodrift
