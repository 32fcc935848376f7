// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>

// Whether the machine names a bus of this type: its address in the environment, or the socket where the
// bus daemon listens by default.
bool BusIsThere(QDBusConnection::BusType type);

// The session or system bus, or an unconnected connection where the machine has no such bus: asking Qt for
// a bus starts its D-Bus thread even when there is none, and that thread leaves its state behind at exit.
QDBusConnection DesktopBus(QDBusConnection::BusType type);
