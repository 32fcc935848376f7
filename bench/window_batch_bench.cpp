// SPDX-License-Identifier: GPL-3.0-or-later

// A batch converted in the progress window, built and run as the convert command runs it, one file at a time
// and with its automatic number of files at once, beside quorbel-convert with its default on the same files:
// the batch times, the time per file at the batch's start and end, and each window run's peak memory. Each
// window run is a process of its own (this program again, with --window), so that its peak is its own.
#include "core/batch/batch.h"
#include "core/platform/cpu_count.h"
#include "core/settings/encoder_settings.h"

#include "gui/app/application_setup.h"
#include "gui/batch/progress_window.h"

#include "tests/support/probed_task.h"
#include "tests/support/run_tool.h"
#include "tests/support/wav_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int kDefaultFiles = 3000;
constexpr int kEdgeFiles = 100;  // files averaged at the start and at the end of the batch

double Mean(const std::vector<double>& values, std::size_t first, std::size_t count)
{
    first = std::min(first, values.size());
    count = std::min(count, values.size() - first);
    if (count == 0)
        return 0;
    const auto begin = values.begin() + static_cast<std::ptrdiff_t>(first);
    return std::accumulate(begin, begin + static_cast<std::ptrdiff_t>(count), 0.0) / static_cast<double>(count);
}

// The batch's "Total time elapsed" line, as the batch driver wrote it into a log.
double TotalFromLog(const QStringList& lines)
{
    static const QRegularExpression totalLine(QStringLiteral("Total time elapsed ([0-9.]+) secs"));
    for (const QString& line : lines) {
        if (const auto match = totalLine.match(line); match.hasMatch())
            return match.captured(1).toDouble();
    }
    return 0;
}

QStringList Sources(const QString& folder)
{
    QStringList sources;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name))
        sources << QDir(folder).filePath(name);
    return sources;
}

double RunCommandLine(const QStringList& sources, const QString& output)
{
    // The window's settings: rate and channels from each source, 128 kbit/s; jobs left at the default.
    const QStringList options{QStringLiteral("-o"), output,
                              QStringLiteral("-r"), QStringLiteral("auto"),
                              QStringLiteral("-c"), QStringLiteral("auto"),
                              QStringLiteral("-b"), QStringLiteral("128")};
    const ToolResult result =
        RunTool(QCoreApplication::applicationDirPath() + QStringLiteral("/quorbel-convert"), options + sources);
    if (result.exitCode != 0)
        std::fprintf(stderr, "quorbel-convert ended with %d: %s\n", result.exitCode, result.err.constData());
    return TotalFromLog(QString::fromUtf8(result.out).split(u'\n'));
}

struct WindowFigures {
    double batchSeconds = 0;  // from the first title to "Finished Converting"
    double loggedSeconds = 0;  // the batch driver's own total in the log
    double firstFiles = 0;  // mean seconds per file from one title to the next, at the start and the end
    double lastFiles = 0;
    double peakMB = 0;
};

// The window as the convert command builds it, with `jobs` files at once, run modally; "Finish" is clicked
// once it shows. Runs in the --window process.
WindowFigures RunWindow(const QStringList& sources, const QString& output, int jobs)
{
    g_encoderSettings = EncoderSettings{};
    g_encoderSettings.DesDir = output + u'/';
    QWidget owner;
    owner.show();
    const auto batch = std::make_shared<Batch>();
    batch->m_nJobs = jobs;
    for (const QString& source : sources) {
        batch->m_tasks.push_back(ProbedTask(source));
        batch->m_nBatchSamplesTotal += batch->m_tasks.back().m_nTotalSamples;
    }
    CConvProg progress(batch, &owner);

    // What the user sees: the title turns to the next file, then to "Finished Converting".
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> titleNs;
    QObject::connect(&progress, &QWidget::windowTitleChanged, &progress, [&](const QString& title) {
        titleNs.push_back(clock.nsecsElapsed());
        if (title != QStringLiteral("Finished Converting"))
            return;
        QTimer::singleShot(0, &progress, [&progress] {
            for (QPushButton* button : progress.findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Finish"))
                    button->click();
            }
        });
    });
    progress.exec();

    std::vector<double> fileSeconds;
    for (std::size_t i = 1; i < titleNs.size(); ++i)
        fileSeconds.push_back(static_cast<double>(titleNs[i] - titleNs[i - 1]) / 1e9);
    WindowFigures figures;
    figures.batchSeconds = std::accumulate(fileSeconds.begin(), fileSeconds.end(), 0.0);
    figures.firstFiles = Mean(fileSeconds, 0, kEdgeFiles);
    figures.lastFiles =
        Mean(fileSeconds, fileSeconds.size() - std::min<std::size_t>(fileSeconds.size(), kEdgeFiles), kEdgeFiles);
    const QAbstractItemModel* log = progress.findChild<QAbstractItemView*>(QStringLiteral("log"))->model();
    QStringList lines;
    for (int row = 0; row < log->rowCount(); ++row)
        lines.append(log->index(row, 3).data().toString());
    figures.loggedSeconds = TotalFromLog(lines);
    return figures;
}

// The --window process: converts the sources of `folder` into `output` and prints its figures on one line.
int WindowProcess(const QString& folder, const QString& output, int jobs)
{
    WindowFigures figures = RunWindow(Sources(folder), output, jobs);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figures.peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::printf("%f %f %f %f %f\n", figures.batchSeconds, figures.loggedSeconds, figures.firstFiles, figures.lastFiles,
                figures.peakMB);
    return 0;
}

WindowFigures RunWindowProcess(const QString& folder, const QString& output, int jobs)
{
    const ToolResult result = RunTool(QCoreApplication::applicationFilePath(),
                                      {QStringLiteral("--window"), folder, output, QString::number(jobs)});
    WindowFigures figures;
    const QStringList values = QString::fromUtf8(result.out).trimmed().split(u'\n').last().split(u' ');
    if (result.exitCode != 0 || values.size() != 5) {
        std::fprintf(stderr, "the window run ended with %d: %s\n", result.exitCode, result.err.constData());
        return figures;
    }
    figures.batchSeconds = values[0].toDouble();
    figures.loggedSeconds = values[1].toDouble();
    figures.firstFiles = values[2].toDouble();
    figures.lastFiles = values[3].toDouble();
    figures.peakMB = values[4].toDouble();
    return figures;
}

void PrintWindow(const char* name, const WindowFigures& window, double commandLine)
{
    std::printf("%-24s: %7.2f s as shown (%.2f x quorbel-convert), %7.2f s as logged, %.4f / %.4f s per file "
                "over the first / last %d, peak %.1f MB\n",
                name, window.batchSeconds, window.batchSeconds / commandLine, window.loggedSeconds, window.firstFiles,
                window.lastFiles, kEdgeFiles, window.peakMB);
}

}  // namespace

// window_batch_bench [FILES [SECONDS [mixed]]]: FILES (3,000) tones of SECONDS (1) each, 44.1 kHz stereo, or
// with "mixed" every second one at 48 kHz.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool windowProcess = argc == 5 && std::strcmp(argv[1], "--window") == 0;
    QTemporaryDir config;
    if (!windowProcess)
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.filePath(QStringLiteral("config"))));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    SetUpApplication();
    if (windowProcess)
        return WindowProcess(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));

    const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultFiles;
    const double seconds = argc > 2 ? std::max(0.1, std::atof(argv[2])) : 1.0;
    const bool mixed = argc > 3 && std::strcmp(argv[3], "mixed") == 0;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sources"));
    QDir().mkpath(folder);
    for (int i = 0; i < files; ++i)
        WriteToneFile(QDir(folder).filePath(QStringLiteral("track %1.wav").arg(i, 5, 10, QLatin1Char('0'))),
                      mixed && i % 2 == 1 ? 48000 : 44100, {{440, 0.5}, {660, 0.5}}, seconds);
    const int automatic = platform::UsableCpuCount();
    std::printf("%d files of %.1f s, %s stereo, to 128 kbit/s; %d usable CPUs\n", files, seconds,
                mixed ? "half 44.1 kHz, half 48 kHz" : "44.1 kHz", automatic);

    const double commandLine = RunCommandLine(Sources(folder), dir.filePath(QStringLiteral("cli")));
    std::printf("%-24s: %7.2f s as logged (%.4f s per file)\n", "quorbel-convert", commandLine, commandLine / files);
    const WindowFigures one = RunWindowProcess(folder, dir.filePath(QStringLiteral("one")), 1);
    PrintWindow("window, 1 at once", one, commandLine);
    const WindowFigures all = RunWindowProcess(folder, dir.filePath(QStringLiteral("all")), automatic);
    PrintWindow("window, automatic", all, commandLine);
    std::printf("automatic against one at a time: %.2f times as fast (target >= 1.3 on 2 cores); peak %+.1f MB\n",
                one.batchSeconds / all.batchSeconds, all.peakMB - one.peakMB);
    return 0;
}
