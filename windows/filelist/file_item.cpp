/*
 * Builds and shows the rows of the file list. ReadLoadedRow turns a path into a LoadedRow of cell
 * texts, an icon kind and a FileItemInfo, and CNorvDlg::AddLoadedRow inserts that row, storing a
 * heap copy of the info as the row's item data. RowInfo and the sort rules from FileListRules read
 * that pointer back, so every row must have gone through AddLoadedRow. AddLoadedRow also adds each
 * row to the running count, size and duration shown in the first status pane, while the second
 * pane sums the selected rows afresh on every update.
 */
#include "windows/filelist/file_item.h"

#include "windows/filelist/main_window.h"
#include "windows/filelist/status_pane.h"
#include "ui/report_ctrl.h"

#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>

const std::array<FileListColumn, kFileListColumnCount> kFileListColumns{{
    {u"Name", kReportAlignLeft, 150},
    {u"Path", kReportAlignLeft, 150},
    {u"Type", kReportAlignRight, 65},
    {u"Size(MB)", kReportAlignRight, 85},
    {u"Last Modified", kReportAlignRight, 120},
    {u"Duration", kReportAlignRight, 88},
    {u"Frequency", kReportAlignRight, 96},
    {u"Channel", kReportAlignRight, 88},
}};

namespace {

// Colours the Type cell of rows whose source could not be used.
constexpr ReportColor kUnknownTypeColor = ReportRgb(255, 0, 0);

}  // namespace

FileItemInfo& RowInfo(const CReportCtrl& list, int row)
{
    // Precondition: the row's item data is the FileItemInfo pointer that AddLoadedRow stored.
    return *reinterpret_cast<FileItemInfo*>(list.GetItemData(row));
}

ReportOwnerRules FileListRules()
{
    ReportOwnerRules rules;
    rules.numericColumns = {kColSize, kColFrequency, kColChannel};
    rules.sortNumber = [](quintptr record, int column) {
        const auto& info = *reinterpret_cast<const FileItemInfo*>(record);
        switch (column) {
        case kColSize:
            return info.m_dSizeMB;
        case kColFrequency:
            return static_cast<double>(info.m_nSampleRate);
        default:
            // Only the three numeric columns reach this lambda, so the default case stands for
            // kColChannel.
            return static_cast<double>(info.m_nChannels);
        }
    };
    rules.isUnreadable = [](quintptr record) { return reinterpret_cast<const FileItemInfo*>(record)->m_bInvalid != 0; };
    rules.menuSeparatorBefore = kColSize;
    return rules;
}

QString ModifiedText(const QDateTime& time)
{
    // An invalid time gives an empty text, and AddLoadedRow then leaves the cell unset.
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) : QString();
}

QString DurationText(double seconds)
{
    // Truncates the seconds, so 3725.9 becomes 3725 and prints as 01:02:05. The hours are not
    // capped; %02 is only a minimum width.
    const auto whole = static_cast<long long>(seconds);
    return QString::asprintf("%02lld:%02lld:%02lld", whole / 3600, whole % 3600 / 60, whole % 60);
}

QString ChannelText(std::uint32_t channels)
{
    switch (channels) {
    case 1:
        return QStringLiteral("1 (Mono)");
    case 2:
        return QStringLiteral("2 (Stereo)");
    default:
        return QString::number(channels);
    }
}

QString TotalsText(int fileCount, double sizeMB, double duration)
{
    if (fileCount == 0)
        return QStringLiteral("No file");
    // For example, 3 files of 12.5 MB lasting 250 seconds give "3 file(s)   12.50 MB   00:04:10".
    return QString::asprintf("%d file(s)   %.2f MB   ", fileCount, sizeMB) + DurationText(duration);
}

QString SelectionText(int selected, double sizeMB, double duration)
{
    if (selected <= 0)
        return QStringLiteral("No file selected");
    return QString::asprintf("%d file(s) selected, %.2f MB   ", selected, sizeMB) + DurationText(duration);
}

std::optional<LoadedRow> ReadLoadedRow(const QString& path)
{
    const QFileInfo found(path);
    if (!found.exists() || found.isDir())
        return std::nullopt;
    LoadedRow row;
    FileItemInfo& info = row.info;
    row.fullPath = found.absoluteFilePath();
    const QString fileName = found.fileName();
    row.texts[kColName] = fileName;
    // Keeps the trailing slash, so "/a/b/c.wav" gets the Path "/a/b/".
    row.texts[kColPath] = row.fullPath.left(row.fullPath.lastIndexOf(u'/') + 1);
    // By the name alone: what is no regular file is never read, since a FIFO's read waits.
    row.iconKind = found.isFile() ? QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name()
                                  : kNotRegularIconKind;
    // The byte count is divided by 2^20 to give mebibytes.
    info.m_dSizeMB = static_cast<double>(static_cast<std::uint64_t>(found.size())) / 1048576.0;
    // Without a dot, lastIndexOf gives -1 and mid(0) keeps the whole name, so "readme" shows as
    // "README".
    row.texts[kColType] = fileName.mid(fileName.lastIndexOf(u'.') + 1).toUpper();
    row.texts[kColModified] = ModifiedText(found.lastModified());

    // A header libsndfile cannot read is told in a box; every problem makes the row invalid.
    const SourceProblem problem = ProbeSource(row.fullPath, info);
    info.m_nType = FileTypeOf(fileName);
    row.headerUnreadable = problem == SourceProblem::UnreadableHeader;
    if (problem != SourceProblem::None)
        info.m_bInvalid = 1;
    if (info.m_bInvalid != 0) {
        row.texts[kColType] = QStringLiteral("Unknown");
        // Invalid rows keep empty Duration, Channel and Frequency cells.
        return row;
    }
    // A length under one whole second leaves Duration blank.
    if (static_cast<long long>(info.m_dDuration) != 0)
        row.texts[kColDuration] = DurationText(info.m_dDuration);
    row.texts[kColChannel] = ChannelText(info.m_nChannels);
    row.texts[kColFrequency] = QStringLiteral("%1 Hz").arg(info.m_nSampleRate);
    return row;
}

int CNorvDlg::SmallIconIndex(const QString& kind)
{
    // Files of one kind share one image, looked up once: the lookup decodes the theme's images. It goes by
    // the kind's name, never by the file, which only the loader thread touches.
    if (const auto found = m_iconIndexByKind.constFind(kind); found != m_iconIndexByKind.constEnd())
        return *found;
    // Icons fall back from the type's theme icon to its generic icon and then to the plain file
    // icon. Non-regular files and unknown kinds get the plain icon directly.
    const QIcon plain = QFileIconProvider().icon(QAbstractFileIconProvider::File);
    const QMimeType type = QMimeDatabase().mimeTypeForName(kind);
    m_smallIcons.append(kind == kNotRegularIconKind || !type.isValid()
                            ? plain
                            : QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), plain)));
    // The index is the icon's position in m_smallIcons, so that list must only grow, or cached
    // indexes would point at the wrong images.
    const auto index = static_cast<int>(m_smallIcons.size() - 1);
    m_iconIndexByKind.insert(kind, index);
    return index;
}

void CNorvDlg::AddLoadedRow(const LoadedRow& loaded)
{
    // Inserting at the current count appends the row at the end.
    const int row = m_pList->InsertItem(m_pList->CountItems(RS_ANY), QString());
    m_pList->SetItemData(row, reinterpret_cast<quintptr>(new FileItemInfo(loaded.info)));
    for (int column = 0; column < kFileListColumnCount; ++column) {
        if (!loaded.texts[column].isEmpty())
            m_pList->SetItemText(row, column, loaded.texts[column]);
    }
    m_pList->SetItemImage(row, kColName, SmallIconIndex(loaded.iconKind));
    // The size cell is set as a number with two decimals rather than through texts.
    m_pList->SetItemNumber(row, kColSize, loaded.info.m_dSizeMB, 2);
    if (loaded.info.m_bInvalid != 0)
        m_pList->SetItemTextColor(row, kColType, kUnknownTypeColor, true);
    ++m_nFileCount;
    m_dTotalSizeMB += loaded.info.m_dSizeMB;
    m_dTotalDuration += loaded.info.m_dDuration;
}

void CNorvDlg::TellHeaderUnreadable(const QString& fullPath)
{
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, QStringLiteral("Error : could not open file : %1").arg(fullPath),
                    QMessageBox::Ok, this);
    // exec blocks until the box is dismissed.
    box.exec();
}

QString CNorvDlg::ListTotalsText() const
{
    return TotalsText(m_nFileCount, m_dTotalSizeMB, m_dTotalDuration);
}

void CNorvDlg::ShowListTotals()
{
    const QString text = ListTotalsText();
    m_pStatusPanes[0]->setText(text);
    // The tooltip repeats the text so that a pane too narrow to show it all still shows it in
    // full.
    m_pStatusPanes[0]->setToolTip(text);
}

void CNorvDlg::UpdateStatusTexts()
{
    // Row colours are reapplied first, then both panes are refreshed.
    m_pList->ApplyRowColors(false);
    ShowListTotals();
    UpdateSelectionText();
}

void CNorvDlg::UpdateSelectionText()
{
    int selected = 0;
    double sizeMB = 0;
    double duration = 0;
    // The sums start from zero each time, so removed or deselected rows drop out.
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
