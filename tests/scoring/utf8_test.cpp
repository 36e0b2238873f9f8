#include "scoring/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace astrodrift {
namespace {

// A browser's string may hold a surrogate without its partner (typed or pasted in pieces);
// it is one U+FFFD, and the character after it stays as it was.
TEST(Utf8FromUtf16, WritesPairsAsOneCharacterAndALoneSurrogateAsTheReplacementCharacter)
{
    const std::vector<std::pair<std::u16string, std::string>> cases {
        {u"", ""},
        {u"Ann", "Ann"},
        {u"\u00C9mile \u674E", "\u00C9mile \u674E"},
        {u"\U0001F680x", "\U0001F680x"},
        {std::u16string {0xD800, u'A', u'n', u'n'}, "\uFFFDAnn"},
        {std::u16string {0xDC00, u'A'}, "\uFFFDA"},
        {std::u16string {u'A', 0xDBFF}, "A\uFFFD"},
        {std::u16string {0xDC00, 0xD800}, "\uFFFD\uFFFD"}, // a pair in the wrong order
        {std::u16string {0xD83D, 0xD83D, 0xDE80}, "\uFFFD\U0001F680"},
    };
    for (const auto &[utf16, utf8] : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(Utf8FromUtf16(utf16), utf8);
    }
}

} // namespace
} // namespace astrodrift
