// The screen reader's sentences for each kind of move, built from flight records without Qt.

#include "game/announcements.h"
#include "game/game_session.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "support/scripted_random.h"

#include <functional>
#include <gtest/gtest.h>

namespace astrodrift {
namespace {

// A flight after NewGame from the bottom edge at x = 41.75, y = 120, heading 90.
FlightState StartedFlight()
{
    // The course serves only NewGame and ends with this function; the sentences are built from the
    // flight alone.
    FlightState flight;
    Course course;
    ScriptedRandom random({0.5, 0.3, 0.25});
    NewGame(flight, course, random);
    return flight;
}

// What one action does to the record, as the one-second step or a turn would leave it.
struct MoveCase
{
    // Becomes the suffix of the test's name, so gtest needs it unique and made of letters and
    // digits.
    const char *name;
    std::function<void(FlightState &)> before; // sets the flight up; may do nothing
    std::function<void(FlightState &)> change; // the move itself
    // The whole announcement, compared exactly; empty when the change gives nothing to say.
    std::string expected;
};

// Adds one second to the flight and sets the velocity it ends with. Fuel, beams, view and the
// crash flag stay as they are, so a case that needs them changed does so itself.
void Advance(FlightState &flight, double velX, double velY)
{
    // The next entry must be filled before the index moves on to it. With the index raised first,
    // the copy would land one entry too far and the current one would stay unfilled.
    flight.StepLog[flight.StepIndex + 1] = flight.Now();
    flight.StepIndex += 1;
    flight.VelX = velX;
    flight.VelY = velY;
}

// Moves the ship's present position to world y, millimetres.
void PlaceAtY(FlightState &flight, double y)
{
    flight.Now().PosY = y;
}

// Keeps the beam's flag and the count in step, as the sentences give both the beam's number and
// how many are left. The count rises even if beam k is already broken, so call it once for each
// beam.
void BreakBeam(FlightState &flight, int k)
{
    flight.BeamActive[k] = false;
    flight.BeamsBroken += 1;
}

class MoveAnnouncementTest : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(MoveAnnouncementTest, SaysTheReadoutsAndWhatHappenedInThatSecond)
{
    const MoveCase &c = GetParam();
    FlightState flight = StartedFlight();
    c.before(flight);
    // Taken after the setup and before the move, so whatever the setup did counts as old and must
    // not be announced.
    const FlightFacts before = FactsOf(flight);
    c.change(flight);
    EXPECT_EQ(MoveAnnouncement(before, FactsOf(flight)), c.expected);
}

// A callable that does nothing, because calling an empty std::function would throw.
const auto Nothing = [](FlightState &) {};

INSTANTIATE_TEST_SUITE_P(
    EachKindOfMove, MoveAnnouncementTest,
    ::testing::Values(
        MoveCase {"Thrust", Nothing,
                  [](FlightState &f) {
                      f.Fuel -= 1;
                      Advance(f, 0.5, 0);
                  },
                  "10 at 90, 1 second."},
        MoveCase {"CoastLater",
                  [](FlightState &f) {
                      for (int i = 0; i < 4; ++i)
                          Advance(f, 0, 2.5);
                      f.Fuel = 195;
                  },
                  [](FlightState &f) { Advance(f, 0, 2.5); }, "50 at 180, 5 seconds."},
        MoveCase {"BeamBroken", Nothing,
                  [](FlightState &f) {
                      Advance(f, 0, -1);
                      BreakBeam(f, 3);
                  },
                  "20 at 0, 1 second. Beam 3 broken, 6 left."},
        MoveCase {"TwoBeamsAtOnce", [](FlightState &f) { BreakBeam(f, 1); },
                  [](FlightState &f) {
                      Advance(f, 0, -1);
                      BreakBeam(f, 2);
                      BreakBeam(f, 5);
                  },
                  "20 at 0, 1 second. Beams 2 and 5 broken, 4 left."},
        MoveCase {"LastBeamAndARock",
                  [](FlightState &f) {
                      for (int k = 1; k <= 6; ++k)
                          BreakBeam(f, k);
                  },
                  [](FlightState &f) {
                      Advance(f, 0, 2);
                      BreakBeam(f, 7);
                      f.Crashed = true;
                  },
                  "40 at 180, 1 second. Beam 7 broken, none left. Hit a rock: the flight "
                  "is over."},
        MoveCase {"Crash", Nothing,
                  [](FlightState &f) {
                      Advance(f, 0.5, 0);
                      f.Crashed = true;
                  },
                  "10 at 90, 1 second. Hit a rock: the flight is over."},
        MoveCase {"LastFuel", [](FlightState &f) { f.Fuel = 1; },
                  [](FlightState &f) {
                      f.Fuel = 0;
                      Advance(f, 0.5, 0);
                  },
                  "10 at 90, 1 second. Out of fuel."},
        MoveCase {"CoastWithNoFuelLeft", [](FlightState &f) { f.Fuel = 0; },
                  [](FlightState &f) { Advance(f, 0.5, 0); }, "10 at 90, 1 second."},
        MoveCase {"ScreenFlipsRight", Nothing,
                  [](FlightState &f) {
                      Advance(f, 3, 0);
                      f.ViewOffset = RightScreenOffset;
                  },
                  "60 at 90, 1 second. Now on the right screen."},
        MoveCase {"ScreenFlipsBack", [](FlightState &f) { f.ViewOffset = RightScreenOffset; },
                  [](FlightState &f) {
                      Advance(f, -3, 0);
                      f.ViewOffset = 0;
                  },
                  "60 at 270, 1 second. Now on the left screen."},
        MoveCase {"OffTheBottomEdge", Nothing,
                  [](FlightState &f) {
                      Advance(f, 0, 10);
                      PlaceAtY(f, 130);
                  },
                  "200 at 180, 1 second. Off the screen across its bottom edge."},
        MoveCase {"OffTheTopEdge", [](FlightState &f) { PlaceAtY(f, 3); },
                  [](FlightState &f) {
                      Advance(f, 0, -5);
                      PlaceAtY(f, -2);
                  },
                  "100 at 0, 1 second. Off the screen across its top edge."},
        MoveCase {"BackOnTheScreen", [](FlightState &f) { PlaceAtY(f, -2); },
                  [](FlightState &f) {
                      Advance(f, 0, 5);
                      PlaceAtY(f, 3);
                  },
                  "100 at 180, 1 second. Back on the screen."},
        MoveCase {"StillAboveTheScreen", [](FlightState &f) { PlaceAtY(f, -2); },
                  [](FlightState &f) {
                      Advance(f, 0, -5);
                      PlaceAtY(f, -7);
                  },
                  "100 at 0, 1 second."},
        MoveCase {"Turn", Nothing, [](FlightState &f) { TurnClockwise(f); },
                  "Heading 105 degrees."},
        MoveCase {"TypedHeadingOfOneDegree", Nothing, [](FlightState &f) { SetHeading(f, 1); },
                  "Heading 1 degree."},
        MoveCase {"TypedHeadingThenAMove", Nothing,
                  [](FlightState &f) {
                      SetHeading(f, 180);
                      Advance(f, 0, 0);
                  },
                  "Heading 180 degrees. 0 at 0, 1 second."},
        MoveCase {"SameHeadingTypedAgain", Nothing, [](FlightState &f) { SetHeading(f, 90); }, ""},
        MoveCase {"NewGameAfterAFlight",
                  [](FlightState &f) {
                      Advance(f, 0.5, 0);
                      TurnClockwise(f);
                  },
                  [](FlightState &f) { f = StartedFlight(); }, ""}),
    [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });

TEST(MoveAnnouncementTest, TheLongWordingSaysTheWholeReadouts)
{
    FlightState flight = StartedFlight();
    const FlightFacts before = FactsOf(flight);
    flight.Fuel -= 1;
    Advance(flight, 0.5, 0);
    BreakBeam(flight, 3);
    EXPECT_EQ(MoveAnnouncement(before, FactsOf(flight), KeepEnglish, MoveWording::Long),
              "Velocity 10 metres per second at 90 degrees, time 1 second, fuel 199. Beam 3 "
              "broken, 6 left.");
    GameNews news;
    news.TurnEnded = true;
    news.Before = before;
    news.After = FactsOf(flight);
    EXPECT_EQ(NewsAnnouncement(news, "", KeepEnglish, MoveWording::Long),
              MoveAnnouncement(before, news.After, KeepEnglish, MoveWording::Long));
    EXPECT_EQ(NewsAnnouncement(news, ""), "10 at 90, 1 second. Beam 3 broken, 6 left.");
}

TEST(TypingPauseTest, OnlyAHeadingTypedInTheBoxWaitsForThePause)
{
    FlightState flight = StartedFlight();
    GameNews typed;
    typed.TurnEnded = true;
    typed.Before = FactsOf(flight);
    SetHeading(flight, 13);
    typed.After = FactsOf(flight);
    EXPECT_TRUE(WaitsForTypingPause(typed, true));
    // The same news from a turn button is said at once.
    EXPECT_FALSE(WaitsForTypingPause(typed, false));
    // Typing that leaves the heading as it was says nothing to wait for.
    GameNews same = typed;
    same.Before = same.After;
    EXPECT_FALSE(WaitsForTypingPause(same, true));
    // A typed key that also did something else (the name asked for after the last beam, say)
    // is said at once.
    for (bool GameNews::*other : {&GameNews::SecondFlown, &GameNews::RaceCompleted,
                                  &GameNews::NewGame, &GameNews::NameTooShort}) {
        GameNews more = typed;
        more.*other = true;
        EXPECT_FALSE(WaitsForTypingPause(more, true));
    }
}

TEST(NewGameAnnouncementTest, NamesTheStartEdgeAndTheWayTheShipPoints)
{
    const struct
    {
        std::vector<double> draws;
        const char *edge;
    } starts[] = {
        {{0.1, 0.5}, "the top edge"},
        {{0.5, 0.3, 0.25}, "the bottom edge"},
        {{0.9, 0.9, 0.5}, "the left edge"},
        {{0.9, 0.9, 0.999}, "the left edge"}, // y just above the bottom edge's 120
    };
    for (const auto &start : starts) {
        FlightState flight;
        Course course;
        ScriptedRandom random(start.draws);
        NewGame(flight, course, random);
        EXPECT_EQ(NewGameAnnouncement(FactsOf(flight)),
                  std::string("New game. The ship starts on ") + start.edge
                      + ", pointing right. Press Enter to start.");
    }
    FlightState flight = StartedFlight();
    SetHeading(flight, 200);
    EXPECT_EQ(StartFlyingAnnouncement(FactsOf(flight)),
              "Flying from the bottom edge, pointing at 200 degrees. Up arrow fires the engine "
              "for one second, Down arrow coasts, Left and Right arrows turn, Control R reads "
              "the state, Control E tells where things are.");
    EXPECT_EQ(ReadingModeHint(),
              "If the arrow keys read the page, press Insert+A in Orca or "
              "Insert+Space in NVDA.");
}

TEST(RaceCompleteAnnouncementTest, ReadsThePanelsMessageThenAsksForTheName)
{
    // 73 is under 100, so the rating for such times follows. The double spaces are part of the
    // expected text.
    EXPECT_EQ(RaceCompleteAnnouncement(73),
              "Congratulations, you have cleared all 7 beams.  Your time was 73 seconds.  Sweet!! "
              "Under 100 Seconds!!!!  You are an ACE, STARHAND!  -- Oh Yea!  Type your name in "
              "the name box and press Enter for your score code.");
}

TEST(ScoreCodeAnnouncementTest, SpellsTheCodeLetterByLetter)
{
    EXPECT_EQ(ScoreCodeAnnouncement("Your Code is: QWER-KVH-ABCD"),
              "Your code is Q W E R dash K V H dash A B C D.");
    // An initial outside A to Z is spelled as it stands, whatever its script.
    EXPECT_EQ(ScoreCodeAnnouncement("Your Code is: QWER-\u00C9KBC-ZXCV"),
              "Your code is Q W E R dash \u00C9 K B C dash Z X C V.");
    EXPECT_EQ(ScoreCodeAnnouncement("Your Code is: QWER-\u674EKBC-ZXCV"),
              "Your code is Q W E R dash \u674E K B C dash Z X C V.");
    // A name that begins with a digit or a mark has it as its initial, and is spelled too.
    EXPECT_EQ(ScoreCodeAnnouncement("Your Code is: RCCD-2VHR-RUFB"),
              "Your code is R C C D dash 2 V H R dash R U F B.");
    EXPECT_EQ(ScoreCodeAnnouncement("Your Code is: RCCD-(VHR-RUFB"),
              "Your code is R C C D dash ( V H R dash R U F B.");
    EXPECT_EQ(ScoreCodeAnnouncement("Your Code is: RCCD-'VHR-RUFB"),
              "Your code is R C C D dash ' V H R dash R U F B.");
    EXPECT_EQ(ScoreCodeAnnouncement("Your Code is: (no score key is installed)"),
              "No code: no score key is installed.");
    EXPECT_EQ(ScoreCodeAnnouncement("Your Code is: "), "");
    EXPECT_EQ(NameTooShortAnnouncement(), "A name needs at least two characters.");
}

TEST(NewsSentencesTest, GivesEachFacesSentencesInTheOrderTheyAreHeard)
{
    GameNews none;
    EXPECT_TRUE(NewsSentences(none, "").empty());
    EXPECT_EQ(NewsAnnouncement(none, ""), "");

    // A new game says only its own sentence, whatever else its sequence touched.
    GameNews newGame;
    // Started and CodeMade are set as well, and a code is passed in, to show that NewGame silences
    // them all.
    newGame.NewGame = true;
    newGame.Started = true;
    newGame.CodeMade = true;
    newGame.After = FactsOf(StartedFlight());
    EXPECT_EQ(NewsSentences(newGame, "Your Code is: QWER-KVH-ABCD"),
              std::vector<std::string> {NewGameAnnouncement(newGame.After)});

    // The last move of a race: what it changed, then the panel's message; a turn that changed
    // nothing adds no empty sentence.
    FlightState flight = StartedFlight();
    GameNews finish;
    finish.TurnEnded = true;
    finish.RaceCompleted = true;
    finish.Before = FactsOf(flight);
    // Must come between the two FactsOf calls: it makes the time go from 0 to 1, which gives the
    // move its sentence and the race message its 1 second.
    Advance(flight, 0.5, 0);
    finish.After = FactsOf(flight);
    const std::vector<std::string> sentences = NewsSentences(finish, "");
    ASSERT_EQ(sentences.size(), 2u);
    EXPECT_EQ(sentences[0], MoveAnnouncement(finish.Before, finish.After));
    EXPECT_EQ(sentences[1], RaceCompleteAnnouncement(1));
    // The single announcement is the same list joined with one space.
    EXPECT_EQ(NewsAnnouncement(finish, ""), sentences[0] + " " + sentences[1]);

    GameNews unchanged;
    unchanged.TurnEnded = true;
    unchanged.NameTooShort = true;
    // Equal facts make the move's sentence empty, so the name's complaint must be the only entry.
    unchanged.Before = unchanged.After = FactsOf(StartedFlight());
    EXPECT_EQ(NewsSentences(unchanged, ""), std::vector<std::string> {NameTooShortAnnouncement()});
}

TEST(StateSummaryTest, ReadsEveryReadoutTheHeadingAndTheBeamsLeft)
{
    FlightState flight = StartedFlight();
    EXPECT_EQ(StateSummary(FactsOf(flight)),
              "Velocity 0 metres per second at 0 degrees, time 0 seconds, fuel 200. Heading 90 "
              "degrees. 7 of 7 beams left, on the left screen.");
    Advance(flight, 0, 1);
    BreakBeam(flight, 4);
    flight.Crashed = true;
    flight.ViewOffset = RightScreenOffset;
    flight.Fuel = 150;
    TurnCounterClockwise(flight);
    EXPECT_EQ(StateSummary(FactsOf(flight)),
              "Velocity 20 metres per second at 180 degrees, time 1 second, fuel 150. Heading 75 "
              "degrees. 6 of 7 beams left, on the right screen. The ship hit a rock: the flight "
              "is over.");
    // After a race the code is spelled again at the end; before it is made there is none.
    const std::string summary = StateSummary(FactsOf(flight));
    EXPECT_EQ(StateSummary(FactsOf(flight), KeepEnglish, "Your Code is: "), summary);
    EXPECT_EQ(StateSummary(FactsOf(flight), KeepEnglish, "Your Code is: QWER-KVH-ABCD"),
              summary + " Your code is Q W E R dash K V H dash A B C D.");
}

} // namespace
} // namespace astrodrift
