#include "scoring/message_text.h"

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

} // namespace
} // namespace astrodrift
