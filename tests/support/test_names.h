#pragma once

// Names for the cases of parameterised tests. GoogleTest takes only letters, digits and
// underscores, and a name made from the case's values reads the same on every run, so
// `ctest -R` can pick it out.

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

namespace astrodrift {

// Letters and digits kept, each run of other characters one underscore: "fr_CA.UTF-8" gives
// "fr_CA_UTF_8", "../de" gives "_de".
inline std::string TestName(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (name.empty() || name.back() != '_')
            name += '_';
    }
    return name;
}

// A number as it is written, with "p" for the point and "Minus" for the sign: 41.75 gives
// "41p75", -0.1 gives "Minus0p1".
inline std::string TestName(double value)
{
    std::ostringstream written;
    written << std::fabs(value);
    std::string name = std::signbit(value) && value != 0 ? "Minus" : "";
    for (const char c : written.str())
        name += c == '.' ? 'p' : c;
    return name;
}

} // namespace astrodrift
