// SPDX-License-Identifier: GPL-3.0-or-later

// quorbel-convert: converts WAV files to MP3 through the same batch driver as the windows.
#include "core/batch/batch.h"
#include "core/batch/ending_watch.h"
#include "core/batch/task_builder.h"
#include "core/platform/allocator.h"
#include "core/platform/cpu_count.h"
#include "core/platform/folder_path.h"
#include "core/platform/tick.h"
#include "core/settings/encoder_settings.h"
#include "core/version.h"

#include "cli/console_observer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include <pthread.h>
#include <signal.h>

namespace {

constexpr int kExitConverted = 0;
constexpr int kExitIncomplete = 1;
constexpr int kExitUsage = 2;

// Each job holds two sample rings of 4 MB; more jobs than this gain nothing on any machine we know.
constexpr int kMostJobs = 256;

template <typename Table>
std::optional<std::int16_t> IndexOf(const Table& table, long value, std::size_t first)
{
    for (std::size_t i = first; i < table.size(); ++i) {
        if (static_cast<long>(table[i]) == value)
            return static_cast<std::int16_t>(i);
    }
    return std::nullopt;
}

std::optional<std::int16_t> ParseRate(const QString& text)
{
    if (text == u"auto")
        return 0;
    bool ok = false;
    const long rate = text.toLong(&ok);
    return ok ? IndexOf(kSampleRates, rate, 1) : std::nullopt;
}

std::optional<std::int16_t> ParseChannels(const QString& text)
{
    const QStringList modes{QStringLiteral("auto"), QStringLiteral("mono"), QStringLiteral("stereo")};
    const qsizetype mode = modes.indexOf(text);
    return mode < 0 ? std::nullopt : std::optional<std::int16_t>(static_cast<std::int16_t>(mode));
}

std::optional<std::int16_t> ParseBitrate(const QString& text)
{
    bool ok = false;
    const long kbps = text.toLong(&ok);
    return ok ? IndexOf(kBitrates, kbps, 0) : std::nullopt;
}

std::optional<int> ParseJobs(const QString& text)
{
    bool ok = false;
    const int jobs = text.toInt(&ok);
    return ok && jobs >= 1 && jobs <= kMostJobs ? std::optional<int>(jobs) : std::nullopt;
}

int UsageError(const QString& message)
{
    std::fprintf(stderr, "quorbel-convert: %s\nTry 'quorbel-convert --help'.\n", qUtf8Printable(message));
    return kExitUsage;
}

// Ctrl+C, a kill, and the terminal going away all end the batch cleanly. They are taken by the thread that
// waits for the batch (WaitForBatch), not by a handler: every thread of the batch is started with them blocked.
sigset_t StopSignals()
{
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stops, signalNumber);
    return stops;
}

// The next stop signal within `timeoutMs`, or 0.
int TakeStopSignal(const sigset_t& stops, std::uint32_t timeoutMs)
{
    const timespec timeout{static_cast<time_t>(timeoutMs / 1000), static_cast<long>(timeoutMs % 1000) * 1000000};
    const int taken = sigtimedwait(&stops, nullptr, &timeout);
    return taken > 0 ? taken : 0;
}

// Waits until the batch has ended. A stop signal ends it as Cancel does: the files in flight are closed and
// tagged, and the wait goes on until they are, saying so when it takes longer than a moment. Only a second
// signal, or a worker that a disk holds for a minute without an answer, ends the command earlier; it then
// names the files that may be incomplete.
void WaitForBatch(Batch& batch, ConsoleObserver& console, const sigset_t& stopSignals)
{
    std::optional<EndingWatch> ending;  // from the first stop signal on
    while (!batch.Wait(0)) {
        const int signalNumber = TakeStopSignal(stopSignals, 100);
        const std::uint32_t now = platform::TickCount();
        if (!ending) {
            if (signalNumber != 0) {
                batch.Cancel();
                ending.emplace(batch, now);
            }
            continue;
        }
        if (ending->NoticeDue(now))
            console.PostNote(QStringLiteral("finishing %1 file(s) in flight; press Ctrl+C again to quit at once")
                                 .arg(ending->FilesLeft()));
        const bool secondSignal = signalNumber != 0;
        if (secondSignal || ending->IsStuck(now)) {
            std::fflush(stdout);
            std::fprintf(stderr, "quorbel-convert: %s; these files may be incomplete:\n",
                         secondSignal ? "quitting at once" : "a disk has not answered for a minute; quitting");
            for (const QString& output : ending->OutputsLeft())
                std::fprintf(stderr, "  %s\n", qUtf8Printable(output));
            std::_Exit(kExitIncomplete);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    platform::LimitAllocatorArenas();
    // A reader that goes away (`| head`) makes a write fail instead of ending the process: the log then
    // stops the batch, and the files in flight are closed and tagged.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorbel-convert"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Converts WAV files to constant-bitrate MP3 files, several at once, with the settings stored by Quorbel "
        "unless options say otherwise. A FOLDER stands for the WAV files in it and in its sub-folders, in path "
        "order; their MP3 files keep those sub-folders under the output folder, without the FOLDER's own name "
        "(album/disc 1/track.wav is written as <dir>/disc 1/track.mp3). The log gives each file's lines together, "
        "in the order of the arguments. Exit status: 0 when every file was converted, 1 when a file was skipped, "
        "nothing was found to convert or the batch ended on an error, 2 on bad usage."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write the MP3 files into <dir>."), QStringLiteral("dir"));
    const QCommandLineOption rate({QStringLiteral("r"), QStringLiteral("rate")},
                                  QStringLiteral("Output sampling rate: auto, 8000, 11025, 12000, 16000, 22050, "
                                                 "24000, 32000, 44100 or 48000."),
                                  QStringLiteral("rate"));
    const QCommandLineOption channels({QStringLiteral("c"), QStringLiteral("channels")},
                                      QStringLiteral("Output channels: auto, mono or stereo."), QStringLiteral("mode"));
    const QCommandLineOption bitrate({QStringLiteral("b"), QStringLiteral("bitrate")},
                                     QStringLiteral("Constant bit rate in kbit/s: 8, 16, 24, 32, 40, 48, 56, 64, 80, "
                                                    "96, 112, 128, 160, 192, 224, 256 or 320."),
                                     QStringLiteral("kbps"));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")},
                                  QStringLiteral("Convert up to <n> files at once (1 to %1). The default is the "
                                                 "number of CPUs this process may use.")
                                      .arg(kMostJobs),
                                  QStringLiteral("n"));
    const QCommandLineOption keepGoing(QStringLiteral("keep-going"),
                                       QStringLiteral("When a file fails, go on with the others instead of "
                                                      "stopping the batch (the exit status is still 1)."));
    const QCommandLineOption fullQuality(
        QStringLiteral("full-quality"),
        QStringLiteral("Keep every bit of the samples and the whole band, for music: only channels and rate change, "
                       "and auto keeps a 48000 Hz source at 48000 Hz. Without it the sound is made for voice: "
                       "10-bit samples between 100 Hz and 7 kHz."));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("Print only errors."));
    parser.addOptions({output, rate, channels, bitrate, jobs, keepGoing, fullQuality, quiet});
    parser.addPositionalArgument(QStringLiteral("FILE|FOLDER"),
                                 QStringLiteral("WAV files to convert, or folders whose WAV files are converted."),
                                 QStringLiteral("FILE|FOLDER..."));
    if (!parser.parse(QCoreApplication::arguments()))
        return UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qUtf8Printable(parser.helpText()));
        return kExitConverted;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("quorbel-convert %s\n", QUORBEL_VERSION);
        return kExitConverted;
    }
    if (parser.positionalArguments().isEmpty())
        return UsageError(QStringLiteral("no FILE or FOLDER given"));
    int jobCount = std::min(platform::UsableCpuCount(), kMostJobs);
    if (parser.isSet(jobs)) {
        const auto count = ParseJobs(parser.value(jobs));
        if (!count)
            return UsageError(QStringLiteral("jobs must be a whole number from 1 to %1, not '%2'")
                                  .arg(kMostJobs)
                                  .arg(parser.value(jobs)));
        jobCount = *count;
    }

    InitSettings();
    EncoderSettings& settings = g_encoderSettings;
    if (parser.isSet(rate)) {
        const auto index = ParseRate(parser.value(rate));
        if (!index)
            return UsageError(QStringLiteral("unknown rate '%1'").arg(parser.value(rate)));
        settings.Freq = *index;
    }
    if (parser.isSet(channels)) {
        const auto mode = ParseChannels(parser.value(channels));
        if (!mode)
            return UsageError(QStringLiteral("unknown channel mode '%1'").arg(parser.value(channels)));
        settings.LameChannel = *mode;
    }
    if (parser.isSet(bitrate)) {
        const auto index = ParseBitrate(parser.value(bitrate));
        if (!index)
            return UsageError(QStringLiteral("unknown bit rate '%1'").arg(parser.value(bitrate)));
        settings.LameBits = *index;
    }
    // Only the option decides, as for --keep-going: a script's sound does not change with the window's choice.
    settings.Processing = parser.isSet(fullQuality) ? kProcessingFullQuality : kProcessingVoice;
    if (parser.isSet(output))
        settings.DesDir = QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(output))) + u'/';

    const auto pBatch = std::make_shared<Batch>();
    Batch& batch = *pBatch;
    batch.m_nJobs = jobCount;
    // Only the option decides, never the window's stored choice: a script's batch stops where it always did.
    batch.m_bKeepGoing = parser.isSet(keepGoing);
    bool skipped = false;
    // A file to convert, named in the messages as `shown`, its MP3 file in `subFolder` of the output folder.
    const auto addFile = [&batch, &skipped](const QString& path, const QString& shown, const QString& subFolder) {
        FileItemInfo info;
        info.m_strSubFolder = subFolder;
        if (ProbeSource(path, info) != SourceProblem::None) {
            std::fprintf(stderr, "quorbel-convert: skipping %s: %s\n", qUtf8Printable(shown),
                         qUtf8Printable(info.m_strProblem));
            batch.m_skipped.push_back({path, info.m_strProblem});
            skipped = true;
            return;
        }
        CConversionTask task = BuildConversionTask(path, QFileInfo(path).fileName(), info);
        batch.m_nBatchSamplesTotal += task.m_nTotalSamples;
        batch.m_tasks.push_back(std::move(task));
    };
    for (const QString& argument : parser.positionalArguments()) {
        const QFileInfo item(argument);
        if (!item.isDir()) {
            addFile(item.absoluteFilePath(), argument, QString());
            continue;
        }
        const QDir root(QDir::cleanPath(item.absoluteFilePath()));
        const QStringList files = FindWavFiles(root.path());
        if (files.isEmpty())
            std::fprintf(stderr, "quorbel-convert: no WAV files in %s\n", qUtf8Printable(argument));
        for (const QString& file : files)
            addFile(file, file, SubFolderOf(root.path(), file));
    }
    if (batch.m_tasks.empty())
        return kExitIncomplete;
    if (!QFileInfo(settings.DesDir).isDir())
        CreateFolderPath(settings.DesDir);  // the batch reports a folder it cannot create

    // Until now a stop signal ends the command at once, as nothing is written yet; from here on it is taken by
    // WaitForBatch, and the threads started from here on inherit the mask.
    const sigset_t stopSignals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    ConsoleObserver console(batch, parser.isSet(quiet), [&batch] { batch.Cancel(); });
    batch.AttachObserver(console);
    batch.Start(0);
    WaitForBatch(batch, console, stopSignals);
    batch.DetachObserver();
    return console.IsDone() && !skipped ? kExitConverted : kExitIncomplete;
}
