// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/batch_state.h"

#include <algorithm>

void CBatchState::AttachObserver(BatchObserver& observer)
{
    const std::unique_lock lock(m_observerMutex);
    m_pObserver = &observer;
}

void CBatchState::DetachObserver()
{
    // The write lock waits until every report holding the read lock has returned, so once this
    // returns no call into the old observer is still running and none can start.
    const std::unique_lock lock(m_observerMutex);
    m_pObserver = nullptr;
}

bool CBatchState::BeginConvertingFile()
{
    // BeginConvertingFile and StopAfterFailure both take this lock, so a failure's check of the
    // converting count and a new file's start never interleave.
    const std::lock_guard lock(m_failureRuleMutex);
    if (!IsRunning() || m_bFileFailed.IsSet())
        return false;
    // A file is counted only while the batch runs and no file has failed, so StopAfterFailure sees
    // every file that got past this check.
    m_nFilesConverting.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

void CBatchState::StopAfterFailure()
{
    const std::lock_guard lock(m_failureRuleMutex);
    m_bFileFailed.Set(true);
    // Files converting beside the failed one finish first; alone, it is the end of the batch.
    if (m_nFilesConverting.load(std::memory_order_acquire) <= 1)
        m_bRunning.Set(false);
}

template <typename Call>
void CBatchState::Report(Call call) const
{
    // Reports from several workers may run at once under the shared lock. A synchronous
    // DeliverProgress keeps the lock while it waits, so DetachObserver waits for it too.
    const std::shared_lock lock(m_observerMutex);
    if (m_pObserver)
        call(*m_pObserver);
}

void CBatchState::PostLog(const QString& line, int level) const
{
    Report([&](BatchObserver& observer) { observer.PostLog(line, level); });
}

void CBatchState::PostDone() const
{
    Report([](BatchObserver& observer) { observer.PostDone(); });
}

void CBatchState::DeliverProgress(float filePercent, float batchPercent, bool synchronous) const
{
    Report([&](BatchObserver& observer) { observer.DeliverProgress(filePercent, batchPercent, synchronous); });
}

void CBatchState::SetCaption(const QString& caption) const
{
    Report([&](BatchObserver& observer) { observer.SetCaption(caption); });
}

void CBatchState::SetFileLabels(const QString& source, const QString& dest) const
{
    Report([&](BatchObserver& observer) { observer.SetFileLabels(source, dest); });
}

void CBatchState::StartClockTimer() const
{
    Report([](BatchObserver& observer) { observer.StartClockTimer(); });
}

void CBatchState::PostErrorBox(const QString& text) const
{
    Report([&](BatchObserver& observer) { observer.PostErrorBox(text); });
}

void CBatchState::SetResult(std::size_t task, FileResult result)
{
    const std::lock_guard lock(m_resultsMutex);
    // The results grow to one entry per task on the first write, with entries not yet written left
    // NotStarted. For example, with three tasks and no results, SetResult(1, r) makes three
    // entries and fills the second. An index at or past the task count is dropped.
    if (m_results.size() < m_tasks.size())
        m_results.resize(m_tasks.size());
    if (task < m_results.size())
        m_results[task] = std::move(result);
}

std::vector<FileResult> CBatchState::Results() const
{
    const std::lock_guard lock(m_resultsMutex);
    std::vector<FileResult> results = m_results;
    // Resized so that the copy always holds one entry per task, even before any SetResult or after
    // ClearResults.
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
    // Inserting before the first entry with a higher task keeps the list in task order. For
    // example, with entries for tasks 2 and 5, task 3 goes between them; a repeated task goes
    // after its equal.
    const auto at = std::find_if(m_inFlight.begin(), m_inFlight.end(),
                                 [task](const InFlightEntry& other) { return other.file.task > task; });
    m_inFlight.insert(at, std::move(entry));
}

void CBatchState::EndFileInFlight(std::size_t task)
{
    const std::lock_guard lock(m_inFlightMutex);
    // Every entry for the task is removed, duplicates included.
    std::erase_if(m_inFlight, [task](const InFlightEntry& entry) { return entry.file.task == task; });
}

std::vector<FileInFlight> CBatchState::FilesInFlight() const
{
    const std::lock_guard lock(m_inFlightMutex);
    std::vector<FileInFlight> files;
    files.reserve(m_inFlight.size());
    for (const InFlightEntry& entry : m_inFlight) {
        FileInFlight& file = files.emplace_back(entry.file);
        // The pipeline state is read while the lock is held. The four relaxed loads may come from
        // slightly different moments.
        const CPipelineState& state = *entry.pState;
        file.samplesDone = state.m_nFileSamplesDone.load(std::memory_order_relaxed);
        file.samplesTotal = state.m_nFileSamplesTotal.load(std::memory_order_relaxed);
        file.secondsDone = state.m_fFileSecondsDone.load(std::memory_order_relaxed);
        file.startTick = state.m_dwFileStartTick.load(std::memory_order_relaxed);
    }
    return files;
}
