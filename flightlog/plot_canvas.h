#pragma once

#include "display/canvas.h"

#include <string_view>

namespace astrodrift {

// Where a text lies against its anchor point.
enum class TextAlign { Left, Centre, Right };
enum class TextBaseline { Top, Middle, Bottom };

// What the plots draw on: the game's canvas operations, with coordinates in logical pixels of
// the plot (from its top-left corner, x right and y down) instead of millimetres, plus text.
// Clear fills the plot with PlotPaper. Text is written in the current pen colour in the one
// small font of the plots, whose line is about PlotTextHeight pixels high.
class PlotCanvas : public Canvas
{
public:
    virtual void Text(float x, float y, std::string_view text, TextAlign align,
                      TextBaseline baseline)
        = 0;
    // The width of a text (UTF-8) in the plot font, logical pixels, for laying the labels out:
    // by default from the font's advance widths (PlotFontTextWidth); a canvas that can measure
    // its own font's text says so.
    virtual float TextWidth(std::string_view text) const;
};

// A text's width in the plot font from the advance widths of Liberation Sans (and of the fonts
// metrically the same as it, which the page names after it) at 11 pixels, without kerning.
float PlotFontTextWidth(std::string_view text);

inline constexpr Rgb PlotPaper {255, 255, 255};
inline constexpr float PlotTextHeight = 12; // logical pixels
// Width of one digit of the plot font, logical pixels: enough room for tick labels.
inline constexpr float PlotDigitWidth = 7;

} // namespace astrodrift
