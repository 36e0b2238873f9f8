#pragma once

#include <cstdint>

namespace astrodrift {

// A 24-bit colour.
struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// What the drawing routines draw on. The surface keeps what was drawn until Clear.
// Coordinates are screen millimetres from the top-left corner, x right and y down; pen widths
// are pixels. Lines are drawn in copy mode: each replaces the pixels beneath it.
class Canvas
{
public:
    virtual ~Canvas() = default;
    // Fills the whole surface with SpaceColor.
    virtual void Clear() = 0;
    virtual void SetPenColor(Rgb color) = 0;
    virtual void SetPenWidth(int pixels) = 0;
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    // A polyline: LineTo draws from the current point and makes its end the new current point.
    virtual void MoveTo(float x, float y) = 0;
    virtual void LineTo(float x, float y) = 0;
};

} // namespace astrodrift
