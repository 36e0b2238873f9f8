#include "sounds.h"

#include "game_session.h"
#include "surroundings.h"

#include <algorithm>
#include <cmath>

namespace astrodrift {

std::vector<GameSound> SoundsAfter(const GameNews &news)
{
    std::vector<GameSound> sounds;
    if (news.NewGame)
        return sounds;
    // A thrust second is the one second that uses fuel.
    if (news.SecondFlown && news.After.Fuel < news.Before.Fuel)
        sounds.push_back(GameSound::Engine);
    if (!news.BeamsBroken.empty())
        sounds.push_back(GameSound::BeamBroken);
    if (news.HitRock)
        sounds.push_back(GameSound::Crash);
    if (news.RaceCompleted)
        sounds.push_back(GameSound::RaceEnd);
    return sounds;
}

std::optional<Beacon> BeaconAfter(const GameNews &news, const FlightState &flight)
{
    if (news.NewGame || !news.SecondFlown || flight.Crashed)
        return std::nullopt;
    Course course;
    LoadCourse(course);
    const std::optional<NearestBeam> beam = FindNearestBeam(flight, course);
    if (!beam)
        return std::nullopt;
    Beacon beacon;
    // Straight above or below is the middle; the farther to one side, the more to that ear.
    beacon.Pan = beam->Distance == 0 ? 0 : std::clamp(beam->DeltaX / beam->Distance, -1.0, 1.0);
    // A screen's width away or farther is the lowest tone.
    beacon.Pitch = std::clamp(1 - beam->Distance / ScreenWidth, 0.0, 1.0);
    return beacon;
}

std::string SwitchLabel(ListeningSwitch which, TranslateText translate)
{
    constexpr SourceText speak = ASTRODRIFT_TRANSLATE_NOOP("Listening", "Speak");
    constexpr SourceText sounds = ASTRODRIFT_TRANSLATE_NOOP("Listening", "Sounds");
    constexpr SourceText beacon
        = ASTRODRIFT_TRANSLATE_NOOP("Listening", "Beacon toward the nearest beam");
    constexpr SourceText longMoves
        = ASTRODRIFT_TRANSLATE_NOOP("Listening", "Whole read-outs after every move");
    switch (which) {
    case ListeningSwitch::Speak:
        return translate(speak);
    case ListeningSwitch::Sounds:
        return translate(sounds);
    case ListeningSwitch::Beacon:
        return translate(beacon);
    case ListeningSwitch::LongMoves:
        return translate(longMoves);
    }
    return {};
}

} // namespace astrodrift
