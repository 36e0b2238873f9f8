// EscapeForMessage (scoring/message_text.h) for the browser, where the desktop's QtCore is not:
// the same escapes, with the character categories from the browser's Unicode data.
#include "scoring/message_text.h"
#include "scoring/utf8.h"

#include <cstdint>
#include <emscripten/emscripten.h>
#include <optional>

// clang-format off
// Controls, format and direction marks, line and paragraph separators, unassigned code points
// and surrogates: the characters that could break or disguise a one-line message.
EM_JS(int, AstrodriftBreaksAMessage, (std::uint32_t ch), {
    if (ch >= 0xD800 && ch <= 0xDFFF)
        return 1;
    const escape = String.fromCharCode(92);
    const categories = ["Cc", "Cf", "Zl", "Zp", "Cn"].map((category) => escape + "p{" + category + "}");
    return new RegExp("[" + categories.join("") + "]", "u").test(String.fromCodePoint(ch)) ? 1 : 0;
});
// clang-format on

namespace astrodrift {

namespace {

bool KeepsItsPlace(char32_t ch)
{
    return ch != U'\\' && AstrodriftBreaksAMessage(static_cast<std::uint32_t>(ch)) == 0;
}

void AppendEscaped(std::string &out, std::string_view bytes)
{
    constexpr std::string_view hex = "0123456789abcdef";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 0xFu];
    }
}

} // namespace

std::string EscapeForMessage(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t begin = at;
        const std::optional<char32_t> ch = NextCodePoint(text, at);
        if (!ch) {
            AppendEscaped(out, text.substr(at, 1));
            ++at;
        } else if (KeepsItsPlace(*ch)) {
            out += text.substr(begin, at - begin);
        } else {
            AppendEscaped(out, text.substr(begin, at - begin));
        }
    }
    return out;
}

} // namespace astrodrift
