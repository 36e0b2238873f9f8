#pragma once

#include "course.h"
#include "table.h"

#include <cstdint>

namespace astrodrift {

class RandomSource;

// Where the ship was at one whole second of the flight.
struct StepEntry
{
    double PosX = 0; // world x, millimetres
    double PosY = 0; // world y, millimetres, downward
    double HeadingRad = 0; // heading when the ship left this position, radians clockwise from up
    bool EngineOn = false; // the engine fired during the second that started here

    friend bool operator==(const StepEntry &, const StepEntry &) = default;
};

inline constexpr int StepLogCapacity = 500;
inline constexpr int StartingFuel = 200;
// World x at the left edge of the right-hand screen.
inline constexpr double RightScreenOffset = 169;

// The one record of a flight in progress.
//
// Entries 1..StepIndex of StepLog are meaningful; higher entries may hold an earlier game's
// values and are never read. HeadingRad of entry StepIndex always equals HeadingDeg in
// radians. BeamsBroken equals the number of false flags in BeamActive.
struct FlightState
{
    Table<StepEntry, StepLogCapacity> StepLog;
    int HeadingDeg = 90; // 0..359, clockwise from up
    int StepIndex = 1; // 1..500; elapsed seconds are StepIndex - 1
    int Fuel = StartingFuel; // one unit per thrust move
    int BeamsBroken = 0;
    std::int16_t BeamCount = CourseBeamCount;
    double VelX = 0; // millimetres per second
    double VelY = 0; // millimetres per second, positive is downward
    int RockCount = CourseRockCount;
    bool Crashed = false; // cleared only by a new game
    double ViewOffset = 0; // world x at the window's left edge: 0 or 169
    Table<bool, CourseBeamCount> BeamActive;

    // Every field equal, the whole step log included.
    friend bool operator==(const FlightState &, const FlightState &) = default;

    StepEntry &Now() { return StepLog[StepIndex]; }
    const StepEntry &Now() const { return StepLog[StepIndex]; }
};

// Resets the flight in place and loads the course. Draws the start position from random:
// top edge with probability 0.3, bottom edge 0.42, left edge 0.28, always on the left screen.
void NewGame(FlightState &flight, Course &course, RandomSource &random);

// Heading changes take no time and no fuel; each keeps HeadingRad of the current entry in step.
void TurnClockwise(FlightState &flight); // +15 degrees
void TurnCounterClockwise(FlightState &flight); // -15 degrees
// 0 <= degrees <= 359; the caller checks the range.
void SetHeading(FlightState &flight, int degrees);

int ElapsedSeconds(const FlightState &flight);
// The velocity read-out's figure: world speed times 20, as whole m/s.
std::int16_t SpeedReadout(const FlightState &flight);
// Direction of travel in whole degrees, 0..360 inclusive (see the .cpp for why 360 occurs).
int CourseAngle(double vx, double vy);

} // namespace astrodrift
