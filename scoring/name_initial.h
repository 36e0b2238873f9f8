#pragma once

// The desktop's answers to the score code's Unicode questions, from QtCore's character data
// (categories, case, composition, grapheme boundaries; no QtGui), and the name rules of
// name_rules.h for names held as QString.

#include "name_rules.h"
#include "score_code.h"
#include "text_rules.h"

#include <QString>
#include <optional>
#include <string>

namespace astrodrift {

class DesktopTextRules final : public TextRules
{
public:
    bool HasVisibleCategory(char32_t ch) const override;
    bool BreaksAMessage(char32_t ch) const override;
    char32_t UpperCase(char32_t ch) const override;
    std::u32string Composed(std::u32string_view text) const override;
    std::vector<std::size_t> GraphemeLengths(std::u32string_view text) const override;
};

// One set of rules serves every caller: the rules hold no state.
const TextRules &DesktopRules();

// The code points of a QString; a lone surrogate stays as its own value, a character that
// draws nothing.
std::u32string CodePointsOf(const QString &text);

// name_rules.h with the desktop's rules.
bool CanBeInitial(char32_t ch);
int VisibleCharacters(const QString &name);
std::optional<std::string> NameInitial(const QString &name);
std::optional<std::string> ScoreCodeInitial(const QString &name);

// EscapeForMessage (message_text.h) with the desktop's rules.
std::string EscapeForMessage(std::string_view text);

// DecodeScoreCode (score_code.h) with the desktop's rules.
std::variant<DecodedScoreCode, ScoreCodeError>
DecodeScoreCode(std::string_view code, const ScoreKey &key,
                TranslateText translate = KeepEnglish) noexcept;

} // namespace astrodrift
