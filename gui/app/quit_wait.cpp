// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/quit_wait.h"

#include "core/batch/batch.h"
#include "core/platform/tick.h"

#include "gui/app/quit_signals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <cstdio>

bool WaitForBatchesToEnd(const std::vector<std::shared_ptr<Batch>>& batches, CQuitSignals& quitSignals,
                         std::uint32_t stuckAfterMs)
{
    const auto ended = [&batches] {
        return std::all_of(batches.begin(), batches.end(), [](const auto& batch) { return batch->HasEnded(); });
    };
    // Nothing to wait for: no loop, no timer and no window.
    if (ended())
        return true;
    std::vector<EndingWatch> watches;
    // All watches share one start tick, so their stuck and notice times count from the same
    // moment.
    const std::uint32_t start = platform::TickCount();
    for (const auto& batch : batches)
        watches.emplace_back(*batch, start, stuckAfterMs);
    const auto filesLeft = [&watches] {
        int files = 0;
        for (const EndingWatch& watch : watches)
            files += watch.FilesLeft();
        return files;
    };

    QEventLoop loop;
    bool bGaveUp = false;
    // A further quit request and a stall both end the loop the same way, marked as giving up.
    const auto giveUp = [&] {
        bGaveUp = true;
        loop.quit();
    };
    QObject::connect(&quitSignals, &CQuitSignals::quitRequested, &loop, giveUp);
    std::unique_ptr<QProgressDialog> notice;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (ended()) {
            loop.quit();
            return;
        }
        const std::uint32_t now = platform::TickCount();
        // bStuck stays true only if every watch is stuck; bNoticeDue turns true if any watch says
        // so. Each call comes before the && or ||, so every watch is asked on each tick.
        bool bStuck = true;
        bool bNoticeDue = false;
        for (EndingWatch& watch : watches) {
            bStuck = watch.IsStuck(now) && bStuck;
            bNoticeDue = watch.NoticeDue(now) || bNoticeDue;
        }
        // With two batches, one stalled and one still moving, the wait goes on.
        if (bStuck) {
            giveUp();
            return;
        }
        // The notice is made on the first tick one is due and then kept until the wait ends.
        if (bNoticeDue && !notice) {
            notice = std::make_unique<QProgressDialog>();
            // Nothing to press and no close box: the wait ends when the files are done.
            notice->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            notice->setWindowTitle(QGuiApplication::applicationDisplayName());
            notice->setCancelButton(nullptr);
            // A range of 0 to 0 shows a busy indicator instead of a percentage; a minimum duration
            // of 0 shows it at once.
            notice->setRange(0, 0);
            notice->setMinimumDuration(0);
            notice->show();
        }
        // Once shown, the count of files left is refreshed on every tick.
        if (notice)
            notice->setLabelText(
                QCoreApplication::translate(
                    "QuitWait", "Closing and tagging the files in flight before Quorbel ends. Files left: %1")
                    .arg(filesLeft()));
    });
    // Checks every 100 ms; between checks the loop serves the window thread's events.
    poll.start(100);
    loop.exec();
    // The loop ends through ended() or through giveUp, and only giveUp sets bGaveUp.
    if (!bGaveUp)
        return true;
    std::fputs("quorbel: quitting without waiting further; these files may be incomplete:\n", stderr);
    for (const EndingWatch& watch : watches)
        for (const QString& output : watch.OutputsLeft())
            std::fprintf(stderr, "  %s\n", qUtf8Printable(output));
    return false;
}
