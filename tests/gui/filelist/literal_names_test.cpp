// SPDX-License-Identifier: GPL-3.0-or-later

// Names from outside, as a user's files may have them, shown literally in every place of the windows as the
// program builds them: the list's cells and their tips, the Properties box, the progress window's labels,
// the log's tips and the Status tips after the batch. A name that looks like markup is never read as such.
#include "core/settings/encoder_settings.h"

#include "widgets/report_ctrl.h"

#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"

#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_answer.h"
#include "tests/support/progress_window_view.h"
#include "tests/support/tool_tip.h"
#include "tests/support/wav_fixture.h"
#include "tests/support/window_test_main.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBatchTimeoutMs = 60000;

// A FIFO that tells whether anything but the test opened it: a widget that took a path for markup would
// read it as an image. Every reader gets an empty file at once, so that such a fault fails the test instead
// of hanging it.
class WatchedFifo {
public:
    explicit WatchedFifo(QString path) : m_path(QFile::encodeName(path))
    {
        QVERIFY(::mkfifo(m_path.constData(), 0600) == 0);
        // Each reader that opens it finds an empty file; a widget may open it more than once.
        m_writer = std::thread([this] {
            while (!m_bEnding) {
                const int end = ::open(m_path.constData(), O_WRONLY | O_CLOEXEC);
                if (!m_bEnding)
                    m_bOpened = true;
                if (end >= 0)
                    ::close(end);
            }
        });
    }
    ~WatchedFifo() { End(); }

    // Whether anything opened the FIFO; ends the watch.
    bool End()
    {
        if (m_writer.joinable()) {
            m_bEnding = true;
            const int reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            m_writer.join();
            if (reader >= 0)
                ::close(reader);
        }
        return m_bOpened;
    }

private:
    const QByteArray m_path;
    std::atomic<bool> m_bEnding{false};
    std::atomic<bool> m_bOpened{false};
    std::thread m_writer;
};

}  // namespace

class LiteralNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_fx.Begin(); }
    void cleanup() { m_fx.End(); }

    void everyPlaceShowsTheNameAsWritten_data()
    {
        // The file's path under the test's folder; <base> stands for that folder's own path, without its
        // leading slash.
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("image from a FIFO") << u"<img src=\"/<base>/fifo\">/a.wav"_s;
        QTest::newRow("bold tags") << u"<b>Take 1</b>.wav"_s;
        QTest::newRow("entity") << u"&amp; more.wav"_s;
        QTest::newRow("right-to-left override") << u"\u202Eevaw.wav"_s;
        QTest::newRow("line break") << u"line\nbreak.wav"_s;
        QTest::newRow("255 bytes") << QString(251, u'x') + u".wav"_s;
    }
    void everyPlaceShowsTheNameAsWritten()
    {
        QFETCH(QString, relativePath);
        const QString base = QFileInfo(m_fx.Path(u"fifo"_s)).absolutePath();
        WatchedFifo fifo(base + u"/fifo"_s);
        const QString path = m_fx.Path(relativePath.replace(u"<base>"_s, base.mid(1)));
        QVERIFY(QDir().mkpath(path.left(path.lastIndexOf(u'/'))));
        WriteToneFile(path, 8000, {{440, 0.5}}, 0.2);
        g_encoderSettings.DesDir = path.left(path.lastIndexOf(u'/')) + u"/out/"_s;
        m_fx.AddFiles({path});
        CReportCtrl& list = m_fx.List();
        QCOMPARE(list.CountItems(RS_ANY), 1);

        // Cells cut by narrow columns show their whole text in a tip.
        for (const int column : {kColName, kColPath})
            list.setColumnWidth(column, 24);
        for (const int column : {kColName, kColPath}) {
            const QRect cell = list.visualRect(list.model()->index(0, column));
            QCOMPARE(TipAt(list.viewport(), cell.center()), list.GetItemText(0, column));
        }

        // The Properties box, where the file manager offers none.
        Qt::TextFormat propertiesFormat = Qt::AutoText;
        QString properties;
        AnswerNextModal<QMessageBox>(
            [&](QMessageBox& box) {
                propertiesFormat = box.textFormat();
                properties = box.text();
                box.grab();
                box.accept();
            },
            this);
        AnswerNextMenu(
            [](QMenu& menu) {
                for (QAction* action : menu.actions())
                    if (action->text() == u"Properties"_s)
                        action->trigger();
                menu.close();
            },
            this);
        m_fx.ClickRow(0);
        QTest::keyClick(&list, Qt::Key_Menu);
        QTRY_VERIFY_WITH_TIMEOUT(!properties.isEmpty(), 10000);
        QCOMPARE(propertiesFormat, Qt::PlainText);
        QVERIFY(properties.startsWith(list.GetItemText(0, kColName)));
        m_fx.ReturnToWindow();

        // The progress window's Source and Destination labels and the log's tips, once the batch has ended.
        const QString stem = QFileInfo(path).completeBaseName();
        QStringList labels;
        QStringList logTips;
        QStringList logLines;
        m_fx.Window().runBatch = [&](CConvProg& progress) {
            progress.open();
            QPushButton* close = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((close = EnabledButton(progress, u"Close"_s)) ||
                                         (close = EnabledButton(progress, u"Finish"_s)),
                                     kBatchTimeoutMs);
            progress.grab();
            for (const QLabel* label : progress.findChildren<QLabel*>())
                if (label->text().endsWith(u'/' + QFileInfo(path).fileName()) ||
                    label->text().endsWith(u'/' + stem + u".mp3"_s))
                    labels << (label->textFormat() == Qt::PlainText ? u"plain"_s : label->text());
            auto* log = progress.findChild<QAbstractItemView*>(u"log"_s);
            logLines = ProgressLogTexts(progress);
            for (int row = 0; row < log->model()->rowCount(); ++row) {
                const QRect cell = log->visualRect(log->model()->index(row, 3));
                const QString tip = TipAt(log->viewport(), cell.center());
                if (!tip.isEmpty())
                    logTips << tip;
            }
            close->click();
        };
        QTest::keyClick(&list, Qt::Key_F3);
        QCOMPARE(labels, (QStringList{u"plain"_s, u"plain"_s}));  // Source and Destination
        for (const QString& tip : logTips)
            QVERIFY2(logLines.contains(tip), qPrintable(tip));

        // The Status tip names the file as the row keeps it.
        list.setColumnWidth(kColStatus, 24);
        const QRect status = list.visualRect(list.model()->index(0, kColStatus));
        QCOMPARE(TipAt(list.viewport(), status.center()), list.GetItemToolTip(0, kColStatus));
        QVERIFY(!list.GetItemToolTip(0, kColStatus).isEmpty());
        QVERIFY2(!fifo.End(), "a path was read as markup");
    }

private:
    MainWindowFixture m_fx;
};

QUORBEL_WINDOW_TEST_MAIN(LiteralNamesTest)
#include "literal_names_test.moc"
