#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class QDBusPendingCall;

// Keeps the computer from suspending or going idle while held. Asks the desktop portal first and logind
// second; where neither answers, nothing is held and nothing is said. Every call is asynchronous, so a bus
// that is slow to answer never holds up the window.
class CSleepInhibitor : public QObject {
    Q_OBJECT

public:
    static constexpr int kCallTimeoutMs = 5000;

    CSleepInhibitor();
    ~CSleepInhibitor() override;

    void Take();
    void Release();

private:
    void AskPortal();
    void AskLogind();
    // Runs `onReply` when `call` ends; the answer is let go at once when Release came meanwhile.
    void Await(const QDBusPendingCall& call, void (CSleepInhibitor::*onReply)(const QDBusPendingCall&));
    void OnPortalReply(const QDBusPendingCall& call);
    void OnLogindReply(const QDBusPendingCall& call);

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    bool m_bWanted = false;
    bool m_bAsking = false;  // a call is out; its answer decides what is held
    QString m_strPortalRequest;  // the portal's request handle; closing it ends the inhibition
    QDBusUnixFileDescriptor m_logindLock;  // logind inhibits while this descriptor is open
};
