// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/filelist/status_texts.h"

#include "widgets/report_ctrl.h"

#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"
#include "gui/filelist/status_pane.h"

#include <QCoreApplication>

// A zero count gives "No file" whatever the size and duration; otherwise the size takes two
// decimals, so 3 files of 12.3 MB give "3 file(s)   12.30 MB   " followed by DurationText of the
// duration.
QString TotalsText(int fileCount, double sizeMB, double duration)
{
    if (fileCount == 0)
        return QCoreApplication::translate("FileList", "No file");
    return QCoreApplication::translate("FileList", "%1 file(s)   %2 MB   ").arg(fileCount).arg(sizeMB, 0, 'f', 2) +
        DurationText(duration);
}

// A negative count counts as no selection too, so it never shows as a file count.
QString SelectionText(int selected, double sizeMB, double duration)
{
    if (selected <= 0)
        return QCoreApplication::translate("FileList", "No file selected");
    return QCoreApplication::translate("FileList", "%1 file(s) selected, %2 MB   ")
               .arg(selected)
               .arg(sizeMB, 0, 'f', 2) +
        DurationText(duration);
}

QString CNorvDlg::ListTotalsText() const
{
    return TotalsText(m_nFileCount, m_dTotalSizeMB, m_dTotalDuration);
}

void CNorvDlg::ShowListTotals()
{
    const QString text = ListTotalsText();
    m_pStatusPanes[0]->setText(text);
    m_pStatusPanes[0]->setToolTip(text);
}

// Recolours the rows, then refreshes panes 0 and 1; pane 2, the settings summary, is left as it
// is.
void CNorvDlg::UpdateStatusTexts()
{
    m_pList->ApplyRowColors(false);
    ShowListTotals();
    UpdateSelectionText();
}

void CNorvDlg::UpdateSelectionText()
{
    int selected = 0;
    double sizeMB = 0;
    double duration = 0;
    // The selection's count, size and duration are summed afresh from the selected rows on each
    // call rather than kept as running totals, so they follow any change of selection.
    for (const int row : m_pList->GetSelectedRows()) {
        const FileItemInfo& info = RowInfo(*m_pList, row);
        ++selected;
        sizeMB += info.m_dSizeMB;
        duration += info.m_dDuration;
    }
    const QString text = SelectionText(selected, sizeMB, duration);
    m_pStatusPanes[1]->setText(text);
    // The tooltip follows, or it would still name a selection that is gone.
    m_pStatusPanes[1]->setToolTip(text);
}
