// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

// Event numbers of the reports that workers post to the progress window.
inline constexpr QEvent::Type WM_CONVERT_PROGRESS = static_cast<QEvent::Type>(1124);
inline constexpr QEvent::Type WM_CONVERT_LOG = static_cast<QEvent::Type>(1125);
inline constexpr QEvent::Type WM_CONVERT_DONE = static_cast<QEvent::Type>(1129);

// Window-side work that workers ask for without touching widgets themselves; only the progress window
// posts and takes these.
inline constexpr QEvent::Type kCaptionEvent = static_cast<QEvent::Type>(QEvent::User + 300);
inline constexpr QEvent::Type kFileLabelsEvent = static_cast<QEvent::Type>(QEvent::User + 301);
inline constexpr QEvent::Type kClockTimerEvent = static_cast<QEvent::Type>(QEvent::User + 302);
inline constexpr QEvent::Type kErrorBoxEvent = static_cast<QEvent::Type>(QEvent::User + 303);

// A report that carries up to two texts and a number: a log line, a caption, the file labels, a box.
struct TextEvent : QEvent {
    TextEvent(QEvent::Type type, QString first, QString second = {}, int value = 0)
        : QEvent(type), strFirst(std::move(first)), strSecond(std::move(second)), nValue(value)
    {
    }
    QString strFirst;
    QString strSecond;
    int nValue;
};

// Lets a worker wait until its report has been shown. Qt deletes an event after delivery and deletes the
// pending events of a receiver that goes away, so signalling from the destructor releases the worker in
// every case.
struct ReportDelivery {
    std::mutex mutex;
    std::condition_variable signal;
    bool bDone = false;
};

// Both percentages; a synchronous report carries its delivery, which the worker waits on.
struct ProgressEvent : QEvent {
    ProgressEvent(float file, float batch, std::shared_ptr<ReportDelivery> delivery)
        : QEvent(WM_CONVERT_PROGRESS), fFile(file), fBatch(batch), pDelivery(std::move(delivery))
    {
    }
    ~ProgressEvent() override
    {
        if (!pDelivery)
            return;
        const std::lock_guard lock(pDelivery->mutex);
        pDelivery->bDone = true;
        pDelivery->signal.notify_all();
    }
    float fFile;
    float fBatch;
    std::shared_ptr<ReportDelivery> pDelivery;
};
