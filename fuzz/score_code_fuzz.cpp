// Feeds arbitrary bytes to the teacher's score code reader. A code it accepts must be one the
// game could have made: encoding the initial and time it read, with the code's own eight
// random letters drawn again, gives back exactly the same bytes. A code it refuses gets a
// message of one printable line.
//
// The same bytes also choose a race (random letters, time, initial) whose code is made and
// read back, so the accepting path is exercised on every run, not only on lucky inputs.
// Codes are made and read with the shipped key, written out here as the text of its setting
// because a fuzz target reads no files.
//
// The bytes are also read as a name typed into the game: the code "OK" makes from it must be
// one the reader accepts with the same initial, and the bytes shown in a message must carry no
// control.
//
// Last, the bytes are read as the text of a key setting: a key that is accepted must have ten
// different capitals and a marker outside them, and read back the codes it makes.

#include "scoring/message_text.h"
#include "scoring/name_initial.h"
#include "scoring/score_code.h"
#include "scoring/score_seal.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace astrodrift;

// Draws that make RandomCapital give back the given letters, in order: the middle of each
// letter's 1/26 slice of [0, 1).
class ReplayedLetters final : public RandomSource
{
public:
    explicit ReplayedLetters(std::string letters)
        : letters_(std::move(letters))
    {
    }
    double NextUniform() override
    {
        if (next_ >= letters_.size())
            Fail("ScoreCode drew more than 8 random values");
        return (letters_[next_++] - 'A' + 0.5) / 26.0;
    }
    bool AllDrawn() const { return next_ == letters_.size(); }

    [[noreturn]] static void Fail(const char *what)
    {
        std::fprintf(stderr, "score code: %s\n", what);
        std::abort();
    }

private:
    std::string letters_;
    std::size_t next_ = 0;
};

const ScoreKey &ShippedKey()
{
    static const ScoreKey key = [] {
        const std::optional<ScoreKey> parsed = ParseScoreKey("ZKRWNCTHXB V");
        if (!parsed)
            ReplayedLetters::Fail("the shipped key does not parse");
        return *parsed;
    }();
    return key;
}

// The shipped digit table with a seal key of the fuzzer's own.
const ScoreKey &SealedKey()
{
    static const ScoreKey key = [] {
        const std::optional<ScoreKey> parsed = ParseScoreKey(
            "ZKRWNCTHXB V\nseal 00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
        if (!parsed)
            ReplayedLetters::Fail("the sealed key does not parse");
        return *parsed;
    }();
    return key;
}

void CheckError(const ScoreCodeError &error)
{
    if (error.message.empty())
        ReplayedLetters::Fail("an empty error message");
    for (char ch : error.message) {
        // Printable ASCII only: no line break, no control, nothing copied from the input.
        if (ch < 0x20 || ch > 0x7E)
            ReplayedLetters::Fail("an error message with a byte that is not printable ASCII");
    }
    if (error.message[0] < 'a' || error.message[0] > 'z')
        ReplayedLetters::Fail("an error message that does not start in lower case");
}

// Number of code points in well-formed UTF-8.
std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (char ch : text)
        count += (static_cast<unsigned char>(ch) & 0xC0u) != 0x80u;
    return count;
}

void CheckAccepted(std::string_view code, const DecodedScoreCode &decoded)
{
    if (decoded.seconds < 0 || decoded.seconds > 9999)
        ReplayedLetters::Fail("a time outside 0..9999");
    if (decoded.hasFastMarker != (decoded.seconds < FastTimeLimitSeconds))
        ReplayedLetters::Fail("the fast-time marker disagrees with the time");
    if (decoded.initial.empty() || CodePoints(decoded.initial) != 1)
        ReplayedLetters::Fail("an initial that is not one character");
    if (code.size() < 10)
        ReplayedLetters::Fail("an accepted code too short for its random letters");
    const std::string letters
        = std::string(code.substr(0, 4)) + std::string(code.substr(code.size() - 4));
    for (char ch : letters) {
        if (ch < 'A' || ch > 'Z')
            ReplayedLetters::Fail("an accepted code whose random letters are not capitals");
    }
    ReplayedLetters random(letters);
    const std::string again = ScoreCode(decoded.initial, decoded.seconds, random, ShippedKey());
    if (again != code)
        ReplayedLetters::Fail("the initial and time read do not encode to the same code");
    if (!random.AllDrawn())
        ReplayedLetters::Fail("ScoreCode drew fewer than 8 random values");
}

void CheckRead(std::string_view code)
{
    const auto result = DecodeScoreCode(code, ShippedKey());
    if (const auto *error = std::get_if<ScoreCodeError>(&result))
        CheckError(*error);
    else
        CheckAccepted(code, std::get<DecodedScoreCode>(result));

    // With a seal, the only codes whose seal holds are those the game makes from their first
    // four letters; the seal never changes what else is read.
    const auto sealed = DecodeScoreCode(code, SealedKey());
    if (sealed.index() != result.index())
        ReplayedLetters::Fail("the seal changed whether a code can be read");
    const auto *decoded = std::get_if<DecodedScoreCode>(&sealed);
    if (decoded == nullptr || decoded->seal != ScoreSeal::Holds)
        return;
    ReplayedLetters random(std::string(code.substr(0, 4)));
    if (ScoreCode(decoded->initial, decoded->seconds, random, SealedKey()) != code)
        ReplayedLetters::Fail("a code whose seal holds is not the code the game makes");
}

// UTF-8 of a Unicode scalar value (not a surrogate, at most U+10FFFF).
std::string Utf8(std::uint32_t point)
{
    std::string out;
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0u | point >> 6);
        out += static_cast<char>(0x80u | (point & 0x3Fu));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0u | point >> 12);
        out += static_cast<char>(0x80u | (point >> 6 & 0x3Fu));
        out += static_cast<char>(0x80u | (point & 0x3Fu));
    } else {
        out += static_cast<char>(0xF0u | point >> 18);
        out += static_cast<char>(0x80u | (point >> 12 & 0x3Fu));
        out += static_cast<char>(0x80u | (point >> 6 & 0x3Fu));
        out += static_cast<char>(0x80u | (point & 0x3Fu));
    }
    return out;
}

// A race from the first 13 bytes: 8 random letters, a time of 0..499 seconds (the longest a
// race can last with a 500-step log), and an initial: the byte itself below 0x80, otherwise
// any character from U+0000 to U+10FFFF other than a surrogate.
void CheckMadeCode(const std::uint8_t *data, std::size_t size, const ScoreKey &key)
{
    if (size < 13)
        return;
    std::string letters;
    for (std::size_t i = 0; i < 8; ++i)
        letters += static_cast<char>('A' + data[i] % 26);
    const int seconds = (data[8] << 8 | data[9]) % 500;
    std::uint32_t point = data[10];
    if (point >= 0x80)
        point = ((point & 0x7Fu) << 16 | data[11] << 8 | data[12]) % 0x110000u;
    if (point >= 0xD800 && point <= 0xDFFF)
        return;
    const std::string initial = Utf8(point);
    ReplayedLetters random(letters);
    const std::string code = ScoreCode(initial, seconds, random, key);
    const auto result = DecodeScoreCode(code, key);
    if (const auto *decoded = std::get_if<DecodedScoreCode>(&result)) {
        if (decoded->initial != initial || decoded->seconds != seconds)
            ReplayedLetters::Fail("a made code reads back a different initial or time");
        if (decoded->seal != (key.seal.empty() ? ScoreSeal::Absent : ScoreSeal::Holds))
            ReplayedLetters::Fail("a made code's seal does not hold");
        return;
    }
    // The only code made here that the reader may refuse is one whose initial is not one the
    // game takes from a name (a blank, control, invisible or lower-case character).
    const std::string &message = std::get<ScoreCodeError>(result).message;
    CheckError(std::get<ScoreCodeError>(result));
    if (message.rfind("character 6, the initial", 0) != 0)
        ReplayedLetters::Fail("a made code refused for something other than its initial");
}

void CheckName(std::string_view bytes)
{
    const QString name = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (const std::optional<std::string> initial = ScoreCodeInitial(name)) {
        ReplayedLetters random("QAZMBYNX");
        const std::string code = ScoreCode(*initial, 123, random, ShippedKey());
        const auto result = DecodeScoreCode(code, ShippedKey());
        const auto *decoded = std::get_if<DecodedScoreCode>(&result);
        if (decoded == nullptr || decoded->initial != *initial)
            ReplayedLetters::Fail("a code made from a name is not read back with its initial");
    }
    for (char ch : EscapeForMessage(bytes)) {
        if ((ch >= 0 && ch < 0x20) || ch == 0x7F)
            ReplayedLetters::Fail("a control byte left in a message");
    }
}

void CheckKeyText(std::string_view text, const std::uint8_t *data, std::size_t size)
{
    const std::optional<ScoreKey> key = ParseScoreKey(text);
    if (!key)
        return;
    if (key->digits.size() != 10)
        ReplayedLetters::Fail("an accepted key without ten digit letters");
    if (!key->seal.empty() && key->seal.size() != SealKeyBytes)
        ReplayedLetters::Fail("an accepted key with a seal key of the wrong length");
    bool used[26] = {};
    for (char ch : key->digits + key->marker) {
        if (ch < 'A' || ch > 'Z')
            ReplayedLetters::Fail("an accepted key with a character that is not a capital");
        if (used[ch - 'A'])
            ReplayedLetters::Fail("an accepted key with a letter twice");
        used[ch - 'A'] = true;
    }
    CheckMadeCode(data, size, *key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CheckRead(text);
    CheckMadeCode(data, size, ShippedKey());
    CheckName(text);
    CheckKeyText(text, data, size);
    return 0;
}
