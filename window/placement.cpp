#include "placement.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace astrodrift {

QRect PlaceBesideGame(const QRect &game, QSize wanted, QSize least, const QMargins &frame,
                      const QRect &available)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const bool resizable = least != wanted;
    QSize size = wanted;
    if (resizable) {
        const QSize onScreen(available.width() - frameWidth, available.height() - frameHeight);
        size = wanted.boundedTo(onScreen);
        least = least.boundedTo(size);
    }

    // Logical pixels free between the game's frame and the screen's edge, gap left out.
    const int roomRight
        = available.x() + available.width() - (game.x() + game.width()) - SecondWindowGap;
    const int roomLeft = game.x() - SecondWindowGap - available.x();
    const bool rightIsWider = roomRight >= roomLeft;
    const int room = std::max(roomRight, roomLeft);
    const int besideRight = game.x() + game.width() + SecondWindowGap;
    auto besideLeft = [&](int width) { return game.x() - SecondWindowGap - width; };

    int x = 0; // of the frame
    if (roomRight >= size.width() + frameWidth) {
        x = besideRight;
    } else if (roomLeft >= size.width() + frameWidth) {
        x = besideLeft(size.width() + frameWidth);
    } else if (resizable && room - frameWidth >= least.width()) {
        size.setWidth(room - frameWidth);
        x = rightIsWider ? besideRight : besideLeft(room);
    } else {
        // Over the game, against the screen's edge on the side with more room, so the game's
        // other side stays in view.
        const int width = size.width() + frameWidth;
        x = rightIsWider ? available.x() + available.width() - width : available.x();
        x = std::max(x, available.x());
    }

    const int height = size.height() + frameHeight;
    const int y
        = std::max(available.y(), std::min(game.y(), available.y() + available.height() - height));
    return QRect(QPoint(x + frame.left(), y + frame.top()), size);
}

namespace {

// Keeps a second window inside the screen and hands the focus back to the game when it closes.
class SecondWindowKeeper final : public QObject
{
public:
    SecondWindowKeeper(QWidget &window, QSize wanted, QSize least)
        : QObject(&window)
        , window_(window)
        , wanted_(wanted)
        , least_(least)
    {
        window.installEventFilter(this);
        Place(AssumedFrameMargins);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_) {
            if (event->type() == QEvent::Show && !watchingHandle_ && window_.windowHandle()) {
                window_.windowHandle()->installEventFilter(this);
                watchingHandle_ = true;
            } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
                ReturnToGame();
            }
        } else if (event->type() == QEvent::Expose && !framed_ && window_.windowHandle()
                   && window_.windowHandle()->isExposed()) {
            // The window manager has framed the window: its real frame is known now.
            framed_ = true;
            if (window_.windowHandle()->frameMargins() != placedWith_)
                QTimer::singleShot(0, this,
                                   [this] { Place(window_.windowHandle()->frameMargins()); });
        }
        return false;
    }

private:
    void Place(const QMargins &frame)
    {
        const QWidget *game = window_.parentWidget();
        const QScreen *screen = game != nullptr ? game->screen() : window_.screen();
        const QRect gameFrame = game != nullptr ? game->frameGeometry() : QRect();
        placedWith_ = frame;
        window_.setGeometry(
            PlaceBesideGame(gameFrame, wanted_, least_, frame, screen->availableGeometry()));
    }

    // A raised game window, so the keys that follow fly a ship the student sees.
    void ReturnToGame()
    {
        QWidget *game = window_.parentWidget();
        if (game == nullptr || !game->isVisible())
            return;
        game->raise();
        game->activateWindow();
    }

    QWidget &window_;
    const QSize wanted_;
    const QSize least_;
    QMargins placedWith_;
    bool watchingHandle_ = false;
    bool framed_ = false;
};

} // namespace

void PlaceSecondWindow(QWidget &window, QSize wanted, QSize least)
{
    new SecondWindowKeeper(window, wanted, least);
}

double ScaleToFit(QSize content, int fixedHeight, QSize room)
{
    if (content.isEmpty())
        return 1;
    const double across = static_cast<double>(room.width()) / content.width();
    const double down = static_cast<double>(room.height() - fixedHeight) / content.height();
    return std::clamp(std::min(across, down), 0.1, 1.0);
}

} // namespace astrodrift
