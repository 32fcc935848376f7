// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/batch.h"
#include "core/batch/task_builder.h"
#include "core/platform/folder_path.h"
#include "core/settings/encoder_settings.h"

#include "widgets/literal_text.h"
#include "widgets/report_ctrl.h"

#include "gui/batch/progress_window.h"
#include "gui/desktop/desktop_bus.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// Where the file manager offers none: what the shell's sheet would say first.
void ShowOwnProperties(QWidget* owner, const QString& fullPath)
{
    const QFileInfo file(fullPath);
    ShowLiteralMessage(owner, QMessageBox::Information, QCoreApplication::translate("CNorvDlg", "Properties"),
                       QCoreApplication::translate("CNorvDlg", "%1\n\nLocation: %2\nSize: %3 bytes\nModified: %4")
                           .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()),
                                QString::number(file.size()), ModifiedText(file.lastModified())));
}

}  // namespace

QString CNorvDlg::FullPathOf(int row) const
{
    return m_pList->GetItemText(row, kColPath) + m_pList->GetItemText(row, kColName);
}

void CNorvDlg::RemoveRow(int row)
{
    FileItemInfo* info = &RowInfo(*m_pList, row);
    ForgetRow(*info);
    delete info;
    m_pList->DeleteItem(row, false);
}

void CNorvDlg::ForgetRow(const FileItemInfo& info)
{
    // A batch still ending takes its outcomes to its rows later: a record freed now must not be taken for
    // the row of a new record that gets its address.
    for (auto& [batch, records] : m_endingBatches)
        for (std::vector<FileItemInfo*>* recordList : {&records.tasks, &records.skipped})
            std::replace_if(
                recordList->begin(), recordList->end(), [&info](const FileItemInfo* record) { return record == &info; },
                nullptr);
    m_listedFiles.remove(info.m_strIdentity);
    --m_nFileCount;
    m_dTotalSizeMB -= info.m_dSizeMB;
    m_dTotalDuration -= info.m_dDuration;
}

std::vector<int> CNorvDlg::RowsOf(unsigned filter) const
{
    if (filter == RS_SELECTED)
        return m_pList->GetSelectedRows();
    std::vector<int> rows(static_cast<std::size_t>(m_pList->CountItems(RS_ANY)));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

void CNorvDlg::RemoveRows(unsigned filter)
{
    // The load ends first, so that no loaded row arrives halfway through the removal.
    StopLoad();
    m_bLoading.store(1, std::memory_order_release);
    // One pass over the records, then one bulk delete: row by row from the top costs the square of the rows.
    std::vector<std::unique_ptr<FileItemInfo>> removed;
    for (const int row : RowsOf(filter))
        removed.emplace_back(&RowInfo(*m_pList, row));
    for (const auto& info : removed)
        ForgetRow(*info);
    m_pList->DeleteItems(filter);
    UpdateStatusTexts();
    m_bLoading.store(0, std::memory_order_release);
}

void CNorvDlg::OnRemove()
{
    RemoveRows(RS_SELECTED);
}

void CNorvDlg::OnRemoveAll()
{
    RemoveRows(RS_ANY);
}

void CNorvDlg::OnSelectAll()
{
    StopLoad();
    m_bLoading.store(1, std::memory_order_release);
    m_pList->SetAllItemStates(RS_ANY, RS_SELECTED);
    m_bLoading.store(0, std::memory_order_release);
    UpdateSelectionText();
}

void CNorvDlg::OnOpen()
{
    const int row = m_pList->FindNextItem(RS_SELECTED);
    if (row == -1)
        return;
    const QString fullPath = FullPathOf(row);
    if (QFileInfo::exists(fullPath)) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fullPath)))
            QMessageBox::warning(this, kAppTitle,
                                 tr("There is no application associated with the given file name extension."));
        return;
    }
    // The box and the end of a running load may move the row: it is found again by its record.
    const FileItemInfo* info = &RowInfo(*m_pList, row);
    if (QMessageBox::warning(this, kAppTitle, tr("File NOT Found!  Remove It from the List?"),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    StopLoad();
    const int rowNow = RowOf(info);
    if (rowNow == -1)
        return;
    m_bLoading.store(1, std::memory_order_release);
    RemoveRow(rowNow);
    UpdateStatusTexts();
    m_bLoading.store(0, std::memory_order_release);
}

int CNorvDlg::RowOf(const FileItemInfo* info) const
{
    const auto record = reinterpret_cast<quintptr>(info);
    for (int row = 0; row < m_pList->CountItems(RS_ANY); ++row)
        if (m_pList->GetItemData(row) == record)
            return row;
    return -1;
}

void CNorvDlg::OnProperties()
{
    const int row = m_pList->FindNextItem(RS_SELECTED);
    if (row == -1)
        return;
    const QString fullPath = FullPathOf(row);
    const QDBusConnection bus = DesktopBus(QDBusConnection::SessionBus);
    // Without a session bus no call can answer, not even with an error.
    if (!bus.isConnected()) {
        ShowOwnProperties(this, fullPath);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    call << QStringList{QUrl::fromLocalFile(fullPath).toString()} << QString();
    // Asynchronous, so a file manager that is slow to start never freezes the list.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, fullPath](QDBusPendingCallWatcher* done) {
        if (done->isError())
            ShowOwnProperties(this, fullPath);
        done->deleteLater();
    });
}

void CNorvDlg::OnRename()
{
    const int row = m_pList->FindNextItem(RS_SELECTED);
    if (row == -1)
        return;
    m_pList->editOldText = m_pList->GetItemText(row, kColName);
    m_pList->StartEdit(row, kColName);
}

void CNorvDlg::OnEditCommitted(int row, int column)
{
    if (column != kColName)
        return;
    const QString folder = m_pList->GetItemText(row, kColPath);
    const QString oldName = m_pList->editOldText;
    const QString newName = m_pList->GetItemText(row, kColName);
    const QString newPath = folder + newName;
    FileItemInfo& info = RowInfo(*m_pList, row);
    // A name is renamed within its folder only: "/" or ".." would move the file (and its MP3) elsewhere.
    const bool bPlainName =
        newName != u"." && newName != u".." && !newName.contains(u'/') && !newName.contains(QChar(u'\0'));
    // QFile::rename refuses an existing target, as the platform's move does.
    QFile file(folder + oldName);
    if (!bPlainName || !file.rename(newPath)) {
        // While the box is open a load may end and sort: the row is found again by its record.
        ShowLiteralMessage(this, QMessageBox::NoIcon, kAppTitle, tr("Fail to Rename File!"),
                           bPlainName ? file.errorString()
                                      : tr("A file name cannot be \".\" or \"..\", nor hold \"/\" or a null "
                                           "character."));
        if (const int rowNow = RowOf(&info); rowNow != -1)
            m_pList->SetItemText(rowNow, kColName, oldName);
        return;
    }
    // From now on the file is known by its new path; a renamed link still leads to the same file.
    m_listedFiles.remove(info.m_strIdentity);
    info.m_strIdentity = FileIdentity(newPath);
    m_listedFiles.insert(info.m_strIdentity);
}

void CNorvDlg::OnContextMenu(const QPoint& position)
{
    if (!m_pList->indexAt(position).isValid())
        return;
    QMenu menu(this);
    QAction* convert = menu.addAction(tr("Convert Selected\tShift+F3"), this, [this] { ConvertFiles(true); });
    convert->setData(ID_CONVERT_SELECTED);
    menu.addAction(tr("Open"), this, &CNorvDlg::OnOpen)->setData(ID_FILE_OPEN);
    menu.addAction(tr("Properties"), this, &CNorvDlg::OnProperties)->setData(ID_FILE_PROPERTIES);
    menu.setDefaultAction(convert);
    // The style draws the default item bold; the menu sizes an item by its action's font.
    QFont bold = menu.font();
    bold.setBold(true);
    convert->setFont(bold);
    menu.exec(m_pList->viewport()->mapToGlobal(position));
}

void CNorvDlg::OnDoubleClick()
{
    if (m_pList->CountItems(RS_SELECTED) != 0)
        ConvertFiles(true);
}

void CNorvDlg::ConvertFiles(bool selectedOnly)
{
    if (!IsListFree())
        return;
    if (!selectedOnly && m_pList->CountItems(RS_ANY) == 0)
        return;
    const auto batch = std::make_shared<Batch>();
    batch->m_bKeepGoing = g_encoderSettings.KeepGoing == 1;
    batch->m_nJobs = FilesAtOnce();
    if (!QFileInfo::exists(g_encoderSettings.DesDir))
        CreateFolderPath(g_encoderSettings.DesDir);
    // The records behind the tasks, in task order, and behind the rows left out: the batch's outcomes go back
    // to them, wherever the rows are by then.
    BatchRecords records;
    for (const int row : RowsOf(selectedOnly ? RS_SELECTED : RS_ANY)) {
        FileItemInfo& info = RowInfo(*m_pList, row);
        if (info.m_bInvalid != 0) {
            batch->m_skipped.push_back({FullPathOf(row), info.m_strProblem});
            records.skipped.push_back(&info);
            continue;
        }
        CConversionTask task = BuildConversionTask(FullPathOf(row), m_pList->GetItemText(row, kColName), info);
        batch->m_nBatchSamplesTotal += task.m_nTotalSamples;
        batch->m_tasks.push_back(std::move(task));
        records.tasks.push_back(&info);
    }
    if (batch->m_tasks.empty()) {
        if (!batch->m_skipped.empty())
            TellNothingToConvert(batch->m_skipped);
        return;
    }
    {
        CConvProg progress(batch, this);
        m_pRunningBatch = &progress;
        if (runBatch)
            runBatch(progress);
        else
            progress.exec();
        m_pRunningBatch = nullptr;
    }
    ShowBatchOutcomes(batch, records);
}
