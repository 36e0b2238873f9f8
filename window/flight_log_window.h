#pragma once

// The flight log: a second window beside the game that shows the flight as data, every second
// in a table, speed and fuel against time, the velocity diagram, and the table saved as CSV or
// copied for a spreadsheet. It follows the game live and remembers nothing between runs.

#include "flightlog/flight_log.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>
#include <optional>

class QPushButton;

namespace astrodrift {

class Form1;
class LogTableModel;
class LogTableView;
struct GameNews;
class PlotView;

// The window "FlightLog": its table "LogTable", the plots "SpeedPlot" and "VelocityPlot", and
// the buttons "ButSaveCsv" and "ButCopy". Esc or Ctrl+L closes it.
class FlightLogWindow final : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(astrodrift::FlightLogWindow)

public:
    FlightLogWindow(const FlightLog &log, QWidget *parent);

    // Shows what one FlightLog::Follow changed.
    void Show(const LogChange &change);
    // Writes the table as CSV through a QSaveFile: every write checked and the file on the
    // disk before it takes the name, so a failed write (a full disk) leaves any earlier file
    // whole. A name that is a folder, a pipe or a device is refused. Returns the one-sentence
    // message for the player when it failed.
    std::optional<QString> SaveCsvTo(const QString &path, CsvForm form = CsvForm::Plain) const;
    // The form the save dialog picks first: the spreadsheet's own where the user's numbers
    // have a decimal comma, else the plain one.
    static CsvForm DefaultCsvForm();
    // Puts the table on the clipboard, tab-separated.
    void CopyTable() const;
    // The name the save dialog offers: astrodrift-flight-2026-12-22-1405.csv, in the
    // documents folder.
    static QString DefaultCsvPath();
    const FlightLog &Log() const { return log_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void SaveCsv();
    // What waits for the event loop after a change: following the table's end, descriptions.
    void CatchUp();
    void Describe();

    const FlightLog &log_;
    LogTableModel *model_ = nullptr;
    LogTableView *LogTable = nullptr;
    PlotView *SpeedPlot = nullptr;
    PlotView *VelocityPlot = nullptr;
    QPushButton *ButSaveCsv = nullptr;
    QPushButton *ButCopy = nullptr;
    bool followEnd_ = true;
    bool catchUpPending_ = false;
};

// Keeps the log of the game's flight from its start, whether or not the window is open, and
// opens the window on Ctrl+L anywhere in the game window or from the canvas menu.
class FlightLogController final : public QObject
{
public:
    // Follows the news of every command the game's session answers, as the game window passes
    // it on: a new game starts the log again, every other end of a turn brings its rows up to
    // the flight.
    FlightLogController(Form1 &game, const FlightState &flight);

    // Opens the window, or raises it when it is open.
    void Open();
    const FlightLog &Log() const { return log_; }

private:
    void Follow(const GameNews &news);
    void StartOver();

    Form1 &game_;
    const FlightState &flight_;
    FlightLog log_;
    FlightLogWindow *window_ = nullptr; // made at the first Open
};

} // namespace astrodrift
