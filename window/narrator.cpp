#include "narrator.h"

#include "announcer.h"
#include "form1.h"
#include "game/surroundings.h"
#include "model/flight_state.h"
#include "translations/languages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

namespace astrodrift {

Narrator::Narrator(Form1 &form, const FlightState &flight, Announcer &announcer)
    : QObject(nullptr)
    , form_(form)
    , flight_(flight)
    , announcer_(announcer)
{
    // Connected after the window's own followers, so these run once the action has been shown.
    connect(&form, &Form1::Answered, this, &Narrator::OnAnswered);
    connect(&form, &Form1::Answering, this, &Narrator::OnAnswering);
    auto *readState = new QShortcut(QKeySequence(QString::fromLatin1(ReadStateKey)), &form);
    readState->setContext(Qt::WindowShortcut);
    connect(readState, &QShortcut::activated, this, &Narrator::ReadState);
    auto *surroundings = new QShortcut(QKeySequence(QString::fromLatin1(SurroundingsKey)), &form);
    surroundings->setObjectName(QStringLiteral("SurroundingsKey"));
    surroundings->setContext(Qt::WindowShortcut);
    connect(surroundings, &QShortcut::activated, this, &Narrator::DescribeSurroundings);
    for (QLineEdit *box : form.findChildren<QLineEdit *>())
        box->installEventFilter(this);

    typingPause_.setSingleShot(true);
    typingPause_.setInterval(TypingPauseMilliseconds);
    connect(&typingPause_, &QTimer::timeout, this, &Narrator::SayHeld);
    // Enter or Esc in the heading box hands the focus back to the flight keys: the heading
    // typed is said then, without waiting.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (old != nullptr && old == form_.findChild<QLineEdit *>(QStringLiteral("TextAngle")))
            SayHeld();
    });
}

bool Narrator::eventFilter(QObject *watched, QEvent *event)
{
    // A shortcut override the box never sees stays unaccepted, so the shortcut fires.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->keyCombination() == QKeySequence(QString::fromLatin1(SurroundingsKey))[0])
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void Narrator::ReadState()
{
    Say(StateSummary(FactsOf(flight_), TranslateWithQt, form_.Session().CodeLabel()));
}

void Narrator::DescribeSurroundings()
{
    Say(SurroundingsAnnouncement(flight_, TranslateWithQt));
}

void Narrator::OnAnswering(const GameNews &news)
{
    // The screen reader speaks what it is given in turn, and the first key it hears stops all
    // of it. Handed over after the focus has moved, where the ship starts would wait behind the
    // focused button's name and description and be cut off by the first move. Said before the
    // intro panel closes and the focus moves, it is heard first.
    if (!news.Started || news.NewGame)
        return;
    Say(StartFlyingAnnouncement(news.After, TranslateWithQt));
    Flush();
}

void Narrator::OnAnswered(const GameNews &news)
{
    // A new game says all there is to say; anything still waiting is of the old one.
    if (news.NewGame) {
        pending_.clear();
        held_.clear();
        typingPause_.stop();
    }
    QWidget *focus = QApplication::focusWidget();
    const bool typed
        = focus != nullptr && focus == form_.findChild<QLineEdit *>(QStringLiteral("TextAngle"));
    GameNews rest = news;
    rest.Started = false; // said as the window began to show it
    const std::string text
        = NewsAnnouncement(rest, form_.Session().CodeLabel(), TranslateWithQt, wording_);
    if (WaitsForTypingPause(news, typed))
        Hold(text);
    else
        Say(text);
}

void Narrator::Hold(const std::string &text)
{
    held_ = text;
    typingPause_.start();
}

void Narrator::SayHeld()
{
    typingPause_.stop();
    std::string text;
    text.swap(held_);
    Say(text);
}

void Narrator::Say(const std::string &text)
{
    if (text.empty())
        return;
    // What was typed before comes first.
    if (!held_.empty()) {
        std::string held;
        held.swap(held_);
        typingPause_.stop();
        Say(held);
    }
    if (pending_.empty())
        QTimer::singleShot(0, this, &Narrator::Flush);
    else
        pending_ += ' ';
    pending_ += text;
}

void Narrator::Flush()
{
    if (pending_.empty())
        return;
    const QString text = QString::fromStdString(pending_);
    pending_.clear();
    announcer_.Announce(text);
    Q_EMIT Spoken(text);
}

} // namespace astrodrift
