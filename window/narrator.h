#pragma once

// Tells a screen reader what each move did. The game window shows the flight; the narrator
// listens to its turn and new-game signals, compares the flight with what it last told, and
// hands one sentence per action to an announcer. It also owns Ctrl+R, which reads the whole
// state again.

#include "game/announcements.h"

#include <QObject>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace astrodrift {

class Announcer;
class Form1;
struct FlightState;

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
    void OnTurnEnded();
    void OnNewGameStarted();
    void OnStartGame();
    void OnScoreCodeAsked();
    // Everything one action causes is said together, once control is back in the event loop:
    // a new game's own turn and a move that opens the race-complete panel are one utterance.
    void Say(const std::string &text);
    void Flush();

    const FlightState &flight_;
    Announcer &announcer_;
    QWidget *raceCompletePanel_;
    QPushButton *okButton_;
    QLabel *codeLabel_;
    FlightFacts told_; // the flight as the last announcement left it
    bool raceCompleteTold_ = false;
    std::string pending_;
};

} // namespace astrodrift
