#pragma once

#include "flightlog/plot_canvas.h"
#include "recording_canvas.h"

#include <string>
#include <vector>

namespace astrodrift {

// Logs what a plot draws: its lines through a RecordingCanvas, and every text with its place,
// alignment and colour.
class RecordingPlotCanvas final : public PlotCanvas
{
public:
    struct TextItem
    {
        float x, y;
        std::string text;
        TextAlign align;
        TextBaseline baseline;
        Rgb color;
    };

    void Clear() override { lines_.Clear(); }
    void SetPenColor(Rgb color) override
    {
        color_ = color;
        lines_.SetPenColor(color);
    }
    void SetPenWidth(int pixels) override { lines_.SetPenWidth(pixels); }
    void Line(float x1, float y1, float x2, float y2) override { lines_.Line(x1, y1, x2, y2); }
    void MoveTo(float x, float y) override { lines_.MoveTo(x, y); }
    void LineTo(float x, float y) override { lines_.LineTo(x, y); }
    void Text(float x, float y, std::string_view text, TextAlign align,
              TextBaseline baseline) override
    {
        texts_.push_back({x, y, std::string(text), align, baseline, color_});
    }

    const RecordingCanvas &Lines() const { return lines_; }
    const std::vector<RecordingCanvas::Segment> &Segments() const { return lines_.Segments(); }
    const std::vector<TextItem> &Texts() const { return texts_; }

    // The drawn segments of one colour and pen width, in drawing order.
    std::vector<RecordingCanvas::Segment> SegmentsIn(Rgb color, int width) const
    {
        std::vector<RecordingCanvas::Segment> found;
        for (const RecordingCanvas::Segment &s : lines_.Segments()) {
            if (s.color == color && s.width == width)
                found.push_back(s);
        }
        return found;
    }
    // The first text with exactly these words, or nullptr.
    const TextItem *FindText(const std::string &text) const
    {
        for (const TextItem &item : texts_) {
            if (item.text == text)
                return &item;
        }
        return nullptr;
    }

private:
    RecordingCanvas lines_;
    std::vector<TextItem> texts_;
    Rgb color_ {};
};

} // namespace astrodrift
