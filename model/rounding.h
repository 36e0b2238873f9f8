#pragma once

namespace astrodrift {

// The game's one value of pi, used for every degree/radian conversion.
inline constexpr double Pi = 3.14159265358979;

// Rounds to the nearest whole number, ties going to the even neighbour
// (22.5 -> 22, 23.5 -> 24, -0.5 -> 0). Independent of the floating-point rounding mode.
double RoundHalfEven(double value);

inline double DegreesToRadians(int degrees)
{
    return degrees * Pi / 180;
}

} // namespace astrodrift
