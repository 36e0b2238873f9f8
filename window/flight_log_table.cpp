#include "flight_log_table.h"

#include "flightlog/log_table_text.h"
#include "translations/languages.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <array>

namespace astrodrift {

namespace {

// How each column is laid out; its texts come from log_table_text.h.
struct Column
{
    // Numbers are aligned right, other texts left.
    bool number;
    const char *sample; // a wide value, for the column's width
};

// A column's position here is the index passed to LogCellText and LogHeader, and the array's size
// is the model's column count, so the order must match theirs.
const std::array<Column, LogColumns> Columns {{
    {true, "000"},
    {true, "0000.0"},
    {true, "0000.0"},
    {true, "-000.0"},
    {true, "-000.0"},
    {true, "000.0"},
    {true, "000"},
    {true, "000"},
    {false, "off"},
    {true, "000"},
    {true, "0"},
    {false, ""},
}};

// Room between a cell's edges and its text, logical pixels.
constexpr int CellMargin = 4;

} // namespace

// shown_ is the row count the views have been told of, which can lag behind the log until Apply
// runs; last_ is a copy of the last of those rows.
LogTableModel::LogTableModel(const FlightLog &log, QObject *parent)
    : QAbstractTableModel(parent)
    , log_(log)
    , shown_(static_cast<int>(log.Rows().size()))
{
    if (shown_ > 0)
        last_ = log.Rows().back();
}

// Expects the log to hold the change already, because rows are read from it here. Existing rows
// are dealt with before new ones are announced. With 5 rows shown, Kept 4 and NewCount 6, row 4 is
// compared cell by cell and row 5 is inserted; with Kept 2, rows 2 to 4 are reported whole.
void LogTableModel::Apply(const LogChange &change, LogTableView *view)
{
    const auto remember = [&] {
        if (shown_ > 0)
            last_ = log_.Rows()[static_cast<std::size_t>(shown_ - 1)];
    };
    // Fewer rows or another flight cannot be told as changes to the rows shown, so the views start
    // afresh.
    if (change.NewFlight || change.NewCount < shown_) {
        beginResetModel();
        shown_ = change.NewCount;
        endResetModel();
        remember();
        return;
    }
    const int lastKept = std::min(shown_, change.NewCount) - 1;
    if (change.Kept == lastKept && lastKept == shown_ - 1) {
        // The last row rewritten by a move or a turn: only the cells that now read otherwise.
        const LogRow &row = log_.Rows()[static_cast<std::size_t>(lastKept)];
        for (int column = 0; column < columnCount(); ++column) {
            // The log has already overwritten the row, so the former text can only come from the
            // copy in last_.
            if (CellText(row, column) != CellText(last_, column))
                Q_EMIT dataChanged(index(lastKept, column), index(lastKept, column));
        }
    } else if (change.Kept <= lastKept) {
        Q_EMIT dataChanged(index(change.Kept, 0), index(lastKept, columnCount() - 1));
    }
    if (change.NewCount > shown_) {
        // The view notes its scroll state and size here, which must happen while the rows are not
        // yet inserted.
        if (view != nullptr)
            view->ExpectAppended(shown_);
        // Both ends are inclusive: going from 5 rows to 7 announces rows 5 and 6.
        beginInsertRows({}, shown_, change.NewCount - 1);
        shown_ = change.NewCount;
        endInsertRows();
    }
    remember();
}

// A table's cells have no children, so a valid parent has no rows.
int LogTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : shown_;
}

int LogTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Columns.size());
}

QString LogTableModel::SampleText(int column)
{
    return QString::fromUtf8(Columns.at(static_cast<std::size_t>(column)).sample);
}

QString LogTableModel::CellText(const LogRow &row, int column)
{
    // The decimal point of the language the program speaks (main.cpp makes it the default).
    return QString::fromStdString(
        LogCellText(row, column, TranslateWithQt, QLocale().decimalPoint().toStdString()));
}

QVariant LogTableModel::data(const QModelIndex &index, int role) const
{
    // Checked against shown_, not the log's size, so that a row not yet announced is not handed
    // out.
    if (!index.isValid() || index.row() >= shown_ || index.column() >= columnCount())
        return {};
    const LogRow &row = log_.Rows()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return CellText(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (Columns[static_cast<std::size_t>(index.column())].number
                                          ? Qt::AlignRight
                                          : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant LogTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(LogHeader(section, TranslateWithQt));
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return QString::fromStdString(LogSpokenHeader(section, TranslateWithQt));
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

SteadyScrollBar::Look SteadyScrollBar::Now() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        static_cast<int>(option.state), minimum() == maximum()};
}

void SteadyScrollBar::sliderChange(SliderChange change)
{
    // A longer range often leaves the slider on the same pixels, and then the base class's repaint
    // is skipped. The first paint must have happened, or there is nothing to compare with.
    if (paintedOnce_ && change != SliderOrientationChange && Now() == painted_)
        return;
    QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent *event)
{
    painted_ = Now();
    paintedOnce_ = true;
    QScrollBar::paintEvent(event);
}

LogHeaderView::LogHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize LogHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    const QString text = model() != nullptr
        ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
        : QString();
    const auto at = static_cast<std::size_t>(logicalIndex);
    // The cache grows on demand, and an entry is measured again when its text, font or style
    // differs, so a change of language or theme is noticed.
    if (at >= measured_.size())
        measured_.resize(at + 1);
    std::optional<Measured> &known = measured_[at];
    if (!known || known->text != text || known->font != font() || known->style != style())
        known
            = Measured {text, font(), style(), QHeaderView::sectionSizeFromContents(logicalIndex)};
    return known->size;
}

void LogTableView::ExpectAppended(int firstNewRow)
{
    appendedFrom_ = firstNewRow;
    scrolledBefore_ = verticalScrollBar()->maximum() > 0;
    roomBefore_ = viewport()->size();
}

void LogTableView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QList<int> &roles)
{
    if (holding_) {
        // The roles are dropped; the replay passes none, which Qt takes to mean that any role may
        // have changed.
        held_.emplace_back(topLeft, bottomRight);
        return;
    }
    QTableView::dataChanged(topLeft, bottomRight, roles);
}

void LogTableView::ReleaseCellUpdates()
{
    holding_ = false;
    // held_ is emptied before the replay, and indexes that are no longer valid are passed over.
    for (const auto &[topLeft, bottomRight] : std::exchange(held_, {})) {
        if (topLeft.isValid() && bottomRight.isValid())
            QTableView::dataChanged(topLeft, bottomRight);
    }
}

void LogTableView::doItemsLayout()
{
    if (appendedFrom_ < 0) {
        QTableView::doItemsLayout();
        return;
    }
    // The rows keep their height and the columns their width: only the scroll range grows,
    // and the new rows are painted where they show.
    const int top = rowViewportPosition(appendedFrom_);
    // Cleared at once, so the short path serves one layout only and later ones are full unless
    // rows are announced again.
    appendedFrom_ = -1;
    // The first rows past the bottom bring the scroll bar, which narrows the rows: all of
    // them are laid out and painted again.
    const int offset = verticalHeader()->offset();
    updateGeometries();
    if (!scrolledBefore_ || viewport()->size() != roomBefore_
        || !verticalScrollBar()->isVisible()) {
        QTableView::doItemsLayout();
        return;
    }
    // At the end of the range the last row sits on the bottom edge; one more row moves the
    // rows to the top of the row the scroll bar shows: the pixels move with them.
    if (const int shift = offset - verticalHeader()->offset(); shift != 0)
        viewport()->scroll(0, shift);
    // In a viewport 300 pixels high, new rows starting at 280 repaint from 280 down; starting at
    // 300 or beyond, they need no paint here.
    if (top < viewport()->height())
        viewport()->update(QRect(0, std::max(top, 0), viewport()->width(), viewport()->height()));
}

// Shared by paint and helpEvent, so the tool tip appears for the texts that were cut. A cell 40
// pixels wide leaves 32 for its text.
QString LogCellDelegate::ShownText(const QString &text, const QFontMetrics &metrics, int cellWidth)
{
    return metrics.elidedText(text, Qt::ElideRight, cellWidth - 2 * CellMargin);
}

void LogCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    // Selection wins over the alternate row colour; a cell with neither keeps the background
    // already there.
    if (selected)
        painter->fillRect(option.rect, option.palette.highlight());
    else if (option.features & QStyleOptionViewItem::Alternate)
        painter->fillRect(option.rect, option.palette.alternateBase());
    painter->setPen(selected ? option.palette.highlightedText().color()
                             : option.palette.text().color());
    const auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const QString text = index.data(Qt::DisplayRole).toString();
    // Most cells fit, and measuring them is quicker than eliding them.
    const QRect room = option.rect.adjusted(CellMargin, 0, -CellMargin, 0);
    if (!text.isEmpty()) {
        painter->drawText(room, int(align),
                          option.fontMetrics.horizontalAdvance(text) <= room.width()
                              ? text
                              : ShownText(text, option.fontMetrics, option.rect.width()));
    }
    if (option.state & QStyle::State_HasFocus) {
        QPen pen(option.palette.highlight().color(), 2);
        painter->setPen(pen);
        // The pen is 2 pixels wide and centred on the outline, so the inset of 1 keeps the focus
        // frame inside the cell.
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
}

bool LogCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (ShownText(text, option.fontMetrics, option.rect.width()) == text) {
        QToolTip::hideText();
        return false;
    }
    // Given the cell's rectangle, Qt hides the tip once the mouse leaves the cell.
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    return true;
}

} // namespace astrodrift
