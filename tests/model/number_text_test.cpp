/*
 * Compares ReadPlainDecimal and ShortestNumberText with the standard library's from_chars and
 * to_chars. Each direction is tried on chosen edge values and then on 200000 rounds of seeded
 * random input. Numbers read are compared bit by bit, numbers written as text.
 */
#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace astrodrift {
namespace {

// The native standard library's own conversions, which the portable ones must equal.
double LibraryRead(const std::string &digits)
{
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        const std::string whole = digits.substr(0, digits.find('.'));
        return whole.find_first_not_of('0') != std::string::npos
            ? std::numeric_limits<double>::infinity()
            : 0;
    }
    return value;
}

std::string LibraryWrite(double value)
{
    // The shortest form of a double needs at most 24 characters, so the buffer cannot run out. No
    // terminating zero is written, hence the string is built from the end pointer.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Stricter than ==, which treats 0.0 and -0.0 as equal.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(NumberText, PlainDecimalsReadAsTheLibraryReadsThem)
{
    // Several cases have more digits than a double can hold, so correct rounding decides the
    // result. 9007199254740993 is 2^53 + 1, halfway between two doubles, and must go to the even
    // one, 9007199254740992.
    for (const char *digits :
         {"0", "7", "135", "359.5", "358.5", "0.5", ".5", "5.", "0.1", "22.49999999999999999999",
          "359.4999999999999999999", "00000000000000000000000000000000123.000000000000000001",
          "9007199254740993",
          "179769313486231570814527423731704356798070567525844996598917476803"
          "1572607800285387605895586327668781715404589535143824642343213268894"
          "6418276846754670353751698604991057655128207624549009038932894407586"
          "8508455133942304583236903222948165808559332123348274797826204144723"
          "168738177180919299881250404026184124858368",
          "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000000000000000000000000000000000000000000000000000000000001",
          "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "1"}) {
        EXPECT_TRUE(SameBits(ReadPlainDecimal(digits), LibraryRead(digits))) << digits;
    }
    std::string huge(400, '9');
    EXPECT_EQ(ReadPlainDecimal(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadPlainDecimal("0." + std::string(400, '0') + "1"), 0);
}

TEST(NumberText, ManyRandomDecimalsReadAsTheLibraryReadsThem)
{
    // The fixed seed makes a failure repeatable with the same library.
    std::mt19937_64 random(22);
    std::uniform_int_distribution<int> length(1, 25), digit(0, 9), coin(0, 1);
    for (int round = 0; round < 200000; ++round) {
        std::string digits;
        // The whole part has 0 to 24 digits. With none, the point is forced and at least one digit
        // follows it, so texts such as ".7" occur but an empty text or a lone point does not.
        const int whole = length(random) - 1;
        for (int i = 0; i < whole; ++i)
            digits += static_cast<char>('0' + digit(random));
        if (whole == 0 || coin(random)) {
            digits += '.';
            const int fraction = length(random);
            for (int i = 0; i < fraction; ++i)
                digits += static_cast<char>('0' + digit(random));
        }
        // A fatal check ends the test at the first mismatch instead of reporting up to 200000 of
        // them.
        ASSERT_TRUE(SameBits(ReadPlainDecimal(digits), LibraryRead(digits))) << digits;
    }
}

TEST(NumberText, ShortestTextIsTheLibrarysForManyValues)
{
    // The values cover the sign of zero, both ends of the double range and the change between
    // plain and exponent form. The shorter form wins: 0.00001 is written as 1e-05, while 100 stays
    // 100.
    for (const double value : {0.0, -0.0, 1.0, -2.5, 0.1, 1e21, 1e22, 123456789012345680.0, 1e-7,
                               0.00001, 5e-324, std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min(), 1.0 / 3, 100.0, 1e16, 12.125}) {
        EXPECT_EQ(ShortestNumberText(value), LibraryWrite(value)) << value;
    }
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> metres(-2000, 2000);
    // Random bit patterns reach very large and very small exponents, which the even spread from
    // -2000 to 2000 hardly touches.
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int round = 0; round < 200000; ++round) {
        const double flown = metres(random);
        ASSERT_EQ(ShortestNumberText(flown), LibraryWrite(flown));
        double any = 0;
        const std::uint64_t pattern = bits(random);
        std::memcpy(&any, &pattern, sizeof any);
        // Some patterns are infinities or not-a-number values, and those are left out of the
        // comparison.
        if (std::isfinite(any)) {
            ASSERT_EQ(ShortestNumberText(any), LibraryWrite(any));
        }
    }
}

} // namespace
} // namespace astrodrift
