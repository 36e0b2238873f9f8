#pragma once

// Tells a screen reader what each action did. The game window shows the session's answer to
// every command; the narrator turns the same news into sentences (game/announcements.h) and
// hands them to an announcer. It also owns Ctrl+R, which reads the whole state again, and
// Ctrl+E, which tells where the nearest beam and rock are.

#include "game/announcements.h"

#include <QObject>
#include <QTimer>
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
    // The key that describes the surroundings, the same in the page.
    static constexpr const char *SurroundingsKey = "Ctrl+E";

    // form, flight and announcer outlive the narrator.
    Narrator(Form1 &form, const FlightState &flight, Announcer &announcer);

    // Ctrl+R: velocity, time, fuel, heading, beams left and the screen, and the code once made.
    void ReadState();
    // Ctrl+E: the nearest standing beam, the rock ahead and the ship's place on its screen.
    void DescribeSurroundings();
    // How much each move says from the next move on; the short wording until set.
    void SetMoveWording(MoveWording wording) { wording_ = wording; }
    MoveWording Wording() const { return wording_; }

Q_SIGNALS:
    // Every utterance as it is handed to the announcer, for a voice of the game's own.
    void Spoken(const QString &text);

protected:
    // Keeps Ctrl+E the window's in the text boxes, whose own Ctrl+E moves to the line's end.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where a flight starts, said at once, before the focus moves.
    void OnAnswering(const GameNews &news);
    void OnAnswered(const GameNews &news);
    // A heading typed in the box is held until the typing pauses, then said once.
    void Hold(const std::string &text);
    void SayHeld();
    // Everything one action causes is said together, once control is back in the event loop:
    // a new game's own turn and a move that opens the race-complete panel are one utterance.
    void Say(const std::string &text);
    void Flush();

    Form1 &form_;
    const FlightState &flight_;
    Announcer &announcer_;
    std::string pending_;
    std::string held_; // the last typed heading's sentence, not yet said
    QTimer typingPause_;
    MoveWording wording_ = MoveWording::Short;
};

} // namespace astrodrift
