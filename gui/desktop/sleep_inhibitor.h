// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class QDBusPendingCall;

// How the desktop portal names a window that asks it for something: "x11:" and the window's id in hex on
// X11; empty where the platform gives no id the portal can use (Wayland needs an exported handle).
QString PortalParentWindow(const QString& platformName, quintptr windowId);

// Keeps the computer from suspending or going idle while held. Asks the desktop portal first and logind
// second; where neither answers, nothing is held and nothing is said. Every call is asynchronous, so a bus
// that is slow to answer never holds up the window.
class CSleepInhibitor : public QObject {
    Q_OBJECT

public:
    static constexpr int kCallTimeoutMs = 5000;

    // `callTimeoutMs`: how long a call may take before the next service is asked; a test shortens it.
    explicit CSleepInhibitor(int callTimeoutMs = kCallTimeoutMs);
    ~CSleepInhibitor() override;

    void Take();
    void Release();

    QString parentWindow;  // the portal's name of the window the inhibition is for (PortalParentWindow)

private:
    void AskPortal();
    void AskLogind();
    // Runs `onReply` when `call` ends; the answer is let go at once when Release came meanwhile.
    void Await(const QDBusPendingCall& call, void (CSleepInhibitor::*onReply)(const QDBusPendingCall&));
    void OnPortalReply(const QDBusPendingCall& call);
    void OnLogindReply(const QDBusPendingCall& call);

    // The portal may grant a request after our call has given up on it, or after we have gone: the request
    // path is known before the answer, from our handle_token, so that it can be closed then.
    void CloseAskedPortalRequest();

    const int m_nCallTimeoutMs;
    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    bool m_bWanted = false;
    bool m_bAsking = false;  // a call is out; its answer decides what is held
    QString m_strPortalRequest;  // the portal's request handle; closing it ends the inhibition
    QString m_strAskedPortalRequest;  // the request a portal call that is out will make
    QDBusUnixFileDescriptor m_logindLock;  // logind inhibits while this descriptor is open
};
