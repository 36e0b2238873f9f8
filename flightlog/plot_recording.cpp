#include "plot_recording.h"

#include <algorithm>
#include <cmath>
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

std::size_t Mixed(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t FloatBits(float value)
{
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::size_t StrokeHash(const PlotStroke &stroke)
{
    std::size_t hash = static_cast<std::size_t>(stroke.kind);
    hash = Mixed(hash,
                 (std::size_t(stroke.color.r) << 16) | (std::size_t(stroke.color.g) << 8)
                     | stroke.color.b);
    hash = Mixed(hash, static_cast<std::size_t>(stroke.width));
    for (float value : {stroke.x1, stroke.y1, stroke.x2, stroke.y2})
        hash = Mixed(hash, FloatBits(value));
    hash = Mixed(hash, stroke.continues ? 1 : 0);
    hash = Mixed(hash, std::hash<std::string>()(stroke.text));
    hash = Mixed(hash,
                 (static_cast<std::size_t>(stroke.align) << 4)
                     | static_cast<std::size_t>(stroke.baseline));
    return hash;
}

// Counts of the strokes of one recording by hash, open addressing: the recordings of a plot
// hold a few thousand strokes, and a new second is looked up in them twice.
class StrokeCounts
{
public:
    explicit StrokeCounts(const std::vector<std::size_t> &hashes)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * hashes.size())
            capacity *= 2;
        slots_.assign(capacity, Slot {});
        mask_ = capacity - 1;
        for (std::size_t i = 0; i < hashes.size(); ++i) {
            Slot &slot = *Find(hashes[i], true);
            if (slot.count++ == 0) {
                slot.hash = hashes[i];
                slot.index = i;
            }
        }
    }

    // Takes one stroke of this hash away; false when there was none left.
    bool Take(std::size_t hash)
    {
        Slot *slot = Find(hash, false);
        if (slot == nullptr || slot->count == 0)
            return false;
        --slot->count;
        return true;
    }

    // The place of one stroke of each hash that was not taken away.
    template<typename F> void ForLeft(F f) const
    {
        for (const Slot &slot : slots_) {
            if (slot.count > 0)
                f(slot.index);
        }
    }

private:
    struct Slot
    {
        std::size_t hash = 0;
        std::size_t index = 0;
        std::size_t count = 0; // ever used once count has been above 0
        bool used = false;
    };

    // The slot of this hash; a free one taken for it when `insert`, else null when it has none.
    // Only the strokes of one recording are inserted, at most half the table, so a free slot
    // ends every search: looking up the other recording's strokes must not fill it.
    Slot *Find(std::size_t hash, bool insert)
    {
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            Slot &slot = slots_[at];
            if (!slot.used) {
                if (!insert)
                    return nullptr;
                slot.used = true;
                slot.hash = hash;
                return &slot;
            }
            if (slot.hash == hash)
                return &slot;
        }
    }

    // One table for every comparison on this thread, so its pages stay mapped.
    static inline thread_local std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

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
    PlotStroke stroke;
    stroke.color = color_;
    stroke.width = width_;
    stroke.x1 = x1;
    stroke.y1 = y1;
    stroke.x2 = x2;
    stroke.y2 = y2;
    stroke.continues = continues;
    Add(stroke);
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
    StrokeCounts left(before.Hashes());
    std::vector<PlotBox> boxes;
    for (std::size_t i = 0; i < after.Strokes().size(); ++i) {
        if (!left.Take(after.Hashes()[i])) {
            boxes.push_back(StrokeBox(after.Strokes()[i], size, textWidth));
            if (boxes.size() > most)
                return boxes;
        }
    }
    left.ForLeft([&](std::size_t i) {
        if (boxes.size() <= most)
            boxes.push_back(StrokeBox(before.Strokes()[i], size, textWidth));
    });
    return boxes;
}

} // namespace astrodrift
