// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The encoder stage (CConversionTask::RunEncoder and EncodeMp3): the effects ring through the encoder module
// into the MP3 file, tagged at the end.

class CConversionTask;
class CPipeline;

// The encoder thread's body: runs the stage on `task` in `pipeline`.
void EncoderThreadProc(CConversionTask& task, CPipeline& pipeline);

// The encoder module's plain file name, looked for beside the executable and then on the system path.
inline constexpr const char* kEncoderModuleName = "lame_enc.so";

// Which module the encoder stage loads; tests point it at stand-ins with missing or failing entry points.
void SetEncoderModuleName(std::string fileName);

// The sample rate and bit rate (kbit/s) of an MP3 stream.
struct Mp3StreamFormat {
    std::uint32_t sampleRate = 0;
    std::uint32_t bitrateKbps = 0;
};

// What the encoder module makes of `sampleRate` Hz audio in `channels` at `bitrateKbps`: the rate and bit
// rate its MP3 files really get. Nothing when the module cannot be loaded or does not tell.
std::optional<Mp3StreamFormat> PredictStreamFormat(std::uint32_t sampleRate, std::uint32_t channels, int bitrateKbps);

// True when more than 100 ms have passed since the last progress report, also across the wrap of the
// 32-bit millisecond tick count.
bool ProgressReportDue(std::uint32_t now, std::uint32_t lastReport);
