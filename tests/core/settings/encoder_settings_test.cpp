// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/message_box.h"
#include "core/settings/encoder_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <functional>
#include <iterator>

namespace {

// One message box as the fixture records it; the defaulted equality lets whole expected lists be
// compared at once.
struct Message {
    QString text;
    platform::MessageIcon icon;
    bool operator==(const Message&) const = default;
};

// Fixture for the settings globals: each test gets an empty config folder, fresh defaults and a
// recorder for message boxes.
class Settings : public testing::Test {
protected:
    Settings()
    {
        // The folder is deleted first, so a file left by an earlier test cannot change what
        // InitSettings or LoadSettings reads.
        QDir(GetConfigFolder()).removeRecursively();
        // g_encoderSettings and g_strConfigDir are globals that outlive each test, so both are set
        // again; setting the folder lets tests that call LoadSettings or SaveSettings without
        // InitSettings still reach ConfigFile().
        g_encoderSettings = EncoderSettings{};
        g_strConfigDir = GetConfigFolder();
        // Message boxes go into m_messages instead of being shown, so tests can assert both their
        // text and their icon.
        platform::SetMessageBoxHandler([this](const QString& text, platform::MessageIcon icon) {
            m_messages.push_back({text, icon});
        });
    }
    // The handler captures this, so it is removed before the fixture is destroyed; a later message
    // box would otherwise call into a freed object.
    ~Settings() override { platform::SetMessageBoxHandler(nullptr); }

    static QString ConfigFile() { return GetConfigFolder() + QStringLiteral("/Config.ini"); }

    static void WriteConfig(const char* content)
    {
        ASSERT_TRUE(QDir().mkpath(GetConfigFolder()));
        QFile file(ConfigFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The default output folder: the system's music location with a trailing separator, matching
    // how stored folders are completed.
    static QString MusicFolder() { return QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + u'/'; }

    std::vector<Message> m_messages;
};

TEST_F(Settings, FirstStartCreatesAnEmptyFileAndKeepsTheDefaults)
{
    InitSettings();

    EXPECT_EQ(g_strConfigDir,
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quorbel"));
    ASSERT_TRUE(QFileInfo::exists(ConfigFile()));
    // On first start the file is created empty: the defaults stay in memory and are not written
    // out.
    EXPECT_EQ(QFileInfo(ConfigFile()).size(), 0);
    EXPECT_EQ(g_encoderSettings.DesDir, MusicFolder());
    EXPECT_EQ(g_encoderSettings.LameBits, 11);
    EXPECT_EQ(g_encoderSettings.Freq, 0);
    EXPECT_EQ(g_encoderSettings.LameChannel, 0);
    EXPECT_EQ(g_encoderSettings.Filter, 15);
    EXPECT_EQ(g_encoderSettings.LameQuality, 9);
    // LameBits is an index into kBitrates: index 11 of {8, 16, 24, 32, 40, 48, 56, 64, 80, 96,
    // 112, 128, ...} is 128.
    EXPECT_EQ(BitrateKbps(), 128);
    EXPECT_EQ(SettingsSummaryText(),
              QStringLiteral("  MP3:  CBR 128 kbps; Automatic Frequency; Automatic Channel; "
                             "Voice (100 Hz \u2013 7 kHz);"));
    EXPECT_EQ(g_encoderSettings.Processing, kProcessingVoice);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(Settings, SavedValuesLoadBackUnchanged)
{
    InitSettings();
    // Positional initialisation follows the declaration order of EncoderSettings; the reload
    // checks below confirm where each value landed.
    g_encoderSettings = {QStringLiteral("/srv/Out put/Müsik/"), 9, 1, 16, 42, 9, 1, 4, kProcessingFullQuality};
    ASSERT_TRUE(SaveSettings());

    QFile file(ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The exact text fixes the key order, the OUTPUT section before MP3 and the single blank line
    // between them; a folder with spaces and non-ASCII letters is written unquoted.
    EXPECT_EQ(
        QString::fromUtf8(file.readAll()),
        QStringLiteral(
            "[OUTPUT]\nFilter=42\nDesDir=/srv/Out "
            "put/Müsik/\nKeepGoing=1\nFilesAtOnce=4\nProcessing=1\n\n[MP3]\nLameBits=16\nLameChannel=1\nFreq=9\n"));

    // Clearing the globals first means the values checked below can only have come from the file.
    g_encoderSettings = EncoderSettings{};
    InitSettings();
    EXPECT_EQ(g_encoderSettings.DesDir, QStringLiteral("/srv/Out put/Müsik/"));
    EXPECT_EQ(g_encoderSettings.Freq, 9);
    EXPECT_EQ(g_encoderSettings.LameChannel, 1);
    EXPECT_EQ(g_encoderSettings.LameBits, 16);
    EXPECT_EQ(g_encoderSettings.Filter, 42);
    EXPECT_EQ(g_encoderSettings.Processing, kProcessingFullQuality);
    EXPECT_EQ(g_encoderSettings.KeepGoing, 1);
    EXPECT_EQ(g_encoderSettings.FilesAtOnce, 4);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(Settings, MissingKeysAndAnEmptyFolderTakeTheirDefaults)
{
    // An empty DesDir reads as an empty string at the ini level, yet the settings layer replaces
    // it with the music folder; LameBits=3 shows stored values still win.
    WriteConfig("[OUTPUT]\nDesDir=\n[MP3]\nLameBits=3\n");
    InitSettings();
    EXPECT_EQ(g_encoderSettings.DesDir, MusicFolder());
    EXPECT_EQ(g_encoderSettings.LameBits, 3);
    EXPECT_EQ(g_encoderSettings.Freq, 0);
    EXPECT_EQ(g_encoderSettings.LameChannel, 0);
    EXPECT_EQ(g_encoderSettings.Filter, 15);

    // Second pass: LoadSettings alone, over a file with no OUTPUT section, still gives the music
    // folder and takes the stored Freq.
    WriteConfig("[MP3]\nFreq=2\n");
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(g_encoderSettings.DesDir, MusicFolder());
    EXPECT_EQ(g_encoderSettings.Freq, 2);
}

// A folder of any length, and one whose name ends in a space, come back from the settings file as they went in.
TEST_F(Settings, AnyOutputFolderLoadsBackWhole)
{
    // The 1100-character name is longer than the 1024-character buffers the IniFile reads use, and
    // the trailing space would be trimmed unless the writer quotes it.
    InitSettings();
    for (const QString& folder :
         {QStringLiteral("/srv/") + QString(1100, u'a') + u'/', QStringLiteral("/srv/take /")}) {
        g_encoderSettings.DesDir = folder;
        ASSERT_TRUE(SaveSettings());
        g_encoderSettings = EncoderSettings{};
        InitSettings();
        EXPECT_EQ(g_encoderSettings.DesDir, folder);
    }
}

// A stored DesDir line and the folder LoadSettings should produce from it.
struct FolderCase {
    const char* stored;
    const char* loaded;
};

// Parameterized on top of the fixture, so each row gets the same clean folder and message
// recorder.
class SettingsFolder : public Settings, public testing::WithParamInterface<FolderCase> {};

TEST_P(SettingsFolder, StoredFolderEndsWithItsSeparator)
{
    WriteConfig(GetParam().stored);
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(g_encoderSettings.DesDir, QString::fromUtf8(GetParam().loaded));
}

// A missing trailing separator is added, an existing one is not doubled, and the root stays a
// single "/".
INSTANTIATE_TEST_SUITE_P(Values, SettingsFolder,
                         testing::Values(FolderCase{"[OUTPUT]\nDesDir=/home/u/out\n", "/home/u/out/"},
                                         FolderCase{"[OUTPUT]\nDesDir=/home/u/out/\n", "/home/u/out/"},
                                         FolderCase{"[OUTPUT]\nDesDir=/\n", "/"},
                                         FolderCase{"[OUTPUT]\nDesDir=/srv/Müsik\n", "/srv/Müsik/"}));

struct RangeCase {
    const char* content;
    // A pointer to the member under test, so one table checks several fields; the test body reads
    // it with .*.
    std::int16_t EncoderSettings::*field;
    std::int16_t expected;
};

class SettingsRange : public Settings, public testing::WithParamInterface<RangeCase> {};

TEST_P(SettingsRange, StoredValuesOutsideTheirTablesFallBackToTheDefault)
{
    WriteConfig(GetParam().content);
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(g_encoderSettings.*GetParam().field, GetParam().expected);
}

// Ranges these rows pin: Freq 0 to 9, LameBits 0 to 16, LameChannel 0 to 2, KeepGoing 0 or 1,
// FilesAtOnce 0 to 16 and Processing 0 or 1; anything outside, or text, falls back to the default,
// 11 for LameBits and 0 for the rest.
INSTANTIATE_TEST_SUITE_P(Values, SettingsRange,
                         testing::Values(RangeCase{"[MP3]\nFreq=10\n", &EncoderSettings::Freq, 0},
                                         RangeCase{"[MP3]\nFreq=9\n", &EncoderSettings::Freq, 9},
                                         RangeCase{"[MP3]\nFreq=-1\n", &EncoderSettings::Freq, 0},
                                         RangeCase{"[MP3]\nFreq=8\n", &EncoderSettings::Freq, 8},
                                         RangeCase{"[MP3]\nLameBits=17\n", &EncoderSettings::LameBits, 11},
                                         RangeCase{"[MP3]\nLameBits=65547\n", &EncoderSettings::LameBits, 11},
                                         RangeCase{"[MP3]\nLameBits=0\n", &EncoderSettings::LameBits, 0},
                                         RangeCase{"[MP3]\nLameChannel=3\n", &EncoderSettings::LameChannel, 0},
                                         RangeCase{"[MP3]\nLameChannel=2\n", &EncoderSettings::LameChannel, 2},
                                         RangeCase{"[OUTPUT]\nKeepGoing=2\n", &EncoderSettings::KeepGoing, 0},
                                         RangeCase{"[OUTPUT]\nKeepGoing=1\n", &EncoderSettings::KeepGoing, 1},
                                         RangeCase{"[OUTPUT]\nFilesAtOnce=16\n", &EncoderSettings::FilesAtOnce, 16},
                                         RangeCase{"[OUTPUT]\nFilesAtOnce=17\n", &EncoderSettings::FilesAtOnce, 0},
                                         RangeCase{"[OUTPUT]\nFilesAtOnce=-2\n", &EncoderSettings::FilesAtOnce, 0},
                                         RangeCase{"[OUTPUT]\nFilesAtOnce=many\n", &EncoderSettings::FilesAtOnce, 0},
                                         RangeCase{"[OUTPUT]\nProcessing=1\n", &EncoderSettings::Processing, 1},
                                         RangeCase{"[OUTPUT]\nProcessing=2\n", &EncoderSettings::Processing, 0}));

// Values set directly in memory skip LoadSettings' range checks, yet the readers still fall back:
// the bitrate is 128 as for index 11, Freq -4 acts as Automatic so a 48000 Hz source gets 44100
// under the default voice processing, and the summary leaves out the channel part.
TEST_F(Settings, OutOfRangeValuesInMemoryNeverIndexOutsideTheTables)
{
    g_encoderSettings.LameBits = 99;
    g_encoderSettings.Freq = -4;
    g_encoderSettings.LameChannel = 7;
    EXPECT_EQ(BitrateKbps(), 128);
    EXPECT_EQ(OutputRateFor(48000), 44100u);
    EXPECT_EQ(SettingsSummaryText(),
              QStringLiteral("  MP3:  CBR 128 kbps; Automatic Frequency; Voice (100 Hz \u2013 7 kHz);"));
}

// One summary row: the four settings set directly and the full text expected.
struct SummaryCase {
    std::int16_t processing;
    std::int16_t freq;
    std::int16_t bits;
    std::int16_t channel;
    const char* expected;
};

class SettingsSummary : public Settings, public testing::WithParamInterface<SummaryCase> {};

TEST_P(SettingsSummary, ShowsTheRateFrequencyChannelModeAndProcessing)
{
    g_encoderSettings.Processing = GetParam().processing;
    g_encoderSettings.Freq = GetParam().freq;
    g_encoderSettings.LameBits = GetParam().bits;
    g_encoderSettings.LameChannel = GetParam().channel;
    EXPECT_EQ(SettingsSummaryText(), QString::fromUtf8(GetParam().expected));
}

// Numbers are padded to fixed widths: 8 kbps prints as "  8" and 8000 Hz as " 8000", so they line
// up with the 320 kbps and 48000 Hz row.
INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsSummary,
    testing::Values(SummaryCase{1, 9, 16, 1, "  MP3:  CBR 320 kbps; 48000 Hz; Mono; Full quality;"},
                    SummaryCase{0, 1, 0, 2, "  MP3:  CBR   8 kbps;  8000 Hz; Stereo; Voice (100 Hz \u2013 7 kHz);"},
                    SummaryCase{0, 0, 11, 0,
                                "  MP3:  CBR 128 kbps; Automatic Frequency; Automatic Channel; "
                                "Voice (100 Hz \u2013 7 kHz);"}));

// The options list offers the table in this order, and a stored index picks from it: a rate missing or
// shifted in the table would quietly change what every index means.
TEST_F(Settings, EveryIndexPicksItsBitRate)
{
    // Indices 0 to 16 in order; LameBits=16 therefore means 320 kbps.
    const int expected[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    // Asserting the size first catches a rate added to kBitrates that the loop would otherwise
    // never check.
    ASSERT_EQ(kBitrates.size(), std::size(expected));
    for (std::size_t index = 0; index < std::size(expected); ++index) {
        g_encoderSettings.LameBits = static_cast<std::int16_t>(index);
        EXPECT_EQ(BitrateKbps(), expected[index]) << "index " << index;
    }
}

// One output-rate row: the source rate, the processing mode, the chosen list entry and the rate
// expected.
struct RateCase {
    std::uint32_t source;
    std::int16_t processing;
    std::int16_t freq;  // the list's entry, 0 for Automatic
    std::uint32_t expected;
};

class OutputRate : public Settings, public testing::WithParamInterface<RateCase> {};

// Automatic takes the first listed rate at or above the source's; voice keeps to the designed rates up to
// 44100 Hz, full quality keeps a 48000 Hz source; a rate chosen from the list is taken as it is.
TEST_P(OutputRate, FollowsTheSourceTheChoiceAndTheList)
{
    g_encoderSettings.Processing = GetParam().processing;
    g_encoderSettings.Freq = GetParam().freq;
    EXPECT_EQ(OutputRateFor(GetParam().source), GetParam().expected);
}

// Worked cases: voice with Automatic turns 23000 into 24000, the next listed rate, and caps 48000
// and 96000 at 44100; full quality turns 46000 into 48000 but still gives 44100 for 96000; entry 3
// gives 12000 and entry 9 gives 48000 whatever the source.
INSTANTIATE_TEST_SUITE_P(
    Rules, OutputRate,
    testing::Values(RateCase{7000, kProcessingVoice, 0, 8000}, RateCase{8000, kProcessingVoice, 0, 8000},
                    RateCase{23000, kProcessingVoice, 0, 24000}, RateCase{44100, kProcessingVoice, 0, 44100},
                    RateCase{48000, kProcessingVoice, 0, 44100}, RateCase{96000, kProcessingVoice, 0, 44100},
                    RateCase{23000, kProcessingFullQuality, 0, 24000},
                    RateCase{44100, kProcessingFullQuality, 0, 44100},
                    RateCase{46000, kProcessingFullQuality, 0, 48000},
                    RateCase{48000, kProcessingFullQuality, 0, 48000},
                    RateCase{96000, kProcessingFullQuality, 0, 44100}, RateCase{48000, kProcessingVoice, 3, 12000},
                    RateCase{44100, kProcessingVoice, 9, 48000}, RateCase{96000, kProcessingFullQuality, 9, 48000}));

// Mode 0 keeps mono and stereo and folds more channels to two, mode 1 always gives one and mode 2
// always two.
TEST_F(Settings, ChannelModeDecidesTheOutputChannels)
{
    // {mode, source channels, output channels}
    const int cases[][3] = {{0, 1, 1}, {0, 2, 2}, {0, 6, 2}, {1, 2, 1}, {1, 6, 1}, {2, 1, 2}};
    for (const auto& [mode, source, expected] : cases) {
        g_encoderSettings.LameChannel = static_cast<std::int16_t>(mode);
        EXPECT_EQ(OutputChannelsFor(static_cast<std::uint32_t>(source)), expected) << mode << " " << source;
    }
}

// Non-default values are loaded first, so the reset visibly restores LameBits 11, Freq 0 and the
// music folder.
TEST_F(Settings, ResetDeletesTheFileAndRestoresTheDefaults)
{
    WriteConfig("[OUTPUT]\nDesDir=/elsewhere/\n[MP3]\nLameBits=2\nFreq=4\n");
    InitSettings();
    ASSERT_EQ(g_encoderSettings.LameBits, 2);
    ResetSettings();
    EXPECT_FALSE(QFileInfo::exists(ConfigFile()));
    EXPECT_EQ(g_encoderSettings.LameBits, 11);
    EXPECT_EQ(g_encoderSettings.Freq, 0);
    EXPECT_EQ(g_encoderSettings.DesDir, MusicFolder());
}

TEST_F(Settings, FolderThatCannotBeCreatedIsReportedAndStartUpGoesOn)
{
    // Only the parent is created; a plain file then takes the config folder's own name, so the
    // folder itself cannot be created.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(GetConfigFolder()).path()));
    QFile blocker(GetConfigFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Start-up reports the failure once, with no icon, and still leaves the defaults in place.
    InitSettings();
    const std::vector<Message> expected{
        {QStringLiteral("Fail to create folder %1 !!").arg(GetConfigFolder()), platform::MessageIcon::None}};
    EXPECT_EQ(m_messages, expected);
    EXPECT_EQ(g_encoderSettings.DesDir, MusicFolder());
    // The blocking file is removed so that later tests can create the config folder.
    QFile::remove(GetConfigFolder());
}

TEST_F(Settings, UnreadableFileIsReportedOnLoad)
{
    // mkpath on the file's own path leaves a folder named Config.ini, which exists but cannot be
    // read as a file.
    ASSERT_TRUE(QDir().mkpath(ConfigFile()));
    InitSettings();
    const std::vector<Message> expected{
        {QStringLiteral("An Error Occurred while loading settings!"), platform::MessageIcon::Error}};
    EXPECT_EQ(m_messages, expected);
}

TEST_F(Settings, FailedSaveIsReportedAndWritesNothing)
{
    InitSettings();
    // Pointing the config folder at a subfolder that does not exist makes the save fail.
    g_strConfigDir = GetConfigFolder() + QStringLiteral("/missing");
    EXPECT_FALSE(SaveSettings());
    const std::vector<Message> expected{
        {QStringLiteral("An error occurred while saving settings!"), platform::MessageIcon::Error}};
    EXPECT_EQ(m_messages, expected);
    // The save creates no folder, and the file written by InitSettings keeps its empty size.
    EXPECT_FALSE(QFileInfo::exists(g_strConfigDir));
    EXPECT_EQ(QFileInfo(ConfigFile()).size(), 0);
}

}  // namespace
