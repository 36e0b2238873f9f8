/*
 * Checks which character of a typed name becomes the initial of a score code, and that the checker
 * reads the same one back. VisibleCharacters and ScoreCodeInitial are tested on whole names,
 * CanBeInitial on single code points. The later tests go the whole way round: a name gives an
 * initial, ScoreCode builds a code from it with scripted draws and a key, and DecodeScoreCode must
 * return that initial under the same key.
 */
#include "scoring/name_initial.h"
#include "scoring/score_code.h"
#include "support/scripted_random.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace astrodrift {
namespace {

struct NameCase
{
    const char *why;
    QString name;
    int visible; // characters as a reader sees them
    // Empty in every case here with fewer than two visible characters.
    std::optional<std::string> initial; // what "OK" puts in the code
};

TEST(ScoreCodeInitial, TakesTheFirstVisibleCharacterUpperCasedAndCountsCharactersAsSeen)
{
    // Code points and visible characters differ: a flag is two code points but counts as one, and
    // blanks count as none, so "7 of 9" has 4. An e followed by U+0301 is joined before it is
    // upper-cased, which gives the single code point U+00C9. Sharp s stays as it is because its
    // full upper case is two letters, and the code has room for one initial.
    const std::vector<NameCase> cases {
        {"a plain name", QStringLiteral("jane"), 4, "J"},
        {"one letter", QStringLiteral("j"), 1, std::nullopt},
        {"one emoji", QString::fromUtf8("\U0001F680"), 1, std::nullopt},
        {"an emoji with a skin tone", QString::fromUtf8("\U0001F44B\U0001F3FD"), 1, std::nullopt},
        {"a flag: two regional indicators", QString::fromUtf8("\U0001F1EB\U0001F1F7"), 1,
         std::nullopt},
        {"e and a combining accent", QString::fromUtf8("e\u0301"), 1, std::nullopt},
        {"a name starting with e and a combining accent", QString::fromUtf8("e\u0301mile"), 5,
         "\u00C9"},
        {"two emoji", QString::fromUtf8("\U0001F680\U0001F680"), 2, "\U0001F680"},
        {"a tab before the name", QStringLiteral("\tAnn"), 3, "A"},
        {"a line break before the name", QStringLiteral("\nann"), 3, "A"},
        {"a right-to-left mark before the name", QString::fromUtf8("\u200FBo"), 2, "B"},
        {"blanks before the name", QStringLiteral("  Cy"), 2, "C"},
        {"only blanks", QStringLiteral("   "), 0, std::nullopt},
        {"a blank and one letter", QStringLiteral(" A"), 1, std::nullopt},
        {"a letter and a zero-width space", QString::fromUtf8("A\u200B"), 1, std::nullopt},
        {"a Hangul filler before the name", QString::fromUtf8("\u3164Bo"), 2, "B"},
        {"a soft hyphen and a tag before the name", QString::fromUtf8("\u00AD\U000E0041Jo"), 2,
         "J"},
        {"a lone surrogate before the name", QString(QChar(0xD800)) + QStringLiteral("Jo"), 2, "J"},
        {"a digit", QStringLiteral("7 of 9"), 4, "7"},
        {"sharp s stays one letter", QString::fromUtf8("\u00DFa"), 2, "\u00DF"},
        {"a Greek name", QString::fromUtf8("\u03B1\u03BD\u03BD\u03B1"), 4, "\u0391"},
        {"a Chinese name", QString::fromUtf8("\u674E\u56DB"), 2, "\u674E"},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(VisibleCharacters(c.name), c.visible);
        EXPECT_EQ(ScoreCodeInitial(c.name), c.initial);
    }
}

TEST(CanBeInitial, RefusesBlanksControlsInvisibleMarksAndLowerCase)
{
    // Besides blanks, controls and invisible marks, the list has a combining accent (U+0301), a
    // variation selector (U+FE0F), half of a surrogate pair (U+D800) and an unassigned code point
    // (U+0378).
    for (char32_t ch : {U' ',
                        U'\t',
                        U'\0',
                        char32_t(0x7F),
                        char32_t(0x85),
                        char32_t(0xA0),
                        char32_t(0x61C),
                        char32_t(0xAD),
                        char32_t(0x34F),
                        char32_t(0x115F),
                        char32_t(0x3164),
                        char32_t(0x180E),
                        char32_t(0x2028),
                        char32_t(0xE0041),
                        char32_t(0x200B),
                        char32_t(0x200F),
                        char32_t(0x202E),
                        char32_t(0xFEFF),
                        char32_t(0x301),
                        char32_t(0xFE0F),
                        char32_t(0xD800),
                        char32_t(0x378),
                        U'j',
                        char32_t(0xE9)})
        EXPECT_FALSE(CanBeInitial(ch)) << std::hex << static_cast<unsigned>(ch);
    // U+00DF is a small letter but passes, as it has no upper case of one character in Unicode's
    // simple mapping. ScoreCodeInitial relies on that for names that start with it.
    for (char32_t ch :
         {U'J', U'7', U'-', char32_t(0xC9), char32_t(0xDF), char32_t(0x674E), char32_t(0x1F680)})
        EXPECT_TRUE(CanBeInitial(ch)) << std::hex << static_cast<unsigned>(ch);
}

// The game and the checker agree: whatever character a name starts with, the code "OK" makes
// from it is one the checker reads back with the same initial.
TEST(ScoreCodeInitial, GivesOnlyInitialsThatTheCheckerReadsBack)
{
    const ScoreKey key = *ParseScoreKey("PLMOKNIJBU H");
    int codes = 0;
    // Every character of the basic plane, the emoji plane and the tags, and a sample of the rest.
    const auto step = [](char32_t ch) {
        // The step depends on where the walk stands: 1 inside the listed ranges, 97 elsewhere,
        // which keeps the test short.
        return ch < 0x10000 || (ch >= 0x1F000 && ch < 0x20000) || (ch >= 0xE0000 && ch < 0xE0200)
            ? 1
            : 0x61;
    };
    for (char32_t ch = 0; ch <= 0x10FFFF; ch += step(ch)) {
        // Surrogates are halves of UTF-16 pairs and no characters of their own.
        if (ch >= 0xD800 && ch <= 0xDFFF)
            continue;
        // The two letters after it give every name at least two visible characters, so an initial
        // must exist even if ch itself cannot be one. A tab, for example, is passed over and the
        // initial is A.
        const QString name = QString::fromUcs4(&ch, 1) + QStringLiteral("ab");
        const std::optional<std::string> initial = ScoreCodeInitial(name);
        ASSERT_TRUE(initial.has_value()) << std::hex << static_cast<unsigned>(ch);
        // One draw for each of the code's eight random letters. The script is used up by a code,
        // so every pass needs a new one.
        ScriptedRandom random({0, 0, 0, 0, 0, 0, 0, 0});
        const std::string code = ScoreCode(*initial, 123, random, key);
        const auto result = DecodeScoreCode(code, key);
        // The result holds either the decoded code or an error, and get_if gives null for the
        // error. The failure message may therefore read ScoreCodeError, as it is built only when
        // decoded is null.
        const auto *decoded = std::get_if<DecodedScoreCode>(&result);
        ASSERT_NE(decoded, nullptr) << std::hex << static_cast<unsigned>(ch) << ": "
                                    << std::get<ScoreCodeError>(result).message;
        EXPECT_EQ(decoded->initial, *initial);
        ++codes;
    }
    // The basic plane without its 2048 surrogates gives 63488 codes, so this total is reached only
    // if the walk goes on well into the higher planes.
    EXPECT_GT(codes, 75000);
}

// One name with the whole code expected for it, so that a change in any letter shows, not only in
// the initial.
struct NamedCode
{
    const char *why;
    const char *name; // UTF-8, as typed into the name box
    const char *code; // after a 73-second race, every random letter N; nullptr: "OK" makes none
};

// The codes of names from many scripts, as the game made them before its rules moved into plain
// C++ (the initials, counts and codes below are those of the earlier build), made now through
// the desktop's text rules from the name box's text and from its UTF-8 alike, and read back
// by the checker's reader.
TEST(ScoreCodeInitial, NamesOfEveryScriptGiveTheSameCodesAsBeforeAndReadBack)
{
    const ScoreKey key = *ParseScoreKey("ZKRWNCTHXB V"); // the shipped key
    // The letters VHW are the same in every code, since time and key are the same and the initial
    // does not affect them. The accented e gives one code whether it is typed as one code point or
    // as two.
    const std::vector<NamedCode> cases {
        {"ASCII", "Ann", "NNNN-AVHW-NNNN"},
        {"a capital with an accent", "\u00C9mile", "NNNN-\u00C9VHW-NNNN"},
        {"a capital with a diaeresis", "\u00D6zil", "NNNN-\u00D6VHW-NNNN"},
        {"a capital with a tilde", "\u00D1and\u00FA", "NNNN-\u00D1VHW-NNNN"},
        {"Chinese", "\u674E\u5C0F\u9F8D", "NNNN-\u674EVHW-NNNN"},
        {"e and a combining accent", "e\u0301mile", "NNNN-\u00C9VHW-NNNN"},
        {"a small e with an accent", "\u00E9mile", "NNNN-\u00C9VHW-NNNN"},
        {"a leading tab", "\tAnn", "NNNN-AVHW-NNNN"},
        {"two emoji", "\U0001F680\U0001F680", "NNNN-\U0001F680VHW-NNNN"},
        {"one emoji only", "\U0001F680", nullptr},
        {"Hebrew, right to left", "\u05E9\u05E8\u05D4", "NNNN-\u05E9VHW-NNNN"},
        {"a right-to-left mark before Hebrew", "\u200F\u05E9\u05E8\u05D4", "NNNN-\u05E9VHW-NNNN"},
        {"Arabic", "\u0633\u0627\u0631\u0629", "NNNN-\u0633VHW-NNNN"},
    };
    for (const NamedCode &c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<std::string> typed = ScoreCodeInitial(QString::fromUtf8(c.name));
        // This comes before the nullptr branch so that both ways in are also compared for the name
        // that gives no initial.
        EXPECT_EQ(ScoreCodeInitial(CodePointsOf(std::string_view(c.name)), DesktopRules()), typed);
        if (c.code == nullptr) {
            EXPECT_FALSE(typed.has_value());
            continue;
        }
        ASSERT_TRUE(typed.has_value());
        // A draw of 0.5 gives the letter N, which makes the whole code predictable.
        ScriptedRandom random(std::vector<double>(8, 0.5));
        const std::string code = ScoreCode(*typed, 73, random, key);
        EXPECT_EQ(code, c.code);
        const auto result = DecodeScoreCode(code, key);
        const auto *decoded = std::get_if<DecodedScoreCode>(&result);
        ASSERT_NE(decoded, nullptr) << std::get<ScoreCodeError>(result).message;
        EXPECT_EQ(decoded->initial, *typed);
        // The time has to survive as well: the 73 given to ScoreCode must come back out of the
        // code.
        EXPECT_EQ(decoded->seconds, 73);
    }
}

} // namespace
} // namespace astrodrift
