// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/batch/source_probe.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// One column of the file list as the main window inserts it; the width is the default without a saved layout.
struct FileListColumn {
    const char* heading;  // the English source; the list shows its translation
    int format;
    int width;
    const char* widestWord = nullptr;  // the widest fixed text its cells show, if it has any
};

enum : int {
    kColName,
    kColPath,
    kColType,
    kColSize,
    kColModified,
    kColDuration,
    kColFrequency,
    kColChannel,
    kColStatus,  // what the last batch made of the file
    kFileListColumnCount
};

extern const std::array<FileListColumn, kFileListColumnCount> kFileListColumns;

// The icon kind of whatever is no regular file: it gets the plain file image, looked up without the file.
inline const QString kNotRegularIconKind = QStringLiteral("inode/x-not-regular");

// A listed file as the loader thread read it: everything its row shows, so that the window fills the row
// without touching the file.
struct LoadedRow {
    std::array<QString, kFileListColumnCount> texts;  // the Size column is shown from info.m_dSizeMB
    FileItemInfo info;
    QString fullPath;
    QString iconKind;  // the MIME type by extension, or kNotRegularIconKind
    bool headerUnreadable = false;  // a WAV file libsndfile cannot read: the window names it when the load ends
};

// Loader thread: stats, opens and probes `path`; nothing for a path that is gone or is a folder. A FIFO, a
// device or a socket is an invalid row, never opened.
std::optional<LoadedRow> ReadLoadedRow(const QString& path);

// What FileItemInfo::m_strIdentity holds for the file at `path`; it reads the file system, following links.
QString FileIdentity(const QString& path);

class CReportCtrl;
class QDateTime;
struct ReportOwnerRules;

// The record behind a row of the file list (its user value).
FileItemInfo& RowInfo(const CReportCtrl& list, int row);
// What the list is told of the file list: Size, Frequency and Channel sort by the record's numbers, an
// invalid record marks its row unreadable, and the heading menu separates the columns from Size on.
ReportOwnerRules FileListRules();
// A last-write time as the list shows it: local time, "yyyy/MM/dd HH:mm:ss"; empty when invalid.
QString ModifiedText(const QDateTime& time);

// "%02d:%02d:%02d" of the whole seconds (truncated toward zero).
QString DurationText(double seconds);
// "1 (Mono)", "2 (Stereo)", otherwise the count.
QString ChannelText(std::uint32_t channels);
