#include "scoring/hmac_sha256.h"
#include "scoring/name_initial.h"
#include "scoring/score_code.h"
#include "scoring/score_seal.h"
#include "scoring/sha256.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <map>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace astrodrift {
namespace {

std::string HexOf(const Sha256Digest &digest)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : digest) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

std::string Bytes(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

constexpr std::string_view SealHex
    = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

// The tests' sealed key: the digit table of the scoring tests and a seal key of their own.
const ScoreKey &SealedKey()
{
    static const ScoreKey key = *ParseScoreKey("PLMOKNIJBU H\nseal " + std::string(SealHex) + "\n");
    return key;
}

std::variant<DecodedScoreCode, ScoreCodeError> Read(std::string_view code,
                                                    const ScoreKey &key = SealedKey())
{
    return DecodeScoreCode(code, key);
}

std::optional<ScoreSeal> SealOf(std::string_view code, const ScoreKey &key = SealedKey())
{
    const auto result = Read(code, key);
    if (const auto *decoded = std::get_if<DecodedScoreCode>(&result))
        return decoded->seal;
    return std::nullopt;
}

// FIPS 180-4's examples (as NIST publishes them), the empty message, and messages that end
// just before, at and after a block's padding boundary, fed whole and in pieces.
TEST(Sha256, GivesThePublishedDigests)
{
    const std::vector<std::pair<std::string, std::string_view>> cases {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {std::string(1'000'000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqr"
         "lmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    };
    for (const auto &[message, digest] : cases) {
        SCOPED_TRACE(message.substr(0, 20));
        EXPECT_EQ(HexOf(Sha256Of(message)), digest);
        Sha256 pieces;
        for (std::size_t at = 0; at < message.size(); at += 7)
            pieces.Add(std::string_view(message).substr(at, 7));
        EXPECT_EQ(HexOf(pieces.Finish()), digest);
    }
}

// RFC 4231's test cases 1 to 4, 6 and 7 (case 5 is about a truncated output).
TEST(HmacSha256, GivesTheRfc4231Vectors)
{
    struct Case
    {
        std::string key;
        std::string message;
        std::string_view mac;
    };
    const std::vector<Case> cases {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {Bytes("0102030405060708090a0b0c0d0e0f10111213141516171819"), std::string(50, '\xcd'),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {std::string(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. "
         "The key needs to be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(HexOf(HmacSha256(c.key, c.message)), c.mac);
    }
}

// Keys and messages of every length around the block size, against OpenSSL's HMAC.
TEST(HmacSha256, AgreesWithOpenSsl)
{
    std::mt19937 random(4231);
    for (std::size_t keyLength : {0, 1, 31, 32, 63, 64, 65, 131}) {
        for (std::size_t messageLength = 0; messageLength < 200; messageLength += 3) {
            std::string key(keyLength, '\0');
            std::string message(messageLength, '\0');
            for (char &ch : key)
                ch = static_cast<char>(random());
            for (char &ch : message)
                ch = static_cast<char>(random());
            Sha256Digest theirs {};
            unsigned int length = 0;
            ASSERT_NE(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                           reinterpret_cast<const unsigned char *>(message.data()), message.size(),
                           theirs.data(), &length),
                      nullptr);
            ASSERT_EQ(length, theirs.size());
            EXPECT_EQ(HmacSha256(key, message), theirs)
                << "key " << keyLength << " bytes, message " << messageLength;
        }
    }
}

TEST(ParseScoreKey, ReadsAnOptionalSealLine)
{
    const std::string seal = Bytes(SealHex);
    const std::string upper = "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F";
    const std::vector<std::pair<std::string, std::string>> cases {
        {"PLMOKNIJBU H", ""},
        {"PLMOKNIJBU H\nseal " + std::string(SealHex), seal},
        {"# key\nseal " + upper + "\r\n\nPLMOKNIJBU H\r\n", seal},
        {" \tseal\t " + std::string(SealHex) + " \nPLMOKNIJBU H", seal},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text);
        const std::optional<ScoreKey> key = ParseScoreKey(text);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->digits, "PLMOKNIJBU");
        EXPECT_EQ(key->seal, expected);
    }
    const std::string line = "PLMOKNIJBU H\n";
    for (const std::string &refused : {
             line + "seal",
             line + "seal " + std::string(SealHex.substr(2)), // 31 bytes
             line + "seal " + std::string(SealHex) + "20", // 33 bytes
             line + "seal " + std::string(SealHex.substr(1)) + "g", // not hex
             line + "seal" + std::string(SealHex), // no blank
             line + "SEAL " + std::string(SealHex), line + "seal " + std::string(SealHex) + " x",
             line + "seal " + std::string(SealHex) + "\nseal " + std::string(SealHex),
             "seal " + std::string(SealHex), // a seal and no digit table
         }) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(ParseScoreKey(refused).has_value());
    }
}

TEST(NewScoreKeyText, GivesAKeyFileWithADigitTableAMarkerAndASealFromTheRandomSource)
{
    std::random_device device;
    std::set<std::string> seals;
    std::set<std::string> tables;
    for (int i = 0; i < 20; ++i) {
        const std::string text = NewScoreKeyText([&] { return device(); });
        const std::optional<ScoreKey> key = ParseScoreKey(text);
        ASSERT_TRUE(key.has_value()) << text;
        EXPECT_EQ(key->seal.size(), SealKeyBytes);
        seals.insert(key->seal);
        tables.insert(key->digits + key->marker);
    }
    EXPECT_EQ(seals.size(), 20u);
    EXPECT_EQ(tables.size(), 20u);
    // Draws from the top of the range, which a plain remainder would favour, are drawn again.
    std::uint32_t next = 0;
    const std::string text = NewScoreKeyText([&] { return next++ == 0 ? 0xFFFFFFFFu : 0u; });
    EXPECT_EQ(ParseScoreKey(text)->digits, "ABCDEFGHIJ");
}

TEST(SealedScoreCode, KeepsTheCodesShapeWithFourRandomLettersAndFourOfSeal)
{
    ScriptedRandom random(std::vector<double>(4, 0.5));
    const std::string code = ScoreCode("J", 62, random, SealedKey());
    EXPECT_EQ(random.Remaining(), 0u) << "a sealed code takes four draws";
    EXPECT_EQ(code.substr(0, 10), "NNNN-JHIM-");
    EXPECT_EQ(code.size(), 14u);
    EXPECT_EQ(code.substr(10), SealLetters(SealedKey().seal, "J", "62", "NNNN"));
    // The same key line without its seal reads the letters as random ones, as before the seal.
    EXPECT_EQ(SealOf(code, *ParseScoreKey("PLMOKNIJBU H")), ScoreSeal::Absent);
}

TEST(SealedScoreCode, EveryCodeTheGameMakesHoldsItsSeal)
{
    ClockSeededRandom random(20270103);
    const std::vector<std::string> initials {"J", "7", "(", "-", "\u00C9", "\u4E2D", "\U0001F680"};
    std::map<std::string, int> seals;
    for (int i = 0; i < 10'000; ++i) {
        const std::string &initial = initials[static_cast<std::size_t>(i) % initials.size()];
        const int seconds = i % 500;
        const std::string code = ScoreCode(initial, seconds, random, SealedKey());
        SCOPED_TRACE(code);
        const auto result = Read(code);
        const auto *decoded = std::get_if<DecodedScoreCode>(&result);
        ASSERT_NE(decoded, nullptr) << std::get<ScoreCodeError>(result).message;
        EXPECT_EQ(decoded->initial, initial);
        EXPECT_EQ(decoded->seconds, seconds);
        EXPECT_EQ(decoded->seal, ScoreSeal::Holds);
        ++seals[code.substr(code.size() - 4)];
    }
    // Ten thousand codes over 26^4 seals: the letters spread, none comes up often.
    EXPECT_GT(seals.size(), 9'800u);
}

// Every letter of a code replaced by every other capital, and the initial by other initials:
// each edit is either unreadable or a broken seal, never a code that holds.
TEST(SealedScoreCode, AnyOneLetterEditBreaksTheSeal)
{
    for (int seconds : {7, 62, 123, 499}) {
        ClockSeededRandom random(static_cast<std::uint64_t>(seconds));
        const std::string code = ScoreCode("M", seconds, random, SealedKey());
        SCOPED_TRACE(code);
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (char letter = 'A'; letter <= 'Z'; ++letter) {
                if (letter == code[at] || code[at] == '-')
                    continue;
                std::string edited = code;
                edited[at] = letter;
                EXPECT_NE(SealOf(edited), ScoreSeal::Holds) << edited;
            }
        }
    }
}

// What a student can learn from two codes of their own: the letters of the digit table that
// their times show, the marker, and the place of each part. A code written with them for
// another time reads as that time, and its seal is broken.
TEST(SealedScoreCode, ACodeForgedFromTheTableTwoRealCodesGiveAwayIsRefused)
{
    ClockSeededRandom random(99);
    const std::string first = ScoreCode("S", 187, random, SealedKey());
    const std::string second = ScoreCode("S", 93, random, SealedKey());
    // 187 gives the letters of 1, 8 and 7; 93 the marker and the letters of 9 and 3.
    std::map<char, char> table {
        {'1', first[6]}, {'8', first[7]}, {'7', first[8]}, {'9', second[7]}, {'3', second[8]}};
    const std::vector<std::string> forgeries {
        // 113 seconds, with the first code's letters around it
        first.substr(0, 6) + table['1'] + table['1'] + table['3'] + first.substr(9),
        // 79 seconds, with the second code's letters around it
        second.substr(0, 7) + table['7'] + table['9'] + second.substr(9),
        // the first code handed in under another initial
        first.substr(0, 5) + "T" + first.substr(6),
    };
    for (const std::string &forged : forgeries) {
        SCOPED_TRACE(forged);
        const auto result = Read(forged);
        const auto *decoded = std::get_if<DecodedScoreCode>(&result);
        ASSERT_NE(decoded, nullptr) << "the forgery reads as a time, as it would without a seal";
        EXPECT_EQ(decoded->seal, ScoreSeal::Broken);
    }
    EXPECT_EQ(SealOf(first), ScoreSeal::Holds);
    EXPECT_EQ(SealOf(second), ScoreSeal::Holds);
    // Without the seal, the same forgery passes as a race of 113 seconds.
    const ScoreKey unsealed = *ParseScoreKey("PLMOKNIJBU H");
    const auto result = Read(forgeries[0], unsealed);
    ASSERT_TRUE(std::holds_alternative<DecodedScoreCode>(result));
    EXPECT_EQ(std::get<DecodedScoreCode>(result).seconds, 113);
}

TEST(SealedScoreCode, ACodeSealedWithAnotherSealKeyIsRefused)
{
    ScoreKey other = SealedKey();
    other.seal[0] ^= 1;
    for (int seconds : {5, 62, 123, 499}) {
        ClockSeededRandom random(static_cast<std::uint64_t>(seconds));
        EXPECT_EQ(SealOf(ScoreCode("J", seconds, random, other)), ScoreSeal::Broken);
    }
}

} // namespace
} // namespace astrodrift
