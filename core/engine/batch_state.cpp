// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/batch_state.h"

#include <algorithm>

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

void CBatchState::BeginFileInFlight(std::size_t task, const QString& source, const QString& dest,
                                    const CPipelineState& pipelineState)
{
    const std::lock_guard lock(m_inFlightMutex);
    InFlightEntry entry{FileInFlight(), &pipelineState};
    entry.file.task = task;
    entry.file.source = source;
    entry.file.dest = dest;
    const auto at = std::find_if(m_inFlight.begin(), m_inFlight.end(),
                                 [task](const InFlightEntry& other) { return other.file.task > task; });
    m_inFlight.insert(at, std::move(entry));
}

void CBatchState::EndFileInFlight(std::size_t task)
{
    const std::lock_guard lock(m_inFlightMutex);
    std::erase_if(m_inFlight, [task](const InFlightEntry& entry) { return entry.file.task == task; });
}

std::vector<FileInFlight> CBatchState::FilesInFlight() const
{
    const std::lock_guard lock(m_inFlightMutex);
    std::vector<FileInFlight> files;
    files.reserve(m_inFlight.size());
    for (const InFlightEntry& entry : m_inFlight) {
        FileInFlight& file = files.emplace_back(entry.file);
        const CPipelineState& state = *entry.pState;
        file.samplesDone = state.m_nFileSamplesDone.load(std::memory_order_relaxed);
        file.samplesTotal = state.m_nFileSamplesTotal.load(std::memory_order_relaxed);
        file.secondsDone = state.m_fFileSecondsDone.load(std::memory_order_relaxed);
        file.startTick = state.m_dwFileStartTick.load(std::memory_order_relaxed);
    }
    return files;
}
