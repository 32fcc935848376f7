// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/ordered_log.h"

#include "core/engine/batch_state.h"

#include <utility>

COrderedLog::COrderedLog(CBatchState& batch, std::size_t blocks) : m_batch(batch), m_blocks(blocks) {}

void COrderedLog::Post(std::size_t block, const QString& line, int level)
{
    const std::lock_guard lock(m_mutex);
    if (block == m_nHead)
        m_batch.PostLog(line, level);
    else
        m_blocks[block].held.emplace_back(line, level);
}

void COrderedLog::End(std::size_t block)
{
    const std::lock_guard lock(m_mutex);
    m_blocks[block].bEnded = true;
    while (m_nHead < m_blocks.size() && m_blocks[m_nHead].bEnded) {
        if (++m_nHead == m_blocks.size())
            break;
        // The next block now passes on: first what it has held, whose storage goes with it, so that a batch
        // of many files keeps none of it.
        for (const auto& [line, level] : std::exchange(m_blocks[m_nHead].held, {}))
            m_batch.PostLog(line, level);
    }
}
