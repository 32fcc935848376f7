// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <map>

// What was learnt about a listed file when it was added; the convert commands build tasks from it.
struct FileItemInfo {
    std::int32_t m_bInvalid = 0;  // first, so that the list can colour invalid rows by it
    std::uint8_t m_nType = 0;  // g_fileTypes code; 0 for an unknown extension
    std::uint32_t m_nSampleRate = 0;
    std::uint32_t m_nChannels = 0;
    std::uint64_t m_nSamples = 0;  // frames x channels
    double m_dSizeMB = 0;
    double m_dDuration = 0;  // seconds
    // Why the file cannot be converted, as SourceProblemText words it; empty for a valid row.
    QString m_strProblem;
    // The file as the list tells files apart: its canonical path, or its absolute path when it cannot be
    // resolved. The main window lists each file once.
    QString m_strIdentity;
    // Where under the output folder its MP3 goes: the folders between a given or dropped folder and the file,
    // ending in "/"; empty for a file added on its own.
    QString m_strSubFolder;
};

inline constexpr std::uint8_t kFileTypeWav = 1;

// Upper-case extension (without the dot) to file type code.
extern const std::map<QString, std::uint8_t> g_fileTypes;

// The type code of a file name's extension (the text after its last dot, or the whole name), 0 if unknown.
std::uint8_t FileTypeOf(const QString& fileName);

// 1 when the file could NOT be opened for reading, 0 when it could. Only a regular file (or a symbolic link
// to one) is ever opened: a FIFO, a device, a socket or a folder gives 1 without being opened.
int CanOpenForReading(const QString& path);

// Fills channels, rate, samples and duration from the file's header; false when libsndfile cannot open it
// or it is no regular file, which is never opened.
bool ProbeAudioHeader(const QString& path, FileItemInfo& info);

// What keeps a file from being converted: the first problem found, in the order of the checks.
enum class SourceProblem {
    None,
    Missing,
    NotRegularFile,  // a folder, FIFO, device or socket: never opened
    NotWav,  // by its extension
    CannotOpen,  // a regular file that cannot be opened for reading
    UnreadableHeader,  // opens, but libsndfile cannot read it
    NoChannels,
    NoSampleRate,
    NoFrames,
};

// Why a file with `problem` cannot be converted, in the words both front ends show; empty for None.
// `sndfileReason` is libsndfile's own reason, shown for UnreadableHeader.
QString SourceProblemText(SourceProblem problem, const QString& sndfileReason = QString());

// Checks a file as both front ends list it, filling `info` (type, header and m_strProblem) as far as the checks
// get. A WAV file whose header reads is opened once; only when it does not is the plain open tried, to tell the
// two apart.
SourceProblem ProbeSource(const QString& path, FileItemInfo& info);
