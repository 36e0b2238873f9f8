#include "log_table_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace astrodrift {

namespace {

// Adding, removing or moving an entry means changing LogColumns and the cases of LogCellText with
// it; an array entry left without texts would still compile.
struct Column
{
    SourceText header;
    SourceText spoken;
};

// The texts keep the context of the desktop's table model, where their translations live.
const std::array<Column, LogColumns> Columns {{
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Time\n(s)"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Time in seconds")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "x\n(m)"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Position x in metres")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "y\n(m)"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Position y in metres, downward")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "vx\n(m/s)"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Velocity x in metres per second")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "vy\n(m/s)"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel",
                               "Velocity y in metres per second, downward")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Speed\n(m/s)"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Speed in metres per second")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Direction\n(°)"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Direction of travel in degrees")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Heading\n(°)"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Heading in degrees")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Engine"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Engine on or off during this second")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Fuel"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Fuel left in units")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Beams\nbroken"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Beams broken so far")},
    {ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "Events"),
     ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "What happened in this second")},
}};

// One decimal, a tie rounded away from zero, and no minus before a value that reads as zero
// (a tiny negative residue), the decimal point the caller's whatever the C library's locale.
// Rounding to nearest rounds a tie to even; the value just beyond it in magnitude rounds away
// instead. A double can be halfway between two tenths only at a quarter that is not a half (n +
// 0.25 or n + 0.75); times 4 is exact.
std::string Tenths(double value, std::string_view decimalPoint)
{
    const double quarters = value * 4;
    if (std::isfinite(quarters) && std::abs(quarters) < 0x1p52 && quarters == std::trunc(quarters)
        && std::fmod(quarters, 2) != 0)
        value = std::nextafter(value,
                               value > 0 ? std::numeric_limits<double>::infinity()
                                         : -std::numeric_limits<double>::infinity());
    char text[400];
    std::snprintf(text, sizeof text, "%.1f", value);
    // The C library writes its locale's decimal point (Qt sets the locale from the environment):
    // the digits before it and the one after it are kept, the point is the caller's.
    const std::string written = text;
    const std::size_t whole = written.find_first_not_of("-0123456789");
    std::string tenths = written.substr(0, whole);
    if (tenths == "-0" && written.back() == '0')
        tenths = "0";
    return tenths + std::string(decimalPoint) + written.back();
}

} // namespace

// A column outside the table throws std::out_of_range: a negative one becomes a huge index in the
// cast and fails the same check in at().
std::string LogHeader(int column, TranslateText translate)
{
    return translate(Columns.at(static_cast<std::size_t>(column)).header);
}

std::string LogSpokenHeader(int column, TranslateText translate)
{
    return translate(Columns.at(static_cast<std::size_t>(column)).spoken);
}

std::string LogCellText(const LogRow &row, int column, TranslateText translate,
                        std::string_view decimalPoint)
{
    switch (column) {
    case 0:
        return std::to_string(row.Second);
    case 1:
        return Tenths(row.X, decimalPoint);
    case 2:
        return Tenths(row.Y, decimalPoint);
    case 3:
        return Tenths(row.VelX, decimalPoint);
    case 4:
        return Tenths(row.VelY, decimalPoint);
    case 5:
        return Tenths(row.Speed, decimalPoint);
    case 6:
        return std::to_string(row.Direction);
    case 7:
        return std::to_string(row.Heading);
    case 8: {
        // Each text on a line of its own, where lupdate finds it: inside a conditional it does not.
        constexpr SourceText on = ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "on");
        constexpr SourceText off = ASTRODRIFT_TRANSLATE_NOOP("astrodrift::LogTableModel", "off");
        return translate(row.EngineOn ? on : off);
    }
    case 9:
        return std::to_string(row.Fuel);
    case 10:
        return std::to_string(row.BeamsBroken);
    case 11:
        return EventsText(row, translate);
    default:
        return {};
    }
}

} // namespace astrodrift
