#pragma once

// Texts a person reads that live in plain C++, so the libraries holding them need no Qt. Each is
// its English text marked with its context; lupdate reads ASTRODRIFT_TRANSLATE_NOOP as
// QT_TRANSLATE_NOOP. The window and the checker turn a text into the reader's language at their
// edge, through the TranslateText they hand in; without one the text stays English.

#include <initializer_list>
#include <string>
#include <string_view>

#define ASTRODRIFT_TRANSLATE_NOOP(context, text) (::astrodrift::SourceText {context, text})

namespace astrodrift {

struct SourceText
{
    const char *context;
    const char *text; // English, UTF-8
};

// The text in the reader's language, UTF-8.
using TranslateText = std::string (*)(SourceText source);

inline std::string KeepEnglish(SourceText source)
{
    return source.text;
}

// The pattern with %1 to %9 replaced by the arguments in order, as QString::arg fills them in
// for Qt's own texts: a translation may put the numbers elsewhere in its sentence. A marker
// without an argument stays as it is.
inline std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            text += args.begin()[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace astrodrift
