// A batch of short files converted in the progress window, built and run as the convert command runs it,
// beside quorbel-convert on the same files: the whole batch and the time per file at its start and its end.
#include "windows/batch/progress_window.h"
#include "tests/support/probed_task.h"
#include "core/engine/ring_buffer.h"
#include "core/settings/encoder_settings.h"
#include "tests/support/run_tool.h"
#include "tests/support/wav_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <numeric>
#include <vector>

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

double RunCommandLine(const QStringList& sources, const QString& output)
{
    // The window's settings: rate and channels from each source, 128 kbit/s.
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
    double batchSeconds = 0;  // from the first file's title to "Finished Converting"
    double loggedSeconds = 0;  // the batch driver's own total in the log
    std::vector<double> fileSeconds;  // from one file's title to the next
};

// The window as the convert command builds it, run modally; "Finish" is clicked once it shows.
WindowFigures RunWindow(const QStringList& sources, const QString& output)
{
    g_encoderSettings = EncoderSettings{};
    g_encoderSettings.DesDir = output + u'/';
    QWidget owner;
    owner.show();
    CConvProg progress(&owner);
    for (const QString& source : sources) {
        progress.m_tasks.push_back(ProbedTask(source));
        progress.m_nBatchSamplesTotal += progress.m_tasks.back().m_nTotalSamples;
    }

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

    WindowFigures figures;
    for (std::size_t i = 1; i < titleNs.size(); ++i)
        figures.fileSeconds.push_back(static_cast<double>(titleNs[i] - titleNs[i - 1]) / 1e9);
    figures.batchSeconds = std::accumulate(figures.fileSeconds.begin(), figures.fileSeconds.end(), 0.0);
    const QAbstractItemModel* log = progress.findChild<QAbstractItemView*>(QStringLiteral("log"))->model();
    QStringList lines;
    for (int row = 0; row < log->rowCount(); ++row)
        lines.append(log->index(row, 3).data().toString());
    figures.loggedSeconds = TotalFromLog(lines);
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    // Neither front end reads or writes the user's own settings and placements.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultFiles;

    QStringList sources;
    for (int i = 0; i < files; ++i) {
        sources.append(dir.filePath(QStringLiteral("track %1.wav").arg(i, 5, 10, QLatin1Char('0'))));
        WriteToneFile(sources.back(), 44100, {{440, 0.5}, {660, 0.5}}, 1.0);
    }
    std::printf("%d files of 1 s, 44.1 kHz stereo, to 128 kbit/s\n", files);

    const double commandLine = RunCommandLine(sources, dir.filePath(QStringLiteral("cli")));
    CreateSampleRings();
    const WindowFigures window = RunWindow(sources, dir.filePath(QStringLiteral("window")));
    DestroySampleRings();

    const std::size_t shown = window.fileSeconds.size();
    std::printf("quorbel-convert, batch as logged : %7.2f s (%.4f s per file)\n", commandLine, commandLine / files);
    std::printf("window, batch as logged          : %7.2f s\n", window.loggedSeconds);
    std::printf("window, batch as shown           : %7.2f s (%.2f x quorbel-convert, target <= 1.2)\n",
                window.batchSeconds, window.batchSeconds / commandLine);
    std::printf("window, per file as shown        : %.4f s over the first %d files, %.4f s over the last %d\n",
                Mean(window.fileSeconds, 0, kEdgeFiles), kEdgeFiles,
                Mean(window.fileSeconds, shown - std::min<std::size_t>(shown, kEdgeFiles), kEdgeFiles), kEdgeFiles);
    return 0;
}
