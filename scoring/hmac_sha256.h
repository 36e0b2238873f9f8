#pragma once

// HMAC-SHA-256 as RFC 2104 defines it (tested with the vectors of RFC 4231): the keyed hash
// that seals a score code.

#include "sha256.h"

#include <string_view>

namespace astrodrift {

// key and message are bytes of any length; a key longer than a SHA-256 block is hashed first.
Sha256Digest HmacSha256(std::string_view key, std::string_view message);

} // namespace astrodrift
