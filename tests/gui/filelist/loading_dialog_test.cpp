// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/report_types.h"

#include "gui/filelist/loading_dialog.h"

#include "tests/support/window_test_main.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Stands in for the main window that owns the load.
class FakeHost : public CLoadingHost {
public:
    // Tests the delayed loading dialog against a fake host that counts how often the dialog asks
    // it to clear the load. Each test builds a fresh dialog, which registers itself in
    // g_loadingDlg while it lives. Arm starts a delay before the dialog shows, EndLoad hides it,
    // and its button or closing the window clears the load through the host.
    void ClearLoading() override { ++nCleared; }
    int nCleared = 0;
};

}  // namespace

class LoadingDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // The host is made first because the dialog keeps a reference to it; cleanup destroys the
        // dialog while that host still lives.
        m_host = std::make_unique<FakeHost>();
        m_dlg = std::make_unique<CProcessing>(nullptr, *m_host);
        QCOMPARE(g_loadingDlg, m_dlg.get());
    }
    void cleanup()
    {
        m_dlg.reset();
        QCOMPARE(g_loadingDlg, nullptr);
    }

    void shortLoadNeverShowsTheDialog()
    {
        // EndLoad comes at once, and waiting 800 ms passes the 500 ms delay, so a timer left
        // running would show the dialog.
        m_dlg->Arm(nullptr, 500);
        m_dlg->EndLoad();
        QTest::qWait(800);
        QVERIFY(m_dlg->isHidden());
    }

    void longLoadShowsTheDialogAfterTheDelayWithTheLoadersTitle()
    {
        m_dlg->Arm(nullptr, 500);
        QVERIFY(m_dlg->windowTitle().isEmpty());
        QVERIFY(m_dlg->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(m_dlg->isVisible(), 2000);

        // The load names the file it reads.
        m_dlg->SetTitle(QStringLiteral("Reading  /music/a b.wav"));
        QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Reading  /music/a b.wav"));
        m_dlg->EndLoad();
        QVERIFY(m_dlg->isHidden());
    }

    void cancelStopsTheLoadButStaysShown()
    {
        // With no delay the check still polls until the dialog appears.
        m_dlg->Arm(nullptr, 0);
        QTRY_VERIFY(m_dlg->isVisible());
        QTest::mouseClick(m_dlg->findChild<QPushButton*>(), Qt::LeftButton);
        QCOMPARE(m_host->nCleared, 1);
        QVERIFY(m_dlg->isVisible());
    }

    void closingTheWindowCancelsTheLoadToo()
    {
        m_dlg->Arm(nullptr, 0);
        QTRY_VERIFY(m_dlg->isVisible());
        // Closing is accepted, unlike the button, which leaves the dialog shown.
        QVERIFY(m_dlg->close());
        QCOMPARE(m_host->nCleared, 1);
        QVERIFY(m_dlg->isHidden());
    }

private:
    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<CProcessing> m_dlg;
};

QUORBEL_WINDOW_TEST_MAIN(LoadingDialogTest)
#include "loading_dialog_test.moc"
