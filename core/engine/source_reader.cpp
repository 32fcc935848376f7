#include "core/engine/source_reader.h"

#include "core/engine/batch_state.h"
#include "core/engine/conversion_task.h"
#include "core/engine/pipeline.h"
#include "core/engine/stall_watch.h"
#include "core/platform/native_path.h"
#include "core/platform/tick.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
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

}  // namespace

int CConversionTask::Decode(CPipeline& pipeline)
{
    CBatchState& batch = pipeline.Batch();
    SampleRing& ring = pipeline.ReaderRing();
    SF_INFO info{};
    SndFileHandle file;
    {
        const StageWork opening(batch);
        file.reset(sf_open(platform::NarrowPath(m_strSource).constData(), SFM_READ, &info));
    }
    const auto channels = static_cast<std::uint32_t>(std::max(info.channels, 0));
    // Sources with very many channels take smaller blocks: the wait for a whole block's space must leave
    // the effects stage room for its own wait for a whole request (the ring's LargestWait).
    const std::uint32_t framesPerBlock =
        channels == 0 ? 0 : std::min(kReaderBlockFrames, ring.LargestWait() / channels);
    if (!file || framesPerBlock == 0) {
        pipeline.PostLog(QStringLiteral("Error : could not open file : %1").arg(m_strSource), kLogError);
        return 0;
    }
    // A file replaced since it was listed would be converted at the wrong pitch or with its channels
    // mixed up: the chain was built for the listed format.
    if (static_cast<std::uint32_t>(info.samplerate) != m_nSourceRate || channels != m_nSourceChannels) {
        pipeline.PostLog(QStringLiteral("Error : the file has changed since it was listed : %1").arg(m_strSource),
                         kLogError);
        return 0;
    }
    const std::uint32_t chunk = channels * framesPerBlock;

    const bool floatSource = IsFloatSubtype(info.format);
    std::vector<double> doubles;
    double peak = 0.0;
    if (floatSource) {
        doubles.resize(chunk);
        {
            // Reads the whole file.
            const StageWork measuring(batch);
            sf_command(file.get(), SFC_CALC_SIGNAL_MAX, &peak, sizeof(peak));
        }
        // Louder than full scale: read the raw values and bring the peak down to full scale below.
        if (peak >= 1.0)
            sf_command(file.get(), SFC_SET_NORM_DOUBLE, nullptr, SF_FALSE);
    }
    std::vector<int> samples(chunk);

    // The stages downstream run on their own; while this thread waits for them it also watches them.
    StallWatch watch(batch, platform::TickCount());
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
        const StageWork reading(batch);
        if (floatSource) {
            frames = sf_readf_double(file.get(), doubles.data(), framesPerBlock);
            const auto count = static_cast<std::size_t>(frames) * channels;
            if (peak >= 1.0)
                std::for_each(doubles.begin(), doubles.begin() + count, [peak](double& v) { v /= peak; });
            std::transform(doubles.begin(), doubles.begin() + count, block, SampleFromDouble);
        } else {
            frames = sf_readf_int(file.get(), block, framesPerBlock);
        }
        const auto count = static_cast<std::uint32_t>(frames) * channels;
        for (std::uint32_t i = 0; i < count; ++i)
            block[i] = static_cast<int>(static_cast<std::uint32_t>(block[i]) & g_nSampleMask);
        if (direct)
            ring.CommitWrite(count);
        else
            ring.Write(block, count);
        // A short read is the end of the file, a truncation or a read error alike.
        if (frames < static_cast<sf_count_t>(framesPerBlock))
            break;
    }
    return 1;
}
