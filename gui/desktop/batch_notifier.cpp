// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/desktop/batch_notifier.h"

#include "gui/app/application_id.h"
#include "gui/desktop/desktop_bus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <utility>

namespace {

// The action key goes to the server with each notification and comes back in ActionInvoked; both
// action handlers compare against this same string.
const QString kOpenFolderAction = QStringLiteral("open-folder");

const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalNotification = QStringLiteral("org.freedesktop.portal.Notification");
// The portal knows a notification by the id the application gives it; a later batch replaces it.
QString OpenFolderLabel()
{
    // Translated at each call rather than once at static initialisation, so the label uses
    // whatever translator is installed when the notification is built.
    return QCoreApplication::translate("CBatchNotifier", "Open Folder");
}

// Every portal notification uses this one id, so AddNotification for a new batch replaces the
// previous one on the desktop; g_pPortalNotifier records which object answers for it.
const QString kPortalNotificationId = QStringLiteral("batch-ended");

// Each D-Bus call waits up to five seconds. A time-out arrives as an error reply, and every reply
// handler then lets the notifier go.
constexpr int kCallTimeoutMs = 5000;

// The portal keeps one notification under kPortalNotificationId, and every listener hears its action: only
// the notifier of the last batch may answer it.
QPointer<CBatchNotifier> g_pPortalNotifier;

}  // namespace

// Flatpak puts this file at the root of every sandbox it runs.
QString CBatchNotifier::sandboxMarker = QStringLiteral("/.flatpak-info");
// 60 × 60 × 1000 = 3,600,000 ms. It is static and not const, so a test can shorten it before
// Notify; each constructor reads it once when it starts its timer.
int CBatchNotifier::longestLifeMs = 60 * 60 * 1000;

bool CBatchNotifier::Unattended()
{
    // activeWindow is null when focus is in another application or every window of this one is
    // minimised; a focused dialog of this application makes it non-null.
    return QApplication::activeWindow() == nullptr;
}

void CBatchNotifier::Notify(const QString& text, const QString& outputFolder, const QString& body)
{
    // Checked before anything is made: DesktopBus hands back an unconnected connection when no
    // session bus is found, and then no object is allocated and nothing is shown.
    if (!DesktopBus(QDBusConnection::SessionBus).isConnected())
        return;
    // Not deleted here. The object is a child of the application instance and deletes itself
    // through deleteLater on error, close, action or the longestLifeMs timer.
    auto* notifier = new CBatchNotifier(text, outputFolder, body);
    // Inside a sandbox the portal is used without asking for capabilities. Outside, capabilities
    // come first, because the Notify arguments depend on them.
    if (QFileInfo::exists(sandboxMarker))
        notifier->AddPortalNotification();
    else
        notifier->AskCapabilities();
}

// Parented to the application instance rather than to a window, so it outlives the window that
// asked for it.
CBatchNotifier::CBatchNotifier(QString text, QString outputFolder, QString body)
    : QObject(QCoreApplication::instance()), m_strText(std::move(text)), m_strBody(std::move(body)),
      m_strOutputFolder(std::move(outputFolder)), m_bus(DesktopBus(QDBusConnection::SessionBus))
{
    // A server that never says the notification has closed would otherwise keep every batch's notifier.
    QTimer::singleShot(longestLifeMs, this, &QObject::deleteLater);
}

// OnCapabilities continues the chain to ShowNotification, so no notification is sent before the
// server has answered.
void CBatchNotifier::AskCapabilities()
{
    Await(m_bus.asyncCall(QDBusMessage::createMethodCall(kNotificationsService, kNotificationsPath,
                                                         kNotificationsService, QStringLiteral("GetCapabilities")),
                          kCallTimeoutMs),
          &CBatchNotifier::OnCapabilities);
}

void CBatchNotifier::OnCapabilities(const QDBusPendingCall& call)
{
    // On an error (no server, or a time-out) the notifier goes without showing anything.
    const QDBusPendingReply<QStringList> reply(call);
    if (reply.isError()) {
        deleteLater();
        return;
    }
    // "actions" decides whether Open Folder is offered and the signals are watched. "body-markup"
    // decides escaping: a body "a<b.wav" is sent as "a&lt;b.wav".
    ShowNotification(reply.value().contains(QStringLiteral("actions")),
                     reply.value().contains(QStringLiteral("body-markup")));
}

void CBatchNotifier::ShowNotification(bool bActions, bool bBodyMarkup)
{
    if (bActions) {
        // Connected only when actions are offered. These signals come for every notification on
        // the bus, which is why both handlers compare the id with m_nId.
        m_bus.connect(kNotificationsService, kNotificationsPath, kNotificationsService, QStringLiteral("ActionInvoked"),
                      this, SLOT(OnActionInvoked(uint, QString)));
        m_bus.connect(kNotificationsService, kNotificationsPath, kNotificationsService,
                      QStringLiteral("NotificationClosed"), this, SLOT(OnNotificationClosed(uint, uint)));
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(kNotificationsService, kNotificationsPath,
                                                         kNotificationsService, QStringLiteral("Notify"));
    QStringList actions;
    if (bActions)
        actions << kOpenFolderAction << OpenFolderLabel();
    // The desktop-entry hint lets the server match the notification to the application's desktop
    // file.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QString::fromLatin1(kApplicationId)}};
    // Notify takes, in order: application name, replaces_id 0 (always a new notification), icon,
    // summary, body, actions as key/label pairs, hints, and expire timeout -1 (the server's
    // default).
    notify << QGuiApplication::applicationDisplayName() << uint{0} << QString::fromLatin1(kApplicationIconName)
           << m_strText << (bBodyMarkup ? m_strBody.toHtmlEscaped() : m_strBody) << actions << hints << -1;
    // Without actions there is nothing to wait for, so the null handler makes Await delete the
    // notifier as soon as the call ends.
    Await(m_bus.asyncCall(notify, kCallTimeoutMs), bActions ? &CBatchNotifier::OnNotified : nullptr);
}

void CBatchNotifier::OnNotified(const QDBusPendingCall& call)
{
    // The id returned here is what OnActionInvoked and OnNotificationClosed compare against; on an
    // error the notifier goes.
    const QDBusPendingReply<uint> reply(call);
    if (reply.isError())
        deleteLater();
    else
        m_nId = reply.value();
}

void CBatchNotifier::OnActionInvoked(uint id, const QString& action)
{
    // Only the Open Folder action of this notifier's own notification opens the folder; other ids
    // and keys are ignored.
    if (id == m_nId && action == kOpenFolderAction)
        OpenFolder();
}

void CBatchNotifier::OnNotificationClosed(uint id, uint /*reason*/)
{
    // The close reason does not matter: however the notification closed, its action can no longer
    // be invoked.
    if (id == m_nId)
        deleteLater();
}

void CBatchNotifier::AddPortalNotification()
{
    // Only one portal notification exists under the shared id, so the notifier of an earlier batch
    // is deleted and cannot also open its older folder when the button is pressed.
    if (g_pPortalNotifier)
        g_pPortalNotifier->deleteLater();
    g_pPortalNotifier = this;
    // Registers the list-of-maps type with Qt's D-Bus marshalling, so the buttons variant can be
    // sent as an array of dictionaries.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    m_bus.connect(kPortalService, kPortalPath, kPortalNotification, QStringLiteral("ActionInvoked"), this,
                  SLOT(OnPortalActionInvoked(QString, QString, QVariantList)));
    const QList<QVariantMap> buttons{
        {{QStringLiteral("label"), OpenFolderLabel()}, {QStringLiteral("action"), kOpenFolderAction}}};
    QVariantMap notification{{QStringLiteral("title"), m_strText},
                             {QStringLiteral("buttons"), QVariant::fromValue(buttons)}};
    // The body key is left out entirely when there is no body text.
    if (!m_strBody.isEmpty())
        notification.insert(QStringLiteral("body"), m_strBody);
    QDBusMessage add = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalNotification,
                                                      QStringLiteral("AddNotification"));
    // AddNotification takes the application's own id for the notification and a dictionary of its
    // properties.
    add << kPortalNotificationId << notification;
    Await(m_bus.asyncCall(add, kCallTimeoutMs), &CBatchNotifier::OnPortalAdded);
}

void CBatchNotifier::OnPortalAdded(const QDBusPendingCall& call)
{
    // On success the notifier stays to wait for ActionInvoked. The portal sends it no close here,
    // so it lives until the action, a newer batch, or longestLifeMs.
    if (QDBusPendingReply<>(call).isError())
        deleteLater();
}

void CBatchNotifier::OnPortalActionInvoked(const QString& id, const QString& action, const QVariantList& /*parameter*/)
{
    // Every portal notifier hears this signal, but only g_pPortalNotifier is still alive to match
    // the shared id.
    if (id == kPortalNotificationId && action == kOpenFolderAction)
        OpenFolder();
}

void CBatchNotifier::OpenFolder()
{
    // The notifier is done after one action, whether or not a file manager opened the folder.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_strOutputFolder));
    deleteLater();
}

void CBatchNotifier::Await(const QDBusPendingCall& call, void (CBatchNotifier::*onReply)(const QDBusPendingCall&))
{
    // The watcher is a child of the notifier, so a call still out goes away with it.
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, onReply](QDBusPendingCallWatcher* finished) {
        // Deleted later, not at once, because this runs inside the watcher's own finished signal.
        finished->deleteLater();
        if (onReply)
            (this->*onReply)(*finished);
        else
            deleteLater();
    });
}
