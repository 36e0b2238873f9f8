#include "listening.h"

#include "form1.h"
#include "narrator.h"
#include "translations/languages.h"

#include <QAction>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLocale>
#include <QMediaDevices>
#include <QTextToSpeech>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace astrodrift {

namespace {

constexpr double TwoPi = 2 * 3.14159265358979;

// A desktop setting read through the desktop's settings portal, when one runs: nothing when
// there is none, or it does not answer within half a second, or holds no such setting.
std::optional<bool> DesktopSetting(const QString &group, const QString &key)
{
    const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr
        || !bus.interface()->isServiceRegistered(portal).value())
        return std::nullopt;
    QDBusMessage read = QDBusMessage::createMethodCall(
        portal, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    read << group << key;
    const QDBusMessage reply = bus.call(read, QDBus::Block, 500);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // The portal wraps the value in a variant, and older ones wrap that in another.
    QVariant value = reply.arguments().constFirst();
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

// Whether the desktop asks for no animations or no event sounds: the game's sounds then start
// off.
bool DesktopAsksForQuiet()
{
    return DesktopSetting(QStringLiteral("org.gnome.desktop.interface"),
                          QStringLiteral("enable-animations"))
        == false
        || DesktopSetting(QStringLiteral("org.gnome.desktop.sound"), QStringLiteral("event-sounds"))
        == false;
}

// One voice of a sound: a wave from one pitch to another (Hz), starting at a time (seconds),
// faded in and out, panned -1 left .. 1 right.
struct Note
{
    enum Wave {
        Sine,
        Square,
        Saw,
        Triangle,
        Noise,
    } wave
        = Sine;
    double from = 440;
    double to = 440;
    double start = 0;
    double seconds = 0.2;
    double volume = 0.2;
    double pan = 0;
};

std::vector<Note> NotesOf(GameSound sound)
{
    switch (sound) {
    case GameSound::Engine:
        return {{Note::Saw, 90, 70, 0, 0.3, 0.15, 0}, {Note::Noise, 0, 0, 0, 0.3, 0.05, 0}};
    case GameSound::BeamBroken:
        return {{Note::Square, 880, 1760, 0, 0.15, 0.1, 0}};
    case GameSound::Crash:
        return {{Note::Noise, 0, 0, 0, 0.6, 0.4, 0}, {Note::Saw, 60, 30, 0, 0.5, 0.2, 0}};
    case GameSound::RaceEnd: {
        std::vector<Note> notes;
        const double pitches[] = {523.25, 659.25, 783.99, 1046.5};
        for (int i = 0; i < 4; ++i)
            notes.push_back({Note::Triangle, pitches[i], pitches[i], i * 0.14, 0.2, 0.2, 0});
        return notes;
    }
    }
    return {};
}

double Wave(Note::Wave wave, double phase, std::uint32_t &noise)
{
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case Note::Sine:
        return std::sin(TwoPi * cycle);
    case Note::Square:
        return cycle < 0.5 ? 1 : -1;
    case Note::Saw:
        return 2 * cycle - 1;
    case Note::Triangle:
        return 4 * std::fabs(cycle - 0.5) - 1;
    case Note::Noise:
        // A fixed linear congruential sequence: the same crash every time.
        noise = noise * 1664525u + 1013904223u;
        return static_cast<double>(noise >> 8) / (1u << 23) - 1;
    }
    return 0;
}

} // namespace

QByteArray ActionSamples(const std::vector<GameSound> &sounds, const std::optional<Beacon> &beacon)
{
    std::vector<Note> notes;
    for (GameSound sound : sounds) {
        for (const Note &note : NotesOf(sound))
            notes.push_back(note);
    }
    if (beacon) {
        notes.push_back({Note::Sine, 300 + 600 * beacon->Pitch, 300 + 600 * beacon->Pitch, 0.35,
                         0.25, 0.2, beacon->Pan});
    }
    double length = 0;
    for (const Note &note : notes)
        length = std::max(length, note.start + note.seconds);
    const int frames = static_cast<int>(std::ceil(length * SampleRate));
    std::vector<double> left(static_cast<std::size_t>(frames)), right(left.size());
    std::uint32_t noise = 12345;
    for (const Note &note : notes) {
        const int first = static_cast<int>(note.start * SampleRate);
        const int count = static_cast<int>(note.seconds * SampleRate);
        // Equal-power panning.
        const double angle = (note.pan + 1) * TwoPi / 8;
        const double toLeft = std::cos(angle);
        const double toRight = std::sin(angle);
        double phase = 0;
        for (int i = 0; i < count && first + i < frames; ++i) {
            const double t = static_cast<double>(i) / count;
            const double pitch = note.from * std::pow(note.to / note.from, t);
            phase += (note.wave == Note::Noise ? 0 : pitch) / SampleRate;
            // 10 ms in, the rest out.
            const double fade = std::min(1.0, i / (0.01 * SampleRate)) * (1 - t) * (1 - t);
            const double value = note.volume * fade * Wave(note.wave, phase, noise);
            left[static_cast<std::size_t>(first + i)] += value * toLeft;
            right[static_cast<std::size_t>(first + i)] += value * toRight;
        }
    }
    QByteArray samples(frames * 4, Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(samples.data());
    for (std::size_t i = 0; i < left.size(); ++i) {
        for (double value : {left[i], right[i]}) {
            const auto sample
                = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
            qToLittleEndian(sample, out);
            out += 2;
        }
    }
    return samples;
}

Listening::Listening(Form1 &form, const FlightState &flight, Narrator &narrator,
                     const QString &language)
    : QObject(nullptr)
    , flight_(flight)
    , narrator_(narrator)
    , language_(language)
{
    for (ListeningSwitch which : {ListeningSwitch::Speak, ListeningSwitch::Sounds,
                                  ListeningSwitch::Beacon, ListeningSwitch::LongMoves}) {
        auto *action
            = new QAction(QString::fromStdString(SwitchLabel(which, TranslateWithQt)), &form);
        action->setObjectName(QStringLiteral("ListeningSwitch%1").arg(static_cast<int>(which)));
        action->setCheckable(true);
        switches_[static_cast<int>(which)] = action;
    }
    Switch(ListeningSwitch::Sounds)->setChecked(!DesktopAsksForQuiet());
    connect(Switch(ListeningSwitch::LongMoves), &QAction::toggled, this, [this](bool on) {
        narrator_.SetMoveWording(on ? MoveWording::Long : MoveWording::Short);
    });
    connect(Switch(ListeningSwitch::Speak), &QAction::toggled, this, [this](bool on) {
        if (!on && voice_ != nullptr)
            voice_->stop();
    });
    connect(&narrator, &Narrator::Spoken, this, &Listening::Speak);
    connect(&form, &Form1::Answered, this, &Listening::OnAnswered);
}

Listening::~Listening() = default;

void Listening::OnAnswered(const GameNews &news)
{
    lastSounds_.clear();
    lastBeacon_.reset();
    if (Switch(ListeningSwitch::Sounds)->isChecked())
        lastSounds_ = SoundsAfter(news);
    if (Switch(ListeningSwitch::Beacon)->isChecked())
        lastBeacon_ = BeaconAfter(news, flight_);
    if (!lastSounds_.empty() || lastBeacon_)
        Play(ActionSamples(lastSounds_, lastBeacon_));
}

void Listening::Speak(const QString &text)
{
    if (!Switch(ListeningSwitch::Speak)->isChecked())
        return;
    // The system's speech engine, in the language the game speaks.
    if (voice_ == nullptr) {
        voice_ = new QTextToSpeech(this);
        voice_->setLocale(QLocale(language_));
    }
    // Each sentence in place of the one before, as a screen reader does.
    voice_->stop();
    voice_->say(text);
}

void Listening::Play(const QByteArray &samples)
{
    // A machine with no sound output (a build server) plays nothing.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    if (sink_ == nullptr) {
        QAudioFormat format;
        format.setSampleRate(SampleRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = new QAudioSink(output, format, this);
    }
    sink_->stop();
    playing_.close();
    playing_.setData(samples);
    playing_.open(QIODevice::ReadOnly);
    sink_->start(&playing_);
}

} // namespace astrodrift
