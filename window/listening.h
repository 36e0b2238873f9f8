#pragma once

// The listener's side of the game window beyond the screen reader: the game's own voice (Qt
// TextToSpeech) saying what the narrator says, the event sounds and the beacon (Qt Multimedia,
// from samples the program writes itself), and the switches for them and for the long move
// sentences, in the canvas menu; the sounds start off where the desktop asks for no animations
// or no event sounds. What is said and played after each action is decided in
// game/ (announcements.h, sounds.h); this only delivers it. Every switch holds for the session.

#include "game/sounds.h"

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class QAction;
class QAudioSink;
class QTextToSpeech;

namespace astrodrift {

class Form1;
class Narrator;
struct FlightState;
struct GameNews;

// The samples of one action's sounds, mixed: 16-bit stereo at SampleRate, left then right. The
// beacon comes after the event sounds, panned toward its beam.
QByteArray ActionSamples(const std::vector<GameSound> &sounds, const std::optional<Beacon> &beacon);
inline constexpr int SampleRate = 22050;

class Listening final : public QObject
{
    Q_OBJECT

public:
    // form, flight and narrator outlive this. The switches are the form's children, so its
    // canvas menu lists them. language is the one the game speaks ("de"), for the voice.
    Listening(Form1 &form, const FlightState &flight, Narrator &narrator,
              const QString &language = QStringLiteral("en"));
    ~Listening() override;

    QAction *Switch(ListeningSwitch which) const { return switches_[static_cast<int>(which)]; }

    // What the last action played, for the tests: its sounds and its beacon.
    const std::vector<GameSound> &LastSounds() const { return lastSounds_; }
    const std::optional<Beacon> &LastBeacon() const { return lastBeacon_; }

private:
    void OnAnswered(const GameNews &news);
    void Speak(const QString &text);
    void Play(const QByteArray &samples);

    const FlightState &flight_;
    Narrator &narrator_;
    QString language_;
    QAction *switches_[4] = {};
    QTextToSpeech *voice_ = nullptr; // made when first switched on
    QAudioSink *sink_ = nullptr; // made at the first sound
    QBuffer playing_;
    std::vector<GameSound> lastSounds_;
    std::optional<Beacon> lastBeacon_;
};

} // namespace astrodrift
