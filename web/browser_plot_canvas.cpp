/*
 * Draws plots by passing calls to JavaScript functions that use one shared 2D context. Lines
 * gather in a buffer while clearing, pen changes and text act at once, so whatever depends on
 * drawing order empties the buffer first. The last lines of a plot appear only after a final
 * Flush.
 */
#include "browser_plot_canvas.h"

#include <emscripten/emscripten.h>
#include <string>

// The bodies are JavaScript, which the C++ formatter would garble.
// clang-format off
EM_JS(void, AstrodriftPlotClear, (int r, int g, int b), {
    const context = Module["plotContext"];
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = "rgb(" + r + "," + g + "," + b + ")";
    context.fillRect(0, 0, context.canvas.width, context.canvas.height);
    context.restore();
});

// Sets the fill colour as well, since text is filled and so takes the pen's colour.
EM_JS(void, AstrodriftPlotPen, (int r, int g, int b, int width), {
    const context = Module["plotContext"];
    context.strokeStyle = context.fillStyle = "rgb(" + r + "," + g + "," + b + ")";
    context.lineWidth = width;
    context.lineCap = "square";
});

// count lines of four floats each (x1, y1, x2, y2) at lines, stroked as one path.
EM_JS(void, AstrodriftPlotLines, (const float *lines, int count), {
    const context = Module["plotContext"];
    const at = lines >> 2;
    context.beginPath();
    for (let i = 0; i < count; ++i) {
        // The heap view counts in floats, so line i starts 4 * i past the shifted address. Each
        // moveTo starts a new subpath, which keeps separate lines unjoined.
        context.moveTo(HEAPF32[at + 4 * i], HEAPF32[at + 4 * i + 1]);
        context.lineTo(HEAPF32[at + 4 * i + 2], HEAPF32[at + 4 * i + 3]);
    }
    context.stroke();
});

// align and baseline are positions in the two lists below, so the enums' values must follow the
// same order from 0.
EM_JS(void, AstrodriftPlotText, (float x, float y, const char *text, int align, int baseline), {
    const context = Module["plotContext"];
    context.font = "11px 'Liberation Sans', Arimo, Arial, sans-serif";
    context.textAlign = ["left", "center", "right"][align];
    context.textBaseline = ["top", "middle", "bottom"][baseline];
    context.fillText(UTF8ToString(text), x, y);
});
// clang-format on

namespace astrodrift {

void BrowserPlotCanvas::Flush()
{
    if (lines_.empty())
        return;
    AstrodriftPlotLines(lines_.data(), static_cast<int>(lines_.size() / 4));
    lines_.clear();
}

void BrowserPlotCanvas::ApplyPen()
{
    // A stroke uses the context's pen of that moment. The waiting lines must go out before the
    // context changes; pen_ may already hold the new colour, as the context still has the old one.
    Flush();
    AstrodriftPlotPen(pen_.r, pen_.g, pen_.b, penWidth_);
}

void BrowserPlotCanvas::Clear()
{
    // Waiting lines would be painted over anyway, so they are dropped unstroked.
    lines_.clear();
    AstrodriftPlotClear(PlotPaper.r, PlotPaper.g, PlotPaper.b);
    ApplyPen();
}

void BrowserPlotCanvas::SetPenColor(Rgb color)
{
    pen_ = color;
    ApplyPen();
}

void BrowserPlotCanvas::SetPenWidth(int pixels)
{
    penWidth_ = pixels;
    ApplyPen();
}

void BrowserPlotCanvas::Line(float x1, float y1, float x2, float y2)
{
    lines_.insert(lines_.end(), {x1, y1, x2, y2});
}

void BrowserPlotCanvas::MoveTo(float x, float y)
{
    currentX_ = x;
    currentY_ = y;
}

void BrowserPlotCanvas::LineTo(float x, float y)
{
    Line(currentX_, currentY_, x, y);
    MoveTo(x, y);
}

void BrowserPlotCanvas::Text(float x, float y, std::string_view text, TextAlign align,
                             TextBaseline baseline)
{
    // Puts earlier lines beneath the text, in the order of the calls.
    Flush();
    // A string_view need not end in a null, which UTF8ToString looks for.
    const std::string copy(text);
    AstrodriftPlotText(x, y, copy.c_str(), static_cast<int>(align), static_cast<int>(baseline));
}

} // namespace astrodrift
