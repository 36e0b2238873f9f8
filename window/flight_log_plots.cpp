#include "flight_log_plots.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace astrodrift {

namespace {

// More changed strokes than this, and the plot is drawn whole: a new second changes a few.
constexpr std::size_t ManyBoxes = 32;

QColor ToQColor(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

QRect Covering(const PlotBox &box)
{
    return QRectF(QPointF(box.Left, box.Top), QPointF(box.Right, box.Bottom)).toAlignedRect();
}

} // namespace

const QList<QGlyphRun> &PlotTextRuns::For(const std::string &text)
{
    const auto known = runs_.find(text);
    if (known != runs_.end())
        return known->second;
    QTextLayout layout(QString::fromStdString(text), font_);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return runs_.emplace(text, layout.glyphRuns()).first->second;
}

namespace {

// A line's end points, bit for bit.
struct LineKey
{
    std::array<std::uint32_t, 4> bits {};

    LineKey() = default;
    LineKey(QPointF from, QPointF to)
    {
        const std::array<float, 4> values {float(from.x()), float(from.y()), float(to.x()),
                                           float(to.y())};
        std::memcpy(bits.data(), values.data(), sizeof bits);
    }
    std::size_t Hash() const
    {
        std::size_t hash = 0xcbf29ce484222325ULL;
        for (std::uint32_t value : bits)
            hash = (hash ^ value) * 0x100000001b3ULL;
        return hash ^ (hash >> 29);
    }
    friend bool operator==(const LineKey &, const LineKey &) = default;
};

// A set of lines, open addressing, emptied at once: it is emptied at every change of pen, and a
// whole plot puts a few thousand lines through it.
class LineSet
{
public:
    void Clear()
    {
        NextStamp();
        count_ = 0;
    }

    // False when the line is in the set already.
    bool Insert(const LineKey &key)
    {
        if (2 * (count_ + 1) > slots_.size())
            Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = key.Hash() & mask;; at = (at + 1) & mask) {
            Slot &slot = slots_[at];
            if (slot.stamp != stamp_) {
                slot = {key, stamp_};
                ++count_;
                return true;
            }
            if (slot.key == key)
                return false;
        }
    }

private:
    struct Slot
    {
        LineKey key;
        std::uint32_t stamp = 0; // in the set when it is stamp_
    };

    void Grow()
    {
        std::vector<Slot> old = std::exchange(
            slots_, std::vector<Slot>(std::max<std::size_t>(64, 2 * slots_.size())));
        // The new slots are all free: stamp_ is never 0.
        count_ = 0;
        for (const Slot &slot : old) {
            if (slot.stamp == stamp_)
                Insert(slot.key);
        }
    }

    void NextStamp()
    {
        if (++stamp_ == 0) {
            for (Slot &slot : slots_)
                slot.stamp = 0;
            stamp_ = 1;
        }
    }

    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 1;
    std::size_t count_ = 0;
};

// Paints the strokes that reach into the region (all of them when it is empty), each whole,
// on a painter in the plot's logical pixels; the caller keeps only the region's pixels.
class StrokePainter
{
public:
    StrokePainter(QPainter &painter, PlotSize size, const QFont &font,
                  const PlotTextWidth &textWidth, PlotTextRuns &runs)
        : painter_(painter)
        , runs_(runs)
        , size_(size)
        , metrics_(font)
        , textWidth_(textWidth)
    {
        painter_.setFont(font);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }

    // Paints every stroke, or with a region only the strokes that reach into it from the
    // plot's last clear on, each drawn whole: the caller has filled the region with paper and
    // keeps only the region's pixels. Nothing is clipped here, because the painter works out a
    // clipped line anew from where it crosses the clip's edge, and that line can come out a
    // pixel off the line drawn whole.
    void Paint(const std::vector<PlotStroke> &strokes, const QRegion &region)
    {
        const bool all = region.isEmpty();
        boxes_.clear();
        std::size_t start = 0;
        if (!all) {
            for (const QRect &rect : region) {
                boxes_.push_back({float(rect.left()), float(rect.top()),
                                  float(rect.left() + rect.width()),
                                  float(rect.top() + rect.height())});
            }
            const QRect bounds = region.boundingRect();
            bounds_
                = {float(bounds.left()), float(bounds.top()), float(bounds.left() + bounds.width()),
                   float(bounds.top() + bounds.height())};
            for (std::size_t i = 0; i < strokes.size(); ++i) {
                if (strokes[i].kind == PlotStroke::Kind::Clear)
                    start = i + 1;
            }
        }
        for (std::size_t i = start; i < strokes.size(); ++i) {
            const PlotStroke &stroke = strokes[i];
            if (!all && !Reaches(stroke))
                continue;
            switch (stroke.kind) {
            case PlotStroke::Kind::Clear:
                drawn_.Clear();
                painter_.fillRect(QRectF(0, 0, size_.Width, size_.Height), ToQColor(PlotPaper));
                break;
            case PlotStroke::Kind::Line:
                i = Lines(strokes, i, all);
                break;
            case PlotStroke::Kind::Text:
                Text(stroke);
                break;
            }
        }
    }

private:
    // Whether the stroke reaches into the region being painted.
    bool Reaches(const PlotStroke &stroke) const
    {
        const PlotBox box = StrokeBox(stroke, size_, textWidth_);
        // Most strokes lie far from the few boxes of a new second.
        if (!bounds_.Intersects(box))
            return false;
        return std::any_of(boxes_.begin(), boxes_.end(),
                           [&](const PlotBox &stale) { return stale.Intersects(box); });
    }

    void Pen(const PlotStroke &stroke)
    {
        const QColor color = ToQColor(stroke.color);
        if (penSet_ && color == color_ && stroke.width == width_)
            return;
        drawn_.Clear();
        color_ = color;
        width_ = stroke.width;
        penSet_ = true;
        // Flat caps, so a run of thrust seconds ends exactly at its last second.
        painter_.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }

    // The line at `first` and the lines after it in the same pen, up to the next stroke of
    // another kind or pen, that reach into the region, in one call: each line's pixels are
    // those it has alone, and the painter's work per call is paid once. Returns the index of
    // the last line of the run.
    std::size_t Lines(const std::vector<PlotStroke> &strokes, std::size_t first, bool all)
    {
        Pen(strokes[first]);
        lines_.clear();
        std::size_t last = first;
        for (std::size_t i = first; i < strokes.size(); ++i) {
            const PlotStroke &line = strokes[i];
            if (line.kind != PlotStroke::Kind::Line || line.color != strokes[first].color
                || line.width != strokes[first].width)
                break;
            last = i;
            if (i != first && !all && !Reaches(line))
                continue;
            const QPointF from(line.x1, line.y1), to(line.x2, line.y2);
            if (drawn_.Insert(LineKey(from, to)))
                lines_.append(QLineF(from, to));
        }
        if (!lines_.isEmpty())
            painter_.drawLines(lines_);
        return last;
    }

    void Text(const PlotStroke &stroke)
    {
        // Text is blended onto what lies under it: a line drawn again after it is not.
        drawn_.Clear();
        Pen(stroke);
        qreal left = stroke.x1;
        if (stroke.align == TextAlign::Centre)
            left -= qreal(textWidth_(stroke.text)) / 2;
        else if (stroke.align == TextAlign::Right)
            left -= qreal(textWidth_(stroke.text));
        qreal base = stroke.y1 - metrics_.descent();
        if (stroke.baseline == TextBaseline::Top)
            base = stroke.y1 + metrics_.ascent();
        else if (stroke.baseline == TextBaseline::Middle)
            base = stroke.y1 + (metrics_.ascent() - metrics_.descent()) / 2;
        for (const QGlyphRun &run : runs_.For(stroke.text))
            painter_.drawGlyphRun(QPointF(left, base - metrics_.ascent()), run);
    }

    QPainter &painter_;
    PlotTextRuns &runs_;
    PlotSize size_;
    QFontMetricsF metrics_;
    const PlotTextWidth &textWidth_;
    QColor color_;
    int width_ = 1;
    bool penSet_ = false;
    QList<QLineF> lines_;
    // The lines drawn since the pen last changed or anything but a line was drawn. The pen is
    // opaque, solid and not antialiased, so a line drawn again in it changes no pixel: a flight
    // that drifts for minutes puts hundreds of the same velocity point on one spot.
    LineSet drawn_;
    std::vector<PlotBox> boxes_; // the region being painted, empty for the whole plot
    PlotBox bounds_; // around the region being painted
};

// The device pixels that hold the logical rectangle, within the image.
QRect DeviceRect(const QRect &logical, const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
               .toAlignedRect()
        & image.rect();
}

void Fill(QImage &image, const QRect &rect, QRgb color)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line + rect.left(), line + rect.left() + rect.width(), color);
    }
}

void Copy(const QImage &from, QImage &to, const QRect &rect)
{
    const auto bytes = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memcpy(to.scanLine(y) + rect.left() * qsizetype(sizeof(QRgb)),
                    from.constScanLine(y) + rect.left() * qsizetype(sizeof(QRgb)), bytes);
    }
}

} // namespace

QFont PlotFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

PlotView::PlotView(const FlightLog &log, Drawing drawing, QWidget *parent)
    : QWidget(parent)
    , log_(log)
    , drawing_(drawing)
    , font_(PlotFont())
    , runs_(font_)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    // The labels are laid out on the widths of the font they are painted in.
    for (PlotRecording *recording : {&shown_, &next_})
        recording->MeasureTextWith([this](const std::string &text) { return TextWidth(text); });
}

PlotSize PlotView::Size() const
{
    return {static_cast<float>(width()), static_cast<float>(height())};
}

void PlotView::Record()
{
    next_.Restart(Size());
    drawing_(log_.Rows(), Size(), next_);
    pending_ = true;
}

float PlotView::TextWidth(const std::string &text) const
{
    const auto known = widths_.find(text);
    if (known != widths_.end())
        return known->second;
    const auto width
        = static_cast<float>(QFontMetricsF(font_).horizontalAdvance(QString::fromStdString(text)));
    widths_.emplace(text, width);
    return width;
}

void PlotView::Invalidate()
{
    Record();
    if (whole_ || image_.isNull()) {
        whole_ = true;
        update();
        return;
    }
    const PlotTextWidth width = [this](const std::string &text) { return TextWidth(text); };
    const std::vector<PlotBox> boxes = ChangedBoxes(shown_, next_, width, ManyBoxes);
    // A new scale moves every stroke: then the plot is drawn whole, which is quicker than
    // working out a region of a thousand pieces.
    if (boxes.size() > ManyBoxes) {
        whole_ = true;
        update();
        return;
    }
    QRegion changed;
    for (const PlotBox &box : boxes)
        changed += Covering(box);
    stale_ = changed & rect();
    update(stale_);
}

const QImage &PlotView::Image()
{
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
    const PlotTextWidth width = [this](const std::string &text) { return TextWidth(text); };
    if (image_.size() != deviceSize || image_.devicePixelRatio() != ratio) {
        image_ = QImage(deviceSize, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        whole_ = true;
    }
    const PlotRecording &latest = pending_ ? next_ : shown_;
    if (latest.Size().Width != Size().Width || latest.Size().Height != Size().Height) {
        Record();
        whole_ = true;
    }
    const PlotRecording &drawn = pending_ ? next_ : shown_;
    if (whole_) {
        QPainter painter(&image_);
        StrokePainter strokes(painter, Size(), font_, width, runs_);
        strokes.Paint(drawn.Strokes(), QRegion());
    } else if (!stale_.isEmpty()) {
        // The changed boxes are painted aside on paper, whole strokes and all, and only their
        // pixels are taken over: the rest of the image stays as it was.
        if (scratch_.size() != image_.size() || scratch_.devicePixelRatio() != ratio) {
            scratch_ = QImage(image_.size(), QImage::Format_RGB32);
            scratch_.setDevicePixelRatio(ratio);
        }
        const QRgb paper = ToQColor(PlotPaper).rgb();
        for (const QRect &rect : stale_)
            Fill(scratch_, DeviceRect(rect, scratch_), paper);
        {
            QPainter painter(&scratch_);
            StrokePainter strokes(painter, Size(), font_, width, runs_);
            strokes.Paint(drawn.Strokes(), stale_);
        }
        for (const QRect &rect : stale_)
            Copy(scratch_, image_, DeviceRect(rect, image_));
    }
    stale_ = QRegion();
    whole_ = false;
    if (pending_) {
        std::swap(shown_, next_);
        pending_ = false;
    }
    return image_;
}

void PlotView::paintEvent(QPaintEvent *event)
{
    const QImage &image = Image();
    QPainter painter(this);
    const qreal ratio = image.devicePixelRatio();
    for (const QRect &exposed : event->region()) {
        painter.drawImage(
            exposed, image,
            QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
    }
}

} // namespace astrodrift
