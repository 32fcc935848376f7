// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/filelist/file_row.h"

#include "widgets/report_ctrl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>

// Entries follow the kCol enum order, since columns are inserted by index; Type's widest word is
// "Unknown" because invalid rows show it there.
const std::array<FileListColumn, kFileListColumnCount> kFileListColumns{{
    {QT_TRANSLATE_NOOP("FileList", "Name"), kReportAlignLeft, 150},
    {QT_TRANSLATE_NOOP("FileList", "Path"), kReportAlignLeft, 150},
    {QT_TRANSLATE_NOOP("FileList", "Type"), kReportAlignRight, 65, QT_TRANSLATE_NOOP("FileList", "Unknown")},
    {QT_TRANSLATE_NOOP("FileList", "Size(MB)"), kReportAlignRight, 85},
    {QT_TRANSLATE_NOOP("FileList", "Last Modified"), kReportAlignRight, 120},
    {QT_TRANSLATE_NOOP("FileList", "Duration"), kReportAlignRight, 88},
    {QT_TRANSLATE_NOOP("FileList", "Frequency"), kReportAlignRight, 96},
    {QT_TRANSLATE_NOOP("FileList", "Channel"), kReportAlignRight, 88, QT_TRANSLATE_NOOP("FileList", "2 (Stereo)")},
    {QT_TRANSLATE_NOOP("FileList", "Status"), kReportAlignLeft, 300},
}};

FileItemInfo& RowInfo(const CReportCtrl& list, int row)
{
    // The row's item data must hold a FileItemInfo pointer, as set when a loaded row is added;
    // otherwise this dereferences whatever value the row carries.
    return *reinterpret_cast<FileItemInfo*>(list.GetItemData(row));
}

ReportOwnerRules FileListRules()
{
    ReportOwnerRules rules;
    rules.numericColumns = {kColSize, kColFrequency, kColChannel};
    // Size sorts by megabytes and Frequency by sample rate; any other column falls through to the
    // channel count.
    rules.sortNumber = [](quintptr record, int column) {
        const auto& info = *reinterpret_cast<const FileItemInfo*>(record);
        switch (column) {
        case kColSize: return info.m_dSizeMB;
        case kColFrequency: return static_cast<double>(info.m_nSampleRate);
        default: return static_cast<double>(info.m_nChannels);
        }
    };
    rules.isUnreadable = [](quintptr record) { return reinterpret_cast<const FileItemInfo*>(record)->m_bInvalid != 0; };
    rules.unreadableColor = ReportRgb(255, 225, 241);
    // The file name and its folder are always shown.
    rules.alwaysShownColumns = kColPath + 1;
    rules.menuSeparatorBefore = kColSize;
    return rules;
}

QString ModifiedText(const QDateTime& time)
{
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) : QString();
}

QString DurationText(double seconds)
{
    // Truncates toward zero before splitting: 3725.9 s gives 3725, shown as "01:02:05".
    const auto whole = static_cast<long long>(seconds);
    return QString::asprintf("%02lld:%02lld:%02lld", whole / 3600, whole % 3600 / 60, whole % 60);
}

QString ChannelText(std::uint32_t channels)
{
    switch (channels) {
    case 1: return QCoreApplication::translate("FileList", "1 (Mono)");
    case 2: return QCoreApplication::translate("FileList", "2 (Stereo)");
    default: return QString::number(channels);
    }
}

QString FileIdentity(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // canonicalFilePath is empty when the file or a link's target is missing; the absolute path
    // keeps such a file identifiable.
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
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
    // Keeps the trailing slash: "/a/b/c.wav" shows "/a/b/".
    row.texts[kColPath] = row.fullPath.left(row.fullPath.lastIndexOf(u'/') + 1);
    // By the name alone: what is no regular file is never read, since a FIFO's read waits.
    row.iconKind = found.isFile() ? QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name()
                                  : kNotRegularIconKind;
    // Bytes to MiB: 5242880 bytes gives 5.0.
    info.m_dSizeMB = static_cast<double>(static_cast<std::uint64_t>(found.size())) / 1048576.0;
    // With no dot, lastIndexOf gives -1, so the whole name is uppercased: "README" shows "README",
    // "take.wav" shows "WAV".
    row.texts[kColType] = fileName.mid(fileName.lastIndexOf(u'.') + 1).toUpper();
    row.texts[kColModified] = ModifiedText(found.lastModified());

    info.m_strIdentity = FileIdentity(row.fullPath);

    // Every problem makes the row invalid; its Type cell tells why.
    const SourceProblem problem = ProbeSource(row.fullPath, info);
    // The type comes from the name alone, so it is set whether or not probing found a problem.
    info.m_nType = FileTypeOf(fileName);
    row.headerUnreadable = problem == SourceProblem::UnreadableHeader;
    if (problem != SourceProblem::None)
        info.m_bInvalid = 1;
    // An invalid row shows only name, path, "Unknown", size and modified time; duration, channels
    // and frequency stay empty.
    if (info.m_bInvalid != 0) {
        row.texts[kColType] = QCoreApplication::translate("FileList", "Unknown");
        return row;
    }
    // Durations under one whole second leave the cell empty instead of "00:00:00".
    if (static_cast<long long>(info.m_dDuration) != 0)
        row.texts[kColDuration] = DurationText(info.m_dDuration);
    row.texts[kColChannel] = ChannelText(info.m_nChannels);
    row.texts[kColFrequency] = QCoreApplication::translate("FileList", "%1 Hz").arg(info.m_nSampleRate);
    return row;
}
