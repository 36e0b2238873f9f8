#pragma once

// SHA-256 as FIPS 180-4 defines it, in plain C++ so the game, the checker and the browser pages
// compute the score code's seal with the same code and without a crypto library.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace astrodrift {

using Sha256Digest = std::array<std::uint8_t, 32>;

// Hashes a message fed in pieces of any length; Finish pads it and gives the digest, after
// which the object is spent.
class Sha256
{
public:
    static constexpr std::size_t BlockBytes = 64;

    Sha256();
    void Add(std::string_view bytes);
    Sha256Digest Finish();

private:
    void Compress(const std::uint8_t *block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, BlockBytes> block_ {};
    std::size_t filled_ = 0; // bytes waiting in block_
    std::uint64_t length_ = 0; // message bytes so far
};

Sha256Digest Sha256Of(std::string_view bytes);

} // namespace astrodrift
