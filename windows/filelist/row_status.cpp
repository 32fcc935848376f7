// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/filelist/row_status.h"

#include <QFileInfo>

// Maps a file's outcome to a short cell text, a longer tooltip and a standard icon. Converted rows
// show only the destination's file name and leave the full path to the tooltip.
RowStatus StatusOfResult(const FileResult& result)
{
    switch (result.m_outcome) {
    case FileOutcome::Converted:
        return {QStringLiteral("Converted: %1").arg(QFileInfo(result.m_strDest).fileName()),
                QStringLiteral("Converted into %1").arg(result.m_strDest), QStyle::SP_DialogApplyButton};
    case FileOutcome::ConvertedWithWarning:
        return {QStringLiteral("Converted with a warning: %1").arg(result.m_strReason),
                QStringLiteral("Converted into %1, with a warning: %2").arg(result.m_strDest, result.m_strReason),
                QStyle::SP_MessageBoxWarning};
    case FileOutcome::Failed: {
        // An empty reason gives plain "Failed", and the same text serves as both cell and tooltip.
        const QString text = result.m_strReason.isEmpty() ? QStringLiteral("Failed")
                                                          : QStringLiteral("Failed: %1").arg(result.m_strReason);
        return {text, text, QStyle::SP_MessageBoxCritical};
    }
    case FileOutcome::Cancelled: {
        // An empty destination means nothing was written, so there is no partial file to name.
        if (result.m_strDest.isEmpty())
            return {QStringLiteral("Cancelled"), QStringLiteral("Cancelled before any sound was written"),
                    QStyle::SP_BrowserStop};
        QString tip = QStringLiteral("Cancelled; the part converted so far stays, tagged, in %1").arg(result.m_strDest);
        if (!result.m_strReason.isEmpty())
            tip += QStringLiteral(" (%1)").arg(result.m_strReason);
        return {QStringLiteral("Cancelled, part kept: %1").arg(QFileInfo(result.m_strDest).fileName()), tip,
                QStyle::SP_BrowserStop};
    }
    // NotStarted, and any value outside the listed enumerators, falls through to the final return
    // below.
    case FileOutcome::NotStarted: break;
    }
    return {QStringLiteral("Not started"), QStringLiteral("The batch ended before this file was started"),
            QStyle::SP_MessageBoxInformation};
}

// Rows that were never attempted take the reason in both texts, under the cancel-button icon.
RowStatus StatusOfSkipped(const QString& reason)
{
    return {QStringLiteral("Skipped: %1").arg(reason), QStringLiteral("Skipped (cannot be converted): %1").arg(reason),
            QStyle::SP_DialogCancelButton};
}
