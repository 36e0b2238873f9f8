#pragma once

// The flight log's table: one row per logged second, shown by a QTableView. New seconds are
// appended and a turn rewrites only the last row; only a new game resets it.

#include "flightlog/flight_log.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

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

private:
    int appendedFrom_ = -1;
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
