// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Whoever shows a batch: the progress window, the command-line front end, a test. The batch's workers call
// it from their own threads; it holds no state of the batch, only what it needs to show it. Every call but a
// synchronous progress report returns at once.
class BatchObserver {
public:
    virtual ~BatchObserver() = default;

    virtual void PostLog(const QString& line, int level) = 0;
    // The batch converted every file; not called for a batch that stopped or was cancelled.
    virtual void PostDone() = 0;
    // When `synchronous`, returns once the values are shown, or at once when the batch stops meanwhile: a
    // front end that is waiting for this very worker must never deadlock with it.
    virtual void DeliverProgress(float filePercent, float batchPercent, bool synchronous) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual void SetFileLabels(const QString& source, const QString& dest) = 0;
    virtual void StartClockTimer() = 0;
    // An error that deserves a message box of its own; the worker does not wait for it.
    virtual void PostErrorBox(const QString& text) = 0;
};
