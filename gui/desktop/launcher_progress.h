// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>

// The batch's overall progress on the application's launcher or task-bar entry, as the Unity launcher API
// signals it on the session bus. A desktop that does not listen ignores the signal; without a session bus
// nothing is sent.
class CLauncherProgress {
public:
    static constexpr int kMinIntervalMs = 250;  // the launcher needs no more than a few updates a second

    CLauncherProgress();
    ~CLauncherProgress();
    CLauncherProgress(const CLauncherProgress&) = delete;
    CLauncherProgress& operator=(const CLauncherProgress&) = delete;

    // `fraction` from 0 to 1; dropped when the last one went out less than kMinIntervalMs ago.
    void Show(double fraction);
    // Takes the progress off the entry; does nothing when none is shown.
    void Clear();

private:
    void Send(double fraction, bool bVisible);

    QDBusConnection m_bus;
    QElapsedTimer m_sinceLastSent;
    bool m_bVisible = false;
};
