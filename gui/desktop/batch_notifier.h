// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusPendingCall;

// Tells a user who is not looking at Quorbel that a batch has ended: one desktop notification, with an
// "Open Folder" action where the notification server offers actions. Inside a sandbox the desktop portal
// shows it. Without a notification service nothing is shown and nothing is said.
class CBatchNotifier : public QObject {
    Q_OBJECT

public:
    // True when none of the application's windows is active: the user has minimised them or is in another
    // program, and would miss the end of a batch.
    static bool Unattended();
    // The notifier lives on its own, under the application, until the notification has been closed, so that
    // its action works after the window has gone. `body`, when given, says more under the text.
    static void Notify(const QString& text, const QString& outputFolder, const QString& body = QString());

    // The file whose presence tells that Quorbel runs in a sandbox, where the portal shows notifications.
    static QString sandboxMarker;
    // How long a notifier waits at most for its notification's action or close: an hour; tests shorten it.
    static int longestLifeMs;

private slots:
    void OnActionInvoked(uint id, const QString& action);
    void OnNotificationClosed(uint id, uint reason);
    void OnPortalActionInvoked(const QString& id, const QString& action, const QVariantList& parameter);

private:
    CBatchNotifier(QString text, QString outputFolder, QString body);

    void AskCapabilities();
    // Text from outside goes into the body escaped where the server reads markup there.
    void ShowNotification(bool bActions, bool bBodyMarkup);
    void AddPortalNotification();
    void OpenFolder();
    // Runs `onReply` when `call` ends.
    void Await(const QDBusPendingCall& call, void (CBatchNotifier::*onReply)(const QDBusPendingCall&));
    void OnCapabilities(const QDBusPendingCall& call);
    void OnNotified(const QDBusPendingCall& call);
    void OnPortalAdded(const QDBusPendingCall& call);

    const QString m_strText;
    const QString m_strBody;
    const QString m_strOutputFolder;
    QDBusConnection m_bus;
    uint m_nId = 0;
};
