#include "bound.h"

#include "model/rounding.h"
#include "model/time_step.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace astrodrift {

namespace {

// A sample point touches a beam within 2 mm of a point on it in x and in y.
constexpr double TouchHalfSide = 2;
// Samples lie on the straight chord of each second, which strays from the true path under
// constant thrust by at most a / 8 = 0.0625 mm.
constexpr double ChordStray = ThrustAcceleration / 8;
// Directions the bound projects on: every 7.5 degrees over a half turn (u and -u agree).
constexpr int DirectionCount = 24;

constexpr double Infinite = std::numeric_limits<double>::infinity();

// One state of the ordered-visit search along one direction: the point stands at value y
// (an index into the candidate values), moving in direction dir (0 before it first moves),
// and last stood still at e; cost holds the seconds of the legs already closed by a turn.
struct VisitState
{
    int y;
    int e;
    int dir;
    double cost;
};

struct Line
{
    std::vector<double> values; // candidate stopping values, sorted
    std::array<Interval, CourseBeamCount> reach;
};

double Remaining(const Line &line, const VisitState &s)
{
    return s.cost + FromRestSeconds(std::fabs(line.values[s.y] - line.values[s.e]));
}

// The states after visiting one more interval: each state moves to every candidate value in it.
void Visit(const Line &line, const std::vector<VisitState> &from, Interval next,
           std::vector<VisitState> &to)
{
    to.clear();
    const int n = static_cast<int>(line.values.size());
    // Where each (y, e, dir) already stands in to, so that only its least cost is kept.
    std::vector<int> slot(static_cast<std::size_t>(n * n * 3), -1);
    for (const VisitState &s : from) {
        for (int c = 0; c < n; ++c) {
            const double v = line.values[c];
            if (v < next.low || v > next.high)
                continue;
            VisitState t = s;
            if (c != s.y) {
                const int dir = v > line.values[s.y] ? 1 : -1;
                if (s.dir != 0 && dir != s.dir) {
                    // A turn: the point stood still at its old value, which closes a leg.
                    t.cost += RestToRestSeconds(std::fabs(line.values[s.y] - line.values[s.e]));
                    t.e = s.y;
                }
                t.y = c;
                t.dir = dir;
            }
            int &at = slot[static_cast<std::size_t>((t.y * n + t.e) * 3 + t.dir + 1)];
            if (at < 0) {
                at = static_cast<int>(to.size());
                to.push_back(t);
            } else if (t.cost < to[at].cost) {
                to[at].cost = t.cost;
            }
        }
    }
}

Line MakeLine(Interval start, const std::array<Interval, CourseBeamCount> &reach)
{
    Line line;
    line.reach = reach;
    line.values = {start.low, start.high};
    for (const Interval &r : reach) {
        line.values.push_back(r.low);
        line.values.push_back(r.high);
    }
    std::sort(line.values.begin(), line.values.end());
    line.values.erase(std::unique(line.values.begin(), line.values.end()), line.values.end());
    return line;
}

std::vector<VisitState> StartStates(const Line &line, Interval start)
{
    std::vector<VisitState> states;
    for (int c = 0; c < static_cast<int>(line.values.size()); ++c)
        if (line.values[c] >= start.low && line.values[c] <= start.high)
            states.push_back({c, c, 0, 0});
    return states;
}

double Least(const Line &line, const std::vector<VisitState> &states)
{
    double least = Infinite;
    for (const VisitState &s : states)
        least = std::min(least, Remaining(line, s));
    return least;
}

// Branch and bound over beam orders; every direction follows the same order, and an order is
// worth the largest of its directions' least times.
class OrderSearch
{
public:
    explicit OrderSearch(std::vector<Line> lines)
        : lines_(std::move(lines))
        , states_(CourseBeamCount + 1,
                  std::vector<std::vector<std::vector<VisitState>>>(
                      CourseBeamCount, std::vector<std::vector<VisitState>>(lines_.size())))
    {
    }

    double Run(const std::vector<Interval> &starts)
    {
        for (std::size_t d = 0; d < lines_.size(); ++d)
            states_[0][0][d] = StartStates(lines_[d], starts[d]);
        Descend(0, 0, 0);
        return best_;
    }

private:
    // states_[depth][k] holds, per direction, the states after the order so far and then beam k.
    void Descend(int depth, int mask, int last)
    {
        const std::vector<std::vector<VisitState>> &here = states_[depth][last];
        if (depth == CourseBeamCount) {
            double worth = 0;
            for (std::size_t d = 0; d < lines_.size(); ++d)
                worth = std::max(worth, Least(lines_[d], here[d]));
            best_ = std::min(best_, worth);
            return;
        }
        std::array<std::pair<double, int>, CourseBeamCount> floors;
        int count = 0;
        for (int k = 0; k < CourseBeamCount; ++k) {
            if (mask & (1 << k))
                continue;
            double floor = 0;
            for (std::size_t d = 0; d < lines_.size() && floor < best_; ++d) {
                Visit(lines_[d], here[d], lines_[d].reach[k], states_[depth + 1][k][d]);
                floor = std::max(floor, Least(lines_[d], states_[depth + 1][k][d]));
            }
            floors[count++] = {floor, k};
        }
        // The most promising beam first, so that a good full order soon prunes the others.
        for (int i = 1; i < count; ++i)
            for (int j = i; j > 0 && floors[j] < floors[j - 1]; --j)
                std::swap(floors[j], floors[j - 1]);
        for (int i = 0; i < count; ++i) {
            // The legs only grow as more beams are visited, so a prefix that is already no
            // better than the best full order cannot lead to a better one.
            if (floors[i].first < best_)
                Descend(depth + 1, mask | (1 << floors[i].second), floors[i].second);
        }
    }

    std::vector<Line> lines_;
    std::vector<std::vector<std::vector<std::vector<VisitState>>>> states_;
    double best_ = Infinite;
};

} // namespace

double RestToRestSeconds(double d)
{
    return 2 * std::sqrt(d / ThrustAcceleration);
}

double FromRestSeconds(double d)
{
    return std::sqrt(2 * d / ThrustAcceleration);
}

double OrderedVisitSeconds(Interval start, const std::vector<Interval> &visits)
{
    std::array<Interval, CourseBeamCount> unused {};
    Line line = MakeLine(start, unused);
    for (const Interval &v : visits) {
        line.values.push_back(v.low);
        line.values.push_back(v.high);
    }
    std::sort(line.values.begin(), line.values.end());
    line.values.erase(std::unique(line.values.begin(), line.values.end()), line.values.end());
    std::vector<VisitState> states = StartStates(line, start);
    std::vector<VisitState> next;
    for (const Interval &v : visits) {
        Visit(line, states, v, next);
        states.swap(next);
    }
    return Least(line, states);
}

Interval BeamReach(int k, double ux, double uy)
{
    Course course;
    LoadCourse(course);
    const double a = ux * course.BeamAX[k] + uy * course.BeamAY[k];
    const double b = ux * course.BeamBX[k] + uy * course.BeamBY[k];
    const double widen = TouchHalfSide * (std::fabs(ux) + std::fabs(uy)) + ChordStray;
    return {std::min(a, b) - widen, std::max(a, b) + widen};
}

double RaceTimeBoundSeconds(StartPoint a, StartPoint b)
{
    std::vector<Line> lines;
    std::vector<Interval> starts;
    for (int d = 0; d < DirectionCount; ++d) {
        const double angle = d * Pi / DirectionCount;
        const double ux = std::cos(angle), uy = std::sin(angle);
        std::array<Interval, CourseBeamCount> reach;
        for (int k = 1; k <= CourseBeamCount; ++k)
            reach[k - 1] = BeamReach(k, ux, uy);
        const double pa = ux * a.x + uy * a.y, pb = ux * b.x + uy * b.y;
        const Interval start {std::min(pa, pb), std::max(pa, pb)};
        lines.push_back(MakeLine(start, reach));
        starts.push_back(start);
    }
    return OrderSearch(std::move(lines)).Run(starts);
}

int RaceTimeBound(StartPoint start)
{
    // A hair below the figure guards against the last bit of rounding in the square roots.
    return static_cast<int>(std::ceil(RaceTimeBoundSeconds(start, start) - 1e-9));
}

int LeastRaceTime()
{
    return LeastRaceTimeSeconds;
}

double LeastBoundSecondsAlong(StartPoint a, StartPoint b, double pieceLength)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / pieceLength)));
    double least = Infinite;
    for (int i = 0; i < pieces; ++i) {
        const double f = static_cast<double>(i) / pieces, g = static_cast<double>(i + 1) / pieces;
        const StartPoint from {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
        const StartPoint to {a.x + g * (b.x - a.x), a.y + g * (b.y - a.y)};
        least = std::min(least, RaceTimeBoundSeconds(from, to));
    }
    return least;
}

} // namespace astrodrift
