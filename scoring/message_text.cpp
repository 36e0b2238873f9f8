/*
 * Reads text one code point at a time and copies through what cannot break a message line, while
 * the bytes of everything else go to AppendEscaped. TextRules decides which characters break a
 * line; the backslash is added here.
 */
#include "message_text.h"

#include "utf8.h"

#include <optional>

namespace astrodrift {

namespace {

bool KeepsItsPlace(char32_t ch, const TextRules &rules)
{
    return ch != U'\\' && !rules.BreaksAMessage(ch);
}

void AppendEscaped(std::string &out, std::string_view bytes)
{
    constexpr std::string_view hex = "0123456789abcdef";
    for (char c : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and the shift would index
        // outside hex. As an unsigned value, a line feed (0x0A) gives \x0a.
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 0xFu];
    }
}

} // namespace

std::string EscapeForMessage(std::string_view text, const TextRules &rules)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t begin = at;
        const std::optional<char32_t> ch = NextCodePoint(text, at);
        if (!ch) {
            AppendEscaped(out, text.substr(at, 1));
            // The failed byte is stepped over by hand, so the loop moves on and decoding resumes
            // at the very next byte.
            ++at;
        } else if (KeepsItsPlace(*ch, rules)) {
            out += text.substr(begin, at - begin);
        } else {
            AppendEscaped(out, text.substr(begin, at - begin));
        }
    }
    return out;
}

} // namespace astrodrift
