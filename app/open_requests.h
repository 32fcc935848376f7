// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>

class CNorvDlg;

// The files handed to the program from outside, by its own start or a later one, added to the main window's
// list as a drop adds them. No drop reaches the list while a dialog is open over the window or a load runs, so
// these wait meanwhile instead of stopping the load or changing the list under a batch.
class COpenRequests : public QObject {
    Q_OBJECT

public:
    // A child of `window`, living as long as it.
    explicit COpenRequests(CNorvDlg& window);

    // Queues `files`; they are added from the window's event loop, once the window takes input.
    void Add(const QList<QUrl>& files);

private:
    void AddWhenFree();

    CNorvDlg& m_window;
    QList<QUrl> m_pending;
    QTimer m_retryTimer;
};
