// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the system's requests to end the program (SIGTERM, as at logout or shutdown; SIGINT; SIGHUP, when
// the terminal goes) into a Qt signal on the thread that made the object, so that the program ends as its
// user would end it instead of dying with files half written. One object per process; while it lives those
// signals no longer end the process by themselves.
class CQuitSignals : public QObject {
    Q_OBJECT

public:
    explicit CQuitSignals(QObject* parent = nullptr);
    ~CQuitSignals() override;

signals:
    // Once per request that arrives; `signalNumber` names it.
    void quitRequested(int signalNumber);

private:
    void OnReadable();

    QSocketNotifier* m_pNotifier = nullptr;
};
