// SPDX-License-Identifier: GPL-3.0-or-later

// Adding 10,000 WAV files to the file list: the longest stall of the window thread while the loader runs
// (the largest gap between 5 ms timer ticks), the whole load beside a bare sf_open/sf_close loop over the
// same files, and the final sort and colouring; then the commands on every row: Select all with its
// selection text, Remove of every other row, Remove all.
#include "core/platform/native_path.h"

#include "widgets/report_ctrl.h"

#include "gui/filelist/main_window.h"

#include "tests/support/wav_fixture.h"

#include <sndfile.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kFiles = 10000;

double BareProbeMs(const QStringList& paths)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString& path : paths) {
        SF_INFO info{};
        if (SNDFILE* file = sf_open(platform::NarrowPath(path).constData(), SFM_READ, &info))
            sf_close(file);
    }
    return clock.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    QTemporaryDir dir;
    QStringList paths;
    const std::vector<int> samples(800 * 2, 1 << 28);
    for (int i = 0; i < kFiles; ++i) {
        paths.append(dir.filePath(QStringLiteral("track %1.wav").arg(i, 5, 10, QLatin1Char('0'))));
        WriteSoundFile(paths.back(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 8000, samples);
    }
    BareProbeMs(paths);  // warm the page cache for both runs
    const double bareMs = BareProbeMs(paths);

    CNorvDlg dlg;
    dlg.chooseFiles = [&paths](QWidget*) { return paths; };
    dlg.show();

    QEventLoop loop;
    QElapsedTimer sinceTick;
    qint64 longestGapNs = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.start();
        if (dlg.List()->CountItems(RS_ANY) == kFiles && dlg.windowTitle() == QStringLiteral("Quorbel"))
            loop.quit();
    });
    QElapsedTimer loadClock;
    loadClock.start();
    QTimer::singleShot(0, &dlg, [&] {
        sinceTick.start();
        ticker.start(5);
        dlg.OnAddFiles();
    });
    loop.exec();
    const double loadMs = loadClock.nsecsElapsed() / 1e6;
    dlg.WaitForLoaderThread();

    QElapsedTimer sortClock;
    sortClock.start();
    dlg.List()->SortRows(0, kFiles - 1, true);
    const double sortMs = sortClock.nsecsElapsed() / 1e6;

    std::printf("rows loaded                    : %d\n", dlg.List()->CountItems(RS_ANY));
    std::printf("bare sf_open/sf_close loop     : %8.1f ms\n", bareMs);
    std::printf("Add Files, whole load          : %8.1f ms (%.2f x the bare loop, target <= 2)\n", loadMs,
                loadMs / bareMs);
    std::printf("longest window-thread stall    : %8.1f ms (target <= 50)\n", longestGapNs / 1e6);
    std::printf("final sort and colouring       : %8.1f ms (target < 200)\n", sortMs);

    const auto timed = [](const auto& command) {
        QElapsedTimer clock;
        clock.start();
        command();
        return clock.nsecsElapsed() / 1e6;
    };
    std::printf("Select all and selection text  : %8.1f ms\n", timed([&] { dlg.OnSelectAll(); }));
    dlg.List()->SetAllItemStates(RS_ANY, 0);
    for (int row = 0; row < kFiles; row += 2)
        dlg.List()->SetItemStates(row, RS_SELECTED);
    std::printf("Remove, every other row        : %8.1f ms\n", timed([&] { dlg.OnRemove(); }));
    std::printf("Remove all                     : %8.1f ms\n", timed([&] { dlg.OnRemoveAll(); }));
    return 0;
}
