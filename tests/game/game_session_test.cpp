#include "game/game_session.h"
#include "planner/route.h"
#include "scoring/race_rating.h"
#include "support/last_beam_crash.h"
#include "support/plain_text_rules.h"
#include "support/recording_canvas.h"
#include "support/routes.h"
#include "support/scripted_random.h"
#include "support/start_draws.h"

#include <gtest/gtest.h>
#include <memory>

namespace astrodrift {
namespace {

// The shipped key's digits and marker, as the window tests use them.
const ScoreKey TestKey {"QWERTYUIOP", 'K'};

// One game on a recording canvas, driven only through the session's commands: no Qt, no
// window. The flight and course belong to the test, as a face's do.
class GameSessionTest : public ::testing::Test
{
protected:
    void Open(const std::vector<double> &startDraws, const ScoreKey *key = &TestKey)
    {
        random = std::make_unique<ScriptedRandom>(startDraws);
        session = std::make_unique<GameSession>(flight, course, canvas, *random, key, rules);
        session->NewGame();
    }

    // One route move as a person makes it: a button or the heading box's new text.
    const GameNews &Play(const RouteMove &move) { return session->PlayRouteMove(move); }

    FlightState flight;
    Course course;
    RecordingCanvas canvas;
    AsciiTextRules rules;
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<GameSession> session;
};

TEST_F(GameSessionTest, TheRecordRouteEndsWithTheTimeMessageRatingAndCodeTheWindowShows)
{
    Open(RecordRoute.startDraws);
    EXPECT_EQ(session->Phase(), GamePhase::Intro);
    EXPECT_FALSE(session->Enabled(GameControl::Thrust));
    EXPECT_EQ(session->StartGame().Focus, FocusWish::Thrust);
    EXPECT_EQ(session->Phase(), GamePhase::Flying);

    int opened = 0;
    std::vector<int> beams;
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves)) {
        ASSERT_FALSE(session->RaceCompletePanelOpen()) << "the race ended before the route did";
        const GameNews &news = Play(move);
        beams.insert(beams.end(), news.BeamsBroken.begin(), news.BeamsBroken.end());
        opened += news.RaceCompleted ? 1 : 0;
        EXPECT_FALSE(news.HitRock);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(beams, (std::vector<int> {4, 3, 2, 1, 5, 6, 7}));
    EXPECT_EQ(session->Phase(), GamePhase::RaceComplete);
    EXPECT_EQ(session->TimeText(), "Time: 73s");
    EXPECT_EQ(session->FuelText(), "Fuel: 130");
    EXPECT_EQ(session->RaceMessage(), RaceCompleteMessage(73));
    EXPECT_EQ(session->Rating(),
              "Sweet!! Under 100 Seconds!!!!  You are an ACE, STARHAND!  -- Oh Yea!");
    EXPECT_TRUE(session->Enabled(GameControl::Ok));

    session->TypeName("j");
    EXPECT_TRUE(session->PressOk().NameTooShort);
    EXPECT_EQ(session->CodeLabel(), "Your Code is: ");
    session->TypeName("jane");
    random->Append(std::vector<double>(8, 0.5)); // the code's eight letters: all N
    bool handled = false;
    const GameNews &made = session->PressEnter(&handled);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(made.CodeMade);
    EXPECT_EQ(made.Focus, FocusWish::NameBox);
    // N N N N, J, the marker K under 100 s, I and R for 7 and 3, N N N N.
    EXPECT_EQ(session->Code(), "NNNN-JKIR-NNNN");
    EXPECT_EQ(session->CodeLabel(), "Your Code is: NNNN-JKIR-NNNN");
    EXPECT_EQ(session->Phase(), GamePhase::CodeShown);
    EXPECT_FALSE(session->Enabled(GameControl::Ok));
    // One code per opening: Enter now does nothing.
    session->PressEnter(&handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(GameSessionTest, EnterStartsTheGameWhicheverIntroPageWasShownLast)
{
    for (int page : {1, 2, -1}) {
        Open(TopEdgeStart);
        EXPECT_TRUE(session->ShowPage(page).PageShown);
        bool handled = false;
        EXPECT_TRUE(session->PressEnter(&handled).Started) << page;
        EXPECT_TRUE(handled);
        EXPECT_FALSE(session->IntroPanelOpen());
        EXPECT_TRUE(session->Enabled(GameControl::Thrust));
    }
}

TEST_F(GameSessionTest, MovesBeforeStartGameChangeNothingButTheHeadingBoxWorks)
{
    Open(TopEdgeStart);
    session->Fly(true);
    session->Turn(true);
    EXPECT_EQ(flight.StepIndex, 1);
    EXPECT_EQ(session->Facts().HeadingDeg, FactsOf(flight).HeadingDeg);

    // The heading box works in every phase.
    const GameNews &typed = session->TypeHeading("45.5");
    EXPECT_TRUE(typed.TurnEnded);
    EXPECT_EQ(flight.HeadingDeg, 46);
    session->TypeHeading("-5");
    EXPECT_EQ(session->HeadingText(), "");
    EXPECT_EQ(flight.HeadingDeg, 0);
}

TEST_F(GameSessionTest, TheNewsOfACrashThroughTheLastBeamSaysAllThatHappened)
{
    Open(TopEdgeStart);
    session->StartGame();
    PlaceShipToCrashThroughTheLastBeam(flight);
    session->EndOfTurn();

    const GameNews &news = session->Fly(false);
    EXPECT_TRUE(news.SecondFlown);
    EXPECT_TRUE(news.HitRock);
    EXPECT_EQ(news.BeamsBroken, std::vector<int> {7});
    EXPECT_TRUE(news.RaceCompleted);
    EXPECT_TRUE(session->Explosion().has_value());
    EXPECT_EQ(session->Phase(), GamePhase::RaceComplete);
    EXPECT_TRUE(session->FlightHasEnded());
    for (GameControl control : {GameControl::Coast, GameControl::Thrust, GameControl::TurnClockwise,
                                GameControl::TurnCounterClockwise})
        EXPECT_FALSE(session->Enabled(control));
}

TEST_F(GameSessionTest, AtTheEndOfTheStepLogTheFlightGoesNoFurtherAndSaysWhy)
{
    Open(LeftEdgeStart);
    session->StartGame();
    // The ship starts at rest, so coasting keeps it in place until the log is full.
    bool noFurther = false;
    int seconds = 0;
    while (session->Enabled(GameControl::Coast)) {
        EXPECT_EQ(session->LimitText(), "");
        noFurther = session->Fly(false).FlightCanGoNoFurther;
        ++seconds;
    }
    EXPECT_TRUE(noFurther);
    EXPECT_EQ(seconds, StepLogCapacity - 1);
    EXPECT_EQ(session->Phase(), GamePhase::FlightFull);
    EXPECT_TRUE(session->FlightHasEnded());
    EXPECT_FALSE(session->Enabled(GameControl::Thrust));
    EXPECT_TRUE(session->Enabled(GameControl::TurnClockwise));
    EXPECT_EQ(session->LimitText(), "Time limit of 499 s reached: no more moves");
    // A further move is refused and says nothing new.
    const GameNews &refused = session->Fly(false);
    EXPECT_FALSE(refused.SecondFlown);
    EXPECT_FALSE(refused.FlightCanGoNoFurther);
}

TEST_F(GameSessionTest, RestartBringsBackTheIntroAndForgetsTheCode)
{
    Open(TopEdgeStart);
    session->StartGame();
    session->Fly(true);
    random->Append(TopEdgeStart);
    const GameNews &news = session->NewGame();
    EXPECT_TRUE(news.NewGame);
    EXPECT_EQ(news.Focus, FocusWish::StartGame);
    EXPECT_TRUE(session->IntroPanelOpen());
    EXPECT_EQ(session->HelpBox().text, IntroNotice());
    EXPECT_EQ(session->TimeText(), "Time: 0s");
    EXPECT_EQ(session->CodeLabel(), "Your Code is: ");
    EXPECT_FALSE(session->Explosion().has_value());
    EXPECT_TRUE(session->Exit().ExitRequested);
}

// A face's own words for the read-outs: the figures and their rules stay the session's.
const ReadoutWords ShortWords {
    {"Demo", "v %1 at %2"},
    {"Demo", "t %1"},
    {"Demo", "f %1"},
    {"Demo", "h %1"},
};

// A replay of a planned race goes through the session as a person's moves do and ends where
// the model's replay ends; its read-outs follow the face's words.
TEST_F(GameSessionTest, ANewGameFromAGivenStartReplaysARouteAsTheModelDoes)
{
    Open(TopEdgeStart);
    std::string why;
    const std::optional<StartPoint> start = StartFromDraws(RecordRoute.startDraws, why);
    ASSERT_TRUE(start) << why;
    session->UseReadoutWords(ShortWords);
    const GameNews &begun = session->NewGameFrom(start->x, start->y);
    EXPECT_TRUE(begun.NewGame);
    EXPECT_TRUE(begun.Started);
    EXPECT_FALSE(session->IntroPanelOpen());
    EXPECT_EQ(session->Phase(), GamePhase::Flying);
    EXPECT_EQ(flight.StepLog[1].PosX, start->x);
    EXPECT_EQ(flight.StepLog[1].PosY, start->y);
    EXPECT_EQ(session->HeadingReadoutText(), "h 90");

    const std::vector<RouteMove> moves = ParseRouteMoves(RecordRoute.moves);
    for (const RouteMove &move : moves)
        session->PlayRouteMove(move);
    NoHits hits;
    const RaceOutcome replay = ReplayRoute(*start, moves, hits);
    EXPECT_EQ(ElapsedSeconds(flight), replay.seconds);
    EXPECT_EQ(flight.Fuel, replay.fuel);
    EXPECT_EQ(flight.BeamsBroken, replay.beamsBroken);
    EXPECT_EQ(session->Phase(), GamePhase::RaceComplete);
    EXPECT_EQ(session->TimeText(), "t " + std::to_string(replay.seconds));
    EXPECT_EQ(session->FuelText(), "f " + std::to_string(replay.fuel));
    EXPECT_EQ(session->VelocityText(),
              VelocityReadout(SpeedReadout(flight), CourseAngle(flight.VelX, flight.VelY),
                              KeepEnglish, ShortWords));
    EXPECT_EQ(session->HeadingText(), std::to_string(flight.HeadingDeg) + "\u00B0");
    EXPECT_EQ(session->HeadingReadoutText(), "h " + std::to_string(flight.HeadingDeg));
}

// Marks every text with its context, as a translation would find it.
std::string Marked(SourceText source)
{
    return std::string("<") + source.context + ">" + source.text;
}

TEST_F(GameSessionTest, EveryTextItShowsGoesThroughTranslateInTheWindowsContext)
{
    random = std::make_unique<ScriptedRandom>(TopEdgeStart);
    GameSession marked(flight, course, canvas, *random, &TestKey, rules, Marked);
    marked.NewGame();
    EXPECT_EQ(marked.VelocityText(), "<astrodrift::Form1>Velocity: 0 m/s at 0\u00B0");
    EXPECT_EQ(marked.TimeText(), "<astrodrift::Form1>Time: 0s");
    EXPECT_EQ(marked.FuelText(), "<astrodrift::Form1>Fuel: 200");
    EXPECT_EQ(marked.CodeLabel(), "<astrodrift::Form1>Your Code is: ");
    for (GameControl control : {GameControl::Coast, GameControl::Thrust, GameControl::Restart,
                                GameControl::Exit, GameControl::Help, GameControl::InstructorInfo,
                                GameControl::StartGame, GameControl::NameLabel, GameControl::Ok})
        EXPECT_TRUE(marked.Caption(control).starts_with("<astrodrift::Form1>"))
            << marked.Caption(control);
    EXPECT_EQ(marked.HelpBox().text, IntroNotice(Marked));
}

} // namespace
} // namespace astrodrift
