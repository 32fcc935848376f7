// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class CPipeline;
struct CPipelineState;

// Tells a conversion that has stopped moving from one that moves slowly, one pipeline at a time. Every stage
// counts what it moves in its pipeline's m_nStageMoves and wraps the work that may block for long (a file
// read or write, an encode call) in a StageWork: a slow disk is still moving, only stages that all wait on
// one another are stalled.
class StallWatch {
public:
    // Watches `pipeline`, whose file's log block gets the line that fails it.
    StallWatch(CPipeline& pipeline, std::uint32_t now);

    // Fails the pipeline's file with its error line once, for the batch's m_nStallTimeoutMs, none of its stages
    // has moved,
    // none was at work and the batch was not paused. Called by whoever waits for the stages, with the current
    // tick. The other pipelines' files go on as after any failure.
    void StopIfStalled(std::uint32_t now);

private:
    CPipeline& m_pipeline;
    std::uint64_t m_nLastMoves;
    std::uint32_t m_dwLastProgress;
};

// Times a wait for a worker from the moment its work was stopped: Due holds each time `boundMs` has passed
// since the stop, or since it last held, so that the waiter can say so and go on or give up. While the work
// goes on it never holds.
class StoppedWaitTimer {
public:
    explicit StoppedWaitTimer(std::uint32_t boundMs) : m_dwBoundMs(boundMs) {}

    bool Due(bool bStopped, std::uint32_t now);

private:
    std::uint32_t m_dwBoundMs;
    bool m_bStopSeen = false;
    std::uint32_t m_dwSince = 0;
};

// A block or a piece handed on by a stage that does no work that may block.
void CountStageMove(CPipeline& pipeline);

// A piece of stage work that may block; while it lasts the stage counts as moving, and its end is a move.
class StageWork {
public:
    explicit StageWork(CPipeline& pipeline);
    ~StageWork();

    StageWork(const StageWork&) = delete;
    StageWork& operator=(const StageWork&) = delete;

private:
    CPipeline& m_pipeline;
};
