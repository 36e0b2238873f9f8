// The start-up benchmark's baseline: a plain Qt window of the game window's size showing one
// label in the read-outs' font, nothing else. With ASTRODRIFT_EXIT_AT_FIRST_FRAME set it reports
// its first painted frame and ends, as the game does (window/first_frame.h).

#include "window/first_frame.h"
#include "window/layout.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(astrodrift::TwipsToPixels(astrodrift::WindowWidthTwips),
                  astrodrift::TwipsToPixels(astrodrift::WindowHeightTwips));
    QLabel label(QStringLiteral("Velocity: 0 m/s at 0°"), &window);
    label.setFont(astrodrift::MsSansSerifFont(8.25, true));
    label.move(10, 8);
    astrodrift::ExitAtFirstFrameIfAsked(window);
    window.show();
    return app.exec();
}
