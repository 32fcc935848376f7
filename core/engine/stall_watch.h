// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class CBatchState;
class CPipeline;

// Tells a conversion that has stopped moving from one that moves slowly. Every stage counts what it moves
// in the batch's m_nStageMoves and wraps the work that may block for long (a file read or write, an encode
// call) in a StageWork: a slow disk is still moving, only stages that all wait on one another are stalled.
class StallWatch {
public:
    static constexpr std::uint32_t kStallTimeoutMs = 10000;

    // Watches the batch of `pipeline`, whose file's log block gets the line that stops it.
    StallWatch(CPipeline& pipeline, std::uint32_t now);

    // Stops the batch with its error line once, for kStallTimeoutMs, no stage has moved, none was at work
    // and the batch was not paused. Called by whoever waits for the stages, with the current tick.
    void StopIfStalled(std::uint32_t now);

private:
    CPipeline& m_pipeline;
    CBatchState& m_batch;
    std::uint64_t m_nLastMoves;
    std::uint32_t m_dwLastProgress;
};

// Times a wait for the batch's threads from the moment the batch has stopped: Due holds each time `boundMs`
// has passed since the stop, or since it last held, so that the waiter can say so and go on or give up.
// While the batch runs it never holds.
class StoppedWaitTimer {
public:
    explicit StoppedWaitTimer(std::uint32_t boundMs) : m_dwBoundMs(boundMs) {}

    bool Due(const CBatchState& batch, std::uint32_t now);

private:
    std::uint32_t m_dwBoundMs;
    bool m_bStopSeen = false;
    std::uint32_t m_dwSince = 0;
};

// A block or a piece handed on by a stage that does no work that may block.
void CountStageMove(CBatchState& batch);

// A piece of stage work that may block; while it lasts the stage counts as moving, and its end is a move.
class StageWork {
public:
    explicit StageWork(CBatchState& batch);
    ~StageWork();

    StageWork(const StageWork&) = delete;
    StageWork& operator=(const StageWork&) = delete;

private:
    CBatchState& m_batch;
};
