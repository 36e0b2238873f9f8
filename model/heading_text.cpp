/*
 * Reads a typed heading in two steps: a scan cuts out the leading number, which is then rounded
 * and checked against the range.
 */
#include "heading_text.h"

#include "number_text.h"
#include "rounding.h"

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
        // A point needs a digit on at least one side: "5." and ".5" are numbers, while "." leaves
        // both counts at zero.
        fractionDigits = j - i - 1;
        if (integerDigits > 0 || fractionDigits > 0)
            i = j;
    }
    if (integerDigits == 0 && fractionDigits == 0)
        return 0;

    const double magnitude = ReadPlainDecimal(text.substr(start, i - start));
    return negative ? -magnitude : magnitude;
}

std::optional<int> ReadHeadingText(std::string_view text)
{
    // Rounding comes before the range check, so 359.4 gives 359, 359.5 gives nothing and -0.4
    // gives 0.
    const double value = RoundHalfEven(ReadLeadingNumber(text));
    if (!(value >= 0 && value <= 359))
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace astrodrift
