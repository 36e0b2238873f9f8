#pragma once

// The game window's controls as one table that both faces build from: each control's name,
// the panel it lies on, its role, its box in twips, its font and where its caption comes from.
// The desktop makes its widgets from it; the page places its elements by it, through the
// module. The names are the window's own: ButAcc(1), TextAngle, FrameHelp…

#include "game/game_session.h"
#include "translations/translatable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace astrodrift {

// Twips are 1/1440 inch; at 96 logical pixels to the inch a pixel is 15 twips, rounded to the
// nearest pixel.
inline constexpr int TwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// The window: 9600 x 7330 twips, 640 x 489 logical pixels. Every control lies inside it.
inline constexpr int WindowWidthTwips = 9600;
inline constexpr int WindowHeightTwips = 7330;

enum class ControlRole { Label, Button, TextBox, TextArea, Picture, Panel };

// The two sans-serif families the layout was made for, and the platform's own.
enum class FontFamily { System, Arial, MsSansSerif };

struct ControlFont
{
    FontFamily family = FontFamily::System;
    double points = 0;
    bool bold = false;
};

struct TwipsBox
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What a screen reader and a tooltip say of a control beside its caption, in English; a face
// translates them. Where a face has keys of its own (a shortcut the other has not), it adds
// their sentences itself.
struct ControlTexts
{
    std::optional<SourceText> name; // the accessible name, when the caption is not
    std::optional<SourceText> description;
    std::optional<SourceText> tooltip;
    // The flight command (0 coast, 1 thrust, 2 turn clockwise, 3 counter-clockwise) whose keys
    // (FlightKeysText) fill %1 in the description and the tooltip; -1 for none.
    int keys = -1;
    bool readsState = false; // the tooltip goes on to say how to hear the whole state
};

struct ControlRow
{
    std::string_view name; // "ButAcc(1)"
    std::string_view panel; // the panel it lies on, "FrameHelp" or "FrameWin"; empty for the window
    ControlRole role = ControlRole::Label;
    TwipsBox box; // relative to its panel, or to the window
    ControlFont font;
    // The session's caption for it, when the session writes one (a read-out writes its own).
    std::optional<GameControl> caption;
    int tabOrder = 0; // its place in the Tab order, from 1; 0 when Tab passes it by
    ControlTexts texts;
};

// The keys of a flight command: 0 coast, 1 thrust, 2 turn clockwise, 3 counter-clockwise.
SourceText FlightKeysText(int command);

// Every control, in the order of the window's children.
std::span<const ControlRow> ControlTable();
// The control of that name; throws std::out_of_range for a name the table has not.
const ControlRow &ControlNamed(std::string_view name);
// The same, or null for a name the table has not.
const ControlRow *FindControl(std::string_view name);

// The intro panel's text box as the session places it now: its left and width are the table's,
// its top and height those of the page it shows.
TwipsBox HelpBoxTwips(const HelpBoxLayout &layout);

} // namespace astrodrift
