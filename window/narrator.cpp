#include "narrator.h"

#include "announcer.h"
#include "form1.h"
#include "model/flight_state.h"
#include "translations/languages.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

namespace astrodrift {

Narrator::Narrator(Form1 &form, const FlightState &flight, Announcer &announcer)
    : QObject(nullptr)
    , form_(form)
    , flight_(flight)
    , announcer_(announcer)
{
    // Connected after the window's own followers, so these run once the action has been shown.
    connect(&form, &Form1::Answered, this, &Narrator::OnAnswered);
    auto *readState = new QShortcut(QKeySequence(QString::fromLatin1(ReadStateKey)), &form);
    readState->setContext(Qt::WindowShortcut);
    connect(readState, &QShortcut::activated, this, &Narrator::ReadState);
}

void Narrator::ReadState()
{
    Say(StateSummary(FactsOf(flight_), TranslateWithQt));
}

void Narrator::OnAnswered(const GameNews &news)
{
    // A new game says all there is to say; anything still waiting is of the old one.
    if (news.NewGame)
        pending_.clear();
    Say(NewsAnnouncement(news, form_.Session().CodeLabel(), TranslateWithQt));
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
