#include "game/demonstration_flight.h"
#include "support/plain_text_rules.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace astrodrift {
namespace {

// The demonstration's play, pause and step as both faces show them: from a start in the
// middle of the first screen, where a few moves touch nothing.
class DemonstrationFlightTest : public ::testing::Test
{
protected:
    RecordingCanvas canvas;
    ScriptedRandom random {{}};
    AsciiTextRules rules;
    DemonstrationFlight flight {60, 60, canvas, random, rules, KeepEnglish};
};

TEST_F(DemonstrationFlightTest, PlaysFromTheStartPausesAtAStepAndStopsAtTheEnd)
{
    EXPECT_EQ(flight.PauseCaption(), "Pause"); // before the route has come
    EXPECT_FALSE(flight.Playing());
    flight.SetRoute({"T", "R", "C"}, 2, 1);
    EXPECT_TRUE(flight.Playing());
    EXPECT_EQ(flight.Title(),
              "A fast flight from this start: 2 s (no race from here can take under 1 s)");
    flight.StepOnce();
    EXPECT_FALSE(flight.Playing());
    EXPECT_EQ(flight.PauseCaption(), "Continue");
    EXPECT_EQ(flight.StatusText(), "Paused");
    EXPECT_EQ(flight.Session().TimeText(), "Time: 1s");
    flight.Tick(); // paused: no move
    EXPECT_EQ(flight.Session().HeadingReadoutText(), "Heading: 90°");
    flight.TogglePause();
    EXPECT_EQ(flight.StatusText(), "Flying");
    flight.Tick();
    EXPECT_EQ(flight.Session().HeadingReadoutText(), "Heading: 105°");
    flight.Tick();
    EXPECT_TRUE(flight.Finished());
    EXPECT_FALSE(flight.Playing());
    EXPECT_EQ(flight.StatusText(), "All seven beams in 2 s, 199 fuel left");
    flight.TogglePause(); // nothing left to play
    EXPECT_FALSE(flight.Playing());
    flight.StartAgain();
    EXPECT_TRUE(flight.Playing());
    EXPECT_EQ(flight.Session().TimeText(), "Time: 0s");
}

} // namespace
} // namespace astrodrift
