#pragma once

// The flight as data: one row per logged second, worked out from the flight record as the log
// follows the game, and the same table as text for a spreadsheet. No Qt here, so every number
// is tested without a window.

#include "model/flight_state.h"
#include "translations/translatable.h"

#include <string>
#include <vector>

namespace astrodrift {

// The read-outs show world values times 20: one world unit (millimetre) is 20 m.
inline constexpr double MetresPerUnit = 20;
// The velocity change of one thrust move, m/s (0.5 mm/s for one second).
inline constexpr double ThrustDeltaV = 10;

// One logged second: the ship at that instant, and the second that starts there.
struct LogRow
{
    int Second = 0; // elapsed seconds, 0 at the start
    double X = 0; // metres, from the course's left edge
    double Y = 0; // metres, downward from the top
    double VelX = 0; // m/s
    double VelY = 0; // m/s, positive is downward
    double Speed = 0; // m/s
    int Direction = 0; // direction of travel, degrees 0..360, as the velocity read-out
    int Heading = 0; // degrees 0..359; for the last row, the heading set now
    bool EngineOn = false; // the engine fires during the second that starts here
    int Fuel = 0; // units left at this instant
    int BeamsBroken = 0; // beams broken before this instant
    std::vector<int> BeamsHit; // beams (1..7) first broken during the second that starts here
    bool RockHit = false; // a rock was touched during the second that starts here
};

// What one Follow changed: rows below Kept stayed as they were; rows Kept..NewCount-1 are new
// or rewritten. A new flight starts again from Kept = 0.
struct LogChange
{
    int Kept = 0;
    int OldCount = 0;
    int NewCount = 0;
    bool NewFlight = false;

    friend bool operator==(const LogChange &, const LogChange &) = default;
};

// Follows one flight live. Velocity, fuel, heading and position of each second come from the
// step log (velocity by the time step's own sums: each thrust adds 0.5 mm/s along the heading
// of its entry). The record keeps no history of the beams and the crash, so the log notes them
// itself: a beam that fell, or a crash that appeared, since the previous Follow happened in
// the last second flown.
class FlightLog
{
public:
    // Forgets the flight; the next Follow starts from the flight's first second.
    void Clear();
    // Brings the rows up to the flight as it stands: after every move, turn and typed heading.
    // A flight that went back (a new game) is taken as a new flight.
    LogChange Follow(const FlightState &flight);

    const std::vector<LogRow> &Rows() const { return rows_; }

private:
    struct WorldVelocity
    {
        double x = 0, y = 0;
    };

    std::vector<LogRow> rows_;
    std::vector<WorldVelocity> velocities_; // mm/s, one per row
    // Beams and rock touched in each second, by the second that starts at the row.
    std::vector<std::vector<int>> beamsHit_;
    std::vector<bool> rockHit_;
    bool beamActive_[CourseBeamCount] = {true, true, true, true, true, true, true};
    bool crashed_ = false;
};

// "beam 3 broken, rock hit", or empty for a quiet second; in the language translate speaks.
// The table's export (CsvText, TabText) is the same in every language.
std::string EventsText(const LogRow &row, TranslateText translate = KeepEnglish);

// The two kinds of CSV file. Plain is RFC 4180: commas between fields and a dot in numbers,
// which every program reads. DecimalComma is what a spreadsheet set to a language that writes
// a decimal comma (German, French, Spanish) reads as numbers: semicolons between fields and a
// comma in numbers.
enum class CsvForm { Plain, DecimalComma };

// The table as text: a header line naming each column and its unit, then one line per row.
// Numbers are written in full, so reading them back gives exactly the logged values, with the
// decimal separator of the form whatever the locale. CsvText quotes fields as RFC 4180 says
// and ends lines with CR LF; TabText is for pasting into a spreadsheet.
std::string CsvText(const std::vector<LogRow> &rows, CsvForm form = CsvForm::Plain);
std::string TabText(const std::vector<LogRow> &rows);

// The column headers, with their units, as CsvText writes them (ASCII, "deg" for degrees).
// They say which way y points and how angles are counted, as the screen has them.
std::vector<std::string> ExportHeaders();
// One row's fields, as CsvText writes them in its plain form, before quoting.
std::vector<std::string> ExportFields(const LogRow &row);

// One or two sentences for a screen reader: what each plot shows, with its key numbers.
std::string SpeedPlotDescription(const std::vector<LogRow> &rows,
                                 TranslateText translate = KeepEnglish);
std::string VelocityPlotDescription(const std::vector<LogRow> &rows,
                                    TranslateText translate = KeepEnglish);

} // namespace astrodrift
