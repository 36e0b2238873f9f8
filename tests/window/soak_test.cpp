#include "support/invariants.h"
#include "support/window_fixture.h"

#include <QGroupBox>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>

namespace astrodrift {
namespace {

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
    std::mt19937_64 dice {
        static_cast<std::uint64_t>(EnvironmentNumber("ASTRODRIFT_SOAK_SEED", 20261222))};

    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(dice); }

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

    void CheckWindowRules()
    {
        const std::string broken = BrokenFlightInvariants(flight);
        ASSERT_TRUE(broken.empty()) << broken;
        if (flight.Crashed) {
            for (const char *name : {"ButAcc(0)", "ButAcc(1)", "ButRotate(0)", "ButRotate(1)"})
                ASSERT_FALSE(Button(name)->isEnabled()) << name;
        }
        if (flight.Fuel < 1) {
            ASSERT_FALSE(Button("ButAcc(1)")->isEnabled());
        }
        if (!MoveIsPossible(flight)) {
            ASSERT_FALSE(Button("ButAcc(0)")->isEnabled());
            ASSERT_FALSE(Button("ButAcc(1)")->isEnabled());
        }
        ASSERT_EQ(Caption("LabTime"), QStringLiteral("Time: %1s").arg(ElapsedSeconds(flight)));
        ASSERT_EQ(Caption("LabFuel"), QStringLiteral("Fuel: %1").arg(flight.Fuel));
    }
};

TEST_F(SoakTest, RandomPlayKeepsEveryInvariant)
{
    QueuedThenSeededRandom gameRandom(
        static_cast<std::uint64_t>(EnvironmentNumber("ASTRODRIFT_SOAK_SEED", 7)));
    const std::vector<RouteMove> recordMoves = ParseRouteMoves(RecordRoute.moves);
    std::size_t routeMove = recordMoves.size();
    canvas = std::make_unique<ImageCanvas>();
    form = std::make_unique<Form1>(flight, course, *canvas, gameRandom, &scoreKey);
    form->show();

    const long actions = EnvironmentNumber("ASTRODRIFT_SOAK_ACTIONS", 20000);
    long games = 1, crashes = 0, completions = 0, fullLogs = 0;
    bool crashCounted = false, completionCounted = false, fullCounted = false;
    for (long action = 0; action < actions; ++action) {
        const int roll = Roll(1000);
        if (routeMove < recordMoves.size()) {
            // Now and then a whole race is flown, so the completion panel and its score code
            // are soaked as well.
            Play(recordMoves[routeMove++]);
        } else if (roll == 999) {
            gameRandom.Queue(RecordRoute.startDraws);
            Click("ButRestart");
            Click("ButOk(0)");
            ++games;
            crashCounted = completionCounted = fullCounted = false;
            routeMove = 0;
        } else if (roll < 300)
            Click("ButAcc(1)");
        else if (roll < 560)
            Click("ButAcc(0)");
        else if (roll < 660)
            Click("ButRotate(0)");
        else if (roll < 760)
            Click("ButRotate(1)");
        else if (roll < 830)
            TypeHeading(RandomText().left(40));
        else if (roll < 880)
            HeadingBox()->setText(RandomText());
        else if (roll < 940) {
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
            ++games;
            crashCounted = completionCounted = fullCounted = false;
        }
        CheckWindowRules();
        if (HasFatalFailure())
            FAIL() << "after action " << action;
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
    EXPECT_GT(games, 1);
    EXPECT_GT(crashes, 0);
    EXPECT_GT(completions, 0);
}

} // namespace
} // namespace astrodrift
