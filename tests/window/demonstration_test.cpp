/*
 * Checks the demonstration window, first by itself and then as the game window offers it. The
 * plain tests build a Demonstration from a start, the planner's tokens and the time bound, then
 * step it by call or key and compare its flight, labels and title with values worked out
 * separately. The fixture tests first bring the game to an end state, open the demonstration by
 * menu entry or Ctrl+D, and wait on the event loop for the race to be planned. The game's own
 * flight is the shared state to watch: the demonstration takes its start from it and must leave it
 * unchanged.
 */
#include "game/readouts.h"
#include "planner/bound.h"
#include "planner/planner.h"
#include "planner/route.h"
#include "tests/support/window_fixture.h"
#include "translations/languages.h"
#include "window/demonstration.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace astrodrift {
namespace {

const StartPoint RecordStart {41.75, 120};

// Plans the race anew on each call, so the tokens follow the planner rather than a list written
// down here.
std::vector<std::string> RecordTokens()
{
    return PlanRace(RecordStart).moves;
}

// Shown step by step, the planned race ends where the model flown from the same start ends.
TEST(DemonstrationTest, FliesThePlannedRaceToTheModelsEndState)
{
    const StartPoint start {97.6, 13};
    const PlannedRace race = PlanRace(start);
    Demonstration demo(start, race.moves, RaceTimeBound(start));
    // One call per token: a typed heading or a turn uses up a call just as a thrust does, so the
    // race must be finished after exactly as many calls as it has tokens.
    for (std::size_t i = 0; i < race.moves.size(); ++i)
        demo.StepOnce();
    ASSERT_TRUE(demo.Finished());

    // The same tokens flown directly on the model, without the window. Positions are compared for
    // exact equality because both sides should do the same arithmetic in the same order; a
    // tolerance would hide a step done differently.
    FlightState model;
    Course course;
    StartFlightAt(model, course, start);
    for (const std::string &token : race.moves)
        FlyToken(token, model, course);
    const FlightState &shown = demo.Flight();
    EXPECT_EQ(shown.StepIndex, model.StepIndex);
    EXPECT_EQ(shown.Now().PosX, model.Now().PosX);
    EXPECT_EQ(shown.Now().PosY, model.Now().PosY);
    EXPECT_EQ(shown.Fuel, race.fuel);
    EXPECT_EQ(shown.BeamsBroken, CourseBeamCount);
    EXPECT_FALSE(shown.Crashed);
    EXPECT_EQ(ElapsedSeconds(shown), race.seconds);

    // A label that is not found gives "(missing)", so a renamed object fails the comparison with a
    // readable text instead of dereferencing null.
    auto text = [&](const char *name) {
        QLabel *label = demo.findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("(missing)");
    };
    EXPECT_EQ(text("DemoTime"), QStringLiteral("Time: %1s").arg(race.seconds));
    EXPECT_EQ(text("DemoFuel"), QStringLiteral("Fuel: %1").arg(race.fuel));
    EXPECT_EQ(text("DemoHeading"), QStringLiteral("Heading: %1\u00B0").arg(shown.HeadingDeg));
    EXPECT_TRUE(text("DemoVelocity").startsWith(QStringLiteral("Velocity: ")));
    EXPECT_EQ(demo.objectName(), QStringLiteral("Demonstration"));
    // The planner's race is a fast one, not known to be the best; the bound is what is known.
    EXPECT_EQ(demo.windowTitle(),
              QStringLiteral("A fast flight from this start: %1 s (no race from here can take "
                             "under %2 s)")
                  .arg(race.seconds)
                  .arg(RaceTimeBound(start)));
}

// The read-out row has room for what the game's control bar abbreviates: German writes out
// "Treibstoff" here, while the figures come from the same session as the game's.
TEST(DemonstrationTest, ItsReadOutsKeepTheirOwnWordsInEveryLanguage)
{
    // The translation applies to the whole application, so it has to be removed again at the end
    // or later tests would read German. The inner block destroys the window before that happens.
    ASSERT_EQ(InstallTranslations(QStringLiteral("de")), QStringLiteral("de"));
    {
        // Given a start alone, with no moves, the window shows the read-outs of the start: 0 s,
        // 200 fuel, heading 90.
        const Demonstration demo(RecordStart);
        auto text = [&](const char *name) {
            QLabel *label = demo.findChild<QLabel *>(QLatin1String(name));
            return label ? label->text() : QStringLiteral("(missing)");
        };
        EXPECT_EQ(text("DemoFuel"), QStringLiteral("Treibstoff: 200"));
        EXPECT_EQ(FuelReadout(200, TranslateWithQt), "Treibst.: 200") << "the control bar's";
        EXPECT_EQ(text("DemoTime"), QStringLiteral("Zeit: 0 s"));
        EXPECT_EQ(text("DemoHeading"), QStringLiteral("Ausrichtung: 90\u00B0"));
    }
    RemoveTranslations();
}

TEST(DemonstrationTest, PausesStepsStartsAgainAndClosesFromTheKeys)
{
    // Created with new and never deleted here, because the window deletes itself on closing. The
    // QPointer turns null at that moment, which is how the end of the test sees it.
    auto *demo = new Demonstration(RecordStart, RecordTokens(), RaceTimeBound(RecordStart));
    QPointer<Demonstration> alive(demo);
    demo->show();
    EXPECT_FALSE(demo->Paused()) << "it plays as it opens";

    QTest::keyClick(demo, Qt::Key_Space);
    EXPECT_TRUE(demo->Paused());
    const int before = demo->Flight().StepIndex;
    // The record route opens with a typed heading, then a thrust.
    QTest::keyClick(demo, Qt::Key_Right);
    // Two key presses but one more step: the heading token changes no StepIndex, the thrust adds
    // one. This counts on the pause coming before playback has taken its first move.
    QTest::keyClick(demo, Qt::Key_Right);
    EXPECT_TRUE(demo->Paused());
    EXPECT_EQ(demo->Flight().StepIndex, before + 1);
    QTest::keyClick(demo, Qt::Key_Space);
    EXPECT_FALSE(demo->Paused());
    EXPECT_TRUE(QTest::qWaitFor([&] { return demo->Flight().StepIndex >= before + 2; }))
        << "it plays on by itself";

    // Home goes back to step 1, the entry that holds the start, and leaves playback running.
    QTest::keyClick(demo, Qt::Key_Home);
    EXPECT_EQ(demo->Flight().StepIndex, 1);
    EXPECT_FALSE(demo->Paused());

    QTest::keyClick(demo, Qt::Key_Escape);
    // A deferred deletion normally waits for control to return to the event loop, which a test
    // body does not do by itself. Sending those events here makes it happen before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "Esc closes the window, which deletes itself";
}

class DemonstrationOfferTest : public WindowFixture
{
protected:
    // The canvas menu's entries at a point of the canvas no control covers.
    QStringList CanvasMenuEntries()
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(320, 300),
                                form->mapToGlobal(QPoint(320, 300)));
        // The event is delivered synchronously, so the menu already exists as a child of the form
        // when this returns.
        QCoreApplication::sendEvent(form.get(), &event);
        QStringList entries;
        for (QMenu *menu : form->findChildren<QMenu *>(QStringLiteral("CanvasMenu"))) {
            for (QAction *action : menu->actions())
                entries << action->text();
            menu->close();
            // Deleted at once, so that a second call does not find the old menu and list its
            // entries again.
            delete menu;
        }
        return entries;
    }

    // Looks the window up by object name among the form's children; null means that no
    // demonstration is open.
    Demonstration *Shown()
    {
        return form->findChild<Demonstration *>(QStringLiteral("Demonstration"));
    }

    // Opens the demonstration from the menu entry and waits until its race is planned, or
    // planning has failed.
    Demonstration *OpenPlanned()
    {
        QAction *show = form->findChild<QAction *>(QStringLiteral("ShowBestFlight"));
        if (show == nullptr)
            return nullptr;
        show->trigger();
        Demonstration *demo = Shown();
        // The result of the wait is dropped on purpose: after a timeout the state is still
        // Running, and the caller's own check of PlanningState reports it.
        if (demo != nullptr) {
            (void)QTest::qWaitFor(
                [&] { return demo->PlanningState() != Demonstration::Planning::Running; }, 20000);
        }
        return demo;
    }

    void CrashOnRock5()
    {
        Click("ButOk(0)");
        TypeHeading("180");
        // The limit of 20 moves keeps a flight that misses the rock from looping for ever. The
        // assertion after it leaves only this helper, so a calling test would still run on.
        for (int moves = 0; !flight.Crashed && moves < 20; ++moves)
            Click("ButAcc(1)");
        ASSERT_TRUE(flight.Crashed);
    }
};

TEST_F(DemonstrationOfferTest, IsNotOfferedWhileTheFlightGoesOn)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    Click("ButAcc(1)");
    EXPECT_FALSE(
        CanvasMenuEntries().contains(QStringLiteral("Show a fast flight from this start")));
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(flight.HeadingDeg, 90) << "Ctrl+D is no turn";
}

TEST_F(DemonstrationOfferTest, OpensAfterACrashFromTheMenuAndLeavesTheFlightAlone)
{
    Open(TopEdgeStart);
    CrashOnRock5();
    // Taken before the demonstration opens, to be compared after its whole race has been stepped
    // through.
    const int steps = flight.StepIndex;
    const int fuel = flight.Fuel;
    const double x = flight.Now().PosX, y = flight.Now().PosY;

    const QStringList entries = CanvasMenuEntries();
    ASSERT_TRUE(entries.contains(QStringLiteral("Show a fast flight from this start")));
    Demonstration *demo = OpenPlanned();
    ASSERT_NE(demo, nullptr);
    ASSERT_EQ(demo->PlanningState(), Demonstration::Planning::Done);
    EXPECT_EQ(demo->Flight().StepLog[1].PosX, flight.StepLog[1].PosX);
    EXPECT_EQ(demo->Flight().StepLog[1].PosY, flight.StepLog[1].PosY);
    // Ends only once the race is finished, which is why the assertion that planning is Done has to
    // come first.
    while (!demo->Finished())
        demo->StepOnce();

    EXPECT_EQ(flight.StepIndex, steps);
    EXPECT_EQ(flight.Fuel, fuel);
    EXPECT_EQ(flight.Now().PosX, x);
    EXPECT_EQ(flight.Now().PosY, y);
    EXPECT_TRUE(flight.Crashed);
    EXPECT_EQ(demo->findChildren<QLineEdit *>().size(), 0) << "no name box, so no code";
}

TEST_F(DemonstrationOfferTest, OpensWithCtrlDAfterTheRaceIsComplete)
{
    Open(RecordRoute.startDraws);
    Click("ButOk(0)");
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves))
        Play(move);
    ASSERT_EQ(flight.BeamsBroken, CourseBeamCount);
    // The caption is kept so that a step of the demonstration can be shown not to change it.
    const QString code = Caption("LabOver(2)");
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
    Demonstration *demo = Shown();
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return demo->PlanningState() == Demonstration::Planning::Done; }, 20000));
    demo->StepOnce();
    EXPECT_EQ(Caption("LabOver(2)"), code);

    // 39 seconds in, for a person to look at (and, with ASTRODRIFT_UPDATE_DOCS=1, for the
    // README).
    while (demo->Flight().StepIndex < 40)
        demo->StepOnce();
    const QPixmap shot = demo->grab();
    // Saving does not create folders, so the path has to exist first.
    QDir().mkpath(QStringLiteral(ASTRODRIFT_SCREENSHOT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(ASTRODRIFT_SCREENSHOT_DIR "/demonstration.png")));
    // Only the variable's presence counts, whatever its value. The ratio must be 1 so that the
    // picture in the docs keeps the same pixel size whichever screen it was taken on.
    if (std::getenv("ASTRODRIFT_UPDATE_DOCS") != nullptr && shot.devicePixelRatio() == 1)
        shot.save(QStringLiteral(ASTRODRIFT_DOCS_DIR "/demonstration.png"));
}

// The planner may take most of a second: the window opens at once, says that it is planning
// while the game stays responsive, and plays the race once it is planned.
TEST_F(DemonstrationOfferTest, PlansOffTheGuiThreadAndSaysSoMeanwhile)
{
    Open(TopEdgeStart);
    CrashOnRock5();
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
    Demonstration *demo = Shown();
    ASSERT_NE(demo, nullptr) << "the window opens before the race is planned";
    // These checks belong before the wait below, which runs the event loop until the plan has
    // arrived.
    EXPECT_EQ(demo->PlanningState(), Demonstration::Planning::Running);
    EXPECT_EQ(demo->StatusText(), QStringLiteral("Planning a fast flight…"));
    EXPECT_EQ(demo->windowTitle(), QStringLiteral("A fast flight from this start: planning…"));
    EXPECT_EQ(demo->Flight().StepIndex, 1) << "the start is shown meanwhile";
    QTest::keyClick(demo, Qt::Key_Right);
    QTest::keyClick(demo, Qt::Key_Home);
    EXPECT_EQ(demo->Flight().StepIndex, 1) << "no step before there is a race";

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return demo->PlanningState() == Demonstration::Planning::Done; }, 20000));
    EXPECT_TRUE(demo->windowTitle().startsWith(QStringLiteral("A fast flight from this start: ")));
    EXPECT_TRUE(demo->windowTitle().contains(QStringLiteral("(no race from here can take under ")));
    EXPECT_FALSE(demo->Paused()) << "the race plays once it is planned";
}

TEST_F(DemonstrationOfferTest, SaysSoWhenPlanningFails)
{
    Open(TopEdgeStart);
    CrashOnRock5();
    // A start no race can be planned from: the middle of the course is no start at all.
    flight.StepLog[1].PosX = 169;
    // Entry 1 of the step log is where the demonstration reads its start, so changing it after the
    // crash hands the planner a point off the edges.
    flight.StepLog[1].PosY = 64;
    Demonstration *demo = OpenPlanned();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->PlanningState(), Demonstration::Planning::Failed);
    EXPECT_EQ(demo->StatusText(), QStringLiteral("No flight could be planned from this start."));
    EXPECT_EQ(demo->windowTitle(), QStringLiteral("A fast flight from this start: none found"));
    EXPECT_FALSE(demo->findChild<QPushButton *>(QStringLiteral("DemoStartAgain"))->isEnabled());
}

// Every second of the flight log used, thrust and coast go off: the flight can go no further,
// so the demonstration is offered as after a crash.
TEST_F(DemonstrationOfferTest, IsOfferedOnceTheFlightHasUsedEverySecond)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    // Pressed until the button itself goes off, so the test needs no count of the seconds the log
    // holds.
    while (Button("ButAcc(0)")->isEnabled())
        Click("ButAcc(0)");
    // Rules out the two other endings, a crash and a completed race, so that the offer can only
    // come from the used-up log.
    ASSERT_FALSE(flight.Crashed);
    ASSERT_LT(flight.BeamsBroken, CourseBeamCount);
    EXPECT_TRUE(CanvasMenuEntries().contains(QStringLiteral("Show a fast flight from this start")));
    Demonstration *demo = OpenPlanned();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->PlanningState(), Demonstration::Planning::Done);
}

} // namespace
} // namespace astrodrift
