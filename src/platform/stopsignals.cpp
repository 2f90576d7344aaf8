// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stopsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace morvent {
namespace {

// Turns a stop signal into an ordinary call from the event loop. The handler stores the signal's
// number and writes one byte into a pipe; a notifier on the read end wakes the loop, and deliver()
// empties the pipe and calls onStop. Flag and pipe are globals because a signal handler has no
// object to work on, so only one StopSignals may exist at a time.
constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t g_stopSignal = 0;
int g_pipe[2] = {-1, -1};

extern "C" void NoteStopSignal(int signal)
{
    // write() may change errno, which the interrupted code might be about to read.
    const int saved = errno;
    g_stopSignal = signal;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(std::function<void(int)> onStop) : m_onStop(std::move(onStop))
{
    // Non-blocking, so that a full pipe cannot stall the handler and the loop in deliver() ends
    // once the pipe is empty.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { deliver(); });
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // The handler is used once; a second signal takes its default course.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

StopSignals::~StopSignals()
{
    // The handlers go before the pipe closes, or a late signal would write to a closed descriptor.
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
    delete m_notifier;
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void StopSignals::deliver()
{
    unsigned char byte = 0;
    // Signals that arrive close together end in one call, with the latest number.
    while (::read(g_pipe[0], &byte, 1) == 1) {
    }
    if (m_onStop && g_stopSignal != 0)
        m_onStop(g_stopSignal);
}

bool StopRequested()
{
    return g_stopSignal != 0;
}

} // namespace morvent
