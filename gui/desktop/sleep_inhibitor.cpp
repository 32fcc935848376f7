// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/desktop/sleep_inhibitor.h"

#include "gui/desktop/desktop_bus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <utility>

namespace {

// Shown by the desktop in its list of what keeps the computer awake.
QString Reason()
{
    // Translated at each call, so the text follows the translator installed when the inhibition is
    // asked for.
    return QCoreApplication::translate("CSleepInhibitor", "Converting audio files");
}

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");

void CloseRequest(QDBusConnection& bus, const QString& path)
{
    // Sent without waiting for a reply: closing the Request object is what ends a portal
    // inhibition.
    bus.send(QDBusMessage::createMethodCall(kPortalService, path, QStringLiteral("org.freedesktop.portal.Request"),
                                            QStringLiteral("Close")));
}

}  // namespace

CSleepInhibitor::CSleepInhibitor(int callTimeoutMs)
    : m_nCallTimeoutMs(callTimeoutMs), m_sessionBus(DesktopBus(QDBusConnection::SessionBus)),
      m_systemBus(DesktopBus(QDBusConnection::SystemBus))
{
}

CSleepInhibitor::~CSleepInhibitor()
{
    Release();
    // Release closes a granted request; this also closes one still being asked for, since its
    // answer can no longer reach this object.
    CloseAskedPortalRequest();
}

void CSleepInhibitor::CloseAskedPortalRequest()
{
    // std::exchange empties the member before the close is sent, so each path is closed at most
    // once.
    if (!m_strAskedPortalRequest.isEmpty())
        CloseRequest(m_sessionBus, std::exchange(m_strAskedPortalRequest, QString()));
}

QString PortalParentWindow(const QString& platformName, quintptr windowId)
{
    // For example, platform "xcb" and window id 0x3a00007 give "x11:3a00007"; any other platform,
    // or id 0, gives an empty string.
    return platformName == u"xcb" && windowId != 0 ? QStringLiteral("x11:%1").arg(windowId, 0, 16) : QString();
}

void CSleepInhibitor::Take()
{
    m_bWanted = true;
    // Take while a call is out, or while something is held, only records the wish, so repeated
    // calls never stack inhibitions.
    if (!m_bAsking && m_strPortalRequest.isEmpty() && !m_logindLock.isValid())
        AskPortal();
}

void CSleepInhibitor::Release()
{
    // While a call is out only the flag changes; Await's handler sees it and releases whatever the
    // answer granted.
    m_bWanted = false;
    if (!m_strPortalRequest.isEmpty())
        CloseRequest(m_sessionBus, std::exchange(m_strPortalRequest, QString()));
    m_logindLock = QDBusUnixFileDescriptor();
}

void CSleepInhibitor::AskPortal()
{
    // Without a session bus there is no portal to ask; a call on the unconnected bus would only fail later.
    if (!m_sessionBus.isConnected()) {
        AskLogind();
        return;
    }
    // The portal Inhibit flags: 4 for suspend and 8 for idle, sent together as 12.
    constexpr uint kSuspend = 4;
    constexpr uint kIdle = 8;
    // Shared by all instances, so each request in the process gets its own token: "quorbel1",
    // "quorbel2", and so on.
    static int tokens = 0;
    const QString token = QStringLiteral("quorbel%1").arg(++tokens);
    // The portal names the request after our unique bus name (without its colon, dots made underscores)
    // and the token.
    const QString sender = m_sessionBus.baseService().mid(1).replace(u'.', u'_');
    // Recorded before sending, so the request can be closed if the reply times out or this object
    // goes first.
    m_strAskedPortalRequest = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    QDBusMessage inhibit =
        QDBusMessage::createMethodCall(kPortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
                                       QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    // parentWindow is read now, so it must be set before Take.
    inhibit << parentWindow << (kSuspend | kIdle)
            << QVariantMap{{QStringLiteral("reason"), Reason()}, {QStringLiteral("handle_token"), token}};
    Await(m_sessionBus.asyncCall(inhibit, m_nCallTimeoutMs), &CSleepInhibitor::OnPortalReply);
}

void CSleepInhibitor::AskLogind()
{
    if (!m_systemBus.isConnected())
        return;
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    // What to inhibit ("sleep:idle"), who and why for the desktop's list, and "block" mode, which
    // holds until the returned descriptor is closed.
    inhibit << QStringLiteral("sleep:idle") << QStringLiteral("Quorbel") << Reason() << QStringLiteral("block");
    Await(m_systemBus.asyncCall(inhibit, m_nCallTimeoutMs), &CSleepInhibitor::OnLogindReply);
}

void CSleepInhibitor::Await(const QDBusPendingCall& call, void (CSleepInhibitor::*onReply)(const QDBusPendingCall&))
{
    m_bAsking = true;
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, onReply](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        // Cleared before onReply runs, so a fallback call that onReply starts through Await sets
        // it again and is counted as out.
        m_bAsking = false;
        (this->*onReply)(*finished);
        if (!m_bWanted)
            Release();
    });
}

void CSleepInhibitor::OnPortalReply(const QDBusPendingCall& call)
{
    const QDBusPendingReply<QDBusObjectPath> reply(call);
    if (reply.isError()) {
        // Also a time-out on our side: the portal may still grant the request, which must not outlive it.
        CloseAskedPortalRequest();
        // logind is tried only while the inhibition is still wanted.
        if (m_bWanted)
            AskLogind();
        return;
    }
    // Granted: the path moves from the asked slot to the held slot, so the destructor does not
    // close it twice.
    m_strAskedPortalRequest.clear();
    m_strPortalRequest = reply.value().path();
}

void CSleepInhibitor::OnLogindReply(const QDBusPendingCall& call)
{
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply(call);
    // A failed logind call leaves nothing held, and nothing more is tried until the next Take.
    if (!reply.isError())
        m_logindLock = reply.value();
}
