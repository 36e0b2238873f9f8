#pragma once

#include "model/flight_state.h"

#include <cmath>

namespace astrodrift {

// A full log of 499 moves, every position on the left screen so that every ship and trail is
// drawn: the costliest history a flip can redraw. The engine fires on every third second, and
// every beam stands.
inline FlightState FullFlight()
{
    FlightState flight;
    flight.BeamActive.Fill(true);
    flight.StepIndex = StepLogCapacity;
    for (int j = 1; j <= StepLogCapacity; ++j) {
        StepEntry &entry = flight.StepLog[j];
        entry.PosX = 85 + 75 * std::sin(j * 0.05);
        entry.PosY = 65 + 55 * std::sin(j * 0.07);
        entry.HeadingRad = j * 0.3;
        entry.EngineOn = j % 3 == 0 && j < StepLogCapacity;
    }
    return flight;
}

} // namespace astrodrift
