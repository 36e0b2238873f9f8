#pragma once

namespace astrodrift {

// The sine and cosine of a heading, the same on every platform the game is built for.
//
// Headings are whole degrees, and for those the values come from one table of what the desktop's
// maths library gives for degrees * Pi / 180; maths libraries disagree in the last bit for some
// angles, and a flight that took one differing bit would drift away from the same flight
// elsewhere. Any other angle (never a heading of the game) falls back to the library.
struct SineCosine
{
    double Sin = 0;
    double Cos = 1;
};

SineCosine HeadingSineCosine(double radians);

// The table itself: entry d holds sin and cos of DegreesToRadians(d), 0 <= d <= 359.
SineCosine WholeDegreeSineCosine(int degrees);

} // namespace astrodrift
