#include "image_canvas.h"

#include "palette.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QtMath>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace astrodrift {

QColor ToQColor(Rgb color)
{
    return QColor(color.r, color.g, color.b);
}

namespace {

// A record this long is dropped and started afresh: it grows by the scene's 60 lines and the
// ship's dozen each move, so it stays under a megabyte, and painting the rocks and beams once
// more after it is dropped costs one scene every hundred moves or so.
constexpr std::size_t DrawnLinesKept = 8192;
constexpr std::size_t StandingSlots = 2 * DrawnLinesKept; // a power of two

std::uint64_t Bits(qreal value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Whether the segment from a to b passes through the rectangle, edges included (Liang and
// Barsky's clipping: the part of the segment inside each of the four half-planes).
bool SegmentMeetsRect(QPointF a, QPointF b, const QRectF &rect)
{
    const qreal dx = b.x() - a.x();
    const qreal dy = b.y() - a.y();
    const qreal p[4] = {-dx, dx, -dy, dy};
    const qreal q[4]
        = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    qreal enter = 0;
    qreal leave = 1;
    for (int side = 0; side < 4; ++side) {
        if (p[side] == 0) {
            if (q[side] < 0)
                return false;
            continue;
        }
        const qreal t = q[side] / p[side];
        if (p[side] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

QImage BlankImage(QSize logicalSize, qreal devicePixelRatio)
{
    // Rounded up, so the last logical row and column are covered at ratios such as 1.5.
    const QSize deviceSize(qCeil(logicalSize.width() * devicePixelRatio),
                           qCeil(logicalSize.height() * devicePixelRatio));
    QImage image(deviceSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(ToQColor(SpaceColor));
    return image;
}

} // namespace

ImageCanvas::ImageCanvas(QSize logicalSize, qreal devicePixelRatio)
    : logicalSize_(logicalSize)
    , image_(BlankImage(logicalSize, devicePixelRatio))
    , imageSize_(image_.deviceIndependentSize())
    , squareColumns_((logicalSize.width() + SquareSize - 1) / SquareSize)
    , painted_(static_cast<std::size_t>(squareColumns_)
                   * static_cast<std::size_t>((logicalSize.height() + SquareSize - 1) / SquareSize),
               0)
    , replaced_(painted_.size(), 0)
    , dirty_(QPoint(0, 0), logicalSize)
{
}

bool ImageCanvas::LineKey::operator==(const LineKey &other) const
{
    return Bits(from.x()) == Bits(other.from.x()) && Bits(from.y()) == Bits(other.from.y())
        && Bits(to.x()) == Bits(other.to.x()) && Bits(to.y()) == Bits(other.to.y())
        && color == other.color && width == other.width;
}

std::size_t ImageCanvas::StandingTable::Hash(const LineKey &key)
{
    std::uint64_t hash = 0;
    for (std::uint64_t part :
         {Bits(key.from.x()), Bits(key.from.y()), Bits(key.to.x()), Bits(key.to.y()),
          std::uint64_t {key.color.r} << 24 | std::uint64_t {key.color.g} << 16
              | std::uint64_t {key.color.b} << 8 | static_cast<std::uint64_t>(key.width)}) {
        hash = (hash ^ part) * 0x100000001b3ULL;
        hash ^= hash >> 29;
    }
    return static_cast<std::size_t>(hash);
}

void ImageCanvas::StandingTable::FreeSlots::operator()(Slot *slots) const
{
    std::free(slots);
}

ImageCanvas::StandingTable::Slot &ImageCanvas::StandingTable::Probe(const LineKey &key) const
{
    for (std::size_t i = Hash(key) & (StandingSlots - 1);; i = (i + 1) & (StandingSlots - 1)) {
        Slot &slot = slots_[i];
        if (slot.generation != generation_ || slot.key == key)
            return slot;
    }
}

const std::uint32_t *ImageCanvas::StandingTable::Find(const LineKey &key) const
{
    if (empty_)
        return nullptr;
    const Slot &slot = Probe(key);
    return slot.generation == generation_ ? &slot.stood : nullptr;
}

void ImageCanvas::StandingTable::Set(const LineKey &key, std::uint32_t stood)
{
    if (!slots_)
        slots_.reset(static_cast<Slot *>(std::calloc(StandingSlots, sizeof(Slot))));
    if (!slots_)
        throw std::bad_alloc();
    empty_ = false;
    Slot &slot = Probe(key);
    slot.key = key;
    slot.generation = generation_;
    slot.stood = stood;
}

ImageCanvas::~ImageCanvas() = default;

const QImage &ImageCanvas::Image() const
{
    FlushLines();
    return image_;
}

bool ImageCanvas::AlreadyStanding(std::size_t index, std::size_t batchStart) const
{
    const ReachingLine &line = queued_[index];
    const std::uint32_t *stood = standing_.Find(line.key);
    if (stood == nullptr)
        return false;
    // Since the line was last drawn, only lines of its own colour may have reached its pixels,
    // or lines that come again later in this batch: those set the pixels they share with it
    // last. Lines of this batch that were left out changed nothing. Its pixels lie within
    // `reach` of the segment in x and in y, so another line's can meet them only where the
    // segment passes through that line's box widened by `reach`.
    // The record is walked a run of one colour at a time, so the scene's rocks and the ship's
    // strokes of its own colour are passed over together.
    const QRectF &box = line.reached;
    const auto meets = [&box](const QRectF &near) {
        return !(near.right() < box.left() || box.right() < near.left() || near.bottom() < box.top()
                 || box.bottom() < near.top());
    };
    const std::size_t since = *stood;
    auto run = std::upper_bound(runs_.begin(), runs_.end(), since,
                                [](std::size_t i, const ColourRun &r) { return i < r.first; });
    if (run != runs_.begin())
        --run;
    for (; run != runs_.end(); ++run) {
        if (run->color == line.key.color || !meets(run->box))
            continue;
        const std::size_t end = run + 1 == runs_.end() ? drawn_.size() : (run + 1)->first;
        for (std::size_t i = std::max(since, run->first); i < end; ++i) {
            const DrawnLine &other = drawn_[i];
            if ((i >= batchStart && !other.painted) || !meets(other.reached))
                continue;
            if (!SegmentMeetsRect(
                    line.key.from, line.key.to,
                    other.reached.adjusted(-line.reach, -line.reach, line.reach, line.reach)))
                continue;
            const auto later = std::find_if(
                queued_.begin() + static_cast<std::ptrdiff_t>(index) + 1, queued_.end(),
                [&](const ReachingLine &q) { return q.key == other.key; });
            if (later == queued_.end())
                return false;
        }
    }
    return true;
}

void ImageCanvas::FlushLines() const
{
    if (queued_.empty())
        return;
    std::unique_ptr<QPainter> painter;
    std::vector<QLineF> &run = run_;
    Rgb runColor;
    int runWidth = 0;
    const auto paintRun = [&] {
        if (run.empty())
            return;
        if (!painter) {
            // The painter scales by the image's device pixel ratio, pen width included.
            painter = std::make_unique<QPainter>(&image_);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setCompositionMode(QPainter::CompositionMode_Source);
        }
        painter->setPen(
            QPen(ToQColor(runColor), runWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // Each line is rasterised on its own, in order, exactly as separate drawLine calls would.
        painter->drawLines(run.data(), static_cast<int>(run.size()));
        run.clear();
    };

    if (drawn_.size() + queued_.size() > DrawnLinesKept)
        ForgetDrawnLines();
    // A batch longer than the record is painted whole and leaves nothing recorded.
    const bool recorded = queued_.size() <= DrawnLinesKept;
    const std::size_t batchStart = drawn_.size();
    for (std::size_t i = 0; i < queued_.size(); ++i) {
        const ReachingLine &line = queued_[i];
        const bool standing = recorded && AlreadyStanding(i, batchStart);
        if (recorded) {
            if (runs_.empty() || !(runs_.back().color == line.key.color))
                runs_.push_back({line.key.color, drawn_.size(), line.reached});
            else
                runs_.back().box = runs_.back().box.united(line.reached);
            drawn_.push_back({line.key, line.reached, !standing});
        }
        if (standing)
            continue;
        if (!(line.key.color == runColor) || line.key.width != runWidth) {
            paintRun();
            runColor = line.key.color;
            runWidth = line.key.width;
        }
        run.emplace_back(line.key.from, line.key.to);
        const QRect touched = line.reached.toAlignedRect();
        dirty_ = dirty_.united(touched.intersected(QRect(QPoint(0, 0), logicalSize_)));
        MarkSquares(line);
    }
    paintRun();
    // Only now: a line that comes twice in the batch is judged both times by where it stood
    // before the batch, since its first time may have been left out on account of lines after it.
    for (std::size_t i = 0; recorded && i < queued_.size(); ++i)
        standing_.Set(queued_[i].key, static_cast<std::uint32_t>(batchStart + i + 1));
    queued_.clear();
}

void ImageCanvas::ForgetDrawnLines() const
{
    drawn_.clear();
    runs_.clear();
    standing_.Clear();
}

void ImageCanvas::Clear()
{
    // The fill covers whatever is still waiting to be drawn.
    queued_.clear();
    image_.fill(ToQColor(SpaceColor));
    ForgetDrawnLines();
    KeepReplacedSquares();
    std::fill(painted_.begin(), painted_.end(), 0);
    cleared_ = true;
    // Marked and not yet taken: a new canvas, or one at a new ratio, is marked whole.
    dirtyBeforeClear_ = dirtyBeforeClear_.united(dirty_);
    dirty_ = QRect();
}

void ImageCanvas::KeepReplacedSquares()
{
    for (std::size_t i = 0; i < painted_.size(); ++i)
        replaced_[i] |= painted_[i];
}

void ImageCanvas::MarkSquares(const ReachingLine &line) const
{
    const QRectF &box = line.reached;
    const int rows = static_cast<int>(painted_.size()) / squareColumns_;
    const int firstColumn = std::max(0, static_cast<int>(std::floor(box.left() / SquareSize)));
    const int lastColumn
        = std::min(squareColumns_ - 1, static_cast<int>(std::floor(box.right() / SquareSize)));
    const int firstRow = std::max(0, static_cast<int>(std::floor(box.top() / SquareSize)));
    const int lastRow = std::min(rows - 1, static_cast<int>(std::floor(box.bottom() / SquareSize)));
    // A short line marks its box; a long one, a beam across the screen, only the squares it
    // passes through.
    const bool alongTheLine = (lastColumn - firstColumn) * (lastRow - firstRow) > 4;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRectF square(column * SquareSize, row * SquareSize, SquareSize, SquareSize);
            if (alongTheLine
                && !SegmentMeetsRect(
                    line.key.from, line.key.to,
                    square.adjusted(-line.reach, -line.reach, line.reach, line.reach)))
                continue;
            painted_[static_cast<std::size_t>(row * squareColumns_ + column)] = 1;
        }
    }
}

QRegion ImageCanvas::SquaresRegion(const std::vector<std::uint8_t> &marked) const
{
    const QRect whole(QPoint(0, 0), logicalSize_);
    QRegion region;
    const int rows = static_cast<int>(marked.size()) / squareColumns_;
    for (int row = 0; row < rows; ++row) {
        // Runs of marked squares along the row, each one rectangle.
        int runStart = -1;
        for (int column = 0; column <= squareColumns_; ++column) {
            const bool on = column < squareColumns_
                && marked[static_cast<std::size_t>(row * squareColumns_ + column)] != 0;
            if (on && runStart < 0)
                runStart = column;
            else if (!on && runStart >= 0) {
                region += QRect(runStart * SquareSize, row * SquareSize,
                                (column - runStart) * SquareSize, SquareSize)
                              .intersected(whole);
                runStart = -1;
            }
        }
    }
    return region;
}

void ImageCanvas::SetPenColor(Rgb color)
{
    pen_ = color;
}

void ImageCanvas::SetPenWidth(int pixels)
{
    penWidth_ = pixels;
}

void ImageCanvas::Line(float x1, float y1, float x2, float y2)
{
    DrawSegment(ToPixels(x1, y1), ToPixels(x2, y2));
}

void ImageCanvas::MoveTo(float x, float y)
{
    current_ = ToPixels(x, y);
}

void ImageCanvas::LineTo(float x, float y)
{
    const QPointF end = ToPixels(x, y);
    DrawSegment(current_, end);
    current_ = end;
}

void ImageCanvas::SetDevicePixelRatio(qreal devicePixelRatio)
{
    if (devicePixelRatio == image_.devicePixelRatio())
        return;
    FlushLines();
    QImage resized = BlankImage(logicalSize_, devicePixelRatio);
    {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), image_.deviceIndependentSize()), image_);
    }
    image_ = resized;
    imageSize_ = image_.deviceIndependentSize();
    // The rescaled drawing may lie anywhere.
    std::fill(painted_.begin(), painted_.end(), 1);
    // The rescaled lines are not the lines the new ratio would draw.
    ForgetDrawnLines();
    dirty_ = QRect(QPoint(0, 0), logicalSize_);
}

QRegion ImageCanvas::TakeDirtyRegion()
{
    FlushLines();
    QRegion taken(dirty_);
    if (cleared_) {
        KeepReplacedSquares();
        taken = SquaresRegion(replaced_) + dirtyBeforeClear_;
        std::fill(replaced_.begin(), replaced_.end(), 0);
        dirtyBeforeClear_ = QRect();
        cleared_ = false;
    }
    dirty_ = QRect();
    return taken;
}

QRect ImageCanvas::TakeDirtyRect()
{
    return TakeDirtyRegion().boundingRect();
}

QRectF ImageCanvas::DeviceRect(const QRectF &logical) const
{
    const qreal ratio = image_.devicePixelRatio();
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio);
}

QPointF ImageCanvas::ToPixels(float x, float y)
{
    return QPointF(x * PixelsPerMillimetre, y * PixelsPerMillimetre);
}

void ImageCanvas::DrawSegment(QPointF from, QPointF to)
{
    // A square cap reaches up to half the pen width past each end, diagonally a little more;
    // one pixel more covers the rounding of the aliased line.
    const qreal reach = penWidth_ + 1;
    const qreal left = std::min(from.x(), to.x());
    const qreal right = std::max(from.x(), to.x());
    const qreal top = std::min(from.y(), to.y());
    const qreal bottom = std::max(from.y(), to.y());
    // Most ghosts a flip redraws lie off this screen: they are left out before anything else.
    if (right + reach <= 0 || bottom + reach <= 0 || left - reach >= imageSize_.width()
        || top - reach >= imageSize_.height())
        return;
    const QRectF reached(QPointF(left - reach, top - reach),
                         QPointF(right + reach, bottom + reach));
    queued_.push_back({{from, to, pen_, penWidth_}, reached, reach});
}

} // namespace astrodrift
