#include "message_text.h"

#include "utf8.h"

#include <QChar>
#include <optional>

namespace astrodrift {

namespace {

bool KeepsItsPlace(char32_t ch)
{
    if (ch == U'\\')
        return false;
    switch (QChar::category(ch)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_NotAssigned:
    case QChar::Other_Surrogate:
        return false;
    default:
        return true;
    }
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
