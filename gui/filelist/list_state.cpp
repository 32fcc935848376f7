// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/filelist/list_state.h"

#include "widgets/app_profile.h"
#include "widgets/report_ctrl.h"

#include "gui/filelist/file_row.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("FileList");
const QString kColumnEntry = QStringLiteral("Column");
const QString kSortEntry = QStringLiteral("SortEx");

// Without a stored layout a column is at least as wide as its heading and its widest fixed text in the
// user's language, so that no translation comes out cut.
int DefaultWidth(const CReportCtrl& list, const FileListColumn& def, const QString& heading)
{
    const QHeaderView* header = list.horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = heading;
    int width = std::max(def.width,
                         header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width());
    if (def.widestWord)
        width = std::max(width, list.TextWidthHint(QCoreApplication::translate("FileList", def.widestWord)));
    return width;
}

}  // namespace

void LoadColumnLayout(CReportCtrl& list)
{
    const std::optional<QByteArray> stored = GetProfileBinary(kSection, kColumnEntry);
    const std::vector<ColumnLayoutEntry> entries =
        stored ? UnpackColumnLayout(*stored) : std::vector<ColumnLayoutEntry>{};
    for (std::size_t column = 0; column < kFileListColumns.size(); ++column) {
        const FileListColumn& def = kFileListColumns[column];
        const QString heading = QCoreApplication::translate("FileList", def.heading);
        const int width = column < entries.size() ? entries[column].width : DefaultWidth(list, def, heading);
        list.InsertColumn(static_cast<int>(column), heading, def.format, width);
    }
    for (std::size_t column = 0; column < entries.size() && column < kFileListColumns.size(); ++column)
        if (entries[column].visible == 0)
            list.ShowColumn(static_cast<int>(column), false);
}

void LoadSortKeys(CReportCtrl& list)
{
    const std::optional<QByteArray> stored = GetProfileBinary(kSection, kSortEntry);
    list.sortInfo = stored ? UnpackSortInfo(*stored) : QList<ColumnSortInfo>{};
    // A profile written elsewhere or by hand may hold more keys than a header click ever keeps.
    if (list.sortInfo.size() > CReportCtrl::kMaxSortKeys)
        list.sortInfo.resize(CReportCtrl::kMaxSortKeys);
    if (list.sortInfo.isEmpty())
        list.sortInfo = {ColumnSortInfo{0, 1}};
}

void SaveListState(const CReportCtrl& list)
{
    WriteProfileBinary(kSection, kColumnEntry, PackColumnLayout(list.GetColumnLayout()));
    WriteProfileBinary(kSection, kSortEntry, PackSortInfo(list.sortInfo));
}
