// web_reference: the desktop's flight of a start and a route, for the browser tests to hold the
// page against. Plays a whole race through the game session as the desktop builds it (the
// desktop's text rules, English), from the start that ClockSeededRandom(seed) draws, along the
// route the planner finds for that start, then types the name and presses OK.
//
//   web_reference SEED NAME
//
// Prints JSON: the route's tokens, after each move the flight's trace (web/flight_trace.h) and
// what the narrator says, and at the end the read-outs, the race-complete message, the code label
// and the code, and the flight log as CSV.
#include "flightlog/flight_log.h"
#include "game/announcements.h"
#include "game/game_session.h"
#include "model/random_source.h"
#include "move/move.h"
#include "planner/planner.h"
#include "scoring/name_initial.h"
#include "scoring/score_key_file.h"
#include "web/flight_trace.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace astrodrift;

std::string Json(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + "\"";
}

// The narrator's sentence after a move, a turn or a typed heading.
std::string MoveSentence(const GameNews &news, const FlightState &flight)
{
    std::string text = MoveAnnouncement(news.Before, news.After);
    if (news.RaceCompleted)
        text += (text.empty() ? "" : " ") + RaceCompleteAnnouncement(ElapsedSeconds(flight));
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: web_reference SEED NAME SCORE-KEY-FILE\n");
        return 2;
    }
    std::ifstream keyFile(argv[3]);
    std::stringstream keyText;
    keyText << keyFile.rdbuf();
    const std::optional<ScoreKey> key = ParseScoreKey(keyText.str());
    if (!key) {
        std::fprintf(stderr, "web_reference: no score key in %s\n", argv[3]);
        return 2;
    }

    FlightState flight;
    Course course;
    ClockSeededRandom random(std::strtoull(argv[1], nullptr, 10));
    NullCanvas canvas;
    GameSession session(flight, course, canvas, random, &*key, DesktopRules());
    std::string out = "{";
    // The log follows every action, as the log window does.
    FlightLog log;
    out += "\"newGame\":" + Json(NewGameAnnouncement(session.NewGame().After));
    log.Follow(flight);
    out += ",\"startGame\":"
        + Json(StartFlyingAnnouncement(session.StartGame().After) + " " + ReadingModeHint());
    log.Follow(flight);
    out += ",\"start\":" + Json(FlightTrace(flight));

    const PlannedRace race = PlanRace({flight.StepLog[1].PosX, flight.StepLog[1].PosY});
    out += ",\"moves\":[";
    for (std::size_t i = 0; i < race.moves.size(); ++i) {
        const std::string &token = race.moves[i];
        const GameNews *news = nullptr;
        if (token == "T")
            news = &session.Fly(true);
        else if (token == "C")
            news = &session.Fly(false);
        else if (token == "R")
            news = &session.Turn(true);
        else if (token == "L")
            news = &session.Turn(false);
        else
            news = &session.TypeHeading(token.substr(1));
        log.Follow(flight);
        out += std::string(i ? "," : "") + "{\"token\":" + Json(token)
            + ",\"trace\":" + Json(FlightTrace(flight))
            + ",\"sentence\":" + Json(MoveSentence(*news, flight)) + "}";
    }
    out += "]";
    out += ",\"seconds\":" + std::to_string(ElapsedSeconds(flight));
    out += ",\"time\":" + Json(session.TimeText());
    out += ",\"state\":" + Json(StateSummary(session.Facts()));
    out += ",\"message\":" + Json(session.RaceMessage());
    out += ",\"rating\":" + Json(session.Rating());
    session.TypeName(argv[2]);
    const GameNews &ok = session.PressOk();
    out += ",\"codeLabel\":" + Json(session.CodeLabel());
    out += ",\"code\":" + Json(session.Code());
    log.Follow(flight);
    out += ",\"csv\":" + Json(CsvText(log.Rows()));
    out += ",\"codeSentence\":"
        + Json(ok.CodeMade ? ScoreCodeAnnouncement(session.CodeLabel()) : "");
    out += "}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
