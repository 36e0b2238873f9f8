/*
 * Checks the player-facing texts as lists of lines parted by a carriage return and line feed.
 * SplitLines cuts a text, ExpectLines pins its shape and the lines that must match word for word,
 * and ExpectContains looks for the facts in freely worded lines. The later tests tie a page number
 * to its box and text, and the record time to the route table.
 */
#include "game/help_pages.h"
#include "planner/route_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace astrodrift {
namespace {

// The result has one entry more than the text has breaks: "a\r\n\r\nb" gives "a", "" and "b". An
// empty text gives one empty line, and a break at the end adds an empty last line, which
// ExpectLines would then count.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find("\r\n");
        // With no break left, end is npos and substr takes the whole rest, so the last line is
        // stored before the return.
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 2);
    }
}

// A line pattern: "" is a blank line, "*" any line in our own words (not blank), anything
// else the line word for word.
void ExpectLines(const std::string &text, const std::vector<std::string_view> &pattern)
{
    const std::vector<std::string> lines = SplitLines(text);
    // Equal sizes are required before the loop, which uses one index for both vectors. A fatal
    // assertion returns from this helper only.
    ASSERT_EQ(lines.size(), pattern.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i]);
        if (pattern[i] == "*")
            EXPECT_NE(lines[i].find_first_not_of(' '), std::string::npos);
        else
            EXPECT_EQ(lines[i], pattern[i]);
    }
}

// Fragments are searched for separately and with case respected, so their order in the line does
// not matter, and each missing one gets its own message.
void ExpectContains(const std::string &line, const std::vector<std::string_view> &fragments)
{
    for (std::string_view fragment : fragments)
        EXPECT_NE(line.find(fragment), std::string::npos) << "missing: " << fragment;
}

TEST(HelpPages, BreakLinesOnlyWithCarriageReturnAndLineFeed)
{
    for (const std::string &text : {IntroNotice(), HelpPage(), InstructorPage()}) {
        SCOPED_TRACE(text.substr(0, 40));
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The two checks look at a break from both sides. A "\n\r" pair or a single character
            // of either kind fails, and the index guards keep the first and last characters from
            // reading outside the text.
            if (text[i] == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "lone line feed at " << i;
            }
            if (text[i] == '\r') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "lone return at " << i;
            }
        }
    }
}

TEST(HelpPage, KeepsItsBlocksQuotedLinesAndBlankLines)
{
    const std::string page = HelpPage();
    // String literals that follow each other without a comma join into one line, so the pattern
    // has 36 entries. A line added to the page shifts the indexes used in the next test as well.
    ExpectLines(page,
                {
                    "YOUR MISSION:",
                    "*",
                    "",
                    "THE CONTROLS:",
                    "10 m/s/s button - click to advance the game one second with your ship's "
                    "engines ON.",
                    "",
                    "Zero m/s/s button - click to advance the game one second with your ship's "
                    "engines OFF.",
                    "",
                    "Left arrow button- click to rotate your ship COUNTER-CLOCKWISE.",
                    "",
                    "Right arrow button - click to rotate your ship CLOCKWISE.",
                    "",
                    "*",
                    "Each move advances the game time by one second.",
                    "*",
                    "*",
                    "",
                    "CHANGING DIRECTION:",
                    "*",
                    "*",
                    "*",
                    "",
                    "*",
                    "*",
                    "",
                    "IMPORTANT NOTE:",
                    "*",
                    "*",
                    "",
                    "",
                    "*",
                    "",
                    "*",
                    "",
                    "",
                    "May the FORCE be with you.",
                });
    EXPECT_TRUE(page.ends_with("\r\nMay the FORCE be with you.")) << "no break after the last";
}

TEST(HelpPage, OwnWordsLinesCarryTheirFacts)
{
    const std::vector<std::string> lines = SplitLines(HelpPage());
    // The indexes below reach 32, so the count has to hold before any line is read. They are the
    // zero-based places of "*" entries in the pattern above.
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_TRUE(lines[1].ends_with("  NOTE: The first screen contains only FIVE of the beams - "
                                   "you need to FIND the other two!"));
    ExpectContains(lines[1], {"seven", "green", "laser beams", "any order", "shortest"});
    ExpectContains(lines[12], {"only", "two acceleration buttons"});
    ExpectContains(lines[14], {"no gravity", "friction", "engines (or a rock)"});
    // Five one-second burns at 10 m/s/s give the 50 m/s named here.
    ExpectContains(lines[15], {"180°", "five", "50 m/s at 180°", "Zero m/s/s", "no fuel"});
    ExpectContains(lines[18], {"two buttons", "no effect on the direction", "acceleration"});
    // One burn towards 0° takes 10 from 50 and leaves 40 m/s, so five burns are needed to stop.
    ExpectContains(lines[19], {"only way to stop", "50 m/s at 180°", "0°", "40 m/s", "five"});
    ExpectContains(lines[20], {"no simulation time", "no fuel"});
    EXPECT_TRUE(lines[22].starts_with("HINT:  "));
    ExpectContains(lines[22], {"25 m/s"});
    ExpectContains(lines[23], {"dangerous", "half-way"});
    EXPECT_TRUE(lines[26].starts_with(" "));
    // The two motions add as vectors: the root of 20² + 10² is 22.4, read as 22 m/s, and the
    // course lies 26.6° short of 180°, read as 153°. The course and speed tests of the flight
    // state use the same pair as 0.5 and 1.
    ExpectContains(lines[26],
                   {"20 m/s at 180°", "90°", "10 m/s at 90°", "same time", "22 m/s at 153°"});
    // The downward 20 m/s is cancelled by two seconds of 10 m/s/s towards 0°, which leaves the
    // sideways speed alone.
    ExpectContains(lines[27], {"90°", "20 m/s at 180°", "upward", "(0°)", "two seconds"});
    // The space before the number stops a match inside a longer one: a record of 23 would not be
    // found in "123 seconds".
    ExpectContains(lines[32], {" " + std::to_string(RecordTimeSeconds) + " seconds"});
}

TEST(InstructorPage, HasFiveLinesWithBlankLinesBetweenAllButTheFirstTwo)
{
    const std::string page = InstructorPage();
    ExpectLines(page, {"*", "*", "", "*", "", "*", "", "*"});
    EXPECT_FALSE(page.ends_with("\n")) << "no break at the end";
    const std::vector<std::string> lines = SplitLines(page);
    ExpectContains(lines[0], {"not an arcade game", "only when the user", "desirable"});
    EXPECT_TRUE(lines[1].starts_with("(1) "));
    ExpectContains(lines[1], {"Hand-eye coordination", "no advantage"});
    EXPECT_TRUE(lines[3].starts_with("(2) "));
    ExpectContains(lines[3], {"reflex", "reasoning", "physics"});
    ExpectContains(lines[5],
                   {"half-way", "two-dimensional kinematics", "50-minute", "three quarters",
                    "7 beams", "a week or two", "best score"});
    ExpectContains(lines[7], {"all 7 beams", "name and score", "decipher", "teachers only"});
}

TEST(IntroNotice, SaysWhatTheGameIsHowToBeginAndUnderWhatTerms)
{
    const std::string notice = IntroNotice();
    // Here the whole notice is searched as one string, so a fragment may stand in whichever
    // paragraph suits it, but it must not be split by a line break.
    ExpectContains(notice,
                   {"Astrodrift is", "\"Start Game\"", "\"Help\"", "\"Instructor info\"",
                    "the Astrodrift developers", "MIT licence", "schools", "no warranty"});
    EXPECT_NE(notice.find("\r\n\r\n"), std::string::npos) << "several paragraphs";
}

TEST(HelpBoxFor, GivesTheShortBoxForTheNoticeAndTheTallBoxForThePages)
{
    // The notice is asked for with -1 and the two pages with 1 and 2. The result can be empty, so
    // it is asserted before its members are read.
    const auto intro = HelpBoxFor(-1);
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->topTwips, 3120);
    EXPECT_EQ(intro->heightTwips, 1935);
    EXPECT_EQ(intro->fontPoints, 8.0);
    EXPECT_EQ(intro->text, IntroNotice());

    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        const auto box = HelpBoxFor(page);
        ASSERT_TRUE(box);
        // Both boxes end at the same lower edge: 1560 + 3495 and 3120 + 1935 are both 5055 twips.
        // A change to one top or height needs a matching change to keep that.
        EXPECT_EQ(box->topTwips, 1560);
        EXPECT_EQ(box->heightTwips, 3495);
        EXPECT_FALSE(box->fontPoints) << "the font stays as the notice left it";
        EXPECT_EQ(box->text, page == 1 ? HelpPage() : InstructorPage());
    }

    // Zero lies between the notice and the pages but has no box, like the numbers beyond either
    // end.
    for (int page : {-2, 0, 3, 100})
        EXPECT_FALSE(HelpBoxFor(page)) << page;
}

TEST(RecordTime, TheHelpPageNamesTheFastestRouteOfThePlannersTable)
{
    // The search starts from the first row, so the table must not be empty. A faster route added
    // to the table fails this test until the constant, and with it the help page, follows.
    int fastest = RouteTable().front().seconds;
    for (const TableRoute &route : RouteTable())
        fastest = std::min(fastest, route.seconds);
    EXPECT_EQ(RecordTimeSeconds, fastest);
}

} // namespace
} // namespace astrodrift
