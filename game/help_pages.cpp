/*
 * Builds the texts of the intro panel's box and pairs each with its layout. HelpBoxFor is the way
 * in for a page number: it picks the page function, which passes a list of source sentences to
 * Lines, and Lines translates them, fills in numbers and joins them with breaks. Nothing is stored
 * between calls, so each request builds its page anew with the translator it is given. The help
 * page is made of two halves whose joint depends on the first one ending in a break.
 */
#include "help_pages.h"

#include <initializer_list>
#include <string_view>

namespace astrodrift {

namespace {

// Two characters, carriage return and line feed, so anything that measures or splits a page must
// count both.
constexpr std::string_view Break = "\r\n";
// An empty line of a page; it needs no translation.
constexpr SourceText Blank {"HelpPages", ""};

// Each entry is one line, in the reader's language, with %1... filled in from the numbers;
// Blank is a blank line. Every line but the last ends with a break; endsWithBreak adds one
// after the last as well.
std::string Lines(TranslateText translate, std::initializer_list<SourceText> lines,
                  bool endsWithBreak, std::initializer_list<std::string_view> numbers = {})
{
    std::string text;
    // Counts the lines still to come, so that the loop can tell the last one, which gets a break
    // only on request. An empty list gives an empty text, even with endsWithBreak set.
    std::size_t left = lines.size();
    for (const SourceText &line : lines) {
        // A blank line is known by its empty source text and never reaches the translator; it adds
        // nothing but its break. The pointer is read directly, so an entry's text must not be
        // null.
        if (*line.text != '\0')
            text += FillIn(translate(line), numbers);
        // The count stands first in the condition so that it goes down for every line, whatever
        // endsWithBreak says. The lines A, Blank, B give "A", break, break, "B"; with
        // endsWithBreak one more break follows B.
        if (--left > 0 || endsWithBreak)
            text += Break;
    }
    return text;
}

} // namespace

std::string IntroNotice(TranslateText translate)
{
    // Each entry is a whole paragraph: the neighbouring literals are joined into one string, so
    // every piece but the last needs its own space at the end, and no break falls inside a
    // paragraph. The nine rocks, the seven beams and the version are plain words here, not filled
    // in from constants, so a change to any of them has to be made in the text as well.
    return Lines(
        translate,
        {
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "Astrodrift is a game for learning how velocity and acceleration add as vectors. "
                "You steer a small ship through a course of nine rocks and seven laser beams in "
                "deep space, where nothing slows you down.  Time stands still until you make a "
                "move, and every move lasts exactly one second, so you can think each one "
                "through."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "To begin, press \"Start Game\".  Press \"Help\" first to read how the controls "
                "work, or \"Instructor info\" to see how teachers use the game in class."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "Astrodrift Version 1.1 is made by the Astrodrift developers and released under "
                "the MIT licence: it is free to use, copy and share, in schools and anywhere "
                "else.  It comes with no warranty of any kind."),
        },
        false);
}

namespace {

// The help page up to its worked example: the mission and the controls.
std::string HelpMissionAndControls(TranslateText translate)
{
    // The final Blank and the true at the end work together. The line before Blank ends with a
    // break and Blank adds another, so the second half starts after one empty line; with false its
    // heading would follow directly under the example. The example's figures rest on 10 m/s gained
    // in each one-second move: five moves give 50 m/s. They must be changed by hand if the
    // engine's acceleration ever is.
    return Lines(
        translate,
        {
            ASTRODRIFT_TRANSLATE_NOOP("HelpPages", "YOUR MISSION:"),
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "Break all seven green laser beams, in any order, in the shortest possible "
                "time.  NOTE: The first screen contains only FIVE of the beams - you need to "
                "FIND the other two!"),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP("HelpPages", "THE CONTROLS:"),
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "10 m/s/s button - click to advance the game one second with your ship's "
                "engines ON."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "Zero m/s/s button - click to advance the game one second with your ship's "
                "engines OFF."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages", "Left arrow button- click to rotate your ship COUNTER-CLOCKWISE."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP("HelpPages",
                                      "Right arrow button - click to rotate your ship CLOCKWISE."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "Time passes only when you press one of the two acceleration buttons."),
            ASTRODRIFT_TRANSLATE_NOOP("HelpPages",
                                      "Each move advances the game time by one second."),
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "You are in deep space, with no gravity and no friction: once your ship is "
                "moving, it keeps moving until its engines (or a rock) act on it."),
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "For example: facing 180° and accelerating for five turns takes you to 50 m/s "
                "at 180°.  A Zero m/s/s move after that keeps you at 50 m/s at 180° and uses "
                "no fuel."),
            Blank,
        },
        true);
}

// The rest of the help page: steering, the hint, the vector sum, the record.
std::string HelpSteeringAndRecord(TranslateText translate)
{
    // The %1 in the record line is the one number filled in on this page. The string made from
    // RecordTimeSeconds is a temporary that the list merely views; it lives until the call to
    // Lines has returned, and the result owns its own characters. The note's vector sum can be
    // checked by hand: 20 m/s at 180° and 10 m/s at 90° give the square root of 500, about 22 m/s,
    // turned 26.6° from 180° towards 90°, which is about 153°.
    return Lines(
        translate,
        {
            ASTRODRIFT_TRANSLATE_NOOP("HelpPages", "CHANGING DIRECTION:"),
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "There are two buttons for turning.  Turning has no effect on the direction "
                "your ship is moving; the way it faces sets the direction of its "
                "acceleration."),
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "The only way to stop is to face against your velocity and accelerate: at "
                "50 m/s at 180°, facing 0° and accelerating once leaves you at 40 m/s, still "
                "at 180°, and five such turns bring your ship to a stop."),
            ASTRODRIFT_TRANSLATE_NOOP("HelpPages",
                                      "Turning takes no simulation time and uses no fuel."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "HINT:  The course is easy if you stay below 25 m/s, but then your time will "
                "be long."),
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "Moving fast is dangerous: you must turn around and start braking half-way to "
                "your goal."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP("HelpPages", "IMPORTANT NOTE:"),
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                " If you are moving at 20 m/s at 180° and accelerate once while facing 90°, "
                "you are moving at 10 m/s at 90° and at 20 m/s at 180° at the same time; the "
                "vector sum of the two is 22 m/s at 153°."),
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "Accelerating on at 90° never removes the 20 m/s at 180°: to lose it you must "
                "point somewhat upward, and facing straight up (0°) it takes two seconds of "
                "acceleration to cancel it."),
            Blank,
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "Thank you for flying Astrodrift, and thanks to the students and teachers "
                "whose flights, questions and ideas made the game what it is."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP("HelpPages",
                                      "The record for the course is %1 seconds, breaking all "
                                      "seven beams without touching a rock.  Can you match it?"),
            Blank,
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP("HelpPages", "May the FORCE be with you."),
        },
        false, {std::to_string(RecordTimeSeconds)});
}

} // namespace

std::string HelpPage(TranslateText translate)
{
    // Joined without a separator: the break and the empty line between the halves come from the
    // end of the first one, so the order matters.
    return HelpMissionAndControls(translate) + HelpSteeringAndRecord(translate);
}

std::string InstructorPage(TranslateText translate)
{
    // No numbers are passed, so a %1 added to this page would have nothing to fill it. The
    // sentences themselves are what the translator is asked for, together with their context, so
    // rewording one here also changes what a translation has to match.
    return Lines(
        translate,
        {
            ASTRODRIFT_TRANSLATE_NOOP("HelpPages",
                                      "Astrodrift is not an arcade game: simulated time advances "
                                      "only when the user tells "
                                      "it to.  This has a number of desirable effects:"),
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "(1) Hand-eye coordination and experience with arcade games give no advantage."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "(2) Arcade simulations can be mastered by reflex.  Here the stepwise flow of time "
                "defeats playing by reflex and leaves time for reasoning, so doing well requires "
                "an understanding of the physics."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "Classroom use: we use the game about half-way through two-dimensional kinematics, "
                "in one 50-minute computer-lab period.  By the end of the period about three "
                "quarters of a class has completed the 7 beams at least once.  Students then get "
                "a week or two to play outside class, and each student's best score is graded."),
            Blank,
            ASTRODRIFT_TRANSLATE_NOOP(
                "HelpPages",
                "The score code: whenever a user breaks all 7 beams, a code is shown that encrypts "
                "the student's name and score.  An instructor who knows how to decipher it can "
                "quickly verify a score.  The key is released to teachers only."),
        },
        false);
}

std::optional<HelpBoxLayout> HelpBoxFor(int page, TranslateText translate)
{
    // Page 0 has no box and falls to the default; the session treats it as "Start Game" before it
    // would ask here. Only the page that is asked for gets built.
    switch (page) {
    case -1:
        return HelpBoxLayout {3120, 1935, 8.0, IntroNotice(translate)};
    case 1:
        // The help and instructor pages use the same layout values, so moving from one to the
        // other changes just the text. Both leave the third value unset, unlike the notice, which
        // gives 8.0.
        return HelpBoxLayout {1560, 3495, std::nullopt, HelpPage(translate)};
    case 2:
        return HelpBoxLayout {1560, 3495, std::nullopt, InstructorPage(translate)};
    default:
        // An unknown page gives no layout rather than an empty one, so the session keeps the box
        // it has and reports no PageShown.
        return std::nullopt;
    }
}

} // namespace astrodrift
