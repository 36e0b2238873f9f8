// What the game window's first frame loads: the one face it shows. The whole program's start is
// checked from outside by tests/startup/check_first_frame.sh.

#include "support/window_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace astrodrift {
namespace {

// The font files mapped into this process: FreeType maps each face it opens.
QSet<QString> MappedFontFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression fontFile(
        QStringLiteral(R"((/\S+\.(ttf|otf|ttc|pfb|pcf\S*))$)"));
    QSet<QString> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch match = fontFile.match(QString::fromUtf8(line).trimmed());
        if (match.hasMatch())
            files.insert(match.captured(1).section(QLatin1Char('/'), -1));
    }
    return files;
}

class StartUpTest : public WindowFixture
{
};

// Every control asks for Liberation Sans; a text box, as it is made, also laid its empty text out
// in the desktop's default face (DejaVu Sans), which nothing shows. Run alone (as ctest does), so
// that no other window has opened a face before.
TEST_F(StartUpTest, TheFirstFrameOpensLiberationSansRegularAndBoldAlone)
{
    const QSet<QString> before = MappedFontFiles();
    Open(TopEdgeStart);
    form->repaint();
    const QSet<QString> opened = MappedFontFiles() - before;
    for (const QString &file : opened) {
        EXPECT_TRUE(file == "LiberationSans-Regular.ttf" || file == "LiberationSans-Bold.ttf")
            << file.toStdString();
    }
    if (before.isEmpty()) {
        EXPECT_TRUE(opened.contains("LiberationSans-Regular.ttf"));
        EXPECT_TRUE(opened.contains("LiberationSans-Bold.ttf"));
    }
}

} // namespace
} // namespace astrodrift
