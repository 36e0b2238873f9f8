// Compiled with the model's own build settings only, to show that the model cannot use Qt.
#include "model/flight_state.h"

#ifdef ASTRODRIFT_PROBE_QT
#include <QObject>
#endif

int ProbeElapsedSeconds(const astrodrift::FlightState &flight)
{
    return astrodrift::ElapsedSeconds(flight);
}
