// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace morvent {

// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) ask the
// program to end rather than killing it, so that the user's wallpaper is
// written back first. The handler only notes the signal; onStop runs later in
// the event loop. A second signal of the same kind ends the program at once.
class StopSignals : public QObject {
public:
    explicit StopSignals(std::function<void(int signal)> onStop);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void deliver();

    std::function<void(int)> m_onStop;
    QSocketNotifier* m_notifier = nullptr;
};

// A stop signal has arrived (also before any event loop runs).
bool StopRequested();

} // namespace morvent
