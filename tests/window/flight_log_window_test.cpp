// The flight log window, opened from the game as a player would open it, following the game
// live, saving and copying its table; and its screenshots after the record route and a crash.

#include "flightlog/flight_log.h"
#include "support/window_fixture.h"
#include "tests/support/routes.h"
#include "translations/languages.h"
#include "window/flight_log_plots.h"
#include "window/flight_log_table.h"
#include "window/flight_log_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace astrodrift {
namespace {

// Up through beam 4 in second 8, then thrusting right into rock 8 in second 11.
constexpr std::string_view BeamThenCrash = "H15 T H10 T H0 T R T T T T T T H90 T T T";
const std::vector<double> BottomEdgeStart {0.5, 0.3, 0.25};

class FlightLogWindowTest : public WindowFixture
{
protected:
    QWidget *LogWindow() { return form->findChild<QWidget *>(QStringLiteral("FlightLog")); }
    bool LogShown() { return LogWindow() != nullptr && LogWindow()->isVisible(); }
    template<typename W> W *InLog(const char *name)
    {
        W *widget = LogWindow()->findChild<W *>(QString::fromLatin1(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no log control named ") + name);
        return widget;
    }
    QTableView *Table() { return InLog<QTableView>("LogTable"); }
    QString Cell(int row, int column)
    {
        return Table()->model()->index(row, column).data().toString();
    }
    int Rows() { return Table()->model()->rowCount(); }
    const std::vector<LogRow> &ControllerLog()
    {
        return static_cast<FlightLogWindow *>(LogWindow())->Log().Rows();
    }

    // A plot's description once the log has caught up with the event loop, as a screen reader
    // would ask for it.
    QString Description(const char *plot)
    {
        QApplication::processEvents();
        return InLog<QWidget>(plot)->accessibleDescription();
    }
    void OpenLog()
    {
        QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
        ASSERT_TRUE(LogShown());
    }
    void Fly(std::string_view moves)
    {
        for (const RouteMove &move : ParseRouteMoves(moves))
            Play(move);
    }
    // Whether the window has become the active one: the keyboard's. (The log window shares
    // the game's activation, so isActiveWindow cannot tell them apart.)
    static bool Active(QWidget *window)
    {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == window; });
    }
    // Hands the keyboard back to the game window, as a click on it would.
    void BackToGame()
    {
        form->activateWindow();
        ASSERT_TRUE(Active(form.get()));
    }
};

// Which control of the game window has the focus when Ctrl+L is pressed.
class CtrlLTest : public FlightLogWindowTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(CtrlLTest, OpensTheLogWhereverTheFocusIsAndEscOrCtrlLCloseIt)
{
    Open(TopEdgeStart);
    // The help text takes the focus on the intro panel, the name box on the race-complete
    // panel, the others while flying.
    const QString focus = QString::fromLatin1(GetParam());
    if (focus == QLatin1String("TextOver")) {
        PrepareCrashThroughTheLastBeam();
        Click("ButAcc(0)");
    } else if (focus != QLatin1String("Help")) {
        Click("ButOk(0)");
    }
    QWidget *control = Find<QWidget>(GetParam());
    control->setFocus();
    ASSERT_TRUE(control->hasFocus());
    const QString textBefore
        = qobject_cast<QLineEdit *>(control) ? qobject_cast<QLineEdit *>(control)->text() : "";

    QTest::keyClick(control, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(LogShown());
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        EXPECT_EQ(box->text(), textBefore) << "the key went to the box";
    }
    QWidget *log = LogWindow();
    EXPECT_TRUE(log->isWindow());
    EXPECT_EQ(log->windowTitle(), QString::fromUtf8("Flight log \u2013 Astrodrift"));
    EXPECT_FALSE(log->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_NE(log->minimumSize(), log->maximumSize()) << "resizable";
    // Beside the 640-pixel game window on a 1366 x 768 screen, with room for frames.
    EXPECT_LE(log->width(), 1366 - 640 - 16);
    EXPECT_LE(log->height(), 768 - 80);
    ASSERT_TRUE(Active(log));

    QTest::keyClick(Table(), Qt::Key_Escape);
    EXPECT_FALSE(LogShown());
    BackToGame();
    control->setFocus();
    QTest::keyClick(control, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(LogShown());
    ASSERT_TRUE(Active(log));
    QTest::keyClick(InLog<QWidget>("ButCopy"), Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(LogShown());
}

INSTANTIATE_TEST_SUITE_P(Focus, CtrlLTest,
                         ::testing::Values("ButAcc(1)", "TextAngle", "Help", "TextOver"),
                         [](const auto &info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

TEST_F(FlightLogWindowTest, TheCanvasMenuOpensTheLogAndControlsKeepTheirOwnMenus)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    const auto rightClick = [&](QWidget *target, QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    };
    // On a button no canvas menu opens.
    EXPECT_EQ(rightClick(Button("ButRestart"), QPoint(5, 5)), nullptr);

    QMenu *menu = rightClick(form.get(), QPoint(300, 300));
    ASSERT_NE(menu, nullptr);
    const QList<QAction *> actions = menu->actions();
    const auto item = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
        return action->text() == QString::fromUtf8("Flight log\u2026");
    });
    ASSERT_NE(item, actions.end());
    EXPECT_EQ((*item)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    (*item)->trigger();
    menu->close();
    EXPECT_TRUE(LogShown());

    // Opening it again raises the same window.
    QWidget *log = LogWindow();
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(LogWindow(), log);
    EXPECT_EQ(form->findChildren<QWidget *>(QStringLiteral("FlightLog")).size(), 1);
    EXPECT_TRUE(form->accessibleDescription().contains("Ctrl+L"));
}

TEST_F(FlightLogWindowTest, FollowsMovesTurnsAndHeadingsAndRestartEmptiesIt)
{
    Open(LeftEdgeStart);
    OpenLog();
    EXPECT_EQ(Rows(), 1);
    BackToGame();
    Click("ButOk(0)");
    Click("ButAcc(1)", 2);
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(2, 0), "2");
    EXPECT_EQ(Cell(2, 1), "120.0"); // 5 mm + 0.25 + 0.75, times 20
    EXPECT_EQ(Cell(2, 5), "20.0");
    EXPECT_EQ(Cell(1, 8), "on");
    EXPECT_EQ(Cell(2, 9), "198");
    Click("ButRotate(0)");
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(2, 7), "105");
    TypeHeading("200");
    EXPECT_EQ(Cell(2, 7), "200");
    EXPECT_TRUE(Description("SpeedPlot").contains("over 2 s"));

    random->Append(LeftEdgeStart);
    Click("ButRestart");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 5), "0.0");
    EXPECT_EQ(Cell(0, 7), "90");
    EXPECT_TRUE(Description("SpeedPlot").contains("over 0 s"));
}

TEST_F(FlightLogWindowTest, ACrashStaysInTheLogUntilTheNextGameAndMovesMadeWhileClosedAreThere)
{
    Open(BottomEdgeStart);
    Click("ButOk(0)");
    // Flown with the log closed: it follows all the same.
    Fly(BeamThenCrash.substr(0, 21));
    OpenLog();
    BackToGame();
    Fly(BeamThenCrash.substr(21));
    ASSERT_TRUE(flight.Crashed);
    ASSERT_EQ(Rows(), 13);
    EXPECT_EQ(Cell(8, 11), "beam 4 broken");
    EXPECT_EQ(Cell(9, 10), "1");
    EXPECT_EQ(Cell(11, 11), "rock hit");
    EXPECT_TRUE(Description("SpeedPlot").contains("hit a rock between 11 s"));
    EXPECT_TRUE(Description("VelocityPlot").contains("12 thrusts"));
    TypeHeading("45");
    EXPECT_EQ(Rows(), 13);
    EXPECT_EQ(Cell(11, 11), "rock hit");
}

// In German the events of a second run longer than in English: in a cell too narrow for them
// they end in "…", and the tooltip shows them whole.
TEST_F(FlightLogWindowTest, EventsTooLongForTheirCellEndInAnEllipsisWithTheWholeAsATooltip)
{
    ASSERT_EQ(InstallTranslations(QStringLiteral("de")), QStringLiteral("de"));
    struct BackToEnglish
    {
        ~BackToEnglish() { RemoveTranslations(); }
    } backToEnglish;
    Open(BottomEdgeStart);
    Click("ButOk(0)");
    Fly(BeamThenCrash);
    OpenLog();
    LogWindow()->resize(620, LogWindow()->height());
    QApplication::processEvents();
    const QModelIndex beam = Table()->model()->index(8, 11);
    const QString events = beam.data().toString();
    ASSERT_EQ(events, QStringLiteral("Strahl 4 durchbrochen"));
    const QRect cell = Table()->visualRect(beam);
    const QString shown = LogCellDelegate::ShownText(events, Table()->fontMetrics(), cell.width());
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(events.startsWith(shown.chopped(1)));
    EXPECT_LE(Table()->fontMetrics().horizontalAdvance(shown), cell.width() - 8);

    const auto tooltipAt = [&](const QModelIndex &index) {
        Table()->scrollTo(index);
        const QPoint at = Table()->visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, Table()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(Table()->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(beam), events);
    // A cell whose text fits shows no tooltip (the last one fades out first).
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    EXPECT_EQ(tooltipAt(Table()->model()->index(8, 0)), QString());
    EXPECT_EQ(LogCellDelegate::ShownText(QStringLiteral("8"), Table()->fontMetrics(), 40), "8");
}

TEST_F(FlightLogWindowTest, ColumnHeadersNameTheirUnitsForAScreenReader)
{
    Open(LeftEdgeStart);
    OpenLog();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(Table());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->columnCount(), 12);
    QAccessibleInterface *cell = table->tableInterface()->cellAt(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "100.0");
    // The header cells, among the table's children (columnHeaderCells would hand back copies
    // nobody frees).
    QStringList headers;
    for (int i = 0; i < table->childCount(); ++i) {
        if (QAccessibleInterface *child = table->child(i);
            child != nullptr && child->role() == QAccessible::ColumnHeader)
            headers << child->text(QAccessible::Name);
    }
    ASSERT_EQ(headers.size(), 12);
    EXPECT_EQ(headers[0], "Time in seconds");
    EXPECT_EQ(headers[1], "Position x in metres");
    EXPECT_EQ(headers[5], "Speed in metres per second");
    EXPECT_EQ(headers[11], "What happened in this second");
    EXPECT_EQ(Table()->model()->headerData(1, Qt::Horizontal).toString(), "x\n(m)");
    for (const char *plot : {"SpeedPlot", "VelocityPlot"})
        EXPECT_FALSE(Description(plot).isEmpty()) << plot;
}

// The table's header measures its texts once, yet is as tall as Qt's own header over the same
// texts, also after new rows and after a change of font; and it is clickable and highlights
// the current column as a table view's own header does.
TEST_F(FlightLogWindowTest, TheHeaderIsAsTallAsQtsOwnAfterNewRowsAndANewFont)
{
    Open(LeftEdgeStart);
    OpenLog();
    QHeaderView *header = Table()->horizontalHeader();
    EXPECT_TRUE(header->sectionsClickable());
    EXPECT_TRUE(header->highlightSections());
    QHeaderView plain(Qt::Horizontal);
    plain.setModel(Table()->model());
    const auto same = [&](const char *when) {
        plain.setFont(header->font());
        EXPECT_EQ(header->sizeHint().height(), plain.sizeHint().height()) << when;
    };
    same("when opened");
    BackToGame();
    Click("ButOk(0)");
    Click("ButAcc(1)", 2);
    QApplication::processEvents();
    same("after three moves");
    const int before = header->sizeHint().height();
    QFont larger = header->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    header->setFont(larger);
    EXPECT_GT(header->sizeHint().height(), before);
    same("in a font twice as large");
}

TEST_F(FlightLogWindowTest, SaveWritesTheCsvAndAFailedSaveSaysSoInOneSentence)
{
    Open(LeftEdgeStart);
    Click("ButOk(0)");
    Click("ButAcc(1)", 3);
    OpenLog();
    auto *log = static_cast<FlightLogWindow *>(LogWindow());
    const std::string expected = CsvText(ControllerLog());
    // A decimal comma in the user's locale changes nothing in the file.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("flight.csv"));
    EXPECT_EQ(log->SaveCsvTo(path), std::nullopt);
    QLocale::setDefault(before);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), expected);

    // A folder as the name: nothing in it changes.
    QDir(folder.path()).mkdir(QStringLiteral("reports"));
    const QString inside = folder.filePath(QStringLiteral("reports/earlier.csv"));
    {
        QFile earlier(inside);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    const std::optional<QString> refused = log->SaveCsvTo(folder.filePath("reports"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(QStringLiteral("reports")));
    EXPECT_TRUE(refused->endsWith('.'));
    EXPECT_EQ(refused->count(QStringLiteral(". ")), 0) << refused->toStdString();
    QFile earlier(inside);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
    EXPECT_EQ(QDir(folder.filePath("reports")).entryList(QDir::Files),
              QStringList {QStringLiteral("earlier.csv")});

    // A folder that does not exist.
    EXPECT_TRUE(log->SaveCsvTo(folder.filePath(QStringLiteral("missing/flight.csv"))).has_value());

    EXPECT_TRUE(QRegularExpression(QStringLiteral("/astrodrift-flight-\\d{4}-\\d\\d-\\d\\d-\\d{4}"
                                                  "\\.csv$"))
                    .match(FlightLogWindow::DefaultCsvPath())
                    .hasMatch())
        << FlightLogWindow::DefaultCsvPath().toStdString();
}

// A place where the next file does not fit: a tmpfs of a few KiB filled up, where the machine
// lets the test mount one; else a folder whose files may not grow past 1 KiB (the write fails
// all the same, with "file too large").
class FullPlace
{
public:
    FullPlace()
    {
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                           "size=16k")
            == 0;
    }
    ~FullPlace()
    {
        Unlimit();
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    QString FilePath(const char *name) const { return folder_.filePath(QString::fromLatin1(name)); }
    // Fills what space is left, or sets the limit.
    void Fill()
    {
        if (mounted_) {
            QFile filler(FilePath("filler"));
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                throw std::runtime_error("cannot fill the tmpfs");
            const QByteArray block(512, 'x');
            while (filler.write(block) == block.size()) { }
            return;
        }
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        limited_ = true;
    }
    void Unlimit()
    {
        if (limited_)
            ::setrlimit(RLIMIT_FSIZE, &before_);
        limited_ = false;
    }
    bool Mounted() const { return mounted_; }
    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files); }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit before_ {};
};

TEST_F(FlightLogWindowTest, ASaveThatDoesNotFitKeepsTheEarlierFileAndSaysSoInOneSentence)
{
    Open(RecordRoute.startDraws);
    Click("ButOk(0)");
    Fly(RecordRoute.moves);
    OpenLog();
    auto *log = static_cast<FlightLogWindow *>(LogWindow());
    ASSERT_GT(CsvText(ControllerLog()).size(), 4096u) << "too small a flight to fill the disk";

    FullPlace place;
    const QString earlierPath = place.FilePath("flight.csv");
    {
        QFile earlier(earlierPath);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("time (s),x (m)\r\n0,835\r\n");
    }
    place.Fill();
    const QStringList filesBefore = place.Files();
    for (const char *name : {"flight.csv", "new.csv"}) {
        SCOPED_TRACE(name);
        for (CsvForm form : {CsvForm::Plain, CsvForm::DecimalComma}) {
            const std::optional<QString> failure = log->SaveCsvTo(place.FilePath(name), form);
            ASSERT_TRUE(failure.has_value()) << "said saved";
            EXPECT_TRUE(failure->contains(QDir::toNativeSeparators(place.FilePath(name))));
            EXPECT_TRUE(
                failure->contains(place.Mounted() ? "No space left on device" : "File too large"))
                << failure->toStdString();
            EXPECT_TRUE(failure->endsWith('.'));
            EXPECT_EQ(failure->count(QStringLiteral(". ")), 0) << failure->toStdString();
            // Neither a cut file nor a left-over temporary one.
            EXPECT_EQ(place.Files(), filesBefore);
        }
    }
    place.Unlimit();
    QFile earlier(earlierPath);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "time (s),x (m)\r\n0,835\r\n");
}

TEST_F(FlightLogWindowTest, ASaveOntoAPipeIsRefusedAndLeavesThePipe)
{
    Open(LeftEdgeStart);
    OpenLog();
    auto *log = static_cast<FlightLogWindow *>(LogWindow());
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("flight.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::optional<QString> refused = log->SaveCsvTo(pipe);
    ASSERT_TRUE(refused.has_value()) << "said saved";
    EXPECT_EQ(*refused,
              QStringLiteral("The flight log was not saved to %1 (that is not an "
                             "ordinary file), and any file there before is unchanged.")
                  .arg(pipe));
    struct stat status
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "replaced by a file";
}

// The save dialog as the player meets it, in a locale with a decimal point and with a comma.
TEST_F(FlightLogWindowTest, TheSaveDialogPicksTheSpreadsheetsFormWhereNumbersHaveADecimalComma)
{
    Open(LeftEdgeStart);
    Click("ButOk(0)");
    Click("ButAcc(1)", 3);
    OpenLog();
    const QLocale before;
    struct Case
    {
        QLocale locale;
        int filters;
        CsvForm form;
    };
    for (const Case &c :
         {Case {QLocale(QLocale::German, QLocale::Germany), 2, CsvForm::DecimalComma},
          Case {QLocale(QLocale::English, QLocale::UnitedStates), 1, CsvForm::Plain}}) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("flight.csv"));
        QStringList filters;
        QString selected;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            filters = dialog->nameFilters();
            selected = dialog->selectedNameFilter();
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides it
        });
        QTest::mouseClick(InLog<QPushButton>("ButSaveCsv"), Qt::LeftButton);
        ASSERT_EQ(filters.size(), c.filters) << filters.join('|').toStdString();
        EXPECT_EQ(selected, filters.front());
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll().toStdString(), CsvText(ControllerLog(), c.form));
    }
    QLocale::setDefault(before);
}

TEST_F(FlightLogWindowTest, CopyPutsTheTableOnTheClipboardTabSeparated)
{
    Open(LeftEdgeStart);
    Click("ButOk(0)");
    Click("ButAcc(1)", 2);
    OpenLog();
    QTest::mouseClick(InLog<QPushButton>("ButCopy"), Qt::LeftButton);
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_EQ(text.toStdString(), TabText(ControllerLog()));
    EXPECT_TRUE(text.startsWith(QStringLiteral("time (s)\tx (m)\t")));
    EXPECT_EQ(text.count('\n'), 4);
}

// The log window after the record route and after a crash, at the screen's ratio (1, and 2
// through ctest), as PNGs in the build folder's screenshots/; with ASTRODRIFT_UPDATE_DOCS=1 the
// record route's at ratio 1 becomes the README's picture of the log.
class FlightLogScreenshotTest : public FlightLogWindowTest
{
protected:
    QImage Shoot(const QString &name)
    {
        QWidget *log = LogWindow();
        QApplication::processEvents();
        // Plots drawn at the window's ratio: as many device pixels as the screen has.
        for (const char *plot : {"SpeedPlot", "VelocityPlot"}) {
            auto *view = InLog<PlotView>(plot);
            EXPECT_EQ(view->Image().devicePixelRatio(), log->devicePixelRatioF());
            EXPECT_EQ(view->Image().size(),
                      (QSizeF(view->size()) * log->devicePixelRatioF()).toSize());
        }
        return SaveScreenshot(log->grab(), name);
    }
};

TEST_F(FlightLogScreenshotTest, AfterTheRecordRoute)
{
    Open(RecordRoute.startDraws);
    OpenLog();
    BackToGame();
    Click("ButOk(0)");
    Fly(RecordRoute.moves);
    ASSERT_EQ(flight.BeamsBroken, 7);
    ASSERT_EQ(Rows(), 74);
    const QImage shot = Shoot(QStringLiteral("flight-log-record-route"));
    // The table has scrolled with the flight to its last second.
    const QModelIndex last = Table()->model()->index(73, 0);
    EXPECT_TRUE(Table()->viewport()->rect().intersects(Table()->visualRect(last)));
    if (std::getenv("ASTRODRIFT_UPDATE_DOCS") != nullptr && shot.devicePixelRatio() == 1)
        shot.save(QStringLiteral(ASTRODRIFT_DOCS_DIR "/flight-log.png"));
}

// The window after the record route at its usual size, pixel for pixel as in the images kept
// in tests/window/data (ratios 1 and 2): the plots and the table drawn anew for each second
// must come out exactly as when each was drawn whole. What the screen shows (the window's
// backing store, painted bit by bit as the flight went on) is the same as a paint of it all, at
// ratio 1.
// A mismatch is saved as screenshots/NAME-actual.png to look at.
TEST_F(FlightLogScreenshotTest, AfterTheRecordRouteItsPixelsAreTheReferenceImages)
{
    Open(RecordRoute.startDraws);
    OpenLog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(LogWindow()));
    // The reference size, once the log has been placed on this screen (which at ratio 2 leaves
    // it less room than the reference was drawn in).
    QApplication::processEvents();
    LogWindow()->resize(700, 640);
    BackToGame();
    Click("ButOk(0)");
    Fly(RecordRoute.moves);
    ASSERT_EQ(Rows(), 74);
    QApplication::processEvents();
    QApplication::processEvents();

    QWidget *log = LogWindow();
    const qreal ratio = log->devicePixelRatioF();
    const QString name = ratio == 1 ? QStringLiteral("flight-log-record-route")
                                    : QStringLiteral("flight-log-record-route@%1x").arg(ratio);
    const QImage painted = log->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown
        = log->screen()->grabWindow(log->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage reference = QImage(QStringLiteral(ASTRODRIFT_TEST_DATA_DIR "/%1.png").arg(name))
                                 .convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(reference.isNull()) << "no reference image " << name.toStdString();
    const auto same = [&](const QImage &image, const QString &what) {
        if (image == reference)
            return true;
        QDir().mkpath(QStringLiteral(ASTRODRIFT_SCREENSHOT_DIR));
        image.save(QStringLiteral(ASTRODRIFT_SCREENSHOT_DIR "/%1-%2.png").arg(name, what));
        return false;
    };
    EXPECT_TRUE(same(painted, QStringLiteral("actual"))) << name.toStdString();
    // The offscreen screen hands its windows back in device pixels only at ratio 1.
    if (shown.size() == painted.size()) {
        EXPECT_TRUE(same(shown, QStringLiteral("shown"))) << name.toStdString();
    }
}

// After every move of the record route and a crash, each plot as it was drawn bit by bit is
// the plot drawn whole, so no changed stroke is left unpainted on the way; and at ratio 1 (where
// the offscreen screen hands windows back in device pixels) the window on the screen, its
// table and scroll bar painted only where they changed, is the window painted whole.
TEST_F(FlightLogScreenshotTest, EachMoveRepaintsExactlyAsAPaintingOfTheWhole)
{
    const auto check = [&](const std::vector<double> &start, std::string_view moves) {
        Open(start);
        OpenLog();
        BackToGame();
        Click("ButOk(0)");
        auto *log = static_cast<FlightLogWindow *>(LogWindow());
        // The table's current cell loses its focus frame with the window's activation, which
        // the offscreen screen leaves unpainted where a desktop repaints it: no current cell.
        Table()->setCurrentIndex({});
        QApplication::processEvents();
        int move = 0;
        for (const RouteMove &routeMove : ParseRouteMoves(moves)) {
            Play(routeMove);
            ++move;
            // The log catches up in the next pass of the event loop and paints in the one after.
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            for (const auto &[name, drawing] :
                 {std::pair {"SpeedPlot",
                             PlotView::Drawing(
                                 [](const std::vector<LogRow> &rows, PlotSize size,
                                    PlotCanvas &canvas) { DrawSpeedPlot(rows, size, canvas); })},
                  std::pair {"VelocityPlot",
                             PlotView::Drawing([](const std::vector<LogRow> &rows, PlotSize size,
                                                  PlotCanvas &canvas) {
                                 DrawVelocityPlot(rows, size, canvas);
                             })}}) {
                auto *view = InLog<PlotView>(name);
                PlotView whole(log->Log(), drawing);
                whole.resize(view->size());
                ASSERT_EQ(view->Image(), whole.Image()) << name << " after move " << move;
            }
            if (log->devicePixelRatioF() == 1) {
                const QImage shown = log->screen()
                                         ->grabWindow(log->winId())
                                         .toImage()
                                         .convertToFormat(QImage::Format_RGB32);
                ASSERT_EQ(shown, log->grab().toImage().convertToFormat(QImage::Format_RGB32))
                    << "window after move " << move;
            }
        }
    };
    check(RecordRoute.startDraws, RecordRoute.moves);
    form.reset();
    check(BottomEdgeStart, BeamThenCrash);
}

// Small plots, where one pixel more or less on a line's edge shows: each plot that repaints only
// what changed, second by second, must look exactly like the plot painted whole.
TEST(PlotViewTest, RepaintedBitByBitEqualsPaintedWholeAtSmallSizes)
{
    const PlotView::Drawing drawings[] = {
        [](const std::vector<LogRow> &rows, PlotSize size, PlotCanvas &canvas) {
            DrawSpeedPlot(rows, size, canvas);
        },
        [](const std::vector<LogRow> &rows, PlotSize size, PlotCanvas &canvas) {
            DrawVelocityPlot(rows, size, canvas);
        },
    };
    // Sizes at which a line cut short by the repainted box's edge once came out a pixel off.
    const QSize sizes[] = {{220, 250}, {290, 229}, {220, 180}};
    for (const QSize size : sizes) {
        FlightState flight;
        Course course;
        NoHits hits;
        FlightLog log;
        StartRoute(RecordRoute, flight, course);
        log.Follow(flight);
        std::vector<std::unique_ptr<PlotView>> views;
        for (const PlotView::Drawing drawing : drawings) {
            views.push_back(std::make_unique<PlotView>(log, drawing));
            views.back()->resize(size);
            views.back()->Image();
        }
        int move = 0;
        for (const RouteMove &routeMove : ParseRouteMoves(RecordRoute.moves)) {
            FlyRouteMove(routeMove, flight, course, hits);
            log.Follow(flight);
            ++move;
            for (std::size_t plot = 0; plot < views.size(); ++plot) {
                views[plot]->Invalidate();
                PlotView whole(log, drawings[plot]);
                whole.resize(size);
                ASSERT_EQ(views[plot]->Image(), whole.Image())
                    << (plot == 0 ? "speed" : "velocity") << " plot of " << size.width() << "x"
                    << size.height() << " after move " << move;
            }
        }
    }
}

TEST_F(FlightLogScreenshotTest, AfterACrash)
{
    Open(BottomEdgeStart);
    OpenLog();
    BackToGame();
    Click("ButOk(0)");
    Fly(BeamThenCrash);
    ASSERT_TRUE(flight.Crashed);
    Shoot(QStringLiteral("flight-log-crash"));
}

} // namespace
} // namespace astrodrift
