#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

namespace astrodrift {

namespace {

// Holds what is to run after a window's first frame, in the order it was asked for.
class FirstFrameWatcher final : public QObject
{
public:
    static constexpr const char *Name = "FirstFrameWatcher";

    explicit FirstFrameWatcher(QWidget &window)
        : QObject(&window)
    {
        setObjectName(QLatin1String(Name));
        window.installEventFilter(this);
    }

    void Add(std::function<void()> then) { waiting_.push_back(std::move(then)); }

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
            [this] {
                for (const std::function<void()> &then : waiting_)
                    then();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::vector<std::function<void()>> waiting_;
};

} // namespace

void AfterFirstFrame(QWidget &window, std::function<void()> then)
{
    // Only a watcher is given that name among the window's own children.
    auto *watcher = static_cast<FirstFrameWatcher *>(window.findChild<QObject *>(
        QLatin1String(FirstFrameWatcher::Name), Qt::FindDirectChildrenOnly));
    if (watcher == nullptr)
        watcher = new FirstFrameWatcher(window);
    watcher->Add(std::move(then));
}

void ExitAtFirstFrameIfAsked(QWidget &window)
{
    if (qEnvironmentVariableIsEmpty(ExitAtFirstFrameVariable))
        return;
    AfterFirstFrame(window, [] {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        // What would be torn down is no part of the start.
        std::_Exit(0);
    });
}

} // namespace astrodrift
