// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/open_requests.h"

#include "gui/filelist/main_window.h"

#include <QApplication>

#include <utility>

namespace {

constexpr int kRetryMs = 200;

}  // namespace

COpenRequests::COpenRequests(CNorvDlg& window) : QObject(&window), m_window(window)
{
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(kRetryMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &COpenRequests::AddWhenFree);
}

void COpenRequests::Add(const QList<QUrl>& files)
{
    if (files.isEmpty())
        return;
    m_pending << files;
    QMetaObject::invokeMethod(this, &COpenRequests::AddWhenFree, Qt::QueuedConnection);
}

void COpenRequests::AddWhenFree()
{
    if (m_pending.isEmpty())
        return;
    QWidget* pModal = QApplication::activeModalWidget();
    // Only the load the window runs holds them: a loader thread it has let go of ends by itself.
    if ((pModal && pModal != &m_window) || m_window.IsLoading()) {
        m_retryTimer.start();
        return;
    }
    m_window.AddDroppedFiles(std::exchange(m_pending, {}));
}
