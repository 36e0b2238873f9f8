#pragma once

// A plot drawn once into a list of strokes, so that a window can draw it again only where it
// changed: two recordings of the same plot, before and after a new second, differ only in the
// strokes that second added, moved or took away, and only their boxes need painting again.

#include "flight_plots.h"
#include "plot_canvas.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace astrodrift {

// One drawing operation with the pen it was drawn with.
struct PlotStroke
{
    enum class Kind : std::uint8_t { Clear, Line, Text };

    Kind kind = Kind::Line;
    Rgb color;
    int width = 1;
    // A line from (x1, y1) to (x2, y2); a text's anchor is (x1, y1).
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A line drawn with LineTo from where the previous one ended: a segment of a curve.
    bool continues = false;
    std::string text;
    TextAlign align = TextAlign::Left;
    TextBaseline baseline = TextBaseline::Top;

    friend bool operator==(const PlotStroke &, const PlotStroke &) = default;
};

// A box on the plot, logical pixels, from its top-left corner.
struct PlotBox
{
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool Intersects(const PlotBox &other) const
    {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
};

// The width of a text in the plots' font, logical pixels.
using PlotTextWidth = std::function<float(const std::string &)>;

// Keeps what a drawing routine draws, in order.
class PlotRecording final : public PlotCanvas
{
public:
    // Room for `expected` strokes, as many as the plot had last time.
    explicit PlotRecording(PlotSize size = {}, std::size_t expected = 0)
        : size_(size)
    {
        strokes_.reserve(expected);
        hashes_.reserve(expected);
    }

    void Clear() override;
    void SetPenColor(Rgb color) override { color_ = color; }
    void SetPenWidth(int pixels) override { width_ = pixels; }
    void Line(float x1, float y1, float x2, float y2) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;
    void Text(float x, float y, std::string_view text, TextAlign align,
              TextBaseline baseline) override;
    // The widths the window's font gives, once set; until then the plot font's own.
    float TextWidth(std::string_view text) const override;
    void MeasureTextWith(PlotTextWidth textWidth) { textWidth_ = std::move(textWidth); }

    // Forgets the strokes, keeping their room, to record the plot again at this size: a plot
    // recorded every second would otherwise take fresh memory from the system each time.
    void Restart(PlotSize size);

    PlotSize Size() const { return size_; }
    const std::vector<PlotStroke> &Strokes() const { return strokes_; }
    // Each stroke's hash, of all it holds.
    const std::vector<std::size_t> &Hashes() const { return hashes_; }

private:
    void Line(float x1, float y1, float x2, float y2, bool continues);
    void Add(PlotStroke stroke);

    PlotSize size_;
    PlotTextWidth textWidth_;
    std::vector<PlotStroke> strokes_;
    std::vector<std::size_t> hashes_;
    Rgb color_;
    int width_ = 1;
    float atX_ = 0, atY_ = 0;
    bool moved_ = false; // a MoveTo since the last stroke: the next LineTo starts a curve
};

// Every pixel a stroke can touch: its pen's width and the joins of a curve around a line, the
// text's width and the font's height around a text; the whole plot for a clear.
PlotBox StrokeBox(const PlotStroke &stroke, PlotSize size, const PlotTextWidth &textWidth);

// The boxes of the strokes that one recording has and the other has not, the two read in the
// order they are drawn: all that differs between the two pictures lies inside them. The whole plot
// when the sizes differ. With `most`, the search stops at the first box past `most` (then more
// than `most` are returned): a caller that draws the plot whole past that many needs no more.
std::vector<PlotBox> ChangedBoxes(const PlotRecording &before, const PlotRecording &after,
                                  const PlotTextWidth &textWidth,
                                  std::size_t most = std::numeric_limits<std::size_t>::max());

} // namespace astrodrift
