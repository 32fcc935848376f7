// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/batch.h"

#include "widgets/report_ctrl.h"

#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"
#include "gui/filelist/problem_files_box.h"

#include <QHash>

#include <algorithm>

// Rows are matched by record address, not by index, because the list may have been sorted or added
// to while the batch ran.
void CNorvDlg::ShowBatchOutcomes(const std::shared_ptr<Batch>& batch, const BatchRecords& records)
{
    // Taken before the results: a file that ends between the two looks shows its outcome a moment later.
    const bool bEnded = batch->HasEnded();
    // Indices of tasks still in flight: they show an ending status now, and their real outcome on
    // a later call.
    std::vector<std::size_t> ending;
    if (!bEnded) {
        for (const FileInFlight& file : batch->FilesInFlight())
            ending.push_back(file.task);
        // FollowEndingBatches polls every 100 ms and calls this again, with the same records, once
        // HasEnded turns true.
        m_endingBatches.emplace_back(batch, records);
        if (!m_endingTimer.isActive())
            m_endingTimer.start(100);
    }
    // One pass finds every row: the list may have been sorted or added to while the batch ran.
    QHash<quintptr, int> rowOfRecord;
    const int rows = m_pList->CountItems(RS_ANY);
    rowOfRecord.reserve(rows);
    // Built once, so each lookup is a hash hit rather than a scan of every row for each task.
    for (int row = 0; row < rows; ++row)
        rowOfRecord.insert(m_pList->GetItemData(row), row);
    const auto rowOf = [&rowOfRecord](const FileItemInfo* record) {
        // -1 for records no longer listed, including the null entries that ForgetRow leaves for
        // rows removed meanwhile.
        return rowOfRecord.value(reinterpret_cast<quintptr>(record), -1);
    };

    const std::vector<FileResult> results = batch->Results();
    // Bounded by both sizes, so a results vector shorter than the task list never indexes past its
    // end.
    for (std::size_t task = 0; task < records.tasks.size() && task < results.size(); ++task) {
        const int row = rowOf(records.tasks[task]);
        if (row == -1)
            continue;
        if (std::find(ending.begin(), ending.end(), task) != ending.end()) {
            ShowRowStatus(row, StatusOfEnding(batch->m_tasks[task].m_strDest));
            continue;
        }
        // Source facts are taken before the status, so the size and duration columns are up to
        // date when the row shows its outcome.
        TakeSourceFacts(row, results[task]);
        ShowRowStatus(row, StatusOfResult(results[task]));
    }
    for (const FileItemInfo* record : records.skipped)
        if (const int row = rowOf(record); row != -1)
            ShowRowStatus(row, StatusOfSkipped(record->m_strProblem));
    UpdateStatusTexts();
}

void CNorvDlg::FollowEndingBatches()
{
    // Ended batches are moved out first and shown after the loop, keeping the iteration apart from
    // ShowBatchOutcomes, which can append to m_endingBatches.
    decltype(m_endingBatches) ended;
    for (auto it = m_endingBatches.begin(); it != m_endingBatches.end();) {
        if (it->first->HasEnded()) {
            ended.push_back(std::move(*it));
            it = m_endingBatches.erase(it);
        } else {
            ++it;
        }
    }
    // The timer stops once no batch is left to follow; ShowBatchOutcomes restarts it for the next
    // one.
    if (m_endingBatches.empty())
        m_endingTimer.stop();
    for (const auto& [batch, records] : ended)
        ShowBatchOutcomes(batch, records);
}

std::vector<std::shared_ptr<Batch>> CNorvDlg::BatchesEnding() const
{
    std::vector<std::shared_ptr<Batch>> batches;
    // Batches that have ended but not yet been collected by the next timer tick are left out.
    for (const auto& [batch, records] : m_endingBatches)
        if (!batch->HasEnded())
            batches.push_back(batch);
    return batches;
}

void CNorvDlg::TakeSourceFacts(int row, const FileResult& result)
{
    // Zero frames or a zero rate also keeps the duration division below from dividing by zero.
    if (result.m_nSourceFrames == 0 || result.m_nSourceRate == 0)
        return;  // the source never opened: the list keeps what it knew
    FileItemInfo& info = RowInfo(*m_pList, row);
    // For example, 44,100 frames in stereo give 88,200 samples.
    const std::uint64_t samples = result.m_nSourceFrames * result.m_nSourceChannels;
    // Bytes in binary megabytes: 3,145,728 bytes become 3.0.
    const double sizeMB = static_cast<double>(result.m_nSourceBytes) / 1048576.0;
    if (samples == info.m_nSamples && sizeMB == info.m_dSizeMB)
        return;
    const double duration = static_cast<double>(result.m_nSourceFrames) / result.m_nSourceRate;
    // Totals change by the difference, so they stay the sum over all rows: a row going from 3.0 to
    // 3.5 MB adds 0.5.
    m_dTotalSizeMB += sizeMB - info.m_dSizeMB;
    m_dTotalDuration += duration - info.m_dDuration;
    info.m_nSamples = samples;
    info.m_dSizeMB = sizeMB;
    info.m_dDuration = duration;
    m_pList->SetItemNumber(row, kColSize, sizeMB, 2);
    m_pList->SetItemText(row, kColDuration, DurationText(duration));
}

void CNorvDlg::ShowRowStatus(int row, const RowStatus& status)
{
    m_pList->SetItemText(row, kColStatus, status.text);
    m_pList->SetItemImage(row, kColStatus, StatusIconIndex(status.icon));
    m_pList->SetItemToolTip(row, kColStatus, status.toolTip);
}

int CNorvDlg::StatusIconIndex(QStyle::StandardPixmap icon)
{
    // Shares the file kinds' cache under keys no MIME type name takes.
    const QString key = QStringLiteral("status:%1").arg(static_cast<int>(icon));
    // Each standard icon is added to the image list only once; later rows reuse its index.
    if (const auto found = m_iconIndexByKind.constFind(key); found != m_iconIndexByKind.constEnd())
        return *found;
    m_smallIcons.append(style()->standardIcon(icon));
    // The new icon's index is its position, the last one in the list.
    const auto index = static_cast<int>(m_smallIcons.size() - 1);
    m_iconIndexByKind.insert(key, index);
    return index;
}

void CNorvDlg::TellNothingToConvert(const std::vector<SkippedSource>& skipped)
{
    QList<std::pair<QString, QString>> files;
    for (const SkippedSource& source : skipped)
        files.append({source.m_strPath, source.m_strReason});
    // The list pairs each path with the reason it was skipped, and the box is modal.
    CProblemFilesBox box(this, tr("None of these files can be converted:"), files);
    box.exec();
}
