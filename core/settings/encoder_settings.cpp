// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings/encoder_settings.h"

#include "core/platform/cpu_count.h"
#include "core/platform/folder_path.h"
#include "core/platform/ini_file.h"
#include "core/platform/known_folders.h"
#include "core/platform/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

EncoderSettings g_encoderSettings;
QString g_strConfigDir;

namespace {

const EncoderSettings kDefaults;
// A folder path of any length is read whole.
constexpr int kWholeValue = std::numeric_limits<int>::max();

QString SectionOutput()
{
    return QStringLiteral("OUTPUT");
}
QString SectionMp3()
{
    return QStringLiteral("MP3");
}

QString ConfigFilePath()
{
    return g_strConfigDir + QStringLiteral("/Config.ini");
}

QString DefaultOutputFolder()
{
    for (const QString& folder : {platform::MusicFolder(), platform::DesktopFolder()}) {
        if (!folder.isEmpty())
            return folder + u'/';
    }
    return QDir::homePath() + u'/';
}

// A hand-edited folder may lack its separator, and the file names would then run on from the folder's
// name; an empty one names no folder at all.
QString OutputFolderOr(const QString& folder)
{
    if (folder.isEmpty())
        return DefaultOutputFolder();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// A stored index outside its table falls back to the field's default, so no table is ever read out of
// bounds, whatever the file or a caller put there.
template <typename Table>
std::int16_t IndexOr(int index, const Table& table, std::int16_t fallback)
{
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? static_cast<std::int16_t>(index) : fallback;
}

std::int16_t ChannelModeOr(int mode, std::int16_t fallback)
{
    return mode >= 0 && mode <= 2 ? static_cast<std::int16_t>(mode) : fallback;
}

}  // namespace

QString GetConfigFolder()
{
    QString base = platform::ConfigFolder();
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Quorbel");
}

void InitSettings()
{
    g_encoderSettings.DesDir = DefaultOutputFolder();
    g_strConfigDir = GetConfigFolder();
    if (!QFileInfo(g_strConfigDir).isDir() && !CreateFolderPath(g_strConfigDir))
        platform::ShowMessageBox(
            QCoreApplication::translate("Settings", "Fail to create folder %1 !!").arg(g_strConfigDir),
            platform::MessageIcon::None);
    if (QFileInfo::exists(ConfigFilePath())) {
        LoadSettings();
        return;
    }
    // An empty file marks the folder as ours; if it cannot be made, the save at close reports the problem.
    QFile(ConfigFilePath()).open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

bool LoadSettings()
{
    platform::IniFile ini;
    if (!ini.Load(ConfigFilePath())) {
        platform::ShowMessageBox(QCoreApplication::translate("Settings", "An Error Occurred while loading settings!"),
                                 platform::MessageIcon::Error);
        return false;
    }
    EncoderSettings& s = g_encoderSettings;
    s.Filter = ini.ReadInt(SectionOutput(), QStringLiteral("Filter"), kDefaults.Filter);
    s.LameBits = IndexOr(ini.ReadInt(SectionMp3(), QStringLiteral("LameBits"), kDefaults.LameBits), kBitrates,
                         kDefaults.LameBits);
    s.LameChannel = ChannelModeOr(ini.ReadInt(SectionMp3(), QStringLiteral("LameChannel"), kDefaults.LameChannel),
                                  kDefaults.LameChannel);
    s.Freq = IndexOr(ini.ReadInt(SectionMp3(), QStringLiteral("Freq"), kDefaults.Freq), kSampleRates, kDefaults.Freq);
    // Only 1 goes on: a file of an earlier version has no such key, and anything else is the designed stop.
    s.KeepGoing = ini.ReadInt(SectionOutput(), QStringLiteral("KeepGoing"), kDefaults.KeepGoing) == 1 ? 1 : 0;
    // Only 1 is full quality: a file of an earlier version has no such key and keeps the designed chain.
    s.Processing =
        ini.ReadInt(SectionOutput(), QStringLiteral("Processing"), kDefaults.Processing) == kProcessingFullQuality
        ? kProcessingFullQuality
        : kProcessingVoice;
    // A missing or unreadable count is automatic, as is anything beyond the choices.
    const int filesAtOnce = ini.ReadInt(SectionOutput(), QStringLiteral("FilesAtOnce"), kDefaults.FilesAtOnce);
    s.FilesAtOnce = filesAtOnce >= 0 && filesAtOnce <= kMostFilesAtOnce ? static_cast<std::int16_t>(filesAtOnce)
                                                                        : kDefaults.FilesAtOnce;
    s.DesDir = OutputFolderOr(ini.ReadString(SectionOutput(), QStringLiteral("DesDir"), QString(), kWholeValue));
    return true;
}

bool SaveSettings()
{
    // One atomic replace for all the keys: a crash or a full disk leaves the previous file whole.
    platform::IniFile ini;
    bool saved = ini.Load(ConfigFilePath());
    if (saved) {
        const EncoderSettings& s = g_encoderSettings;
        ini.WriteString(SectionOutput(), QStringLiteral("Filter"), QString::number(s.Filter));
        ini.WriteString(SectionOutput(), QStringLiteral("DesDir"), s.DesDir);
        ini.WriteString(SectionOutput(), QStringLiteral("KeepGoing"), QString::number(s.KeepGoing));
        ini.WriteString(SectionOutput(), QStringLiteral("FilesAtOnce"), QString::number(s.FilesAtOnce));
        ini.WriteString(SectionOutput(), QStringLiteral("Processing"), QString::number(s.Processing));
        ini.WriteString(SectionMp3(), QStringLiteral("LameBits"), QString::number(s.LameBits));
        ini.WriteString(SectionMp3(), QStringLiteral("LameChannel"), QString::number(s.LameChannel));
        ini.WriteString(SectionMp3(), QStringLiteral("Freq"), QString::number(s.Freq));
        saved = ini.Save(ConfigFilePath());
    }
    if (!saved)
        platform::ShowMessageBox(QCoreApplication::translate("Settings", "An error occurred while saving settings!"),
                                 platform::MessageIcon::Error);
    return saved;
}

void ResetSettings()
{
    QFile::remove(ConfigFilePath());
    LoadSettings();
}

std::uint32_t PickOutputRate(std::uint32_t sourceRate, bool fullQuality)
{
    constexpr std::uint32_t kAboveAll = 44100;
    for (std::size_t i = 1; i < kSampleRates.size(); ++i) {
        if (kSampleRates[i] > kAboveAll && !fullQuality)
            break;
        if (kSampleRates[i] >= sourceRate)
            return kSampleRates[i];
    }
    return kAboveAll;
}

std::uint32_t OutputRateFor(std::uint32_t sourceRate)
{
    const std::int16_t freq = IndexOr(g_encoderSettings.Freq, kSampleRates, kDefaults.Freq);
    return freq != 0 ? kSampleRates[freq] : PickOutputRate(sourceRate, FullQuality());
}

int OutputChannelsFor(std::uint32_t sourceChannels)
{
    switch (g_encoderSettings.LameChannel) {
    case 0: return sourceChannels > 1 ? 2 : static_cast<int>(sourceChannels);
    case 1: return 1;
    default: return 2;
    }
}

int BitrateKbps()
{
    return kBitrates[IndexOr(g_encoderSettings.LameBits, kBitrates, kDefaults.LameBits)];
}

int FilesAtOnce()
{
    const int chosen = g_encoderSettings.FilesAtOnce;
    return chosen > 0 && chosen <= kMostFilesAtOnce ? chosen : platform::UsableCpuCount();
}

bool FullQuality()
{
    return g_encoderSettings.Processing == kProcessingFullQuality;
}

QString ProcessingText(bool fullQuality)
{
    return fullQuality ? QCoreApplication::translate("Settings", "Full quality")
                       : QCoreApplication::translate("Settings", "Voice (100 Hz – 7 kHz)");
}

QString SettingsSummaryText()
{
    const std::int16_t freq = IndexOr(g_encoderSettings.Freq, kSampleRates, kDefaults.Freq);
    QString text = QStringLiteral("MP3:  ");
    if (freq != 0)
        text += QCoreApplication::translate("Settings", "CBR %1 kbps; %2 Hz;")
                    .arg(BitrateKbps(), 3)
                    .arg(kSampleRates[freq], 5);
    else
        text += QCoreApplication::translate("Settings", "CBR %1 kbps; Automatic Frequency;").arg(BitrateKbps(), 3);
    switch (g_encoderSettings.LameChannel) {
    case 0: text += QCoreApplication::translate("Settings", " Automatic Channel;"); break;
    case 1: text += QCoreApplication::translate("Settings", " Mono;"); break;
    case 2: text += QCoreApplication::translate("Settings", " Stereo;"); break;
    default: break;
    }
    text += u' ' + ProcessingText(FullQuality()) + u';';
    return QStringLiteral("  ") + text;
}
