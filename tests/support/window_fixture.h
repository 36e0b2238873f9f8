#pragma once

#include "display/image_canvas.h"
#include "last_beam_crash.h"
#include "model/course.h"
#include "model/flight_state.h"
#include "routes.h"
#include "scoring/score_code.h"
#include "scripted_random.h"
#include "start_draws.h"
#include "window/form1.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace astrodrift {

// The real window, built on a scripted random source, shown on the offscreen platform and
// driven through its widgets as a player would.
class WindowFixture : public ::testing::Test
{
protected:
    // The canvas takes the screen's device pixel ratio, as the program's own does; set
    // QT_SCALE_FACTOR to test a high-density screen.
    void Open(const std::vector<double> &startDraws)
    {
        random = std::make_unique<ScriptedRandom>(startDraws);
        canvas = std::make_unique<ImageCanvas>(
            ImageCanvas::DefaultLogicalSize, QGuiApplication::primaryScreen()->devicePixelRatio());
        form = std::make_unique<Form1>(flight, course, *canvas, *random, keyForWindow);
        form->show();
        // Keys go to the focused control only in the active window.
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            throw std::runtime_error("the game window did not become active");
    }

    template<typename W> W *Find(const char *name)
    {
        W *widget = form->findChild<W *>(QString::fromLatin1(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no control named ") + name);
        return widget;
    }

    QPushButton *Button(const char *name) { return Find<QPushButton>(name); }
    QString Caption(const char *name) { return Find<QLabel>(name)->text(); }
    QLineEdit *HeadingBox() { return Find<QLineEdit>("TextAngle"); }

    void Click(const char *name, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(Button(name), Qt::LeftButton);
    }

    // Replaces the heading box's text key by key, as a player selecting it and typing would.
    void TypeHeading(const QString &keys)
    {
        QLineEdit *box = HeadingBox();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
    }

    bool Visible(const char *name) { return Find<QWidget>(name)->isVisible(); }

    // Makes one move of a route as the player would: a button press or a typed heading.
    void Play(const RouteMove &move)
    {
        switch (move.kind) {
        case RouteMove::Kind::Thrust:
            Click("ButAcc(1)");
            break;
        case RouteMove::Kind::Coast:
            Click("ButAcc(0)");
            break;
        case RouteMove::Kind::TurnClockwise:
            Click("ButRotate(0)");
            break;
        case RouteMove::Kind::TurnCounterClockwise:
            Click("ButRotate(1)");
            break;
        case RouteMove::Kind::Heading:
            TypeHeading(QString::number(move.heading));
            break;
        }
    }

    // Starts the flight with the ship just above rock 9, which holds end A of beam 7, and the
    // other six beams already broken: one coast move touches the rock and breaks the last beam.
    void PrepareCrashThroughTheLastBeam()
    {
        Click("ButOk(0)");
        PlaceShipToCrashThroughTheLastBeam(flight);
    }

    // Saves a grabbed window as NAME.png in the build folder's screenshots/ (NAME@2x.png and
    // the like at other device pixel ratios) and gives it back as an image.
    static QImage SaveScreenshot(const QPixmap &shot, const QString &name)
    {
        QDir().mkpath(QStringLiteral(ASTRODRIFT_SCREENSHOT_DIR));
        const qreal ratio = shot.devicePixelRatio();
        const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
        const QString path
            = QStringLiteral(ASTRODRIFT_SCREENSHOT_DIR "/%1%2.png").arg(name, suffix);
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        return shot.toImage();
    }

    // The key the window tests make codes with.
    const ScoreKey scoreKey = *ParseScoreKey("ZKRWNCTHXB V");
    // Set to nullptr before Open for a machine with no score key installed.
    const ScoreKey *keyForWindow = &scoreKey;
    FlightState flight;
    Course course;
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<ImageCanvas> canvas;
    std::unique_ptr<Form1> form;
};

} // namespace astrodrift
