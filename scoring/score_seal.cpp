#include "score_seal.h"

#include "hmac_sha256.h"

#include <array>
#include <numeric>

namespace astrodrift {

namespace {

// What the seal is a hash of: a label, so the key could serve nothing else by mistake, then
// each part ended by a zero byte, so no two different codes give the same message.
std::string SealedMessage(std::string_view initial, std::string_view timeDigits,
                          std::string_view randomLetters)
{
    std::string message = "astrodrift score code seal";
    for (std::string_view part : {initial, timeDigits, randomLetters}) {
        message += '\0';
        message += part;
    }
    return message;
}

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// A uniform value in 0 .. count - 1, without the bias a plain remainder has: draws from the
// top slice that does not hold a whole multiple of count are drawn again.
std::uint32_t Below(std::uint32_t count, const std::function<std::uint32_t()> &random)
{
    constexpr std::uint64_t range = std::uint64_t {1} << 32;
    const std::uint64_t fair = range - range % count;
    for (;;) {
        const std::uint32_t draw = random();
        if (draw < fair)
            return draw % count;
    }
}

} // namespace

std::optional<std::string> SealKeyFromHex(std::string_view hex)
{
    if (hex.size() != 2 * SealKeyBytes)
        return std::nullopt;
    std::string key;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        key += static_cast<char>(high * 16 + low);
    }
    return key;
}

std::string SealLetters(std::string_view sealKey, std::string_view initial,
                        std::string_view timeDigits, std::string_view randomLetters)
{
    const Sha256Digest mac = HmacSha256(sealKey, SealedMessage(initial, timeDigits, randomLetters));
    // The first 64 bits of the hash as a number, taken modulo 26^4 and written in base 26. The
    // remainder favours the lowest 2^64 mod 26^4 values by one count in about 4 * 10^13, far
    // below anything a guess could use.
    std::uint64_t wide = 0;
    for (std::size_t i = 0; i < 8; ++i)
        wide = wide << 8 | mac[i];
    std::uint64_t value = wide % (26 * 26 * 26 * 26);
    std::string letters(SealLetterCount, 'A');
    for (std::size_t i = SealLetterCount; i-- > 0; value /= 26)
        letters[i] = static_cast<char>('A' + value % 26);
    return letters;
}

std::string NewScoreKeyText(const std::function<std::uint32_t()> &random)
{
    std::array<char, 26> alphabet {};
    std::iota(alphabet.begin(), alphabet.end(), 'A');
    // Fisher and Yates's shuffle, far enough for the ten digits and the marker.
    for (std::size_t i = 0; i < 11; ++i)
        std::swap(alphabet[i],
                  alphabet[i + Below(static_cast<std::uint32_t>(alphabet.size() - i), random)]);
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string seal;
    for (std::size_t i = 0; i < SealKeyBytes; i += 4) {
        const std::uint32_t word = random();
        for (int shift = 28; shift >= 0; shift -= 4)
            seal += hexDigits[(word >> shift) & 0xFu];
    }
    return "# A score key of Astrodrift, made by astrodrift-check --new-key. The first line's ten\n"
           "# capitals stand for the digits 0 to 9 of a race time, in that order, and the capital\n"
           "# after them marks races under 100 seconds; the seal line's key seals each code, so\n"
           "# that no code can be made up or edited without it. Give the game and the checker the\n"
           "# same file; whoever can read it can make any code.\n"
        + std::string(alphabet.data(), 10) + ' ' + alphabet[10] + "\nseal " + seal + '\n';
}

} // namespace astrodrift
