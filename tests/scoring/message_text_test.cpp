#include "scoring/message_text.h"
#include "scoring/name_initial.h"
#include "support/plain_text_rules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace astrodrift {
namespace {

TEST(EscapeForMessage, EscapesWhatCouldBreakOrDisguiseALineAndKeepsOtherText)
{
    const std::vector<std::pair<std::string, std::string>> cases {
        {"KQPT-JAAA-WMRA", "KQPT-JAAA-WMRA"},
        {"/home/zo\u00EB/score key", "/home/zo\u00EB/score key"},
        {"\u674E \U0001F680 e\u0301", "\u674E \U0001F680 e\u0301"},
        {"line\nbreak\ttab\r", "line\\x0abreak\\x09tab\\x0d"},
        {"\x1b[2J", "\\x1b[2J"},
        {"\x7f", "\\x7f"},
        {"\u0085", "\\xc2\\x85"}, // a C1 control
        {"Ann\u202Eeel", "Ann\\xe2\\x80\\xaeeel"}, // a direction override
        {"\u200B\u2028", "\\xe2\\x80\\x8b\\xe2\\x80\\xa8"},
        {"a\\x41", "a\\x5cx41"},
        {"\xFF\xC3", "\\xff\\xc3"},
        {"caf\xC3", "caf\\xc3"},
        {std::string("\0A", 2), "\\x00A"},
    };
    for (const auto &[text, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(EscapeForMessage(text), shown);
    }
}

TEST(EscapeForMessage, AsksThePlatformsRulesWhichCharactersBreakALine)
{
    // The ASCII-only rules know no format marks, so a direction override stays as it is there
    // while the desktop's rules escape it; controls and the backslash are escaped by both.
    const AsciiTextRules ascii;
    EXPECT_EQ(EscapeForMessage("Ann\u202Eeel\n", ascii), "Ann\u202Eeel\\x0a");
    EXPECT_EQ(EscapeForMessage("a\\b", ascii), "a\\x5cb");
    EXPECT_EQ(EscapeForMessage("Ann\u202Eeel\n", DesktopRules()), "Ann\\xe2\\x80\\xaeeel\\x0a");
}

} // namespace
} // namespace astrodrift
