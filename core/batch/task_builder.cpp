// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/task_builder.h"

#include "core/settings/encoder_settings.h"

CConversionTask BuildConversionTask(const QString& fullPath, const QString& nameText, const FileItemInfo& info)
{
    CConversionTask task;
    task.m_strSource = fullPath;
    task.m_nSourceType = info.m_nType;
    task.m_nSourceRate = info.m_nSampleRate;
    task.m_nSourceChannels = info.m_nChannels;
    // The name keeps everything up to its last dot; a name without one gets the extension appended, so
    // that it can never collapse into a file called just "mp3".
    const qsizetype dot = nameText.lastIndexOf(u'.');
    task.m_strDest = g_encoderSettings.DesDir + info.m_strSubFolder +
        (dot < 0 ? nameText + u'.' : nameText.left(dot + 1)) + QStringLiteral("mp3");
    task.m_nOutputType = kOutputTypeMp3;
    task.m_nTargetRate = OutputRateFor(info.m_nSampleRate);
    task.m_nTargetChannels = static_cast<std::uint32_t>(OutputChannelsFor(info.m_nChannels));
    task.m_bFullQuality = FullQuality();
    task.m_nBitrateKbps = BitrateKbps();
    task.m_nQuality = g_encoderSettings.LameQuality;
    task.m_nSourceFrames = info.m_nChannels > 0 ? info.m_nSamples / info.m_nChannels : 0;
    task.m_nTotalSamples = OutputSamplesFor(task, task.m_nSourceFrames);
    return task;
}
