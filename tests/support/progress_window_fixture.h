// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/settings/encoder_settings.h"

#include "gui/batch/progress_window.h"

#include "tests/support/probed_task.h"
#include "tests/support/wav_fixture.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

// The progress window as the convert command builds it: owned by a shown main window, its tasks added before
// it runs, converting into a fresh output folder with the default settings.
class ProgressWindowFixture {
protected:
    void BuildWindow()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        g_encoderSettings = EncoderSettings{};
        g_encoderSettings.DesDir = m_dir->filePath(QStringLiteral("out")) + u'/';
        m_owner = std::make_unique<QWidget>();
        m_owner->show();
        m_batch = std::make_shared<Batch>();
        m_dlg = std::make_unique<CConvProg>(m_batch, m_owner.get());
    }
    void DestroyWindow()
    {
        m_dlg.reset();
        m_batch.reset();
        m_owner.reset();
        m_dir.reset();
    }

    // A stereo tone of `seconds` written into the test's folder and added as the next task.
    QString AddSource(const QString& name, double seconds)
    {
        const QString path = m_dir->filePath(name);
        WriteToneFile(path, 44100, {{1000, 0.5}, {500, 0.5}}, seconds);
        m_batch->m_tasks.push_back(ProbedTask(path));
        m_batch->m_nBatchSamplesTotal += m_batch->m_tasks.back().m_nTotalSamples;
        return path;
    }

    // The enabled button with this caption, or null.
    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* button : m_dlg->findChildren<QPushButton*>()) {
            if (button->text() == text && button->isEnabled())
                return button;
        }
        return nullptr;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_owner;
    std::shared_ptr<Batch> m_batch;
    std::unique_ptr<CConvProg> m_dlg;
};
