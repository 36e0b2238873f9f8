#include "page_window_texts.h"

#include "page_translations.h"

#include <array>
#include <emscripten/bind.h>
#include <string>

namespace astrodrift {

namespace {

constexpr auto Caption = WindowTextRole::Caption;
constexpr auto Name = WindowTextRole::Name;
constexpr auto Description = WindowTextRole::Description;

constexpr std::array Texts {
    WindowText {"LabCopyright6", Caption,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1",
                                          "An Educational, Game Experience in Vector Addition of "
                                          "Velocity and Acceleration in a Frictionless, 2-D "
                                          "Space.")},
    WindowText {"LabCopyright0", Caption,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Astrodrift Version 1.1")},
    WindowText {"OpenFlightLog", Caption,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::Form1", "Flight log…")},
    WindowText {
        "FlightLogTitle", Caption,
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow", "Flight log – Astrodrift")},
    WindowText {"FlightLog", Description,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow",
                                          "Every second of the flight as data: the table, two "
                                          "plots, and the table saved as CSV or copied. Esc "
                                          "closes the window.")},
    WindowText {"LogTableBox", Name,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow", "Flight log table")},
    WindowText {"LogTable", Name,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow", "Flight log table")},
    WindowText {"LogTable", Description,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow",
                                          "One row per second of the flight, from 0 to now; the "
                                          "engine column and the events are for the second that "
                                          "starts in that row")},
    WindowText {"ButCopy", Caption,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow", "Copy")},
    WindowText {"ButCopy", Description,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow",
                                          "Copies the table, tab-separated, for pasting into a "
                                          "spreadsheet")},
    WindowText {"ButSaveCsv", Caption,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow", "Save as CSV…")},
    WindowText {"ButSaveCsv", Description,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow",
                                          "Saves the table as a file of comma-separated values")},
    WindowText {
        "SpeedPlot", Name,
        ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow", "Speed and fuel against time")},
    WindowText {"VelocityPlot", Name,
                ASTRODRIFT_TRANSLATE_NOOP("astrodrift::FlightLogWindow", "Velocity diagram")},
};

} // namespace

std::span<const WindowText> PageWindowTexts()
{
    return Texts;
}

namespace {

const char *RoleName(WindowTextRole role)
{
    switch (role) {
    case WindowTextRole::Caption:
        return "caption";
    case WindowTextRole::Name:
        return "name";
    case WindowTextRole::Description:
        return "description";
    }
    return "caption";
}

// The texts in the page's language, each with its element's id and what it is to it.
emscripten::val WindowTextsForPage()
{
    emscripten::val texts = emscripten::val::array();
    for (const WindowText &text : PageWindowTexts()) {
        emscripten::val entry = emscripten::val::object();
        entry.set("id", std::string(text.id));
        entry.set("role", std::string(RoleName(text.role)));
        entry.set("text", TranslateInPage(text.text));
        texts.call<void>("push", entry);
    }
    return texts;
}

} // namespace

EMSCRIPTEN_BINDINGS(astrodrift_window_texts)
{
    emscripten::function("WindowTexts", &WindowTextsForPage);
}

} // namespace astrodrift
