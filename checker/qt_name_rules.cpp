/*
 * Answers the questions about names by turning each UTF-8 name into a QString, then using the
 * game's NameInitial, QString's normalisation or one collator, built once for the system locale
 * and reused for each comparison.
 */
#include "qt_name_rules.h"

#include "scoring/name_initial.h"

#include <QLocale>
#include <QString>

namespace astrodrift {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QtNameRules::QtNameRules()
    : collator_(QLocale::system())
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

std::optional<std::string> QtNameRules::Initial(std::string_view name) const
{
    return NameInitial(FromUtf8(name));
}

std::string QtNameRules::StudentKey(std::string_view name) const
{
    // Composing first makes "e" with a combining accent equal "é"; simplified() trims the ends and
    // turns inner runs of blanks into one space.
    return FromUtf8(name)
        .normalized(QString::NormalizationForm_C)
        .simplified()
        .toCaseFolded()
        .toStdString();
}

int QtNameRules::CompareNames(std::string_view a, std::string_view b) const
{
    return collator_.compare(FromUtf8(a), FromUtf8(b));
}

const TextRules &QtNameRules::Text() const
{
    return DesktopRules();
}

} // namespace astrodrift
