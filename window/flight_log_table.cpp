#include "flight_log_table.h"

#include <array>

namespace astrodrift {

namespace {

struct Column
{
    const char *header; // with its unit, on two lines to keep the columns narrow
    const char *spoken; // the header's accessible name, its unit in words
    bool number;
    const char *sample; // a wide value, for the column's width
};

const std::array<Column, 12> Columns {{
    {"Time\n(s)", "Time in seconds", true, "000"},
    {"x\n(m)", "Position x in metres", true, "0000.0"},
    {"y\n(m)", "Position y in metres, downward", true, "0000.0"},
    {"vx\n(m/s)", "Velocity x in metres per second", true, "-000.0"},
    {"vy\n(m/s)", "Velocity y in metres per second, downward", true, "-000.0"},
    {"Speed\n(m/s)", "Speed in metres per second", true, "000.0"},
    {"Direction\n(\u00B0)", "Direction of travel in degrees", true, "000"},
    {"Heading\n(\u00B0)", "Heading in degrees", true, "000"},
    {"Engine", "Engine on or off during this second", false, "off"},
    {"Fuel", "Fuel left in units", true, "000"},
    {"Beams\nbroken", "Beams broken so far", true, "0"},
    {"Events", "What happened in this second", false, ""},
}};

// One decimal, with a dot whatever the locale, and no "-0.0" for a tiny negative residue.
QString Tenths(double value)
{
    QString text = QString::number(value, 'f', 1);
    if (text == QLatin1String("-0.0"))
        text = QStringLiteral("0.0");
    return text;
}

} // namespace

LogTableModel::LogTableModel(const FlightLog &log, QObject *parent)
    : QAbstractTableModel(parent)
    , log_(log)
    , shown_(static_cast<int>(log.Rows().size()))
{
}

void LogTableModel::Apply(const LogChange &change)
{
    if (change.NewFlight || change.NewCount < shown_) {
        beginResetModel();
        shown_ = change.NewCount;
        endResetModel();
        return;
    }
    const int lastKept = std::min(shown_, change.NewCount) - 1;
    if (change.Kept <= lastKept)
        Q_EMIT dataChanged(index(change.Kept, 0), index(lastKept, columnCount() - 1));
    if (change.NewCount > shown_) {
        beginInsertRows({}, shown_, change.NewCount - 1);
        shown_ = change.NewCount;
        endInsertRows();
    }
}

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
    switch (column) {
    case 0:
        return QString::number(row.Second);
    case 1:
        return Tenths(row.X);
    case 2:
        return Tenths(row.Y);
    case 3:
        return Tenths(row.VelX);
    case 4:
        return Tenths(row.VelY);
    case 5:
        return Tenths(row.Speed);
    case 6:
        return QString::number(row.Direction);
    case 7:
        return QString::number(row.Heading);
    case 8:
        return row.EngineOn ? QStringLiteral("on") : QStringLiteral("off");
    case 9:
        return QString::number(row.Fuel);
    case 10:
        return QString::number(row.BeamsBroken);
    case 11:
        return QString::fromStdString(EventsText(row));
    default:
        return {};
    }
}

QVariant LogTableModel::data(const QModelIndex &index, int role) const
{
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
    const Column &column = Columns[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(column.header);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return QString::fromUtf8(column.spoken);
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

} // namespace astrodrift
