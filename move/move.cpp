#include "move.h"

#include "display/scene.h"
#include "display/ship.h"

namespace astrodrift {

bool FlyOneSecond(FlightState &flight, const Course &course, Canvas &canvas, HitOperations &hits,
                  bool engineOn)
{
    if (!MoveIsPossible(flight))
        return false;
    flight.Now().EngineOn = engineOn;
    DrawShip(flight, canvas, flight.StepIndex, GhostNoTrail);
    if (engineOn)
        flight.Fuel -= 1;
    AdvanceOneSecond(flight, course, engineOn ? ThrustAcceleration : CoastAcceleration, hits);
    DrawShip(flight, canvas, flight.StepIndex, ShipWithTrail);
    return true;
}

void TurnShip(FlightState &flight, Canvas &canvas, bool clockwise)
{
    DrawShip(flight, canvas, flight.StepIndex, GhostNoTrail);
    if (clockwise)
        TurnClockwise(flight);
    else
        TurnCounterClockwise(flight);
    DrawShip(flight, canvas, flight.StepIndex, ShipAfterTurn);
}

void TakeHeading(FlightState &flight, Canvas &canvas, int degrees)
{
    DrawShip(flight, canvas, flight.StepIndex, GhostNoTrail);
    SetHeading(flight, degrees);
    DrawShip(flight, canvas, flight.StepIndex, ShipAfterTurn);
}

bool DrawEndOfTurn(FlightState &flight, const Course &course, Canvas &canvas)
{
    const bool flipped = SyncView(flight, canvas);
    DrawScene(flight, course, canvas);
    return flipped;
}

FlightControls AllowedControls(const FlightState &flight)
{
    FlightControls allowed;
    allowed.Turns = !flight.Crashed;
    allowed.Coast = !flight.Crashed && MoveIsPossible(flight);
    allowed.Thrust = allowed.Coast && flight.Fuel >= 1;
    return allowed;
}

FlightControls ControlsAfterTurn(const FlightState &flight, FlightControls now)
{
    const FlightControls allowed = AllowedControls(flight);
    return {now.Coast && allowed.Coast, now.Thrust && allowed.Thrust, now.Turns && allowed.Turns};
}

bool RaceIsComplete(const FlightState &flight)
{
    return flight.BeamsBroken == flight.BeamCount;
}

bool MakeRouteMove(const RouteMove &move, FlightState &flight, const Course &course, Canvas &canvas,
                   HitOperations &hits)
{
    switch (move.kind) {
    case RouteMove::Kind::Thrust:
    case RouteMove::Kind::Coast:
        if (!FlyOneSecond(flight, course, canvas, hits, move.kind == RouteMove::Kind::Thrust))
            return false;
        break;
    case RouteMove::Kind::TurnClockwise:
    case RouteMove::Kind::TurnCounterClockwise:
        TurnShip(flight, canvas, move.kind == RouteMove::Kind::TurnClockwise);
        break;
    case RouteMove::Kind::Heading:
        TakeHeading(flight, canvas, move.heading);
        return true;
    }
    DrawEndOfTurn(flight, course, canvas);
    return true;
}

} // namespace astrodrift
