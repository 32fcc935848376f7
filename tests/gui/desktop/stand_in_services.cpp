// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gui/desktop/stand_in_services.h"

#include <QDBusMessage>
#include <QTimer>

#include <poll.h>
#include <unistd.h>

// Counts each query, so a test can check how often the capabilities were asked for; the list
// returned is whatever the test put in m_capabilities.
QStringList CNotificationServer::GetCapabilities()
{
    ++m_nCapabilityQueries;
    return m_capabilities;
}

uint CNotificationServer::Notify(const QString& /*appName*/, uint /*replacesId*/, const QString& appIcon,
                                 const QString& summary, const QString& body, const QStringList& actions,
                                 const QVariantMap& /*hints*/, int /*expireTimeout*/)
{
    m_calls.push_back({appIcon, summary, body, actions});
    // Ids are handed out in order from kFirstId: the first call gets kFirstId, the third kFirstId
    // + 2. replacesId is ignored, so every call adds an entry.
    return kFirstId + static_cast<uint>(m_calls.size()) - 1;
}

int CInhibitPortal::Held() const
{
    // A request counts as held from the moment it is made until it is marked closed.
    int held = 0;
    for (const auto& request : m_requests)
        held += request->m_bClosed ? 0 : 1;
    return held;
}

QDBusObjectPath CInhibitPortal::Inhibit(const QString& window, uint flags, const QVariantMap& options)
{
    auto request = std::make_unique<CPortalRequest>();
    request->m_strWindow = window;
    request->m_nFlags = flags;
    const QString token = options.value(QStringLiteral("handle_token")).toString();
    // The caller's unique name loses its leading colon and has dots turned to underscores, so
    // ':1.42' becomes '1_42'. Without a handle_token the request's index is used instead, as 'n0',
    // 'n1' and so on.
    const QString sender = message().service().mid(1).replace(u'.', u'_');
    const QString path = token.isEmpty()
        ? QStringLiteral("/org/freedesktop/portal/desktop/request/%1/n%2").arg(sender).arg(m_requests.size())
        : QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    // The request is exported before any reply goes out, so a caller can close it as soon as it
    // learns the path; m_requests keeps ownership.
    m_bus.registerObject(path, request.get(), QDBusConnection::ExportAllSlots);
    m_requests.push_back(std::move(request));
    if (m_nAnswerDelayMs <= 0) {
        ++m_nAnswered;
        return QDBusObjectPath(path);
    }
    // The reply is held back and sent by a timer, so a test can make the portal answer after the
    // caller has given up. m_nAnswered rises only once the reply has actually been sent.
    setDelayedReply(true);
    const QDBusMessage reply = message().createReply(QVariant::fromValue(QDBusObjectPath(path)));
    QTimer::singleShot(m_nAnswerDelayMs, this, [this, reply] {
        m_bus.send(reply);
        ++m_nAnswered;
    });
    return {};
}

CLogindManager::~CLogindManager()
{
    if (m_nLastReadEnd >= 0)
        ::close(m_nLastReadEnd);
}

bool CLogindManager::LastHeld() const
{
    // The read end of the pipe hangs up once every copy of the write end has been closed.
    pollfd readEnd{m_nLastReadEnd, POLLIN, 0};
    // A zero-timeout poll returns 0 only while nothing is pending. A hangup makes it 1, so this is
    // true only while some write end is still open; with no pipe yet it is false.
    return m_nLastReadEnd >= 0 && ::poll(&readEnd, 1, 0) == 0;
}

QDBusUnixFileDescriptor CLogindManager::Inhibit(const QString& what, const QString& /*who*/, const QString& /*why*/,
                                                const QString& /*mode*/)
{
    // What is recorded even when the pipe cannot be made.
    m_whats.append(what);
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    // Only the newest inhibition is watched: the earlier read end is closed, so LastHeld answers
    // for the last call alone.
    if (m_nLastReadEnd >= 0)
        ::close(m_nLastReadEnd);
    m_nLastReadEnd = ends[0];
    // The original write end is closed next, so once the reply has gone out only the caller's copy
    // keeps the pipe open.
    QDBusUnixFileDescriptor writeEnd(ends[1]);  // keeps a copy of its own
    ::close(ends[1]);
    return writeEnd;
}

void CLauncherListener::Update(const QString& uri, const QVariantMap& properties)
{
    // URIs and property maps are appended side by side, so index i of each comes from the same
    // signal.
    m_uris.append(uri);
    m_updates.append(properties);
}

CStandInServices::CStandInServices(const QString& address)
    : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("stand-ins"))), m_portal(m_bus),
      m_pPortalNotifications(new CPortalNotifications(&m_portal))
{
    // Matches Update from any sender on the launcher entry path; no service has to be registered
    // for this signal to be heard.
    m_bus.connect(QString(), QStringLiteral("/com/brellum/Quorbel/LauncherEntry"),
                  QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"), &m_launcher,
                  SLOT(Update(QString, QVariantMap)));
}

CStandInServices::~CStandInServices()
{
    // The names are released and the named connection is dropped, so the next test can register
    // the same names on a fresh connection.
    for (const char* service :
         {"org.freedesktop.Notifications", "org.freedesktop.portal.Desktop", "org.freedesktop.login1"})
        m_bus.unregisterService(QString::fromLatin1(service));
    QDBusConnection::disconnectFromBus(QStringLiteral("stand-ins"));
}

void CStandInServices::RegisterNotifications()
{
    m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_notifications,
                         QDBusConnection::ExportAllSlots);
    m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

void CStandInServices::RegisterPortal()
{
    // ExportAdaptors also publishes any adaptor children of the portal object at the same path.
    m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &m_portal,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAdaptors);
    m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

void CStandInServices::RegisterLogind()
{
    m_bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &m_logind, QDBusConnection::ExportAllSlots);
    m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
}

void CPortalNotifications::AddNotification(const QString& id, const QVariantMap& /*notification*/)
{
    m_ids << id;
}

void CStandInServices::InvokePortalAction(const QString& id, const QString& action)
{
    // The signal is sent with no destination, so every listener on the bus receives it.
    QDBusMessage invoked = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                      QStringLiteral("org.freedesktop.portal.Notification"),
                                                      QStringLiteral("ActionInvoked"));
    // The portal form carries the id, the action and an empty parameter list.
    invoked << id << action << QVariantList();
    m_bus.send(invoked);
}

void CStandInServices::InvokeAction(uint id, const QString& action)
{
    QDBusMessage invoked =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                   QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    // This form carries only the numeric id and the action key.
    invoked << id << action;
    m_bus.send(invoked);
}
