#pragma once

#include "model/time_step.h"

#include <vector>

namespace astrodrift {

// Records every hit report in the order the time step makes them.
class RecordingHits final : public HitOperations
{
public:
    struct Event
    {
        enum class Kind { Explosion, Beam };
        Kind kind;
        double sx = 0; // world mm, explosions only
        double sy = 0;
        int beam = 0; // beams only
    };

    void ShowExplosionAt(double sx, double sy) override
    {
        events.push_back({Event::Kind::Explosion, sx, sy, 0});
    }
    void EraseBeam(int k) override { events.push_back({Event::Kind::Beam, 0, 0, k}); }

    int Explosions() const { return Count(Event::Kind::Explosion); }
    int BeamErasures() const { return Count(Event::Kind::Beam); }

    std::vector<Event> events;

private:
    int Count(Event::Kind kind) const
    {
        int n = 0;
        for (const Event &e : events)
            n += e.kind == kind;
        return n;
    }
};

} // namespace astrodrift
