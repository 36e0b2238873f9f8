#include "announcements.h"

#include "game_session.h"
#include "scoring/race_rating.h"
#include "scoring/utf8.h"
#include "sentence_parts.h"
#include "surroundings.h"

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

constexpr SourceText Beam = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 beam");
constexpr SourceText Beams = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 beams");

std::string InDegrees(TranslateText translate, int degrees)
{
    return Count(translate, degrees, Degree, Degrees);
}

// The velocity and the time in the fewest words: "10 at 90, 1 second". At a screen reader's
// usual rate it ends within about two seconds, before a student's next key. The fuel is left
// out: a race never comes near the tank's end (each thrust uses one of 200 units), the move
// that uses the last unit says "Out of fuel", and Ctrl+R and the long wording say it.
std::string ShortReadouts(TranslateText translate, const FlightFacts &now)
{
    constexpr SourceText readouts = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 at %2, %3");
    return Say(translate, readouts,
               {std::to_string(now.Speed), std::to_string(now.Course),
                Count(translate, now.StepIndex - 1, Second, Seconds)});
}

std::string Readouts(TranslateText translate, const FlightFacts &now)
{
    // StepIndex counts from 1 before any move, so the seconds flown are one less: after the first
    // move it is 2 and the time reads "1 second".
    constexpr SourceText readouts = ASTRODRIFT_TRANSLATE_NOOP(
        "Announcements", "Velocity %1 per second at %2, time %3, fuel %4");
    return Say(translate, readouts,
               {Count(translate, now.Speed, Metre, Metres), InDegrees(translate, now.Course),
                Count(translate, now.StepIndex - 1, Second, Seconds), std::to_string(now.Fuel)});
}

std::string HeadingSentence(TranslateText translate, int degrees)
{
    constexpr SourceText heading = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Heading %1");
    return Say(translate, heading, {InDegrees(translate, degrees)});
}

// Beams 3 and 5 of a list of broken beams, in words.
std::string BeamList(TranslateText translate, const std::vector<int> &beams)
{
    constexpr SourceText one = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Beam %1");
    constexpr SourceText many = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Beams %1");
    constexpr SourceText lastJoin = ASTRODRIFT_TRANSLATE_NOOP("Announcements", " and ");
    std::string numbers;
    // The joining word depends on the place in the list: beams 1, 3 and 5 take ", " before the 3
    // and " and " before the 5, giving "Beams 1, 3 and 5". With two beams only " and " is used.
    // The list must not be empty, or the text would be "Beams " with no number; MoveAnnouncement
    // checks this first.
    for (std::size_t i = 0; i < beams.size(); ++i) {
        if (i > 0)
            numbers += i + 1 == beams.size() ? translate(lastJoin) : std::string(", ");
        numbers += std::to_string(beams[i]);
    }
    return Say(translate, beams.size() == 1 ? one : many, {numbers});
}

std::string BeamsLeft(TranslateText translate, const FlightFacts &now)
{
    constexpr SourceText none = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "none left");
    constexpr SourceText some = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 left");
    // This is the tail of the sentence about broken beams, so it does not name the unit again:
    // "Beam 3 broken, 2 left".
    const int left = now.BeamCount - now.BeamsBroken;
    return left == 0 ? translate(none) : Say(translate, some, {std::to_string(left)});
}

std::string ScreenName(TranslateText translate, double viewOffset)
{
    constexpr SourceText left = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "the left screen");
    constexpr SourceText right = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "the right screen");
    // Only an offset of exactly 0 means the left screen; any other value reads as the right one.
    return translate(viewOffset == 0 ? left : right);
}

// Headings along the axes read as directions; the rest in degrees clockwise from up.
std::string Pointing(TranslateText translate, int degrees)
{
    constexpr SourceText up = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "pointing up");
    constexpr SourceText right = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "pointing right");
    constexpr SourceText down = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "pointing down");
    constexpr SourceText left = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "pointing left");
    constexpr SourceText other = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "pointing at %1");
    // Only the four exact values become words: 90 is "pointing right", but 91 is "pointing at 91
    // degrees". Degrees are expected in 0..359, as a full turn written as 360 would not match
    // "up".
    switch (degrees) {
    case 0:
        return translate(up);
    case 90:
        return translate(right);
    case 180:
        return translate(down);
    case 270:
        return translate(left);
    default:
        return Say(translate, other, {InDegrees(translate, degrees)});
    }
}

// The new-game draw puts the ship at exactly y = 13 on the top edge or y = 120 on the bottom
// edge; on the left edge y is drawn from 13 to 123, so only those two exact values tell.
std::string StartEdge(TranslateText translate, const FlightFacts &now)
{
    constexpr SourceText top = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "the top edge");
    constexpr SourceText bottom = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "the bottom edge");
    constexpr SourceText left = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "the left edge");
    // StartY comes from step 1 of the log, not from where the ship is now.
    if (now.StartY == 13)
        return translate(top);
    if (now.StartY == 120)
        return translate(bottom);
    return translate(left);
}

// A code as the game writes it: capitals and hyphens, and in the sixth place the initial, any
// character the game takes from a name (É, 李, 2, '('). Text in words, such as why no code was
// made, has blanks or lower-case letters in its first five places.
bool IsCode(std::string_view text)
{
    std::size_t at = 0;
    for (int position = 1; at < text.size(); ++position) {
        const std::optional<char32_t> ch = NextCodePoint(text, at);
        if (!ch)
            return false;
        const bool plain = (*ch >= U'A' && *ch <= U'Z') || *ch == U'-';
        if (!plain && position != 6)
            return false;
    }
    return true;
}

} // namespace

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
    facts.PosX = flight.Now().PosX;
    facts.PosY = flight.Now().PosY;
    return facts;
}

namespace {

// Where the ship is against the screen's top and bottom edges: -1 above it, 0 on it, 1 below.
int AboveOrBelow(const FlightFacts &facts)
{
    return facts.PosY < 0 ? -1 : facts.PosY > ScreenHeight ? 1 : 0;
}

} // namespace

std::string MoveAnnouncement(const FlightFacts &before, const FlightFacts &after,
                             TranslateText translate, MoveWording wording)
{
    constexpr SourceText offTop
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Off the screen across its top edge");
    constexpr SourceText offBottom
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Off the screen across its bottom edge");
    constexpr SourceText back = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Back on the screen");
    constexpr SourceText broken = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 broken, %2");
    constexpr SourceText crashed
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Hit a rock: the flight is over");
    constexpr SourceText outOfFuel = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Out of fuel");
    constexpr SourceText flipped = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Now on %1");
    const bool moved = after.StepIndex == before.StepIndex + 1;
    if (!moved && after.StepIndex != before.StepIndex)
        return {};
    std::vector<std::string> sentences;
    if (after.HeadingDeg != before.HeadingDeg)
        sentences.push_back(HeadingSentence(translate, after.HeadingDeg));
    if (moved) {
        sentences.push_back(wording == MoveWording::Long ? Readouts(translate, after)
                                                         : ShortReadouts(translate, after));
        std::vector<int> beams;
        for (int k = 1; k <= CourseBeamCount; ++k) {
            if (before.BeamActive[k] && !after.BeamActive[k])
                beams.push_back(k);
        }
        if (!beams.empty())
            sentences.push_back(
                Say(translate, broken, {BeamList(translate, beams), BeamsLeft(translate, after)}));
        if (after.Crashed && !before.Crashed)
            sentences.push_back(translate(crashed));
        if (after.Fuel < 1 && before.Fuel >= 1)
            sentences.push_back(translate(outOfFuel));
        if (after.ViewOffset != before.ViewOffset)
            sentences.push_back(Say(translate, flipped, {ScreenName(translate, after.ViewOffset)}));
        const int was = AboveOrBelow(before);
        const int now = AboveOrBelow(after);
        if (now != was)
            sentences.push_back(translate(now < 0 ? offTop : now > 0 ? offBottom : back));
    }
    return Sentences(sentences);
}

std::string RaceCompleteAnnouncement(int seconds, TranslateText translate)
{
    constexpr SourceText typeName = ASTRODRIFT_TRANSLATE_NOOP(
        "Announcements", "Type your name in the name box and press Enter for your score code.");
    // This text does not go through Sentences, so the prompt carries its own full stop.
    return RaceCompleteMessage(seconds, translate) + "  " + translate(typeName);
}

std::string ScoreCodeAnnouncement(const std::string &codeLabel, TranslateText translate)
{
    // The label's own words, as the window wrote them.
    constexpr SourceText label = {"astrodrift::Form1", "Your Code is: "};
    constexpr SourceText noCode = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "No code: %1");
    constexpr SourceText dash = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "dash");
    constexpr SourceText yourCode = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Your code is %1");
    // The prefix is translated again here in order to cut it off, so translate must speak the
    // language the label was written in. If the prefix does not match, the whole label is kept,
    // and its blanks and lower-case letters make it read as "No code: ..." even when it ends in a
    // code.
    const std::string prefix = translate(label);
    const std::string_view rest
        = std::string_view(codeLabel).substr(codeLabel.starts_with(prefix) ? prefix.size() : 0);
    // Covers both a label with no text and one holding only the prefix: there is nothing to
    // announce yet.
    if (rest.empty())
        return {};
    if (!IsCode(rest)) {
        // "(no score key is installed)" and the like are read as they stand.
        std::string words(rest);
        // Both brackets are required before cutting. That also means the text has at least two
        // characters, so size() - 2 cannot wrap below zero.
        if (words.starts_with('(') && words.ends_with(')'))
            words = words.substr(1, words.size() - 2);
        return Sentences({Say(translate, noCode, {words})});
    }
    std::string spelled;
    // Each character becomes a word of its own, so "AB-C" is read "A B dash C". IsCode has already
    // read the same text to its end, so NextCodePoint moves forward on each turn and the loop
    // finishes.
    for (std::size_t at = 0; at < rest.size();) {
        const std::size_t begin = at;
        NextCodePoint(rest, at);
        if (!spelled.empty())
            spelled += ' ';
        // Comparing one byte is enough, since in UTF-8 the hyphen's byte never occurs inside a
        // longer character. The substr keeps all the bytes of an initial such as É together.
        spelled
            += rest[begin] == '-' ? translate(dash) : std::string(rest.substr(begin, at - begin));
    }
    return Sentences({Say(translate, yourCode, {spelled})});
}

std::string NameTooShortAnnouncement(TranslateText translate)
{
    constexpr SourceText tooShort
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "A name needs at least two characters");
    return Sentences({translate(tooShort)});
}

std::string NewGameAnnouncement(const FlightFacts &now, TranslateText translate)
{
    constexpr SourceText newGame = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "New game");
    constexpr SourceText starts
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "The ship starts on %1, %2");
    constexpr SourceText pressEnter
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Press Enter to start");
    // Gives, for example, "New game. The ship starts on the left edge, pointing right. Press Enter
    // to start."
    return Sentences(
        {translate(newGame),
         Say(translate, starts, {StartEdge(translate, now), Pointing(translate, now.HeadingDeg)}),
         translate(pressEnter)});
}

std::string StartFlyingAnnouncement(const FlightFacts &now, TranslateText translate)
{
    constexpr SourceText flying = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "Flying from %1, %2");
    constexpr SourceText keys = ASTRODRIFT_TRANSLATE_NOOP(
        "Announcements",
        "Up arrow fires the engine for one second, Down arrow coasts, Left and "
        "Right arrows turn, Control R reads the state, Control E tells where things are");
    return Sentences(
        {Say(translate, flying, {StartEdge(translate, now), Pointing(translate, now.HeadingDeg)}),
         translate(keys)});
}

std::string ReadingModeHint(TranslateText translate)
{
    constexpr SourceText hint = ASTRODRIFT_TRANSLATE_NOOP(
        "Announcements",
        "If the arrow keys read the page, press Insert+A in Orca or Insert+Space in NVDA");
    return Sentences({translate(hint)});
}

bool WaitsForTypingPause(const GameNews &news, bool typedInHeadingBox)
{
    return typedInHeadingBox && news.TurnEnded && !news.NewGame && !news.Started
        && !news.SecondFlown && !news.RaceCompleted && !news.NameTooShort && !news.CodeMade
        && news.After.HeadingDeg != news.Before.HeadingDeg;
}

std::string StateSummary(const FlightFacts &now, TranslateText translate,
                         const std::string &codeLabel)
{
    constexpr SourceText beamsLeft
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "%1 of %2 left, on %3");
    constexpr SourceText crashed
        = ASTRODRIFT_TRANSLATE_NOOP("Announcements", "The ship hit a rock: the flight is over");
    std::vector<std::string> sentences {
        Readouts(translate, now),
        HeadingSentence(translate, now.HeadingDeg),
        Say(translate, beamsLeft,
            {std::to_string(now.BeamCount - now.BeamsBroken),
             Count(translate, now.BeamCount, Beam, Beams), ScreenName(translate, now.ViewOffset)}),
    };
    if (now.Crashed)
        sentences.push_back(translate(crashed));
    std::string summary = Sentences(sentences);
    const std::string code = ScoreCodeAnnouncement(codeLabel, translate);
    if (!code.empty())
        summary += ' ' + code;
    return summary;
}

std::vector<std::string> NewsSentences(const GameNews &news, const std::string &codeLabel,
                                       TranslateText translate, MoveWording wording)
{
    std::vector<std::string> parts;
    // The sequence's own turn has reset the read-outs; the new game says all there is to say.
    if (news.NewGame) {
        parts.push_back(NewGameAnnouncement(news.After, translate));
        std::erase(parts, std::string());
        return parts;
    }
    if (news.Started)
        parts.push_back(StartFlyingAnnouncement(news.After, translate));
    if (news.TurnEnded)
        parts.push_back(MoveAnnouncement(news.Before, news.After, translate, wording));
    if (news.RaceCompleted)
        parts.push_back(RaceCompleteAnnouncement(news.After.StepIndex - 1, translate));
    if (news.NameTooShort)
        parts.push_back(NameTooShortAnnouncement(translate));
    if (news.CodeMade)
        parts.push_back(ScoreCodeAnnouncement(codeLabel, translate));
    std::erase(parts, std::string());
    return parts;
}

std::string NewsAnnouncement(const GameNews &news, const std::string &codeLabel,
                             TranslateText translate, MoveWording wording)
{
    std::string text;
    for (const std::string &part : NewsSentences(news, codeLabel, translate, wording)) {
        if (!text.empty())
            text += ' ';
        text += part;
    }
    return text;
}

} // namespace astrodrift
