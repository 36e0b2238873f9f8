#pragma once

// Which characters of a typed name can be its initial, and which initial "OK" puts into the
// score code. The game and the checker share this one definition, so every code the game makes
// is one the checker reads. Plain C++: the Unicode data comes through TextRules.

#include "text_rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace astrodrift {

// "OK" makes no code for a name with fewer characters than this, counted as a reader sees them.
inline constexpr int ShortestNameForCode = 2;

// True for a character that can stand as the initial in a code: a visible character (not a
// blank, control, format or direction mark, combining mark, unassigned code point or Hangul
// filler) that upper-casing leaves as it is.
bool CanBeInitial(char32_t ch, const TextRules &rules);

// The characters of name as a reader sees them (grapheme clusters), counting only those with
// something visible in them: an emoji, or an e with a combining accent, is one; blanks, tabs and
// invisible marks are none.
int VisibleCharacters(std::u32string_view name, const TextRules &rules);

// The name's initial as the game takes it: its first visible character, in composed form (so an
// e typed with a combining accent gives É) and upper-cased on its own, in UTF-8. Leading blanks,
// controls and invisible marks are passed over; nullopt when nothing visible is left.
std::optional<std::string> NameInitial(std::u32string_view name, const TextRules &rules);

// The initial "OK" puts into the code: NameInitial, or nullopt when the name has fewer than
// ShortestNameForCode visible characters, so that "OK" does nothing.
std::optional<std::string> ScoreCodeInitial(std::u32string_view name, const TextRules &rules);

// The code points of a UTF-8 text; a byte that does not begin a valid character reads as
// U+FFFD, as a text box shows it.
std::u32string CodePointsOf(std::string_view utf8);

} // namespace astrodrift
