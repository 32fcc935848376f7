// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/mp3_probe.h"
#include "tests/support/run_tool.h"
#include "tests/support/wav_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Result {
    int exitCode;
    bool timedOut;
    QString out;
    QString err;
};

class ConvertCli : public testing::Test {
protected:
    ConvertCli()
    {
        // The front end keeps its settings under the home folder, which the test main made temporary.
        QDir(ConfigFolder()).removeRecursively();
        WriteToneFile(Path(QStringLiteral("tone.wav")), 44100, {{1000, 0.5}, {1000, 0.5}}, 0.5);
        QFile junk(Path(QStringLiteral("junk.wav")));
        EXPECT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not audio");
    }

    static QString ConfigFolder() { return QDir::homePath() + QStringLiteral("/.config/Quorbel"); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QString WithDir(const char* text) const
    {
        return QString::fromUtf8(text).replace(QStringLiteral("<dir>"), m_dir.path());
    }

    Result Convert(QStringList arguments, std::chrono::milliseconds bound = std::chrono::minutes(5)) const
    {
        for (QString& argument : arguments)
            argument.replace(QStringLiteral("<dir>"), m_dir.path());
        const ToolResult tool = RunTool(QStringLiteral(QUORBEL_CONVERT), arguments, bound);
        return {tool.exitCode, tool.timedOut, QString::fromUtf8(tool.out), QString::fromUtf8(tool.err)};
    }

    static void WriteConfig(const QString& content)
    {
        ASSERT_TRUE(QDir().mkpath(ConfigFolder()));
        QFile config(ConfigFolder() + QStringLiteral("/Config.ini"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(content.toUtf8());
    }

    QTemporaryDir m_dir;
};

struct UsageCase {
    const char* name;
    QStringList arguments;
    const char* error;
};

class ConvertCliUsage : public ConvertCli, public testing::WithParamInterface<UsageCase> {};

TEST_P(ConvertCliUsage, BadUsageExitsWithTwoAndConvertsNothing)
{
    const Result result = Convert(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(QString::fromUtf8(GetParam().error))) << result.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("out"))));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ConvertCliUsage,
    testing::Values(
        UsageCase{"no_file", {QStringLiteral("-o"), QStringLiteral("<dir>/out")}, "no FILE or FOLDER given"},
        UsageCase{"unknown_option", {QStringLiteral("--loud"), QStringLiteral("<dir>/tone.wav")}, "loud"},
        UsageCase{"rate_not_in_table",
                  {QStringLiteral("-r"), QStringLiteral("9999"), QStringLiteral("<dir>/tone.wav")},
                  "unknown rate '9999'"},
        UsageCase{"bitrate_not_in_table",
                  {QStringLiteral("-b"), QStringLiteral("100"), QStringLiteral("<dir>/tone.wav")},
                  "unknown bit rate '100'"},
        UsageCase{"unknown_channels",
                  {QStringLiteral("-c"), QStringLiteral("quad"), QStringLiteral("<dir>/tone.wav")},
                  "unknown channel mode 'quad'"},
        UsageCase{"no_jobs",
                  {QStringLiteral("-j"), QStringLiteral("0"), QStringLiteral("<dir>/tone.wav")},
                  "jobs must be a whole number from 1 to 256, not '0'"},
        UsageCase{"too_many_jobs",
                  {QStringLiteral("--jobs"), QStringLiteral("257"), QStringLiteral("<dir>/tone.wav")},
                  "jobs must be a whole number from 1 to 256, not '257'"},
        UsageCase{"jobs_not_a_number",
                  {QStringLiteral("-j"), QStringLiteral("all"), QStringLiteral("<dir>/tone.wav")},
                  "jobs must be a whole number from 1 to 256, not 'all'"},
        UsageCase{"keep_going_takes_no_value",
                  {QStringLiteral("--keep-going=yes"), QStringLiteral("<dir>/tone.wav")},
                  "keep-going"}),
    [](const testing::TestParamInfo<UsageCase>& row) { return std::string(row.param.name); });

// The largest job count is accepted (257, one more, is refused in the usage table).
TEST_F(ConvertCli, TheLargestJobCountIsAccepted)
{
    const Result result = Convert({QStringLiteral("-j"), QStringLiteral("256"), QStringLiteral("-o"),
                                   QStringLiteral("<dir>/out"), QStringLiteral("<dir>/tone.wav")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(DecodeMp3(Path(QStringLiteral("out/tone.mp3"))).ok);
}

TEST_F(ConvertCli, ConvertsWithOptionsAndPrintsTheNumberedLog)
{
    const Result result = Convert({QStringLiteral("-o"), QStringLiteral("<dir>/out"), QStringLiteral("-c"),
                                   QStringLiteral("mono"), QStringLiteral("-b"), QStringLiteral("64"),
                                   QStringLiteral("-r"), QStringLiteral("22050"), QStringLiteral("<dir>/tone.wav")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("001  "))) << lines.first().toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Finished converting, all done")));
    const QString mp3 = Path(QStringLiteral("out/tone.mp3"));
    const DecodedMp3 decoded = DecodeMp3(mp3);
    EXPECT_EQ(decoded.rate, 22050);
    EXPECT_EQ(decoded.channels, 1);
    EXPECT_EQ(Mp3BitrateKbps(mp3), 64);
}

// Scripts read the log: a desktop in another language, for which the windows are translated, changes none of
// its lines.
TEST_F(ConvertCli, TheLogStaysEnglishInAnyDesktopLanguage)
{
    const QByteArray language = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "de");
    const Result result =
        Convert({QStringLiteral("-o"), QStringLiteral("<dir>/out"), QStringLiteral("<dir>/tone.wav")});
    if (language.isNull())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", language);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    for (const QString& expected :
         {QStringLiteral("Start a new converting task."), QStringLiteral("Converting status: OK."),
          QStringLiteral("Finished converting, all done")})
        EXPECT_TRUE(result.out.contains(expected)) << result.out.toStdString();
}

// --full-quality keeps a 48 kHz source at its rate and says so in the file's block; without it the sound is
// voice's, whatever the window stored.
TEST_F(ConvertCli, FullQualityIsTheOptionsChoiceAlone)
{
    WriteToneFile(Path(QStringLiteral("tone48.wav")), 48000, {{1000, 0.5}}, 0.5);
    WriteConfig(QStringLiteral("[OUTPUT]\nProcessing=1\n"));
    for (const bool full : {true, false}) {
        QStringList arguments{QStringLiteral("-o"), full ? QStringLiteral("<dir>/full") : QStringLiteral("<dir>/voice"),
                              QStringLiteral("<dir>/tone48.wav")};
        if (full)
            arguments.prepend(QStringLiteral("--full-quality"));
        const Result result = Convert(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(full ? QStringLiteral("Processing: Full quality.")
                                             : QStringLiteral("Processing: Voice (100 Hz \u2013 7 kHz).")))
            << result.out.toStdString();
        EXPECT_EQ(DecodeMp3(Path(full ? QStringLiteral("full/tone48.mp3") : QStringLiteral("voice/tone48.mp3"))).rate,
                  full ? 48000 : 44100);
    }
}

// The log of several jobs is the log of one: the same numbered lines in the same order, only the times differ.
TEST_F(ConvertCli, SeveralJobsPrintTheLogOfOne)
{
    QStringList sources;
    const double seconds[] = {20.0, 0.5, 1.0, 0.25};
    for (std::size_t i = 0; i < std::size(seconds); ++i) {
        sources.append(Path(QStringLiteral("%1.wav").arg(i)));
        WriteToneFile(sources.last(), 44100, {{1000, 0.5}, {700, 0.5}}, seconds[i]);
    }
    // Each run into a folder of its own, named after its job count.
    const auto logOf = [this, &sources](const QString& jobs) {
        const Result result =
            Convert(QStringList{QStringLiteral("-j"), jobs, QStringLiteral("-o"), QStringLiteral("<dir>/out-") + jobs} +
                    sources);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        // "NNN  HH:MM:SS  text": the clock and the measured figures vary from run to run.
        static const QRegularExpression clock(QStringLiteral(R"(^(\d{3})  \d\d:\d\d:\d\d  )"));
        static const QRegularExpression figures(QStringLiteral(R"(\d+\.\d\d(?= secs|x))"));
        QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
        for (QString& line : lines) {
            line.replace(clock, QStringLiteral("\\1 ")).replace(figures, QStringLiteral("N"));
            line.replace(Path(QStringLiteral("out-") + jobs), QStringLiteral("<out>"));
        }
        return lines.join(u'\n').toStdString();
    };
    const std::string one = logOf(QStringLiteral("1"));
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 4 * 7 + 2) << one;
    EXPECT_EQ(logOf(QStringLiteral("3")), one);
    for (std::size_t i = 0; i < std::size(seconds); ++i)
        EXPECT_EQ(DecodeMp3(Path(QStringLiteral("out-3/%1.mp3").arg(i))).Frames(), std::llround(44100 * seconds[i]));
}

// The pipelines build their first effects chains at the same moment of a fresh process, where libsox fills
// tables it shares; a start that corrupts memory there aborts only now and then, so it is started often.
TEST_F(ConvertCli, FreshStartsWithSeveralJobsConvertCleanly)
{
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-j"), QStringLiteral("4"), QStringLiteral("-r"),
                          QStringLiteral("16000")};
    for (int file = 0; file < 4; ++file) {
        arguments.append(Path(QStringLiteral("%1.wav").arg(file)));
        WriteToneFile(arguments.last(), 22050, {{500, 0.5}}, 0.1);
    }
    for (int run = 0; run < 20; ++run) {
        const Result result =
            Convert(QStringList{QStringLiteral("-o"), QStringLiteral("<dir>/out%1").arg(run)} + arguments);
        ASSERT_EQ(result.exitCode, 0) << "run " << run << ": " << result.err.toStdString();
    }
}

TEST_F(ConvertCli, QuietPrintsOnlyErrors)
{
    const Result converted = Convert(
        {QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("<dir>/out"), QStringLiteral("<dir>/tone.wav")});
    EXPECT_EQ(converted.exitCode, 0);
    EXPECT_EQ(converted.out, QString());
    EXPECT_TRUE(DecodeMp3(Path(QStringLiteral("out/tone.mp3"))).ok);

    QFile(Path(QStringLiteral("blocked"))).open(QIODevice::WriteOnly);
    const Result failed = Convert({QStringLiteral("--quiet"), QStringLiteral("-o"), QStringLiteral("<dir>/blocked/out"),
                                   QStringLiteral("<dir>/tone.wav")});
    EXPECT_EQ(failed.exitCode, 1);
    const QStringList lines = failed.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << failed.out.toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Fail to create folder %1/blocked/out !").arg(m_dir.path())))
        << lines[0].toStdString();
}

TEST_F(ConvertCli, StoredSettingsApplyUnlessOverridden)
{
    WriteConfig(QStringLiteral("[OUTPUT]\nDesDir=%1/stored/\n[MP3]\nLameBits=16\n").arg(m_dir.path()));

    EXPECT_EQ(Convert({QStringLiteral("<dir>/tone.wav")}).exitCode, 0);
    EXPECT_EQ(Mp3BitrateKbps(Path(QStringLiteral("stored/tone.mp3"))), 320);
    EXPECT_EQ(Convert({QStringLiteral("-b"), QStringLiteral("96"), QStringLiteral("<dir>/tone.wav")}).exitCode, 0);
    EXPECT_EQ(Mp3BitrateKbps(Path(QStringLiteral("stored/tone (2).mp3"))), 96);
}

TEST_F(ConvertCli, UnusableFilesAreSkippedWithTheirReason)
{
    QFile(Path(QStringLiteral("song.mp3"))).open(QIODevice::WriteOnly);
    const Result result = Convert({QStringLiteral("-o"), QStringLiteral("<dir>/out"), QStringLiteral("<dir>/junk.wav"),
                                   QStringLiteral("<dir>/tone.wav"), QStringLiteral("<dir>/song.mp3"),
                                   QStringLiteral("<dir>/missing.wav")});
    EXPECT_EQ(result.exitCode, 1);
    for (const QString& expected : {QStringLiteral("skipping %1/junk.wav: not a sound file libsndfile can read"),
                                    QStringLiteral("skipping %1/song.mp3: not a WAV file"),
                                    QStringLiteral("skipping %1/missing.wav: no such file")})
        EXPECT_TRUE(result.err.contains(expected.arg(m_dir.path()))) << result.err.toStdString();
    EXPECT_TRUE(DecodeMp3(Path(QStringLiteral("out/tone.mp3"))).ok) << "the usable file is still converted";
}

TEST_F(ConvertCli, FailedBatchExitsWithOne)
{
    QFile(Path(QStringLiteral("blocked"))).open(QIODevice::WriteOnly);
    const Result result =
        Convert({QStringLiteral("-o"), QStringLiteral("<dir>/blocked/out"), QStringLiteral("<dir>/tone.wav")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.contains(QStringLiteral("Fail to create folder %1/blocked/out !").arg(m_dir.path())))
        << result.out.toStdString();
}

// A source whose reads fail part-way (a failing sector, a stick pulled out) fails with the system's reason
// and leaves no MP3; one that really ends before its header's length converts what it holds, with a warning.
struct SourceEndCase {
    const char* name;
    bool readError;  // else the file is cut short
    int exitCode;
    const char* line;  // in the log
    bool mp3Stays;
};

class ConvertCliSourceEnd : public ConvertCli, public testing::WithParamInterface<SourceEndCase> {};

TEST_P(ConvertCliSourceEnd, IsAFailureOnlyWhenTheReadFailed)
{
    const SourceEndCase& row = GetParam();
    const QString source = Path(u"long.wav"_s);
    WriteToneFile(source, 44100, {{440, 0.5}, {660, 0.5}}, 3.0);
    constexpr qint64 kGoodBytes = 200000;
    const QByteArray sanitizerOptions = qgetenv("ASAN_OPTIONS");
    if (row.readError) {
        qputenv("LD_PRELOAD", QUORBEL_READ_ERROR_SHIM);
        qputenv("QUORBEL_SHIM_EIO_FILE", QFile::encodeName(source));
        qputenv("QUORBEL_SHIM_EIO_AFTER", QByteArray::number(kGoodBytes));
        // The sanitizers' runtime wants to come first among the libraries; the shim comes before it.
        qputenv("ASAN_OPTIONS", sanitizerOptions + ":verify_asan_link_order=0");
    } else {
        ASSERT_TRUE(QFile::resize(source, kGoodBytes));
    }
    const ToolResult result = RunTool(QStringLiteral(QUORBEL_CONVERT), {u"-o"_s, Path(u"out"_s), source});
    for (const char* name : {"LD_PRELOAD", "QUORBEL_SHIM_EIO_FILE", "QUORBEL_SHIM_EIO_AFTER"})
        qunsetenv(name);
    qputenv("ASAN_OPTIONS", sanitizerOptions);

    EXPECT_EQ(result.exitCode, row.exitCode) << result.out.toStdString() << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(row.line)) << result.out.toStdString();
    EXPECT_EQ(QFileInfo::exists(Path(u"out/long.mp3"_s)), row.mp3Stays);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ConvertCliSourceEnd,
    testing::Values(SourceEndCase{"read_error", true, 1, "Source read error: Input/output error", false},
                    SourceEndCase{"cut_short", false, 0, "The source ended after 00:00:01 of 00:00:03", true}),
    [](const testing::TestParamInfo<SourceEndCase>& row) { return std::string(row.param.name); });

// A stage stuck in a write of a disk that does not answer (an encoder module that holds its call stands in,
// beside a copy of the program): after Ctrl+C the command waits for the file in flight and says so; a
// second Ctrl+C ends it at once, without the stuck thread, naming the file that may be incomplete.
TEST_F(ConvertCli, SecondInterruptWhileAStageIsStuckEndsTheCommand)
{
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("bin"))));
    const QString program = Path(QStringLiteral("bin/quorbel-convert"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORBEL_CONVERT), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORBEL_HOLDING_MODULE), Path(QStringLiteral("bin/lame_enc.so"))));
    const QString hold = Path(QStringLiteral("hold"));
    QFile(hold).open(QIODevice::WriteOnly);
    qputenv("QUORBEL_STUB_HOLD", QFile::encodeName(hold));

    const ToolResult result = RunTool(
        program, {QStringLiteral("-o"), Path(QStringLiteral("out")), Path(QStringLiteral("tone.wav"))},
        std::chrono::minutes(1), [&hold] { return QFileInfo::exists(hold + QStringLiteral(".held")); }, SIGINT,
        [](const QByteArray& err) { return err.contains("finishing 1 file(s) in flight"); });
    qunsetenv("QUORBEL_STUB_HOLD");
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("quorbel-convert: quitting at once; these files may be "
                                                   "incomplete:\n  %1\n")
                                        .arg(Path(QStringLiteral("out/tone.mp3")))
                                        .toUtf8()))
        << result.err.toStdString();
}

// A terminal that stops taking output (Ctrl+S) holds up only the thread that writes to it: every file
// converts meanwhile, and once the terminal goes on (Ctrl+Q) the log follows and the command ends as converted.
TEST_F(ConvertCli, TerminalThatStopsTakingOutputHoldsUpNoFile)
{
    const QStringList names{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    std::vector<QByteArray> argv{QByteArrayLiteral(QUORBEL_CONVERT), "-o", QFile::encodeName(Path(u"out"_s))};
    for (const QString& name : names) {
        WriteToneFile(Path(name + u".wav"_s), 44100, {{440, 0.5}, {660, 0.5}}, 5.0);
        argv.push_back(QFile::encodeName(Path(name + u".wav"_s)));
    }
    std::vector<char*> pointers;
    for (QByteArray& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    ASSERT_EQ(::write(terminal, "\x13", 1), 1);  // Ctrl+S: output stops

    const auto everyFileConverted = [&] {
        return std::all_of(names.begin(), names.end(), [this](const QString& name) {
            const QString mp3 = Path(u"out/"_s + name + u".mp3"_s);
            return HasInfoTag(mp3) && DecodeMp3(mp3).Frames() == 44100 * 5;
        });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!everyFileConverted() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const bool converted = everyFileConverted();

    ASSERT_EQ(::write(terminal, "\x11", 1), 1);  // Ctrl+Q: output goes on
    QByteArray output;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
        output.append(buffer, got);
    ::close(terminal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(converted) << output.toStdString();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("Finished converting, all done")) << output.toStdString();
}

// The terminal going away (SIGHUP) and a reader that stops reading (`| head -n 3`) end the batch as Ctrl+C
// does: every file in flight closed and tagged, and a non-zero exit.
struct StopCase {
    const char* name;
    bool hangUp;  // else the output's reader goes away
};

class ConvertCliStop : public ConvertCli, public testing::WithParamInterface<StopCase> {};

TEST_P(ConvertCliStop, EndsTheBatchWithEveryFileInFlightTagged)
{
    // The second file is long enough to be in flight whenever the first one's block is written.
    WriteToneFile(Path(QStringLiteral("a.wav")), 44100, {{440, 0.5}, {660, 0.5}}, 60.0);
    WriteToneFile(Path(QStringLiteral("b.wav")), 44100, {{440, 0.5}, {660, 0.5}}, 300.0);
    const QStringList arguments{QStringLiteral("-j"),          QStringLiteral("2"),
                                QStringLiteral("-o"),          Path(QStringLiteral("out")),
                                Path(QStringLiteral("a.wav")), Path(QStringLiteral("b.wav"))};
    const QString b = Path(QStringLiteral("out/b.mp3"));
    ToolResult result;
    if (GetParam().hangUp) {
        result = RunTool(
            QStringLiteral(QUORBEL_CONVERT), arguments, std::chrono::minutes(2),
            [&b] { return QFileInfo(b).size() > 0; }, SIGHUP);
    } else {
        QStringList quoted{u"'"_s + QStringLiteral(QUORBEL_CONVERT) + u"'"_s};
        for (const QString& argument : arguments)
            quoted << u"'"_s + argument + u"'"_s;
        result =
            RunTool(QStringLiteral("bash"),
                    {QStringLiteral("-c"), quoted.join(u' ') + u" | head -n 3 >/dev/null; exit ${PIPESTATUS[0]}"_s},
                    std::chrono::minutes(2));
    }
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    // A file stopped before any sound reached it leaves no MP3, as a cancelled one does; every other is whole.
    for (const QString& name : {QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}) {
        const QString mp3 = Path(QStringLiteral("out/") + name);
        if (!QFileInfo::exists(mp3))
            continue;
        EXPECT_TRUE(HasInfoTag(mp3)) << name.toStdString();
        EXPECT_TRUE(DecodeMp3(mp3).ok) << name.toStdString();
    }
    EXPECT_TRUE(!QFileInfo::exists(b) || DecodeMp3(b).Frames() < 44100LL * 300)
        << "the long file was stopped in flight";
}

INSTANTIATE_TEST_SUITE_P(Ways, ConvertCliStop,
                         testing::Values(StopCase{"hang_up", true}, StopCase{"closed_output", false}),
                         [](const testing::TestParamInfo<StopCase>& row) { return std::string(row.param.name); });

// Folder arguments: the WAV files of the whole tree in path order, each MP3 file in its sub-folder of the
// output folder, whatever the letter case of ".wav" and however links lead back into the tree.
struct FolderCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* message;  // in the errors; empty when none is looked for
    QStringList sources;  // the log's sources in its order, under <dir>
    QStringList outputs;  // every file written under <dir>/out, in the order of the sources
};

void PrintTo(const FolderCase& row, std::ostream* out)
{
    *out << row.name;
}

class ConvertCliFolder : public ConvertCli, public testing::WithParamInterface<FolderCase> {
protected:
    ConvertCliFolder()
    {
        for (const QString& folder : {u"album/disc 1"_s, u"album/disc 2"_s, u"empty/inner"_s, u"mixed"_s})
            EXPECT_TRUE(QDir().mkpath(Path(folder)));
        for (auto [name, seconds] : m_seconds.asKeyValueRange())
            WriteToneFile(Path(name), 44100, {{440, 0.5}}, seconds);
        // A link back to the top of the tree, and files that are no WAV files or not readable.
        EXPECT_TRUE(QFile::link(Path(u"album"_s), Path(u"album/disc 2/loop"_s)));
        for (const QString& name : {u"album/disc 2/notes.txt"_s, u"empty/notes.txt"_s, u"mixed/bad.wav"_s}) {
            QFile other(Path(name));
            EXPECT_TRUE(other.open(QIODevice::WriteOnly));
            other.write("not audio");
        }
    }

    // Every file under the folder, relative to it, sorted.
    static QStringList FilesUnder(const QString& folder)
    {
        QStringList files;
        for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << QDir(folder).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    // The sources of the log's "Source:  <path>." lines, in its order, under the test's folder.
    QStringList LoggedSources(const QString& log) const
    {
        static const QRegularExpression source(QStringLiteral(R"(Source:  (.*)\.$)"),
                                               QRegularExpression::MultilineOption);
        QStringList sources;
        for (auto match = source.globalMatch(log); match.hasNext();)
            sources << QDir(m_dir.path()).relativeFilePath(match.next().captured(1));
        return sources;
    }

    // Each WAV file's length: what a decoder hears in an MP3 file tells which source it came from.
    const QMap<QString, double> m_seconds{{u"album/intro.wav"_s, 0.1},        {u"album/disc 1/track.wav"_s, 0.2},
                                          {u"album/disc 2/track.wav"_s, 0.3}, {u"album/disc 2/LOUD.WAV"_s, 0.4},
                                          {u"mixed/good.wav"_s, 0.25},        {u"tone.wav"_s, 0.5}};
};

TEST_P(ConvertCliFolder, ConvertsTheTreeIntoItsSubFolders)
{
    const FolderCase& row = GetParam();
    const Result result = Convert(row.arguments, std::chrono::minutes(1));
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, row.exitCode) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(WithDir(row.message))) << result.err.toStdString();
    EXPECT_EQ(LoggedSources(result.out), row.sources) << result.out.toStdString();
    QStringList outputs = row.outputs;
    outputs.sort();
    EXPECT_EQ(FilesUnder(Path(u"out"_s)), outputs);
    for (qsizetype i = 0; i < std::min(row.sources.size(), row.outputs.size()); ++i) {
        const DecodedMp3 decoded = DecodeMp3(Path(u"out/"_s + row.outputs[i]));
        EXPECT_EQ(decoded.Frames(), std::llround(44100 * m_seconds.value(row.sources[i])))
            << row.outputs[i].toStdString() << " from " << row.sources[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trees, ConvertCliFolder,
    testing::Values(FolderCase{"tree_with_a_link_loop",
                               {u"-j"_s, u"2"_s, u"-o"_s, u"<dir>/out"_s, u"<dir>/album"_s},
                               0,
                               "",
                               {u"album/disc 1/track.wav"_s, u"album/disc 2/LOUD.WAV"_s, u"album/disc 2/track.wav"_s,
                                u"album/intro.wav"_s},
                               {u"disc 1/track.mp3"_s, u"disc 2/LOUD.mp3"_s, u"disc 2/track.mp3"_s, u"intro.mp3"_s}},
                    FolderCase{"sub_folder_beside_a_file",
                               {u"-o"_s, u"<dir>/out"_s, u"<dir>/tone.wav"_s, u"<dir>/album/disc 1/"_s},
                               0,
                               "",
                               {u"tone.wav"_s, u"album/disc 1/track.wav"_s},
                               {u"tone.mp3"_s, u"track.mp3"_s}},
                    FolderCase{"folder_without_wav_files",
                               {u"-o"_s, u"<dir>/out"_s, u"<dir>/empty"_s},
                               1,
                               "quorbel-convert: no WAV files in <dir>/empty\n",
                               {},
                               {}},
                    FolderCase{"folder_without_wav_files_beside_a_file",
                               {u"-o"_s, u"<dir>/out"_s, u"<dir>/empty"_s, u"<dir>/tone.wav"_s},
                               0,
                               "quorbel-convert: no WAV files in <dir>/empty\n",
                               {u"tone.wav"_s},
                               {u"tone.mp3"_s}},
                    FolderCase{"unusable_file_in_a_folder",
                               {u"-o"_s, u"<dir>/out"_s, u"<dir>/mixed"_s},
                               1,
                               "quorbel-convert: skipping <dir>/mixed/bad.wav: not a sound file libsndfile can read",
                               {u"mixed/good.wav"_s},
                               {u"good.mp3"_s}}),
    [](const testing::TestParamInfo<FolderCase>& row) { return std::string(row.param.name); });

// Inputs no one here wrote: each ends promptly with its message and exit status, or converts where it
// should. Each run is bounded, so that a hang fails its row.
struct HardInputCase {
    const char* name;
    const char* config;  // Config.ini, or nothing
    QStringList arguments;
    int exitCode;
    const char* message;  // in the output or the errors; empty when none is looked for
    const char* mp3;  // the file that must be written, or nothing
};

class ConvertCliHardInput : public ConvertCli, public testing::WithParamInterface<HardInputCase> {
protected:
    // A PCM WAV header with more channels than libsndfile reads, and one frame, written by hand since
    // libsndfile would not write it.
    static void WriteWideHeader(const QString& path, quint16 channels)
    {
        const auto field = [](auto value) {
            QByteArray bytes(sizeof(value), Qt::Uninitialized);
            qToLittleEndian(value, bytes.data());
            return bytes;
        };
        const auto blockAlign = static_cast<quint16>(channels * 2);
        const QByteArray format = field(quint16(1)) + field(channels) + field(quint32(8000)) +
            field(quint32(8000u * blockAlign)) + field(blockAlign) + field(quint16(16));
        const QByteArray wave = "WAVEfmt " + field(quint32(format.size())) + format + "data" +
            field(quint32(blockAlign)) + QByteArray(blockAlign, '\0');
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("RIFF" + field(quint32(wave.size())) + wave);
    }
};

TEST_P(ConvertCliHardInput, EndsPromptlyWithItsMessage)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.wav"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("taken"))));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("nowhere.mp3")), Path(QStringLiteral("taken/tone.mp3"))));
    WriteWideHeader(Path(QStringLiteral("wide.wav")), 2000);
    // A tree whose first sub-folder cannot be made under "blocked", where a file has its name.
    for (const QString& sub : {QStringLiteral("a"), QStringLiteral("b")}) {
        ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("tree/") + sub)));
        ASSERT_TRUE(QFile::copy(Path(QStringLiteral("tone.wav")), Path(QStringLiteral("tree/%1/%1.wav").arg(sub))));
    }
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("blocked"))));
    ASSERT_TRUE(QFile(Path(QStringLiteral("blocked/a"))).open(QIODevice::WriteOnly));
    if (GetParam().config)
        WriteConfig(WithDir(GetParam().config));

    const Result result = Convert(GetParam().arguments, std::chrono::minutes(1));
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err.toStdString();
    EXPECT_TRUE((result.out + result.err).contains(WithDir(GetParam().message)))
        << (result.out + result.err).toStdString();
    if (GetParam().mp3) {
        EXPECT_TRUE(DecodeMp3(WithDir(GetParam().mp3)).ok) << GetParam().mp3;
    }
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("nowhere.mp3")))) << "written through a link to nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ConvertCliHardInput,
    testing::Values(
        HardInputCase{"fifo",
                      nullptr,
                      {QStringLiteral("-o"), QStringLiteral("<dir>/out"), QStringLiteral("<dir>/pipe.wav"),
                       QStringLiteral("<dir>/tone.wav")},
                      1,
                      "skipping <dir>/pipe.wav: not a regular file",
                      "<dir>/out/tone.mp3"},
        HardInputCase{"folder_where_none_can_be_made",
                      nullptr,
                      {QStringLiteral("-o"), QStringLiteral("/proc/quorbel-none"), QStringLiteral("<dir>/tone.wav")},
                      1,
                      "Fail to create folder /proc/quorbel-none !",
                      nullptr},
        HardInputCase{"only_unusable_files",
                      nullptr,
                      {QStringLiteral("-o"), QStringLiteral("<dir>/out"), QStringLiteral("<dir>/junk.wav"),
                       QStringLiteral("<dir>/pipe.wav")},
                      1,
                      "skipping <dir>/junk.wav: not a sound file libsndfile can read",
                      nullptr},
        HardInputCase{"more_channels_than_libsndfile_reads",
                      nullptr,
                      {QStringLiteral("-o"), QStringLiteral("<dir>/out"), QStringLiteral("<dir>/wide.wav")},
                      1,
                      "skipping <dir>/wide.wav: not a sound file libsndfile can read (Too many channels specified.)",
                      nullptr},
        HardInputCase{"keep_going_past_a_failed_file",
                      nullptr,
                      {QStringLiteral("--keep-going"), QStringLiteral("-o"), QStringLiteral("<dir>/blocked"),
                       QStringLiteral("<dir>/tree")},
                      1,
                      "1 converted, 1 failed, 0 skipped",
                      "<dir>/blocked/b/b.mp3"},
        HardInputCase{"dangling_link_at_the_destination",
                      nullptr,
                      {QStringLiteral("-o"), QStringLiteral("<dir>/taken"), QStringLiteral("<dir>/tone.wav")},
                      0,
                      "Destination: <dir>/taken/tone (2).mp3.",
                      "<dir>/taken/tone (2).mp3"},
        HardInputCase{"stored_folder_without_separator",
                      "[OUTPUT]\nDesDir=<dir>/stored\n",
                      {QStringLiteral("<dir>/tone.wav")},
                      0,
                      "",
                      "<dir>/stored/tone.mp3"}),
    [](const testing::TestParamInfo<HardInputCase>& row) { return std::string(row.param.name); });

}  // namespace
