// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gui/desktop/private_bus.h"

#include <QStringList>

namespace {

constexpr int kStartTimeoutMs = 10000;

}  // namespace

PrivateBus::PrivateBus()
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(kStartTimeoutMs))
        return;
    // Waits for each of the daemon's start-up steps in turn; if one runs out of time, the address
    // is left empty and IsRunning reports false.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(kStartTimeoutMs)) {
    }
    m_address = m_daemon.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address);
}

PrivateBus::~PrivateBus()
{
    m_daemon.kill();
    m_daemon.waitForFinished(kStartTimeoutMs);
}
