// The translation sources themselves: each of the three is complete and keeps what the game
// fills in and what the student must read unchanged.

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <vector>

namespace astrodrift {
namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished one
};

std::vector<Message> ReadTs(const QString &path, QString &language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
    return messages;
}

// The %1... markers, sorted: each the program fills in must be there, once.
QStringList Markers(const QString &text)
{
    QStringList markers;
    const QRegularExpression marker(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        markers.append(match.captured());
    markers.sort();
    return markers;
}

// The numbers written in digits, sorted: a worked example keeps its numbers in every language.
// Digits that end a word are part of a name, as on the German keyboard's "Pos1" key.
QStringList Numbers(const QString &text)
{
    QStringList numbers;
    const QRegularExpression number(QStringLiteral("(?<![%0-9\\w])[0-9]+"));
    for (const QRegularExpressionMatch &match : number.globalMatch(text))
        numbers.append(match.captured());
    numbers.sort();
    return numbers;
}

std::string Where(const Message &message)
{
    return (message.context + QStringLiteral(": \"") + message.source + QStringLiteral("\""))
        .toStdString();
}

class TsFileTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
        messages = ReadTs(QStringLiteral(ASTRODRIFT_TS_DIR "/astrodrift_%1.ts").arg(language),
                          fileLanguage);
    }

    QString fileLanguage;
    std::vector<Message> messages;
};

TEST_P(TsFileTest, NamesItsLanguage)
{
    EXPECT_EQ(fileLanguage, QString::fromLatin1(GetParam()));
}

TEST_P(TsFileTest, EverySourceTextHasAFinishedTranslation)
{
    ASSERT_GT(messages.size(), 90u);
    for (const Message &message : messages) {
        EXPECT_TRUE(message.type.isEmpty()) << message.type.toStdString() << ": " << Where(message);
        EXPECT_FALSE(message.translation.trimmed().isEmpty()) << Where(message);
    }
}

TEST_P(TsFileTest, TranslationsKeepTheMarkersAndTheNumbers)
{
    for (const Message &message : messages) {
        EXPECT_EQ(Markers(message.translation), Markers(message.source)) << Where(message);
        EXPECT_EQ(Numbers(message.translation), Numbers(message.source)) << Where(message);
    }
}

TEST_P(TsFileTest, TranslationsKeepTheLeadingAndTrailingBlanks)
{
    // "Your Code is: " is followed by the code, and a help line's leading blank is the page's.
    for (const Message &message : messages) {
        EXPECT_EQ(message.translation.startsWith(QLatin1Char(' ')),
                  message.source.startsWith(QLatin1Char(' ')))
            << Where(message);
        EXPECT_EQ(message.translation.endsWith(QLatin1Char(' ')),
                  message.source.endsWith(QLatin1Char(' ')))
            << Where(message);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TsFileTest, ::testing::Values("de", "es", "fr"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
} // namespace astrodrift
