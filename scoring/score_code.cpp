#include "score_code.h"

#include "name_rules.h"
#include "score_seal.h"
#include "utf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace astrodrift {

namespace {

constexpr bool IsCapital(char32_t ch)
{
    // Plain ASCII only, so an accented capital is refused in the key and in the random places.
    return ch >= U'A' && ch <= U'Z';
}

constexpr bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// The key line's words: ten different capitals, then a capital outside them.
std::optional<ScoreKey> ReadKeyLine(std::string_view line)
{
    const auto skipBlanks = [&](std::size_t at) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        return at;
    };
    const auto wordEnd = [&](std::size_t at) {
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        return at;
    };
    const std::size_t digitsBegin = skipBlanks(0);
    const std::size_t digitsEnd = wordEnd(digitsBegin);
    const std::size_t markerBegin = skipBlanks(digitsEnd);
    const std::size_t markerEnd = wordEnd(markerBegin);
    // Exactly two words may stand on the line. With one word alone, markerBegin equals the line's
    // size, and this test returns before line[markerBegin] is read.
    if (skipBlanks(markerEnd) != line.size() || digitsEnd - digitsBegin != 10
        || markerEnd - markerBegin != 1)
        return std::nullopt;

    ScoreKey key {std::string(line.substr(digitsBegin, 10)), line[markerBegin]};
    std::array<bool, 26> used {};
    // The marker goes through the same loop after the ten digits, so a marker that repeats a digit
    // letter is refused. Otherwise a letter after the initial could be read both ways.
    for (char ch : key.digits + key.marker) {
        // IsCapital is tested first, which keeps the index within 0 to 25.
        if (!IsCapital(static_cast<unsigned char>(ch)) || used[static_cast<std::size_t>(ch - 'A')])
            return std::nullopt;
        used[static_cast<std::size_t>(ch - 'A')] = true;
    }
    return key;
}

// The seal key of a line that IsSealLine finds: "seal", blanks and the key's hex digits, with
// blanks around; nullopt when the line is not just that.
std::optional<std::string> ReadSealLine(std::string_view line)
{
    const std::size_t begin = line.find_first_not_of(" \t");
    line.remove_prefix(begin);
    line.remove_suffix(line.size() - (line.find_last_not_of(" \t") + 1));
    constexpr std::string_view word = "seal";
    if (!line.starts_with(word) || line.size() == word.size() || !IsBlank(line[word.size()]))
        return std::nullopt;
    line.remove_prefix(word.size());
    line.remove_prefix(line.find_first_not_of(" \t"));
    return SealKeyFromHex(line);
}

// A line whose first word starts with "seal": a key line has capitals only. line is not blank.
bool IsSealLine(std::string_view line)
{
    const std::size_t begin = line.find_first_not_of(" \t");
    return line.substr(begin).starts_with("seal");
}

std::string Hex(char32_t ch)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text = "U+";
    // The shift picks the first hex digit to write: U+00E9 starts at 12 and gets four digits,
    // U+1F600 starts at 16 and gets five.
    int shift = ch > 0xFFFFF ? 20 : ch > 0xFFFF ? 16 : 12; // at least four digits, as U+ is written
    for (; shift >= 0; shift -= 4)
        text += digits[(ch >> shift) & 0xFu];
    return text;
}

// lupdate reads a call named translate as Qt's own, so the text is marked apart from the call.
constexpr SourceText Blank = ASTRODRIFT_TRANSLATE_NOOP("ScoreCode", "a blank");

// How an error message names a character: 'Q' for visible ASCII, otherwise its number, so a
// message never carries a control or a look-alike letter.
std::string Describe(char32_t ch, TranslateText translate)
{
    // A blank between quotes is easily overlooked, so it is named in words.
    if (ch == U' ')
        return translate(Blank);
    if (ch > 0x20 && ch < 0x7F)
        return std::string("'") + static_cast<char>(ch) + "'";
    return Hex(ch);
}

// The digit '0'..'9' a table letter stands for, or nullopt.
std::optional<char> DigitOf(char32_t letter, const ScoreKey &key)
{
    for (std::size_t d = 0; d < key.digits.size(); ++d) {
        // A letter's place in the key is its digit: the first stands for '0', the tenth for '9'.
        // The cast keeps a negative char from widening to a huge code point.
        if (static_cast<unsigned char>(key.digits[d]) == letter)
            return static_cast<char>('0' + d);
    }
    return std::nullopt;
}

// The message in the reader's language, with %1... filled in.
ScoreCodeError Error(TranslateText translate, SourceText message,
                     std::initializer_list<std::string_view> args = {})
{
    // The arguments are views, used up before this returns, so callers can pass strings made
    // within the call.
    return ScoreCodeError {FillIn(translate(message), args)};
}

// A code's characters, ch[1..n] as people count them.
using CodeCharacters = std::array<char32_t, LongestScoreCode + 1>;

// The length of a code in characters, or why it cannot be one: empty, not UTF-8, without
// hyphens or of the wrong length.
std::variant<int, ScoreCodeError> CodeLength(std::string_view code, TranslateText translate)
{
    if (code.empty())
        return Error(translate, ASTRODRIFT_TRANSLATE_NOOP("ScoreCode", "the code is empty"));

    // Count first without storing, so a long input costs no memory.
    std::size_t length = 0;
    // at counts bytes and length counts characters, so an É adds 2 to one and 1 to the other. The
    // byte number in the message starts at 1.
    for (std::size_t at = 0; at < code.size(); ++length) {
        if (!NextCodePoint(code, at))
            return Error(
                translate,
                ASTRODRIFT_TRANSLATE_NOOP(
                    "ScoreCode", "not UTF-8 text: byte %1 does not begin a valid character"),
                {std::to_string(at + 1)});
    }
    // Tested before the length, so a code typed without its hyphens, and thus too short, is told
    // what is really missing.
    if (code.find('-') == std::string_view::npos)
        return Error(translate,
                     ASTRODRIFT_TRANSLATE_NOOP("ScoreCode",
                                               "no hyphens: a code has a hyphen after its first "
                                               "four letters and one before its last four"));
    // These bounds keep every later index inside CodeCharacters and make the cast to int lossless.
    if (length < ShortestScoreCode || length > LongestScoreCode)
        return Error(
            translate,
            ASTRODRIFT_TRANSLATE_NOOP(
                "ScoreCode", "wrong length: a code has 13, 14 or 15 characters, this one has %1"),
            {std::to_string(length)});
    return static_cast<int>(length);
}

// The hyphens and the eight random capitals in their places.
std::optional<ScoreCodeError> CheckFixedPlaces(const CodeCharacters &ch, int n,
                                               TranslateText translate)
{
    const auto describe = [translate](char32_t c) { return Describe(c, translate); };
    // Places are counted from both ends, as only the middle varies. With 14 characters the hyphens
    // are 5 and 10, the random capitals 1 to 4 and 11 to 14.
    const int secondHyphen = n - 4;
    for (int i = 1; i <= n; ++i) {
        // Characters between the hyphens are left to the checks of the initial and the time.
        if (i > 5 && i < secondHyphen)
            continue;
        if (i == 5 || i == secondHyphen) {
            if (ch[i] != U'-')
                return Error(translate,
                             ASTRODRIFT_TRANSLATE_NOOP("ScoreCode",
                                                       "character %1 should be a hyphen, found %2"),
                             {std::to_string(i), describe(ch[i])});
        } else if (!IsCapital(ch[i])) {
            return Error(
                translate,
                ASTRODRIFT_TRANSLATE_NOOP("ScoreCode",
                                          "character %1 (%2) should be a random capital letter A "
                                          "to Z"),
                {std::to_string(i), describe(ch[i])});
        }
    }
    return std::nullopt;
}

// The marker and the time letters from character 7 up to the second hyphen, into decoded.
std::variant<DecodedScoreCode, ScoreCodeError> ReadTime(const CodeCharacters &ch, int n,
                                                        const ScoreKey &key,
                                                        DecodedScoreCode decoded,
                                                        TranslateText translate)
{
    const auto describe = [translate](char32_t c) { return Describe(c, translate); };
    const int secondHyphen = n - 4;
    // Character 6 is the initial, so a marker can only stand at 7; when it does, the digits begin
    // at 8.
    int i = 7;
    if (ch[i] == static_cast<unsigned char>(key.marker)) {
        decoded.hasFastMarker = true;
        ++i;
    }
    std::string digits;
    for (; i < secondHyphen; ++i) {
        // The marker is not in the digit table, so DigitOf would refuse it too; the separate test
        // gives a message that says what is wrong.
        if (ch[i] == static_cast<unsigned char>(key.marker))
            return Error(translate,
                         ASTRODRIFT_TRANSLATE_NOOP("ScoreCode",
                                                   "character %1 is the fast-time marker, which "
                                                   "may only come straight after the initial"),
                         {std::to_string(i)});
        const std::optional<char> digit = DigitOf(ch[i], key);
        if (!digit)
            return Error(translate,
                         ASTRODRIFT_TRANSLATE_NOOP("ScoreCode",
                                                   "character %1 (%2) is not a letter of the digit "
                                                   "table"),
                         {std::to_string(i), describe(ch[i])});
        digits += *digit;
    }
    // digits is never empty here: the length leaves 2 to 4 characters after the initial.
    if (digits.size() > 1 && digits.front() == '0')
        return Error(
            translate,
            ASTRODRIFT_TRANSLATE_NOOP("ScoreCode",
                                      "the time letters read %1, with a leading zero that no race "
                                      "time has"),
            {digits});
    // At most four digits get here, so the sum cannot overflow. The sum needs seconds to start at
    // zero: "73" then gives 7, then 7 * 10 + 3 = 73.
    for (char digit : digits)
        decoded.seconds = decoded.seconds * 10 + (digit - '0');

    // This test and the next make the marker and the time agree both ways: 73 with the marker
    // passes, while 105 with it and 73 without it are refused.
    if (decoded.hasFastMarker && decoded.seconds >= FastTimeLimitSeconds)
        return Error(translate,
                     ASTRODRIFT_TRANSLATE_NOOP("ScoreCode",
                                               "the fast-time marker says under 100 seconds, but "
                                               "the time letters read %1 seconds"),
                     {digits});
    if (!decoded.hasFastMarker && decoded.seconds < FastTimeLimitSeconds)
        return Error(translate,
                     ASTRODRIFT_TRANSLATE_NOOP("ScoreCode",
                                               "the time letters read %1 seconds, under 100, but "
                                               "the fast-time marker is missing"),
                     {digits});
    return decoded;
}

std::variant<DecodedScoreCode, ScoreCodeError>
Decode(std::string_view code, const ScoreKey &key, const TextRules &rules, TranslateText translate)
{
    const std::variant<int, ScoreCodeError> length = CodeLength(code, translate);
    if (const auto *error = std::get_if<ScoreCodeError>(&length))
        return *error;
    const int n = std::get<int>(length);
    CodeCharacters ch {};
    std::size_t at = 0;
    for (int i = 1; i <= n; ++i)
        ch[i] = *NextCodePoint(code, at);
    if (std::optional<ScoreCodeError> error = CheckFixedPlaces(ch, n, translate))
        return *error;

    DecodedScoreCode decoded;
    if (!CanBeInitial(ch[6], rules))
        return Error(translate,
                     ASTRODRIFT_TRANSLATE_NOOP(
                         "ScoreCode",
                         "character 6, the initial, is %1, which the game never takes as an "
                         "initial: it takes the first visible character of the name, upper-cased"),
                     {Describe(ch[6], translate)});
    decoded.initialCodePoint = ch[6];
    AppendUtf8(decoded.initial, ch[6]);

    std::variant<DecodedScoreCode, ScoreCodeError> read = ReadTime(ch, n, key, decoded, translate);
    if (auto *timed = std::get_if<DecodedScoreCode>(&read); timed && !key.seal.empty()) {
        // The fixed places hold capitals only (CheckFixedPlaces), first the random letters and
        // last the seal.
        constexpr int letters = static_cast<int>(SealLetterCount);
        std::string random;
        for (int i = 1; i <= letters; ++i)
            random += static_cast<char>(ch[i]);
        const std::string seal
            = SealLetters(key.seal, timed->initial, std::to_string(timed->seconds), random);
        bool holds = true;
        for (int i = 0; i < letters; ++i)
            holds = holds && ch[n - letters + 1 + i] == static_cast<unsigned char>(seal[i]);
        timed->seal = holds ? ScoreSeal::Holds : ScoreSeal::Broken;
    }
    return read;
}

} // namespace

std::optional<ScoreKey> ParseScoreKey(std::string_view text)
{
    // Editors on some systems start a UTF-8 file with a byte order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::optional<ScoreKey> key;
    std::optional<std::string> seal;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.starts_with('#') || line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        // Two key or seal lines are refused rather than guessing which one counts.
        if (IsSealLine(line)) {
            if (seal)
                return std::nullopt;
            seal = ReadSealLine(line);
            if (!seal)
                return std::nullopt;
            continue;
        }
        if (key)
            return std::nullopt;
        key = ReadKeyLine(line);
        if (!key)
            return std::nullopt;
    }
    if (key && seal)
        key->seal = std::move(*seal);
    return key;
}

std::string TimeField(int seconds)
{
    std::string field = std::to_string(seconds);
    // Pads with blanks on the right, so 73 becomes "73" and two blanks; ScoreCode drops them again
    // because DigitLetter gives nothing for a blank.
    field.resize(4, ' ');
    return field;
}

std::string DigitLetter(char ch, const ScoreKey &key)
{
    const auto digit = static_cast<std::size_t>(ch - '0');
    // For a blank the subtraction wraps to a huge number, so ch itself is tested before the key is
    // indexed. The last test covers a key with fewer than ten letters.
    if (ch < '0' || ch > '9' || digit >= key.digits.size())
        return {};
    return std::string(1, key.digits[digit]);
}

char RandomCapital(RandomSource &random)
{
    const double scaled = 26.0 * random.NextUniform();
    int index = 0; // also for a draw that is negative or not a number
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. A draw of 0.5 gives 13 and the letter N; a draw of 1 or more gives Z.
    if (scaled >= 26.0)
        index = 25;
    else if (scaled >= 0.0)
        index = static_cast<int>(scaled);
    return static_cast<char>('A' + index);
}

std::string ScoreCode(std::string_view initial, int elapsedSeconds, RandomSource &random,
                      const ScoreKey &key)
{
    std::string code;
    for (int i = 0; i < 4; ++i)
        code += RandomCapital(random);
    code += '-';
    code += initial;
    if (elapsedSeconds < FastTimeLimitSeconds)
        code += key.marker;
    for (char ch : TimeField(elapsedSeconds))
        code += DigitLetter(ch, key);
    code += '-';
    if (!key.seal.empty()) {
        std::string digits = TimeField(elapsedSeconds);
        digits.erase(digits.find_last_not_of(' ') + 1);
        return code + SealLetters(key.seal, initial, digits, code.substr(0, 4));
    }
    for (int i = 0; i < 4; ++i)
        code += RandomCapital(random);
    return code;
}

std::variant<DecodedScoreCode, ScoreCodeError> DecodeScoreCode(std::string_view code,
                                                               const ScoreKey &key,
                                                               const TextRules &rules,
                                                               TranslateText translate) noexcept
{
    // Decode builds strings and can throw; an exception leaving this noexcept function would end
    // the program.
    try {
        return Decode(code, key, rules, translate);
    } catch (...) {
        // Only allocation can fail here; the short text fits without allocating.
        return ScoreCodeError {"out of memory"};
    }
}

} // namespace astrodrift
