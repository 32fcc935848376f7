// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

class CBatchState;

// The log of a batch whose files convert side by side: each file's lines form a block, and the blocks reach
// the batch whole and in list order. The block of the first file that has not ended passes on as its lines
// come; a later block is held until every block before it has ended. Any thread.
class COrderedLog {
public:
    COrderedLog(CBatchState& batch, std::size_t blocks);

    void Post(std::size_t block, const QString& line, int level);
    // No line of `block` follows.
    void End(std::size_t block);

private:
    struct Block {
        std::vector<std::pair<QString, int>> held;
        bool bEnded = false;
    };

    CBatchState& m_batch;
    std::mutex m_mutex;
    std::vector<Block> m_blocks;
    std::size_t m_nHead = 0;  // the block that passes on
};
