// Where things are, in words, and what is played after each action: the surroundings key's
// sentence for a table of positions, and the sounds' rules at the session's news.

#include "game/announcements.h"
#include "game/game_session.h"
#include "game/sounds.h"
#include "game/surroundings.h"
#include "model/course.h"
#include "model/flight_state.h"

#include <gtest/gtest.h>

namespace astrodrift {
namespace {

struct Spot
{
    double x = 0; // world millimetres
    double y = 0;
    double velX = 0; // millimetres per second
    double velY = 0;
    double viewOffset = 0;
    std::vector<int> broken; // beams already broken
};

FlightState FlightAt(const Spot &spot)
{
    FlightState flight;
    flight.Now().PosX = spot.x;
    flight.Now().PosY = spot.y;
    flight.VelX = spot.velX;
    flight.VelY = spot.velY;
    flight.ViewOffset = spot.viewOffset;
    for (int k = 1; k <= CourseBeamCount; ++k)
        flight.BeamActive[k] = true;
    for (int k : spot.broken) {
        flight.BeamActive[k] = false;
        flight.BeamsBroken += 1;
    }
    return flight;
}

struct SurroundingsCase
{
    const char *name;
    Spot spot;
    std::string expected;
};

class SurroundingsTest : public ::testing::TestWithParam<SurroundingsCase>
{
};

TEST_P(SurroundingsTest, NamesTheNearestBeamTheRockAheadAndThePlace)
{
    EXPECT_EQ(SurroundingsAnnouncement(FlightAt(GetParam().spot)), GetParam().expected);
}

// Beam distances run to the nearest point of the beam, not to an end or its middle, and are
// read in tens of metres at 20 metres to the world millimetre.
INSTANTIATE_TEST_SUITE_P(
    APlaceOnEachPartOfTheCourse, SurroundingsTest,
    ::testing::Values(
        SurroundingsCase {"BottomEdgeStartStandingStill",
                          {41.75, 120, 0, 0, 0, {}},
                          "Nearest beam: beam 4, at 28 degrees, 390 metres. Standing still. On "
                          "the left screen, near the bottom edge."},
        SurroundingsCase {"BottomEdgeStartFlyingUpPastTheRocks",
                          {41.75, 120, 0, -1, 0, {}},
                          "Nearest beam: beam 4, at 28 degrees, 390 metres. No rock ahead. On "
                          "the left screen, near the bottom edge."},
        SurroundingsCase {"TowardsTheBigRockSlowly",
                          {40, 102, 0.5, 0, 0, {}},
                          "Nearest beam: beam 4, at 34 degrees, 110 metres. A rock ahead in 24 "
                          "seconds. On the left screen, in the middle."},
        SurroundingsCase {"TowardsTheBigRockFast",
                          {40, 102, 20, 0, 0, {}},
                          "Nearest beam: beam 4, at 34 degrees, 110 metres. A rock ahead, less "
                          "than a second away. On the left screen, in the middle."},
        SurroundingsCase {"TopLeftCorner",
                          {5, 5, 0, 0.5, 0, {}},
                          "Nearest beam: beam 3, at 156 degrees, 500 metres. No rock ahead. On "
                          "the left screen, near the top left corner."},
        SurroundingsCase {"BeamFourBroken",
                          {41.75, 120, 0, 0, 0, {4}},
                          "Nearest beam: beam 5, at 58 degrees, 900 metres. Standing still. On "
                          "the left screen, near the bottom edge."},
        SurroundingsCase {"RightScreenNearItsLeftEdge",
                          {200, 100, 0, 0, RightScreenOffset, {}},
                          "Nearest beam: beam 6, at 44 degrees, 1430 metres. Standing still. On "
                          "the right screen, near the left edge."},
        SurroundingsCase {"AboveTheRightScreen",
                          {300, -5, 0, 0, RightScreenOffset, {1, 2, 3, 4, 5, 6}},
                          "Nearest beam: beam 7, at 159 degrees, 920 metres. Standing still. On "
                          "the right screen, above its top edge."},
        SurroundingsCase {"EveryBeamBroken",
                          {100, 60, 0, 0, 0, {1, 2, 3, 4, 5, 6, 7}},
                          "No beams left. Standing still. On the left screen, in the middle."}),
    [](const ::testing::TestParamInfo<SurroundingsCase> &info) {
        return std::string(info.param.name);
    });

TEST(RockAheadTest, CountsTheSecondsToTheFirstOutlineOnThePath)
{
    Course course;
    LoadCourse(course);
    // Rock 1's edge from (50, 105) to (53, 100) lies at x = 51.8 where y = 102.
    const std::optional<double> seconds
        = SecondsToRockAhead(FlightAt({40, 102, 0.5, 0, 0, {}}), course);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_NEAR(*seconds, (51.8 - 40) / 0.5, 1e-9);
    // Flying away from it, nothing is ahead.
    EXPECT_FALSE(SecondsToRockAhead(FlightAt({40, 102, -0.5, 0, 0, {}}), course).has_value());
    EXPECT_FALSE(SecondsToRockAhead(FlightAt({40, 102, 0, 0, 0, {}}), course).has_value());
}

GameNews SecondFlown(bool engineOn)
{
    GameNews news;
    news.TurnEnded = true;
    news.SecondFlown = true;
    news.After.Fuel = news.Before.Fuel - (engineOn ? 1 : 0);
    return news;
}

TEST(SoundsTest, EachEventOfAnActionHasItsSoundInOrder)
{
    EXPECT_EQ(SoundsAfter(SecondFlown(true)), std::vector<GameSound> {GameSound::Engine});
    EXPECT_TRUE(SoundsAfter(SecondFlown(false)).empty());
    GameNews last = SecondFlown(true);
    last.BeamsBroken = {7};
    last.HitRock = true;
    last.RaceCompleted = true;
    EXPECT_EQ(SoundsAfter(last),
              (std::vector<GameSound> {GameSound::Engine, GameSound::BeamBroken, GameSound::Crash,
                                       GameSound::RaceEnd}));
    GameNews turn;
    turn.TurnEnded = true;
    turn.After.HeadingDeg = 105;
    EXPECT_TRUE(SoundsAfter(turn).empty());
    // A new game's sequence ends a turn of its own; it plays nothing.
    GameNews newGame = last;
    newGame.NewGame = true;
    EXPECT_TRUE(SoundsAfter(newGame).empty());
}

TEST(SoundsTest, TheBeaconComesFromTheNearestStandingBeamAfterASecondFlown)
{
    // Beam 3 lies below and to the right of the top left corner; beam 7 left of the ship.
    const std::optional<Beacon> right
        = BeaconAfter(SecondFlown(false), FlightAt({5, 5, 0, 0, 0, {}}));
    ASSERT_TRUE(right.has_value());
    EXPECT_GT(right->Pan, 0.3);
    const std::optional<Beacon> left = BeaconAfter(
        SecondFlown(false), FlightAt({340, 40, 0, 0, RightScreenOffset, {1, 2, 3, 4, 5, 6}}));
    ASSERT_TRUE(left.has_value());
    EXPECT_LT(left->Pan, -0.3);
    // Nearer is higher.
    const std::optional<Beacon> near
        = BeaconAfter(SecondFlown(false), FlightAt({50, 35, 0, 0, 0, {}}));
    ASSERT_TRUE(near.has_value());
    EXPECT_GT(near->Pitch, right->Pitch);

    GameNews turn;
    turn.TurnEnded = true;
    EXPECT_FALSE(BeaconAfter(turn, FlightAt({5, 5, 0, 0, 0, {}})).has_value());
    EXPECT_FALSE(BeaconAfter(SecondFlown(true), FlightAt({5, 5, 0, 0, 0, {1, 2, 3, 4, 5, 6, 7}}))
                     .has_value());
}

} // namespace
} // namespace astrodrift
