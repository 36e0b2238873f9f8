#include "display/palette.h"
#include "support/window_fixture.h"

#include <cmath>
#include <cstdlib>

namespace astrodrift {
namespace {

// Renders the whole window, controls included, to PNGs in the build folder's screenshots/
// (and, with ASTRODRIFT_UPDATE_DOCS=1, the README's picture in docs/), and checks pixels that
// must hold in each phase.
class ScreenshotTest : public WindowFixture
{
protected:
    QImage Shoot(const QString &name) { return SaveScreenshot(form->grab(), name); }

    // Colour at a logical pixel of the grabbed window.
    static QColor At(const QImage &shot, QPoint logical)
    {
        return shot.pixelColor(logical * shot.devicePixelRatio());
    }

    static QPoint PixelOf(double worldX, double worldY, double viewOffset = 0)
    {
        return QPoint(static_cast<int>((worldX - viewOffset) * ImageCanvas::PixelsPerMillimetre),
                      static_cast<int>(worldY * ImageCanvas::PixelsPerMillimetre));
    }

    // A control's rectangle in the window's logical pixels.
    QRect OnWindow(const char *name)
    {
        QWidget *widget = Find<QWidget>(name);
        return QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
    }

    // Device pixels under a logical rectangle that pass a test.
    template<typename Test> static int Count(const QImage &shot, QRect logical, Test test)
    {
        const qreal ratio = shot.devicePixelRatio();
        const QRect device(logical.topLeft() * ratio, logical.size() * ratio);
        int count = 0;
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x)
                count += test(shot.pixelColor(x, y)) ? 1 : 0;
        }
        return count;
    }

    static bool Dark(const QColor &c) { return c.lightness() < 100; }

    // Searches a small square around a logical pixel for a colour; lines are thin.
    static bool Near(const QImage &shot, QPoint centre, QColor colour, int reach = 2)
    {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (At(shot, centre + QPoint(dx, dy)) == colour)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(ScreenshotTest, TheFocusedHeadingBoxStaysBlackInsideALightFrame)
{
    Open(LeftEdgeStart);
    Click("ButOk(0)");
    QLineEdit *box = HeadingBox();
    const QRect rect = box->geometry();
    // Inside the frame, right of the text and the cursor.
    const QPoint inside(rect.right() - 2, rect.center().y());
    const QColor black(0, 0, 0);
    const QColor frame(90, 170, 255);
    const QImage unfocused = Shoot(QStringLiteral("heading-box"));
    EXPECT_EQ(At(unfocused, rect.topLeft()), black);
    EXPECT_EQ(At(unfocused, inside), black);

    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    const QImage focused = Shoot(QStringLiteral("heading-box-focus"));
    EXPECT_EQ(At(focused, rect.topLeft()), frame);
    EXPECT_EQ(At(focused, rect.bottomRight()), frame);
    EXPECT_EQ(At(focused, inside), black);
    EXPECT_EQ(box->palette().color(QPalette::Base), black);
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(192, 192, 192));

    Button("ButAcc(1)")->setFocus();
    EXPECT_EQ(At(Shoot(QStringLiteral("heading-box")), rect.topLeft()), black);
}

TEST_F(ScreenshotTest, IntroFlightFlipAndCrashLookRight)
{
    Open(LeftEdgeStart);
    const QImage intro = Shoot(QStringLiteral("intro"));
    // Beam 3 on the left screen, below the panel's top edge: x 15.3..79.4 at y 28..41.3.
    EXPECT_TRUE(Near(intro, PixelOf(20, 28 + (20 - 15.3) * 13.3 / 64.1), ToQColor(BeamColor)));
    // Rock 4's outline, left of the panel.
    EXPECT_TRUE(Near(intro, PixelOf(13, 25), ToQColor(RockColor)));
    // The read-outs' black background, between two lines of text.
    EXPECT_EQ(At(intro, QPoint(150 / 15 + 120, 120 / 15 + 1)), ToQColor(SpaceColor));

    Click("ButOk(0)");
    // The focus frame shows once the keyboard has moved the focus.
    Button("ButAcc(0)")->setFocus();
    QTest::keyClick(Button("ButAcc(0)"), Qt::Key_Tab);
    ASSERT_TRUE(Button("ButAcc(1)")->hasFocus());
    Shoot(QStringLiteral("focus"));
    Click("ButAcc(1)", 3);
    TypeHeading("60");
    Click("ButAcc(1)", 3);
    Click("ButRotate(0)");
    Click("ButRotate(0)");
    Click("ButAcc(1)", 2);
    Click("ButAcc(0)", 4);
    const QImage flying = Shoot(QStringLiteral("flight"));
    EXPECT_TRUE(
        Near(flying, PixelOf(flight.Now().PosX, flight.Now().PosY), ToQColor(ShipColor), 6));
    EXPECT_TRUE(Near(flying, PixelOf(flight.StepLog[2].PosX, flight.StepLog[2].PosY),
                     ToQColor(GhostColor), 6));

    TypeHeading("180");
    Click("ButAcc(1)", 2);
    while (flight.Now().PosX <= 169 && !flight.Crashed)
        Click("ButAcc(0)");
    ASSERT_EQ(flight.ViewOffset, 169)
        << flight.Now().PosX << "," << flight.Now().PosY << " crashed " << flight.Crashed;
    const QImage flipped = Shoot(QStringLiteral("flip"));
    // Beam 6 on the right screen, from (249.7, 48.7) to (272.3, 58.5).
    EXPECT_TRUE(
        Near(flipped, PixelOf(261, 48.7 + (261 - 249.7) * 9.8 / 22.6, 169), ToQColor(BeamColor)));

    // Up a little, on into rock 2 (x 269..299, y 45..73).
    TypeHeading("0");
    Click("ButAcc(1)");
    while (!flight.Crashed && flight.Now().PosX < 310)
        Click("ButAcc(0)");
    ASSERT_TRUE(flight.Crashed);
    const QImage crashed = Shoot(QStringLiteral("crash"));
    const QRect picture = Find<QLabel>("ImgExplode")->geometry();
    EXPECT_NE(At(crashed, picture.center()), ToQColor(SpaceColor));
}

// Pen widths are logical pixels: a 1-pixel beam covers 1 device pixel at ratio 1 and 2 at
// ratio 2, so it looks as thin on every screen and stays sharp.
TEST_F(ScreenshotTest, BeamsAreAsThinInDevicePixelsAsTheirPenAtTheScreensRatio)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    const QImage shot = Shoot(QStringLiteral("beams"));
    const qreal ratio = shot.devicePixelRatio();
    // Beam 3, shallow (slope 0.21), crossed by one column of device pixels at world x = 40.
    const double worldY = 28 + (40 - 15.3) * 13.3 / 64.1;
    const int column = static_cast<int>(40 * ImageCanvas::PixelsPerMillimetre * ratio);
    const int middle = static_cast<int>(worldY * ImageCanvas::PixelsPerMillimetre * ratio);
    int green = 0;
    for (int row = middle - 8; row <= middle + 8; ++row)
        green += shot.pixelColor(column, row) == ToQColor(BeamColor) ? 1 : 0;
    EXPECT_GE(green, static_cast<int>(ratio));
    EXPECT_LE(green, static_cast<int>(std::ceil(ratio)));
    // No blurred edge: every pixel of the column is pure beam green or pure black.
    for (int row = middle - 8; row <= middle + 8; ++row) {
        const QColor c = shot.pixelColor(column, row);
        EXPECT_TRUE(c == ToQColor(BeamColor) || c == ToQColor(SpaceColor)) << "row " << row;
    }
}

TEST_F(ScreenshotTest, ACanvasMadeForAnotherRatioFollowsTheWindowsScreenAndKeepsItsDrawing)
{
    random = std::make_unique<ScriptedRandom>(TopEdgeStart);
    const qreal other = QGuiApplication::primaryScreen()->devicePixelRatio() == 1 ? 2 : 1;
    canvas = std::make_unique<ImageCanvas>(ImageCanvas::DefaultLogicalSize, other);
    form = std::make_unique<Form1>(flight, course, *canvas, *random, keyForWindow);
    form->show();
    EXPECT_EQ(canvas->DevicePixelRatio(), form->devicePixelRatioF());
    EXPECT_EQ(canvas->Image().size(),
              (QSizeF(640, 489) * form->devicePixelRatioF()).toSize().expandedTo(QSize(1, 1)));
    // Rock 4's outline is drawn again at the new resolution.
    const QImage shot = Shoot(QStringLiteral("adopted-ratio"));
    EXPECT_TRUE(Near(shot, PixelOf(13, 25), ToQColor(RockColor)));
}

// The README's picture: the record route two thirds of the way round the left screen, with
// four beams broken and a long chain of ghosts.
TEST_F(ScreenshotTest, TheRecordRouteHalfWayRound)
{
    Open(RecordRoute.startDraws);
    Click("ButOk(0)");
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves)) {
        if (ElapsedSeconds(flight) == 44)
            break;
        Play(move);
    }
    ASSERT_FALSE(flight.Crashed);
    EXPECT_GE(flight.BeamsBroken, 4);
    const QImage shot = Shoot(QStringLiteral("record-route"));
    EXPECT_TRUE(Near(shot, PixelOf(flight.Now().PosX, flight.Now().PosY), ToQColor(ShipColor), 6));
    if (std::getenv("ASTRODRIFT_UPDATE_DOCS") != nullptr && shot.devicePixelRatio() == 1)
        shot.save(QStringLiteral(ASTRODRIFT_DOCS_DIR "/screenshot.png"));
}

TEST_F(ScreenshotTest, HelpPagesAndTheRaceCompletePanelAreShown)
{
    Open(TopEdgeStart);
    Click("ButOk(1)");
    const QImage help = Shoot(QStringLiteral("help"));
    Click("ButOk(2)");
    const QImage instructor = Shoot(QStringLiteral("instructor"));

    // Each page is black text on the white box in the grey panel, and the two texts differ.
    const QRect box = OnWindow("Help");
    const int boxPixels
        = box.width() * box.height() * help.devicePixelRatio() * help.devicePixelRatio();
    for (const QImage *page : {&help, &instructor}) {
        // The style shades the panel's grey (212, 208, 200) by a step or two.
        const QColor grey = At(*page, QPoint(box.left() - 8, box.center().y()));
        EXPECT_NEAR(grey.red(), 212, 4);
        EXPECT_NEAR(grey.green(), 208, 4);
        EXPECT_NEAR(grey.blue(), 200, 4);
        EXPECT_GT(Count(*page, box, Dark), boxPixels / 50) << "lines of text";
        EXPECT_GT(Count(*page, box, [](const QColor &c) { return c == Qt::white; }), boxPixels / 2)
            << "a white page";
    }
    const QImage helpBox = help.copy(
        QRect(box.topLeft() * help.devicePixelRatio(), box.size() * help.devicePixelRatio()));
    const QImage instructorBox = instructor.copy(QRect(
        box.topLeft() * instructor.devicePixelRatio(), box.size() * instructor.devicePixelRatio()));
    EXPECT_NE(helpBox, instructorBox) << "the instructor page shows its own text";

    PrepareCrashThroughTheLastBeam();
    Click("ButAcc(0)");
    QTest::keyClicks(Find<QLineEdit>("TextOver"), "Jane");
    random->Append({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8});
    Click("ButOver");
    const QImage complete = Shoot(QStringLiteral("race-complete"));
    EXPECT_TRUE(Visible("FrameWin"));
    EXPECT_TRUE(Caption("LabOver(2)").startsWith("Your Code is: CFHK-J"));
}

} // namespace
} // namespace astrodrift
