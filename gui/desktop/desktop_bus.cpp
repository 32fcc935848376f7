// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/desktop/desktop_bus.h"

#include <QFileInfo>
#include <QString>

bool BusIsThere(QDBusConnection::BusType type)
{
    if (type == QDBusConnection::SessionBus) {
        // For example, with XDG_RUNTIME_DIR set to /run/user/1000, the socket checked is
        // /run/user/1000/bus; this is used only when no address variable is set.
        return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
            (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
             QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")));
    }
    return !qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS") ||
        QFileInfo::exists(QStringLiteral("/run/dbus/system_bus_socket")) ||
        QFileInfo::exists(QStringLiteral("/var/run/dbus/system_bus_socket"));
}

QDBusConnection DesktopBus(QDBusConnection::BusType type)
{
    // A connection named by an empty string is never connected, so isConnected() on it reports
    // false without Qt opening a bus.
    if (!BusIsThere(type))
        return QDBusConnection(QString());
    return type == QDBusConnection::SessionBus ? QDBusConnection::sessionBus() : QDBusConnection::systemBus();
}
