#include "page_demonstration.h"

#include <array>
#include <utility>

namespace astrodrift {

namespace {

// In the context of the desktop's demonstration window, so both share one translation.
constexpr std::array PanelControls {
    DemonstrationPanelControl {
        "DemoVelocity", std::nullopt, std::nullopt,
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Speed and direction of travel")},
    DemonstrationPanelControl {
        "DemoTime", std::nullopt, std::nullopt,
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Seconds flown")},
    DemonstrationPanelControl {
        "DemoFuel", std::nullopt, std::nullopt,
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Units of fuel left")},
    DemonstrationPanelControl {
        "DemoHeading", std::nullopt, std::nullopt,
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "The ship's heading")},
    DemonstrationPanelControl {"DemoStatus", std::nullopt, std::nullopt,
                               ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                                                         "Whether the flight plays or waits")},
    DemonstrationPanelControl {
        "DemoPause", std::nullopt,
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Pause or continue (Space)"),
        std::nullopt},
    DemonstrationPanelControl {
        "DemoStep", ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Step"),
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "One move (Right arrow)"),
        std::nullopt},
    DemonstrationPanelControl {
        "DemoStartAgain", ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Start again"),
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Fly again from the start (Home)"),
        std::nullopt},
    DemonstrationPanelControl {
        "DemoClose", ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Close"),
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Close (Esc)"), std::nullopt},
};

} // namespace

std::span<const DemonstrationPanelControl> DemonstrationPanelControls()
{
    return PanelControls;
}

DemonstrationPanelWait DemonstrationPlanningTexts()
{
    return {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                                      "A fast flight from this start: planning…"),
            ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration", "Planning a fast flight…")};
}

DemonstrationPanelWait DemonstrationNoneFoundTexts()
{
    return {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                                      "A fast flight from this start: none found"),
            ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Demonstration",
                                      "No flight could be planned from this start.")};
}

SourceText DemonstrationOfferText()
{
    return ASTRODRIFT_TRANSLATE_NOOP("astrodrift::DemonstrationOffer",
                                     "Show a fast flight from this start");
}

PageDemonstration::PageDemonstration(StartPoint start, std::vector<std::string> moves,
                                     int boundSeconds, double scale, TranslateText translate)
    : canvas_(scale)
    , flight_(start.x, start.y, canvas_, random_, rules_, translate)
{
    const int seconds = TokenSeconds(moves);
    flight_.SetRoute(std::move(moves), seconds, boundSeconds);
}

} // namespace astrodrift
