#pragma once

// The score code shown after a completed race, and its reading for the teacher's checker.
// Plain C++: the initial's check asks the platform's TextRules (text_rules.h).

#include "model/random_source.h"
#include "text_rules.h"
#include "translations/translatable.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace astrodrift {

// The key of the score code, released to teachers only and read from a setting at run time
// (score_key_file.h). digits[d] is the capital that stands for the digit d; marker follows the
// initial when a race took under 100 seconds. ParseScoreKey only gives keys with ten different
// capitals and a marker capital outside them, so a reader can always tell the two apart; the
// functions below expect such a key. seal is the key of the codes' seal (score_seal.h),
// SealKeyBytes bytes, or empty for a key without one, whose codes carry eight random letters as
// codes did before the seal.
struct ScoreKey
{
    std::string digits;
    char marker = 0;
    std::string seal {};
};

// Reads the text of a key setting: any number of comment lines starting with '#' and blank
// lines, exactly one key line of ten different capitals, blanks, and the marker capital, such
// as "ABCDEFGHIJ K", and at most one seal line: "seal", blanks and the seal key's 64 hex
// digits. Blanks (spaces, tabs) may surround a line's words, a line may end in "\r\n", and the
// text may start with a UTF-8 byte order mark. Anything else gives nullopt.
std::optional<ScoreKey> ParseScoreKey(std::string_view text);

// Races under this many seconds carry the fast-time marker.
inline constexpr int FastTimeLimitSeconds = 100;

// Lengths of a well-formed code in characters (code points): 4 letters, "-", the initial,
// the marker under 100 seconds, 1 to 4 time letters, "-", 4 letters.
inline constexpr int ShortestScoreCode = 13;
inline constexpr int LongestScoreCode = 15;

// The time as exactly 4 characters: decimal digits left-aligned, padded with blanks on the
// right, cut to the first 4 when longer. seconds >= 0; race times stay below 500.
std::string TimeField(int seconds);

// The key's letter for a digit '0'..'9'; an empty text for anything else (such as the
// blanks of TimeField).
std::string DigitLetter(char ch, const ScoreKey &key);

// A capital 'A'..'Z' from one uniform draw in [0, 1).
char RandomCapital(RandomSource &random);

// The code for a race: four random capitals, "-", initial, the marker under 100 seconds, the
// letters of TimeField(elapsedSeconds), "-", and four capitals: the seal of the rest with a
// key that has one (taking exactly 4 draws), else four more random ones (taking exactly 8
// draws, in the order the letters appear). initial is one character in UTF-8
// (ScoreCodeInitial of the name); it goes into the code as it is.
std::string ScoreCode(std::string_view initial, int elapsedSeconds, RandomSource &random,
                      const ScoreKey &key);

// Whether a code's last four letters are its seal under the key it was read with.
enum class ScoreSeal {
    Absent, // the key has no seal, so the code is read as codes were before it
    Holds, // made by the game with this key, as it stands
    Broken, // made up or edited, or made with another seal key: not a code this game made
};

struct DecodedScoreCode
{
    std::string initial; // UTF-8, one code point
    char32_t initialCodePoint = 0;
    int seconds = 0; // 0..9999; the time the code carries
    bool hasFastMarker = false;
    ScoreSeal seal = ScoreSeal::Absent;
};

struct ScoreCodeError
{
    std::string message; // one line, no line break, starts in lower case
};

// Reads a code back with the key. Accepts any bytes: text that is not UTF-8, of any length,
// gives an error, never undefined behaviour or an exception. The initial must be one the game
// can take (CanBeInitial with rules); the time is not checked against what a race can last.
// A code whose seal is broken is still read, with ScoreSeal::Broken: the reader refuses it.
// The error's message is in the language translate speaks, English without one.
std::variant<DecodedScoreCode, ScoreCodeError>
DecodeScoreCode(std::string_view code, const ScoreKey &key, const TextRules &rules,
                TranslateText translate = KeepEnglish) noexcept;

} // namespace astrodrift
