// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Stored as small indexes into these tables, so that an option list's position is the stored value.
// 48000 came after the others, at the end, so that the indexes stored by earlier versions keep their rates.
inline constexpr std::array<std::uint32_t, 10> kSampleRates{0,     8000,  11025, 12000, 16000,
                                                            22050, 24000, 32000, 44100, 48000};
inline constexpr std::array<std::int16_t, 17> kBitrates{8,  16,  24,  32,  40,  48,  56,  64, 80,
                                                        96, 112, 128, 160, 192, 224, 256, 320};

struct EncoderSettings {
    QString DesDir;  // output folder, ending in "/"
    std::int16_t Freq = 0;  // index into kSampleRates; 0 picks the rate from the source
    std::int16_t LameChannel = 0;  // 0 automatic, 1 mono, 2 stereo
    std::int16_t LameBits = 11;  // index into kBitrates
    std::int32_t Filter = 15;  // kept in the file for older versions; nothing uses it
    std::int16_t LameQuality = 9;  // fixed encoder quality; never stored
    std::int16_t KeepGoing = 0;  // 1: a file that fails ends alone and the batch goes on; 0 stops the batch
    std::int16_t FilesAtOnce = 0;  // how many files the window converts at once; 0: one per usable CPU
    std::int16_t Processing = 0;  // kProcessingVoice or kProcessingFullQuality
};

// Voice is the designed sound chain: samples cut to their top 10 bits, a 100 Hz highpass and a 7 kHz
// lowpass. Full quality keeps every bit and the whole band: only channels and rate change.
inline constexpr std::int16_t kProcessingVoice = 0;
inline constexpr std::int16_t kProcessingFullQuality = 1;

// The most files the window's choice converts at once.
inline constexpr std::int16_t kMostFilesAtOnce = 16;

// The process-wide settings. Written on the window thread only; workers read the bit rate and quality
// while a modal batch keeps the options dialog closed.
extern EncoderSettings g_encoderSettings;
// The folder that holds Config.ini; set by InitSettings.
extern QString g_strConfigDir;

void InitSettings();
bool LoadSettings();
bool SaveSettings();
void ResetSettings();
QString GetConfigFolder();

// The rate Automatic picks: the lowest listed rate not below the source's, and 44100 Hz above them all.
// Voice keeps to the rates up to 44100 Hz, as designed; full quality also keeps a 48000 Hz source.
std::uint32_t PickOutputRate(std::uint32_t sourceRate, bool fullQuality);
std::uint32_t OutputRateFor(std::uint32_t sourceRate);
int OutputChannelsFor(std::uint32_t sourceChannels);
int BitrateKbps();
// How many files the window converts at once: the chosen number, or one per CPU the process may use.
int FilesAtOnce();

bool FullQuality();
// The processing choice as the options dialog lists it and the log and the status bar name it.
QString ProcessingText(bool fullQuality);

// The status bar's one-line summary of the settings, leading blanks included.
QString SettingsSummaryText();
