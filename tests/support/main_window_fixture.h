// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/settings/encoder_settings.h"

#include "widgets/report_ctrl.h"

#include "gui/app/application_setup.h"
#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"

#include "tests/support/wav_fixture.h"

#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The main window as the program builds it, in a fresh profile, with WAV files written by the test and
// added as a user adds them. Nothing here switches on behaviour the window is responsible for.
class MainWindowFixture {
public:
    // A first start: no stored settings, layout or placement.
    void Begin()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QSettings(QStringLiteral("Brellum Corporation"), QStringLiteral("Quorbel")).clear();
        QFile::remove(GetConfigFolder() + QStringLiteral("/Config.ini"));
        g_encoderSettings = EncoderSettings{};
        OpenWindow();
    }
    void End()
    {
        m_dlg.reset();
        m_dir.reset();
        m_bRecording = false;
        m_batches = {};
    }

    // What the convert commands handed over since RecordBatches.
    struct RecordedBatches {
        int count = 0;
        std::vector<CConversionTask> tasks;  // of the last batch
        std::uint64_t samplesTotal = 0;  // of the last batch
    };
    // From now on, also in a reopened window, a convert command's batch is recorded instead of run.
    void RecordBatches()
    {
        m_bRecording = true;
        RecordInto(*m_dlg);
    }
    const RecordedBatches& Batches() const { return m_batches; }

    // Builds and shows the window as a start of the program does, the previous one gone.
    void OpenWindow()
    {
        m_dlg.reset();
        m_dlg = CreateMainWindow();
        if (m_bRecording)
            RecordInto(*m_dlg);
        m_dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    }

    // The window gone, as at the program's end.
    void DestroyWindow() { m_dlg.reset(); }

    // A window manager hands the activation back to the window once a dialog over it has closed; the
    // offscreen platform does not, and keys go only to the active window.
    void ReturnToWindow() const
    {
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    }

    QString Path(const QString& name) const { return m_dir->filePath(name); }

    // f0.wav, f1.wav, … lasting 1 s, 2 s, … at 8 kHz.
    QStringList WriteWavs(int count, const QString& prefix = QStringLiteral("f")) const
    {
        QStringList paths;
        for (int file = 0; file < count; ++file) {
            paths << Path(QStringLiteral("%1%2.wav").arg(prefix).arg(file));
            WriteToneFile(paths.back(), 8000, {{440, 0.5}}, file + 1.0);
        }
        return paths;
    }

    // Files of a tenth of a second at 8 kHz, at the given paths under the test's folder.
    QStringList WriteWavs(const QStringList& names) const
    {
        QStringList paths;
        for (const QString& name : names) {
            paths << Path(name);
            WriteToneFile(paths.back(), 8000, {{440, 0.5}}, 0.1);
        }
        return paths;
    }

    // Many short files: <prefix>0.wav, <prefix>1.wav, … of a tenth of a second each.
    QStringList WriteClips(int count, const QString& prefix) const
    {
        QStringList names;
        for (int file = 0; file < count; ++file)
            names << QStringLiteral("%1%2.wav").arg(prefix).arg(file);
        return WriteWavs(names);
    }

    // F6, with the open-file dialog answered by `paths`; returns when the load has ended.
    void AddFiles(const QStringList& paths)
    {
        m_dlg->chooseFiles = [paths](QWidget*) { return paths; };
        QTest::keyClick(m_dlg->List(), Qt::Key_F6);
        m_dlg->WaitForLoaderThread();
    }

    // A left click in the middle of the column's heading, where the user sees it.
    void ClickHeading(int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QHeaderView* header = m_dlg->List()->horizontalHeader();
        const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, centre);
    }

    // A left click on the row's Path cell, with `modifiers` held.
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        const QRect cell = m_dlg->List()->visualRect(m_dlg->List()->model()->index(row, kColPath));
        QTest::mouseClick(m_dlg->List()->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    QStringList ColumnTexts(int column) const
    {
        QStringList texts;
        for (int row = 0; row < m_dlg->List()->CountItems(RS_ANY); ++row)
            texts << m_dlg->List()->GetItemText(row, column);
        return texts;
    }

    CNorvDlg& Window() const { return *m_dlg; }
    CReportCtrl& List() const { return *m_dlg->List(); }

private:
    void RecordInto(CNorvDlg& window)
    {
        window.runBatch = [this](CConvProg& progress) {
            ++m_batches.count;
            m_batches.tasks = progress.ShownBatch()->m_tasks;
            m_batches.samplesTotal = progress.ShownBatch()->m_nBatchSamplesTotal;
        };
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CNorvDlg> m_dlg;
    bool m_bRecording = false;
    RecordedBatches m_batches;
};

// Stands in for a stalled network mount: the loader's read of the file named `name` blocks until the test
// releases it. The block has its own bound, so that a window that waits for the loader fails the test
// instead of hanging it.
class StalledProbe {
public:
    explicit StalledProbe(QString name) : m_strName(std::move(name)) {}

    // For CNorvDlg::beforeProbe; the hook shares the gate, so a loader that outlives the window keeps it.
    static std::function<void(const QString&)> Hook(const std::shared_ptr<StalledProbe>& gate)
    {
        return [gate](const QString& path) { gate->Block(path); };
    }

    bool Reached() const
    {
        const std::lock_guard lock(m_lock);
        return m_bReached;
    }
    // True when the block ended by its own bound instead of by Release.
    bool GaveUp() const
    {
        const std::lock_guard lock(m_lock);
        return m_bGaveUp;
    }
    void Release()
    {
        const std::lock_guard lock(m_lock);
        m_bReleased = true;
        m_released.notify_all();
    }

private:
    void Block(const QString& path)
    {
        if (!path.endsWith(u'/' + m_strName))
            return;
        std::unique_lock lock(m_lock);
        m_bReached = true;
        m_bGaveUp = !m_released.wait_for(lock, std::chrono::seconds(10), [this] { return m_bReleased; });
    }

    const QString m_strName;
    mutable std::mutex m_lock;
    std::condition_variable m_released;
    bool m_bReached = false;
    bool m_bReleased = false;
    bool m_bGaveUp = false;
};
