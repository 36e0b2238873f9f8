#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace astrodrift {

namespace {

// Reads a decimal or scientific number in the classic locale: the stream's reading is correctly
// rounded in every standard library. Fails for a value beyond the range of a double.
bool ReadClassic(const std::string &text, double &value)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    stream >> value;
    return !stream.fail();
}

// The significant digits of value (finite, positive) rounded to a given count, and the decimal
// exponent of the first digit.
struct Decimal
{
    std::string digits;
    int exponent = 0;
};

Decimal RoundedDecimal(double value, int significant)
{
    char buffer[64];
    // Correctly rounded in every C library; the point is the locale's, so only digits are taken.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, value);
    Decimal decimal;
    const char *p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            decimal.digits += *p;
    }
    decimal.exponent = std::atoi(p + 1);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

std::string Scientific(const Decimal &d)
{
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

// Plain digits of value as printf's "%f" would write it with just enough fraction digits to read
// back: a whole number beyond the significant digits is written exactly, not padded with zeros.
std::string Plain(const Decimal &d, double value)
{
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    if (d.exponent + 1 > count) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    if (d.exponent + 1 == count)
        return d.digits;
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "."
        + d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
}

} // namespace

double ReadPlainDecimal(std::string_view digits)
{
    double value = 0;
    if (ReadClassic(std::string(digits), value))
        return value;
    // Out of range: either more whole digits than a double holds, or a fraction too small.
    const std::string_view whole = digits.substr(0, digits.find('.'));
    return whole.find_first_not_of('0') != std::string_view::npos ? HUGE_VAL : 0;
}

std::string ShortestNumberText(double value)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value))
        return sign + "inf";
    if (value == 0)
        return sign + "0";
    const double magnitude = std::fabs(value);
    Decimal decimal;
    for (int significant = 1; significant <= 17; ++significant) {
        decimal = RoundedDecimal(magnitude, significant);
        double back = 0;
        if (ReadClassic(decimal.digits + "e"
                            + std::to_string(decimal.exponent + 1
                                             - static_cast<int>(decimal.digits.size())),
                        back)
            && back == magnitude)
            break;
    }
    const std::string plain = Plain(decimal, magnitude);
    const std::string scientific = Scientific(decimal);
    return sign + (scientific.size() < plain.size() ? scientific : plain);
}

} // namespace astrodrift
