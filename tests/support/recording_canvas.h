#pragma once

#include "display/canvas.h"

#include <ostream>
#include <vector>

namespace astrodrift {

// Logs every canvas operation in order, each with the pen it was made with, so a test can
// check what was drawn, in which colour and width, and in which order.
class RecordingCanvas final : public Canvas
{
public:
    enum class Kind { Clear, SetPenColor, SetPenWidth, Line, MoveTo, LineTo };

    struct Operation
    {
        Kind kind;
        // Line: its two ends. MoveTo and LineTo: the point, in x1 and y1.
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Rgb color; // the pen colour in force after the operation
        int width = 0; // the pen width in force after the operation, pixels
    };

    // A drawn straight line: from a Line, or from a LineTo and the current point before it.
    struct Segment
    {
        float x1, y1, x2, y2;
        Rgb color;
        int width;

        friend bool operator==(const Segment &, const Segment &) = default;
    };

    void Clear() override { Log(Kind::Clear); }
    void SetPenColor(Rgb color) override
    {
        color_ = color;
        Log(Kind::SetPenColor);
    }
    void SetPenWidth(int pixels) override
    {
        width_ = pixels;
        Log(Kind::SetPenWidth);
    }
    void Line(float x1, float y1, float x2, float y2) override
    {
        Log(Kind::Line, x1, y1, x2, y2);
        segments_.push_back({x1, y1, x2, y2, color_, width_});
    }
    void MoveTo(float x, float y) override
    {
        Log(Kind::MoveTo, x, y);
        currentX_ = x;
        currentY_ = y;
    }
    void LineTo(float x, float y) override
    {
        Log(Kind::LineTo, x, y);
        segments_.push_back({currentX_, currentY_, x, y, color_, width_});
        currentX_ = x;
        currentY_ = y;
    }

    const std::vector<Operation> &Operations() const { return operations_; }
    const std::vector<Segment> &Segments() const { return segments_; }
    bool Empty() const { return operations_.empty(); }
    void Forget()
    {
        operations_.clear();
        segments_.clear();
    }

    // The kinds alone, for checking the order of pen changes and drawing.
    std::vector<Kind> Kinds() const
    {
        std::vector<Kind> kinds;
        for (const Operation &operation : operations_)
            kinds.push_back(operation.kind);
        return kinds;
    }

private:
    void Log(Kind kind, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 0)
    {
        operations_.push_back({kind, x1, y1, x2, y2, color_, width_});
    }

    std::vector<Operation> operations_;
    std::vector<Segment> segments_;
    Rgb color_ {};
    int width_ = 0;
    float currentX_ = 0;
    float currentY_ = 0;
};

inline std::ostream &operator<<(std::ostream &out, RecordingCanvas::Kind kind)
{
    using Kind = RecordingCanvas::Kind;
    switch (kind) {
    case Kind::Clear:
        return out << "Clear";
    case Kind::SetPenColor:
        return out << "SetPenColor";
    case Kind::SetPenWidth:
        return out << "SetPenWidth";
    case Kind::Line:
        return out << "Line";
    case Kind::MoveTo:
        return out << "MoveTo";
    case Kind::LineTo:
        return out << "LineTo";
    }
    return out << "?";
}

inline std::ostream &operator<<(std::ostream &out, Rgb color)
{
    return out << "rgb(" << int(color.r) << ", " << int(color.g) << ", " << int(color.b) << ")";
}

inline std::ostream &operator<<(std::ostream &out, const RecordingCanvas::Segment &s)
{
    return out << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ") " << s.color
               << " width " << s.width;
}

} // namespace astrodrift
