// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/engine/ring_buffer.h"
#include "core/platform/shared_flag.h"

#include <QIODevice>
#include <QString>

#include <cstdint>

class CPipeline;

inline constexpr std::int32_t kSourceTypeWav = 1;
inline constexpr std::int32_t kOutputTypeMp3 = 2;
// The encoder quality the settings fix (EncoderSettings::LameQuality), for tasks and predictions made without them.
inline constexpr int kEncoderQuality = 9;

// One file to convert, and the object on which the three stages of its conversion run, each in the
// pipeline it is given. Copies carry every field, the running flags with their current values.
class CConversionTask {
public:
    // Converts the file in `pipeline` (made ready for this task by BeginFile) on three threads: effects and
    // encoder on the pipeline's own, the decode on the caller's. The task must outlive both stage threads.
    // 1 when the source was decoded to its end or until a stop, 0 on failure (the pipeline has then failed).
    int Convert(CPipeline& pipeline);

    // The stages: Decode in source_reader.cpp, RunEffects in effects.cpp, RunEncoder and EncodeMp3 in
    // mp3_encoder.cpp; each file's header names its stage's thread entry and constants.

    // Reads m_strSource into the pipeline's reader ring until end of file or until the pipeline stops.
    // 1 when the file was opened, 0 when it could not be (after posting the error line).
    int Decode(CPipeline& pipeline);

    // The effects thread: the reader ring through channels, rate and, for voice, lowpass and highpass into
    // the effects ring. Starts the encoder thread once its chain is built. 1 after the chain has flowed, 0 on
    // failure.
    int RunEffects(CPipeline& pipeline);

    // The encoder thread: m_pRing into the MP3 file m_strDest, tagged at the end.
    void RunEncoder(CPipeline& pipeline);
    int EncodeMp3(CPipeline& pipeline);

    float AudioSeconds(std::uint64_t samples) const;

    QString m_strSource;
    std::int32_t m_nSourceType = -1;
    std::uint32_t m_nSourceRate = UINT32_MAX;
    std::uint32_t m_nSourceChannels = UINT32_MAX;
    QString m_strDest;
    std::int32_t m_nOutputType = -1;
    std::uint32_t m_nTargetRate = UINT32_MAX;
    std::uint32_t m_nTargetChannels = UINT32_MAX;
    std::uint64_t m_nTotalSamples = 0;  // output samples, all channels counted
    std::uint64_t m_nSourceFrames = 0;  // the source's length as it was listed
    // Every bit of the sample and the whole band; otherwise the voice chain (top 10 bits, 100 Hz - 7 kHz).
    bool m_bFullQuality = false;
    int m_nBitrateKbps = 128;  // the MP3's constant bit rate
    int m_nQuality = kEncoderQuality;  // the encoder's quality setting, 0 (best) to 9

    // Each written by its own stage only; cleared only after that stage's last ring write.
    platform::SharedFlag m_bDecoding;
    platform::SharedFlag m_bEncoding;
    platform::SharedFlag m_bProcessing;

    SampleRing* m_pRing = nullptr;  // the ring the encoder reads; not owned
};

// The output samples, all channels counted, that `frames` source frames give at the task's rates: as many
// frames as the rate changer writes, the length at the new rate rounded to the nearest frame.
std::uint64_t OutputSamplesFor(const CConversionTask& task, std::uint64_t frames);

// Opens and closes the file; on failure posts "File Error: " with the system's reason to the pipeline.
bool CheckSource(CPipeline& pipeline, const QString& path, QIODevice::OpenMode mode);
