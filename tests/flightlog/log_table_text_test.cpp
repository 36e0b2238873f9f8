#include "flightlog/log_table_text.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace astrodrift {
namespace {

TEST(LogTableText, TenthsRoundAHalfwayValueAwayFromZeroAndNeverShowMinusZero)
{
    struct Case
    {
        double metres;
        std::string shown;
    };
    // 0.25 is exact in binary, a true tie, so it becomes 0.3. The double nearest 0.15 lies just
    // below it and gives 0.1, while the one nearest 0.05 lies just above and also gives 0.1.
    const std::vector<Case> cases {
        {0.25, "0.3"}, {-0.25, "-0.3"},     {1.75, "1.8"}, {123456.25, "123456.3"},
        {2.5, "2.5"},  {0.15, "0.1"},       {0.05, "0.1"}, {-0.04, "0.0"},
        {-0.0, "0.0"}, {1799.96, "1800.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.metres);
        LogRow row;
        row.X = c.metres;
        EXPECT_EQ(LogCellText(row, 1, KeepEnglish), c.shown);
    }
}

TEST(LogTableText, EachColumnShowsItsOwnFieldOfTheRow)
{
    LogRow row;
    row.Second = 12;
    row.X = 812.44;
    row.Y = 96;
    row.VelX = -3.06;
    row.VelY = 14.2;
    row.Speed = 14.53;
    row.Direction = 102;
    row.Heading = 270;
    row.EngineOn = true;
    row.Fuel = 37;
    row.BeamsBroken = 3;
    // A cell's place in this list is its column number, so moving a column means moving its text
    // here too.
    const std::vector<std::string> cells {"12",  "812.4", "96.0", "-3.1", "14.2", "14.5",
                                          "102", "270",   "on",   "37",   "3"};
    for (int column = 0; column < static_cast<int>(cells.size()); ++column)
        EXPECT_EQ(LogCellText(row, column, KeepEnglish), cells[static_cast<std::size_t>(column)])
            << "column " << column;
    row.EngineOn = false;
    EXPECT_EQ(LogCellText(row, 8, KeepEnglish), "off");
    EXPECT_EQ(LogHeader(0, KeepEnglish), "Time\n(s)");
    EXPECT_EQ(LogSpokenHeader(LogColumns - 1, KeepEnglish), "What happened in this second");
}

// The decimal point is the reader's language's, given by the face; the C library's locale, which
// Qt sets from the environment, has no say.
TEST(LogTableText, TenthsTakeTheDecimalPointTheyAreGivenWhateverTheCLocale)
{
    struct Case
    {
        double value;
        const char *point;
        std::string shown;
    };
    const std::vector<Case> cases {
        {-0.04, ",", "0,0"},      {-0.0, ",", "0,0"},  {-3.06, ",", "-3,1"}, {0.25, ",", "0,3"},
        {1799.96, ",", "1800,0"}, {-0.04, ".", "0.0"}, {-3.06, ".", "-3.1"},
    };
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    for (const char *numbers : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, numbers) == nullptr)
            continue;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(numbers) + " " + std::to_string(c.value) + " " + c.point);
            LogRow row;
            row.VelY = c.value;
            EXPECT_EQ(LogCellText(row, 4, KeepEnglish, c.point), c.shown);
        }
    }
    std::setlocale(LC_NUMERIC, before.c_str());
}

} // namespace
} // namespace astrodrift
