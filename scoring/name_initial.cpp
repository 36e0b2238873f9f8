/*
 * Answers the TextRules questions with QChar's tables and Qt's normaliser and boundary finder,
 * then wraps the plain C++ functions for QString names. Qt works in UTF-16, so UTF-32 text goes
 * through ToQString and results come back through CodePointsOf, with lengths counted in code
 * points again. The wrappers all pass the one DesktopRules object, and that extra argument is what
 * selects the underlying overload.
 */
#include "name_initial.h"

#include "message_text.h"

#include <QChar>
#include <QTextBoundaryFinder>

namespace astrodrift {

bool DesktopTextRules::HasVisibleCategory(char32_t ch) const
{
    // Controls, formats, separators and unassigned values are ruled out first, so the switch need
    // only list marks and blanks.
    if (BreaksAMessage(ch))
        return false;
    switch (QChar::category(ch)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
        return false;
    default:
        return true;
    }
}

bool DesktopTextRules::BreaksAMessage(char32_t ch) const
{
    switch (QChar::category(ch)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_NotAssigned:
    // CodePointsOf can hand on a lone surrogate as a code point, and this case catches it.
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

char32_t DesktopTextRules::UpperCase(char32_t ch) const
{
    // This maps one character to one character, so ß, whose full upper case is two letters, stays
    // as it is.
    return QChar::toUpper(ch);
}

namespace {

// Code points to UTF-16 as QString holds them; a lone surrogate value stays a lone unit.
QString ToQString(std::u32string_view text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char32_t ch : text) {
        // Code points above U+FFFF need two units: U+1F600 becomes D83D DE00.
        if (QChar::requiresSurrogates(ch)) {
            out += QChar(QChar::highSurrogate(ch));
            out += QChar(QChar::lowSurrogate(ch));
        } else {
            out += QChar(static_cast<char16_t>(ch));
        }
    }
    return out;
}

} // namespace

std::u32string DesktopTextRules::Composed(std::u32string_view text) const
{
    return CodePointsOf(ToQString(text).normalized(QString::NormalizationForm_C));
}

std::vector<std::size_t> DesktopTextRules::GraphemeLengths(std::u32string_view text) const
{
    const QString utf16 = ToQString(text);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, utf16);
    std::vector<std::size_t> lengths;
    qsizetype start = 0;
    // The finder starts at 0 and gives the end of each cluster, then -1; empty text gives no
    // lengths. Boundaries count UTF-16 units, so each piece is converted before it is measured: an
    // emoji of two units counts 1, an e with a combining accent 2.
    for (qsizetype end; (end = boundaries.toNextBoundary()) != -1; start = end)
        lengths.push_back(CodePointsOf(utf16.sliced(start, end - start)).size());
    return lengths;
}

const TextRules &DesktopRules()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const DesktopTextRules rules;
    return rules;
}

std::u32string CodePointsOf(const QString &text)
{
    std::u32string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text[i].unicode();
        // The bound is tested before the next unit is read, so a high surrogate at the very end is
        // kept as its own value.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        out += ch;
    }
    return out;
}

bool CanBeInitial(char32_t ch)
{
    return CanBeInitial(ch, DesktopRules());
}

int VisibleCharacters(const QString &name)
{
    return VisibleCharacters(CodePointsOf(name), DesktopRules());
}

std::optional<std::string> NameInitial(const QString &name)
{
    return NameInitial(CodePointsOf(name), DesktopRules());
}

std::optional<std::string> ScoreCodeInitial(const QString &name)
{
    return ScoreCodeInitial(CodePointsOf(name), DesktopRules());
}

std::variant<DecodedScoreCode, ScoreCodeError>
DecodeScoreCode(std::string_view code, const ScoreKey &key, TranslateText translate) noexcept
{
    return DecodeScoreCode(code, key, DesktopRules(), translate);
}

std::string EscapeForMessage(std::string_view text)
{
    return EscapeForMessage(text, DesktopRules());
}

} // namespace astrodrift
