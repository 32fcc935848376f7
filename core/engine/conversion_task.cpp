// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/conversion_task.h"

#include "core/engine/batch_state.h"
#include "core/engine/effects.h"
#include "core/engine/pipeline.h"

#include <QCoreApplication>
#include <QFile>

int CConversionTask::Convert(CPipeline& pipeline)
{
    // The flag is raised before the effects thread starts, so that thread never takes the
    // still-empty reader ring for the end of the data.
    m_bDecoding.Set(true);
    // So that the driver never waits for a thread of an earlier file.
    CPipelineState& state = pipeline.State();
    state.m_pEffectsThread.Set(nullptr);
    state.m_pEncoderThread.Set(nullptr);

    int result = 0;
    // CheckSource only opens the file and closes it again; Decode opens it anew.
    if (CheckSource(pipeline, m_strSource, QIODevice::ReadOnly)) {
        try {
            m_pRing = &pipeline.EffectsRing();
            platform::StartWorker(state.m_pEffectsThread, [this, &pipeline] { EffectsThreadProc(*this, pipeline); });
            // Any source type other than WAV leaves the result at 0, and the pipeline then fails
            // even though the effects thread is already running.
            if (m_nSourceType == kSourceTypeWav)
                result = Decode(pipeline);
        } catch (...) {
            // Any exception, whether from starting the effects thread or from decoding, is logged
            // here and turned into a failure.
            pipeline.PostLog(
                QCoreApplication::translate("Conversion", "An error occurred while decoding %1").arg(m_strSource),
                kLogError);
            result = 0;
        }
    }
    if (result == 0)
        pipeline.Fail();
    // Only now may the effects stage take an empty ring for the end of the data.
    m_bDecoding.Set(false);
    return result;
}

bool CheckSource(CPipeline& pipeline, const QString& path, QIODevice::OpenMode mode)
{
    QFile file(path);
    if (!file.open(mode)) {
        pipeline.PostLog(QCoreApplication::translate("Conversion", "File Error: %1").arg(file.errorString().left(1024)),
                         kLogError);
        return false;
    }
    return true;
}

std::uint64_t OutputSamplesFor(const CConversionTask& task, std::uint64_t frames)
{
    std::uint64_t outputFrames = frames;
    // A source rate of 0, or an unchanged rate, keeps the frame count. For 44100 Hz to 22050 Hz
    // the factor is 2, so 1000001 frames give 500000.5, plus 0.5, truncated to 500001. With 2
    // target channels that makes 1000002 samples.
    if (task.m_nSourceRate > 0 && task.m_nTargetRate != task.m_nSourceRate) {
        const double factor = static_cast<double>(task.m_nSourceRate) / task.m_nTargetRate;
        outputFrames = static_cast<std::uint64_t>(static_cast<double>(frames) / factor + 0.5);
    }
    return outputFrames * task.m_nTargetChannels;
}
