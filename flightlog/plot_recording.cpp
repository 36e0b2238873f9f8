#include "plot_recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace astrodrift {

namespace {

// Room around a line beyond half its width: a miter join reaches twice the width from the
// point, and a pixel touched at its edge counts whole.
constexpr float JoinRoom = 2;
// Room around a text's box for its antialiasing and the font's ascent and descent, which reach
// a little beyond PlotTextHeight.
constexpr float TextRoom = 3;

// Two words folded into one, each bit of either reaching all of the result.
std::uint64_t Folded(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t x = a ^ (b * 0x9e3779b97f4a7c15ULL);
    x ^= x >> 32;
    x *= 0xd6e8feb86659fd93ULL;
    return x ^ (x >> 32);
}

std::uint64_t FloatPair(float a, float b)
{
    std::uint32_t bits[2] = {};
    static_assert(sizeof bits == 2 * sizeof a);
    std::memcpy(&bits[0], &a, sizeof a);
    std::memcpy(&bits[1], &b, sizeof b);
    return (std::uint64_t(bits[0]) << 32) | bits[1];
}

// Of all a stroke holds; a plot records a few thousand strokes every second, mostly lines.
std::size_t StrokeHash(const PlotStroke &stroke)
{
    const std::uint64_t pen = (std::uint64_t(stroke.kind) << 56)
        | (std::uint64_t(stroke.continues) << 48) | (std::uint64_t(stroke.color.r) << 40)
        | (std::uint64_t(stroke.color.g) << 32) | (std::uint64_t(stroke.color.b) << 24)
        | std::uint32_t(stroke.width);
    std::uint64_t hash = Folded(FloatPair(stroke.x1, stroke.y1), FloatPair(stroke.x2, stroke.y2));
    hash = Folded(hash, pen);
    if (stroke.kind == PlotStroke::Kind::Text) {
        hash = Folded(hash, std::hash<std::string>()(stroke.text));
        hash = Folded(hash, (std::uint64_t(stroke.align) << 8) | std::uint64_t(stroke.baseline));
    }
    return static_cast<std::size_t>(hash);
}

// How far ahead the comparison looks for a stroke met again: a new second adds or moves a few
// strokes at each place, and a new scale moves them all.
constexpr std::size_t LookAhead = 64;

} // namespace

void PlotRecording::Restart(PlotSize size)
{
    size_ = size;
    strokes_.clear();
    hashes_.clear();
    color_ = {};
    width_ = 1;
    atX_ = atY_ = 0;
    moved_ = false;
}

void PlotRecording::Clear()
{
    PlotStroke stroke;
    stroke.kind = PlotStroke::Kind::Clear;
    Add(stroke);
    moved_ = false;
}

void PlotRecording::Add(PlotStroke stroke)
{
    hashes_.push_back(StrokeHash(stroke));
    strokes_.push_back(std::move(stroke));
}

void PlotRecording::Line(float x1, float y1, float x2, float y2)
{
    Line(x1, y1, x2, y2, false);
}

void PlotRecording::Line(float x1, float y1, float x2, float y2, bool continues)
{
    // Made in place: a plot records a few thousand lines every second.
    PlotStroke &stroke = strokes_.emplace_back();
    stroke.color = color_;
    stroke.width = width_;
    stroke.x1 = x1;
    stroke.y1 = y1;
    stroke.x2 = x2;
    stroke.y2 = y2;
    stroke.continues = continues;
    hashes_.push_back(StrokeHash(stroke));
    moved_ = false;
}

void PlotRecording::MoveTo(float x, float y)
{
    atX_ = x;
    atY_ = y;
    moved_ = true;
}

void PlotRecording::LineTo(float x, float y)
{
    const bool continues = !moved_ && !strokes_.empty()
        && strokes_.back().kind == PlotStroke::Kind::Line && strokes_.back().x2 == atX_
        && strokes_.back().y2 == atY_ && strokes_.back().color == color_
        && strokes_.back().width == width_;
    Line(atX_, atY_, x, y, continues);
    atX_ = x;
    atY_ = y;
}

float PlotRecording::TextWidth(std::string_view text) const
{
    return textWidth_ ? textWidth_(std::string(text)) : PlotCanvas::TextWidth(text);
}

void PlotRecording::Text(float x, float y, std::string_view text, TextAlign align,
                         TextBaseline baseline)
{
    PlotStroke stroke;
    stroke.kind = PlotStroke::Kind::Text;
    stroke.color = color_;
    stroke.width = width_;
    stroke.x1 = x;
    stroke.y1 = y;
    stroke.text = std::string(text);
    stroke.align = align;
    stroke.baseline = baseline;
    Add(std::move(stroke));
    moved_ = false;
}

PlotBox StrokeBox(const PlotStroke &stroke, PlotSize size, const PlotTextWidth &textWidth)
{
    switch (stroke.kind) {
    case PlotStroke::Kind::Clear:
        return {0, 0, size.Width, size.Height};
    case PlotStroke::Kind::Line: {
        const float reach = stroke.width * 1.5f + JoinRoom;
        return {std::min(stroke.x1, stroke.x2) - reach, std::min(stroke.y1, stroke.y2) - reach,
                std::max(stroke.x1, stroke.x2) + reach, std::max(stroke.y1, stroke.y2) + reach};
    }
    case PlotStroke::Kind::Text:
        break;
    }
    const float width = textWidth(stroke.text);
    float left = stroke.x1;
    if (stroke.align == TextAlign::Centre)
        left -= width / 2;
    else if (stroke.align == TextAlign::Right)
        left -= width;
    float top = stroke.y1;
    if (stroke.baseline == TextBaseline::Middle)
        top -= PlotTextHeight / 2;
    else if (stroke.baseline == TextBaseline::Bottom)
        top -= PlotTextHeight;
    return {left - TextRoom, top - TextRoom, left + width + TextRoom,
            top + PlotTextHeight + TextRoom};
}

std::vector<PlotBox> ChangedBoxes(const PlotRecording &before, const PlotRecording &after,
                                  const PlotTextWidth &textWidth, std::size_t most)
{
    const PlotSize size = after.Size();
    if (before.Size().Width != size.Width || before.Size().Height != size.Height)
        return {{0, 0, size.Width, size.Height}};
    const std::vector<std::size_t> &was = before.Hashes(), &is = after.Hashes();
    // A new second leaves the start and the end of a drawing as they were (the grid, the axes
    // and their labels): only the strokes between are looked up.
    std::size_t first = 0;
    while (first < was.size() && first < is.size() && was[first] == is[first])
        ++first;
    std::size_t wasEnd = was.size(), isEnd = is.size();
    while (wasEnd > first && isEnd > first && was[wasEnd - 1] == is[isEnd - 1]) {
        --wasEnd;
        --isEnd;
    }
    // Between them, both are walked in step. Where they part, the stroke met again nearer
    // ahead tells which strokes were added or taken away; neither met again, both changed.
    std::vector<PlotBox> boxes;
    const auto changed = [&](const PlotRecording &recording, std::size_t index) {
        if (boxes.size() <= most)
            boxes.push_back(StrokeBox(recording.Strokes()[index], size, textWidth));
    };
    const auto ahead = [](const std::vector<std::size_t> &hashes, std::size_t from, std::size_t end,
                          std::size_t hash) {
        for (std::size_t k = 1; k <= LookAhead && from + k < end; ++k) {
            if (hashes[from + k] == hash)
                return k;
        }
        return LookAhead + 1;
    };
    std::size_t i = first, j = first;
    while ((i < wasEnd || j < isEnd) && boxes.size() <= most) {
        if (i < wasEnd && j < isEnd && was[i] == is[j]) {
            ++i;
            ++j;
            continue;
        }
        const std::size_t taken = j < isEnd ? ahead(was, i, wasEnd, is[j]) : LookAhead + 1;
        const std::size_t added = i < wasEnd ? ahead(is, j, isEnd, was[i]) : LookAhead + 1;
        if (taken <= LookAhead && taken <= added) {
            for (std::size_t k = 0; k < taken; ++k)
                changed(before, i + k);
            i += taken;
        } else if (added <= LookAhead) {
            for (std::size_t k = 0; k < added; ++k)
                changed(after, j + k);
            j += added;
        } else {
            if (i < wasEnd)
                changed(before, i++);
            if (j < isEnd)
                changed(after, j++);
        }
    }
    return boxes;
}

} // namespace astrodrift
