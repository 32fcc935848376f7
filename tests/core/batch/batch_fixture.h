// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/batch/batch.h"
#include "core/batch/batch_driver.h"
#include "core/batch/task_builder.h"
#include "core/engine/mp3_encoder.h"
#include "core/settings/encoder_settings.h"

#include "tests/support/probed_task.h"
#include "tests/support/recording_observer.h"
#include "tests/support/wav_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

// Real conversions into a temporary output folder, reported to a recording observer.
class BatchFixture : public testing::Test {
protected:
    BatchFixture()
    {
        m_state.AttachObserver(m_observer);
        g_encoderSettings = EncoderSettings{};
        g_encoderSettings.DesDir = OutPath(QString());
        SetEncoderModuleName(kEncoderModuleName);
    }
    ~BatchFixture() override
    {
        SetEncoderModuleName(kEncoderModuleName);
        m_state.DetachObserver();
    }

    QString InPath(const QString& name) const { return m_dir.filePath(name); }
    QString OutPath(const QString& name) const { return m_dir.path() + QStringLiteral("/out/") + name; }

    QString Source(const QString& name, int rate, const std::vector<Tone>& channels, double seconds)
    {
        WriteToneFile(InPath(name), rate, channels, seconds);
        return InPath(name);
    }

    static CConversionTask TaskFor(const QString& path) { return ProbedTask(path); }

    void Fill(const std::vector<CConversionTask>& tasks)
    {
        m_state.m_tasks = tasks;
        for (const CConversionTask& task : tasks)
            m_state.m_nBatchSamplesTotal += task.m_nTotalSamples;
    }

    // A batch that fails ends with its summary line; the line before it ends the failed file's block.
    static QString LineBeforeSummary(const QStringList& log)
    {
        return log.size() >= 2 && log.last().contains(QStringLiteral(" failed, ")) ? log[log.size() - 2] : QString();
    }

    void Run(const std::vector<CConversionTask>& tasks)
    {
        Fill(tasks);
        m_state.Run();
    }

    // Starts the batch on its own thread, as the windows do, and waits until `ready` holds.
    template <typename Ready>
    void StartAndWaitFor(Ready ready)
    {
        m_state.Start(0);
        for (int i = 0; i < 20000 && !ready(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(ready());
    }

    // A batch that never ends fails the test; the process ends at once, because tearing the fixture
    // down would wait for that batch.
    void WaitForTheBatch()
    {
        if (m_state.Wait(60000))
            return;
        ADD_FAILURE() << "the batch did not end";
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }

    QStringList LogTexts() const
    {
        QStringList texts;
        for (const auto& line : m_observer.LogLines())
            texts.append(line.text);
        return texts;
    }

    QTemporaryDir m_dir;
    RecordingObserver m_observer;
    std::shared_ptr<Batch> m_batch = std::make_shared<Batch>();
    Batch& m_state = *m_batch;
};
