#pragma once

// The pieces the screen reader's sentences are made of, shared by the move sentences
// (announcements.cpp) and the sentence of where things are (surroundings.cpp), so that a unit
// is one translation wherever it is said.

#include "translations/translatable.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace astrodrift::sentence {

// Each text is marked apart from the call that translates it: lupdate reads a call named
// translate as Qt's own.
inline std::string Say(TranslateText translate, SourceText text,
                       std::initializer_list<std::string_view> args = {})
{
    return FillIn(translate(text), args);
}

// "1 metre", "5 metres": the unit's pattern for one or for more.
inline std::string Count(TranslateText translate, int n, SourceText one, SourceText many)
{
    return Say(translate, n == 1 ? one : many, {std::to_string(n)});
}

inline constexpr SourceText Metre = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 metre");
inline constexpr SourceText Metres = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 metres");
inline constexpr SourceText Degree = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 degree");
inline constexpr SourceText Degrees = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 degrees");
inline constexpr SourceText Second = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 second");
inline constexpr SourceText Seconds = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 seconds");

// The sentences in order, each ended by a full stop; empty ones are left out.
inline std::string Sentences(const std::vector<std::string> &sentences)
{
    std::string text;
    for (const std::string &sentence : sentences) {
        if (sentence.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += sentence + '.';
    }
    return text;
}

} // namespace astrodrift::sentence
