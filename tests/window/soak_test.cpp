/*
 * Plays thousands of random actions on the real window and checks the game after each one. Every
 * round takes a snapshot of the flight, performs one action chosen by dice and names the effect
 * that action should have; CheckEffect then compares the flight with the snapshot, and
 * CheckWindowRules compares the buttons and captions with the flight. The dice are separate from
 * the random source given to the game. Now and then the record route is flown one move per round,
 * under the same checks.
 */
#include "move/move.h"
#include "support/invariants.h"
#include "support/window_fixture.h"

#include <QGroupBox>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>

namespace astrodrift {
namespace {

// An unset or empty variable gives the fallback. Otherwise strtol reads the leading decimal
// digits, so "12x" gives 12 and "abc" gives 0.
long EnvironmentNumber(const char *name, long fallback)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// The game's random source in the soak: draws queued by the test first, then a seeded
// generator, so the soak can now and then start the record route's game.
class QueuedThenSeededRandom final : public RandomSource
{
public:
    explicit QueuedThenSeededRandom(std::uint64_t seed)
        : seeded_(seed)
    {
    }
    // Draws are added at the back and taken from the front, so they reach the game in the order
    // given.
    void Queue(const std::vector<double> &draws)
    {
        queued_.insert(queued_.end(), draws.begin(), draws.end());
    }
    double NextUniform() override
    {
        if (queued_.empty())
            return seeded_.NextUniform();
        const double draw = queued_.front();
        queued_.pop_front();
        return draw;
    }

private:
    // Takes over whenever the queue is empty; the seed passed in makes its draws repeatable.
    ClockSeededRandom seeded_;
    std::deque<double> queued_;
};

// Random play through the real window: clicks on every button, typed and written heading
// texts of every kind, names, help pages and restarts, with the flight's invariants and the
// buttons' enabled rules checked after every action. ASTRODRIFT_SOAK_ACTIONS and
// ASTRODRIFT_SOAK_SEED make a longer or different run.
class SoakTest : public WindowFixture
{
protected:
    // The game's own source reads the same variable but has another default, so setting it changes
    // both the actions and the starts.
    std::mt19937_64 dice {
        static_cast<std::uint64_t>(EnvironmentNumber("ASTRODRIFT_SOAK_SEED", 20261222))};

    // Returns 0 to sides - 1, each equally likely; sides must be at least 1.
    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(dice); }

    // Joins zero to six pieces, so an empty text is common and pieces combine into odd numbers:
    // "1e308" followed by "9" reads 1e3089, beyond the range of a double. About one text in fifty
    // is replaced by 1000 to 5999 nines.
    QString RandomText()
    {
        static const QString pieces[] = {
            "0", "1",  "2",   "3",   "4",   "5",    "6",      "7",
            "8", "9",  "-",   "+",   ".",   " ",    "\u00B0", "e",
            "x", "&H", "abc", "359", "360", "44.5", "1e308",  "99999999999999999999",
        };
        QString text;
        const int length = Roll(7);
        for (int i = 0; i < length; ++i)
            text += pieces[Roll(std::size(pieces))];
        if (Roll(50) == 0)
            text = QString(1000 + Roll(5000), QLatin1Char('9'));
        return text;
    }

    // What an action must do to the flight, judged from the state before it.
    enum class Effect { Thrust, Coast, Turn, Heading, Restart, None };

    struct Before
    {
        int fuel, stepIndex, headingDeg;
        double velX, velY;
        bool crashed;
        // Indexed from 1 like the flight's own beams; slot 0 is unused.
        bool beamActive[CourseBeamCount + 1];
        // The buttons as they were before the action. Afterwards is too late to ask, since a
        // thrust that burns the last fuel may leave its own button disabled.
        FlightControls enabled;
    };

    Before Snapshot()
    {
        // The values follow the order of the members in Before, so the two must change together.
        // The empty braces clear the beam flags, which the loop then fills.
        Before before {flight.Fuel, flight.StepIndex, flight.HeadingDeg,
                       flight.VelX, flight.VelY,      flight.Crashed,
                       {},          EnabledControls()};
        for (int k = 1; k <= CourseBeamCount; ++k)
            before.beamActive[k] = flight.BeamActive[k];
        return before;
    }

    FlightControls EnabledControls()
    {
        // Turns counts as enabled only if both rotate buttons are.
        return {Button("ButAcc(0)")->isEnabled(), Button("ButAcc(1)")->isEnabled(),
                Button("ButRotate(0)")->isEnabled() && Button("ButRotate(1)")->isEnabled()};
    }

    // Checks the action against what it must do, not the record against itself: a thrust
    // takes exactly one unit of fuel and adds exactly its vector to the velocity, a coast and
    // a turn leave both alone, only a move takes time, and a broken beam stays broken.
    void CheckEffect(const Before &before, Effect effect)
    {
        // A new game shares nothing with the snapshot, so only its starting values are checked.
        if (effect == Effect::Restart) {
            ASSERT_EQ(flight.Fuel, StartingFuel);
            ASSERT_EQ(flight.StepIndex, 1);
            ASSERT_EQ(flight.BeamsBroken, 0);
            return;
        }
        // A click on a disabled button must do nothing, so a thrust or coast counts as a move only
        // if its button was enabled beforehand.
        const bool moved = (effect == Effect::Thrust && before.enabled.Thrust)
            || (effect == Effect::Coast && before.enabled.Coast);
        const bool thrust = moved && effect == Effect::Thrust;
        ASSERT_EQ(flight.StepIndex, before.stepIndex + (moved ? 1 : 0)) << "time";
        ASSERT_EQ(flight.Fuel, before.fuel - (thrust ? 1 : 0)) << "fuel";
        // Heading 0 points up the screen, where y gets smaller: a thrust at 0 lowers VelY by the
        // full ThrustAcceleration, and at 90 it raises VelX by it. The comparison is exact, so
        // this arithmetic has to match the game's own to the last bit.
        const double h = before.headingDeg * Pi / 180;
        ASSERT_EQ(flight.VelX, before.velX + (thrust ? ThrustAcceleration * std::sin(h) : 0));
        ASSERT_EQ(flight.VelY, before.velY - (thrust ? ThrustAcceleration * std::cos(h) : 0));
        if (effect == Effect::Turn && before.enabled.Turns) {
            // Adding 360 keeps the difference positive across north: from 350 to 5 gives 15, and
            // from 0 to 345 gives 345, a turn of 15 the other way. Either direction is accepted.
            const int turned = (flight.HeadingDeg - before.headingDeg + 360) % 360;
            ASSERT_TRUE(turned == 15 || turned == 345) << "turned by " << turned;
        } else if (effect != Effect::Heading) {
            // Also reached by a turn whose buttons were disabled. Heading texts are exempt,
            // because random text may or may not change the heading.
            ASSERT_EQ(flight.HeadingDeg, before.headingDeg) << "heading";
        }
        for (int k = 1; k <= CourseBeamCount; ++k) {
            if (!before.beamActive[k]) {
                ASSERT_FALSE(flight.BeamActive[k]) << "beam " << k << " stood up again";
            }
        }
        // Only a restart, which returned above, may clear a crash.
        if (before.crashed) {
            ASSERT_TRUE(flight.Crashed);
        }
    }

    void CheckWindowRules()
    {
        const std::string broken = BrokenFlightInvariants(flight);
        ASSERT_TRUE(broken.empty()) << broken;
        // No flight control is enabled that the state does not allow.
        const FlightControls allowed = AllowedControls(flight);
        // Tested in one direction only: a button may be disabled although the state allows its
        // move, but never the reverse.
        const FlightControls enabled = EnabledControls();
        ASSERT_TRUE(allowed.Coast || !enabled.Coast);
        ASSERT_TRUE(allowed.Thrust || !enabled.Thrust);
        ASSERT_TRUE(allowed.Turns || !enabled.Turns);
        ASSERT_EQ(Caption("LabTime"), QStringLiteral("Time: %1s").arg(ElapsedSeconds(flight)));
        ASSERT_EQ(Caption("LabFuel"), QStringLiteral("Fuel: %1").arg(flight.Fuel));
    }

    // Both turn directions map to one effect, as CheckEffect accepts 15 degrees either way.
    static Effect EffectOf(const RouteMove &move)
    {
        switch (move.kind) {
        case RouteMove::Kind::Thrust:
            return Effect::Thrust;
        case RouteMove::Kind::Coast:
            return Effect::Coast;
        case RouteMove::Kind::TurnClockwise:
        case RouteMove::Kind::TurnCounterClockwise:
            return Effect::Turn;
        case RouteMove::Kind::Heading:
            return Effect::Heading;
        }
        return Effect::None;
    }
};

TEST_F(SoakTest, RandomPlayKeepsEveryInvariant)
{
    QueuedThenSeededRandom gameRandom(
        static_cast<std::uint64_t>(EnvironmentNumber("ASTRODRIFT_SOAK_SEED", 7)));
    const std::vector<RouteMove> recordMoves = ParseRouteMoves(RecordRoute.moves);
    // An index at the end means that no route is being flown; setting it to 0 starts one.
    std::size_t routeMove = recordMoves.size();
    canvas = std::make_unique<ImageCanvas>();
    // The window is built here and not by Open, so that the game draws from gameRandom.
    form = std::make_unique<Form1>(flight, course, *canvas, gameRandom, &scoreKey);
    form->show();

    const long actions = EnvironmentNumber("ASTRODRIFT_SOAK_ACTIONS", 20000);
    long games = 1, crashes = 0, completions = 0, fullLogs = 0;
    bool crashCounted = false, completionCounted = false, fullCounted = false;
    for (long action = 0; action < actions; ++action) {
        const int roll = Roll(1000);
        const Before before = Snapshot();
        // None is a check too: help pages, name entry and rounds that do nothing must leave time,
        // fuel, velocity and heading unchanged.
        Effect effect = Effect::None;
        if (routeMove < recordMoves.size()) {
            // Now and then a whole race is flown, so the completion panel and its score code
            // are soaked as well.
            effect = EffectOf(recordMoves[routeMove]);
            Play(recordMoves[routeMove++]);
        } else if (roll == 999) {
            // The start draws must be queued before the restart that takes them. OK is then
            // clicked in the same round, so the route can begin with the next one.
            gameRandom.Queue(RecordRoute.startDraws);
            Click("ButRestart");
            Click("ButOk(0)");
            effect = Effect::Restart;
            ++games;
            crashCounted = completionCounted = fullCounted = false;
            routeMove = 0;
        } else if (roll < 300) {
            Click("ButAcc(1)");
            effect = Effect::Thrust;
        } else if (roll < 560) {
            Click("ButAcc(0)");
            effect = Effect::Coast;
        } else if (roll < 660) {
            Click("ButRotate(0)");
            effect = Effect::Turn;
        } else if (roll < 760) {
            Click("ButRotate(1)");
            effect = Effect::Turn;
        } else if (roll < 830) {
            // Typed key by key, so the text is cut to 40 characters; the setText branch below
            // passes even thousands of digits in one go.
            TypeHeading(RandomText().left(40));
            effect = Effect::Heading;
        } else if (roll < 880) {
            HeadingBox()->setText(RandomText());
            effect = Effect::Heading;
        } else if (roll < 940) {
            // "ButOk(0)" is listed twice to make it half of the choices.
            const char *panelButtons[] = {"ButOk(0)", "ButOk(0)", "ButOk(1)", "ButOk(2)"};
            if (Visible("FrameHelp"))
                Click(panelButtons[Roll(4)]);
        } else if (roll < 970) {
            if (Visible("FrameWin")) {
                QLineEdit *name = Find<QLineEdit>("TextOver");
                name->setText(RandomText());
                Click("ButOver");
            }
        } else if (roll < 975 || (flight.Crashed && roll < 995)) {
            Click("ButRestart");
            effect = Effect::Restart;
            ++games;
            crashCounted = completionCounted = fullCounted = false;
        }
        CheckEffect(before, effect);
        // An ASSERT leaves only the helper it stands in, so the loop has to stop itself. The
        // action number tells how far to replay the same seed.
        if (HasFatalFailure())
            FAIL() << "after action " << action;
        CheckWindowRules();
        if (HasFatalFailure())
            FAIL() << "after action " << action;
        // A crash lasts until the next restart, so the flag makes it count once per game; the two
        // counts below work alike.
        if (flight.Crashed && !crashCounted) {
            ++crashes;
            crashCounted = true;
        }
        if (flight.BeamsBroken == flight.BeamCount && !completionCounted) {
            ++completions;
            completionCounted = true;
        }
        if (!MoveIsPossible(flight) && !fullCounted) {
            ++fullLogs;
            fullCounted = true;
        }
    }
    std::printf("soak: %ld actions, %ld games, %ld crashes into rocks, %ld completed races, "
                "%ld full step logs\n",
                actions, games, crashes, completions, fullLogs);
    // These show that the run reached the states it is meant to test. A very small
    // ASTRODRIFT_SOAK_ACTIONS can fail here simply for lack of play.
    EXPECT_GT(games, 1);
    EXPECT_GT(crashes, 0);
    EXPECT_GT(completions, 0);
}

} // namespace
} // namespace astrodrift
