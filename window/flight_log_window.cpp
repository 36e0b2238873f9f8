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
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace astrodrift {

namespace {

const QKeySequence FlightLogKey(Qt::CTRL | Qt::Key_L);

// Paints a cell as plain text on its row's background. The style's own item painting lays out
// each cell's text anew and costs several times as much; the table repaints all its visible
// cells for every new second.
class PlainCellDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        else if (option.features & QStyleOptionViewItem::Alternate)
            painter->fillRect(option.rect, option.palette.alternateBase());
        painter->setPen(selected ? option.palette.highlightedText().color()
                                 : option.palette.text().color());
        const auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        painter->drawText(option.rect.adjusted(4, 0, -4, 0), int(align),
                          index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            QPen pen(option.palette.highlight().color(), 2);
            painter->setPen(pen);
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
    }
};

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
    LogTable = new QTableView(this);
    LogTable->setObjectName(QStringLiteral("LogTable"));
    LogTable->setAccessibleName(tr("Flight log table"));
    LogTable->setAccessibleDescription(
        tr("One row per second of the flight, from 0 to now; the engine column and the events "
           "are for the second that starts in that row"));
    LogTable->setModel(model_);
    LogTable->setItemDelegate(new PlainCellDelegate(LogTable));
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
    model_->Apply(change);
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

std::optional<QString> FlightLogWindow::SaveCsvTo(const QString &path) const
{
    QSaveFile file(path);
    const std::string csv = CsvText(log_.Rows());
    const bool saved = file.open(QIODevice::WriteOnly)
        && file.write(csv.data(), static_cast<qint64>(csv.size()))
            == static_cast<qint64>(csv.size())
        && file.commit();
    if (saved)
        return std::nullopt;
    const QString reason
        = QFileInfo(path).isDir() ? tr("that is a folder") : file.errorString().toLower();
    return tr("The flight log was not saved to %1 (%2), and any file there before is unchanged.")
        .arg(QDir::toNativeSeparators(path), reason);
}

void FlightLogWindow::CopyTable() const
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(TabText(log_.Rows())));
}

QString FlightLogWindow::DefaultCsvPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name
        = QStringLiteral("astrodrift-flight-%1.csv")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")));
    return QDir(folder).filePath(name);
}

void FlightLogWindow::SaveCsv()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save the flight log as CSV"),
                                                      DefaultCsvPath(), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = SaveCsvTo(path))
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
