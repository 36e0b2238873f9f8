#pragma once

// The flight log's table: one row per logged second, shown by a QTableView. New seconds are
// appended and a turn rewrites only the last row; only a new game resets it.

#include "flightlog/flight_log.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <optional>
#include <utility>
#include <vector>

namespace astrodrift {

class LogTableView;

class LogTableModel final : public QAbstractTableModel
{
public:
    explicit LogTableModel(const FlightLog &log, QObject *parent = nullptr);

    // Shows what one FlightLog::Follow changed; view, when given, lays out only what was
    // appended.
    void Apply(const LogChange &change, LogTableView *view = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Text as wide as the column's usual values, for its width.
    static QString SampleText(int column);
    // A cell's text as the table shows it.
    static QString CellText(const LogRow &row, int column);

private:
    const FlightLog &log_;
    int shown_ = 0; // rows the views know of
    LogRow last_; // the last row as the views show it, to tell which of its cells a turn changed
};

// A scroll bar that paints again only when it shows something else: a flight of hundreds of
// seconds grows the range by one each second, which mostly leaves the handle where it was,
// and the style's scroll bar costs more to paint than the new row.
class SteadyScrollBar final : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // What the style draws that a new range or value can change.
    struct Look
    {
        QRect handle;
        int state = 0; // the style's flags: enabled, pressed, under the mouse
        bool empty = false; // nothing to scroll
        friend bool operator==(const Look &, const Look &) = default;
    };
    Look Now() const;

    Look painted_;
    bool paintedOnce_ = false;
};

// The table's column headers. The view asks for the headers' size hint at every layout, which
// is at every new second, and Qt measures each header text anew each time: here each section's
// size is measured once per text, font and style.
class LogHeaderView final : public QHeaderView
{
public:
    // Clickable and highlighting the current column, as a table view's own header is.
    explicit LogHeaderView(QWidget *parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // A section's size, and what it was measured for.
    struct Measured
    {
        QString text;
        QFont font;
        const QStyle *style = nullptr;
        QSize size;
    };
    mutable std::vector<std::optional<Measured>> measured_; // by logical index
};

// The log's table view. A new second appended at the end lays out and paints its own row
// only: the rows above keep their pixels, and scroll with them.
class LogTableView final : public QTableView
{
public:
    using QTableView::QTableView;

    // The next layout follows rows appended from this one on, and nothing else.
    void ExpectAppended(int firstNewRow);
    void doItemsLayout() override;
    // Cells that change while held are painted again at the release, after the view has
    // scrolled to its new end: the rows it scrolls keep their pixels, moved, and a cell marked
    // before the scroll would be painted where its row was.
    void HoldCellUpdates() { holding_ = true; }
    void ReleaseCellUpdates();

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = {}) override;

private:
    int appendedFrom_ = -1;
    bool holding_ = false;
    std::vector<std::pair<QPersistentModelIndex, QPersistentModelIndex>> held_;
    // Before the rows were appended: whether the rows already scrolled, and their room.
    bool scrolledBefore_ = false;
    QSize roomBefore_;
};

// Paints a cell as plain text on its row's background. The style's own item painting lays out
// each cell's text anew and costs several times as much. A text too long for its cell (the
// events of a busy second, in a narrow window or a longer language) ends in "…", and its
// tooltip shows the whole.
class LogCellDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text as a cell this wide shows it, in these metrics.
    static QString ShownText(const QString &text, const QFontMetrics &metrics, int cellWidth);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};

} // namespace astrodrift
