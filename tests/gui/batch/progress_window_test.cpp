// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/log_format.h"
#include "core/engine/mp3_encoder.h"
#include "core/settings/encoder_settings.h"

#include "gui/batch/progress_window.h"

#include "tests/support/dark_desktop.h"
#include "tests/support/modal_answer.h"
#include "tests/support/mp3_probe.h"
#include "tests/support/progress_window_fixture.h"
#include "tests/support/tool_tip.h"
#include "tests/support/wav_fixture.h"
#include "tests/support/window_test_main.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFont>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Exercises the progress window on its own through ProgressWindowFixture. init names the encoder
// module and builds the window with its batch, each test adds sources and opens the window, and
// cleanup destroys it and clears the URLs recorded by OpenUrl. Tests wait on the title, the
// batch's sample counter or the log rows, with kBatchTimeoutMs as the bound. They then check the
// log model (text in column 3, line number in column 1), labels found by object name, buttons,
// accessible names, colours and layout. Modal questions are answered by setting the answer up
// before the click that raises them.
constexpr int kBatchTimeoutMs = 30000;

// Runs an action once, just before the window takes a log line that arrives when `condition` holds: the
// moment a user acts on what the window showed last.
class BeforeLogLine : public QObject {
public:
    // The condition is tried on each log event until it first holds; the action then runs exactly
    // once.
    BeforeLogLine(std::function<bool()> condition, std::function<void()> action)
        : m_condition(std::move(condition)), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // exchange clears m_action before calling it, so log events that arrive while the action
        // runs, such as inside a modal loop its click opens, do not run it again.
        if (event->type() == WM_CONVERT_LOG && m_action && m_condition())
            std::exchange(m_action, nullptr)();
        // Returning false lets the window take the log line as usual, after the action.
        return false;
    }

private:
    std::function<bool()> m_condition;
    std::function<void()> m_action;
};

}  // namespace

class ProgressWindowTest : public QObject, private ProgressWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Some tests switch the module, so each starts from the default name.
        SetEncoderModuleName(kEncoderModuleName);
        BuildWindow();
    }
    void cleanup()
    {
        DestroyWindow();
        // m_openedUrls lives on the test object rather than the window, so it is cleared here.
        m_openedUrls.clear();
    }

    void oneFileFinishesWithTheStatusLineAndFullBars()
    {
        AddSource(QStringLiteral("one.wav"), 1.0);
        m_dlg->open();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Finished Converting"), kBatchTimeoutMs);

        const QStringList log = LogTexts();
        QCOMPARE(log.last(), QStringLiteral("Finished converting, all done"));
        // The status line is second to last, just before the closing line.
        QCOMPARE(log.at(log.size() - 2), QStringLiteral("Converting status: OK."));
        QCOMPARE(LastRowColour(), QColor(0, 0, 255));
        for (const char* name : {"filePercent", "batchPercent"})
            QCOMPARE(Text(name), QStringLiteral("100.00%"));
        for (const char* name : {"fileEta", "batchEta"})
            QCOMPARE(Text(name), QStringLiteral("00:00:00"));
        for (const char* name : {"fileBar", "batchBar"})
            QCOMPARE(m_dlg->findChild<QProgressBar*>(QString::fromUtf8(name))->value(), 100);
        QVERIFY(Button(QStringLiteral("Open Dir")));
        QVERIFY(Button(QStringLiteral("Finish")));
        // destPath shows the destination folder followed by the source's base name with .mp3.
        QCOMPARE(Text("destPath"), g_encoderSettings.DesDir + QStringLiteral("one.mp3"));
    }

    void threeFilesGiveThreeBlocksAndTheTotal()
    {
        for (const char* name : {"a.wav", "b.wav", "c.wav"})
            AddSource(QString::fromUtf8(name), 0.5);
        m_dlg->open();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Finished Converting"), kBatchTimeoutMs);
        const QStringList log = LogTexts();
        // Three files give four separator rows: one opening each file's block and one more.
        QCOMPARE(log.count(QString(99, u'-')), 4);
        QCOMPARE(log.count(QStringLiteral("Converting status: OK.")), 3);
        QVERIFY(log.at(log.size() - 2).startsWith(QStringLiteral("Total time elapsed")));
    }

    void pauseHoldsTheEncoderAndResumeContinues()
    {
        AddSource(QStringLiteral("long.wav"), 30.0);
        m_dlg->open();
        // Pause comes only after samples have flowed, so the hold is seen on a running encoder.
        QTRY_VERIFY_WITH_TIMEOUT(m_batch->m_nBatchSamplesDone.load() > 0, kBatchTimeoutMs);
        QTest::mouseClick(Button(QStringLiteral("Pause")), Qt::LeftButton);
        QVERIFY(Button(QStringLiteral("Resume")));
        // 300 ms for samples already under way to land; the counter must then stay still for 400
        // ms.
        QTest::qWait(300);
        const auto heldAt = m_batch->m_nBatchSamplesDone.load();
        QTest::qWait(400);
        QCOMPARE(m_batch->m_nBatchSamplesDone.load(), heldAt);
        QTest::mouseClick(Button(QStringLiteral("Resume")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Finished Converting"), kBatchTimeoutMs);
    }

    void cancelAnsweredNoResumes()
    {
        AddSource(QStringLiteral("long.wav"), 30.0);
        m_dlg->open();
        QTRY_VERIFY_WITH_TIMEOUT(m_batch->m_nBatchSamplesDone.load() > 0, kBatchTimeoutMs);
        QString question;
        // The question's text is captured so its wording is checked as well.
        AnswerNextMessageBox(QMessageBox::No, &question);
        QTest::mouseClick(Button(QStringLiteral("Cancel")), Qt::LeftButton);
        QCOMPARE(question, QStringLiteral("Do You Want to Cancel?"));
        // Answering No must not leave the batch paused behind the question.
        QVERIFY(!m_batch->m_bPaused.IsSet());
        QVERIFY(m_dlg->isVisible());
        const auto before = m_batch->m_nBatchSamplesDone.load();
        // More samples after the answer show the conversion went on.
        QTRY_VERIFY_WITH_TIMEOUT(m_batch->m_nBatchSamplesDone.load() > before, kBatchTimeoutMs);
    }

    // No to the question leaves a batch the user had paused paused.
    void cancelAnsweredNoKeepsAPausedBatchPaused()
    {
        AddSource(QStringLiteral("long.wav"), 30.0);
        m_dlg->open();
        QTRY_VERIFY_WITH_TIMEOUT(m_batch->m_nBatchSamplesDone.load() > 0, kBatchTimeoutMs);
        QTest::mouseClick(Button(QStringLiteral("Pause")), Qt::LeftButton);
        AnswerNextMessageBox(QMessageBox::No);
        QTest::mouseClick(Button(QStringLiteral("Cancel")), Qt::LeftButton);
        // The pause the user made survives the No.
        QVERIFY(m_batch->m_bPaused.IsSet());
        QVERIFY(Button(QStringLiteral("Resume")));
        QTest::mouseClick(Button(QStringLiteral("Resume")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Finished Converting"), kBatchTimeoutMs);
    }

    // The log is one Tab stop: from it, Tab reaches the buttons.
    void tabLeavesTheLogForTheButtons()
    {
        AddSource(QStringLiteral("one.wav"), 0.5);
        m_dlg->open();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Finished Converting"), kBatchTimeoutMs);
        // Focus is set only once the window is active, else setFocus would not make it the focus
        // widget.
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        LogView()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), LogView());
        QStringList reached;
        // Four presses from the log must reach Finish, so the log takes a single Tab stop rather
        // than holding focus.
        for (int press = 0; press < 4; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (const auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget()))
                reached << button->text();
        }
        QVERIFY2(reached.contains(QStringLiteral("Finish")), qPrintable(reached.join(u',')));
    }

    void cancelAnsweredYesStopsAndLeavesATaggedPart()
    {
        AddSource(QStringLiteral("long.wav"), 60.0);
        m_dlg->open();
        // More than 44100 × 4 = 176,400 samples, so the partial file has frames to decode.
        QTRY_VERIFY_WITH_TIMEOUT(m_batch->m_nBatchSamplesDone.load() > 44100 * 4, kBatchTimeoutMs);
        AnswerNextMessageBox(QMessageBox::Yes);
        QTest::mouseClick(Button(QStringLiteral("Cancel")), Qt::LeftButton);
        QVERIFY(!m_dlg->isVisible());
        // 0 is QDialog::Rejected.
        QCOMPARE(m_dlg->result(), 0);
        m_dlg.reset();  // the window waits for every worker before it goes
        const QString partial = g_encoderSettings.DesDir + QStringLiteral("long.mp3");
        QVERIFY(HasInfoTag(partial));
        const DecodedMp3 decoded = DecodeMp3(partial);
        QVERIFY(decoded.ok);
        // Fewer frames than the full 60 s, 2,646,000, shows the file was cut off.
        QVERIFY(decoded.Frames() > 0 && decoded.Frames() < 44100LL * 60);
    }

    // A stage stuck in a write of a disk that does not answer (an encoder held in its call stands in):
    // Cancel closes the window within its bounded wait. The batch outlives the window and its owner, holding
    // what its stage still uses, and lets go of it once the stage has ended and the file is tagged.
    void cancelWhileAStageIsStuckClosesAndTheBatchEndsWithoutTheWindow()
    {
        // The test creates the hold file, passes its path through QUORBEL_STUB_HOLD, waits for
        // hold.held to appear, and removes the hold file further down to let the batch end.
        const QString hold = m_dir->filePath(QStringLiteral("hold"));
        QFile(hold).open(QIODevice::WriteOnly);
        qputenv("QUORBEL_STUB_HOLD", QFile::encodeName(hold));
        // The guard removes the file and the variable on any exit, so a failed check leaves later
        // tests unheld.
        const auto release = qScopeGuard([&hold] {
            QFile::remove(hold);
            qunsetenv("QUORBEL_STUB_HOLD");
        });
        SetEncoderModuleName("lame_enc_failing.so");  // forwards every call while QUORBEL_STUB_FAIL is unset
        AddSource(QStringLiteral("stuck.wav"), 1.0);
        m_dlg->open();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(hold + QStringLiteral(".held")), kBatchTimeoutMs);

        AnswerNextMessageBox(QMessageBox::Yes);
        QTest::mouseClick(Button(QStringLiteral("Cancel")), Qt::LeftButton);
        QVERIFY(!m_dlg->isVisible());
        // The window has closed while the batch still runs.
        QVERIFY(!m_batch->HasEnded());

        // Only a weak reference remains in the test; dropping the window, the fixture's batch
        // pointer and the owner must leave the batch alive.
        const std::weak_ptr<Batch> batch = m_batch;
        m_dlg.reset();
        m_batch.reset();
        m_owner.reset();
        QVERIFY(!batch.expired());

        // Removing the hold file lets the stage end; the batch is then freed, as the expired
        // weak_ptr shows, and the output carries its tag.
        QFile::remove(hold);
        QTRY_VERIFY_WITH_TIMEOUT(batch.expired(), kBatchTimeoutMs);
        QVERIFY(HasInfoTag(g_encoderSettings.DesDir + QStringLiteral("stuck.mp3")));
    }

    void cancelAfterTheEndClosesWithoutAQuestion()
    {
        AddSource(QStringLiteral("one.wav"), 0.5);
        m_dlg->open();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Finished Converting"), kBatchTimeoutMs);
        QTest::mouseClick(Button(QStringLiteral("Finish")), Qt::LeftButton);
        QVERIFY(!m_dlg->isVisible());
        // Finish after the end raises no question box.
        QVERIFY(!QApplication::activeModalWidget() || !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    }

    void aFailureStopsTheBatchWithButtonsThatSayWhatTheyDo_data()
    {
        // In the first row b.wav is removed after it is added, so a.wav converts and b.wav fails;
        // in the second the destination sits under a plain file, so a.wav already fails and the
        // other two are not started.
        QTest::addColumn<bool>("unwritableOutput");
        QTest::addColumn<QString>("summary");
        QTest::newRow("second source gone")
            << false << QStringLiteral("1 converted, 1 failed, 1 not started, 0 skipped");
        QTest::newRow("output folder cannot be created")
            << true << QStringLiteral("0 converted, 1 failed, 2 not started, 0 skipped");
    }
    void aFailureStopsTheBatchWithButtonsThatSayWhatTheyDo()
    {
        QFETCH(bool, unwritableOutput);
        QFETCH(QString, summary);
        if (unwritableOutput) {
            const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
            QFile(blocker).open(QIODevice::WriteOnly);
            // blocker is a file, so blocker/out/ cannot be created.
            g_encoderSettings.DesDir = blocker + QStringLiteral("/out/");
        }
        AddSource(QStringLiteral("a.wav"), 0.5);
        const QString second = AddSource(QStringLiteral("b.wav"), 0.5);
        AddSource(QStringLiteral("c.wav"), 0.5);
        if (!unwritableOutput)
            QFile::remove(second);
        // file URLs go to OpenUrl and are recorded in m_openedUrls; the guard unsets the handler
        // on any exit.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenUrl");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });

        m_dlg->open();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Conversion Stopped"), kBatchTimeoutMs);
        // The failed file's status line in red, then the batch's summary.
        QTRY_COMPARE_WITH_TIMEOUT(LogTexts().last(), summary, kBatchTimeoutMs);
        // One row before the summary: the failed file's status line.
        QCOMPARE(LastRowColour(1), QColor(255, 0, 0));
        QVERIFY(!Button(QStringLiteral("Pause")));
        QTest::mouseClick(Button(QStringLiteral("Open Dir")), Qt::LeftButton);
        // Open Dir opens the destination folder and leaves the window open.
        QCOMPARE(m_openedUrls, QList<QUrl>{QUrl::fromLocalFile(g_encoderSettings.DesDir)});
        QVERIFY(m_dlg->isVisible());
        QTest::mouseClick(Button(QStringLiteral("Close")), Qt::LeftButton);
        QVERIFY(!m_dlg->isVisible());
        // Close after the stop asks no question.
        QVERIFY(!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    }

    void cancelAnsweredNoAfterTheBatchFinishedKeepsTheFinishedWindow()
    {
        AddSource(QStringLiteral("one.wav"), 0.5);
        // The user clicks Cancel once the bars are full, and answers only after the finish has come in behind
        // the question.
        QString question;
        // Inside the modal loop the answer waits up to the timeout for the finish to arrive behind
        // the box, and only then clicks No.
        bool finishedBehindTheQuestion = false;
        AnswerNextModal<QMessageBox>(
            [this, &question, &finishedBehindTheQuestion](QMessageBox& box) {
                question = box.text();
                finishedBehindTheQuestion = QTest::qWaitFor(
                    [this] { return m_dlg->windowTitle() == QStringLiteral("Finished Converting"); }, kBatchTimeoutMs);
                box.button(QMessageBox::No)->click();
            },
            m_dlg.get());
        const auto* batchBar = m_dlg->findChild<QProgressBar*>(QStringLiteral("batchBar"));
        // Cancel is clicked at the first log line that arrives once the batch bar reads 100, so
        // the question is up while the batch's last lines still come in.
        BeforeLogLine clickCancel([batchBar] { return batchBar->value() == 100; },
                                  [this] { QTest::mouseClick(Button(QStringLiteral("Cancel")), Qt::LeftButton); });
        m_dlg->installEventFilter(&clickCancel);
        m_dlg->open();
        QTRY_COMPARE_WITH_TIMEOUT(question, QStringLiteral("Do You Want to Cancel?"), kBatchTimeoutMs);
        // The box must be gone before the window's state is read.
        QTRY_VERIFY(!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        QVERIFY(finishedBehindTheQuestion);
        QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Finished Converting"));
        QVERIFY(Button(QStringLiteral("Open Dir")));
        QVERIFY(Button(QStringLiteral("Finish")));
        QVERIFY(!Button(QStringLiteral("Pause")));
    }

    void aShortBatchEndsWithItsClocksAndSpeeds()
    {
        for (const char* name : {"a.wav", "b.wav", "c.wav"})
            AddSource(QString::fromUtf8(name), 0.5);
        m_dlg->open();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Finished Converting"), kBatchTimeoutMs);
        for (const char* name : {"fileSpeed", "batchSpeed"}) {
            const QString speed = Text(name).trimmed();
            // Each speed must end in "x" after a positive number.
            QVERIFY2(speed.endsWith(u'x') && speed.chopped(1).toDouble() > 0, qPrintable(speed));
        }
        // The window's clock stops just after the log's total was taken.
        const QString total = LogTexts().filter(QStringLiteral("Total time elapsed")).value(0);
        // The fourth space-separated word of the total line, such as 3.7, truncated to 3; the
        // window's clock stops a little later, so it may show 3 or 4 seconds.
        const auto seconds = static_cast<std::int64_t>(total.section(u' ', 3, 3).toDouble());
        QVERIFY2(Text("batchElapsed") == FormatHms(seconds) || Text("batchElapsed") == FormatHms(seconds + 1),
                 qPrintable(total));
    }

    void truncatedLogCellsShowTheirFullTextAsTooltip_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("truncated");
        // Eight repeats of the phrase are far wider than column 3.
        QTest::newRow("long") << QStringLiteral("A line far wider than its column: ").repeated(8) << true;
        QTest::newRow("short") << QStringLiteral("Short.") << false;
    }
    void truncatedLogCellsShowTheirFullTextAsTooltip()
    {
        QFETCH(QString, line);
        QFETCH(bool, truncated);
        RunOneShortFile();
        m_dlg->AddLogLine(line, kLogInfo);
        QAbstractItemView* log = LogView();
        // Column 3 holds the text; the tip is read at the centre of the last row's cell.
        const QRect cell = log->visualRect(log->model()->index(log->model()->rowCount() - 1, 3));
        QCOMPARE(TipAt(log->viewport(), cell.center()), truncated ? line : QString());
        // The tip is hidden so the next data row does not start with it showing.
        QToolTip::hideText();
    }

    void logRowsStayReadableOnADarkPalette_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("information") << int{kLogInfo};
        QTest::newRow("warning") << int{kLogWarning};
        QTest::newRow("error") << int{kLogError};
        QTest::newRow("other") << 7;
    }
    void logRowsStayReadableOnADarkPalette()
    {
        QFETCH(int, level);
        const QPalette light = QApplication::palette();
        // The dark palette is set before the window shows rows; the guard restores the light one
        // on any exit.
        QApplication::setPalette(DarkPalette());
        const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
        RunOneShortFile();
        // Two lines, so that the level is seen on both bands.
        for (int line = 0; line < 2; ++line)
            m_dlg->AddLogLine(QStringLiteral("WWW mmm %1").arg(line), level);
        QAbstractItemView* log = LogView();
        const QImage shown = log->viewport()->grab().toImage();
        const int rows = log->model()->rowCount();
        // The last two rows are the added lines; columns 1 to 3 are checked.
        for (int row = rows - 2; row < rows; ++row) {
            for (int column = 1; column < 4; ++column) {
                const QRect cell = log->visualRect(log->model()->index(row, column)) & shown.rect();
                const double contrast = TextContrast(shown, cell);
                // The text must stand out from its field by a contrast of at least 3, and the
                // field must be dark (lightness below 128), so no row keeps a light background.
                QVERIFY2(contrast >= 3.0,
                         qPrintable(QStringLiteral("row %1 column %2: %3").arg(row).arg(column).arg(contrast)));
                QCOMPARE_LT(FieldColour(shown, cell).lightness(), 128);
            }
        }
    }

    void valuesAreSpokenWithTheirCaptionsAndGroups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const QString groups[] = {QStringLiteral("Current Progress"), QStringLiteral("Overall Progress")};
        const char* rows[] = {"file", "batch"};
        for (int group = 0; group < 2; ++group) {
            const QString row = QString::fromUtf8(rows[group]);
            // Rows are named like fileBar and fileEta; a label expects its group title then its
            // caption, for example "Current Progress Done:".
            QTest::addRow("%sBar", rows[group]) << row + QStringLiteral("Bar") << groups[group];
            for (const auto& [value, caption] : {std::pair{"Percent", "Done:"}, std::pair{"Speed", "Speed:"},
                                                 std::pair{"Elapsed", "Elapsed:"}, std::pair{"Eta", "ETA:"}}) {
                QTest::addRow("%s%s", rows[group], value)
                    << row + QString::fromUtf8(value) << groups[group] + u' ' + QString::fromUtf8(caption);
            }
        }
        QTest::newRow("sourcePath") << QStringLiteral("sourcePath") << QStringLiteral("Source:");
        QTest::newRow("destPath") << QStringLiteral("destPath") << QStringLiteral("Destination:");
    }
    void valuesAreSpokenWithTheirCaptionsAndGroups()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        RunOneShortFile();
        auto* widget = m_dlg->findChild<QWidget*>(name);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(spoken);
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            // A label's name is the caption followed by its trimmed text; the outer trim drops the
            // space when the label is empty.
            QCOMPARE(spoken->text(QAccessible::Name), (caption + u' ' + label->text().trimmed()).trimmed());
        } else {
            QCOMPARE(spoken->role(), QAccessible::ProgressBar);
            QCOMPARE(spoken->text(QAccessible::Name), caption);
        }
    }

    void missingEncoderModuleShowsItsBoxFromTheWindow()
    {
        SetEncoderModuleName("no_such_lame_enc.so");
        AddSource(QStringLiteral("one.wav"), 0.5);
        QString text;
        AnswerNextMessageBox(QMessageBox::Ok, &text);
        m_dlg->open();
        // The box comes up from the window, and the file still gets an error status line in the
        // log.
        QTRY_COMPARE_WITH_TIMEOUT(text, QStringLiteral("Error Loading Lame_enc.dll"), kBatchTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(LogTexts().contains(QStringLiteral("Converting status: ERROR.")), kBatchTimeoutMs);
    }

    void clearKeepsTheLineNumbering()
    {
        // Added without opening the window. Clear empties the rows but keeps the counter: if
        // "first" is numbered 5, "second" shows "006 ".
        m_dlg->AddLogLine(QStringLiteral("first"), 0);
        const QAbstractItemModel* log = LogView()->model();
        const int number = log->index(0, 1).data().toString().trimmed().toInt();
        QTest::mouseClick(Button(QStringLiteral("Clear")), Qt::LeftButton);
        QCOMPARE(log->rowCount(), 0);
        m_dlg->AddLogLine(QStringLiteral("second"), 2);
        QCOMPARE(log->index(0, 1).data().toString(), QString::asprintf("%03d ", number + 1));
    }

    // A larger desktop font grows the layout, so that no caption is cut; a window asked to be larger than the
    // screen (by a saved placement from a larger screen) opens within its available area, its buttons on it.
    void largeFontsKeepCaptionsWholeAndTheWindowOnTheScreen_data()
    {
        QTest::addColumn<double>("fontScale");
        QTest::addColumn<QSize>("asked");
        QTest::newRow("desktop font") << 1.0 << QSize();
        QTest::newRow("larger font") << 1.25 << QSize();
        QTest::newRow("larger than the screen") << 1.0 << QSize(3000, 2000);
    }
    void largeFontsKeepCaptionsWholeAndTheWindowOnTheScreen()
    {
        QFETCH(double, fontScale);
        QFETCH(QSize, asked);
        const QFont desktop = QApplication::font();
        const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
        QFont larger = desktop;
        // 1.25 makes, for example, a 10-point font 12.5 points.
        larger.setPointSizeF(desktop.pointSizeF() * fontScale);
        QApplication::setFont(larger);
        // The window is rebuilt so its layout is made with the new font.
        DestroyWindow();
        BuildWindow();
        // An invalid QSize in the data means no resize is asked for.
        if (asked.isValid())
            m_dlg->resize(asked);
        RunOneShortFile();

        QVERIFY(m_dlg->screen()->availableGeometry().contains(m_dlg->frameGeometry()));
        for (const QLabel* label : m_dlg->findChildren<QLabel*>()) {
            // Path labels show paths of any length and are left out.
            if (!label->isVisible() || label->objectName().endsWith(QStringLiteral("Path")))
                continue;
            const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
            QVERIFY2(text.width() <= label->contentsRect().width() && text.height() <= label->contentsRect().height(),
                     qPrintable(label->text()));
        }
        for (const QPushButton* button : m_dlg->findChildren<QPushButton*>()) {
            QVERIFY2(m_dlg->rect().contains(button->geometry()), qPrintable(button->text()));
            QVERIFY(!button->geometry().intersects(LogView()->geometry()));
            // Strictly less than the width leaves room for the button's frame.
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        }
    }

    void escapeAndEnterDoNothing()
    {
        AddSource(QStringLiteral("one.wav"), 0.5);
        m_dlg->open();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Finished Converting"), kBatchTimeoutMs);
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(m_dlg.get(), key);
        // None of the three keys closes the finished window.
        QVERIFY(m_dlg->isVisible());
    }

public slots:
    // Stands in for the desktop's file manager.
    void OpenUrl(const QUrl& url) { m_openedUrls.append(url); }

private:
    void RunOneShortFile()
    {
        AddSource(QStringLiteral("one.wav"), 0.5);
        m_dlg->open();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->windowTitle(), QStringLiteral("Finished Converting"), kBatchTimeoutMs);
    }

    QAbstractItemView* LogView() const { return m_dlg->findChild<QAbstractItemView*>(QStringLiteral("log")); }

    QStringList LogTexts() const
    {
        QStringList texts;
        const QAbstractItemModel* log = LogView()->model();
        for (int row = 0; row < log->rowCount(); ++row)
            texts.append(log->index(row, 3).data().toString());
        return texts;
    }

    // The colour of the log's last line, or of the line `back` lines before it.
    QColor LastRowColour(int back = 0) const
    {
        const QAbstractItemModel* log = LogView()->model();
        // back 0 is the last row, back 1 the one before it.
        return log->index(log->rowCount() - 1 - back, 3).data(Qt::ForegroundRole).value<QColor>();
    }

    QString Text(const char* name) const { return m_dlg->findChild<QLabel*>(QString::fromUtf8(name))->text(); }

    QList<QUrl> m_openedUrls;
};

QUORBEL_WINDOW_TEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
