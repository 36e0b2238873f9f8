#include "surroundings.h"

#include "model/rounding.h"
#include "sentence_parts.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace astrodrift {

namespace {

using sentence::Count;
using sentence::Degree;
using sentence::Degrees;
using sentence::Metre;
using sentence::Metres;
using sentence::Say;
using sentence::Second;
using sentence::Seconds;
using sentence::Sentences;

const Course &FixedCourse()
{
    static const Course course = [] {
        Course loaded;
        LoadCourse(loaded);
        return loaded;
    }();
    return course;
}

// The heading that points along (dx, dy), y down: whole degrees 0..359 clockwise from up.
int HeadingOf(double dx, double dy)
{
    const int degrees = static_cast<int>(RoundHalfEven(std::atan2(dx, -dy) * 180 / Pi));
    return (degrees % 360 + 360) % 360;
}

double Cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// Metres rounded to tens: a world millimetre is already 20 metres, so units would be noise.
int RoundedMetres(double worldDistance)
{
    return static_cast<int>(RoundHalfEven(worldDistance * MetresPerWorldUnit / 10)) * 10;
}

std::string BeamSentence(TranslateText translate, const std::optional<NearestBeam> &beam)
{
    constexpr SourceText nearest
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Nearest beam: beam %1, at %2, %3");
    constexpr SourceText none = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "No beams left");
    if (!beam)
        return translate(none);
    return Say(translate, nearest,
               {std::to_string(beam->Number), Count(translate, beam->HeadingDeg, Degree, Degrees),
                Count(translate, RoundedMetres(beam->Distance), Metre, Metres)});
}

std::string RockSentence(TranslateText translate, const FlightState &flight,
                         std::optional<double> seconds)
{
    constexpr SourceText still = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Standing still");
    constexpr SourceText clear = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "No rock ahead");
    constexpr SourceText soon
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "A rock ahead, less than a second away");
    constexpr SourceText ahead = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "A rock ahead in %1");
    if (flight.VelX == 0 && flight.VelY == 0)
        return translate(still);
    if (!seconds)
        return translate(clear);
    if (*seconds < 1)
        return translate(soon);
    return Say(translate, ahead,
               {Count(translate, static_cast<int>(RoundHalfEven(*seconds)), Second, Seconds)});
}

// A fifth of the screen from an edge counts as near it.
std::string PlaceSentence(TranslateText translate, const FlightState &flight)
{
    constexpr SourceText leftScreen
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "On the left screen, %1");
    constexpr SourceText rightScreen
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "On the right screen, %1");
    constexpr SourceText above = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "above its top edge");
    constexpr SourceText below
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "below its bottom edge");
    constexpr SourceText beyondLeft
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "beyond its left edge");
    constexpr SourceText beyondRight
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "beyond its right edge");
    // Rows top, middle, bottom; columns left, middle, right.
    constexpr SourceText places[3][3] = {
        {ASTRODRIFT_TRANSLATE_NOOP("Announcements", "near the top left corner"),
         ASTRODRIFT_TRANSLATE_NOOP("Announcements", "near the top edge"),
         ASTRODRIFT_TRANSLATE_NOOP("Announcements", "near the top right corner")},
        {ASTRODRIFT_TRANSLATE_NOOP("Announcements", "near the left edge"),
         ASTRODRIFT_TRANSLATE_NOOP("Announcements", "in the middle"),
         ASTRODRIFT_TRANSLATE_NOOP("Announcements", "near the right edge")},
        {ASTRODRIFT_TRANSLATE_NOOP("Announcements", "near the bottom left corner"),
         ASTRODRIFT_TRANSLATE_NOOP("Announcements", "near the bottom edge"),
         ASTRODRIFT_TRANSLATE_NOOP("Announcements", "near the bottom right corner")},
    };
    const double x = flight.Now().PosX - flight.ViewOffset;
    const double y = flight.Now().PosY;
    SourceText place = places[1][1];
    if (y < 0)
        place = above;
    else if (y > ScreenHeight)
        place = below;
    else if (x < 0)
        place = beyondLeft;
    else if (x > ScreenWidth)
        place = beyondRight;
    else {
        const auto band = [](double at, double size) {
            return at < size / 5 ? 0 : at > size * 4 / 5 ? 2 : 1;
        };
        place = places[band(y, ScreenHeight)][band(x, ScreenWidth)];
    }
    return Say(translate, flight.ViewOffset == 0 ? leftScreen : rightScreen, {translate(place)});
}

} // namespace

std::optional<NearestBeam> FindNearestBeam(const FlightState &flight, const Course &course)
{
    const double px = flight.Now().PosX;
    const double py = flight.Now().PosY;
    std::optional<NearestBeam> nearest;
    for (int k = 1; k <= CourseBeamCount; ++k) {
        if (!flight.BeamActive[k])
            continue;
        const double ax = course.BeamAX[k];
        const double ay = course.BeamAY[k];
        const double bx = course.BeamBX[k] - ax;
        const double by = course.BeamBY[k] - ay;
        // The nearest point of the segment: the ship projected onto the beam's line, kept
        // between its ends.
        double along = ((px - ax) * bx + (py - ay) * by) / (bx * bx + by * by);
        along = std::fmin(1.0, std::fmax(0.0, along));
        const double dx = ax + along * bx - px;
        const double dy = ay + along * by - py;
        const double distance = std::hypot(dx, dy);
        if (!nearest || distance < nearest->Distance)
            nearest = NearestBeam {k, HeadingOf(dx, dy), distance, dx, dy};
    }
    return nearest;
}

std::optional<double> SecondsToRockAhead(const FlightState &flight, const Course &course)
{
    const double px = flight.Now().PosX;
    const double py = flight.Now().PosY;
    const double vx = flight.VelX;
    const double vy = flight.VelY;
    if (vx == 0 && vy == 0)
        return std::nullopt;
    std::optional<double> first;
    for (int k = 1; k <= flight.RockCount; ++k) {
        for (int v = course.RockFirst[k]; v < course.RockLast[k]; ++v) {
            const double ax = course.VertX[v];
            const double ay = course.VertY[v];
            const double ex = course.VertX[v + 1] - ax;
            const double ey = course.VertY[v + 1] - ay;
            // Ship + t * velocity = a + u * edge, for t >= 0 seconds and u within the edge.
            const double denominator = Cross(vx, vy, ex, ey);
            if (denominator == 0)
                continue;
            const double t = Cross(ax - px, ay - py, ex, ey) / denominator;
            const double u = Cross(ax - px, ay - py, vx, vy) / denominator;
            if (t >= 0 && u >= 0 && u <= 1 && (!first || t < *first))
                first = t;
        }
    }
    return first;
}

std::string SurroundingsAnnouncement(const FlightState &flight, TranslateText translate)
{
    const Course &course = FixedCourse();
    return Sentences({BeamSentence(translate, FindNearestBeam(flight, course)),
                      RockSentence(translate, flight, SecondsToRockAhead(flight, course)),
                      PlaceSentence(translate, flight)});
}

} // namespace astrodrift
