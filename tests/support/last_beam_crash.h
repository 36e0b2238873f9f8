#pragma once

#include "model/flight_state.h"

namespace astrodrift {

// Puts a flight that has begun just above rock 9, which holds end A of beam 7, with the other
// six beams already broken and a downward drift: one coast move touches the rock and breaks
// the last beam.
inline void PlaceShipToCrashThroughTheLastBeam(FlightState &flight)
{
    for (int k = 1; k <= 6; ++k)
        flight.BeamActive[k] = false;
    flight.BeamsBroken = 6;
    flight.Now().PosX = 330.5;
    flight.Now().PosY = 30;
    flight.VelY = 2;
}

} // namespace astrodrift
