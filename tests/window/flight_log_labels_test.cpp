// The flight log plots' titles, legends and tick labels, laid out at every width the log can give
// a plot and in every language: no two of them meet. Measured twice: with the window's font, as
// the desktop lays them out, and with the plot font's own advance widths, as the page does.

#include "flightlog/flight_log.h"
#include "flightlog/flight_plots.h"
#include "flightlog/plot_recording.h"
#include "model/time_step.h"
#include "tests/support/routes.h"
#include "translations/languages.h"
#include "window/flight_log_plots.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace astrodrift {
namespace {

// The rows of the record route: seven beams broken, the longest tick labels a flight gives.
std::vector<LogRow> RecordRouteRows()
{
    FlightState flight;
    Course course;
    NoHits hits;
    FlightLog log;
    StartRoute(RecordRoute, flight, course);
    FlyRoute(RecordRoute, flight, course, hits);
    log.Follow(flight);
    return log.Rows();
}

// A text's box, one plot line high (PlotTextHeight) about its anchor.
PlotBox TextBox(const PlotStroke &text, float width)
{
    const float left = text.align == TextAlign::Left ? text.x1
        : text.align == TextAlign::Centre            ? text.x1 - width / 2
                                                     : text.x1 - width;
    const float top = text.baseline == TextBaseline::Top ? text.y1
        : text.baseline == TextBaseline::Middle          ? text.y1 - PlotTextHeight / 2
                                                         : text.y1 - PlotTextHeight;
    return {left, top, left + width, top + PlotTextHeight};
}

class FlightLogLabelsTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override { InstallTranslations(QString::fromLatin1(GetParam())); }
    void TearDown() override { RemoveTranslations(); }
};

TEST_P(FlightLogLabelsTest, NoTwoLabelsMeetAtAnyWidth)
{
    const std::vector<LogRow> rows = RecordRouteRows();
    const QFontMetricsF metrics(PlotFont());
    const PlotTextWidth windowFont = [&](const std::string &text) {
        return static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text)));
    };
    const PlotTextWidth pageFont = [](const std::string &text) { return PlotFontTextWidth(text); };
    using Drawing = void (*)(const std::vector<LogRow> &, PlotSize, PlotCanvas &, TranslateText);
    const std::pair<const char *, Drawing> plots[]
        = {{"speed", DrawSpeedPlot}, {"velocity", DrawVelocityPlot}};
    for (const auto &[measure, textWidth] :
         {std::pair {"window font", windowFont}, std::pair {"page font", pageFont}}) {
        // From the plot's least width (220) to wider than the log is made for.
        for (int width = 220; width <= 720; width += 10) {
            for (const auto &[plot, draw] : plots) {
                PlotRecording recording({static_cast<float>(width), 300});
                recording.MeasureTextWith(textWidth);
                draw(rows, recording.Size(), recording, TranslateWithQt);
                std::vector<std::pair<std::string, PlotBox>> labels;
                for (const PlotStroke &stroke : recording.Strokes()) {
                    // The beams' numbers inside the plot step down where they crowd; the rest
                    // are the labels.
                    const bool beamNumber = stroke.color == BeamMarkColor
                        && stroke.text.find_first_not_of("0123456789,") == std::string::npos;
                    if (stroke.kind != PlotStroke::Kind::Text || beamNumber)
                        continue;
                    const PlotBox box = TextBox(stroke, textWidth(stroke.text));
                    EXPECT_GE(box.Left, 0)
                        << measure << " " << plot << " " << width << ": " << stroke.text;
                    EXPECT_LE(box.Right, static_cast<float>(width))
                        << measure << " " << plot << " " << width << ": " << stroke.text;
                    for (const auto &[other, otherBox] : labels) {
                        EXPECT_FALSE(box.Intersects(otherBox))
                            << measure << ", " << plot << " plot " << width << " px wide: \""
                            << stroke.text << "\" meets \"" << other << "\"";
                    }
                    labels.emplace_back(stroke.text, box);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FlightLogLabelsTest, ::testing::Values("en", "de", "es", "fr"));

// The page lays the labels out on the plot font's advance widths, and draws them in a font of the
// same metrics: the widths are the window font's to within the hinting of a pixel or so.
TEST(PlotFontTextWidthTest, IsTheWindowFontsWidthWithinHinting)
{
    const QFontMetricsF metrics(PlotFont());
    for (const char *text : {"beam broken (number)", "time (s)", "arrow: one thrust, 10 m/s",
                             "vy (m/s), downward", "Geschwindigkeit (m/s)", "-1000", "énergie"}) {
        const float measured
            = static_cast<float>(metrics.horizontalAdvance(QString::fromUtf8(text)));
        EXPECT_NEAR(PlotFontTextWidth(text), measured, 1 + 0.04 * measured) << text;
    }
}

} // namespace
} // namespace astrodrift
