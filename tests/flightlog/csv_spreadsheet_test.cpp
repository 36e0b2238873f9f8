// The flight log's CSV opened by a real spreadsheet: LibreOffice, run headless, imports each
// form under the number settings it is made for and saves the sheet as flat XML, where every
// cell says whether it became a number. Every numeric column must come in as numbers with the
// logged values, the words as words.

#include "flightlog/flight_log.h"
#include "tests/support/routes.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>

namespace astrodrift {
namespace {

class NoHits final : public HitOperations
{
public:
    void ShowExplosionAt(double, double) override { }
    void EraseBeam(int) override { }
};

struct Cell
{
    bool number = false;
    double value = 0;
    QString text;
};
using Sheet = std::vector<std::vector<Cell>>;

// The first table of a flat OpenDocument spreadsheet, row by row, repeated cells spelled out.
Sheet ReadFlatSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no sheet at " + path.toStdString());
    QXmlStreamReader xml(&file);
    Sheet sheet;
    Cell *cell = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("table"))
            break;
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("table-row")) {
            sheet.emplace_back();
            cell = nullptr;
        } else if (xml.name() == QLatin1String("table-cell") && !sheet.empty()) {
            Cell read;
            read.number
                = attributes.value(QLatin1String("office:value-type")) == QLatin1String("float");
            read.value = attributes.value(QLatin1String("office:value")).toDouble();
            const int repeated = std::max(
                1, attributes.value(QLatin1String("table:number-columns-repeated")).toInt());
            // A row ends in one empty cell repeated to the sheet's last column.
            for (int i = 0; i < std::min(repeated, 64); ++i)
                sheet.back().push_back(read);
            cell = &sheet.back().back();
        } else if (xml.name() == QLatin1String("p") && cell != nullptr) {
            cell->text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        throw std::runtime_error("unreadable sheet: " + xml.errorString().toStdString());
    return sheet;
}

struct Settings
{
    const char *name;
    CsvForm form;
    const char *locale; // the environment's, as a teacher's desktop in that language has it
    int language; // the import's language, which sets how numbers are read
    int separator; // the field separator the import is set to, as a character code
};

void PrintTo(const Settings &settings, std::ostream *out)
{
    *out << settings.name;
}

// Opens the CSV in LibreOffice with these settings and gives back the sheet it made. Each run
// has a profile of its own, so runs side by side never share one.
Sheet OpenInLibreOffice(const std::string &csv, const Settings &settings)
{
    QTemporaryDir folder;
    const QString csvPath = folder.filePath(QStringLiteral("flight.csv"));
    QFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(csv.data(), qint64(csv.size())) != qint64(csv.size()))
        throw std::runtime_error("cannot write the CSV");
    file.close();

    QProcess soffice;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"LANG", "LC_ALL", "LANGUAGE"})
        environment.insert(QString::fromLatin1(variable), QString::fromLatin1(settings.locale));
    soffice.setProcessEnvironment(environment);
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    const QString profile
        = QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                   QStringLiteral("-env:UserInstallation=") + profile,
                   QStringLiteral("--infilter=CSV:%1,34,76,1,,%2")
                       .arg(settings.separator)
                       .arg(settings.language),
                   QStringLiteral("--convert-to"), QStringLiteral("fods"),
                   QStringLiteral("--outdir"), folder.path(), csvPath});
    if (!soffice.waitForStarted())
        throw std::runtime_error("soffice did not start: is LibreOffice Calc installed? "
                                 "tools/setup.sh installs it with the suite's packages");
    if (!soffice.waitForFinished(240'000) || soffice.exitCode() != 0)
        throw std::runtime_error("soffice failed: " + soffice.readAll().toStdString());
    return ReadFlatSheet(folder.filePath(QStringLiteral("flight.fods")));
}

class SpreadsheetTest : public ::testing::TestWithParam<Settings>
{
};

TEST_P(SpreadsheetTest, ReadsEveryNumericCellAsTheLoggedNumber)
{
    FlightState flight;
    Course course;
    NoHits hits;
    StartRoute(RecordRoute, flight, course);
    FlyRoute(RecordRoute, flight, course, hits);
    FlightLog log;
    log.Follow(flight);
    // A second with two beams and a rock, so the events hold commas.
    std::vector<LogRow> rows = log.Rows();
    rows[5].BeamsHit = {3, 4};
    rows[5].RockHit = true;

    const Sheet sheet = OpenInLibreOffice(CsvText(rows, GetParam().form), GetParam());
    ASSERT_EQ(sheet.size(), rows.size() + 1);
    const std::vector<std::string> headers = ExportHeaders();
    for (std::size_t column = 0; column < headers.size(); ++column)
        EXPECT_EQ(sheet[0].at(column).text.toStdString(), headers[column]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("second " + std::to_string(i));
        const LogRow &row = rows[i];
        const std::vector<Cell> &cells = sheet[i + 1];
        ASSERT_GE(cells.size(), 12u);
        const double numbers[] = {double(row.Second),
                                  row.X,
                                  row.Y,
                                  row.VelX,
                                  row.VelY,
                                  row.Speed,
                                  double(row.Direction),
                                  double(row.Heading),
                                  0,
                                  double(row.Fuel),
                                  double(row.BeamsBroken)};
        for (std::size_t column = 0; column < std::size(numbers); ++column) {
            if (column == 8) {
                EXPECT_FALSE(cells[column].number);
                EXPECT_EQ(cells[column].text, row.EngineOn ? "on" : "off");
                continue;
            }
            ASSERT_TRUE(cells[column].number) << "column " << headers[column] << " holds \""
                                              << cells[column].text.toStdString() << "\" as text";
            // The sheet keeps 15 significant digits.
            EXPECT_NEAR(cells[column].value, numbers[column],
                        1e-12 * std::max(1.0, std::abs(numbers[column])))
                << headers[column];
        }
        EXPECT_FALSE(cells[11].number);
        EXPECT_EQ(cells[11].text.toStdString(), EventsText(row));
    }
    EXPECT_EQ(sheet[6][11].text, "beam 3 broken, beam 4 broken, rock hit");
}

INSTANTIATE_TEST_SUITE_P(Forms, SpreadsheetTest,
                         ::testing::Values(Settings {"DecimalCommaFormUnderGermanSettings",
                                                     CsvForm::DecimalComma, "de_DE.UTF-8", 1031,
                                                     ';'},
                                           Settings {"PlainFormUnderAmericanSettings",
                                                     CsvForm::Plain, "en_US.UTF-8", 1033, ','}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace astrodrift

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
