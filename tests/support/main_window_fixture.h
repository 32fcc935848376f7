// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/app/application_setup.h"
#include "gui/filelist/main_window.h"
#include "core/settings/encoder_settings.h"
#include "tests/support/wav_fixture.h"
#include "widgets/report_ctrl.h"

#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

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
    }

    // Builds and shows the window as a start of the program does, the previous one gone.
    void OpenWindow()
    {
        m_dlg.reset();
        m_dlg = CreateMainWindow();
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

    // Many short files: <prefix>0.wav, <prefix>1.wav, … of a tenth of a second each.
    QStringList WriteClips(int count, const QString& prefix) const
    {
        QStringList paths;
        for (int file = 0; file < count; ++file) {
            paths << Path(QStringLiteral("%1%2.wav").arg(prefix).arg(file));
            WriteToneFile(paths.back(), 8000, {{440, 0.5}}, 0.1);
        }
        return paths;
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
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CNorvDlg> m_dlg;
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
