// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/quit_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kQuitSignals{SIGTERM, SIGINT, SIGHUP};

// The handler's end of the pair and the object's end; -1 while no object lives.
int g_signalWriteEnd = -1;
int g_signalReadEnd = -1;

// Only async-signal-safe calls here: the number goes through the socket to the window thread.
void OnQuitSignal(int signalNumber)
{
    // The write may change errno while the interrupted code could be about to read it, so the
    // handler restores it.
    const int savedErrno = errno;
    // Each of these signal numbers fits in one byte, so one byte per signal is sent.
    const auto number = static_cast<unsigned char>(signalNumber);
    // With the socket non-blocking, a full buffer drops the byte instead of blocking inside the
    // handler.
    [[maybe_unused]] const ssize_t written = ::write(g_signalWriteEnd, &number, 1);
    errno = savedErrno;
}

void SetHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by one of these signals resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kQuitSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

}  // namespace

CQuitSignals::CQuitSignals(QObject* parent) : QObject(parent)
{
    int ends[2];
    // Non-blocking ends keep both the handler's write and the read loop in OnReadable from
    // blocking; close-on-exec keeps them out of started programs.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0)
        throw std::runtime_error("no socket pair for the quit signals");
    g_signalWriteEnd = ends[0];
    g_signalReadEnd = ends[1];
    m_pNotifier = new QSocketNotifier(g_signalReadEnd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CQuitSignals::OnReadable);
    // The handler is installed only once the write end is set.
    SetHandler(OnQuitSignal);
}

CQuitSignals::~CQuitSignals()
{
    // Default handling returns before the ends close, so a signal arriving now never writes to a
    // closed descriptor.
    SetHandler(SIG_DFL);
    delete m_pNotifier;
    ::close(g_signalWriteEnd);
    ::close(g_signalReadEnd);
    g_signalWriteEnd = -1;
    g_signalReadEnd = -1;
}

void CQuitSignals::OnReadable()
{
    unsigned char number = 0;
    // Reads until the non-blocking socket is empty, emitting once per byte, so signals arriving
    // together each get their own emit.
    while (::read(g_signalReadEnd, &number, 1) == 1)
        emit quitRequested(number);
}
