// What the game window's first frame loads: the one face it shows, the group box frame without
// Qt's image format plugins, and the title diagram drawn before the window. The whole program's
// start is checked from outside by tests/startup/check_first_frame.sh.

#include "support/window_fixture.h"
#include "window/pictures.h"

#include <QFile>
#include <QPixmapCache>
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

TEST(GroupBoxFrameTest, IsPreloadedWithQtsOwnPixelsUnderTheKeyQtLoadsItBy)
{
    const QString path = GroupBoxFramePath();
    ASSERT_TRUE(QFile::exists(path));

    // Loaded by Qt, as Fusion loads it: the key finds what Qt cached.
    QPixmapCache::clear();
    const QPixmap byQt(path);
    ASSERT_FALSE(byQt.isNull());
    QPixmap found;
    ASSERT_TRUE(QPixmapCache::find(LoadedPixmapCacheKey(path), &found));
    EXPECT_EQ(found.cacheKey(), byQt.cacheKey());

    // Preloaded: Qt's load finds it, and it is the same picture.
    QPixmapCache::clear();
    PreloadGroupBoxFrame();
    QPixmap preloaded;
    ASSERT_TRUE(QPixmapCache::find(LoadedPixmapCacheKey(path), &preloaded));
    const QPixmap loadedAfter(path);
    EXPECT_EQ(loadedAfter.cacheKey(), preloaded.cacheKey());
    EXPECT_EQ(preloaded.devicePixelRatio(), byQt.devicePixelRatio());
    EXPECT_EQ(preloaded.hasAlphaChannel(), byQt.hasAlphaChannel());
    EXPECT_EQ(preloaded.toImage(), byQt.toImage());
    EXPECT_EQ(preloaded.toImage().format(), byQt.toImage().format());
    QPixmapCache::clear();
}

// A picture drawn ahead stands in for the one asked for only when it is that picture, at that
// size and pixel ratio, and only once; whatever was drawn ahead, the picture asked for is the
// one drawn directly.
TEST(PictureDrawnAheadTest, IsTakenOnlyForTheSamePictureSizeAndRatio)
{
    const QSize size = TitleDiagramRect.size();
    const QImage direct = RenderPicture(TitleDiagramResource, size, 1).toImage();
    ASSERT_FALSE(direct.isNull());
    struct Ahead
    {
        const char *what;
        QString resource;
        QSize size;
        qreal ratio;
    };
    const Ahead cases[] = {
        {"the same picture", TitleDiagramResource, size, 1},
        {"another picture", QStringLiteral(":/explosion.svg"), size, 1},
        {"another size", TitleDiagramResource, size + QSize(1, 0), 1},
        {"another ratio", TitleDiagramResource, size, 2},
    };
    for (const Ahead &ahead : cases) {
        SCOPED_TRACE(ahead.what);
        RenderPictureAhead(ahead.resource, ahead.size, ahead.ratio);
        for (int time = 0; time < 2; ++time) {
            const QPixmap taken = RenderPicture(TitleDiagramResource, size, 1);
            EXPECT_EQ(taken.devicePixelRatio(), 1);
            EXPECT_EQ(taken.toImage(), direct) << "time " << time;
        }
    }
    // What was drawn at ratio 2 is still held, and is what that ratio gets.
    const QPixmap sharp = RenderPicture(TitleDiagramResource, size, 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    EXPECT_EQ(sharp.size(), size * 2);
}

} // namespace
} // namespace astrodrift
