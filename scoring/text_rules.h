#pragma once

// The Unicode knowledge the score code needs, supplied by the platform: which character draws
// something or could break a message, its upper case, the composed form of a text and where a
// reader sees one character end. The code that decides (name_rules.h, score_code.h) stays plain
// C++; the desktop answers these questions with QtCore's character data (desktop_text_rules.h), a
// browser with its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace astrodrift {

class TextRules
{
public:
    virtual ~TextRules() = default;
    // False for a character whose category draws nothing on its own: blanks, line and
    // paragraph separators, controls, format and direction marks, combining marks, surrogates
    // and unassigned code points.
    virtual bool HasVisibleCategory(char32_t ch) const = 0;
    // True for a character that could break or disguise a one-line message: controls, format
    // and direction marks, line and paragraph separators, surrogates and unassigned code
    // points. Blanks and combining marks are false.
    virtual bool BreaksAMessage(char32_t ch) const = 0;
    // The character's simple upper case; the character itself when it has none.
    virtual char32_t UpperCase(char32_t ch) const = 0;
    // The text in Normalization Form C (an e followed by a combining acute becomes é).
    virtual std::u32string Composed(std::u32string_view text) const = 0;
    // The lengths in code points of the text's grapheme clusters, in order; they add up to
    // the text's length.
    virtual std::vector<std::size_t> GraphemeLengths(std::u32string_view text) const = 0;
};

} // namespace astrodrift
