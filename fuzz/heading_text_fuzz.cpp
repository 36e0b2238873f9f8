// Feeds arbitrary bytes to the heading box's reader and checks its answer against a reading of
// the same text done digit by digit, with no floating point at all.

#include "model/heading_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using astrodrift::ReadHeadingText;
using astrodrift::ReadLeadingNumber;

struct ExactReading
{
    std::optional<int> heading; // 0..359, or nullopt: empty the box
    // False only when the number has more than 15 significant digits and lies within 1e-12 of
    // a half (n.5), where a double cannot tell which way it rounds.
    bool certain = true;
    bool negative = false; // a minus sign came before digits
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks (space, tab), an optional sign, digits, an optional point and fraction digits;
// anything else ends the number. No digits at all reads 0.
ExactReading ReadExactly(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string whole;
    while (i < text.size() && IsDigit(text[i]))
        whole += text[i++];
    std::string fraction;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            fraction += text[i++];
    }

    ExactReading reading;
    reading.negative = negative && !(whole.empty() && fraction.empty());
    whole.erase(0,
                whole.find_first_not_of('0') == std::string::npos ? whole.size()
                                                                  : whole.find_first_not_of('0'));
    const std::size_t lastNonZero = fraction.find_last_not_of('0');
    fraction.resize(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);

    std::size_t significant = whole.size() + fraction.size();
    if (whole.empty()) {
        const std::size_t firstNonZero = fraction.find_first_not_of('0');
        significant = firstNonZero == std::string::npos ? 0 : fraction.size() - firstNonZero;
    }

    // From 1000 up the number is out of range whichever way it rounds, with either sign.
    if (whole.size() > 3) {
        reading.heading = std::nullopt;
        return reading;
    }
    const int wholeValue = whole.empty() ? 0 : std::stoi(whole);

    enum class Half { Below, Tie, Above };
    Half half = Half::Below;
    if (!fraction.empty()) {
        if (fraction[0] > '5')
            half = Half::Above;
        else if (fraction[0] == '5')
            half = fraction.size() > 1 ? Half::Above : Half::Tie;
    }
    int rounded = wholeValue;
    if (half == Half::Above || (half == Half::Tie && wholeValue % 2 == 1))
        rounded = wholeValue + 1;

    if (significant > 15) {
        const std::string first12 = (fraction + std::string(12, '0')).substr(0, 12);
        reading.certain = first12 != "500000000000" && first12 != "499999999999";
    }

    if (negative)
        reading.heading = rounded == 0 ? std::optional<int>(0) : std::nullopt;
    else
        reading.heading = rounded <= 359 ? std::optional<int>(rounded) : std::nullopt;
    return reading;
}

[[noreturn]] void Fail(const char *what, std::string_view text)
{
    std::fprintf(stderr, "heading reader: %s for a text of %zu bytes\n", what, text.size());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const double number = ReadLeadingNumber(text);
    const std::optional<int> heading = ReadHeadingText(text);
    const ExactReading expected = ReadExactly(text);

    if (std::isnan(number))
        Fail("the leading number is not a number", text);
    if (std::signbit(number) != expected.negative && number != 0)
        Fail("the leading number has the wrong sign", text);
    if (heading && (*heading < 0 || *heading > 359))
        Fail("a heading outside 0..359", text);
    if (expected.certain && heading != expected.heading)
        Fail("the heading differs from the digit-by-digit reading", text);
    return 0;
}
