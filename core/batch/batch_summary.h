// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/file_result.h"

#include <QString>

#include <cstddef>
#include <vector>

// How the files of a batch ended, counted once it is over.
struct BatchCounts {
    int m_nConverted = 0;  // the files with a warning among them
    int m_nWarned = 0;
    int m_nFailed = 0;
    int m_nCancelled = 0;
    int m_nNotStarted = 0;
    int m_nSkipped = 0;

    // Whether the batch has more to tell than that every file converted.
    bool IsWorthTelling() const { return m_nWarned + m_nFailed + m_nSkipped > 0; }
};

BatchCounts CountOutcomes(const std::vector<FileResult>& results, std::size_t skipped);

// "7 converted, 1 failed, 3 skipped", with the warnings, cancelled and unstarted files named where there are any.
QString SummaryText(const BatchCounts& counts);
