#include "hmac_sha256.h"

#include <algorithm>
#include <array>
#include <string>

namespace astrodrift {

Sha256Digest HmacSha256(std::string_view key, std::string_view message)
{
    std::array<std::uint8_t, Sha256::BlockBytes> padded {};
    if (key.size() > Sha256::BlockBytes) {
        const Sha256Digest hashed = Sha256Of(key);
        std::copy(hashed.begin(), hashed.end(), padded.begin());
    } else {
        for (std::size_t i = 0; i < key.size(); ++i)
            padded[i] = static_cast<std::uint8_t>(key[i]);
    }
    std::string inner(Sha256::BlockBytes, '\0');
    std::string outer(Sha256::BlockBytes, '\0');
    for (std::size_t i = 0; i < Sha256::BlockBytes; ++i) {
        inner[i] = static_cast<char>(padded[i] ^ 0x36);
        outer[i] = static_cast<char>(padded[i] ^ 0x5c);
    }
    Sha256 innerHash;
    innerHash.Add(inner);
    innerHash.Add(message);
    const Sha256Digest innerDigest = innerHash.Finish();

    Sha256 outerHash;
    outerHash.Add(outer);
    outerHash.Add(
        std::string_view(reinterpret_cast<const char *>(innerDigest.data()), innerDigest.size()));
    return outerHash.Finish();
}

} // namespace astrodrift
