#pragma once

// The seal of a score code: the last four letters of a code made with a key that has a seal
// key are a keyed hash (HMAC-SHA-256) of the initial, the time and the first four letters, so
// that a code cannot be made up from the digit table alone, and an edited letter breaks it.
// Plain C++, shared by the game, the checker and the browser pages.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace astrodrift {

// The seal key's length in bytes, written in a key file as twice as many hex digits.
inline constexpr std::size_t SealKeyBytes = 32;

// Letters of a sealed code: four random ones first, four of seal last.
inline constexpr std::size_t SealLetterCount = 4;

// The seal key from its hex digits (either case), or nullopt for anything but
// 2 * SealKeyBytes of them.
std::optional<std::string> SealKeyFromHex(std::string_view hex);

// The four capitals that seal a code for the initial (UTF-8, one character), the time as the
// code writes it (decimal digits, no leading zero) and the code's four random capitals.
std::string SealLetters(std::string_view sealKey, std::string_view initial,
                        std::string_view timeDigits, std::string_view randomLetters);

// The text of a fresh key file: ten different capitals for the digits, a marker outside them
// and a seal key, all from random, which gives uniform 32-bit values (the system's random
// source, such as std::random_device).
std::string NewScoreKeyText(const std::function<std::uint32_t()> &random);

} // namespace astrodrift
