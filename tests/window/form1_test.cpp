/*
 * Plays the game window through its own controls and compares what it shows with the shared flight
 * state. A test first calls Open with the random draws that place the ship, then usually clicks
 * ButOk(0), because the thrust and rotate buttons stay disabled while the intro panel is up.
 * Clicks and typed headings change the flight, and the checks read captions, button states,
 * geometry and canvas pixels back. Some tests write to the flight directly to reach a rare state
 * quickly. Before ButRestart is clicked, new draws must be queued for the next game.
 */
#include "display/palette.h"
#include "model/rounding.h"
#include "support/window_fixture.h"
#include "translations/languages.h"
#include "window/layout.h"

#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <random>

namespace astrodrift {
namespace {

// Logical pixel of a world point on the current screen.
QPoint PixelOf(double worldX, double worldY, double viewOffset)
{
    // The view offset is the world x at the left edge of the current screen; y needs none, since
    // the screens lie side by side. The casts drop the fraction, so the result can lie up to a
    // pixel short of the exact point.
    return QPoint(static_cast<int>((worldX - viewOffset) * ImageCanvas::PixelsPerMillimetre),
                  static_cast<int>(worldY * ImageCanvas::PixelsPerMillimetre));
}

class Form1Test : public WindowFixture
{
};

TEST_F(Form1Test, StartsInTheIntroPhaseWithFreshReadoutsAndTheFlightButtonsDisabled)
{
    Open(TopEdgeStart);
    EXPECT_EQ(form->windowTitle(), "Starhand");
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->size(), QSize(640, 489));
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_EQ(Caption("LabVelocity"), QString::fromUtf8("Velocity: 0 m/s at 0°"));
    EXPECT_EQ(Caption("LabTime"), "Time: 0s");
    EXPECT_EQ(Caption("LabFuel"), "Fuel: 200");
    EXPECT_EQ(HeadingBox()->text(), QString::fromUtf8("90°"));
    EXPECT_TRUE(Visible("FrameHelp"));
    EXPECT_FALSE(Visible("FrameWin"));
    EXPECT_FALSE(Visible("ImgExplode"));
    for (const char *name : {"ButAcc(0)", "ButAcc(1)", "ButRotate(0)", "ButRotate(1)"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    EXPECT_EQ(Caption("LabOver(2)"), "Your Code is: ");

    Click("ButOk(0)");
    EXPECT_FALSE(Visible("FrameHelp"));
    for (const char *name : {"ButAcc(0)", "ButAcc(1)", "ButRotate(0)", "ButRotate(1)"})
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
}

// 15 twips to the pixel, halves rounded up: the conversion the placements below go through.
TEST(Layout, TwipsRoundToTheNearestPixel)
{
    // At 15 twips to the pixel, 7 twips are 0.47 of a pixel and give 0, while 8 are 0.53 and give
    // 1.
    EXPECT_EQ(TwipsToPixels(0), 0);
    EXPECT_EQ(TwipsToPixels(7), 0);
    EXPECT_EQ(TwipsToPixels(8), 1);
    EXPECT_EQ(TwipsToPixels(15), 1);
    EXPECT_EQ(TwipsToPixels(255), 17);
    EXPECT_EQ(TwipsToPixels(WindowWidthTwips), 640);
    EXPECT_EQ(TwipsToPixels(WindowHeightTwips), 489);
    // Position and size are converted alike: 150 / 15 = 10, 120 / 15 = 8, 2370 / 15 = 158 and 255
    // / 15 = 17.
    EXPECT_EQ(TwipsRect(150, 120, 2370, 255), QRect(10, 8, 158, 17));
}

TEST_F(Form1Test, ControlsSitWhereTheLayoutPutsThem)
{
    Open(TopEdgeStart);
    struct Placement
    {
        const char *name;
        QRect twips;
    };
    const Placement placements[] = {
        {"LabVelocity", {150, 120, 2370, 255}}, {"LabTime", {150, 360, 1215, 225}},
        {"LabFuel", {1350, 360, 1080, 225}},    {"ButRotate(1)", {2730, 120, 345, 330}},
        {"TextAngle", {3120, 165, 480, 285}},   {"ButRotate(0)", {3600, 120, 345, 330}},
        {"ButAcc(0)", {4095, 150, 945, 255}},   {"ButAcc(1)", {5160, 150, 855, 255}},
        {"ButRestart", {7920, 150, 705, 255}},  {"ButExit", {8670, 135, 795, 270}},
        {"FrameHelp", {1200, 600, 6870, 5655}}, {"LabCopyright(6)", {240, 480, 5175, 975}},
        {"Image1", {4440, 600, 2175, 1695}},    {"LabCopyright(0)", {240, 1560, 3375, 255}},
        {"Help", {240, 3120, 6495, 1935}},      {"ButOk(1)", {840, 5160, 855, 375}},
        {"ButOk(2)", {2640, 5160, 1455, 375}},  {"ButOk(0)", {4920, 5160, 1455, 375}},
        {"FrameWin", {1620, 2160, 5355, 2340}}, {"LabOver(0)", {135, 210, 5145, 1125}},
        {"LabOver(1)", {120, 1380, 1335, 300}}, {"TextOver", {1440, 1350, 3135, 345}},
        {"LabOver(2)", {120, 1800, 4695, 375}}, {"ButOver", {3720, 1800, 1095, 375}},
    };
    for (const Placement &p : placements) {
        SCOPED_TRACE(p.name);
        // Qt gives a widget's geometry relative to its parent, so a control inside a panel is
        // placed from the panel's corner, not the window's. The expected values go through the
        // conversion that the Layout test pins down.
        EXPECT_EQ(Find<QWidget>(p.name)->geometry(),
                  TwipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
    }
}

// Each thrust adds 10 m/s and costs one second and one unit of fuel, so five give 50 m/s, 5 s and
// 200 - 5 = 195. The coast costs a second but no fuel and leaves the speed alone.
TEST_F(Form1Test, FiveThrustsDownThenACoastKeepTheSpeed)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    // World y grows downwards, so heading 180 points down the screen.
    TypeHeading("180");
    ASSERT_EQ(flight.HeadingDeg, 180);
    Click("ButAcc(1)", 5);
    EXPECT_EQ(Caption("LabVelocity"), QString::fromUtf8("Velocity: 50 m/s at 180°"));
    EXPECT_EQ(Caption("LabTime"), "Time: 5s");
    EXPECT_EQ(Caption("LabFuel"), "Fuel: 195");
    Click("ButAcc(0)");
    EXPECT_EQ(Caption("LabVelocity"), QString::fromUtf8("Velocity: 50 m/s at 180°"));
    EXPECT_EQ(Caption("LabTime"), "Time: 6s");
    EXPECT_EQ(Caption("LabFuel"), "Fuel: 195");
    EXPECT_EQ(HeadingBox()->text(), QString::fromUtf8("180°"));
}

TEST_F(Form1Test, TypingIntoTheHeadingBoxTurnsTheShipKeyByKey)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    // An empty box counts as heading 0. The keys then build 4, 40 and 400; since 400 is no valid
    // heading, the third key empties the box and puts the ship back to 0.
    TypeHeading("");
    EXPECT_EQ(flight.HeadingDeg, 0);
    QLineEdit *box = HeadingBox();
    QTest::keyClick(box, Qt::Key_4);
    EXPECT_EQ(flight.HeadingDeg, 4);
    QTest::keyClick(box, Qt::Key_0);
    EXPECT_EQ(flight.HeadingDeg, 40);
    QTest::keyClick(box, Qt::Key_0);
    EXPECT_EQ(flight.HeadingDeg, 0);
    EXPECT_EQ(box->text(), "");
    // A typed heading takes no time and leaves the read-outs alone.
    EXPECT_EQ(Caption("LabTime"), "Time: 0s");
    // Turning rewrites the heading of the current step instead of logging a new one, so StepIndex
    // stays at its starting value of 1.
    EXPECT_EQ(flight.StepIndex, 1);
    EXPECT_DOUBLE_EQ(flight.Now().HeadingRad, 0);

    // A rotate button works from the current heading, here 0, and writes the result back with a
    // degree sign. The other direction wraps below zero: 0 - 15 becomes 345.
    Click("ButRotate(0)");
    EXPECT_EQ(box->text(), QString::fromUtf8("15°"));
    TypeHeading("");
    Click("ButRotate(1)");
    EXPECT_EQ(box->text(), QString::fromUtf8("345°"));
}

TEST_F(Form1Test, TypedHeadingsAreReadOrEmptyTheBox)
{
    struct Case
    {
        const char *text;
        int heading;
        bool emptied;
    };
    // The number at the start of the text counts and what follows it is ignored, so "1e3" reads as
    // 1. Halves go to the even neighbour: 45.5 gives 46 but 44.5 gives 44. The range is checked
    // after rounding, so 359.5 becomes 360 and empties the box. Text without a number also gives 0
    // but stays in the box.
    const Case cases[] = {
        {"135°", 135, false},    {"-5", 0, true},       {"45.5", 46, false},
        {"44.5", 44, false},     {"359.4", 359, false}, {"359.5", 0, true},
        {"no number", 0, false}, {"  7", 7, false},     {"99999999999999999999999999", 0, true},
        {"1e3", 1, false},       {"-", 0, false},
    };
    Open(TopEdgeStart);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Starting each case from 90 makes a result of 0 meaningful, as it cannot be left over
        // from the case before. It also ensures that the next text differs from the present one,
        // without which the line edit would signal no change.
        HeadingBox()->setText(QStringLiteral("90"));
        HeadingBox()->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(flight.HeadingDeg, c.heading);
        EXPECT_DOUBLE_EQ(flight.Now().HeadingRad, c.heading * Pi / 180);
        EXPECT_EQ(HeadingBox()->text().isEmpty(), c.emptied);
    }
    // A very long text of digits is one more number too large for a heading.
    HeadingBox()->setText(QString(5000, QLatin1Char('9')));
    EXPECT_TRUE(HeadingBox()->text().isEmpty());
    EXPECT_EQ(flight.HeadingDeg, 0);
}

TEST_F(Form1Test, RunningOutOfFuelDisablesOnlyTheThrustButton)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    TypeHeading("0");
    // With one unit left, the next thrust still works, and the button goes off once the tank is
    // empty.
    flight.Fuel = 1;
    Click("ButAcc(1)");
    EXPECT_EQ(flight.Fuel, 0);
    EXPECT_EQ(Caption("LabFuel"), "Fuel: 0");
    EXPECT_FALSE(Button("ButAcc(1)")->isEnabled());
    EXPECT_TRUE(Button("ButAcc(0)")->isEnabled());
    // A click on the disabled button must change nothing: StepIndex stays at 2 and the coast after
    // it makes 3. The clock shows StepIndex - 1, hence 2 s.
    Click("ButAcc(1)");
    EXPECT_EQ(flight.StepIndex, 2);
    Click("ButAcc(0)");
    EXPECT_EQ(flight.StepIndex, 3);
    EXPECT_EQ(Caption("LabTime"), "Time: 2s");
}

TEST_F(Form1Test, ACrashDisablesTheFlightButtonsAndShowsTheExplosionOnTheHit)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    TypeHeading("180");
    int moves = 0;
    // The cap turns a missed rock into a failed assertion instead of an endless loop. Twenty
    // thrusts from rest would carry the ship 0.25 * 20 * 20 = 100 units down, far beyond the rock
    // at y = 40.
    while (!flight.Crashed && moves < 20) {
        Click("ButAcc(1)");
        ++moves;
    }
    ASSERT_TRUE(flight.Crashed);
    for (const char *name : {"ButAcc(0)", "ButAcc(1)", "ButRotate(0)", "ButRotate(1)"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    ASSERT_TRUE(Visible("ImgExplode"));
    const QRect picture = Find<QLabel>("ImgExplode")->geometry();
    EXPECT_EQ(picture.size(), QSize(21, 19));
    // The box spans the rock's world corners, and two pixels of slack on each side allow for
    // rounding when the picture is centred on the point of contact.
    const QRect rockBox(PixelOf(78, 40, 0), PixelOf(83, 44, 0));
    EXPECT_TRUE(rockBox.adjusted(-2, -2, 2, 2).contains(picture.center()))
        << picture.center().x() << "," << picture.center().y();
    // The move that touched the rock still ran its full second.
    EXPECT_GT(flight.Now().PosY, 40);
    // The heading box still turns the crashed ship.
    TypeHeading("45");
    EXPECT_EQ(flight.HeadingDeg, 45);
}

TEST_F(Form1Test, RestartClearsTrailsThePictureAndThePanels)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    TypeHeading("180");
    while (!flight.Crashed)
        Click("ButAcc(1)");
    // The restart draws a new starting position, so the draws have to be waiting before the click.
    random->Append(TopEdgeStart);
    Click("ButRestart");
    EXPECT_FALSE(Visible("ImgExplode"));
    EXPECT_FALSE(Visible("FrameWin"));
    EXPECT_TRUE(Visible("FrameHelp"));
    EXPECT_EQ(Caption("LabOver(2)"), "Your Code is: ");
    EXPECT_EQ(Caption("LabTime"), "Time: 0s");
    EXPECT_EQ(flight.StepIndex, 1);
    // The trail ran straight down from the start; below the ship's glyph it is gone.
    const QImage image = canvas->Image();
    // PixelOf gives logical pixels while the image is stored in device pixels, so at a ratio of 2
    // the point (10, 20) is found at (20, 40).
    const qreal ratio = image.devicePixelRatio();
    // Sampling stops at y = 38, short of the rock whose top is at 40, so any colour other than
    // space would be a remnant of the trail.
    for (double y = 20; y < 38; y += 0.5) {
        const QPoint p = PixelOf(80.5, y, 0) * ratio;
        EXPECT_EQ(image.pixelColor(p), ToQColor(SpaceColor)) << "y=" << y;
    }
}

TEST_F(Form1Test, FlyingAcrossTheScreenBoundaryFlipsTheViewBothWays)
{
    Open(LeftEdgeStart);
    Click("ButOk(0)");
    // Heading 90 from (5, 68): speed up, cruise right past x = 169, then turn back.
    Click("ButAcc(1)", 6);
    // Six thrusts bring the ship to x = 5 + 0.25 * 36 = 14 at 3 units a second. After 51 coasts it
    // is at 167, and the 52nd takes it to 170, over the boundary.
    while (flight.Now().PosX <= 169)
        Click("ButAcc(0)");
    EXPECT_EQ(flight.ViewOffset, 169);
    EXPECT_FALSE(flight.Crashed);
    // Rock 6 of the right screen is drawn at its screen position.
    const QImage image = canvas->Image();
    // With the view offset at 169, the rock's x of 247 lies 78 units from the left edge of the
    // screen.
    const QPoint rockSix = PixelOf(247, 47, 169);
    EXPECT_EQ(image.pixelColor(rockSix), ToQColor(RockColor));

    TypeHeading("270");
    // The ship still moves right at 3 units a second and each thrust takes off 0.5, so it needs
    // about seven to stop and start drifting left. The view must stay on the right screen until
    // the ship itself is back across 169.
    while (flight.VelX > -0.5)
        Click("ButAcc(1)");
    while (flight.Now().PosX >= 169)
        Click("ButAcc(0)");
    EXPECT_EQ(flight.ViewOffset, 0);
    EXPECT_FALSE(flight.Crashed);
}

TEST_F(Form1Test, ExitAsksTheProgramToEnd)
{
    Open(TopEdgeStart);
    int requests = 0;
    QObject::connect(form.get(), &Form1::ExitRequested, [&] { ++requests; });
    Click("ButExit");
    EXPECT_EQ(requests, 1);
}

// The window manager's close (WM_DELETE_WINDOW, Alt+F4, a panel's close) reaches the window as
// a close of its native window; from every phase it must end the program's event loop, as
// "Exit" does, rather than hide the window and leave the program running.
enum class Phase { Intro, Flying, Crashed, RaceComplete };

class CloseTest : public WindowFixture, public ::testing::WithParamInterface<Phase>
{
};

TEST_P(CloseTest, AWindowManagerCloseEndsTheEventLoop)
{
    Open(TopEdgeStart);
    // Brings the window into the phase under test by playing, so that the close meets the panels
    // and button states a player would have.
    switch (GetParam()) {
    case Phase::Intro:
        break;
    case Phase::Flying:
        Click("ButOk(0)");
        Click("ButAcc(1)");
        break;
    case Phase::Crashed:
        Click("ButOk(0)");
        TypeHeading("180");
        while (!flight.Crashed)
            Click("ButAcc(1)");
        break;
    case Phase::RaceComplete:
        // The flight is prepared so that a single move ends the race; the coast below makes that
        // move and brings up the race-complete panel.
        PrepareCrashThroughTheLastBeam();
        Click("ButAcc(0)");
        ASSERT_TRUE(Visible("FrameWin"));
        break;
    }
    QEventLoop loop;
    QObject::connect(form.get(), &Form1::ExitRequested, &loop, &QEventLoop::quit);
    // The close is queued to run inside loop.exec(), because a quit that comes before the loop
    // starts is lost. It goes to the native window, as a window manager's request does, and not to
    // the widget's own close.
    QTimer::singleShot(0, form.get(), [this] { form->windowHandle()->close(); });
    // If the close does not end the loop, this exits it with 1 after five seconds, so the test
    // fails instead of hanging. The timer belongs to the loop and goes away with it.
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0) << "the close did not end the event loop";
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, CloseTest,
                         ::testing::Values(Phase::Intro, Phase::Flying, Phase::Crashed,
                                           Phase::RaceComplete),
                         [](const ::testing::TestParamInfo<Phase> &info) -> std::string {
                             switch (info.param) {
                             case Phase::Intro:
                                 return "Intro";
                             case Phase::Flying:
                                 return "Flying";
                             case Phase::Crashed:
                                 return "Crashed";
                             case Phase::RaceComplete:
                                 return "RaceComplete";
                             }
                             // Reached by a value outside the enumeration. Test names may hold
                             // only letters, digits and underscores, so the number is appended
                             // without a separator.
                             return "Phase" + std::to_string(static_cast<int>(info.param));
                         });

// At 499 seconds the step log is full: thrust and coast go off, and a line in the control bar
// says why, fitting in every language; a new game takes it away.
TEST_F(Form1Test, AtTheStepLogsEndTheControlBarSaysWhyThrustAndCoastWentOff)
{
    for (const char *language : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(InstallTranslations(QString::fromLatin1(language)), QLatin1String(language));
        Open(TopEdgeStart);
        Click("ButOk(0)");
        // Fills the log with copies of the first step instead of playing hundreds of moves.
        // StepIndex then stands one below the capacity, leaving room for exactly one more move.
        for (int i = 1; i < StepLogCapacity - 1; ++i)
            flight.StepLog[i + 1] = flight.StepLog[i];
        flight.StepIndex = StepLogCapacity - 1;
        // The flight was changed behind the window's back, so the window is told to update itself.
        // One move before the end the notice must still be hidden.
        form->EndOfTurn();
        EXPECT_FALSE(Visible("LabLimit"));
        Click("ButAcc(0)");
        EXPECT_FALSE(Button("ButAcc(0)")->isEnabled());
        EXPECT_FALSE(Button("ButAcc(1)")->isEnabled());
        ASSERT_TRUE(Visible("LabLimit"));
        QLabel *limit = Find<QLabel>("LabLimit");
        EXPECT_TRUE(limit->text().contains(QLatin1String("499"))) << limit->text().toStdString();
        if (QLatin1String(language) == QLatin1String("en")) {
            EXPECT_EQ(limit->text(), "Time limit of 499 s reached: no more moves");
        }
        const QRect room = limit->contentsRect();
        // Measures the text wrapped to the label's width but with ten times its height, so a
        // translation that needs too many lines comes out taller than the label. The width check
        // catches a single word too long to wrap.
        const QRect used
            = QFontMetrics(limit->font())
                  .boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, limit->text());
        EXPECT_LE(used.height(), room.height()) << limit->text().toStdString();
        EXPECT_LE(used.width(), room.width()) << limit->text().toStdString();
        // It stands in the gap between "10 m/s/s" and "Restart".
        EXPECT_GE(limit->x(), Button("ButAcc(1)")->geometry().right());
        EXPECT_LE(limit->geometry().right(), Button("ButRestart")->x());
        SaveScreenshot(form->grab(), QStringLiteral("step-log-limit-%1").arg(language));
        random->Append(TopEdgeStart);
        Click("ButRestart");
        EXPECT_FALSE(Visible("LabLimit"));
        // The window goes before its translations do, and the next language starts with a new one.
        form.reset();
        RemoveTranslations();
    }
}

// The canvas names its keys in a tooltip where no control lies over it.
TEST_F(Form1Test, TheCanvasTooltipNamesTheFlightLogAndDemonstrationKeys)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    const QPoint open(320, 470);
    // Makes sure the point is bare canvas; a control lying there would have a tooltip of its own
    // to answer with.
    ASSERT_EQ(form->childAt(open), nullptr);
    // Sending the help event directly avoids waiting for the hover delay, and it is handled before
    // sendEvent returns, so the tooltip can be checked at once.
    QHelpEvent help(QEvent::ToolTip, open, form->mapToGlobal(open));
    QApplication::sendEvent(form.get(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains("Ctrl+L"));
    EXPECT_TRUE(QToolTip::text().contains("Ctrl+D"));
    // Qt keeps one tooltip for the whole program, so it is hidden here to keep it out of later
    // tests.
    QToolTip::hideText();
}

} // namespace
} // namespace astrodrift
