// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/filelist/row_status.h"

#include <QCoreApplication>
#include <QFileInfo>

// Maps each outcome to a short cell text, a fuller tip and an icon; the cell names only the file
// and the tip the whole destination, so m_strDest "/out/a.mp3" gives "Converted: a.mp3" with the
// tip "Converted into /out/a.mp3".
RowStatus StatusOfResult(const FileResult& result)
{
    switch (result.m_outcome) {
    case FileOutcome::Converted:
        return {QCoreApplication::translate("FileList", "Converted: %1").arg(QFileInfo(result.m_strDest).fileName()),
                QCoreApplication::translate("FileList", "Converted into %1").arg(result.m_strDest),
                QStyle::SP_DialogApplyButton};
    case FileOutcome::ConvertedWithWarning:
        return {QCoreApplication::translate("FileList", "Converted with a warning: %1").arg(result.m_strReason),
                QCoreApplication::translate("FileList", "Converted into %1, with a warning: %2")
                    .arg(result.m_strDest, result.m_strReason),
                QStyle::SP_MessageBoxWarning};
    // Failed uses one text for both cell and tip; an empty reason gives the bare "Failed" rather
    // than "Failed: " with nothing after it.
    case FileOutcome::Failed: {
        const QString text = result.m_strReason.isEmpty()
            ? QCoreApplication::translate("FileList", "Failed")
            : QCoreApplication::translate("FileList", "Failed: %1").arg(result.m_strReason);
        return {text, text, QStyle::SP_MessageBoxCritical};
    }
    case FileOutcome::Cancelled: {
        // An empty destination means no output file was written, so the cell names none; with a
        // destination the tip says the partial file is kept, and the reason is appended in
        // brackets only when there is one.
        if (result.m_strDest.isEmpty())
            return {QCoreApplication::translate("FileList", "Cancelled"),
                    QCoreApplication::translate("FileList", "Cancelled before any sound was written"),
                    QStyle::SP_BrowserStop};
        QString tip =
            QCoreApplication::translate("FileList", "Cancelled; the part converted so far stays, tagged, in %1")
                .arg(result.m_strDest);
        if (!result.m_strReason.isEmpty())
            tip += QStringLiteral(" (%1)").arg(result.m_strReason);
        return {QCoreApplication::translate("FileList", "Cancelled, part kept: %1")
                    .arg(QFileInfo(result.m_strDest).fileName()),
                tip, QStyle::SP_BrowserStop};
    }
    // NotStarted, and any outcome value the switch does not name, leaves the switch and gets the
    // "Not started" status below.
    case FileOutcome::NotStarted: break;
    }
    return {QCoreApplication::translate("FileList", "Not started"),
            QCoreApplication::translate("FileList", "The batch ended before this file was started"),
            QStyle::SP_MessageBoxInformation};
}

// As for a converted file, the cell shows only the file name and the tip the whole path.
RowStatus StatusOfEnding(const QString& dest)
{
    return {
        QCoreApplication::translate("FileList", "Finishing: %1").arg(QFileInfo(dest).fileName()),
        QCoreApplication::translate("FileList", "The batch has stopped; %1 is still being closed and tagged").arg(dest),
        QStyle::SP_BrowserReload};
}

RowStatus StatusOfSkipped(const QString& reason)
{
    return {QCoreApplication::translate("FileList", "Skipped: %1").arg(reason),
            QCoreApplication::translate("FileList", "Skipped (cannot be converted): %1").arg(reason),
            QStyle::SP_DialogCancelButton};
}
