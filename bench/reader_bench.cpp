// SPDX-License-Identifier: GPL-3.0-or-later

// Decode of a 10-minute 44.1 kHz stereo 16-bit file into the reader ring, drained by a second thread,
// beside a bare sf_readf_int loop over the same file. Figures are x-realtime, best of three.
#include "core/engine/batch_state.h"
#include "core/engine/source_reader.h"
#include "core/platform/native_path.h"

#include "tests/support/recording_observer.h"
#include "tests/support/wav_fixture.h"

#include <sndfile.h>

#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {

// The fixture's length in seconds sets the x-realtime figures: each is kSeconds divided by the
// wall time. For example, 600 s decoded in 2 s gives 300x realtime.
constexpr int kRate = 44100;
constexpr int kSeconds = 600;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BareLoop(const QString& path)
{
    const auto start = std::chrono::steady_clock::now();
    SF_INFO info{};
    SNDFILE* file = sf_open(platform::NarrowPath(path).constData(), SFM_READ, &info);
    std::vector<int> block(4096 * 2);
    // Reads 4096-frame blocks until a read returns fewer frames, which happens at the end of the
    // file. The last, shorter block is still read.
    while (sf_readf_int(file, block.data(), 4096) == 4096) {
    }
    sf_close(file);
    return kSeconds / Seconds(start);
}

double DecodeIntoRing(const QString& path)
{
    RecordedBatchState state;
    // The state is marked running before Decode, as StartBatch leaves a batch.
    state.m_bRunning.Set(true);
    CConversionTask task;
    task.m_strSource = path;
    task.m_nSourceRate = kRate;
    task.m_nSourceChannels = 2;
    CPipeline pipeline(state, kSampleRingSize);
    SampleRing& ring = pipeline.ReaderRing();
    std::atomic<bool> decoded{false};
    const auto start = std::chrono::steady_clock::now();
    // The consumer throws the samples away, as fast as the ring hands them out.
    std::thread consumer([&decoded, &ring] {
        std::vector<int> block(65536);
        for (;;) {
            // The flag is loaded before the ring is read. So a read of zero after the flag was
            // seen set means the ring was drained after the producer's last write. Loading it
            // afterwards could quit while samples written just before are still in the ring.
            const bool last = decoded.load(std::memory_order_acquire);
            // Asks for no more than Available reports, capped at the 65536-sample block.
            const std::uint32_t n = ring.Read(block.data(), std::min<std::uint32_t>(ring.Available(0), 65536), 0);
            if (n == 0 && last)
                return;
            if (n == 0)
                std::this_thread::yield();
        }
    });
    task.Decode(pipeline);
    // This release store pairs with the consumer's acquire load. Once the consumer sees true,
    // every sample Decode wrote is visible to it.
    decoded.store(true, std::memory_order_release);
    consumer.join();
    // The consumer is joined before the clock stops, so the figure includes draining the ring.
    return kSeconds / Seconds(start);
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ten-minutes.wav"));
    std::vector<int> samples(static_cast<std::size_t>(kRate) * kSeconds * 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int>(std::sin(static_cast<double>(i / 2) * 0.0627) * 1.5e9);
    WriteSoundFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, kRate, samples);
    // Frees the 44100 * 600 * 2 = 52,920,000 ints before any timing.
    samples = {};

    double bare = 0;
    double decode = 0;
    // The two measures alternate within each run, and each keeps its best of the three.
    for (int run = 0; run < 3; ++run) {
        bare = std::max(bare, BareLoop(path));
        decode = std::max(decode, DecodeIntoRing(path));
    }
    std::printf("bare sf_readf_int loop: %8.1fx realtime\n", bare);
    std::printf("Decode into the ring  : %8.1fx realtime\n", decode);
    std::printf("Decode / bare         : %8.2f (target >= 0.9)\n", decode / bare);
}
