#include "flight_state.h"

#include "race_rules.h"
#include "random_source.h"
#include "rounding.h"

#include <cmath>

namespace astrodrift {

namespace {

float DrawSingle(RandomSource &random)
{
    return static_cast<float>(random.NextUniform());
}

void PlaceStart(StepEntry &start, RandomSource &random)
{
    // The draws, the comparisons and the stored coordinate are all single precision, so a
    // scripted sequence of draws gives the same start position on every machine.
    constexpr float lowX = EdgeLowX;
    constexpr float spanX = EdgeHighX - EdgeLowX;
    if (DrawSingle(random) < 0.3f) {
        start.PosX = lowX + spanX * DrawSingle(random);
        start.PosY = TopEdgeY;
    } else if (DrawSingle(random) < 0.6f) {
        start.PosX = lowX + spanX * DrawSingle(random);
        start.PosY = BottomEdgeY;
    } else {
        start.PosX = LeftEdgeX;
        start.PosY = static_cast<float>(EdgeLowY)
            + static_cast<float>(EdgeHighY - EdgeLowY) * DrawSingle(random);
    }
}

void ApplyHeading(FlightState &flight)
{
    flight.Now().HeadingRad = DegreesToRadians(flight.HeadingDeg);
}

} // namespace

void NewGame(FlightState &flight, Course &course, RandomSource &random)
{
    flight.ViewOffset = 0;
    StepEntry &start = flight.StepLog[1];
    PlaceStart(start, random);
    flight.HeadingDeg = 90;
    start.HeadingRad = Pi / 2;
    start.EngineOn = false;
    flight.VelX = 0;
    flight.VelY = 0;
    flight.StepIndex = 1;
    flight.Fuel = StartingFuel;
    flight.RockCount = CourseRockCount;
    flight.Crashed = false;
    flight.BeamActive.Fill(true);
    flight.BeamCount = CourseBeamCount;
    flight.BeamsBroken = 0;
    LoadCourse(course, flight.RockCount);
}

void TurnClockwise(FlightState &flight)
{
    flight.HeadingDeg = (flight.HeadingDeg + 15) % 360;
    ApplyHeading(flight);
}

void TurnCounterClockwise(FlightState &flight)
{
    flight.HeadingDeg -= 15;
    if (flight.HeadingDeg < 0)
        flight.HeadingDeg += 360;
    ApplyHeading(flight);
}

void SetHeading(FlightState &flight, int degrees)
{
    flight.HeadingDeg = degrees;
    ApplyHeading(flight);
}

int ElapsedSeconds(const FlightState &flight)
{
    return flight.StepIndex - 1;
}

std::int16_t SpeedReadout(const FlightState &flight)
{
    const double speed = std::sqrt(flight.VelX * flight.VelX + flight.VelY * flight.VelY);
    return static_cast<std::int16_t>(RoundHalfEven(speed * 20));
}

int CourseAngle(double vx, double vy)
{
    if (std::fabs(vx) + std::fabs(vy) == 0)
        return 0;
    if (std::fabs(vx) < 0.00001)
        return vy < 0 ? 0 : 180;
    // The slope angle is rounded before the quadrant is added, so a course just left of
    // straight up (a = -90 with vx < 0) reads 360 while straight up reads 0.
    const int a = static_cast<int>(RoundHalfEven(std::atan(vy / vx) * 180 / Pi));
    return vx > 0 ? a + 90 : a + 270;
}

} // namespace astrodrift
