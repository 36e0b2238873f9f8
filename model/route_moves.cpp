/*
 * Turns route text into moves, makes a move on a flight, and writes a move back as its token.
 * Parsing gives the whole list or throws, so a bad token late in the text yields no partial route.
 * Making a move runs in a fixed order: refusals, engine mark, the before hook, the change itself,
 * the after hook.
 */
#include "route_moves.h"

#include <charconv>
#include <stdexcept>

namespace astrodrift {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

} // namespace

std::vector<RouteMove> ParseRouteMoves(std::string_view moves)
{
    std::vector<RouteMove> parsed;
    std::size_t i = 0;
    while (i < moves.size()) {
        if (IsBlank(moves[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < moves.size() && !IsBlank(moves[end]))
            ++end;
        const std::string_view token = moves.substr(i, end - i);
        i = end;
        using Kind = RouteMove::Kind;
        if (token == "T") {
            parsed.push_back({Kind::Thrust});
        } else if (token == "C") {
            parsed.push_back({Kind::Coast});
        } else if (token == "R") {
            parsed.push_back({Kind::TurnClockwise});
        } else if (token == "L") {
            parsed.push_back({Kind::TurnCounterClockwise});
        } else {
            int heading = -1;
            const char *first = token.data() + 1;
            const char *last = token.data() + token.size();
            const auto [stop, error] = token.size() > 1 ? std::from_chars(first, last, heading)
                                                        : std::from_chars_result {};
            // The number must fill the rest of the token, so "H12x" fails. from_chars accepts a
            // minus sign but no plus: "H-5" parses and falls to the range test, "H+5" stops at
            // once. "H007" passes as 7 and prints back as "H7".
            if (token[0] != 'H' || token.size() < 2 || error != std::errc() || stop != last
                || heading < 0 || heading > 359)
                throw std::invalid_argument("unknown route move: " + std::string(token));
            parsed.push_back({Kind::Heading, heading});
        }
    }
    return parsed;
}

bool FlyRouteMove(const RouteMove &move, FlightState &flight, const Course &course,
                  HitOperations &hits, MoveSides *sides)
{
    using Kind = RouteMove::Kind;
    // The switch below ignores what AdvanceOneSecond returns, so a full log must be caught here;
    // otherwise a thrust would spend fuel without flying its second.
    const bool timed = IsTimed(move);
    if (timed && !MoveIsPossible(flight))
        return false;
    if (move.kind == Kind::Thrust && flight.Fuel < 1)
        return false;
    if (move.kind == Kind::Heading && (move.heading < 0 || move.heading > 359))
        return false;
    // Marks the entry the second starts from. This has to precede the switch, because
    // AdvanceOneSecond moves Now() on to a new entry with its engine off.
    if (timed)
        flight.Now().EngineOn = move.kind == Kind::Thrust;
    if (sides)
        sides->BeforeMove(flight, move);
    switch (move.kind) {
    case Kind::Thrust:
        flight.Fuel -= 1;
        AdvanceOneSecond(flight, course, ThrustAcceleration, hits);
        break;
    case Kind::Coast:
        AdvanceOneSecond(flight, course, CoastAcceleration, hits);
        break;
    case Kind::TurnClockwise:
        TurnClockwise(flight);
        break;
    case Kind::TurnCounterClockwise:
        TurnCounterClockwise(flight);
        break;
    case Kind::Heading:
        SetHeading(flight, move.heading);
        break;
    }
    if (sides)
        sides->AfterMove(flight, move);
    return true;
}

std::string RouteMoveToken(const RouteMove &move)
{
    switch (move.kind) {
    case RouteMove::Kind::Thrust:
        return "T";
    case RouteMove::Kind::Coast:
        return "C";
    case RouteMove::Kind::TurnClockwise:
        return "R";
    case RouteMove::Kind::TurnCounterClockwise:
        return "L";
    case RouteMove::Kind::Heading:
        return "H" + std::to_string(move.heading);
    }
    // Reached only by a kind outside the enum; the empty text parses to no move.
    return {};
}

} // namespace astrodrift
