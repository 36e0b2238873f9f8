#include "typed_code.h"

#include "scoring/utf8.h"

#include <vector>

namespace astrodrift {

namespace {

constexpr std::size_t RandomLetters = 4; // on each side of the code

bool IsBlankOrDash(char32_t ch, bool &dash)
{
    // Blanks: space, tab, no-break spaces. Dashes: hyphen, non-breaking hyphen, figure dash,
    // en and em dashes, minus sign.
    dash = ch == '-' || (ch >= 0x2010 && ch <= 0x2014) || ch == 0x2212;
    return dash || ch == ' ' || ch == '\t' || ch == 0xA0 || ch == 0x202F;
}

// typed in the game's own form: capitals, no blanks, a hyphen after the first four letters and
// before the last four. The initial is upper-cased as the game does it with a name; everywhere
// else a code holds only capital letters, so a 0 or a 1 there is the O or the I it looks like.
// typed as it stands when it is not UTF-8 or too short to hold a code.
std::string AsTheGameWritesIt(std::string_view typed, const NameRules &rules)
{
    if (FirstInvalidUtf8Byte(typed))
        return std::string(typed);
    std::vector<char32_t> kept; // with every dash as '-'
    for (std::size_t at = 0; at < typed.size();) {
        char32_t ch = *NextCodePoint(typed, at);
        bool dash = false;
        if (IsBlankOrDash(ch, dash) && !dash)
            continue;
        if (dash)
            ch = '-';
        if (ch >= 'a' && ch <= 'z')
            ch = ch - 'a' + 'A';
        kept.push_back(ch);
    }
    // Hyphens where the game puts them stay, so an initial that is itself a hyphen survives.
    const bool hyphensInPlace = kept.size() > 2 * RandomLetters + 2 && kept[RandomLetters] == '-'
        && kept[kept.size() - RandomLetters - 1] == '-';
    if (!hyphensInPlace) {
        std::erase(kept, U'-');
        // Four letters, the initial, at most one marker and four time letters, four letters.
        if (kept.size() < 2 * RandomLetters + 2 || kept.size() > 2 * RandomLetters + 6)
            return std::string(typed);
        kept.insert(kept.end() - RandomLetters, U'-');
        kept.insert(kept.begin() + RandomLetters, U'-');
    }
    constexpr std::size_t InitialAt = RandomLetters + 1;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i != InitialAt && (kept[i] == '0' || kept[i] == '1'))
            kept[i] = kept[i] == '0' ? 'O' : 'I';
    }
    std::string code;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i == InitialAt && kept[i] >= 0x80) {
            std::string initial;
            AppendUtf8(initial, kept[i]);
            code += rules.Initial(initial).value_or(initial);
        } else {
            AppendUtf8(code, kept[i]);
        }
    }
    return code;
}

} // namespace

TypedCode ReadTypedCode(std::string_view typed, const ScoreKey &key, const NameRules &rules)
{
    auto reading = DecodeScoreCode(typed, key, rules.Text());
    if (std::holds_alternative<DecodedScoreCode>(reading))
        return {std::string(typed), false, std::move(reading)};
    std::string code = AsTheGameWritesIt(typed, rules);
    if (code == typed)
        return {std::move(code), false, std::move(reading)};
    reading = DecodeScoreCode(code, key, rules.Text());
    return {std::move(code), true, std::move(reading)};
}

} // namespace astrodrift
