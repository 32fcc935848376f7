// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/source_reader.h"

#include "core/engine/batch_state.h"
#include "core/engine/conversion_task.h"
#include "core/engine/pipeline.h"
#include "core/engine/stall_watch.h"
#include "core/platform/native_path.h"
#include "core/platform/tick.h"

#include <sndfile.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFileHandle = std::unique_ptr<SNDFILE, SndFileCloser>;

// Full scale (+-1.0) to a 32-bit sample, rounding ties to even and saturating; NaN becomes silence.
int SampleFromDouble(double value)
{
    const double scaled = value * 2147483648.0;
    if (scaled >= 2147483647.0)
        return 2147483647;
    if (!(scaled >= -2147483648.0))
        return scaled < 0 ? -2147483647 - 1 : 0;
    return static_cast<int>(std::nearbyint(scaled));
}

bool IsFloatSubtype(int format)
{
    const int subtype = format & SF_FORMAT_SUBMASK;
    return subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE;
}

// The bytes of one frame of a WAV subtype whose frames all have one size; 0 for block-coded ones.
std::uint64_t WavFrameBytes(int format, int channels)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW: return static_cast<std::uint64_t>(channels);
    case SF_FORMAT_PCM_16: return 2ull * static_cast<std::uint64_t>(channels);
    case SF_FORMAT_PCM_24: return 3ull * static_cast<std::uint64_t>(channels);
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT: return 4ull * static_cast<std::uint64_t>(channels);
    case SF_FORMAT_DOUBLE: return 8ull * static_cast<std::uint64_t>(channels);
    default: return 0;
    }
}

// Whether a data chunk length is a writer's stand-in for "unknown": 0, or one of the largest lengths a 32-bit
// or signed 32-bit size holds, less at most a header's bytes. A recorder writing to a pipe (arecord) cannot
// go back to put in the real length.
bool IsPlaceholderLength(std::uint32_t length)
{
    constexpr std::uint32_t kHeaderSlack = 4096;
    const auto near = [length](std::uint32_t largest) { return length <= largest && length > largest - kHeaderSlack; };
    return length == 0 || near(0x7FFFFFFFu) || near(0xFFFFFFFFu);
}

// The frames the header's data chunk promises. libsndfile reports only those the file holds, so a file cut
// short after it was written would otherwise convert in silence. 0 when the header makes no usable promise.
std::uint64_t PromisedFrames(SNDFILE* file, const SF_INFO& info)
{
    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV && (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAVEX)
        return 0;
    const std::uint64_t frameBytes = WavFrameBytes(info.format, info.channels);
    SF_CHUNK_INFO chunk{};
    std::snprintf(chunk.id, sizeof(chunk.id), "data");
    chunk.id_size = 4;
    SF_CHUNK_ITERATOR* data = sf_get_chunk_iterator(file, &chunk);
    if (frameBytes == 0 || !data || sf_get_chunk_size(data, &chunk) != SF_ERR_NO_ERROR ||
        IsPlaceholderLength(chunk.datalen))
        return 0;
    return chunk.datalen / frameBytes;
}

// Why a read failed: the system's reason when it gave one, libsndfile's otherwise.
QString ReadErrorReason(SNDFILE* file, int readErrno)
{
    if (sf_error(file) == SF_ERR_SYSTEM && readErrno != 0)
        return qt_error_string(readErrno);
    return QString::fromUtf8(sf_strerror(file));
}

}  // namespace

int CConversionTask::Decode(CPipeline& pipeline)
{
    CBatchState& batch = pipeline.Batch();
    SampleRing& ring = pipeline.ReaderRing();
    SF_INFO info{};
    SndFileHandle file;
    {
        const StageWork opening(pipeline);
        file.reset(sf_open(platform::NarrowPath(m_strSource).constData(), SFM_READ, &info));
    }
    const auto channels = static_cast<std::uint32_t>(std::max(info.channels, 0));
    // Sources with very many channels take smaller blocks: the wait for a whole block's space must leave
    // the effects stage room for its own wait for a whole request (the ring's LargestWait).
    const std::uint32_t framesPerBlock =
        channels == 0 ? 0 : std::min(kReaderBlockFrames, ring.LargestWait() / channels);
    if (!file || framesPerBlock == 0) {
        pipeline.PostLog(QCoreApplication::translate("Conversion", "Error : could not open file : %1").arg(m_strSource),
                         kLogError);
        return 0;
    }
    // A file replaced since it was listed would be converted at the wrong pitch or with its channels
    // mixed up: the chain was built for the listed format.
    if (static_cast<std::uint32_t>(info.samplerate) != m_nSourceRate || channels != m_nSourceChannels) {
        pipeline.PostLog(
            QCoreApplication::translate("Conversion", "Error : the file has changed since it was listed : %1")
                .arg(m_strSource),
            kLogError);
        return 0;
    }
    const std::uint32_t chunk = channels * framesPerBlock;
    if (batch.afterSourceOpened)
        batch.afterSourceOpened(m_strSource);
    // The length the file has now is the one the bars and totals go by; a source that ends before the length
    // it was listed with, or its header promises, converts with a warning.
    const auto openedFrames = static_cast<std::uint64_t>(std::max<sf_count_t>(info.frames, 0));
    pipeline.TakeSource(openedFrames, static_cast<std::uint64_t>(std::max<qint64>(QFileInfo(m_strSource).size(), 0)));
    const std::uint64_t promisedFrames = std::max({openedFrames, m_nSourceFrames, PromisedFrames(file.get(), info)});
    std::uint64_t framesRead = 0;

    const bool floatSource = IsFloatSubtype(info.format);
    std::vector<double> doubles;
    double peak = 0.0;
    if (floatSource) {
        doubles.resize(chunk);
        {
            // Reads the whole file.
            const StageWork measuring(pipeline);
            sf_command(file.get(), SFC_CALC_SIGNAL_MAX, &peak, sizeof(peak));
        }
        // Louder than full scale: read the raw values and bring the peak down to full scale below.
        if (peak >= 1.0)
            sf_command(file.get(), SFC_SET_NORM_DOUBLE, nullptr, SF_FALSE);
    }
    std::vector<int> samples(chunk);

    // The stages downstream run on their own; while this thread waits for them it also watches them.
    StallWatch watch(pipeline, platform::TickCount());
    while (pipeline.IsRunning()) {
        if (ring.FreeSpace() < chunk) {
            watch.StopIfStalled(platform::TickCount());
            platform::SleepMs(1);
            continue;
        }
        // Decode straight into the ring where the block fits without wrapping, as it nearly always does.
        int* direct = ring.ContiguousWriteSpace(chunk);
        int* block = direct ? direct : samples.data();
        sf_count_t frames = 0;
        const StageWork reading(pipeline);
        if (floatSource) {
            frames = sf_readf_double(file.get(), doubles.data(), framesPerBlock);
            const auto count = static_cast<std::size_t>(frames) * channels;
            if (peak >= 1.0)
                std::for_each(doubles.begin(), doubles.begin() + count, [peak](double& v) { v /= peak; });
            std::transform(doubles.begin(), doubles.begin() + count, block, SampleFromDouble);
        } else {
            frames = sf_readf_int(file.get(), block, framesPerBlock);
        }
        // A short read is the end of the file, or a read error: the system's reason is kept before anything
        // else can change errno.
        const int readErrno = errno;
        const bool lastBlock = frames < static_cast<sf_count_t>(framesPerBlock);
        const auto count = static_cast<std::uint32_t>(frames) * channels;
        if (!m_bFullQuality) {
            for (std::uint32_t i = 0; i < count; ++i)
                block[i] = static_cast<int>(static_cast<std::uint32_t>(block[i]) & g_nSampleMask);
        }
        if (direct)
            ring.CommitWrite(count);
        else
            ring.Write(block, count);
        framesRead += static_cast<std::uint64_t>(frames);
        if (lastBlock) {
            // A failing disk, a stick pulled out or a dropped share: the MP3 would end short of the source
            // and look converted.
            if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
                pipeline.Fail(QCoreApplication::translate("Conversion", "Source read error: %1")
                                  .arg(ReadErrorReason(file.get(), readErrno)));
                return 0;
            }
            pipeline.TakeSourceEnd(framesRead, promisedFrames);
            break;
        }
    }
    return 1;
}
