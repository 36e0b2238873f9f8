/*
 * Decides what counts as visible in a name and derives the initial from it. IsVisible underlies
 * both the count of characters and the choice of the initial, so the two agree on what is passed
 * over. ScoreCodeInitial first asks for enough visible characters, then leaves the choice to
 * NameInitial.
 */
#include "name_rules.h"

#include "utf8.h"

namespace astrodrift {

namespace {

// Letters by their category that draw nothing: the Hangul fillers. Unicode's categories give
// no default-ignorable property, and these are the only such characters that are letters.
constexpr bool IsHangulFiller(char32_t ch)
{
    return ch == 0x115F || ch == 0x1160 || ch == 0x3164 || ch == 0xFFA0;
}

bool IsVisible(char32_t ch, const TextRules &rules)
{
    return rules.HasVisibleCategory(ch) && !IsHangulFiller(ch);
}

std::optional<char32_t> FirstVisible(std::u32string_view text, const TextRules &rules)
{
    for (char32_t ch : text) {
        if (IsVisible(ch, rules))
            return ch;
    }
    return std::nullopt;
}

} // namespace

bool CanBeInitial(char32_t ch, const TextRules &rules)
{
    // Characters without case pass as well: '7' equals its own upper case, while 'q' does not.
    return IsVisible(ch, rules) && rules.UpperCase(ch) == ch;
}

int VisibleCharacters(std::u32string_view name, const TextRules &rules)
{
    int count = 0;
    std::size_t start = 0;
    // The lengths are code points, so start stays on a cluster boundary. An e, a combining accent,
    // a blank and a b give lengths 2, 1, 1 and a count of 2.
    for (std::size_t length : rules.GraphemeLengths(name)) {
        if (FirstVisible(name.substr(start, length), rules))
            ++count;
        start += length;
    }
    return count;
}

std::optional<std::string> NameInitial(std::u32string_view name, const TextRules &rules)
{
    // Composing has to come first: otherwise an e followed by a combining accent would give a bare
    // E.
    const std::optional<char32_t> first = FirstVisible(rules.Composed(name), rules);
    if (!first)
        return std::nullopt;
    std::string initial;
    AppendUtf8(initial, rules.UpperCase(*first));
    return initial;
}

std::optional<std::string> ScoreCodeInitial(std::u32string_view name, const TextRules &rules)
{
    if (VisibleCharacters(name, rules) < ShortestNameForCode)
        return std::nullopt;
    return NameInitial(name, rules);
}

std::u32string CodePointsOf(std::string_view utf8)
{
    std::u32string text;
    for (std::size_t at = 0; at < utf8.size();) {
        if (const std::optional<char32_t> ch = NextCodePoint(utf8, at)) {
            text += *ch;
        } else {
            text += U'\uFFFD';
            ++at;
        }
    }
    return text;
}

} // namespace astrodrift
