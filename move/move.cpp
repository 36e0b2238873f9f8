#include "move.h"

#include "display/scene.h"
#include "display/ship.h"

namespace astrodrift {

namespace {

// The control bar's drawing around a move: the ship at the old position or heading becomes a
// ghost, and the ship is drawn where the move left it, with the trail after a second of flight.
class ControlBarDrawing final : public MoveSides
{
public:
    explicit ControlBarDrawing(Canvas &canvas)
        : canvas_(canvas)
    {
    }
    void BeforeMove(const FlightState &flight, const RouteMove &) override
    {
        DrawShip(flight, canvas_, flight.StepIndex, GhostNoTrail);
    }
    void AfterMove(const FlightState &flight, const RouteMove &move) override
    {
        DrawShip(flight, canvas_, flight.StepIndex, IsTimed(move) ? ShipWithTrail : ShipAfterTurn);
    }

private:
    Canvas &canvas_;
};

bool MakeDrawnMove(const RouteMove &move, FlightState &flight, const Course &course, Canvas &canvas,
                   HitOperations &hits)
{
    ControlBarDrawing drawing(canvas);
    return FlyRouteMove(move, flight, course, hits, &drawing);
}

} // namespace

bool FlyOneSecond(FlightState &flight, const Course &course, Canvas &canvas, HitOperations &hits,
                  bool engineOn)
{
    return MakeDrawnMove({engineOn ? RouteMove::Kind::Thrust : RouteMove::Kind::Coast}, flight,
                         course, canvas, hits);
}

void TurnShip(FlightState &flight, Canvas &canvas, bool clockwise)
{
    // A turn tests nothing against the course, so an empty one stands in.
    const Course course {};
    NoHits hits;
    MakeDrawnMove(
        {clockwise ? RouteMove::Kind::TurnClockwise : RouteMove::Kind::TurnCounterClockwise},
        flight, course, canvas, hits);
}

void TakeHeading(FlightState &flight, Canvas &canvas, int degrees)
{
    const Course course {};
    NoHits hits;
    MakeDrawnMove({RouteMove::Kind::Heading, degrees}, flight, course, canvas, hits);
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

bool MakeRouteMove(const RouteMove &move, FlightState &flight, const Course &course, Canvas &canvas,
                   HitOperations &hits)
{
    if (!MakeDrawnMove(move, flight, course, canvas, hits))
        return false;
    // A typed heading ends without the end-of-turn drawing, as the heading box does.
    if (move.kind != RouteMove::Kind::Heading)
        DrawEndOfTurn(flight, course, canvas);
    return true;
}

} // namespace astrodrift
