#include "core/engine/batch_state.h"

CBatchState* g_pConvProg = nullptr;

void CBatchState::SetResult(std::size_t task, FileResult result)
{
    const std::lock_guard lock(m_resultsMutex);
    if (m_results.size() < m_tasks.size())
        m_results.resize(m_tasks.size());
    if (task < m_results.size())
        m_results[task] = std::move(result);
}

std::vector<FileResult> CBatchState::Results() const
{
    const std::lock_guard lock(m_resultsMutex);
    std::vector<FileResult> results = m_results;
    results.resize(m_tasks.size());
    return results;
}

void CBatchState::ClearResults()
{
    const std::lock_guard lock(m_resultsMutex);
    m_results.clear();
}
