/*
 * Checks how the program chooses its language and speaks it, from the command line to the text a
 * player reads. RequestedLanguage turns an argument list into a language request, and
 * InstallTranslations turns a request into the language really in use, which the tests confirm by
 * looking up one known caption through Qt. The installed translation belongs to the whole
 * application and outlives a test body, so the tests that install one share a fixture that removes
 * it afterwards. FillIn is tested apart, since it works on plain strings and needs no language.
 */
#include "tests/support/test_names.h"
#include "translations/languages.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace astrodrift {
namespace {

struct RequestCase
{
    // The whole command line as Qt gives it, with the program's name first.
    QStringList arguments;
    QString language;
};

class RequestedLanguageTest : public ::testing::TestWithParam<RequestCase>
{
};

TEST_P(RequestedLanguageTest, ReadsTheLanguageOption)
{
    EXPECT_EQ(RequestedLanguage(GetParam().arguments), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RequestedLanguageTest,
    ::testing::Values(RequestCase {{"astrodrift"}, ""},
                      RequestCase {{"astrodrift", "--lang", "de"}, "de"},
                      RequestCase {{"astrodrift", "--lang=fr"}, "fr"},
                      // The last one given wins, as with the parser's options.
                      RequestCase {{"astrodrift", "--lang", "de", "--lang=es"}, "es"},
                      // A value is missing: the locale decides.
                      RequestCase {{"astrodrift", "--lang"}, ""},
                      // The program's name is never an option, and "--" ends the options.
                      RequestCase {{"--lang=de"}, ""},
                      RequestCase {{"astrodrift", "--", "--lang=de"}, ""}),
    // "astrodrift_lang_de_lang_es": the arguments without their dashes, "--" as "DashDash".
    [](const ::testing::TestParamInfo<RequestCase> &info) {
        std::string name;
        // GoogleTest demands a unique name for each case. "--lang de" and "--lang=de" both come
        // out as "lang_de", so two cases differing only in that spelling would clash.
        for (const QString &argument : info.param.arguments) {
            if (!name.empty())
                name += '_';
            // Without its dashes "--" would leave nothing to name, hence the word. Elsewhere only
            // the two leading dashes go: "--lang=es" becomes "lang=es", and TestName makes that
            // "lang_es".
            name += argument == QLatin1String("--")
                ? std::string("DashDash")
                : TestName(
                    argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 0).toStdString());
        }
        return name;
    });

class InstallTranslationsTest : public ::testing::Test
{
protected:
    // Runs even when an expectation fails, so the next test starts in English.
    void TearDown() override { RemoveTranslations(); }

    static QString StartGame()
    {
        // Qt finds a translation by context and source text together, and gives the source text
        // back when it finds none. That is why English shows as "Start Game".
        return QCoreApplication::translate("astrodrift::Form1", "Start Game");
    }
};

TEST_F(InstallTranslationsTest, TheThreeTranslationsAreBuiltIn)
{
    // The comparison includes the order. English is not listed, as it is the language of the
    // source texts.
    EXPECT_EQ(BuiltInLanguages(), QStringList({"de", "es", "fr"}));
}

struct InstallCase
{
    // For "de_AT" the request is answered by "de", and for "it" by "en".
    const char *requested;
    const char *spoken;
    const char *startGame;
};

// Takes only the parameter interface, because the fixture already derives from ::testing::Test and
// TestWithParam would bring in a second copy of it.
class InstallCaseTest : public InstallTranslationsTest,
                        public ::testing::WithParamInterface<InstallCase>
{
};

TEST_P(InstallCaseTest, TheRequestedLanguageIsSpokenOrEnglishSilently)
{
    EXPECT_EQ(InstallTranslations(QString::fromUtf8(GetParam().requested)),
              QString::fromUtf8(GetParam().spoken));
    // The returned name alone would not show that the texts changed too.
    EXPECT_EQ(StartGame(), QString::fromUtf8(GetParam().startGame));
}

INSTANTIATE_TEST_SUITE_P(Languages, InstallCaseTest,
                         ::testing::Values(InstallCase {"de", "de", "Spiel starten"},
                                           InstallCase {"fr", "fr", "Commencer"},
                                           InstallCase {"es", "es", "Empezar"},
                                           // A country, an encoding or a dash: the language's.
                                           InstallCase {"de_AT", "de", "Spiel starten"},
                                           InstallCase {"fr_CA.UTF-8", "fr", "Commencer"},
                                           InstallCase {"es-MX", "es", "Empezar"},
                                           InstallCase {"ES", "es", "Empezar"},
                                           InstallCase {"en", "en", "Start Game"},
                                           InstallCase {"en_GB", "en", "Start Game"},
                                           // Unknown or nonsense: English.
                                           InstallCase {"it", "en", "Start Game"},
                                           InstallCase {"zz_ZZ", "en", "Start Game"},
                                           InstallCase {"../de", "en", "Start Game"}),
                         [](const ::testing::TestParamInfo<InstallCase> &info) {
                             return TestName(info.param.requested);
                         });

TEST_F(InstallTranslationsTest, AnotherLanguageReplacesTheFirstAndRemovingLeavesEnglish)
{
    InstallTranslations(QStringLiteral("de"));
    InstallTranslations(QStringLiteral("fr"));
    EXPECT_EQ(StartGame(), QStringLiteral("Commencer"));
    // A language without a translation must also take the French away, not leave it in place.
    InstallTranslations(QStringLiteral("it"));
    EXPECT_EQ(StartGame(), QStringLiteral("Start Game"));
    InstallTranslations(QStringLiteral("es"));
    RemoveTranslations();
    EXPECT_EQ(StartGame(), QStringLiteral("Start Game"));
}

TEST_F(InstallTranslationsTest, PlainCppTextsAreTranslatedThroughQt)
{
    InstallTranslations(QStringLiteral("es"));
    EXPECT_EQ(TranslateWithQt(ASTRODRIFT_TRANSLATE_NOOP("HelpPages", "YOUR MISSION:")),
              "TU MISIÓN:");
    // A text no translation knows stays as it is.
    EXPECT_EQ(TranslateWithQt({"HelpPages", "not a text of the game"}), "not a text of the game");
}

TEST(FillInTest, PutsTheArgumentsWhereTheTranslationWantsThem)
{
    // The number picks the argument, so a translation may change the word order.
    EXPECT_EQ(FillIn("%2 after %1", {"one", "two"}), "two after one");
    // A percent sign with no digit after it is ordinary text, both after "100" and at the end.
    EXPECT_EQ(FillIn("100% sure: %1%", {"7"}), "100% sure: 7%");
    // A marker without an argument, or at the end, stays.
    EXPECT_EQ(FillIn("%1 and %3 and %", {"a"}), "a and %3 and %");
    // An argument is put in once, never read again for markers.
    EXPECT_EQ(FillIn("%1", {"%1%1"}), "%1%1");
}

} // namespace
} // namespace astrodrift
