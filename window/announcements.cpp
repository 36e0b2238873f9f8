/*
 * Turns flight state into the plain English sentences that a screen reader is to speak. FactsOf
 * reduces a FlightState to the few values the texts need; MoveAnnouncement compares two such sets
 * and reports what changed, while the other builders word a single set or a given value. The
 * helpers return pieces without a closing full stop, and Sentences adds the stops and blanks when
 * it joins them. Nothing is kept between calls, and an empty result means there is nothing to say.
 */
#include "announcements.h"

#include "scoring/race_rating.h"

#include <string_view>
#include <vector>

namespace astrodrift {

namespace {

// Only exactly 1 takes the singular, so Count(0, "metre", "metres") gives "0 metres".
std::string Count(int n, std::string_view one, std::string_view many)
{
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// Sentences joined by a full stop and a blank, the last one closed too.
std::string Sentences(const std::vector<std::string> &sentences)
{
    std::string text;
    for (const std::string &sentence : sentences) {
        // Empty entries are skipped before the blank and the stop are added, so {"A", "", "B"}
        // gives "A. B." and an empty list gives an empty text.
        if (sentence.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += sentence + '.';
    }
    return text;
}

// The step index starts at 1, the entry of the start position, so it is one ahead of the seconds
// flown: StepIndex 1 reads as "time 0 seconds".
std::string Readouts(const FlightFacts &now)
{
    return "Velocity " + Count(now.Speed, "metre", "metres") + " per second at "
        + Count(now.Course, "degree", "degrees") + ", time "
        + Count(now.StepIndex - 1, "second", "seconds") + ", fuel " + std::to_string(now.Fuel);
}

std::string HeadingSentence(int degrees)
{
    return "Heading " + Count(degrees, "degree", "degrees");
}

// Beams 3 and 5 of a list of broken beams, in words.
std::string BeamList(const std::vector<int> &beams)
{
    // Needs at least one beam, which the caller checks. {1, 3, 5} gives "Beams 1, 3 and 5": the
    // last number gets "and", those between get a comma.
    std::string text = beams.size() == 1 ? "Beam " : "Beams ";
    for (std::size_t i = 0; i < beams.size(); ++i) {
        if (i > 0)
            text += i + 1 == beams.size() ? " and " : ", ";
        text += std::to_string(beams[i]);
    }
    return text;
}

std::string BeamsLeft(const FlightFacts &now)
{
    const int left = now.BeamCount - now.BeamsBroken;
    return left == 0 ? "none left" : std::to_string(left) + " left";
}

std::string ScreenName(double viewOffset)
{
    return viewOffset == 0 ? "the left screen" : "the right screen";
}

// Headings along the axes read as directions; the rest in degrees clockwise from up.
std::string Pointing(int degrees)
{
    switch (degrees) {
    case 0:
        return "pointing up";
    case 90:
        return "pointing right";
    case 180:
        return "pointing down";
    case 270:
        return "pointing left";
    default:
        return "pointing at " + Count(degrees, "degree", "degrees");
    }
}

// The new-game draw puts the ship at exactly y = 13 on the top edge or y = 120 on the bottom
// edge; on the left edge y is drawn from 13 to 123, so only those two exact values tell.
std::string StartEdge(const FlightFacts &now)
{
    if (now.StartY == 13)
        return "the top edge";
    if (now.StartY == 120)
        return "the bottom edge";
    return "the left edge";
}

} // namespace

// Entry 1 of the step log is the start position, so StartX and StartY stay the same through a
// flight while the other values follow its latest state.
FlightFacts FactsOf(const FlightState &flight)
{
    FlightFacts facts;
    facts.StepIndex = flight.StepIndex;
    facts.HeadingDeg = flight.HeadingDeg;
    facts.Fuel = flight.Fuel;
    facts.BeamsBroken = flight.BeamsBroken;
    facts.BeamCount = flight.BeamCount;
    facts.Crashed = flight.Crashed;
    facts.ViewOffset = flight.ViewOffset;
    facts.BeamActive = flight.BeamActive;
    facts.Speed = SpeedReadout(flight);
    facts.Course = CourseAngle(flight.VelX, flight.VelY);
    facts.StartX = flight.StepLog[1].PosX;
    facts.StartY = flight.StepLog[1].PosY;
    return facts;
}

std::string MoveAnnouncement(const FlightFacts &before, const FlightFacts &after)
{
    // Exactly one step further counts as a move. An equal index goes on, so that a turn on the
    // spot is still announced; a jump such as 5 to 1, a new game, returns nothing.
    const bool moved = after.StepIndex == before.StepIndex + 1;
    if (!moved && after.StepIndex != before.StepIndex)
        return {};
    std::vector<std::string> sentences;
    if (after.HeadingDeg != before.HeadingDeg)
        sentences.push_back(HeadingSentence(after.HeadingDeg));
    if (moved) {
        sentences.push_back(Readouts(after));
        std::vector<int> broken;
        // Beams are numbered from 1, so the index is also the number spoken. A beam counts as
        // broken by this move only if it was active before and is not now.
        for (int k = 1; k <= CourseBeamCount; ++k) {
            if (before.BeamActive[k] && !after.BeamActive[k])
                broken.push_back(k);
        }
        if (!broken.empty())
            sentences.push_back(BeamList(broken) + " broken, " + BeamsLeft(after));
        if (after.Crashed && !before.Crashed)
            sentences.push_back("Hit a rock: the flight is over");
        // Crossing the limit is what counts: fuel going from 1 to 0 is announced, a later move at
        // 0 is not. The crash above works the same way.
        if (after.Fuel < 1 && before.Fuel >= 1)
            sentences.push_back("Out of fuel");
        if (after.ViewOffset != before.ViewOffset)
            sentences.push_back("Now on " + ScreenName(after.ViewOffset));
    }
    return Sentences(sentences);
}

std::string RaceCompleteAnnouncement(int seconds)
{
    return RaceCompleteMessage(seconds)
        + "  Type your name in the name box and press Enter for your score code.";
}

std::string ScoreCodeAnnouncement(const std::string &codeLabel)
{
    // A label without this prefix is kept whole, since substr then starts at 0.
    constexpr std::string_view prefix = "Your Code is: ";
    const std::string_view rest
        = std::string_view(codeLabel).substr(codeLabel.starts_with(prefix) ? prefix.size() : 0);
    if (rest.empty())
        return {};
    // One character other than a capital or a hyphen, even a blank, makes the whole label a
    // message instead of a code.
    const bool isCode = rest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ-") == rest.npos;
    if (!isCode) {
        // "(no score key is installed)" and the like are read as they stand.
        std::string words(rest);
        // Passing both tests takes two characters, so the size less 2 cannot wrap round. The outer
        // brackets go, giving "No code: no score key is installed."
        if (words.starts_with('(') && words.ends_with(')'))
            words = words.substr(1, words.size() - 2);
        return Sentences({"No code: " + words});
    }
    std::string spelled;
    for (char c : rest) {
        if (!spelled.empty())
            spelled += ' ';
        // Each character stands apart so that it is read singly: "AB-C" becomes "A B dash C".
        spelled += c == '-' ? std::string("dash") : std::string(1, c);
    }
    return Sentences({"Your code is " + spelled});
}

std::string NameTooShortAnnouncement()
{
    return Sentences({"A name needs at least two characters"});
}

std::string NewGameAnnouncement(const FlightFacts &now)
{
    return Sentences({"New game",
                      "The ship starts on " + StartEdge(now) + ", " + Pointing(now.HeadingDeg),
                      "Press Enter to start"});
}

std::string StartFlyingAnnouncement(const FlightFacts &now)
{
    return Sentences({"Flying from " + StartEdge(now) + ", " + Pointing(now.HeadingDeg),
                      "Up arrow fires the engine for one second, Down arrow coasts, Left and "
                      "Right arrows turn, Control R reads the state"});
}

std::string StateSummary(const FlightFacts &now)
{
    std::vector<std::string> sentences {
        Readouts(now),
        HeadingSentence(now.HeadingDeg),
        std::to_string(now.BeamCount - now.BeamsBroken) + " of "
            + Count(now.BeamCount, "beam", "beams") + " left, on " + ScreenName(now.ViewOffset),
    };
    // Tests the state and not a change, so a crash is repeated each time the summary is asked for,
    // unlike in MoveAnnouncement.
    if (now.Crashed)
        sentences.push_back("The ship hit a rock: the flight is over");
    return Sentences(sentences);
}

} // namespace astrodrift
