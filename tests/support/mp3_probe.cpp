// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/mp3_probe.h"

#include "core/platform/native_path.h"

#include "tests/support/run_tool.h"

#include <sndfile.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

// Averages the squared samples of one channel over the frames from `edge` up to `Frames() - edge`,
// then converts the mean to decibels. For example, at 44100 Hz with the default 0.25 s, 11025
// frames are skipped at each end, so a clip shorter than 0.5 s leaves no frames and gives -200 dB.
double DecodedMp3::LevelDb(int channel, double edgeSeconds) const
{
    const long long edge = static_cast<long long>(edgeSeconds * rate);
    double sum = 0;
    long long count = 0;
    for (long long frame = edge; frame < Frames() - edge; ++frame) {
        // Samples are interleaved, so a frame's value for a channel sits at frame * channels +
        // channel; the caller must pass a channel below `channels`.
        const double v = samples[static_cast<std::size_t>(frame * channels + channel)];
        sum += v * v;
        ++count;
    }
    // The 1e-20 floor keeps log10 finite on pure silence: a sum of zero gives 10 * log10(1e-20) =
    // -200 dB, the same value as when no frames are left.
    return count > 0 ? 10.0 * std::log10(sum / count + 1e-20) : -200.0;
}

DecodedMp3 DecodeMp3(const QString& path)
{
    DecodedMp3 decoded;
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("decoded.wav"));
    // mpg123 writes a WAV into a temporary folder that is removed when `dir` goes out of scope; if
    // the tool fails, `ok` stays false and nothing is filled.
    if (RunTool(QStringLiteral("mpg123"), {QStringLiteral("-q"), QStringLiteral("-w"), wav, path}).exitCode != 0)
        return decoded;
    SF_INFO info{};
    SNDFILE* file = sf_open(platform::NarrowPath(wav).constData(), SFM_READ, &info);
    if (!file)
        return decoded;
    decoded.rate = info.samplerate;
    decoded.channels = info.channels;
    decoded.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    // `ok` holds only when every frame the WAV header announces was actually read.
    decoded.ok = sf_readf_float(file, decoded.samples.data(), info.frames) == info.frames;
    sf_close(file);
    return decoded;
}

int Mp3BitrateKbps(const QString& path)
{
    const ToolResult ffprobe =
        RunTool(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                 QStringLiteral("a:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=bit_rate"),
                 QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1:nokey=1"), path});
    // ffprobe prints the rate in bit/s as a bare number, e.g. 128000 becomes 128; empty or
    // non-numeric output converts to 0, and the division truncates.
    return static_cast<int>(ffprobe.out.trimmed().toLong() / 1000);
}

bool HasInfoTag(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Past an ID3v2 tag before the first frame: ten header bytes and a size of four 7-bit bytes.
    const QByteArray head = file.read(10);
    // The tag size is four synchsafe bytes of 7 bits each. For example, 00 00 02 01 gives (2 << 7)
    // | 1 = 257, so the first frame is looked for at 10 + 257 = 267.
    if (head.size() == 10 && head.startsWith("ID3")) {
        qint64 size = 0;
        for (int i = 6; i < 10; ++i)
            size = (size << 7) | (static_cast<unsigned char>(head[i]) & 0x7F);
        file.seek(10 + size);
    } else {
        file.seek(0);
    }
    // Only the first 64 bytes of that frame are searched for either marker.
    const QByteArray firstFrame = file.read(64);
    return firstFrame.contains("Info") || firstFrame.contains("Xing");
}

std::vector<FrameMode> Mp3FrameModes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Layer III bit rates (kbit/s) by index, and the sample rates of MPEG-1; MPEG-2 halves them and
    // MPEG-2.5 quarters them.
    constexpr int kMpeg1Kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr int kMpeg2Kbps[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr int kMpeg1Rates[4] = {44100, 48000, 32000, 0};
    std::vector<FrameMode> modes;
    for (qsizetype at = 0; at < bytes.size();) {
        // Fewer than four bytes left cannot hold a header, so the whole result becomes empty
        // rather than partial.
        if (bytes.size() - at < 4)
            return {};
        const auto* header = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
        const unsigned version = (header[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
        const unsigned layer = (header[1] >> 1) & 3;  // 1 is Layer III
        // The frame needs 11 set sync bits (0xFF plus the top three bits of the next byte).
        // Version 1 is reserved, and only layer bits 1 (Layer III) pass. A leading ID3 tag fails
        // here too, because the walk starts at byte 0.
        if (header[0] != 0xFF || (header[1] & 0xE0) != 0xE0 || version == 1 || layer != 1)
            return {};
        const bool mpeg1 = version == 3;
        const int kbps = (mpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[header[2] >> 4];
        // For example, rate index 0 gives 44100 for MPEG-1, 44100 >> 1 = 22050 for MPEG-2 and
        // 44100 >> 2 = 11025 for MPEG-2.5.
        const int rate = kMpeg1Rates[(header[2] >> 2) & 3] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
        if (kbps == 0 || rate == 0)
            return {};
        modes.push_back(static_cast<FrameMode>(header[3] >> 6));
        // Layer III frame length is 144 (72 below MPEG-1) * bit rate / sample rate, plus the
        // padding bit. For MPEG-1 at 128 kbit/s and 44100 Hz this is 18432000 / 44100 = 417 bytes,
        // or 418 when padded.
        at += (mpeg1 ? 144 : 72) * kbps * 1000 / rate + ((header[2] >> 1) & 1);
    }
    return modes;
}
