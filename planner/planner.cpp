#include "planner.h"

#include "route_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace astrodrift {

namespace {

bool OnSameEdge(StartPoint a, StartPoint b)
{
    return a.y == b.y ? (a.y == TopEdgeY || a.y == BottomEdgeY) : (a.x == b.x && a.x == LeftEdgeX);
}

// Seconds then fuel: a faster race wins, and of equal ones the one with more fuel left.
bool Faster(int seconds, int fuel, int bestSeconds, int bestFuel)
{
    return seconds < bestSeconds || (seconds == bestSeconds && fuel > bestFuel);
}

} // namespace

std::optional<FoundRoute> FollowRoute(StartPoint start, StartPoint referenceStart,
                                      const std::vector<int> &reference,
                                      const FollowSettings &settings)
{
    const std::vector<ShipState> path = Trajectory(StartState(referenceStart), reference);
    const int last = static_cast<int>(path.size()) - 1;
    // The heading the route thrusts at from each second on (its next thrust's).
    std::vector<int> heading(path.size(), 90);
    for (int i = last - 1, next = 90; i >= 0; --i) {
        if (i < static_cast<int>(reference.size()) && reference[i] != CoastMove)
            next = reference[i];
        heading[i] = next;
    }

    auto match = [&](const ShipState &s, int second, double &estimate) {
        int best = -1;
        estimate = std::numeric_limits<double>::infinity();
        const int from = std::max(0, second - settings.window);
        const int to = std::min(last, second + settings.window);
        for (int i = from; i <= to; ++i) {
            if (path[i].mask & ~s.mask)
                continue;
            const double dx = s.x - path[i].x, dy = s.y - path[i].y;
            const double dvx = s.vx - path[i].vx, dvy = s.vy - path[i].vy;
            const double e = (last - i) + settings.positionWeight * std::sqrt(dx * dx + dy * dy)
                + settings.velocityWeight * std::sqrt(dvx * dvx + dvy * dvy);
            if (e < estimate) {
                estimate = e;
                best = i;
            }
        }
        return best;
    };
    const StateEstimate estimate = [&](const ShipState &s, int second) {
        double e;
        match(s, second, e);
        return e;
    };
    const MoveChoice choose = [&](const ShipState &s, int second, std::vector<int> &moves) {
        double e;
        const int i = match(s, second, e);
        moves.push_back(CoastMove);
        if (i < 0 || s.fuel == 0)
            return;
        const int h = heading[std::min(i, last)];
        for (int d = -settings.headingSpread; d <= settings.headingSpread; d += 5)
            moves.push_back(((h + d) % 360 + 360) % 360);
        if (std::find(moves.begin(), moves.end(), s.headingDeg) == moves.end())
            moves.push_back(s.headingDeg);
    };
    BeamSearchSettings search;
    search.width = settings.width;
    search.maxSeconds = last + 2 * settings.window;
    search.stop = settings.stop;
    return BeamSearch(StartState(start), search, estimate, choose);
}

PlannedRace PlanRace(StartPoint start, const std::atomic<bool> *stop)
{
    if (const std::string why = WhyNotAStart(start.x, start.y); !why.empty())
        throw std::invalid_argument(why);

    std::vector<const TableRoute *> near;
    for (const TableRoute &route : RouteTable())
        if (OnSameEdge(start, {route.x, route.y}))
            near.push_back(&route);
    auto distance = [&](const TableRoute *r) { return std::hypot(r->x - start.x, r->y - start.y); };
    std::sort(near.begin(), near.end(),
              [&](const TableRoute *a, const TableRoute *b) { return distance(a) < distance(b); });

    // The nearest routes, which the search follows most easily, and the fastest ones a little
    // further off, which may be worth the detour.
    std::vector<const TableRoute *> chosen(
        near.begin(), near.begin() + std::min<std::size_t>(near.size(), NearestRoutes));
    std::vector<const TableRoute *> fast;
    for (const TableRoute *route : near)
        if (distance(route) <= FastRouteReach
            && std::find(chosen.begin(), chosen.end(), route) == chosen.end())
            fast.push_back(route);
    std::stable_sort(fast.begin(), fast.end(), [](const TableRoute *a, const TableRoute *b) {
        return a->seconds < b->seconds;
    });
    for (std::size_t i = 0; i < fast.size() && i < FastRoutes; ++i)
        if (fast[i]->seconds < chosen.front()->seconds)
            chosen.push_back(fast[i]);

    PlannedRace best;
    best.seconds = std::numeric_limits<int>::max();
    auto follow = [&](const TableRoute &route, const FollowSettings &settings) {
        const std::vector<int> reference = SearchMoves(ParseRouteMoves(route.moves));
        std::optional<FoundRoute> found;
        if (route.x == start.x && route.y == start.y)
            found = FoundRoute {reference, route.fuel};
        else {
            FollowSettings stoppable = settings;
            stoppable.stop = stop;
            found = FollowRoute(start, {route.x, route.y}, reference, stoppable);
        }
        if (found
            && Faster(static_cast<int>(found->moves.size()), found->fuel, best.seconds,
                      best.fuel)) {
            best.moves = MovesToTokens(found->moves);
            best.seconds = static_cast<int>(found->moves.size());
            best.fuel = found->fuel;
        }
    };
    for (const TableRoute *route : chosen)
        follow(*route, {});
    // Should every search die out, wider ones over more of the nearest routes.
    for (int widen = 2; widen <= 8 && best.moves.empty(); widen *= 2) {
        FollowSettings settings;
        settings.width *= widen;
        for (std::size_t n = 0; n < near.size() && n < 2 * NearestRoutes; ++n)
            follow(*near[n], settings);
    }
    if (stop != nullptr && stop->load())
        throw PlanningStopped();
    if (best.moves.empty())
        throw std::runtime_error("no route found from this start");
    return best;
}

} // namespace astrodrift
