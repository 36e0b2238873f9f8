/*
 * Prints the logged steps and then the present state, with %a so that no floating-point digit is
 * lost to rounding.
 */
#include "flight_trace.h"

#include <cstdio>

namespace astrodrift {

std::string FlightTrace(const FlightState &flight)
{
    std::string trace;
    char line[256];
    for (int step = 1; step <= flight.StepIndex; ++step) {
        const StepEntry &entry = flight.StepLog[step];
        // The log is read from index 1 but numbered from 0: StepLog[1] prints as 0.
        std::snprintf(line, sizeof line, "%d %a %a %a %d\n", step - 1, entry.PosX, entry.PosY,
                      entry.HeadingRad, entry.EngineOn ? 1 : 0);
        trace += line;
    }
    std::snprintf(line, sizeof line, "velocity %a %a fuel %d beams %d crashed %d view %a\n",
                  flight.VelX, flight.VelY, flight.Fuel, flight.BeamsBroken, flight.Crashed ? 1 : 0,
                  flight.ViewOffset);
    return trace + line;
}

} // namespace astrodrift
