#include "narrator.h"

#include "announcer.h"
#include "form1.h"
#include "model/flight_state.h"
#include "translations/languages.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace astrodrift {

namespace {

template<typename W> W *Control(Form1 &form, const char *name)
{
    W *widget = form.findChild<W *>(QString::fromLatin1(name));
    Q_ASSERT(widget != nullptr);
    return widget;
}

} // namespace

Narrator::Narrator(Form1 &form, const FlightState &flight, Announcer &announcer)
    : QObject(nullptr)
    , flight_(flight)
    , announcer_(announcer)
    , raceCompletePanel_(Control<QWidget>(form, "FrameWin"))
    , okButton_(Control<QPushButton>(form, "ButOver"))
    , codeLabel_(Control<QLabel>(form, "LabOver(2)"))
    , told_(FactsOf(flight))
{
    connect(&form, &Form1::TurnEnded, this, &Narrator::OnTurnEnded);
    connect(&form, &Form1::NewGameStarted, this, &Narrator::OnNewGameStarted);
    // Connected after the window's own handlers, so these run once the click has done its work.
    connect(Control<QPushButton>(form, "ButOk(0)"), &QPushButton::clicked, this,
            &Narrator::OnStartGame);
    connect(okButton_, &QPushButton::clicked, this, &Narrator::OnScoreCodeAsked);
    auto *readState = new QShortcut(QKeySequence(QString::fromLatin1(ReadStateKey)), &form);
    readState->setContext(Qt::WindowShortcut);
    connect(readState, &QShortcut::activated, this, &Narrator::ReadState);
}

void Narrator::ReadState()
{
    Say(StateSummary(FactsOf(flight_), TranslateWithQt));
}

void Narrator::OnTurnEnded()
{
    const FlightFacts now = FactsOf(flight_);
    std::string text = MoveAnnouncement(told_, now, TranslateWithQt);
    told_ = now;
    if (raceCompletePanel_->isVisible() && !raceCompleteTold_) {
        raceCompleteTold_ = true;
        text += (text.empty() ? "" : " ")
            + RaceCompleteAnnouncement(ElapsedSeconds(flight_), TranslateWithQt);
    }
    Say(text);
}

void Narrator::OnNewGameStarted()
{
    told_ = FactsOf(flight_);
    raceCompleteTold_ = false;
    // The sequence's own turn has reset the read-outs; the new game says all there is to say.
    pending_.clear();
    Say(NewGameAnnouncement(told_, TranslateWithQt));
}

void Narrator::OnStartGame()
{
    Say(StartFlyingAnnouncement(FactsOf(flight_), TranslateWithQt));
}

void Narrator::OnScoreCodeAsked()
{
    // "OK" stays enabled when the name is too short to make a code.
    if (okButton_->isEnabled())
        Say(NameTooShortAnnouncement(TranslateWithQt));
    else
        Say(ScoreCodeAnnouncement(codeLabel_->text().toStdString(), TranslateWithQt));
}

void Narrator::Say(const std::string &text)
{
    if (text.empty())
        return;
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
    announcer_.Announce(QString::fromStdString(pending_));
    pending_.clear();
}

} // namespace astrodrift
