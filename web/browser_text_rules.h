#pragma once

#include "scoring/text_rules.h"

namespace astrodrift {

// The browser's answers to the score code's Unicode questions: its JavaScript engine's character
// data (Unicode property escapes, toUpperCase, normalize and Intl.Segmenter).
class BrowserTextRules final : public TextRules
{
public:
    bool HasVisibleCategory(char32_t ch) const override;
    bool BreaksAMessage(char32_t ch) const override;
    char32_t UpperCase(char32_t ch) const override;
    std::u32string Composed(std::u32string_view text) const override;
    std::vector<std::size_t> GraphemeLengths(std::u32string_view text) const override;
};

} // namespace astrodrift
