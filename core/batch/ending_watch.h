// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <cstdint>

class Batch;

// Follows a batch that has been told to stop while its files in flight are closed and tagged, for a front
// end that waits for it before the program ends: when to say that files are still being finished, and
// when to give up on a worker that a disk holds without an answer. Any one thread.
class EndingWatch {
public:
    static constexpr std::uint32_t kNoticeAfterMs = 1000;
    static constexpr std::uint32_t kStuckAfterMs = 60000;

    EndingWatch(const Batch& batch, std::uint32_t now, std::uint32_t stuckAfterMs = kStuckAfterMs);

    // True once, when the batch is still ending kNoticeAfterMs after the watch began.
    bool NoticeDue(std::uint32_t now);
    // True when no stage has moved and no file has ended for `stuckAfterMs`.
    bool IsStuck(std::uint32_t now);
    // How many files are still being finished, and their outputs, which may be incomplete when the program
    // ends without them.
    int FilesLeft() const;
    QStringList OutputsLeft() const;

private:
    const Batch& m_batch;
    std::uint32_t m_dwStart;
    std::uint32_t m_dwStuckAfterMs;
    bool m_bNoticeGiven = false;
    std::uint64_t m_nLastMoves;
    int m_nLastFilesLeft;
    std::uint32_t m_dwLastMove;
};
