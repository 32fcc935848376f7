// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/log_format.h"
#include "core/settings/encoder_settings.h"

#include "gui/app/application_setup.h"
#include "gui/batch/progress_window.h"
#include "gui/desktop/batch_notifier.h"
#include "gui/desktop/desktop_bus.h"
#include "gui/desktop/sleep_inhibitor.h"

#include "tests/gui/desktop/private_bus.h"
#include "tests/gui/desktop/stand_in_services.h"
#include "tests/support/modal_answer.h"
#include "tests/support/progress_window_fixture.h"
#include "tests/support/wav_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int kBatchTimeoutMs = 30000;
constexpr int kBusTimeoutMs = 10000;

PrivateBus* g_pBus = nullptr;

enum class BatchEnd { Finished, StoppedAfterFailure, Cancelled };

}  // namespace

Q_DECLARE_METATYPE(BatchEnd)

// What the desktop sees of a batch run in the progress window, over a private bus with stand-in services.
class DesktopTest : public QObject, private ProgressWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(g_pBus->IsRunning(), "dbus-daemon did not start");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        m_services = std::make_unique<CStandInServices>(g_pBus->Address());
        BuildWindow();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenUrl");
    }
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        DestroyWindow();
        m_services.reset();
        m_openedUrls.clear();
    }

    void theEndClearsTheLauncherProgressAndLetsTheComputerSleep_data()
    {
        QTest::addColumn<BatchEnd>("end");
        QTest::newRow("finished") << BatchEnd::Finished;
        QTest::newRow("stopped after a failure") << BatchEnd::StoppedAfterFailure;
        QTest::newRow("cancelled") << BatchEnd::Cancelled;
    }
    void theEndClearsTheLauncherProgressAndLetsTheComputerSleep()
    {
        QFETCH(BatchEnd, end);
        m_services->RegisterPortal();
        RunBatch(end);

        const CLauncherListener& launcher = m_services->m_launcher;
        QTRY_VERIFY_WITH_TIMEOUT(!launcher.m_updates.isEmpty() &&
                                     !launcher.m_updates.last().value(QStringLiteral("progress-visible")).toBool(),
                                 kBusTimeoutMs);
        QCOMPARE(launcher.m_uris.first(), QStringLiteral("application://com.brellum.Quorbel.desktop"));
        QVERIFY(launcher.m_uris.count(launcher.m_uris.first()) == launcher.m_uris.size());
        const QVariantMap shown = launcher.m_updates.first();
        QVERIFY(shown.value(QStringLiteral("progress-visible")).toBool());
        const double fraction = shown.value(QStringLiteral("progress")).toDouble();
        QVERIFY2(fraction >= 0 && fraction <= 1, qPrintable(QString::number(fraction)));

        const CInhibitPortal& portal = m_services->m_portal;
        QTRY_VERIFY_WITH_TIMEOUT(!portal.m_requests.empty() && portal.Held() == 0, kBusTimeoutMs);
        QCOMPARE(portal.m_requests.front()->m_nFlags, 4u | 8u);
    }

    void pauseLetsTheComputerSleepAndResumeKeepsItAwake()
    {
        m_services->RegisterPortal();
        const CInhibitPortal& portal = m_services->m_portal;
        AddSource(QStringLiteral("long.wav"), 30.0);
        m_dlg->open();
        QTRY_VERIFY_WITH_TIMEOUT(m_batch->m_nBatchSamplesDone.load() > 0, kBatchTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(portal.Held(), 1, kBusTimeoutMs);

        QTest::mouseClick(Button(QStringLiteral("Pause")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(portal.Held(), 0, kBusTimeoutMs);
        QTest::mouseClick(Button(QStringLiteral("Resume")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(portal.Held(), 1, kBusTimeoutMs);
        QCOMPARE(portal.m_requests.size(), std::size_t{2});

        AnswerNextMessageBox(QMessageBox::Yes);
        QTest::mouseClick(Button(QStringLiteral("Cancel")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(portal.Held(), 0, kBusTimeoutMs);
    }

    void oneNotificationWhenTheBatchEndsUnattended_data()
    {
        QTest::addColumn<BatchEnd>("end");
        QTest::addColumn<bool>("attended");
        QTest::newRow("finished, unattended") << BatchEnd::Finished << false;
        QTest::newRow("stopped, unattended") << BatchEnd::StoppedAfterFailure << false;
        QTest::newRow("finished, attended") << BatchEnd::Finished << true;
    }
    void oneNotificationWhenTheBatchEndsUnattended()
    {
        QFETCH(BatchEnd, end);
        QFETCH(bool, attended);
        m_services->RegisterNotifications();
        RunBatch(end, attended);

        const auto& calls = m_services->m_notifications.m_calls;
        if (!attended)
            QTRY_COMPARE_WITH_TIMEOUT(calls.size(), std::size_t{1}, kBusTimeoutMs);
        WaitForTheBusToPassOn();
        QCOMPARE(calls.size(), std::size_t{attended ? 0u : 1u});
        QCOMPARE(m_services->m_notifications.m_nCapabilityQueries, attended ? 0 : 1);
        if (attended)
            return;

        const QString expected =
            end == BatchEnd::Finished ? QStringLiteral("Finished converting 3 files") : LastErrorLine();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(calls.front().strSummary, expected);
        QCOMPARE(calls.front().strAppIcon, QStringLiteral("quorbel"));  // the desktop entry's icon
        // A batch that did not convert everything gives its counts, as its log's summary line does.
        QCOMPARE(calls.front().strBody,
                 end == BatchEnd::Finished ? QString()
                                           : QStringLiteral("1 converted, 1 failed, 1 not started, 0 skipped"));
        QCOMPARE(calls.front().actions, (QStringList{QStringLiteral("open-folder"), QStringLiteral("Open Folder")}));
        m_services->InvokeAction(CNotificationServer::kFirstId, QStringLiteral("open-folder"));
        QTRY_COMPARE_WITH_TIMEOUT(m_openedUrls, QList<QUrl>{QUrl::fromLocalFile(g_encoderSettings.DesDir)},
                                  kBusTimeoutMs);
    }

    // A server that reads markup in the body gets text from outside escaped, so that it shows as written; one
    // that never tells the notification closed does not keep its notifier for good.
    void aNotificationBodyShowsAsWrittenAndItsNotifierEnds()
    {
        m_services->RegisterNotifications();
        m_services->m_notifications.m_capabilities << QStringLiteral("body-markup");
        const int kept = std::exchange(CBatchNotifier::longestLifeMs, 300);
        const auto restore = qScopeGuard([kept] { CBatchNotifier::longestLifeMs = kept; });
        const auto notifiers = [] { return QCoreApplication::instance()->findChildren<CBatchNotifier*>().size(); };
        const qsizetype before = notifiers();
        CBatchNotifier::Notify(QStringLiteral("Finished"), QDir::tempPath(), QStringLiteral("<b>Take 1</b> & more"));
        QCOMPARE(notifiers(), before + 1);
        const auto& calls = m_services->m_notifications.m_calls;
        QTRY_COMPARE_WITH_TIMEOUT(calls.size(), std::size_t{1}, kBusTimeoutMs);
        QCOMPARE(calls.front().strBody, QStringLiteral("&lt;b&gt;Take 1&lt;/b&gt; &amp; more"));
        QTRY_VERIFY_WITH_TIMEOUT(notifiers() <= before, kBusTimeoutMs);
    }

    // The portal is told which window asks, in the form it reads for the platform.
    void thePortalIsToldTheWindow_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<quintptr>("windowId");
        QTest::addColumn<QString>("named");
        QTest::newRow("X11") << QStringLiteral("xcb") << quintptr{0x3a00007} << QStringLiteral("x11:3a00007");
        QTest::newRow("X11, no window yet") << QStringLiteral("xcb") << quintptr{0} << QString();
        QTest::newRow("Wayland") << QStringLiteral("wayland") << quintptr{5} << QString();
    }
    void thePortalIsToldTheWindow()
    {
        QFETCH(QString, platform);
        QFETCH(quintptr, windowId);
        QFETCH(QString, named);
        QCOMPARE(PortalParentWindow(platform, windowId), named);
    }

    // In a sandbox the portal keeps one notification for every batch, and each listener hears its action: a
    // click opens the last batch's folder alone.
    void inASandboxTheLastNotificationAloneOpensItsFolder()
    {
        QTemporaryDir sandbox;
        const QString marker = sandbox.filePath(QStringLiteral(".flatpak-info"));
        QVERIFY(QFile(marker).open(QIODevice::WriteOnly));
        const QString kept = std::exchange(CBatchNotifier::sandboxMarker, marker);
        const auto restore = qScopeGuard([&kept] { CBatchNotifier::sandboxMarker = kept; });
        m_services->RegisterPortal();

        for (const QString& folder : {QStringLiteral("/music/first/"), QStringLiteral("/music/second/")})
            CBatchNotifier::Notify(QStringLiteral("Finished converting 1 file"), folder);
        const QStringList& added = m_services->m_pPortalNotifications->m_ids;
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 2, kBusTimeoutMs);
        WaitForTheBusToPassOn();
        m_services->InvokePortalAction(added.last(), QStringLiteral("open-folder"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_openedUrls.isEmpty(), kBusTimeoutMs);
        WaitForTheBusToPassOn();
        QCOMPARE(m_openedUrls, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/music/second/"))});
    }

    // No notification server, portal or logind: the batch runs and ends as it always has, and only the
    // launcher signal, which needs no listener, goes out.
    void withoutServicesTheBatchRunsAsBefore()
    {
        RunBatch(BatchEnd::Finished);
        QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Finished Converting"));
        WaitForTheBusToPassOn();
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == m_dlg.get());
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_services->m_launcher.m_updates.isEmpty() &&
                !m_services->m_launcher.m_updates.last().value(QStringLiteral("progress-visible")).toBool(),
            kBusTimeoutMs);
    }

    // A machine without a bus of a kind gets an unconnected one, which starts no D-Bus thread of Qt's: the
    // address in the environment names a bus, and so does the session bus's socket in the runtime folder.
    void busesAreLookedForWhereTheMachineKeepsThem_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("address");
        QTest::addColumn<bool>("socketInRuntimeFolder");
        QTest::addColumn<bool>("there");
        const int session = QDBusConnection::SessionBus;
        QTest::newRow("session address") << session << true << false << true;
        QTest::newRow("session socket in the runtime folder") << session << false << true << true;
        QTest::newRow("no session bus") << session << false << false << false;
        QTest::newRow("system address") << int{QDBusConnection::SystemBus} << true << false << true;
    }
    void busesAreLookedForWhereTheMachineKeepsThem()
    {
        QFETCH(int, type);
        QFETCH(bool, address);
        QFETCH(bool, socketInRuntimeFolder);
        QFETCH(bool, there);
        const auto busType = static_cast<QDBusConnection::BusType>(type);
        const char* addressVariable =
            busType == QDBusConnection::SessionBus ? "DBUS_SESSION_BUS_ADDRESS" : "DBUS_SYSTEM_BUS_ADDRESS";
        // Put back as found: a variable that was not set is not left set to an empty value.
        const auto saved = [](const char* name) { return std::pair{qEnvironmentVariableIsSet(name), qgetenv(name)}; };
        const auto put = [](const char* name, const std::pair<bool, QByteArray>& value) {
            value.first ? qputenv(name, value.second) : qunsetenv(name);
        };
        const auto savedAddress = saved(addressVariable);
        const auto savedRuntime = saved("XDG_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] {
            put(addressVariable, savedAddress);
            put("XDG_RUNTIME_DIR", savedRuntime);
        });
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        if (socketInRuntimeFolder) {
            QFile socket(runtime.filePath(QStringLiteral("bus")));
            QVERIFY(socket.open(QIODevice::WriteOnly));
        }
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        if (address)
            qputenv(addressVariable,
                    savedAddress.second.isEmpty() ? QByteArray("unix:path=/nowhere") : savedAddress.second);
        else
            qunsetenv(addressVariable);

        QCOMPARE(BusIsThere(busType), there);
        if (!there)
            QVERIFY(!DesktopBus(busType).isConnected());
    }

    // The portal first; logind on the system bus when the portal does not answer; a release that comes
    // before the answer lets the inhibition go as soon as it arrives.
    void sleepIsInhibitedThroughThePortalOrLogind_data()
    {
        QTest::addColumn<bool>("portal");
        QTest::addColumn<bool>("releasedBeforeTheAnswer");
        QTest::newRow("portal") << true << false;
        QTest::newRow("logind when the portal does not answer") << false << false;
        QTest::newRow("portal, released at once") << true << true;
    }
    void sleepIsInhibitedThroughThePortalOrLogind()
    {
        QFETCH(bool, portal);
        QFETCH(bool, releasedBeforeTheAnswer);
        if (portal)
            m_services->RegisterPortal();
        m_services->RegisterLogind();
        const CInhibitPortal& inhibitPortal = m_services->m_portal;
        const CLogindManager& logind = m_services->m_logind;

        CSleepInhibitor inhibitor;
        inhibitor.parentWindow = PortalParentWindow(QStringLiteral("xcb"), 0x3a00007);
        inhibitor.Take();
        if (releasedBeforeTheAnswer) {
            inhibitor.Release();
            QTRY_VERIFY_WITH_TIMEOUT(!inhibitPortal.m_requests.empty() && inhibitPortal.Held() == 0, kBusTimeoutMs);
            return;
        }
        if (portal) {
            QTRY_COMPARE_WITH_TIMEOUT(inhibitPortal.Held(), 1, kBusTimeoutMs);
            // The window the inhibition is for reaches the portal as named.
            QCOMPARE(inhibitPortal.m_requests.front()->m_strWindow, QStringLiteral("x11:3a00007"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(logind.LastHeld(), kBusTimeoutMs);
            QCOMPARE(logind.m_whats, QStringList{QStringLiteral("sleep:idle")});
        }
        inhibitor.Release();
        if (portal)
            QTRY_COMPARE_WITH_TIMEOUT(inhibitPortal.Held(), 0, kBusTimeoutMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!logind.LastHeld(), kBusTimeoutMs);
        QCOMPARE(logind.m_whats.isEmpty(), portal);
    }

    // The portal answers only after our call has given up on it (logind then holds), or after the
    // inhibitor has gone: the request it grants then is closed all the same, so that nothing keeps the
    // computer awake once Quorbel no longer wants it.
    void aLatePortalAnswerIsClosed_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::newRow("after the time-out") << false;
        QTest::newRow("after the inhibitor has gone") << true;
    }
    void aLatePortalAnswerIsClosed()
    {
        QFETCH(bool, gone);
        m_services->RegisterPortal();
        m_services->RegisterLogind();
        CInhibitPortal& portal = m_services->m_portal;
        portal.m_nAnswerDelayMs = 600;
        std::optional<CSleepInhibitor> inhibitor(std::in_place, 200);
        inhibitor->Take();
        QTRY_COMPARE_WITH_TIMEOUT(portal.m_requests.size(), std::size_t{1}, kBusTimeoutMs);
        if (gone)
            inhibitor.reset();
        else
            QTRY_VERIFY_WITH_TIMEOUT(m_services->m_logind.LastHeld(), kBusTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(portal.m_nAnswered, 1, kBusTimeoutMs);
        WaitForTheBusToPassOn();
        QCOMPARE(portal.Held(), 0);
    }

public slots:
    // Stands in for the desktop's file manager.
    void OpenUrl(const QUrl& url) { m_openedUrls.append(url); }

private:
    // Runs three short files to the given end. A user in another program leaves no window of Quorbel
    // active; the batch waits half a second after the window appears, long enough to look away.
    void RunBatch(BatchEnd end, bool attended = true)
    {
        const double seconds = end == BatchEnd::Cancelled ? 30.0 : 0.5;
        AddSource(QStringLiteral("a.wav"), seconds);
        const QString second = AddSource(QStringLiteral("b.wav"), seconds);
        AddSource(QStringLiteral("c.wav"), seconds);
        if (end == BatchEnd::StoppedAfterFailure)
            QFile::remove(second);
        m_dlg->open();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_dlg.get(), kBusTimeoutMs);
        if (!attended)
            QApplication::setActiveWindow(nullptr);
        switch (end) {
        case BatchEnd::Finished:
            QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Finished Converting"), kBatchTimeoutMs);
            break;
        case BatchEnd::StoppedAfterFailure:
            QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Conversion Stopped"), kBatchTimeoutMs);
            break;
        case BatchEnd::Cancelled:
            QTRY_VERIFY_WITH_TIMEOUT(m_batch->m_nBatchSamplesDone.load() > 0, kBatchTimeoutMs);
            AnswerNextMessageBox(QMessageBox::Yes);
            QTest::mouseClick(Button(QStringLiteral("Cancel")), Qt::LeftButton);
            QVERIFY(!m_dlg->isVisible());
            break;
        }
    }

    // Returns once every call the program has sent so far has reached the stand-ins: the bus delivers a
    // connection's messages in order, so a round trip behind them passes them.
    void WaitForTheBusToPassOn()
    {
        const QDBusPendingCall ping = QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(m_services->m_bus.baseService(), QStringLiteral("/"),
                                           QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
        QTRY_VERIFY_WITH_TIMEOUT(ping.isFinished(), kBusTimeoutMs);
        QCoreApplication::processEvents();
    }

    // The last red line of the window's log.
    QString LastErrorLine() const
    {
        const auto* log = m_dlg->findChild<QAbstractItemView*>(QStringLiteral("log"))->model();
        for (int row = log->rowCount() - 1; row >= 0; --row) {
            if (log->index(row, 3).data(Qt::UserRole).toInt() == kLogError)
                return log->index(row, 3).data().toString();
        }
        return {};
    }

    std::unique_ptr<CStandInServices> m_services;
    QList<QUrl> m_openedUrls;
};

// The private bus comes first: Qt reads the bus addresses when it first connects.
int main(int argc, char** argv)
{
    PrivateBus bus;
    g_pBus = &bus;
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    SetUpApplication();
    QTEST_SET_MAIN_SOURCE_PATH
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_test.moc"
