/*
 * Splits a value at its floor and picks the lower or upper neighbour by the fraction.
 */
#include "rounding.h"

#include <cmath>

namespace astrodrift {

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    // -1.5 floors to -2, already even, so -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

} // namespace astrodrift
