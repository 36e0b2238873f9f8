#include "game/face_snapshot.h"
#include "model/route_moves.h"
#include "scoring/race_rating.h"
#include "support/last_beam_crash.h"
#include "support/plain_text_rules.h"
#include "support/recording_canvas.h"
#include "support/routes.h"
#include "support/scripted_random.h"
#include "support/start_draws.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace astrodrift {
namespace {

const ScoreKey TestKey {"QWERTYUIOP", 'K'};

// One game of the record route, its commands given one after another as a face gives them.
struct RecordGame
{
    FaceSnapshot Answer(const GameNews &news) const { return TakeSnapshot(session, news); }
    // Plays the route's moves until one breaks a beam or the route ends.
    const GameNews &PlayToNextBeam()
    {
        const GameNews *news = nullptr;
        while (next < moves.size()) {
            news = &session.PlayRouteMove(moves[next++]);
            if (!news->BeamsBroken.empty())
                break;
        }
        return *news;
    }
    const GameNews &PlayToTheEnd()
    {
        const GameNews *news = nullptr;
        while (next < moves.size())
            news = &session.PlayRouteMove(moves[next++]);
        return *news;
    }
    const GameNews &Play(int count)
    {
        const GameNews *news = nullptr;
        for (int i = 0; i < count; ++i)
            news = &session.PlayRouteMove(moves[next++]);
        return *news;
    }
    void DrawCodeLetters() { random.Append(std::vector<double>(8, 0.5)); } // all N

    FlightState flight;
    Course course;
    RecordingCanvas canvas;
    AsciiTextRules rules;
    ScriptedRandom random {RecordRoute.startDraws};
    std::vector<RouteMove> moves = ParseRouteMoves(RecordRoute.moves);
    std::size_t next = 0;
    GameSession session {flight, course, canvas, random, &TestKey, rules};
};

// What one command's snapshot shows; by default, a flight going on.
struct Shown
{
    std::string phase = "flying";
    bool flightButtonsOn = true;
    bool okOn = false;
    bool introOpen = false;
    bool raceCompleteOpen = false;
    FocusWish focus = FocusWish::Keep;
    std::string time {};
    std::string heading {}; // empty: not checked
    std::vector<int> beams {}; // broken by this command
    std::string codeLabel = "Your Code is: ";
};

struct Step
{
    const char *what;
    std::function<const GameNews &(RecordGame &)> command;
    Shown shown;
};

TEST(FaceSnapshot, EachCommandOfARaceIsAnsweredWithWhatTheFaceShows)
{
    using G = RecordGame;
    const std::string message = RaceCompleteMessage(73);
    // The flight buttons stay on once the race is complete; only "OK" follows the name.
    const std::vector<Step> steps = {
        {"a new game",
         [](G &g) -> const GameNews & { return g.session.NewGame(); },
         {.phase = "intro",
          .flightButtonsOn = false,
          .introOpen = true,
          .focus = FocusWish::StartGame,
          .time = "Time: 0s",
          .heading = "90°"}},
        {"Start Game",
         [](G &g) -> const GameNews & { return g.session.StartGame(); },
         {.focus = FocusWish::Thrust, .time = "Time: 0s", .heading = "90°"}},
        {"a typed heading and a thrust",
         [](G &g) -> const GameNews & { return g.Play(2); },
         {.time = "Time: 1s", .heading = "15°"}},
        {"the first beam",
         [](G &g) -> const GameNews & { return g.PlayToNextBeam(); },
         {.time = "Time: 9s", .heading = "15°", .beams = {4}}},
        {"the race complete",
         [](G &g) -> const GameNews & { return g.PlayToTheEnd(); },
         {.phase = "complete",
          .okOn = true,
          .raceCompleteOpen = true,
          .focus = FocusWish::NameBoxUnlessTypingHeading,
          .time = "Time: 73s",
          .beams = {7}}},
        {"the name",
         [](G &g) -> const GameNews & { return g.session.TypeName("jane"); },
         {.phase = "complete", .okOn = true, .raceCompleteOpen = true, .time = "Time: 73s"}},
        {"the code",
         [](G &g) -> const GameNews & {
             g.DrawCodeLetters();
             return g.session.PressOk();
         },
         {.phase = "code",
          .raceCompleteOpen = true,
          .focus = FocusWish::NameBox,
          .time = "Time: 73s",
          .codeLabel = "Your Code is: NNNN-JKIR-NNNN"}},
    };

    RecordGame game;
    FaceSnapshot shown;
    for (const auto &[what, command, step] : steps) {
        SCOPED_TRACE(what);
        shown = game.Answer(command(game));
        EXPECT_EQ(shown.PhaseName, step.phase);
        EXPECT_EQ(shown.Control(GameControl::Thrust).Enabled, step.flightButtonsOn);
        EXPECT_EQ(shown.Control(GameControl::Coast).Enabled, step.flightButtonsOn);
        EXPECT_EQ(shown.Control(GameControl::TurnClockwise).Enabled, step.flightButtonsOn);
        EXPECT_EQ(shown.Control(GameControl::Ok).Enabled, step.okOn);
        EXPECT_EQ(shown.IntroPanelOpen, step.introOpen);
        EXPECT_EQ(shown.RaceCompletePanelOpen, step.raceCompleteOpen);
        EXPECT_EQ(shown.Focus, step.focus);
        EXPECT_EQ(shown.News.Focus, step.focus);
        EXPECT_EQ(shown.Time, step.time);
        if (!step.heading.empty()) {
            EXPECT_EQ(shown.Heading, step.heading);
        }
        EXPECT_EQ(shown.Control(GameControl::HeadingBox).Caption, shown.Heading);
        EXPECT_EQ(shown.HeadingReadout, "Heading: " + shown.Heading);
        EXPECT_EQ(shown.News.BeamsBroken, step.beams);
        EXPECT_EQ(shown.CodeLabel, step.codeLabel);
        EXPECT_EQ(shown.FlightHasEnded, step.raceCompleteOpen);
        EXPECT_FALSE(shown.Explosion.has_value());
        EXPECT_EQ(shown.RaceMessage, step.raceCompleteOpen ? message : "");
    }

    // After the code.
    const FaceSnapshot &last = shown;
    EXPECT_EQ(last.Code, "NNNN-JKIR-NNNN");
    EXPECT_EQ(last.Name, "jane");
    EXPECT_EQ(last.Control(GameControl::NameBox).Caption, "jane");
    EXPECT_EQ(last.Control(GameControl::StartGame).Caption, "Start Game");
    EXPECT_EQ(last.Control(GameControl::Coast).Caption, "Zero m/s/s");
    EXPECT_EQ(last.Control(GameControl::TurnClockwise).Caption, "");
    EXPECT_EQ(last.Fuel, "Fuel: 130");
    EXPECT_EQ(last.Rating, game.session.Rating());
    EXPECT_TRUE(last.Limit.empty());
}

TEST(FaceSnapshot, TheIntroPagesAndACrashShowInTheSnapshot)
{
    FlightState flight;
    Course course;
    RecordingCanvas canvas;
    AsciiTextRules rules;
    ScriptedRandom random(TopEdgeStart);
    GameSession session(flight, course, canvas, random, &TestKey, rules);

    const FaceSnapshot intro = TakeSnapshot(session, session.NewGame());
    ASSERT_TRUE(intro.HelpBox.fontPoints.has_value()); // the intro notice sets its font
    const FaceSnapshot help = TakeSnapshot(session, session.ShowPage(1));
    EXPECT_TRUE(help.News.PageShown);
    EXPECT_FALSE(help.HelpBox.fontPoints.has_value());
    EXPECT_NE(help.HelpBox.text, intro.HelpBox.text);
    EXPECT_GT(help.HelpBox.heightTwips, intro.HelpBox.heightTwips);

    session.StartGame();
    PlaceShipToCrashThroughTheLastBeam(flight);
    session.EndOfTurn();
    // The last beam breaks in the second the rock is touched: the race is complete, and the
    // explosion shows where the ship was.
    const FaceSnapshot crash = TakeSnapshot(session, session.Fly(false));
    EXPECT_EQ(crash.PhaseName, "complete");
    EXPECT_TRUE(crash.RaceCompletePanelOpen);
    EXPECT_TRUE(crash.News.HitRock);
    ASSERT_TRUE(crash.Explosion.has_value());
    EXPECT_EQ(crash.Explosion->x, session.Explosion()->x);
    EXPECT_EQ(crash.Explosion->y, session.Explosion()->y);
    EXPECT_TRUE(crash.FlightHasEnded);
}

TEST(FaceSnapshot, EveryFocusWishHasTheNameThePageUses)
{
    const std::vector<std::pair<FocusWish, std::string_view>> names = {
        {FocusWish::Keep, ""},
        {FocusWish::StartGame, "StartGame"},
        {FocusWish::Thrust, "Thrust"},
        {FocusWish::NameBox, "NameBox"},
        {FocusWish::NameBoxUnlessTypingHeading, "NameBoxUnlessTypingHeading"},
    };
    for (const auto &[wish, name] : names)
        EXPECT_EQ(FocusWishName(wish), name);
}

} // namespace
} // namespace astrodrift
