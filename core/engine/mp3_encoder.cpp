// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/mp3_encoder.h"

#include "core/engine/batch_state.h"
#include "core/engine/conversion_task.h"
#include "core/engine/pipeline.h"
#include "core/engine/stall_watch.h"
#include "core/platform/native_path.h"
#include "core/platform/shared_module.h"
#include "core/platform/tick.h"

#include "lame_enc/lame_entries.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string& EncoderModuleName()
{
    static std::string name = kEncoderModuleName;
    return name;
}

LameEntries ResolveEntries(void* module)
{
    return ResolveLameEntries([module](const char* name) { return platform::ModuleEntry(module, name); });
}

// The record the encoder is opened with for `sampleRate` Hz audio in `channels` at `bitrateKbps` and
// `quality` (0 best to 9).
BE_CONFIG EncoderConfig(std::uint32_t sampleRate, std::uint32_t channels, int bitrateKbps, int quality)
{
    BE_CONFIG config{};
    config.dwConfig = BE_CONFIG_LAME;
    config.dwStructVersion = CURRENT_STRUCT_VERSION;
    config.dwStructSize = CURRENT_STRUCT_SIZE;
    config.dwSampleRate = sampleRate;
    config.dwReSampleRate = 0;
    config.nMode = channels == 1 ? BE_MP3_MODE_MONO : BE_MP3_MODE_STEREO;
    config.dwBitrate = static_cast<std::uint32_t>(bitrateKbps);
    config.nPreset = LQP_NOPRESET;
    config.dwMpegVersion = MPEG1;
    config.bWriteVBRHeader = 1;
    config.bEnableVBR = 0;
    config.bNoRes = 1;
    const auto lameQuality = static_cast<std::uint16_t>(quality);
    config.nQuality = static_cast<std::uint16_t>((255 - lameQuality) * 256 + lameQuality);
    return config;
}

// The rate and bit rate an open stream's MP3 gets, when the module tells.
std::optional<Mp3StreamFormat> StreamFormatOf(const LameEntries& lame, HBE_STREAM stream)
{
    std::uint32_t sampleRate = 0;
    std::uint32_t bitrate = 0;
    if (!lame.beStreamFormat || lame.beStreamFormat(stream, &sampleRate, &bitrate) != BE_ERR_SUCCESSFUL)
        return std::nullopt;
    return Mp3StreamFormat{sampleRate, bitrate};
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The batch driver has created the file, empty and exclusively, when it settled the name (a caller that
// converts without it gets the file created here). The stream writes through a copy of the creation's
// descriptor, never through the name, which another program may have taken over meanwhile.
File OpenOutputFile(platform::CreatedFile& output, const QString& path)
{
    if (!output.IsOpen() && !output.Create(path))
        return nullptr;
    const int descriptor = ::fcntl(output.Descriptor(), F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0)
        return nullptr;
    File file(::fdopen(descriptor, "wb"));
    if (!file)
        ::close(descriptor);
    return file;
}

// An encoder stream, closed once whichever way the encode ends; an exception included. Its handle still names
// it for the Info tag after the close.
class EncoderStream {
public:
    explicit EncoderStream(const LameEntries& lame) : m_lame(lame) {}
    EncoderStream(const EncoderStream&) = delete;
    EncoderStream& operator=(const EncoderStream&) = delete;
    ~EncoderStream() { Close(); }

    // Opens the stream for `config`; the module's error when it refuses. A refused stream is closed too, as the
    // module may have begun one.
    BE_ERR Open(const BE_CONFIG& config, std::uint32_t& chunkSamples, std::uint32_t& bufferSize)
    {
        m_bOpen = true;
        return m_lame.beInitStream(&config, &chunkSamples, &bufferSize, &m_handle);
    }
    void Close()
    {
        if (m_bOpen)
            m_lame.beCloseStream(m_handle);
        m_bOpen = false;
    }
    bool IsOpen() const { return m_bOpen; }
    HBE_STREAM Handle() const { return m_handle; }

private:
    const LameEntries& m_lame;
    HBE_STREAM m_handle = 0;
    bool m_bOpen = false;
};

float Percent(std::uint64_t done, std::uint64_t total)
{
    // Nothing to do is all done; it keeps the percentage finite.
    return total == 0 ? 100.0f : static_cast<float>(static_cast<long double>(done) * 100 / total);
}

// Writes the Info tag of the closed `stream` into the pipeline's MP3, through its descriptor so that the tag
// goes into this file whatever now bears its name; `writeFailed` takes a failure. A module without
// beWriteInfoTag tags the most recently closed stream, which is another file's when several convert at
// once: the file then stays without its Info tag, and its block says so.
template <typename WriteFailed>
void WriteInfoTag(CPipeline& pipeline, const LameEntries& lame, HBE_STREAM stream, const WriteFailed& writeFailed)
{
    const QByteArray narrowDest = platform::NarrowPath(pipeline.Output().DescriptorPath());
    BE_ERR tagError = BE_ERR_SUCCESSFUL;
    if (lame.beWriteInfoTag) {
        tagError = lame.beWriteInfoTag(stream, narrowDest.constData());
    } else if (!pipeline.Batch().RunsSeveralFilesAtOnce()) {
        tagError = lame.beWriteVBRHeader(narrowDest.constData());
    } else {
        pipeline.PostLog(QCoreApplication::translate("Conversion",
                                                     "No Info tag: the encoder module can tag a file only while one "
                                                     "file converts at a time."),
                         kLogInfo);
    }
    if (tagError != BE_ERR_SUCCESSFUL)
        writeFailed(0);  // the module gives no reason
}

}  // namespace

void SetEncoderModuleName(std::string fileName)
{
    EncoderModuleName() = std::move(fileName);
}

std::optional<Mp3StreamFormat> PredictStreamFormat(std::uint32_t sampleRate, std::uint32_t channels, int bitrateKbps)
{
    void* module = platform::LoadModule(EncoderModuleName().c_str());
    if (!module)
        return std::nullopt;
    const LameEntries lame = ResolveEntries(module);
    if (!lame.HasRequired())
        return std::nullopt;
    const BE_CONFIG config = EncoderConfig(sampleRate, channels, bitrateKbps, kEncoderQuality);
    std::uint32_t chunkSamples = 0;
    std::uint32_t bufferSize = 0;
    EncoderStream stream(lame);
    if (stream.Open(config, chunkSamples, bufferSize) != BE_ERR_SUCCESSFUL)
        return std::nullopt;
    return StreamFormatOf(lame, stream.Handle());
}

bool ProgressReportDue(std::uint32_t now, std::uint32_t lastReport)
{
    return now - lastReport > 100;
}

float CConversionTask::AudioSeconds(std::uint64_t samples) const
{
    return static_cast<float>(static_cast<long double>(samples) /
                              (static_cast<long double>(m_nTargetChannels) * m_nTargetRate));
}

void EncoderThreadProc(CConversionTask& task, CPipeline& pipeline)
{
    task.RunEncoder(pipeline);
}

void CConversionTask::RunEncoder(CPipeline& pipeline)
{
    m_bEncoding.Set(true);
    try {
        if (m_nOutputType == kOutputTypeMp3)
            EncodeMp3(pipeline);
    } catch (...) {
        pipeline.Fail(QCoreApplication::translate("Conversion", "An error occurred while encoding %1").arg(m_strDest));
    }
    m_bEncoding.Set(false);
}

int CConversionTask::EncodeMp3(CPipeline& pipeline)
{
    CBatchState& batch = pipeline.Batch();
    CPipelineState& state = pipeline.State();
    void* module = platform::LoadModule(EncoderModuleName().c_str());
    if (!module) {
        pipeline.Fail(QCoreApplication::translate("Conversion", "Error loading lame_enc.dll"));
        batch.PostErrorBox(QCoreApplication::translate("Conversion", "Error Loading Lame_enc.dll"));
        return 0;
    }
    const LameEntries lame = ResolveEntries(module);
    if (!lame.HasRequired()) {
        pipeline.Fail(QCoreApplication::translate("Conversion", "Unable to get LAME interfaces"));
        batch.PostErrorBox(QCoreApplication::translate("Conversion", "Unable to Get LAME Interfaces"));
        return 0;
    }

    const BE_CONFIG config = EncoderConfig(m_nTargetRate, m_nTargetChannels, m_nBitrateKbps, m_nQuality);

    File file;
    {
        const StageWork opening(pipeline);
        file = OpenOutputFile(pipeline.Output(), m_strDest);
    }
    if (!file) {
        pipeline.Fail(QCoreApplication::translate("Conversion", "Error creating file %1: %2")
                          .arg(m_strDest, qt_error_string(errno)));
        return 0;
    }

    std::uint32_t chunkSamples = 0;
    std::uint32_t bufferSize = 0;
    EncoderStream stream(lame);
    if (const BE_ERR error = stream.Open(config, chunkSamples, bufferSize)) {
        pipeline.Fail(QCoreApplication::translate("Conversion", "Error opening encoding stream (%1)").arg(error));
        return 0;
    }
    // The record stays as chosen; the log notes what the MP3 really gets where the encoder differs. That is
    // no fault of the file (LAME carries at most 64 kbit/s at the telephone rates), so no warning.
    if (const auto real = StreamFormatOf(lame, stream.Handle());
        real && (real->sampleRate != config.dwSampleRate || real->bitrateKbps != config.dwBitrate))
        pipeline.PostLog(QCoreApplication::translate(
                             "Conversion", "The MP3 gets %1 Hz at %2 kbit/s instead of the chosen %3 Hz at %4 kbit/s")
                             .arg(real->sampleRate)
                             .arg(real->bitrateKbps)
                             .arg(config.dwSampleRate)
                             .arg(config.dwBitrate),
                         kLogInfo);

    if (batch.beforeEncoding)
        batch.beforeEncoding(m_strDest);

    const bool stereo = m_nTargetChannels != 1;
    std::vector<std::uint8_t> mp3(bufferSize);
    std::vector<int> samples(chunkSamples);
    std::vector<float> left(stereo ? chunkSamples / 2 : chunkSamples);
    std::vector<float> right(stereo ? chunkSamples / 2 : 0);
    std::uint32_t chunk = chunkSamples;
    bool bAudioEncoded = false;

    // One line for a file that cannot be written, however many of the later writes fail as well; with the
    // system's reason when there is one (`error` not 0).
    bool bWriteFailed = false;
    const auto writeFailed = [&](int error) {
        if (!bWriteFailed)
            pipeline.Fail(error != 0 ? QCoreApplication::translate("Conversion", "Output file write error: %1")
                                           .arg(qt_error_string(error))
                                     : QCoreApplication::translate("Conversion", "Output file write error"));
        bWriteFailed = true;
    };
    const auto writeAll = [&](std::uint32_t bytes) {
        if (bytes > 0 && std::fwrite(mp3.data(), 1, bytes, file.get()) != bytes)
            writeFailed(errno);
    };
    const auto currentPercents = [&] {
        return std::pair{Percent(state.m_nFileSamplesDone.load(std::memory_order_relaxed),
                                 state.m_nFileSamplesTotal.load(std::memory_order_relaxed)),
                         Percent(batch.m_nBatchSamplesDone.load(std::memory_order_relaxed),
                                 batch.m_nBatchSamplesTotal.load(std::memory_order_relaxed))};
    };

    std::uint32_t lastReport = platform::TickCount();
    while (pipeline.IsRunning()) {
        if (batch.m_bPaused.IsSet()) {
            platform::SleepMs(100);
            continue;
        }
        const std::uint32_t now = platform::TickCount();
        if (ProgressReportDue(now, lastReport)) {
            lastReport = now;
            const auto [filePercent, batchPercent] = currentPercents();
            pipeline.ReportProgress(filePercent, batchPercent, 0);
        }
        // The upstream flags are read before the ring, so the last samples written before they
        // were cleared are always seen.
        const bool upstreamRunning = m_bDecoding.IsSet() || m_bProcessing.IsSet();
        std::uint32_t count = m_pRing->Available(0);
        if (count >= chunk) {
            count = chunk;
        } else if (upstreamRunning) {
            platform::SleepMs(1);
            continue;
        } else {
            chunk = 0;  // the last piece
        }
        m_pRing->Read(samples.data(), count, 0);
        // Encoding and writing may block on a slow disk: that is a slow file, never a stalled one.
        const StageWork encoding(pipeline);
        std::uint32_t perChannel = count;
        if (stereo) {
            perChannel = count / 2;
            for (std::uint32_t i = 0; i < perChannel; ++i) {
                left[i] = static_cast<float>(samples[2 * i]) * (1.0f / 65536.0f);
                right[i] = static_cast<float>(samples[2 * i + 1]) * (1.0f / 65536.0f);
            }
        } else {
            for (std::uint32_t i = 0; i < count; ++i)
                left[i] = static_cast<float>(samples[i]) * (1.0f / 65536.0f);
        }
        std::uint32_t produced = 0;
        if (const BE_ERR error = lame.beEncodeChunkFloatS16NI(stream.Handle(), perChannel, left.data(),
                                                              stereo ? right.data() : nullptr, mp3.data(), &produced)) {
            stream.Close();
            pipeline.Fail(QCoreApplication::translate("Conversion", "beEncodeChunk() failed (%1)").arg(error));
            break;
        }
        writeAll(produced);
        bAudioEncoded = bAudioEncoded || count > 0;
        state.m_nFileSamplesDone.fetch_add(count, std::memory_order_relaxed);
        batch.m_nBatchSamplesDone.fetch_add(count, std::memory_order_relaxed);
        batch.m_fBatchSecondsDone.fetch_add(AudioSeconds(count), std::memory_order_relaxed);
        state.m_fFileSecondsDone.fetch_add(AudioSeconds(count), std::memory_order_relaxed);
        if (chunk == 0)
            break;
    }

    // Also after a cancel or a failure: the partial file is flushed, closed and tagged.
    {
        const StageWork closing(pipeline);
        if (stream.IsOpen()) {
            std::uint32_t produced = 0;
            if (const BE_ERR error = lame.beDeinitStream(stream.Handle(), mp3.data(), &produced))
                pipeline.Fail(QCoreApplication::translate("Conversion", "beExitStream failed (%1)").arg(error));
            else
                writeAll(produced);
            stream.Close();
        }
        // The last buffered bytes reach the disk only now: a full disk shows here and nowhere else.
        if (std::fclose(file.release()) != 0)
            writeFailed(errno);
        // A file without audio gets no tag: there is nothing to describe, and a failed one is removed.
        if (bAudioEncoded)
            WriteInfoTag(pipeline, lame, stream.Handle(), writeFailed);
    }
    const auto [filePercent, batchPercent] = currentPercents();
    pipeline.ReportProgress(filePercent, batchPercent, 1);
    return 1;
}
