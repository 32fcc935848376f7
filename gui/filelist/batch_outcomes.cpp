// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/batch_state.h"

#include "widgets/report_ctrl.h"

#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"
#include "gui/filelist/problem_files_box.h"

#include <QHash>

void CNorvDlg::ShowBatchOutcomes(const CBatchState& batch, const BatchRecords& records)
{
    // One pass finds every row: the list may have been sorted or added to while the batch ran.
    QHash<quintptr, int> rowOfRecord;
    const int rows = m_pList->CountItems(RS_ANY);
    rowOfRecord.reserve(rows);
    for (int row = 0; row < rows; ++row)
        rowOfRecord.insert(m_pList->GetItemData(row), row);
    const auto rowOf = [&rowOfRecord](const FileItemInfo* record) {
        return rowOfRecord.value(reinterpret_cast<quintptr>(record), -1);
    };

    const std::vector<FileResult> results = batch.Results();
    for (std::size_t task = 0; task < records.tasks.size() && task < results.size(); ++task) {
        if (const int row = rowOf(records.tasks[task]); row != -1) {
            TakeSourceFacts(row, results[task]);
            ShowRowStatus(row, StatusOfResult(results[task]));
        }
    }
    for (const FileItemInfo* record : records.skipped)
        if (const int row = rowOf(record); row != -1)
            ShowRowStatus(row, StatusOfSkipped(record->m_strProblem));
    UpdateStatusTexts();
}

void CNorvDlg::TakeSourceFacts(int row, const FileResult& result)
{
    if (result.m_nSourceFrames == 0 || result.m_nSourceRate == 0)
        return;  // the source never opened: the list keeps what it knew
    FileItemInfo& info = RowInfo(*m_pList, row);
    const std::uint64_t samples = result.m_nSourceFrames * result.m_nSourceChannels;
    const double sizeMB = static_cast<double>(result.m_nSourceBytes) / 1048576.0;
    if (samples == info.m_nSamples && sizeMB == info.m_dSizeMB)
        return;
    const double duration = static_cast<double>(result.m_nSourceFrames) / result.m_nSourceRate;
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
    if (const auto found = m_iconIndexByKind.constFind(key); found != m_iconIndexByKind.constEnd())
        return *found;
    m_smallIcons.append(style()->standardIcon(icon));
    const auto index = static_cast<int>(m_smallIcons.size() - 1);
    m_iconIndexByKind.insert(key, index);
    return index;
}

void CNorvDlg::TellNothingToConvert(const std::vector<SkippedSource>& skipped)
{
    QList<std::pair<QString, QString>> files;
    for (const SkippedSource& source : skipped)
        files.append({source.m_strPath, source.m_strReason});
    CProblemFilesBox box(this, tr("None of these files can be converted:"), files);
    box.exec();
}
