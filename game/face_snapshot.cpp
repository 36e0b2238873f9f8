#include "face_snapshot.h"

namespace astrodrift {

std::string_view FocusWishName(FocusWish wish)
{
    switch (wish) {
    case FocusWish::Keep:
        return "";
    case FocusWish::StartGame:
        return "StartGame";
    case FocusWish::Thrust:
        return "Thrust";
    case FocusWish::NameBox:
        return "NameBox";
    case FocusWish::NameBoxUnlessTypingHeading:
        return "NameBoxUnlessTypingHeading";
    }
    return "";
}

FaceSnapshot TakeSnapshot(const GameSession &session, const GameNews &news)
{
    FaceSnapshot shown;
    shown.Phase = session.Phase();
    shown.PhaseName = PhaseName(shown.Phase);
    for (const GameControl control : AllGameControls) {
        ShownControl &entry = shown.Controls[static_cast<std::size_t>(control)];
        entry.Caption = session.Caption(control);
        entry.Enabled = session.Enabled(control);
    }
    shown.Velocity = session.VelocityText();
    shown.Time = session.TimeText();
    shown.Fuel = session.FuelText();
    shown.Heading = session.HeadingText();
    shown.HeadingReadout = session.HeadingReadoutText();
    shown.Limit = session.LimitText();
    shown.IntroPanelOpen = session.IntroPanelOpen();
    shown.HelpBox = session.HelpBox();
    shown.RaceCompletePanelOpen = session.RaceCompletePanelOpen();
    shown.RaceMessage = session.RaceMessage();
    shown.Rating = session.Rating();
    shown.Name = session.Name();
    shown.CodeLabel = session.CodeLabel();
    shown.Code = session.Code();
    shown.Explosion = session.Explosion();
    shown.FlightHasEnded = session.FlightHasEnded();
    shown.Focus = news.Focus;
    shown.News = news;
    return shown;
}

} // namespace astrodrift
