#include "heading_text.h"

#include "rounding.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace astrodrift {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double ReadLeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::size_t integerDigits = i - start;
    std::size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        fractionDigits = j - i - 1;
        if (integerDigits > 0 || fractionDigits > 0)
            i = j;
    }
    if (integerDigits == 0 && fractionDigits == 0)
        return 0;

    // from_chars in fixed format reads exactly digits with an optional fraction, never an
    // exponent or a radix prefix, and does not depend on the locale.
    const std::string_view number = text.substr(start, i - start);
    double magnitude = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(),
                                              magnitude, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Either more whole digits than a double holds, or a fraction too small to matter.
        const bool wholePartNonZero
            = text.substr(start, integerDigits).find_first_not_of('0') != std::string_view::npos;
        magnitude = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0;
    }
    return negative ? -magnitude : magnitude;
}

std::optional<int> ReadHeadingText(std::string_view text)
{
    const double value = RoundHalfEven(ReadLeadingNumber(text));
    if (!(value >= 0 && value <= 359))
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace astrodrift
