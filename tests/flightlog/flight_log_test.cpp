// The flight log's rows, worked out from the flight record as the log follows a game, and the
// same table as text for spreadsheets.

#include "flightlog/flight_log.h"
#include "tests/support/routes.h"
#include "tests/support/scripted_random.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace astrodrift {
namespace {

// Notes the elapsed second in which each beam was first touched and the rock first hit, as the
// time step reports them: what the log works out afterwards must agree.
class SecondsOfHits final : public HitOperations
{
public:
    // Keeps a reference, not a copy, because each callback needs the step the flight has reached
    // at that moment. The flight must outlive this object.
    explicit SecondsOfHits(const FlightState &flight)
        : flight_(flight)
    {
    }
    void ShowExplosionAt(double, double) override
    {
        // Step 1 is second 0, hence the minus one. The step still names the start of the second
        // when a hit is reported, so a rock struck between 11 s and 12 s gives 11. Later reports
        // leave the first value alone.
        if (rockSecond < 0)
            rockSecond = flight_.StepIndex - 1;
    }
    void EraseBeam(int k) override
    {
        if (beamSeconds[k] < 0)
            beamSeconds[k] = flight_.StepIndex - 1;
    }

    int rockSecond = -1;
    // Beams are numbered from 1, so slot 0 goes unused. Each slot needs its own -1: one left out
    // of the list would start at 0 and read as a beam touched in second 0.
    int beamSeconds[CourseBeamCount + 1] = {-1, -1, -1, -1, -1, -1, -1, -1};

private:
    const FlightState &flight_;
};

// A game flown move by move with the log following it, as the window does after each turn.
class LoggedFlight : public ::testing::Test
{
protected:
    // Clearing first makes the log start empty, so the first Follow reports a plain append and not
    // a restart. A test may call this twice, but hits keeps the seconds of the earlier flight.
    void Start(const std::vector<double> &draws)
    {
        ScriptedRandom random(draws);
        NewGame(flight, course, random);
        log.Clear();
        changes.push_back(log.Follow(flight));
    }
    // Follow runs after every move, turns included, so changes gets one entry per move and its
    // last entry belongs to the last move.
    void Fly(std::string_view moves)
    {
        for (const RouteMove &move : ParseRouteMoves(moves)) {
            FlyRouteMove(move, flight, course, hits);
            changes.push_back(log.Follow(flight));
        }
    }
    // Rows start at second 0, so the second is also the index; one past the end throws. The
    // reference points into the log, so read it before flying on.
    const LogRow &Row(int second) { return log.Rows().at(static_cast<std::size_t>(second)); }

    FlightState flight;
    Course course;
    // Bound to the flight above, and reads its step during each move.
    SecondsOfHits hits {flight};
    FlightLog log;
    std::vector<LogChange> changes;
};

// Start on the left edge at (5, 68) mm, heading 90.
const std::vector<double> LeftEdge {0.9, 0.9, 0.5};
// The record route's start, on the bottom edge at (41.75, 120) mm.
const std::vector<double> BottomEdge {0.5, 0.3, 0.25};
// Up through beam 4 in second 8, then thrusting right into rock 8 in second 11.
constexpr std::string_view BeamThenCrash = "H15 T H10 T H0 T R T T T T T T H90 T T T";

// Positions in metres, velocities in m/s with y downward, angles in whole degrees clockwise from
// up. The velocity is the one at the start of the row's second, while the engine flag covers the
// second that follows.
struct ExpectedRow
{
    double x, y, vx, vy, speed;
    int direction, heading;
    bool engine;
    int fuel;
};

// Follows one thrust through the rows: row 0 has the engine on but no speed yet, and row 1 shows
// 10 m/s and 5 m travelled, the mean of 0 and 10 over a second. In the last rows the velocity (20,
// 10) points 26.6 degrees below right, so the direction is 90 + 26.6, rounded to 117. Coasting
// costs no fuel.
TEST_F(LoggedFlight, ThrustsCoastsAndTurnsGiveTheHandWorkedRows)
{
    Start(LeftEdge);
    // Two thrusts right, a coast, a typed heading of 180 and a thrust down, a turn, a coast.
    Fly("T T C H180 T R C");
    // Each thrust adds 10 m/s along the heading; a second moves the ship by the mean of its old
    // and new velocity; 1 mm is 20 m.
    const ExpectedRow expected[] = {
        {100, 1360, 0, 0, 0, 0, 90, true, 200},
        {105, 1360, 10, 0, 10, 90, 90, true, 199},
        {120, 1360, 20, 0, 20, 90, 90, false, 198},
        {140, 1360, 20, 0, 20, 90, 180, true, 198},
        {160, 1365, 20, 10, std::sqrt(500.0), 117, 195, false, 197},
        {180, 1375, 20, 10, std::sqrt(500.0), 117, 195, false, 197},
    };
    // Five moves take time and give six rows with the start; the typed heading and the turn add
    // none.
    ASSERT_EQ(log.Rows().size(), std::size(expected));
    for (int second = 0; second < static_cast<int>(std::size(expected)); ++second) {
        SCOPED_TRACE("second " + std::to_string(second));
        const ExpectedRow &e = expected[second];
        const LogRow &row = Row(second);
        EXPECT_EQ(row.Second, second);
        EXPECT_NEAR(row.X, e.x, 1e-9);
        EXPECT_NEAR(row.Y, e.y, 1e-9);
        EXPECT_NEAR(row.VelX, e.vx, 1e-9);
        EXPECT_NEAR(row.VelY, e.vy, 1e-9);
        EXPECT_NEAR(row.Speed, e.speed, 1e-9);
        EXPECT_EQ(row.Direction, e.direction);
        EXPECT_EQ(row.Heading, e.heading);
        EXPECT_EQ(row.EngineOn, e.engine);
        EXPECT_EQ(row.Fuel, e.fuel);
        EXPECT_EQ(row.BeamsBroken, 0);
        EXPECT_EQ(EventsText(row), "");
    }
}

TEST_F(LoggedFlight, ABeamAndACrashAreLoggedInTheSecondTheyHappened)
{
    Start(BottomEdge);
    Fly(BeamThenCrash);
    ASSERT_TRUE(flight.Crashed);
    ASSERT_EQ(hits.beamSeconds[4], 8);
    ASSERT_EQ(hits.rockSecond, 11);
    ASSERT_EQ(log.Rows().size(), 13u);
    for (const LogRow &row : log.Rows()) {
        SCOPED_TRACE("second " + std::to_string(row.Second));
        // The count is the one at the start of the second. Beam 4 breaks during second 8, so row 8
        // lists it as an event but still counts 0, and row 9 is the first to count 1.
        EXPECT_EQ(row.BeamsBroken, row.Second <= 8 ? 0 : 1);
        EXPECT_EQ(row.BeamsHit, row.Second == 8 ? std::vector<int> {4} : std::vector<int> {});
        EXPECT_EQ(row.RockHit, row.Second == 11);
        // Holds only because every timed move in this route is a thrust, which costs one unit.
        EXPECT_EQ(row.Fuel, StartingFuel - row.Second);
    }
    EXPECT_EQ(EventsText(Row(8)), "beam 4 broken");
    EXPECT_EQ(EventsText(Row(11)), "rock hit");
    EXPECT_EQ(Row(11).Heading, 90);
    // No move leaves the last row, so its engine is off although the crash came under thrust.
    EXPECT_FALSE(Row(12).EngineOn);
}

TEST_F(LoggedFlight, TheRecordRouteAgreesWithTheRecordAndTheMomentsOfItsHits)
{
    Start(RecordRoute.startDraws);
    Fly(RecordRoute.moves);
    ASSERT_EQ(log.Rows().size(), static_cast<std::size_t>(RecordRoute.expectedSeconds + 1));
    for (const LogRow &row : log.Rows()) {
        // Second 0 is step 1. Positions are compared exactly, so the log has to scale the recorded
        // millimetres by the same 20 and not round them.
        const StepEntry &entry = flight.StepLog[row.Second + 1];
        EXPECT_EQ(row.X, entry.PosX * 20);
        EXPECT_EQ(row.Y, entry.PosY * 20);
        EXPECT_EQ(row.EngineOn, entry.EngineOn);
        for (int k : row.BeamsHit)
            EXPECT_EQ(hits.beamSeconds[k], row.Second) << "beam " << k;
    }
    // The velocity summed from the log's thrusts is exactly the one the flight ended with.
    const LogRow &now = log.Rows().back();
    // Exact equality means the log's sum over all thrusts may not drift from the flight's own
    // running velocity, not even in the last digit.
    EXPECT_EQ(now.VelX, flight.VelX * 20);
    EXPECT_EQ(now.VelY, flight.VelY * 20);
    EXPECT_EQ(now.Direction, CourseAngle(flight.VelX, flight.VelY));
    EXPECT_EQ(now.Fuel, RecordRoute.expectedFuel);
    EXPECT_EQ(now.BeamsBroken, CourseBeamCount);
    EXPECT_EQ(now.Heading, flight.HeadingDeg);
    // Joining the events row by row gives the order in which the beams broke. It also shows that
    // each of the seven is logged exactly once.
    std::vector<int> order;
    for (const LogRow &row : log.Rows())
        order.insert(order.end(), row.BeamsHit.begin(), row.BeamsHit.end());
    EXPECT_EQ(order, (std::vector<int> {4, 3, 2, 1, 5, 6, 7}));
}

// A change reads as first row altered, row count before, row count after, and whether the log
// started over. The first thrust gives 0, 1, 2: row 0 is altered because its engine is now on, and
// row 1 is new. A turn gives 3, 4, 4: only the last row changes and the count stays.
TEST_F(LoggedFlight, AMoveAppendsARowATurnRewritesTheLastAndANewGameStartsOver)
{
    Start(LeftEdge);
    EXPECT_EQ(changes.back(), (LogChange {0, 0, 1, false}));
    Fly("T");
    EXPECT_EQ(changes.back(), (LogChange {0, 1, 2, false}));
    Fly("T C");
    EXPECT_EQ(changes.back(), (LogChange {2, 3, 4, false}));
    Fly("R");
    EXPECT_EQ(changes.back(), (LogChange {3, 4, 4, false}));
    EXPECT_EQ(Row(3).Heading, 105);
    Fly("H200");
    EXPECT_EQ(Row(3).Heading, 200);

    // Starts the new game without clearing the log, unlike Start, so Follow has to notice by
    // itself that the flight began again. Four rows shrink to one and the last value becomes true.
    ScriptedRandom random(LeftEdge);
    NewGame(flight, course, random);
    EXPECT_EQ(log.Follow(flight), (LogChange {0, 4, 1, true}));
    EXPECT_EQ(Row(0).Heading, 90);
    EXPECT_FALSE(Row(0).EngineOn);
}

// The first flight broke beam 4 and hit a rock; the second is too short to reach either. Any event
// or count found here would be left over from the first.
TEST_F(LoggedFlight, ANewGameAfterACrashForgetsTheCrashAndTheBeams)
{
    Start(BottomEdge);
    Fly(BeamThenCrash);
    Start(BottomEdge);
    Fly("H15 T");
    for (const LogRow &row : log.Rows()) {
        EXPECT_FALSE(row.RockHit);
        EXPECT_TRUE(row.BeamsHit.empty());
        EXPECT_EQ(row.BeamsBroken, 0);
    }
}

// Splits one line written by the reader below.
std::vector<std::string> Fields(const std::string &line)
{
    // Keeps empty fields, also at the end, so a row without events still has its full number of
    // fields. An empty line gives one empty field.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find('\x1f', start);
        fields.push_back(line.substr(start, end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

double ReadDouble(const std::string &text)
{
    // A failed parse leaves NAN in place, which equals nothing, so the caller's comparison fails
    // as well.
    double value = NAN;
    // from_chars ignores the locale and stops at the first character it cannot use. Checking that
    // it reached the end rejects a decimal comma or stray spaces: "1,5" would stop after the 1.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return value;
}

// Reads a CSV file with Python's csv module, which follows the same rules as the spreadsheet
// programs, and gives back its records, one line each, fields joined by the unit separator.
std::vector<std::vector<std::string>> ReadWithPython(const std::string &path)
{
    // Strict mode makes the csv module raise an error on bad quoting instead of guessing, and an
    // empty newline setting passes the CR LF endings to it unchanged. Printing one record per line
    // works because no field holds a line break.
    const std::string command = "python3 -c \"import csv, sys\n"
                                "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                "    for r in csv.reader(f, strict=True):\n"
                                "        print(chr(31).join(r))\" "
        + path;
    std::FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("cannot run python3");
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    // Closing comes after the output is read to its end, so Python can finish writing. Its exit
    // status shows an error in the reader, which would otherwise look like a file with fewer
    // records.
    EXPECT_EQ(pclose(pipe), 0) << "python3's csv reader failed";
    std::vector<std::vector<std::string>> records;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        records.push_back(Fields(line));
    return records;
}

TEST_F(LoggedFlight, TheCsvReadBackByASpreadsheetReaderEqualsTheFlightRecord)
{
    Start(RecordRoute.startDraws);
    Fly(RecordRoute.moves);
    // A second with two beams and a rock, so the events field holds commas and needs quotes.
    std::vector<LogRow> rows = log.Rows();
    rows[5].BeamsHit = {3, 4};
    rows[5].RockHit = true;
    const std::string csv = CsvText(rows);
    // The first LF must sit right after the first CR; a bare LF at the end of the header would be
    // found earlier than any CR LF.
    EXPECT_EQ(csv.find('\n'), csv.find("\r\n") + 1) << "lines end with CR LF";

    const std::filesystem::path path
        = std::filesystem::temp_directory_path() / "astrodrift-flightlog-test.csv";
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before Python opens it. Binary mode keeps the line endings as CsvText wrote them.
    std::ofstream(path, std::ios::binary) << csv;
    const auto records = ReadWithPython(path.string());
    std::filesystem::remove(path);

    ASSERT_EQ(records.size(), rows.size() + 1);
    EXPECT_EQ(records[0], ExportHeaders());
    EXPECT_EQ(records[0][0], "time (s)");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const std::vector<std::string> &r = records[i + 1];
        ASSERT_EQ(r.size(), 12u);
        const StepEntry &entry = flight.StepLog[static_cast<int>(i) + 1];
        EXPECT_EQ(r[0], std::to_string(i));
        // Compared without a tolerance: the text must carry enough digits to give back the same
        // double.
        EXPECT_EQ(ReadDouble(r[1]), entry.PosX * 20);
        EXPECT_EQ(ReadDouble(r[2]), entry.PosY * 20);
        EXPECT_EQ(ReadDouble(r[3]), rows[i].VelX);
        EXPECT_EQ(ReadDouble(r[4]), rows[i].VelY);
        EXPECT_EQ(ReadDouble(r[5]), rows[i].Speed);
        EXPECT_EQ(r[8], entry.EngineOn ? "on" : "off");
        EXPECT_EQ(r[9], std::to_string(rows[i].Fuel));
        EXPECT_EQ(r[11], EventsText(rows[i]));
    }
    // Record 0 is the header, so the row edited as second 5 is record 6. Its commas came back
    // inside one field, which shows that the quoting worked.
    EXPECT_EQ(records[6][11], "beam 3 broken, beam 4 broken, rock hit");
    EXPECT_EQ(ReadDouble(records.back()[3]), flight.VelX * 20);
    EXPECT_EQ(records.back()[7], std::to_string(flight.HeadingDeg));
}

// The rows of the plain CSV of BeamThenCrash, as the log has always written them: the header
// names the axes' directions, and nothing else of the plain form may change.
constexpr std::string_view PlainRows = R"(0,835,2400,0,0,0,0,15,on,200,0,
1,836.2940952255126,2395.1703708685545,2.588190451025205,-9.659258262890683,10,15,10,on,199,0,
2,839.7505265648724,2380.587073840603,4.324672227694507,-19.507335793012764,19.980964431637155,12,0,on,198,0,
3,844.0751987925669,2356.07973804759,4.324672227694507,-29.507335793012764,29.822569565324248,8,15,on,197,0,
4,849.6939662457739,2321.742773123132,6.912862678719712,-39.166594055903445,39.77197204508179,10,15,on,196,0,
5,857.9009241500063,2277.746549935783,9.501053129744918,-48.825852318794134,49.74167131521548,11,15,on,195,0,
6,868.6960725052638,2224.0910684855435,12.089243580770122,-58.48511058168482,59.72150341465871,12,15,on,194,0,
7,882.0794113115466,2160.7763287724133,14.677434031795327,-68.14436884457551,69.70711638694614,12,15,on,193,0,
8,898.0509405688545,2087.8023307963927,17.26562448282053,-77.80362710746618,79.69633730516992,13,15,on,192,0,beam 4 broken
9,916.6106602771877,2005.169074557481,19.853814933845737,-87.46288537035687,89.68796064542656,13,90,on,191,1,
10,941.4644752110335,1917.7061891871242,29.853814933845733,-87.46288537035689,92.41756642225816,19,90,on,190,1,
11,976.3182901448793,1830.2433038167671,39.85381493384573,-87.4628853703569,96.11494619511274,24,90,on,189,1,rock hit
12,1021.172105078725,1742.7804184464103,49.85381493384573,-87.46288537035693,100.67352770597807,30,90,off,188,1,
)";

// The expected rows stand in the source with LF only, while the CSV ends its lines with CR LF. The
// input must not hold CRs already, or they would be doubled.
std::string WithCrLf(std::string_view lines)
{
    std::string text;
    for (char c : lines)
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return text;
}

TEST_F(LoggedFlight, ThePlainCsvKeepsItsRowsAndTheDecimalCommaFormIsTheSameTableForASpreadsheet)
{
    Start(BottomEdge);
    Fly(BeamThenCrash);
    const std::string header = "time (s),x (m),y down (m),vx (m/s),vy down (m/s),speed (m/s),"
                               "direction clockwise from up (deg),heading clockwise from up "
                               "(deg),engine,fuel (units),beams broken,events\r\n";
    EXPECT_EQ(CsvText(log.Rows()), header + WithCrLf(PlainRows));
    EXPECT_EQ(CsvText(log.Rows(), CsvForm::Plain), CsvText(log.Rows()));

    const std::string comma = CsvText(log.Rows(), CsvForm::DecimalComma);
    std::istringstream lines(comma);
    std::string line;
    std::getline(lines, line);
    // Swapping every comma is right for the header because no column name contains one. Data rows
    // cannot be made this way: their points have to become commas too.
    std::string semicolons = header;
    std::replace(semicolons.begin(), semicolons.end(), ',', ';');
    // getline takes off the LF but leaves the CR, so adding the LF restores the full ending. The
    // row checks below end in CR for the same reason.
    EXPECT_EQ(line + '\n', semicolons);
    std::getline(lines, line);
    EXPECT_EQ(line, "0;835;2400;0;0;0;0;15;on;200;0;\r");
    std::getline(lines, line);
    EXPECT_EQ(line,
              "1;836,2940952255126;2395,1703708685545;2,588190451025205;-9,659258262890683;"
              "10;15;10;on;199;0;\r");
    // Two beams and a rock in one second: the events' commas need no quotes between semicolons.
    std::vector<LogRow> rows = log.Rows();
    rows[5].BeamsHit = {3, 4};
    rows[5].RockHit = true;
    EXPECT_NE(
        CsvText(rows, CsvForm::DecimalComma).find(";0;beam 3 broken, beam 4 broken, rock hit\r\n"),
        std::string::npos);
    // In the plain form the comma is also the separator, so the same events field has to be
    // quoted. The 0 before it is the beams broken count, which editing BeamsHit does not change.
    EXPECT_NE(CsvText(rows).find(",0,\"beam 3 broken, beam 4 broken, rock hit\"\r\n"),
              std::string::npos);
}

// Splits the text by hand and compares it field by field with ExportFields. Lines must end with LF
// alone: a CR would stay on the last field and break the match.
TEST_F(LoggedFlight, TheTabTextHoldsTheSameFieldsAsTheCsv)
{
    Start(BottomEdge);
    Fly(BeamThenCrash);
    const std::string text = TabText(log.Rows());
    std::istringstream lines(text);
    std::vector<std::vector<std::string>> records;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        // getline gives no final empty cell after a trailing tab, so a row without events would
        // come out one field short.
        if (line.back() == '\t')
            fields.emplace_back();
        records.push_back(fields);
    }
    ASSERT_EQ(records.size(), log.Rows().size() + 1);
    EXPECT_EQ(records[0], ExportHeaders());
    for (std::size_t i = 0; i < log.Rows().size(); ++i)
        EXPECT_EQ(records[i + 1], ExportFields(log.Rows()[i]));
    EXPECT_EQ(records[12][11], "rock hit");
}

// Checks the sentences against flights with known results. The record route has 70 thrusts in 73
// s, and 200 - 70 leaves the 130 fuel stated; the 3 seconds without thrust cost nothing.
TEST_F(LoggedFlight, ThePlotDescriptionsGiveTopSpeedFuelAndBeams)
{
    Start(RecordRoute.startDraws);
    Fly(RecordRoute.moves);
    EXPECT_EQ(SpeedPlotDescription(log.Rows()),
              "Speed and fuel against time over 73 s: top speed 201 m/s at 69 s, 130 fuel left, "
              "7 of 7 beams broken.");
    EXPECT_EQ(VelocityPlotDescription(log.Rows()),
              "Velocity diagram: the velocity of each second as a point, vx across and vy "
              "downward in m/s, with each of the 70 thrusts drawn head to tail as a 10 m/s "
              "arrow along its heading. The velocity now is 201 m/s at 85 degrees.");

    // A second flight in the same fixture adds the crash sentence. The rock belongs to second 11,
    // so the text says between 11 s and 12 s. The top speed is the last row's 100.67, rounded to
    // 101.
    Start(BottomEdge);
    Fly(BeamThenCrash);
    EXPECT_EQ(SpeedPlotDescription(log.Rows()),
              "Speed and fuel against time over 12 s: top speed 101 m/s at 12 s, 188 fuel left, "
              "1 of 7 beams broken. The ship hit a rock between 11 s and 12 s.");
}

} // namespace
} // namespace astrodrift
