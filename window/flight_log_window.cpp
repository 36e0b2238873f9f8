#include "flight_log_window.h"

#include "flight_log_plots.h"
#include "flight_log_table.h"
#include "form1.h"
#include "placement.h"
#include "translations/languages.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace astrodrift {

namespace {

const QKeySequence FlightLogKey(Qt::CTRL | Qt::Key_L);

} // namespace

FlightLogWindow::FlightLogWindow(const FlightLog &log, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , log_(log)
{
    setObjectName(QStringLiteral("FlightLog"));
    setWindowTitle(tr("Flight log – Astrodrift"));
    setAccessibleName(tr("Flight log"));
    setAccessibleDescription(tr("Every second of the flight as data: the table, two plots, and "
                                "the table saved as CSV or copied. Esc closes the window."));

    model_ = new LogTableModel(log_, this);
    LogTable = new LogTableView(this);
    LogTable->setObjectName(QStringLiteral("LogTable"));
    LogTable->setAccessibleName(tr("Flight log table"));
    LogTable->setAccessibleDescription(
        tr("One row per second of the flight, from 0 to now; the engine column and the events "
           "are for the second that starts in that row"));
    LogTable->setHorizontalHeader(new LogHeaderView(LogTable));
    LogTable->setModel(model_);
    LogTable->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, LogTable));
    LogTable->setItemDelegate(new LogCellDelegate(LogTable));
    LogTable->verticalHeader()->hide();
    LogTable->setAlternatingRowColors(true);
    LogTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LogTable->setWordWrap(false);
    LogTable->setTabKeyNavigation(false);
    // Column widths from the headers alone: measuring 500 rows on every new second would cost
    // more than the move itself.
    QHeaderView *header = LogTable->horizontalHeader();
    QFont tableFont = LogTable->font();
    tableFont.setPointSizeF(tableFont.pointSizeF() * 0.9);
    LogTable->setFont(tableFont);
    header->setFont(tableFont);
    const QFontMetrics metrics(tableFont);
    for (int column = 0; column < model_->columnCount(); ++column) {
        int width = metrics.horizontalAdvance(LogTableModel::SampleText(column));
        for (const QString &line :
             model_->headerData(column, Qt::Horizontal).toString().split('\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        LogTable->setColumnWidth(column, width + 10);
    }
    header->setStretchLastSection(true);
    LogTable->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    LogTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    SpeedPlot = new PlotView(
        log_,
        [](const std::vector<LogRow> &rows, PlotSize size, PlotCanvas &canvas) {
            DrawSpeedPlot(rows, size, canvas, TranslateWithQt);
        },
        this);
    SpeedPlot->setObjectName(QStringLiteral("SpeedPlot"));
    SpeedPlot->setAccessibleName(tr("Speed and fuel against time"));
    VelocityPlot = new PlotView(
        log_,
        [](const std::vector<LogRow> &rows, PlotSize size, PlotCanvas &canvas) {
            DrawVelocityPlot(rows, size, canvas, TranslateWithQt);
        },
        this);
    VelocityPlot->setObjectName(QStringLiteral("VelocityPlot"));
    VelocityPlot->setAccessibleName(tr("Velocity diagram"));

    ButCopy = new QPushButton(tr("Copy"), this);
    ButCopy->setObjectName(QStringLiteral("ButCopy"));
    ButCopy->setAccessibleDescription(
        tr("Copies the table, tab-separated, for pasting into a spreadsheet"));
    ButSaveCsv = new QPushButton(tr("Save as CSV…"), this);
    ButSaveCsv->setObjectName(QStringLiteral("ButSaveCsv"));
    ButSaveCsv->setAccessibleDescription(tr("Saves the table as a file of comma-separated values"));
    connect(ButCopy, &QPushButton::clicked, this, &FlightLogWindow::CopyTable);
    connect(ButSaveCsv, &QPushButton::clicked, this, &FlightLogWindow::SaveCsv);

    auto *plots = new QHBoxLayout;
    plots->addWidget(SpeedPlot, 1);
    plots->addWidget(VelocityPlot, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButCopy);
    buttons->addWidget(ButSaveCsv);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LogTable, 4);
    layout->addLayout(plots, 5);
    layout->addLayout(buttons);

    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), FlightLogKey}) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    // Beside the game window on a 1366 x 768 screen, frame and task bar included.
    resize(700, 640);
    Describe();
}

void FlightLogWindow::Show(const LogChange &change)
{
    // The table follows the flight unless the student has scrolled back to read.
    QScrollBar *scroll = LogTable->verticalScrollBar();
    followEnd_ = followEnd_ || scroll->value() == scroll->maximum() || change.NewFlight;
    LogTable->HoldCellUpdates();
    model_->Apply(change, LogTable);
    SpeedPlot->Invalidate();
    VelocityPlot->Invalidate();
    // The view lays out its new row in the event loop's next pass, where it is painted too;
    // scrolling to it (which would lay it out at once) and the plots' new descriptions wait for
    // that pass, so the move itself pays only for the append.
    if (!catchUpPending_) {
        catchUpPending_ = true;
        QTimer::singleShot(0, this, &FlightLogWindow::CatchUp);
    }
}

void FlightLogWindow::CatchUp()
{
    catchUpPending_ = false;
    if (followEnd_)
        LogTable->scrollToBottom();
    LogTable->ReleaseCellUpdates();
    followEnd_ = false;
    Describe();
}

void FlightLogWindow::Describe()
{
    SpeedPlot->setAccessibleDescription(
        QString::fromStdString(SpeedPlotDescription(log_.Rows(), TranslateWithQt)));
    VelocityPlot->setAccessibleDescription(
        QString::fromStdString(VelocityPlotDescription(log_.Rows(), TranslateWithQt)));
}

std::optional<QString> FlightLogWindow::SaveCsvTo(const QString &path, CsvForm form) const
{
    // The reason as Qt or the system wrote it; where it names the file already, the sentence
    // does not name it again.
    const QString shownPath = QDir::toNativeSeparators(path);
    const auto refused = [&](const QString &reason) {
        if (reason.contains(shownPath) || reason.contains(path))
            return tr("The flight log was not saved (%1), and any file there before is unchanged.")
                .arg(reason);
        return tr("The flight log was not saved to %1 (%2), and any file there before is "
                  "unchanged.")
            .arg(shownPath, reason);
    };
    // A pipe or a device would be replaced by a plain file of the same name.
    const QFileInfo target(path);
    if (target.isDir())
        return refused(tr("that is a folder"));
    if (target.exists() && !target.isFile())
        return refused(tr("that is not an ordinary file"));

    QSaveFile file(path);
    const std::string csv = CsvText(log_.Rows(), form);
    // Unbuffered, so a write that does not fit fails here and not unseen at the commit; synced,
    // so the file is whole on the disk before it replaces the earlier one.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // A write that stops short is tried on, so that the failing one says why.
    for (std::size_t done = 0; written && done < csv.size();) {
        const qint64 wrote = file.write(csv.data() + done, static_cast<qint64>(csv.size() - done));
        written = wrote > 0;
        done += written ? static_cast<std::size_t>(wrote) : 0;
    }
    written = written && file.flush();
    int syncError = 0;
    if (written && ::fsync(file.handle()) != 0)
        syncError = errno;
    if (written && syncError == 0 && file.commit())
        return std::nullopt;
    const QString reason
        = syncError != 0 ? QString::fromLocal8Bit(std::strerror(syncError)) : file.errorString();
    return refused(reason);
}

CsvForm FlightLogWindow::DefaultCsvForm()
{
    return QLocale().decimalPoint() == QLatin1String(",") ? CsvForm::DecimalComma : CsvForm::Plain;
}

void FlightLogWindow::CopyTable() const
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(TabText(log_.Rows())));
}

QString FlightLogWindow::DefaultCsvPath()
{
    // The documents folder, or the home folder where there is none (a file dialog would open
    // in the current folder instead).
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString name
        = QStringLiteral("astrodrift-flight-%1.csv")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")));
    return QDir(folder).filePath(name);
}

void FlightLogWindow::SaveCsv()
{
    QFileDialog dialog(this, tr("Save the flight log as CSV"), DefaultCsvPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Where numbers are written with a decimal comma, the spreadsheet reads the plain form's
    // 12.5 as text: its own form comes first, the plain one beside it.
    const QString plain = tr("CSV files (*.csv)");
    const QString spreadsheet = tr("CSV for a spreadsheet with decimal commas, fields split by "
                                   "semicolons (*.csv)");
    const QString plainBeside = tr("Plain CSV with decimal points, fields split by commas (*.csv)");
    if (DefaultCsvForm() == CsvForm::DecimalComma)
        dialog.setNameFilters({spreadsheet, plainBeside});
    else
        dialog.setNameFilters({plain});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const CsvForm form
        = dialog.selectedNameFilter() == spreadsheet ? CsvForm::DecimalComma : CsvForm::Plain;
    if (const std::optional<QString> failure = SaveCsvTo(dialog.selectedFiles().constFirst(), form))
        QMessageBox::warning(this, tr("Flight log not saved"), *failure);
}

void FlightLogWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Back to the game, so the flight keys work at once.
    if (QWidget *game = parentWidget())
        game->activateWindow();
}

FlightLogController::FlightLogController(Form1 &game, const FlightState &flight)
    : QObject(&game)
    , game_(game)
    , flight_(flight)
{
    connect(&game_, &Form1::Answered, this, &FlightLogController::Follow);
    // Anywhere in the game window, also while a text box has the focus.
    auto *shortcut = new QShortcut(FlightLogKey, &game_);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &FlightLogController::Open);
}

void FlightLogController::Open()
{
    if (window_ == nullptr) {
        window_ = new FlightLogWindow(log_, &game_);
        // Made for 700 x 640; narrower beside the game down to 560 x 400 before it goes over it.
        PlaceSecondWindow(*window_, QSize(700, 640), QSize(560, 400));
        window_->Show(log_.Follow(flight_));
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void FlightLogController::Follow(const GameNews &news)
{
    // A new game's news ends a turn too: the fresh flight's first row.
    if (news.NewGame) {
        StartOver();
        return;
    }
    if (!news.TurnEnded)
        return;
    const LogChange change = log_.Follow(flight_);
    if (window_ != nullptr)
        window_->Show(change);
}

void FlightLogController::StartOver()
{
    log_.Clear();
    const LogChange change = log_.Follow(flight_);
    if (window_ != nullptr)
        window_->Show({0, change.OldCount, change.NewCount, true});
}

} // namespace astrodrift
