// astrodrift-route: the best race we know from a start.
//   astrodrift-route R1 R2 [R3]   the start NewGame makes from these random draws
//   astrodrift-route --at X Y     a start position in world millimetres
// Prints "time T fuel F bound B", then the moves one token per line, and exits 0; for a start
// the game cannot use it says why on standard error and exits 1. Should planning fail, or the
// output not be written whole (a full disk, a closed standard output), it says so on standard
// error and exits 2.

#include "planner/bound.h"
#include "planner/planner.h"
#include "scoring/name_initial.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<double> Number(const char *text)
{
    char *end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0')
        return std::nullopt;
    return value;
}

int Fail(const std::string &why)
{
    std::fprintf(stderr, "astrodrift-route: %s\n", why.c_str());
    return 1;
}

// Everything goes through standard output's buffer; a write that failed on the way, or fails
// now at the last flush, is an output the reader does not have whole.
int Finish()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const int error = errno;
    std::fprintf(stderr, "astrodrift-route: the output could not be written%s%s\n",
                 error ? ": " : "", error ? std::strerror(error) : "");
    return 2;
}

const char Usage[] = "usage: astrodrift-route R1 R2 [R3]  or  astrodrift-route --at X Y";

} // namespace

int main(int argc, char **argv)
{
    using namespace astrodrift;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::printf("%s\n", Usage);
        return Finish();
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("astrodrift-route %s\n", ASTRODRIFT_VERSION);
        return Finish();
    }
    StartPoint start;
    if (!args.empty() && args[0] == "--at") {
        if (args.size() != 3)
            return Fail(Usage);
        const auto x = Number(argv[2]), y = Number(argv[3]);
        if (!x || !y)
            return Fail("the start position must be two numbers");
        if (const std::string why = WhyNotAStart(*x, *y); !why.empty())
            return Fail("not a start: " + why);
        start = {*x, *y};
    } else {
        if (args.size() < 2 || args.size() > 3)
            return Fail(Usage);
        std::vector<double> draws;
        for (int i = 1; i < argc; ++i) {
            const auto draw = Number(argv[i]);
            if (!draw)
                return Fail("not a number: \"" + EscapeForMessage(argv[i]) + "\"");
            draws.push_back(*draw);
        }
        std::string why;
        const auto drawn = StartFromDraws(draws, why);
        if (!drawn)
            return Fail("not a start: " + why);
        start = *drawn;
    }
    PlannedRace race;
    try {
        race = PlanRace(start);
    } catch (const std::exception &failure) {
        // Every start of the game has a race in the table's reach; this would be a fault.
        std::fprintf(stderr, "astrodrift-route: %s\n", failure.what());
        return 2;
    }
    std::printf("time %d fuel %d bound %d\n", race.seconds, race.fuel, RaceTimeBound(start));
    for (const std::string &token : race.moves)
        std::printf("%s\n", token.c_str());
    return Finish();
}
