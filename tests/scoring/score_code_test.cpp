/*
 * Tests both directions of the score code: an initial and a race time become a text shaped like
 * QAZM-J123-BYNX, with the time in key letters, and the reader must get both back or say what is
 * wrong. Scripted draws fix the random capitals, and Keyed puts the time letters through the test
 * key, so expected codes can be written with plain digits. The parts come first: key line, time
 * field, digit letters, random capital. The later tests join writer and reader over whole ranges
 * of times, a foreign key and damaged codes.
 */
#include "scoring/name_initial.h"
#include "scoring/score_code.h"
#include "support/scripted_random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace astrodrift {
namespace {

// The draw that makes RandomCapital give letter: the middle of its 1/26 slice.
double DrawFor(char letter)
{
    // The added half keeps the draw off the slice edges, where rounding could tip it into the
    // neighbouring letter. 'A' gives 0.5 / 26, about 0.019, and 'Q' gives 16.5 / 26, about 0.635.
    return (letter - 'A' + 0.5) / 26.0;
}

// One draw per letter, in the same order, so that a scripted source spells the text: of eight
// letters the first four land before the first hyphen and the last four after the second.
std::vector<double> DrawsFor(std::string_view letters)
{
    std::vector<double> draws;
    for (char letter : letters)
        draws.push_back(DrawFor(letter));
    return draws;
}

// A key of the tests' own, unlike the shipped one, so nothing here holds only for that.
const ScoreKey &Key()
{
    // The optional is dereferenced unchecked, so this line must stay one that ParseScoreKey
    // accepts: ten different capitals, a blank, and a marker outside the ten.
    static const ScoreKey key = *ParseScoreKey("PLMOKNIJBU H");
    return key;
}

// Writes a code fragment in terms of the key, so the tests read whatever letters it uses:
// '0'..'9' become the digit table's letters, '*' the fast-time marker and '?' a capital that
// is neither. Every other character stays.
std::string Keyed(std::string_view pattern)
{
    // The table and the marker take eleven of the 26 capitals, so the search ends at 'L' at the
    // latest. With the present key it stops at once, at 'A'.
    char outside = 'A';
    while (Key().digits.find(outside) != std::string::npos || outside == Key().marker)
        ++outside;
    std::string text;
    // With the present key "*42" becomes "HKM": the marker H, then K at index 4 and M at index 2.
    // Every digit is translated, wherever it stands, so a digit meant literally, such as the
    // initial "7", has to be joined on outside this function.
    for (char ch : pattern) {
        if (ch >= '0' && ch <= '9')
            text += Key().digits[static_cast<std::size_t>(ch - '0')];
        else if (ch == '*')
            text += Key().marker;
        else if (ch == '?')
            text += outside;
        else
            text += ch;
    }
    return text;
}

std::size_t CodePoints(std::string_view text)
{
    // In UTF-8 every byte after the first of a character has 10 as its top two bits, so counting
    // the other bytes counts characters: É is C3 89 and adds one. This holds for well-formed text
    // only.
    std::size_t count = 0;
    for (char ch : text)
        count += (static_cast<unsigned char>(ch) & 0xC0u) != 0x80u;
    return count;
}

TEST(ParseScoreKey, ReadsTheOneKeyLineAmongCommentsAndBlankLines)
{
    struct Case
    {
        std::string_view text;
        std::string digits;
        char marker;
    };
    // The allowed variations are blanks and tabs around and between the two parts, LF or CRLF line
    // ends or none on the last line, '#' as the very first character of a line, and one byte order
    // mark at the start of the text.
    const std::vector<Case> cases {
        {"ZKRWNCTHXB V", "ZKRWNCTHXB", 'V'},
        {"ZKRWNCTHXB V\n", "ZKRWNCTHXB", 'V'},
        {"# the key\n\n  \t\nPLMOKNIJBU H\n# after\n\n", "PLMOKNIJBU", 'H'},
        {"\t ABCDEFGHIJ \t K  ", "ABCDEFGHIJ", 'K'},
        {"# edited elsewhere\r\nABCDEFGHIJ Z\r\n", "ABCDEFGHIJ", 'Z'},
        {"#no blank after the hash\nQWERTYUIOP A", "QWERTYUIOP", 'A'},
        {"\xEF\xBB\xBF# saved with a byte order mark\nABCDEFGHIJ Z\n", "ABCDEFGHIJ", 'Z'},
        {"\xEF\xBB\xBFZKRWNCTHXB V", "ZKRWNCTHXB", 'V'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ScoreKey> key = ParseScoreKey(c.text);
        // This has to be ASSERT, since the next lines read through the optional, which must not be
        // done when it is empty.
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->digits, c.digits);
        EXPECT_EQ(key->marker, c.marker);
    }
}

TEST(ParseScoreKey, RefusesAnythingButTenDifferentCapitalsAndAMarkerOutsideThem)
{
    // The NUL case gives its length, 10 + 1 + 1 + 1 = 13, because a string_view made from the bare
    // literal would stop before the NUL and hold the valid line instead.
    const std::vector<std::pair<std::string_view, std::string_view>> cases {
        {"", "no key line"},
        {"# only a comment\n\n", "no key line"},
        {"ZKRWNCTHX V", "9 letters"},
        {"ZKRWNCTHXBA V", "11 letters"},
        {"ZKRWNCTHXZ V", "a repeated letter"},
        {"zkrwncthxb v", "lower case"},
        {"ZKRWNCTHXB v", "a lower-case marker"},
        {"ZKRWNC7HXB V", "a digit in the table"},
        {"ZKRWNCTHXB Z", "the marker inside the table"},
        {"ZKRWNCTHXB", "no marker"},
        {"ZKRWNCTHXBV", "marker without a blank"},
        {"ZKRWNCTHXB VW", "a two-letter marker"},
        {"ZKRWNCTHXB V X", "trailing junk"},
        {"ZKRWNCTHXB V # the key", "a comment after the key"},
        {"ZKRWNCTHXB V\nPLMOKNIJBU H", "two key lines"},
        {"ZKRWNCTHXB V\nfoo", "a junk line"},
        {" # indented comment\nZKRWNCTHXB V", "a comment not at the line start"},
        {"ZKRWNCTHXB\xC2\xA0V", "a no-break space"},
        {std::string_view("ZKRWNCTHXB V\0", 13), "a NUL byte"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFZKRWNCTHXB V", "two byte order marks"},
        {"# key\n\xEF\xBB\xBFZKRWNCTHXB V", "a byte order mark inside the text"},
    };
    for (const auto &[text, why] : cases) {
        SCOPED_TRACE(why);
        EXPECT_FALSE(ParseScoreKey(text).has_value());
    }
}

TEST(TimeField, IsFourCharactersLeftAlignedAndCutWhenLonger)
{
    // A longer time keeps its first four digits, not its last, so 1234 and 12345 share one field.
    // A time above 9999 therefore cannot be told from a shorter one once it is written.
    const std::vector<std::pair<int, std::string>> cases {
        {0, "0   "}, {5, "5   "}, {99, "99  "}, {123, "123 "}, {1234, "1234"}, {12345, "1234"}};
    for (const auto &[seconds, field] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(TimeField(seconds), field);
    }
}

TEST(DigitLetter, GivesEachDigitItsOwnCapitalAndNothingForOtherCharacters)
{
    std::string letters;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string letter = DigitLetter(digit, Key());
        ASSERT_EQ(letter.size(), 1u) << digit;
        EXPECT_TRUE(letter[0] >= 'A' && letter[0] <= 'Z') << digit;
        EXPECT_NE(letter[0], Key().marker) << digit;
        EXPECT_EQ(letters.find(letter[0]), std::string::npos) << digit << " repeats a letter";
        letters += letter;
    }
    // Besides being different capitals, the letters must stand in table order: digit d gives the
    // letter at index d.
    EXPECT_EQ(letters, Key().digits);
    // '/' and ':' are the characters just before '0' and just after '9', so a range check that is
    // off by one shows here. The blank is what TimeField pads with.
    for (char other : {' ', '-', 'A', '/', ':', '\0'})
        EXPECT_EQ(DigitLetter(other, Key()), "") << static_cast<int>(other);
}

TEST(RandomCapital, MapsEachDrawToItsSliceOfTheAlphabet)
{
    // 0.0 and 0.5 lie on the lower edge of a slice: 0.5 * 26 is 13, which is 'N'. The nextafter
    // value is the largest double below 1 and must still give 'Z'. NaN needs a guard of its own
    // kind, because comparisons of order with it are false and converting it to an integer is
    // undefined.
    const std::vector<std::pair<double, char>> cases {{0.0, 'A'},
                                                      {0.5, 'N'},
                                                      {DrawFor('Q'), 'Q'},
                                                      {std::nextafter(1.0, 0.0), 'Z'},
                                                      // Outside [0, 1): the guard keeps a capital.
                                                      {1.0, 'Z'},
                                                      {-0.25, 'A'},
                                                      {std::nan(""), 'A'}};
    for (const auto &[draw, letter] : cases) {
        SCOPED_TRACE(draw);
        ScriptedRandom random({draw});
        EXPECT_EQ(RandomCapital(random), letter);
    }
}

struct ShapeCase
{
    std::string initial;
    int seconds;
    std::string_view timePart; // in Keyed's terms
    std::size_t length; // code points
};

TEST(ScoreCode, WrapsInitialMarkerAndTimeLettersInTheRandomLettersInDrawOrder)
{
    // The fixed part is 4 + 1 + 1 + 1 + 4 = 11 characters: capitals, hyphen, initial, hyphen,
    // capitals. Time letters and marker add the rest, so 5 gives 13, everything from 10 to 999
    // gives 14 (two digits with the marker or three without), and four digits give 15.
    const std::vector<ShapeCase> cases {
        {"J", 5, "*5", 13},
        {"J", 99, "*99", 14},
        {"J", 100, "100", 14},
        {"J", 123, "123", 14},
        {"J", 499, "499", 14},
        {"J", 1234, "1234", 15},
        {"J", 12345, "1234", 15},
        {" ", 123, "123", 14}, // a name starting with a blank keeps it
        {"7", 42, "*42", 14}, // a digit initial is not a time letter
        {"-", 100, "100", 14},
        {"\u00C9", 5, "*5", 13}, // É: two bytes, one character
        {"\U0001F680", 123, "123", 14},
    };
    for (const ShapeCase &c : cases) {
        SCOPED_TRACE(c.initial + " " + std::to_string(c.seconds));
        ScriptedRandom random(DrawsFor("QAZMBYNX"));
        const std::string code = ScoreCode(c.initial, c.seconds, random, Key());
        // The initial stays outside Keyed, which would turn the "7" of one case into a time
        // letter.
        EXPECT_EQ(code, "QAZM-" + c.initial + Keyed(c.timePart) + "-BYNX");
        EXPECT_EQ(CodePoints(code), c.length);
        EXPECT_EQ(random.Remaining(), 0u) << "a code takes exactly eight draws";
    }
}

TEST(ScoreCode, CarriesTheFastTimeMarkerOnlyUnder100Seconds)
{
    for (int seconds : {0, 1, 9, 10, 99, 100, 101, 499}) {
        SCOPED_TRACE(seconds);
        ScriptedRandom random(DrawsFor("AAAAAAAA"));
        const std::string code = ScoreCode("J", seconds, random, Key());
        // Index 6 is the first place after four capitals, the hyphen and the one-byte initial "J".
        // The marker is not in the digit table, so finding it there cannot be a time letter.
        EXPECT_EQ(code[6] == Key().marker, seconds < 100);
    }
}

TEST(DecodeScoreCode, ReadsBackTheInitialAndTimeOfEveryCodeTheGameMakes)
{
    ClockSeededRandom random(20240601);
    // The initials take one to four bytes in UTF-8. "-" puts two hyphens side by side, so the
    // reader cannot simply split at hyphens, and U+00DF is a small letter whose simple upper-case
    // mapping is itself, so it may stand where é may not.
    const std::vector<std::string> initials {"J", "Z",      "\u00DF", "7",
                                             "-", "\u00C9", "\u4E2D", "\U0001F680"};
    std::vector<int> times;
    for (int seconds = 0; seconds < 500; ++seconds)
        times.push_back(seconds);
    // Four-digit times beyond the longest race must read back as well. 9999 is the last that can,
    // as the time field cuts anything longer.
    for (int seconds : {1000, 4096, 9999})
        times.push_back(seconds);
    for (const std::string &initial : initials) {
        for (int seconds : times) {
            const std::string code = ScoreCode(initial, seconds, random, Key());
            SCOPED_TRACE(code);
            const auto result = DecodeScoreCode(code, Key());
            const auto *decoded = std::get_if<DecodedScoreCode>(&result);
            // The streamed std::get runs only when the assertion fails, which is when result holds
            // the error; on a decoded result it would throw.
            ASSERT_NE(decoded, nullptr) << std::get<ScoreCodeError>(result).message;
            EXPECT_EQ(decoded->initial, initial);
            EXPECT_EQ(decoded->seconds, seconds);
            EXPECT_EQ(decoded->hasFastMarker, seconds < 100);
        }
    }
}

TEST(DecodeScoreCode, NamesWhyAMalformedCodeIsWrong)
{
    // The second text is only a part of the expected message. Characters are counted from 1, but
    // faults in the UTF-8 itself are given by byte: "QAZM-J123-BYN" is 13 bytes, so the cut-off
    // character starts at byte 14. Some literals are split because a hex or octal escape would
    // otherwise swallow the digits 123 that follow it.
    const std::vector<std::pair<std::string, std::string>> cases {
        {"", "the code is empty"},
        {Keyed("QAZMJ123BYNX"), "no hyphens"},
        {Keyed("QAZM-J*-BYNX"),
         "wrong length: a code has 13, 14 or 15 characters, this one has 12"},
        {Keyed("QAZM-J12345-BYNX"), "this one has 16"},
        {std::string(1000, '-'), "this one has 1000"},
        {Keyed("QAZM J123-BYNX"), "character 5 should be a hyphen, found a blank"},
        {Keyed("QAZM-J123+BYNX"), "character 10 should be a hyphen, found '+'"},
        {Keyed("QAzM-J123-BYNX"), "character 3 ('z') should be a random capital letter A to Z"},
        {Keyed("QAZM-J123-BY#X"), "character 13 ('#') should be a random capital letter"},
        {Keyed("\u00C4AZM-J123-BYNX"), "character 1 (U+00C4) should be a random capital"},
        {Keyed("QAZM-J1?3-BYNX"),
         std::string("character 8 ('") + Keyed("?") + "') is not a letter of the digit table"},
        {Keyed("QAZM-J1x3-BYNX"), "character 8 ('x') is not a letter of the digit table"},
        {Keyed("QAZM-J*123-BYNX"),
         "the fast-time marker says under 100 seconds, but the time letters read 123 seconds"},
        {Keyed("QAZM-J45-BYNX"),
         "the time letters read 45 seconds, under 100, but the fast-time marker is missing"},
        {Keyed("QAZM-J4*5-BYNX"), "character 8 is the fast-time marker, which may only come"},
        {Keyed("QAZM-J**5-BYNX"), "character 8 is the fast-time marker"},
        {Keyed("QAZM-J*05-BYNX"), "the time letters read 05, with a leading zero"},
        {Keyed("QAZM-\t123-BYNX"), "character 6, the initial, is U+0009"},
        {Keyed(std::string_view("QAZM-\0"
                                "123-BYNX",
                                14)),
         "the initial, is U+0000"},
        {Keyed("QAZM-\u202E123-BYNX"), "the initial, is U+202E"},
        {Keyed("QAZM- 123-BYNX"), "the initial, is a blank, which the game never takes"},
        {Keyed("QAZM-j123-BYNX"), "the initial, is 'j'"}, // the game upper-cases it
        {Keyed("QAZM-\u00E9123-BYNX"), "the initial, is U+00E9"},
        // Invisible characters that a hand-written list of them once missed.
        {Keyed("QAZM-\u061C123-BYNX"), "the initial, is U+061C"},
        {Keyed("QAZM-\u00AD123-BYNX"), "the initial, is U+00AD"},
        {Keyed("QAZM-\u034F123-BYNX"), "the initial, is U+034F"},
        {Keyed("QAZM-\u115F123-BYNX"), "the initial, is U+115F"},
        {Keyed("QAZM-\u3164123-BYNX"), "the initial, is U+3164"},
        {Keyed("QAZM-\u180E123-BYNX"), "the initial, is U+180E"},
        {Keyed("QAZM-\u2028123-BYNX"), "the initial, is U+2028"},
        {Keyed("QAZM-\U000E0041123-BYNX"), "the initial, is U+E0041"},
        {Keyed("QAZM-\xC3"
               "123-BYNX"),
         "not UTF-8 text: byte 6"},
        {Keyed("QAZM-\xC0\xAA"
               "123-BYNX"),
         "not UTF-8 text: byte 6"}, // overlong
        {Keyed("QAZM-\xED\xA0\x80"
               "123-BYNX"),
         "not UTF-8 text: byte 6"}, // surrogate
        {Keyed("QAZM-\xF4\x90\x80\x80"
               "123-BYNX"),
         "not UTF-8 text: byte 6"}, // past U+10FFFF
        {Keyed("QAZM-J123-BYN\xE2\x82"), "not UTF-8 text: byte 14"}, // cut off
    };
    for (const auto &[code, reason] : cases) {
        SCOPED_TRACE(code);
        const auto result = DecodeScoreCode(code, Key());
        const auto *error = std::get_if<ScoreCodeError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_NE(error->message.find(reason), std::string::npos) << error->message;
        EXPECT_EQ(error->message.find_first_of("\r\n"), std::string::npos) << "one line only";
    }
}

TEST(DecodeScoreCode, DoesNotReadACodeMadeWithAnotherKeyAsTheSameTime)
{
    const ScoreKey other = *ParseScoreKey("ZKRWNCTHXB V");
    for (int seconds : {5, 42, 99, 123, 250, 499}) {
        SCOPED_TRACE(seconds);
        ScriptedRandom random(DrawsFor("QAZMBYNX"));
        const auto result = DecodeScoreCode(ScoreCode("J", seconds, random, other), Key());
        // A foreign code need not be refused. The other key writes 499 as NBB, and the test key
        // reads N as 5 and B as 8, which makes a well-formed 588; so only the same time counts as
        // a failure.
        if (const auto *decoded = std::get_if<DecodedScoreCode>(&result)) {
            EXPECT_NE(decoded->seconds, seconds);
        }
    }
}

// Feeds mutated codes through the reader; beyond not crashing under the sanitizers, every code
// it accepts must be exactly the code the game makes for what it read.
TEST(DecodeScoreCode, AcceptsOnlyWhatTheGameCouldHaveMadeFromAnyBytes)
{
    ClockSeededRandom random(7);
    // Gives 0 to n - 1, provided the draws stay below 1; a draw of exactly 1 would index one past
    // the end.
    const auto below = [&](int n) { return static_cast<int>(random.NextUniform() * n); };
    const std::string seeds[] = {Keyed("QAZM-J*5-BYNX"), Keyed("QAZM-J123-BYNX"),
                                 "QAZM-\u00C9" + Keyed("*42-BYNX"), Keyed("QAZM-J1234-BYNX")};
    // Mixes bytes that the reader gives a meaning with pieces of multi-byte characters and 0xFF,
    // which UTF-8 never uses. The NUL is added on its own because the literal would end at it.
    const std::string alphabet = std::string("-* ?\xC3\xA9\x80\xFF\xF0\x9F\x9A\x80zJ")
        + Key().digits + Key().marker + std::string(1, '\0');
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string code = seeds[below(4)];
        for (int edits = 1 + below(3); edits > 0; --edits) {
            // The position may equal the size, so that an insertion can also append. Erasing and
            // replacing skip that position, which leaves the code unchanged by that edit.
            const auto at = static_cast<std::size_t>(below(static_cast<int>(code.size()) + 1));
            const char ch
                = alphabet[static_cast<std::size_t>(below(static_cast<int>(alphabet.size())))];
            switch (below(3)) {
            case 0:
                code.insert(code.begin() + static_cast<std::ptrdiff_t>(at), ch);
                break;
            case 1:
                if (at < code.size())
                    code.erase(at, 1);
                break;
            default:
                if (at < code.size())
                    code[at] = ch;
            }
        }
        const auto result = DecodeScoreCode(code, Key());
        if (const auto *error = std::get_if<ScoreCodeError>(&result)) {
            EXPECT_FALSE(error->message.empty());
            continue;
        }
        ++accepted;
        const auto &decoded = std::get<DecodedScoreCode>(result);
        const std::string_view view(code);
        // An accepted code begins and ends with four one-byte capitals, so cutting by bytes is
        // right even if the initial is longer. Feeding those letters back as draws leaves the
        // middle as the only thing that can differ: if "*05" were accepted as 5, the game would
        // write "*5" and the comparison would fail.
        std::vector<double> draws = DrawsFor(view.substr(0, 4));
        const std::vector<double> tail = DrawsFor(view.substr(view.size() - 4));
        draws.insert(draws.end(), tail.begin(), tail.end());
        ScriptedRandom letters(draws);
        EXPECT_EQ(ScoreCode(decoded.initial, decoded.seconds, letters, Key()), code);
    }
    // Without this the test would also pass if the reader refused everything, since the comparison
    // above would then never run.
    EXPECT_GT(accepted, 0) << "the mutations should also make some valid codes";
}

} // namespace
} // namespace astrodrift
