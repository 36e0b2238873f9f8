#pragma once

#include "flightlog/plot_canvas.h"

namespace astrodrift {

// The flight log's plots on an HTML canvas: each call goes to the 2D context the page put in
// the module's plotContext, in the plot's logical pixels (the page scales the context to the
// device's pixels first). Text is drawn in the plots' one small font.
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

private:
    void ApplyPen();

    Rgb pen_ {0, 0, 0};
    int penWidth_ = 1;
    float currentX_ = 0;
    float currentY_ = 0;
};

} // namespace astrodrift
