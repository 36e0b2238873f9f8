#pragma once

// A class sheet in UTF-16 with its byte order mark, as some spreadsheets save "Unicode text":
// for the checker's tests and the teacher's page's sheets alike.

#include "scoring/utf8.h"

#include <string>
#include <string_view>

namespace astrodrift {

// utf8 (valid UTF-8) as UTF-16, big- or little-endian, after the byte order mark.
inline std::string Utf16(std::string_view utf8, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    const auto unit = [&](char32_t value) {
        const char high = static_cast<char>(value >> 8);
        const char low = static_cast<char>(value & 0xFF);
        bytes += bigEndian ? std::string {high, low} : std::string {low, high};
    };
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t ch = *NextCodePoint(utf8, at);
        if (ch < 0x10000) {
            unit(ch);
        } else {
            unit(0xD800 + ((ch - 0x10000) >> 10));
            unit(0xDC00 + ((ch - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

} // namespace astrodrift
