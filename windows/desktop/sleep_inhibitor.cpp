/*
 * Holds off suspend and idle while Take is in force. It asks the desktop portal over the session
 * bus first and, when that call fails, asks logind over the system bus. Await tracks the single
 * call that is out, and each reply handler keeps what it got: a portal request path or a logind
 * descriptor. Release drops both and clears m_bWanted. A pending call cannot be withdrawn, so the
 * Await callback checks m_bWanted after each reply and at once lets go of anything that arrived
 * too late.
 */
#include "windows/desktop/sleep_inhibitor.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <utility>

namespace {

const QString kReason = QStringLiteral("Converting audio files");

}  // namespace

CSleepInhibitor::CSleepInhibitor()
    : m_sessionBus(QDBusConnection::sessionBus()), m_systemBus(QDBusConnection::systemBus())
{
}

CSleepInhibitor::~CSleepInhibitor()
{
    // Closes any portal request and drops the descriptor, so nothing stays held once the object is
    // gone.
    Release();
}

void CSleepInhibitor::Take()
{
    m_bWanted = true;
    // A repeated Take while a call is out or something is held starts no second call; the pending
    // reply settles it.
    if (!m_bAsking && m_strPortalRequest.isEmpty() && !m_logindLock.isValid())
        AskPortal();
}

void CSleepInhibitor::Release()
{
    m_bWanted = false;
    if (!m_strPortalRequest.isEmpty()) {
        m_sessionBus.send(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"), std::exchange(m_strPortalRequest, QString()),
            QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close")));
    }
    // Replacing the descriptor with an empty one closes it, which ends logind's inhibition.
    m_logindLock = QDBusUnixFileDescriptor();
}

void CSleepInhibitor::AskPortal()
{
    constexpr uint kSuspend = 4;
    constexpr uint kIdle = 8;
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    // The portal's arguments: an empty parent-window identifier, the suspend and idle flags ORed
    // into one mask, and the options map.
    inhibit << QString() << (kSuspend | kIdle) << QVariantMap{{QStringLiteral("reason"), kReason}};
    Await(m_sessionBus.asyncCall(inhibit, kCallTimeoutMs), &CSleepInhibitor::OnPortalReply);
}

void CSleepInhibitor::AskLogind()
{
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("sleep:idle") << QStringLiteral("Quorbel") << kReason << QStringLiteral("block");
    Await(m_systemBus.asyncCall(inhibit, kCallTimeoutMs), &CSleepInhibitor::OnLogindReply);
}

void CSleepInhibitor::Await(const QDBusPendingCall& call, void (CSleepInhibitor::*onReply)(const QDBusPendingCall&))
{
    m_bAsking = true;
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, onReply](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        // Cleared before the handler runs, because a failed portal reply calls AskLogind, which
        // sets it again.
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
        if (m_bWanted)
            AskLogind();
        return;
    }
    m_strPortalRequest = reply.value().path();
}

void CSleepInhibitor::OnLogindReply(const QDBusPendingCall& call)
{
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply(call);
    if (!reply.isError())
        m_logindLock = reply.value();
}
