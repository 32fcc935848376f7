// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/batch_summary.h"

#include <QCoreApplication>

// Each result lands in exactly one outcome bucket, and the `skipped` count is taken as given
// rather than found in the results.
BatchCounts CountOutcomes(const std::vector<FileResult>& results, std::size_t skipped)
{
    BatchCounts counts;
    counts.m_nSkipped = static_cast<int>(skipped);
    for (const FileResult& result : results) {
        switch (result.m_outcome) {
        // A file converted with a warning falls through and is also counted as converted, so
        // m_nWarned is part of m_nConverted: two clean files and one warned file give 3 converted,
        // 1 warned.
        case FileOutcome::ConvertedWithWarning: ++counts.m_nWarned; [[fallthrough]];
        case FileOutcome::Converted: ++counts.m_nConverted; break;
        case FileOutcome::Failed: ++counts.m_nFailed; break;
        case FileOutcome::Cancelled: ++counts.m_nCancelled; break;
        case FileOutcome::NotStarted: ++counts.m_nNotStarted; break;
        }
    }
    return counts;
}

QString SummaryText(const BatchCounts& counts)
{
    // Converted, failed and skipped always appear, even at zero, while warnings, cancelled and
    // unstarted appear only when nonzero, e.g. "2 converted, 0 failed, 1 cancelled, 0 skipped".
    QString text = QCoreApplication::translate("Conversion", "%1 converted").arg(counts.m_nConverted);
    if (counts.m_nWarned > 0)
        text += QCoreApplication::translate("Conversion", " (%1 with a warning)").arg(counts.m_nWarned);
    text += QCoreApplication::translate("Conversion", ", %1 failed").arg(counts.m_nFailed);
    if (counts.m_nCancelled > 0)
        text += QCoreApplication::translate("Conversion", ", %1 cancelled").arg(counts.m_nCancelled);
    if (counts.m_nNotStarted > 0)
        text += QCoreApplication::translate("Conversion", ", %1 not started").arg(counts.m_nNotStarted);
    return text + QCoreApplication::translate("Conversion", ", %1 skipped").arg(counts.m_nSkipped);
}
