// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// What a reference decoder (mpg123) hears in an MP3 file.
struct DecodedMp3 {
    bool ok = false;
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, full scale 1.0

    long long Frames() const { return channels > 0 ? static_cast<long long>(samples.size()) / channels : 0; }
    // RMS level in dB of one channel, leaving out `edgeSeconds` at both ends where filters settle.
    double LevelDb(int channel, double edgeSeconds = 0.25) const;
};

DecodedMp3 DecodeMp3(const QString& path);

// The stream's bit rate in kbit/s as ffprobe reports it, 0 when it cannot tell.
int Mp3BitrateKbps(const QString& path);

// True when the first frame, after an ID3v2 tag if there is one, carries an Info (or Xing) tag.
bool HasInfoTag(const QString& path);

// The channel-mode bits of the MPEG audio frame headers.
enum class FrameMode { kStereo = 0, kJointStereo = 1, kDualChannel = 2, kMono = 3 };

// The mode of every Layer III frame, walked from the file's first byte by the frame lengths the headers
// give; empty when anything but a whole frame is met on the way.
std::vector<FrameMode> Mp3FrameModes(const QString& path);
