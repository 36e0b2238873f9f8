#pragma once

#include "scoring/text_rules.h"

namespace astrodrift {

// Text rules that know ASCII only, for tests of the game with no platform beneath it: visible
// characters are the printable ones, the controls break a message, a to z upper-case to A to Z,
// every character is one grapheme and every text is already composed.
class AsciiTextRules final : public TextRules
{
public:
    bool HasVisibleCategory(char32_t ch) const override { return ch > U' ' && ch != 0x7F; }
    bool BreaksAMessage(char32_t ch) const override { return ch < U' ' || ch == 0x7F; }
    char32_t UpperCase(char32_t ch) const override
    {
        return ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch;
    }
    std::u32string Composed(std::u32string_view text) const override
    {
        return std::u32string(text);
    }
    std::vector<std::size_t> GraphemeLengths(std::u32string_view text) const override
    {
        return std::vector<std::size_t>(text.size(), 1);
    }
};

} // namespace astrodrift
