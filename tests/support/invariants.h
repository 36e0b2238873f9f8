/*
 * Checks a FlightState between moves and joins each broken rule into one text, so a test comparing
 * it with an empty text shows them together.
 */
#pragma once

#include "model/flight_state.h"
#include "model/rounding.h"

#include <string>

namespace astrodrift {

// The flight record's own invariants; returns what is broken, or an empty text.
inline std::string BrokenFlightInvariants(const FlightState &flight)
{
    std::string broken;
    const auto fail = [&](const char *what) { broken += std::string(what) + "; "; };
    // Comes first and returns alone, because without a valid index there is no current entry for
    // the later checks.
    if (flight.StepIndex < 1 || flight.StepIndex > StepLogCapacity) {
        fail("StepIndex outside the log");
        return broken;
    }
    if (flight.HeadingDeg < 0 || flight.HeadingDeg > 359)
        fail("HeadingDeg outside 0..359");
    // An exact comparison: the angle must come from this same expression, as another order of
    // operations may differ in the last bit.
    if (flight.Now().HeadingRad != flight.HeadingDeg * Pi / 180)
        fail("HeadingRad of the current entry differs from HeadingDeg");
    if (flight.Now().EngineOn)
        fail("EngineOn set on the current entry between moves");
    int standing = 0;
    for (int k = 1; k <= CourseBeamCount; ++k)
        standing += flight.BeamActive[k] ? 1 : 0;
    if (flight.BeamsBroken != CourseBeamCount - standing)
        fail("BeamsBroken differs from the broken flags");
    if (flight.Fuel < 0 || flight.Fuel > StartingFuel)
        fail("Fuel outside 0..200");
    // Allows one unit per move; at StepIndex 1 the tank must be full.
    if (StartingFuel - flight.Fuel > flight.StepIndex - 1)
        fail("more fuel used than moves made");
    if (flight.ViewOffset != 0 && flight.ViewOffset != RightScreenOffset)
        fail("ViewOffset neither 0 nor 169");
    return broken;
}

} // namespace astrodrift
