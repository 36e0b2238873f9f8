/*
 * Feeds each text both to ReadLeadingNumber and to ReadHeadingText, so a failure shows whether the
 * reading or the rounding and range check went wrong.
 */
#include "model/heading_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace astrodrift {
namespace {

struct TextCase
{
    std::string text;
    double number; // the leading number read
    std::optional<int> heading; // nothing: the box is emptied
};

TEST(HeadingText, ReadsTheLeadingNumberAndRoundsItToAHeading)
{
    // Four hundred nines are too large for a double and read as infinity, while the tiny fraction
    // is too small and reads as zero, which is a valid heading.
    const std::string longNumber(400, '9');
    const std::string tinyFraction = "0." + std::string(400, '0') + "1";
    // Rounding comes before the range check, with halves going to even: -0.4 becomes 0 and is
    // accepted, but 359.5 becomes 360 and is refused. A text with no leading number counts as 0
    // and is not refused. Exponents and hexadecimal are not read, so "1e3" stops at 1.
    const TextCase cases[] = {
        {"135", 135, 135},
        {"135\xC2\xB0", 135, 135}, // "135°" as the box shows it after a move
        {" 45", 45, 45},
        {"\t 45", 45, 45},
        {"+7", 7, 7},
        {"0", 0, 0},
        {"359", 359, 359},
        {"-5", -5, std::nullopt},
        {"-0.4", -0.4, 0},
        {"-0.6", -0.6, std::nullopt},
        {"45.5", 45.5, 46},
        {"44.5", 44.5, 44},
        {"358.5", 358.5, 358},
        {"359.4", 359.4, 359},
        {"359.5", 359.5, std::nullopt},
        {"360", 360, std::nullopt},
        {"", 0, 0},
        {"abc", 0, 0},
        {"-", 0, 0},
        {"+", 0, 0},
        {".", 0, 0},
        {".5", 0.5, 0},
        {".6", 0.6, 1},
        {"5.", 5, 5},
        {"1 2", 1, 1},
        {"1e3", 1, 1},
        {"0x1F", 0, 0},
        {"&H1F", 0, 0},
        {"12abc", 12, 12},
        {"1.2.3", 1.2, 1},
        {longNumber, INFINITY, std::nullopt},
        {"-" + longNumber, -INFINITY, std::nullopt},
        {tinyFraction, 0, 0},
        {"000000000000000000000000000000000000000000042", 42, 42},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE("text \"" + c.text.substr(0, 20) + "\"");
        EXPECT_EQ(ReadLeadingNumber(c.text), c.number);
        EXPECT_EQ(ReadHeadingText(c.text), c.heading);
    }
}

} // namespace
} // namespace astrodrift
