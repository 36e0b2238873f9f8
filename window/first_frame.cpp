#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace astrodrift {

namespace {

class FirstFrameWatcher final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // The window is painted first and its controls over it, in the same pass, which then
        // hands the frame to the display; the call queued here runs once that pass is over.
        QMetaObject::invokeMethod(
            this,
            [] {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-frame %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                // What would be torn down is no part of the start.
                std::_Exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void ExitAtFirstFrameIfAsked(QWidget &window)
{
    if (qEnvironmentVariableIsEmpty(ExitAtFirstFrameVariable))
        return;
    window.installEventFilter(new FirstFrameWatcher(&window));
}

} // namespace astrodrift
