#include "race_rules.h"

#include "number_text.h"
#include "random_source.h"
#include "time_step.h"

#include <cmath>

namespace astrodrift {

namespace {

class FixedDraws final : public RandomSource
{
public:
    explicit FixedDraws(std::vector<double> draws)
        : draws_(std::move(draws))
    {
    }
    double NextUniform() override { return next_ < draws_.size() ? draws_[next_++] : 0.5; }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

// The shortest digits that read back as v, so a position just off an edge (158.0001) shows why.
std::string Figure(double v)
{
    return ShortestNumberText(v);
}

} // namespace

std::string WhyNotAStart(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return "the position is not a number";
    const bool onTopOrBottom = (y == TopEdgeY || y == BottomEdgeY);
    if (onTopOrBottom && x >= EdgeLowX && x <= EdgeHighX)
        return {};
    if (x == LeftEdgeX && y >= EdgeLowY && y <= EdgeHighY)
        return {};
    if (onTopOrBottom)
        return "x = " + Figure(x) + " is off the " + (y == TopEdgeY ? "top" : "bottom")
            + " edge, which runs from x = 3 to x = 158";
    if (x == LeftEdgeX)
        return "y = " + Figure(y) + " is off the left edge, which runs from y = 13 to y = 123";
    return "(" + Figure(x) + ", " + Figure(y)
        + ") is on no start edge: a game starts at y = 13 (top), y = 120 (bottom) or x = 5 (left)";
}

std::optional<StartPoint> StartFromDraws(const std::vector<double> &draws, std::string &why)
{
    for (double d : draws) {
        if (!(d >= 0 && d < 1)) {
            why = "each draw must lie in 0 <= r < 1, not " + Figure(d);
            return std::nullopt;
        }
    }
    // The draws are compared in single precision, as NewGame compares them.
    const std::size_t needed = draws.empty() ? 2 : (static_cast<float>(draws[0]) < 0.3f ? 2 : 3);
    if (draws.size() != needed) {
        why = needed == 2 ? "a first draw below 0.3 starts on the top edge and takes two draws"
                          : "a first draw of 0.3 or more takes three draws";
        if (draws.empty())
            why = "no draws given";
        return std::nullopt;
    }
    FlightState flight;
    Course course;
    FixedDraws random(draws);
    NewGame(flight, course, random);
    return StartPoint {flight.StepLog[1].PosX, flight.StepLog[1].PosY};
}

void StartFlightAt(FlightState &flight, Course &course, StartPoint start)
{
    FixedDraws random({0.1, 0.5});
    NewGame(flight, course, random);
    flight.StepLog[1].PosX = start.x;
    flight.StepLog[1].PosY = start.y;
}

bool RaceIsComplete(const FlightState &flight)
{
    return flight.BeamsBroken == flight.BeamCount;
}

bool RaceIsOver(const FlightState &flight)
{
    return flight.Crashed || RaceIsComplete(flight);
}

bool FlightIsOver(const FlightState &flight)
{
    return RaceIsOver(flight) || !MoveIsPossible(flight);
}

} // namespace astrodrift
