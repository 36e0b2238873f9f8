#pragma once

// Strict UTF-8, read and written one code point at a time, for texts that arrive as bytes:
// score codes, key files, class sheets and the paths named in messages.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace astrodrift {

// One code point of strict UTF-8 starting at text[at] (at < text.size()); moves at past it.
// Overlong forms, surrogates, values above U+10FFFF and cut-off sequences give nullopt and
// leave at alone.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t &at) noexcept;

// The byte offset of the first byte that does not begin a valid character, or nullopt when
// the whole text is strict UTF-8.
std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text) noexcept;

// Appends ch (a Unicode scalar value) in UTF-8.
void AppendUtf8(std::string &out, char32_t ch);

// UTF-16 text, as a browser's strings hold it, in UTF-8. A surrogate without its partner, which
// such strings may hold, becomes U+FFFD on its own, so it never takes the next character with
// it.
std::string Utf8FromUtf16(std::u16string_view text);

} // namespace astrodrift
