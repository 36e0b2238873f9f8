#pragma once

// Tells a screen reader what each action did. The game window shows the session's answer to
// every command; the narrator turns the same news into sentences (game/announcements.h) and
// hands them to an announcer. It also owns Ctrl+R, which reads the whole state again.

#include "game/announcements.h"

#include <QObject>
#include <string>

namespace astrodrift {

class Announcer;
class Form1;
struct FlightState;
struct GameNews;

class Narrator final : public QObject
{
    Q_OBJECT

public:
    // The key that reads the state again, wherever the focus is in the window.
    static constexpr const char *ReadStateKey = "Ctrl+R";

    // form, flight and announcer outlive the narrator.
    Narrator(Form1 &form, const FlightState &flight, Announcer &announcer);

    // Ctrl+R: velocity, time, fuel, heading, beams left and the screen.
    void ReadState();

private:
    void OnAnswered(const GameNews &news);
    // Everything one action causes is said together, once control is back in the event loop:
    // a new game's own turn and a move that opens the race-complete panel are one utterance.
    void Say(const std::string &text);
    void Flush();

    Form1 &form_;
    const FlightState &flight_;
    Announcer &announcer_;
    std::string pending_;
};

} // namespace astrodrift
