// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/wav_fixture.h"

#include "core/platform/native_path.h"

#include <sndfile.h>

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

// Shared body of both WriteSoundFile overloads. `write` is sf_write_int or sf_write_double and is
// called once with every interleaved sample, so `samples.size()` counts samples, not frames: 100
// frames of stereo need 200 entries.
template <typename Sample, typename WriteFn>
void Write(const QString& path, int format, int channels, int rate, const std::vector<Sample>& samples, WriteFn write)
{
    // Zeroed so that no field libsndfile reads is left indeterminate; only format, channels and
    // rate are set.
    SF_INFO info{};
    info.format = format;
    info.channels = channels;
    info.samplerate = rate;
    // A fixture that cannot be written throws: both test frameworks fail the running test on an escaping
    // exception, and a benchmark stops instead of measuring a missing file.
    SNDFILE* file = sf_open(platform::NarrowPath(path).constData(), SFM_WRITE, &info);
    // With no handle to ask, sf_strerror(nullptr) reports why the open itself failed.
    if (!file)
        throw std::runtime_error(std::string("cannot write a sound file: ") + sf_strerror(nullptr));
    // Keep values beyond full scale as they are: some tests need float files louder than 1.0.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_FALSE);
    const sf_count_t written = write(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    // The file is closed before the count is checked, so a short write still releases the handle
    // before the throw.
    sf_close(file);
    if (written != static_cast<sf_count_t>(samples.size()))
        throw std::runtime_error("a sound file was written short");
}

// Size of the header WriteSparseWav writes when there is no JUNK chunk: the 12-byte RIFF/WAVE
// header, the 24-byte fmt chunk and the 8-byte data chunk header.
constexpr qint64 kWavHeaderBytes = 44;
// The id and 32-bit size at the start of every chunk; the JUNK chunk's own header is paid for out
// of the padding.
constexpr qint64 kChunkHeaderBytes = 8;

// Stores the value least significant byte first, as RIFF needs, whatever the host's byte order.
template <typename Value>
void AppendLittleEndian(QByteArray& bytes, Value value)
{
    char le[sizeof(Value)];
    qToLittleEndian(value, le);
    bytes.append(le, sizeof(Value));
}

}  // namespace

void WriteSparseWav(const QString& path, int rate, int channels, qint64 frames, qint64 fileBytes)
{
    // Two bytes per 16-bit sample: 1000 frames of stereo give 4000 bytes.
    const qint64 dataBytes = frames * channels * 2;
    // -1 means no JUNK chunk. With 1000 stereo frames and fileBytes 5000, the junk payload is 5000
    // - 44 - 4000 - 8 = 948 bytes.
    const qint64 junkBytes = fileBytes > 0 ? fileBytes - kWavHeaderBytes - dataBytes - kChunkHeaderBytes : -1;
    QByteArray header("RIFF");
    // The RIFF size counts everything after its first 8 bytes: 4036 at the natural size of 4044,
    // or 4992 when padded to 5000.
    AppendLittleEndian(header, static_cast<quint32>((fileBytes > 0 ? fileBytes : kWavHeaderBytes + dataBytes) - 8));
    header.append("WAVEfmt ");
    // The fmt fields in the standard WAV PCM order: chunk size, format tag, channels, sample rate,
    // byte rate, block align, bits per sample.
    AppendLittleEndian(header, quint32{16});
    AppendLittleEndian(header, quint16{1});
    AppendLittleEndian(header, static_cast<quint16>(channels));
    AppendLittleEndian(header, static_cast<quint32>(rate));
    // Byte rate and block align assume 2 bytes per sample: 44100 Hz stereo gives 176400 and 4.
    AppendLittleEndian(header, static_cast<quint32>(rate * channels * 2));
    AppendLittleEndian(header, static_cast<quint16>(channels * 2));
    AppendLittleEndian(header, quint16{16});
    if (junkBytes >= 0) {
        header.append("JUNK");
        AppendLittleEndian(header, static_cast<quint32>(junkBytes));
        // The padding is written out as real zero bytes, unlike the data.
        header.append(junkBytes, '\0');
    }
    header.append("data");
    AppendLittleEndian(header, static_cast<quint32>(dataBytes));
    QFile file(path);
    // resize extends the file past the header without writing anything, so the samples read as
    // zeros. Any failed step throws, as in Write.
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() ||
        !file.resize(header.size() + dataBytes))
        throw std::runtime_error("cannot write a sparse WAV file: " + path.toStdString());
}

void WriteSoundFile(const QString& path, int format, int channels, int rate, const std::vector<int>& samples)
{
    Write(path, format, channels, rate, samples, sf_write_int);
}

void WriteSoundFile(const QString& path, int format, int channels, int rate, const std::vector<double>& samples)
{
    Write(path, format, channels, rate, samples, sf_write_double);
}

void WriteToneFile(const QString& path, int rate, const std::vector<Tone>& channels, double seconds)
{
    // Truncates toward zero: 0.5 s at 8000 Hz gives 4000 frames, and 0.0001 s at 8000 Hz gives
    // none.
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<double> samples(frames * channels.size());
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (std::size_t ch = 0; ch < channels.size(); ++ch) {
            // Each channel starts at phase zero on frame 0. Its sample goes to slot frame *
            // channels + ch, which interleaves the channels frame by frame.
            const double phase = 2 * std::numbers::pi * channels[ch].hz * static_cast<double>(frame) / rate;
            samples[frame * channels.size() + ch] = channels[ch].amplitude * std::sin(phase);
        }
    }
    // The doubles are written with the clipping turned off in Write, so amplitudes are taken as
    // fractions of full scale.
    WriteSoundFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, static_cast<int>(channels.size()), rate, samples);
}

namespace {

QByteArray LittleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

}  // namespace

QByteArray RiffChunk(const QByteArray& id, const QByteArray& payload)
{
    // The size field holds the payload's own length, before any padding.
    QByteArray chunk = id + LittleEndian32(static_cast<quint32>(payload.size())) + payload;
    // A 5-byte payload gives a size field of 5 and a 14-byte chunk: 8 + 5 + 1 pad byte.
    if (payload.size() % 2 != 0)
        chunk += '\0';
    return chunk;
}

bool AppendRiffChunk(const QString& path, const QByteArray& chunk)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // ReadWrite does not truncate the file, so the whole file is read in and then written back
    // over itself.
    QByteArray bytes = file.readAll();
    if (!bytes.startsWith("RIFF"))
        return false;
    bytes += chunk;
    // Bytes 4 to 7 hold the RIFF size, the whole length less the 8-byte RIFF header.
    bytes.replace(4, 4, LittleEndian32(static_cast<quint32>(bytes.size() - 8)));
    // The rewrite starts at offset 0 and only ever grows the file, so no stale tail is left
    // behind.
    return file.seek(0) && file.write(bytes) == bytes.size();
}

QByteArray InfoListChunk(const InfoFields& fields)
{
    QByteArray payload("INFO");
    // The NUL is part of the payload: "ab" becomes a 3-byte payload, padded to 4 by RiffChunk.
    for (const auto& [id, text] : fields)
        payload += RiffChunk(id, text + '\0');
    // The LIST payload begins with its list type, INFO, ahead of the sub-chunks.
    return RiffChunk("LIST", payload);
}
