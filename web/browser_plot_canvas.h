#pragma once

#include "flightlog/plot_canvas.h"

#include <vector>

namespace astrodrift {

// The flight log's plots on an HTML canvas: each call goes to the 2D context the page put in
// the module's plotContext, in the plot's logical pixels (the page scales the context to the
// device's pixels first). Text is drawn in the plots' one small font. Lines of one pen are
// stroked together, as one path, when the pen changes, text is drawn or Flush is called: a
// plot of 499 seconds is thousands of lines.
class BrowserPlotCanvas final : public PlotCanvas
{
public:
    void Clear() override;
    void SetPenColor(Rgb color) override;
    void SetPenWidth(int pixels) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;
    void Text(float x, float y, std::string_view text, TextAlign align,
              TextBaseline baseline) override;
    // Strokes the lines drawn since the last stroke; call it when a plot is drawn.
    void Flush();

private:
    void ApplyPen();

    Rgb pen_ {0, 0, 0};
    int penWidth_ = 1;
    std::vector<float> lines_; // x1, y1, x2, y2 of each line not yet stroked
    float currentX_ = 0;
    float currentY_ = 0;
};

} // namespace astrodrift
