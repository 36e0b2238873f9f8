// Where the flight log and the demonstration open: the placement rule on a table of screens,
// and the real windows opened from the game on the screen the test runs on (the suite runs it
// again on 1280 x 800 and 1024 x 768 screens).

#include "support/window_fixture.h"
#include "window/demonstration.h"
#include "window/placement.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>

namespace astrodrift {
namespace {

// The game window's frame as the program places it: borderless, at the screen's top-left.
const QRect GameAtTopLeft(0, 0, 640, 489);
// An openbox-like frame: a 20-pixel title bar, thin borders.
const QMargins Frame(1, 20, 1, 5);
const QSize LogWanted(700, 640), LogLeast(560, 400);
const QSize Demo(640, 540);

struct PlacementCase
{
    const char *what;
    QRect game;
    QSize wanted;
    QSize least;
    QRect available;
    QRect expected; // client geometry
};

TEST(PlaceBesideGame, FitsBesideTheGameWhereThereIsRoomAndOverItWhereThereIsNot)
{
    const PlacementCase cases[] = {
        {"log at 1366 x 768: full size beside", GameAtTopLeft, LogWanted, LogLeast,
         QRect(0, 0, 1366, 768), QRect(649, 20, 700, 640)},
        {"log at 1280 x 800: narrower beside", GameAtTopLeft, LogWanted, LogLeast,
         QRect(0, 0, 1280, 800), QRect(649, 20, 630, 640)},
        {"log at 1024 x 768: over the game, against the right edge", GameAtTopLeft, LogWanted,
         LogLeast, QRect(0, 0, 1024, 768), QRect(323, 20, 700, 640)},
        {"log at 800 x 600: shorter, over the game", GameAtTopLeft, LogWanted, LogLeast,
         QRect(0, 0, 800, 600), QRect(99, 20, 700, 575)},
        {"log under a 30-pixel top panel", GameAtTopLeft, LogWanted, LogLeast,
         QRect(0, 30, 1280, 770), QRect(649, 50, 630, 640)},
        {"log beside a game at the right of a wide screen: on its left", QRect(1200, 100, 640, 489),
         LogWanted, LogLeast, QRect(0, 0, 1920, 1080), QRect(491, 120, 700, 640)},
        {"log on a second screen", QRect(1280, 0, 640, 489), LogWanted, LogLeast,
         QRect(1280, 0, 1024, 768), QRect(1603, 20, 700, 640)},
        {"demonstration at 1920 x 1080: beside", GameAtTopLeft, Demo, Demo, QRect(0, 0, 1920, 1080),
         QRect(649, 20, 640, 540)},
        {"demonstration at 1280 x 800: it cannot shrink, so over the game", GameAtTopLeft, Demo,
         Demo, QRect(0, 0, 1280, 800), QRect(639, 20, 640, 540)},
        {"demonstration at 1024 x 768", GameAtTopLeft, Demo, Demo, QRect(0, 0, 1024, 768),
         QRect(383, 20, 640, 540)},
        {"demonstration larger than the screen: its top-left corner on it", GameAtTopLeft, Demo,
         Demo, QRect(0, 0, 640, 480), QRect(1, 20, 640, 540)},
    };
    for (const PlacementCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = PlaceBesideGame(c.game, c.wanted, c.least, Frame, c.available);
        EXPECT_EQ(placed, c.expected);
        const QRect frame = placed.marginsAdded(Frame);
        if (frame.width() <= c.available.width() && frame.height() <= c.available.height()) {
            EXPECT_TRUE(c.available.contains(frame)) << "the whole frame is on the screen";
        }
    }
}

class SecondWindowsTest : public WindowFixture
{
protected:
    // Waits until the window manager (here the offscreen platform) has shown and framed the
    // window and any placement that follows has been made.
    static void AwaitFramed(QWidget *window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    void ExpectOnTheScreenBesideTheGameIfThereIsRoom(QWidget *window, QSize least)
    {
        const QRect available = form->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(available.contains(frame))
            << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height() << " on a screen of " << available.width() << "x"
            << available.height();
        const QMargins margins = window->windowHandle()->frameMargins();
        const int besideRoom = available.right() - form->frameGeometry().right() - SecondWindowGap;
        if (besideRoom >= least.width() + margins.left() + margins.right()) {
            EXPECT_FALSE(frame.intersects(form->frameGeometry())) << "there is room beside";
        }
    }
};

TEST_F(SecondWindowsTest, TheLogAndTheDemonstrationOpenOnTheScreen)
{
    Open(TopEdgeStart);
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
    auto *log = form->findChild<QWidget *>(QStringLiteral("FlightLog"));
    ASSERT_NE(log, nullptr);
    AwaitFramed(log);
    ExpectOnTheScreenBesideTheGameIfThereIsRoom(log, QSize(560, 400));
    // For a person to look at: the log at the size this screen gave it.
    const QSize screen = form->screen()->size();
    SaveScreenshot(log->grab(),
                   QStringLiteral("flight-log-on-%1x%2").arg(screen.width()).arg(screen.height()));
    QTest::keyClick(log, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }))
        << "closing the log gives the game window the keys again";

    Click("ButOk(0)");
    TypeHeading("180");
    for (int moves = 0; !flight.Crashed && moves < 20; ++moves)
        Click("ButAcc(1)");
    ASSERT_TRUE(flight.Crashed);
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
    auto *demo = form->findChild<Demonstration *>(QStringLiteral("Demonstration"));
    ASSERT_NE(demo, nullptr);
    AwaitFramed(demo);
    ExpectOnTheScreenBesideTheGameIfThereIsRoom(demo, demo->size());
    demo->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
}

} // namespace
} // namespace astrodrift
