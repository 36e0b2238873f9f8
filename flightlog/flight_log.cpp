/*
 * Works out a second-by-second table of a flight from the game's step log, and turns it into
 * spreadsheet text and short descriptions. Follow compares the flight with what it saw last time,
 * recomputes the rows from the last known one on, each from the row before it, and reports the
 * range it touched. Beam and crash events are dated only by the call that first sees them, so
 * Follow has to run after each move to place them in the right second. The exports share
 * ExportFields and Joined and differ in separator, line end, quoting and decimal sign; their text
 * stays English.
 */
#include "flight_log.h"

#include "model/number_text.h"
#include "model/rounding.h"
#include "model/time_step.h"
#include "model/trig_table.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace astrodrift {

namespace {

// Degrees of a logged heading; the entry holds degrees times pi / 180.
int HeadingDegrees(double radians)
{
    // Degrees turned into radians and back may come out a hair under the whole number, and a bare
    // cast would then cut 90 down to 89; rounding first avoids that.
    const int degrees = static_cast<int>(RoundHalfEven(radians * 180 / Pi));
    // C++ keeps the sign of the left operand in %, so a second wrap is needed: -90 stays -90,
    // becomes 270 after adding 360, and 270 after the last %. A full 360 ends as 0.
    return ((degrees % 360) + 360) % 360;
}

// The shortest text that reads back as exactly this value, with a dot whatever the locale.
std::string Number(double value)
{
    if (value == 0)
        value = 0; // no "-0" in a spreadsheet
    return ShortestNumberText(value);
}

// A field quoted as RFC 4180 says, when it holds the separator, a quote or a line break.
std::string Quoted(const std::string &field, const char *special)
{
    // special must hold the separator, the quote and both line-break characters; a field with none
    // of them goes out bare.
    if (field.find_first_of(special) == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (char c : field) {
        // A quote inside the field is written twice, so a"b becomes "a""b" and a reader does not
        // take it for the closing one.
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvField(const std::string &field)
{
    return Quoted(field, ",\"\r\n");
}

// Here a comma is ordinary text, so 12,5 and "beam 3 broken, rock hit" need no quotes, while
// CsvField has to quote the latter.
std::string SemicolonField(const std::string &field)
{
    return Quoted(field, ";\"\r\n");
}

// The fields of one row with a decimal comma in the numbers that have a fraction. Only those
// columns hold a dot; the events text keeps its commas and its words.
std::vector<std::string> DecimalCommaFields(const LogRow &row)
{
    // The indexes below are positions in ExportFields: x, y, vx, vy and speed. A column added or
    // moved there must be followed here, or the wrong fields get the comma.
    std::vector<std::string> fields = ExportFields(row);
    for (std::size_t column : {1, 2, 3, 4, 5})
        std::replace(fields[column].begin(), fields[column].end(), '.', ',');
    return fields;
}

// field decides how one finished cell is quoted; fields decides which cells a row gives. Headers
// pass through field as well but not through fields, so their text is the same in both CSV forms.
// An empty table still gives the header line, and the last line also ends with lineEnd.
std::string Joined(const std::vector<LogRow> &rows, char separator, const char *lineEnd,
                   std::string (*field)(const std::string &),
                   std::vector<std::string> (*fields)(const LogRow &) = ExportFields)
{
    std::string text;
    const auto addLine = [&](const std::vector<std::string> &fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += separator;
            text += field(fields[i]);
        }
        text += lineEnd;
    };
    addLine(ExportHeaders());
    for (const LogRow &row : rows)
        addLine(fields(row));
    return text;
}

// Stands in for a quoting function in TabText, whose cells are numbers, "on" or "off" and the
// English events, with no tab or line break among them.
std::string AsIs(const std::string &field)
{
    return field;
}

// The cast to an integer matters: std::to_string on a double would print six decimals.
std::string Whole(double value)
{
    return std::to_string(static_cast<long long>(RoundHalfEven(value)));
}

std::string Seconds(int seconds)
{
    return std::to_string(seconds) + " s";
}

} // namespace

// Sets the remembered beams to standing and the crash to none, the state against which the next
// Follow looks for changes. Any beam already down at that call counts as newly fallen.
void FlightLog::Clear()
{
    rows_.clear();
    velocities_.clear();
    beamsHit_.clear();
    rockHit_.clear();
    std::fill(std::begin(beamActive_), std::end(beamActive_), true);
    crashed_ = false;
}

LogChange FlightLog::Follow(const FlightState &flight)
{
    LogChange change;
    // Taken before a possible Clear, so the caller still learns how many rows the old flight had.
    change.OldCount = static_cast<int>(rows_.size());
    const int count = flight.StepIndex; // seconds 0..StepIndex-1

    // A new game resets the record: beams stand again, the crash is gone, time went back.
    bool newFlight = count < change.OldCount || (crashed_ && !flight.Crashed);
    // beamActive_ counts from 0 and flight.BeamActive from 1, hence k - 1 on one side only, here
    // and below.
    for (int k = 1; k <= CourseBeamCount; ++k)
        newFlight = newFlight || (!beamActive_[k - 1] && flight.BeamActive[k]);
    if (newFlight) {
        Clear();
        change.NewFlight = true;
    }
    // Zero after Clear, which makes first 0 and rebuilds the whole table for a new flight.
    const int known = static_cast<int>(rows_.size());

    // Grown before the events are noted, since they are written by index; new seconds start
    // without beams and without a rock hit.
    beamsHit_.resize(static_cast<std::size_t>(count));
    rockHit_.resize(static_cast<std::size_t>(count));
    // Whatever fell since the last look fell in the last second flown.
    const int lastFlown = count - 2;
    // With StepIndex 5 the rows are seconds 0 to 4 and the last one flown is 3, running from 3 to
    // 4. With StepIndex 1 nothing has been flown yet and the index would be -1.
    if (lastFlown >= 0) {
        for (int k = 1; k <= CourseBeamCount; ++k) {
            if (beamActive_[k - 1] && !flight.BeamActive[k])
                beamsHit_[static_cast<std::size_t>(lastFlown)].push_back(k);
        }
        if (!crashed_ && flight.Crashed)
            rockHit_[static_cast<std::size_t>(lastFlown)] = true;
    }
    // Remembered only after the comparison above, so each fallen beam is noted once and not again
    // on the next call.
    for (int k = 1; k <= CourseBeamCount; ++k)
        beamActive_[k - 1] = flight.BeamActive[k];
    crashed_ = flight.Crashed;

    // The last known row can change in place: a turn sets its heading, a move its engine flag
    // and whatever the second brought.
    const int first = std::max(0, std::min(known, count) - 1);
    // After a move from 5 to 6 rows, first is 4: row 4 is rewritten and row 5 added. After a turn,
    // with 5 rows before and after, row 4 alone is rewritten.
    rows_.resize(static_cast<std::size_t>(count));
    velocities_.resize(static_cast<std::size_t>(count));
    // Must run upward: each row takes velocity, fuel and beam count from the row before, which has
    // to be up to date already.
    for (int second = first; second < count; ++second) {
        const auto index = static_cast<std::size_t>(second);
        // The step log counts from 1, so second 0 is entry 1.
        const StepEntry &entry = flight.StepLog[second + 1];
        LogRow &row = rows_[index];
        WorldVelocity &velocity = velocities_[index];
        if (second == 0) {
            velocity = {};
            row.Fuel = StartingFuel;
            row.BeamsBroken = 0;
        } else {
            const LogRow &before = rows_[index - 1];
            // The entry one second earlier, because of that shift: its engine flag and heading
            // acted during the second that ends at this row.
            const StepEntry &left = flight.StepLog[second];
            const double accel = left.EngineOn ? ThrustAcceleration : CoastAcceleration;
            const WorldVelocity &old = velocities_[index - 1];
            // The time step's own sums, so each second's velocity is the one it flew with.
            const SineCosine h = HeadingSineCosine(left.HeadingRad);
            // Heading 0 points up and y grows downward, so thrust at 0 degrees lowers y alone, and
            // at 90 degrees it raises x alone.
            velocity.x = old.x + accel * h.Sin;
            velocity.y = old.y - accel * h.Cos;
            row.Fuel = before.Fuel - (left.EngineOn ? 1 : 0);
            // A row with 1 beam broken before it and two hit in its own second passes 3 on to the
            // next row.
            row.BeamsBroken = before.BeamsBroken + static_cast<int>(before.BeamsHit.size());
        }
        row.Second = second;
        row.X = entry.PosX * MetresPerUnit;
        row.Y = entry.PosY * MetresPerUnit;
        row.VelX = velocity.x * MetresPerUnit;
        row.VelY = velocity.y * MetresPerUnit;
        row.Speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y) * MetresPerUnit;
        row.Direction = CourseAngle(velocity.x, velocity.y);
        // The last row shows the heading as set now, in whole degrees. Once a move has followed,
        // the row is rewritten from the logged radians.
        row.Heading = second == count - 1 ? flight.HeadingDeg : HeadingDegrees(entry.HeadingRad);
        row.EngineOn = entry.EngineOn;
        row.BeamsHit = beamsHit_[index];
        row.RockHit = rockHit_[index];
    }
    change.Kept = first;
    change.NewCount = count;
    return change;
}

std::string EventsText(const LogRow &row, TranslateText translate)
{
    // Marked apart from the calls: lupdate reads a call named translate as Qt's own.
    constexpr SourceText beamBroken = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "beam %1 broken");
    constexpr SourceText rockHit = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "rock hit");
    std::string text;
    for (int k : row.BeamsHit) {
        if (!text.empty())
            text += ", ";
        text += FillIn(translate(beamBroken), {std::to_string(k)});
    }
    if (row.RockHit)
        text += (text.empty() ? "" : ", ") + translate(rockHit);
    return text;
}

// Same order and number as the cells of ExportFields; nothing but position ties a header to its
// column.
std::vector<std::string> ExportHeaders()
{
    return {"time (s)",
            "x (m)",
            "y down (m)",
            "vx (m/s)",
            "vy down (m/s)",
            "speed (m/s)",
            "direction clockwise from up (deg)",
            "heading clockwise from up (deg)",
            "engine",
            "fuel (units)",
            "beams broken",
            "events"};
}

// EventsText is called without a translator here, which keeps the exported table the same in every
// language.
std::vector<std::string> ExportFields(const LogRow &row)
{
    return {std::to_string(row.Second),
            Number(row.X),
            Number(row.Y),
            Number(row.VelX),
            Number(row.VelY),
            Number(row.Speed),
            std::to_string(row.Direction),
            std::to_string(row.Heading),
            row.EngineOn ? "on" : "off",
            std::to_string(row.Fuel),
            std::to_string(row.BeamsBroken),
            EventsText(row)};
}

std::string CsvText(const std::vector<LogRow> &rows, CsvForm form)
{
    if (form == CsvForm::DecimalComma)
        return Joined(rows, ';', "\r\n", SemicolonField, DecimalCommaFields);
    return Joined(rows, ',', "\r\n", CsvField);
}

std::string TabText(const std::vector<LogRow> &rows)
{
    return Joined(rows, '\t', "\n", AsIs);
}

std::string SpeedPlotDescription(const std::vector<LogRow> &rows, TranslateText translate)
{
    constexpr SourceText empty
        = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "Speed and fuel against time: no flight yet.");
    constexpr SourceText summary = ASTRODRIFT_TRANSLATE_NOOP(
        "FlightLog",
        "Speed and fuel against time over %1: top speed %2 m/s at %3, %4 fuel left, "
        "%5 of %6 beams broken.");
    constexpr SourceText rockHit
        = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", " The ship hit a rock between %1 and %2.");
    if (rows.empty())
        return translate(empty);
    // Needs at least one row, since the result is dereferenced. Among equal speeds max_element
    // gives the first, so the text names the earliest second at top speed.
    const auto top
        = std::max_element(rows.begin(), rows.end(),
                           [](const LogRow &a, const LogRow &b) { return a.Speed < b.Speed; });
    const LogRow &now = rows.back();
    // BeamsBroken stops before the row's own second, so the beams of that second are added to get
    // the total.
    const int broken = now.BeamsBroken + static_cast<int>(now.BeamsHit.size());
    // The values go in the order of the placeholders %1 to %6; a translation may move the
    // placeholders, but this list must keep its order.
    std::string text = FillIn(translate(summary),
                              {Seconds(now.Second), Whole(top->Speed), Seconds(top->Second),
                               std::to_string(now.Fuel), std::to_string(broken),
                               std::to_string(int(CourseBeamCount))});
    const auto rock
        = std::find_if(rows.begin(), rows.end(), [](const LogRow &row) { return row.RockHit; });
    // The row's instant is only the start of the second with the hit, so a hit in row 4 reads as
    // between 4 s and 5 s.
    if (rock != rows.end())
        text += FillIn(translate(rockHit), {Seconds(rock->Second), Seconds(rock->Second + 1)});
    return text;
}

std::string VelocityPlotDescription(const std::vector<LogRow> &rows, TranslateText translate)
{
    constexpr SourceText empty
        = ASTRODRIFT_TRANSLATE_NOOP("FlightLog", "Velocity diagram: no flight yet.");
    constexpr SourceText summary = ASTRODRIFT_TRANSLATE_NOOP(
        "FlightLog",
        "Velocity diagram: the velocity of each second as a point, vx across and vy "
        "downward in m/s, with each of the %1 thrusts drawn head to tail as a 10 m/s "
        "arrow along its heading. The velocity now is %2 m/s at %3 degrees.");
    if (rows.empty())
        return translate(empty);
    // Counts rows with the engine on, one thrust for each such second.
    const int thrusts = static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](auto &row) { return row.EngineOn; }));
    const LogRow &now = rows.back();
    return FillIn(translate(summary),
                  {std::to_string(thrusts), Whole(now.Speed), std::to_string(now.Direction)});
}

} // namespace astrodrift
