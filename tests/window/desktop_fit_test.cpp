// Second windows on small screens and the log in its details: the demonstration's course fits
// the screen whole, a failed save says Qt's reason as Qt wrote it and names the path once, the
// save dialog opens in a folder that exists, and the table's numbers take the language's
// decimal point.

#include "flightlog/flight_log.h"
#include "support/window_fixture.h"
#include "window/demonstration.h"
#include "window/flight_log_table.h"
#include "window/flight_log_window.h"
#include "window/placement.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <tuple>

namespace astrodrift {
namespace {

// The record route's start, on the bottom line.
const StartPoint RecordStart {41.75, 120};

TEST(ScaleToFitTest, ShrinksTheContentToTheRoomLeftBesideItsFixedStrip)
{
    struct Case
    {
        const char *what;
        QSize room;
        double scale;
    };
    const QSize course(640, 489);
    // 1366 x 768 at a scale factor of 1.5 is 910 x 512 logical pixels, less the frame (8 x 40).
    for (const Case &c : {Case {"a screen with room", QSize(1272, 984), 1.0},
                          Case {"just enough", QSize(640, 541), 1.0},
                          Case {"1366 x 768 at 1.5", QSize(902, 472), (472.0 - 52) / 489},
                          Case {"1920 x 1080 at 2", QSize(952, 500), (500.0 - 52) / 489},
                          Case {"too narrow", QSize(320, 900), 0.5}}) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(ScaleToFit(course, 52, c.room), c.scale);
    }
}

// Run on the default screen and again on small high-density ones (see CMakeLists.txt).
TEST(DemonstrationFitTest, ShowsTheWholeCourseWithinTheScreensFreeArea)
{
    Demonstration demo(RecordStart);
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size().shrunkBy(
        AssumedFrameMargins);
    EXPECT_LE(demo.width(), room.width());
    EXPECT_LE(demo.height(), room.height());
    if (room.height() >= 541 && room.width() >= 640) {
        EXPECT_EQ(demo.size(), QSize(640, 541)) << "scaled on a screen that has room";
    }
    // The course keeps its shape: the read-outs' strip above it is 52 pixels high.
    EXPECT_NEAR(static_cast<double>(demo.width()) / (demo.height() - 52), 640.0 / 489, 0.01);
    // For a person to look at.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QDir().mkpath(QStringLiteral(ASTRODRIFT_SCREENSHOT_DIR));
    demo.grab().save(QStringLiteral(ASTRODRIFT_SCREENSHOT_DIR "/demonstration-on-%1x%2.png")
                         .arg(screen.width())
                         .arg(screen.height()));
}

class FlightLogSaveTest : public WindowFixture
{
protected:
    FlightLogWindow *OpenLog()
    {
        Open(LeftEdgeStart);
        Click("ButOk(0)");
        Click("ButAcc(1)", 3);
        QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
        return form->findChild<FlightLogWindow *>(QStringLiteral("FlightLog"));
    }
};

TEST_F(FlightLogSaveTest, AFailedSaveKeepsTheSystemsReasonAsWrittenAndNamesThePathOnce)
{
    FlightLogWindow *log = OpenLog();
    ASSERT_NE(log, nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Missing/Flight.csv"));
    const std::optional<QString> failure = log->SaveCsvTo(path);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->count(QDir::toNativeSeparators(path)), 1) << failure->toStdString();
    EXPECT_TRUE(failure->contains(QString::fromLocal8Bit(std::strerror(ENOENT))))
        << failure->toStdString();
}

TEST(FlightLogSavePathTest, IsInTheDocumentsFolderOrTheHomeFolderWhenThereIsNone)
{
    QTemporaryDir home;
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    const QString withoutDocuments = QFileInfo(FlightLogWindow::DefaultCsvPath()).path();
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    const QString withDocuments = QFileInfo(FlightLogWindow::DefaultCsvPath()).path();
    qputenv("HOME", homeBefore);
    if (configBefore.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configBefore);
    EXPECT_EQ(withoutDocuments, QDir(home.path()).absolutePath());
    EXPECT_EQ(withDocuments, home.filePath(QStringLiteral("Documents")));
}

// The table writes the decimal point of the language the program speaks, which main.cpp makes
// the default locale: a comma in German, and never "-0,0".
TEST(LogTableModelTest, CellsTakeTheDefaultLocalesDecimalPoint)
{
    LogRow row;
    row.VelX = -3.06;
    row.VelY = -0.04;
    const QLocale before;
    for (const auto &[locale, vx, vy] : {std::tuple {QLocale(QLocale::German), "-3,1", "0,0"},
                                         std::tuple {QLocale(QLocale::French), "-3,1", "0,0"},
                                         std::tuple {QLocale(QLocale::English), "-3.1", "0.0"}}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(LogTableModel::CellText(row, 3), QString::fromUtf8(vx))
            << locale.name().toStdString();
        EXPECT_EQ(LogTableModel::CellText(row, 4), QString::fromUtf8(vy))
            << locale.name().toStdString();
    }
    QLocale::setDefault(before);
}

} // namespace
} // namespace astrodrift
