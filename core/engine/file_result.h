// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// What became of one file of a batch.
enum class FileOutcome {
    NotStarted,
    Converted,
    ConvertedWithWarning,
    Failed,
    Cancelled,  // stopped by the user or the program's end: the part converted so far stays, tagged
};

// One task's outcome, filled by the batch driver as the file ends; the front ends show it.
struct FileResult {
    FileOutcome m_outcome = FileOutcome::NotStarted;
    QString m_strDest;  // the MP3 as it was named; empty when none stays on disk
    QString m_strReason;  // the file's first error line, or for a warning its first warning line
    // The source as the reader found it when it opened the file; 0 frames when it never opened.
    std::uint64_t m_nSourceFrames = 0;
    std::uint32_t m_nSourceChannels = 0;
    std::uint32_t m_nSourceRate = 0;
    std::uint64_t m_nSourceBytes = 0;
};

// A file a front end left out of a batch because it cannot be converted, with the reason.
struct SkippedSource {
    QString m_strPath;
    QString m_strReason;
};
