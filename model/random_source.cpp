#include "random_source.h"

#include <chrono>

namespace astrodrift {

ClockSeededRandom::ClockSeededRandom()
    : ClockSeededRandom(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

ClockSeededRandom::ClockSeededRandom(std::uint64_t seed)
    : engine_(seed)
{
}

double ClockSeededRandom::NextUniform()
{
    // The top 53 bits scaled by 2^-53: exactly representable, and never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace astrodrift
