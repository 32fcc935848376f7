// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <utility>
#include <vector>

// Stand-ins for the desktop's services on a private bus, each recording what it was asked. They answer on a
// connection of their own, so that the program's calls really cross the bus.

struct NotifyCall {
    QString strAppIcon;
    QString strSummary;
    QString strBody;
    QStringList actions;
};

class CNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    static constexpr uint kFirstId = 7;

    std::vector<NotifyCall> m_calls;
    int m_nCapabilityQueries = 0;
    QStringList m_capabilities{QStringLiteral("body"), QStringLiteral("actions")};

public slots:
    QStringList GetCapabilities();
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
};

// A portal inhibition: its Close ends it.
class CPortalRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    QString m_strWindow;  // the parent window the caller named
    uint m_nFlags = 0;
    bool m_bClosed = false;

public slots:
    void Close() { m_bClosed = true; }
};

// The inhibit portal. As the real one, it makes each request object as the call arrives, at the path the
// caller's handle_token names, and may answer later (m_nAnswerDelayMs).
class CInhibitPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    explicit CInhibitPortal(QDBusConnection bus) : m_bus(std::move(bus)) {}

    std::vector<std::unique_ptr<CPortalRequest>> m_requests;
    int m_nAnswerDelayMs = 0;
    int m_nAnswered = 0;

    int Held() const;

public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options);

private:
    QDBusConnection m_bus;
};

// The portal's notifications, served on the inhibit portal's object as the real portal serves both.
class CPortalNotifications : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Notification")

public:
    explicit CPortalNotifications(QObject* portal) : QDBusAbstractAdaptor(portal) {}

    QStringList m_ids;  // of every notification added, in order

public slots:
    void AddNotification(const QString& id, const QVariantMap& notification);
};

// logind: an inhibition lasts while the descriptor it hands out stays open anywhere.
class CLogindManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~CLogindManager() override;

    QStringList m_whats;
    // True while the caller still holds the descriptor of the last inhibition.
    bool LastHeld() const;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode);

private:
    int m_nLastReadEnd = -1;
};

// Listens to the launcher entry's Update signals.
class CLauncherListener : public QObject {
    Q_OBJECT

public:
    QStringList m_uris;
    QList<QVariantMap> m_updates;  // the properties of every update, in order

public slots:
    void Update(const QString& uri, const QVariantMap& properties);
};

// The stand-ins on their own connection to the private bus, each owning its service while registered.
class CStandInServices {
public:
    explicit CStandInServices(const QString& address);
    ~CStandInServices();

    void RegisterNotifications();
    void RegisterPortal();
    void RegisterLogind();
    // Sends the notification server's ActionInvoked for `id`.
    void InvokeAction(uint id, const QString& action);
    // Sends the notification portal's ActionInvoked for the notification `id`.
    void InvokePortalAction(const QString& id, const QString& action);

    QDBusConnection m_bus;
    CNotificationServer m_notifications;
    CInhibitPortal m_portal;
    CPortalNotifications* m_pPortalNotifications;  // owned by m_portal
    CLogindManager m_logind;
    CLauncherListener m_launcher;
};
