#include "name_initial.h"

#include "utf8.h"

#include <QChar>
#include <QStringView>
#include <QTextBoundaryFinder>

namespace astrodrift {

namespace {

// Letters by their category that draw nothing: the Hangul fillers. QChar has no
// default-ignorable property, and these are the only such characters that are letters.
constexpr bool IsHangulFiller(char32_t ch)
{
    return ch == 0x115F || ch == 0x1160 || ch == 0x3164 || ch == 0xFFA0;
}

bool IsVisible(char32_t ch)
{
    switch (QChar::category(ch)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return !IsHangulFiller(ch);
    }
}

// The first visible code point of text; a lone surrogate counts as an invisible one.
std::optional<char32_t> FirstVisible(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (IsVisible(ch))
            return ch;
    }
    return std::nullopt;
}

} // namespace

bool CanBeInitial(char32_t ch)
{
    return IsVisible(ch) && QChar::toUpper(ch) == ch;
}

int VisibleCharacters(const QString &name)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, name);
    int count = 0;
    qsizetype start = 0;
    for (qsizetype end; (end = boundaries.toNextBoundary()) != -1; start = end) {
        if (FirstVisible(QStringView(name).sliced(start, end - start)))
            ++count;
    }
    return count;
}

std::optional<std::string> NameInitial(const QString &name)
{
    const std::optional<char32_t> first
        = FirstVisible(name.normalized(QString::NormalizationForm_C));
    if (!first)
        return std::nullopt;
    std::string initial;
    AppendUtf8(initial, QChar::toUpper(*first));
    return initial;
}

std::optional<std::string> ScoreCodeInitial(const QString &name)
{
    if (VisibleCharacters(name) < ShortestNameForCode)
        return std::nullopt;
    return NameInitial(name);
}

} // namespace astrodrift
