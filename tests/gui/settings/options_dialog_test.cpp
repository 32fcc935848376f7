// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings/encoder_settings.h"

#include "gui/settings/options_dialog.h"

#include "tests/support/modal_answer.h"
#include "tests/support/window_test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kAutomatic = u" Automatic (Fastest & Optimal Way, Recommended)"_s;

// The five ways a test can end the dialog. OkButton and EnterKey are expected to leave it
// Accepted. CancelButton, EscapeKey and CloseBox are expected to leave it Rejected.
enum class Close { OkButton, EnterKey, CancelButton, EscapeKey, CloseBox };

// init deletes this file before every test, so each test starts with no stored options. The Yes
// branch of reset checks that the file is gone afterwards.
QString ConfigFile()
{
    return GetConfigFolder() + u"/Config.ini"_s;
}

// The trailing slash matches how the default output folder is shown in the folder box.
// initTestCase turns on test mode, so this points into Qt's test locations instead of the user's
// real music folder.
QString MusicFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + u'/';
}

// A snapshot of the five encoder fields that the dialog edits, compared with the defaulted
// operator==. Only Processing has a member default. In an aggregate init that lists fewer values,
// the rest are zeroed. So {dir, 42, 0, 3} has Processing 0.
struct Settings {
    QString DesDir;
    int Freq, LameChannel, LameBits, Processing = 0;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// Copies the values out of the global g_encoderSettings. A test can then take one snapshot before
// and one after closing the dialog and compare the two.
Settings Current()
{
    const EncoderSettings& s = g_encoderSettings;
    return {s.DesDir, s.Freq, s.LameChannel, s.LameBits, s.Processing};
}

// An overload that QTest can find for this type. It makes a failing QCOMPARE of two Settings print
// each field instead of raw bytes.
char* toString(const Settings& s)
{
    return QTest::toString(u"%1 Freq %2 LameChannel %3 LameBits %4 Processing %5"_s.arg(s.DesDir)
                               .arg(s.Freq)
                               .arg(s.LameChannel)
                               .arg(s.LameBits)
                               .arg(s.Processing));
}

// What a message box showed before the test's answer closed it.
struct ShownBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Must be called before the action that opens the box, because the box blocks until it is
// answered. The queued handler records the title, text, icon and buttons first, then clicks the
// answer, so the test can check what was shown after the call returns.
void AnswerNextBox(QMessageBox::StandardButton answer, ShownBox& shown)
{
    AnswerNextModal<QMessageBox>([answer, &shown](QMessageBox& box) {
        shown = {box.windowTitle(), box.text(), box.icon(), box.standardButtons()};
        box.button(answer)->click();
    });
}

}  // namespace

Q_DECLARE_METATYPE(Close)

class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests. With test mode on, the standard paths point at Qt's test
    // folders, so saving and deleting the configuration never touches the user's real files.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The folder picker as Qt's widget dialog on every desktop, so that AnswerNextPicker can type into it.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    // Runs before every test function and every data row. It deletes the saved file and resets the
    // global options. It gives each test a fresh temporary folder for the folders it makes, and it
    // zeroes the summary call count.
    void init()
    {
        QFile::remove(ConfigFile());
        g_encoderSettings = EncoderSettings{};
        InitSettings();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_nSummaries = 0;
    }
    // The dialog is destroyed first, then the temporary folder, which deletes every folder made
    // with MakeFolder.
    void cleanup()
    {
        m_dlg.reset();
        m_dir.reset();
    }

    // Checks the item counts and the starting choice of every list. Frequency and channel start at
    // index 0, the "Automatic" item. The bit rate starts at 128 kbit/s, which is index 11.
    void opensWithTheDefaults()
    {
        OpenDialog();
        QCOMPARE(m_dlg->windowTitle(), u"Options"_s);
        QCOMPARE(Edit()->text(), MusicFolder());
        QCOMPARE(List("freqList")->currentText(), kAutomatic);
        QCOMPARE(List("channelList")->currentText(), kAutomatic);
        QCOMPARE(List("bitsList")->currentText(), u" 128 kbits per second"_s);
        QCOMPARE(List("freqList")->count(), 10);
        QCOMPARE(List("freqList")->itemText(9), u" 48000 Hertz"_s);
        QCOMPARE(List("processingList")->currentText(), u"Voice (100 Hz \u2013 7 kHz)"_s);
        QCOMPARE(List("processingList")->count(), 2);
        QCOMPARE(List("channelList")->count(), 3);
        QCOMPARE(List("bitsList")->count(), 17);
        QCOMPARE(List("failureList")->currentText(), u"Stop the batch"_s);
        QCOMPARE(List("failureList")->count(), 2);
        QCOMPARE(List("filesAtOnceList")->currentText(), u"Automatic (one per processor)"_s);
        QCOMPARE(List("filesAtOnceList")->count(), 17);
        // Takes the first word of each bit-rate item. SectionSkipEmpty skips the leading pad
        // spaces, so "   8 kbits per second" gives "8".
        QStringList rates;
        for (int item = 0; item < List("bitsList")->count(); ++item)
            rates << List("bitsList")->itemText(item).section(u' ', 0, 0, QString::SectionSkipEmpty);
        QCOMPARE(rates.join(u' '), u"8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320"_s);
        // The folder box is read-only. The folder can change only through the Browse button.
        QVERIFY(!Edit()->isEnabled());
    }

    void labelsNameTheirControls_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("control");
        QTest::newRow("folder") << u"folderCaption"_s << u"Output Folder:"_s << u"folderEdit"_s;
        QTest::newRow("frequency") << u"freqCaption"_s << u"Sampling Frequency:"_s << u"freqList"_s;
        QTest::newRow("channels") << u"channelCaption"_s << u"Channel Mode:"_s << u"channelList"_s;
        QTest::newRow("bit rate") << u"bitsCaption"_s << u"Bits per Second:"_s << u"bitsList"_s;
        QTest::newRow("processing") << u"processingCaption"_s << u"Processing:"_s << u"processingList"_s;
        QTest::newRow("failure") << u"failureCaption"_s << u"When a file fails:"_s << u"failureList"_s;
        QTest::newRow("files at once") << u"filesAtOnceCaption"_s << u"Files converted at once:"_s
                                       << u"filesAtOnceList"_s;
    }
    // A buddy ties the label's shortcut key to its control, so the label's mnemonic moves focus to
    // the named control.
    void labelsNameTheirControls()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, control);
        OpenDialog();
        const auto* caption = m_dlg->findChild<QLabel*>(label);
        QCOMPARE(caption->text(), text);
        QVERIFY(caption->buddy());
        QCOMPARE(caption->buddy()->objectName(), control);
    }

    // Focus may start on any widget, so the loop records ten stops from wherever it begins. After
    // ten Tabs focus must be back where it started, which makes the chain a ring of exactly ten.
    // The list is then rotated to start at Browse. For example, if focus starts on okButton,
    // visited begins "okButton, cancelButton, browseButton", and the rotation moves it left by 2.
    void tabOrderRunsFromBrowseToCancel()
    {
        OpenDialog();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        QStringList visited;
        const QStringList expected{u"browseButton"_s,   u"freqList"_s,    u"channelList"_s,     u"bitsList"_s,
                                   u"processingList"_s, u"failureList"_s, u"filesAtOnceList"_s, u"resetButton"_s,
                                   u"okButton"_s,       u"cancelButton"_s};
        for (qsizetype step = 0; step < expected.size(); ++step) {
            visited.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), visited.first());  // the order is a closed ring
        const auto start = visited.indexOf(u"browseButton"_s);
        QVERIFY(start >= 0);
        std::rotate(visited.begin(), visited.begin() + start, visited.end());
        QCOMPARE(visited, expected);
    }

    // The numbers are list positions, not Hz or kbit/s. Frequency 8 is 44100 Hz, 1 is 8000 Hz and
    // 9 is 48000 Hz. Bit rate 16 is 320, 0 is 8 and 15 is 256. The summary pads numbers to a fixed
    // width, so 8 kbit/s shows as "  8" and 8000 Hz as " 8000".
    void okStoresTheChosenLists_data()
    {
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("processing");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<Close>("close");
        QTest::addColumn<QString>("summary");
        QTest::newRow("44100 Hz, mono, 320 kbit/s by OK")
            << 8 << 1 << 16 << 0
            << QStringList{u" 44100 Hertz"_s, u" Mono"_s, u" 320 kbits per second"_s, u"Voice (100 Hz \u2013 7 kHz)"_s}
            << Close::OkButton << u"  MP3:  CBR 320 kbps; 44100 Hz; Mono; Voice (100 Hz \u2013 7 kHz);"_s;
        QTest::newRow("8000 Hz, stereo, 8 kbit/s by Enter")
            << 1 << 2 << 0 << 0
            << QStringList{u"   8000 Hertz"_s, u" Stereo"_s, u"   8 kbits per second"_s,
                           u"Voice (100 Hz \u2013 7 kHz)"_s}
            << Close::EnterKey << u"  MP3:  CBR   8 kbps;  8000 Hz; Stereo; Voice (100 Hz \u2013 7 kHz);"_s;
        QTest::newRow("48000 Hz, automatic, 256 kbit/s, full quality by OK")
            << 9 << 0 << 15 << 1
            << QStringList{u" 48000 Hertz"_s, kAutomatic, u" 256 kbits per second"_s, u"Full quality"_s}
            << Close::OkButton << u"  MP3:  CBR 256 kbps; 48000 Hz; Automatic Channel; Full quality;"_s;
    }
    // Chooses each list by keys, then checks both the visible texts and what OK or Enter commits.
    // The folder was not touched, so it must still be the music folder.
    void okStoresTheChosenLists()
    {
        QFETCH(int, freq);
        QFETCH(int, channel);
        QFETCH(int, bits);
        QFETCH(int, processing);
        QFETCH(QStringList, shown);
        QFETCH(Close, close);
        QFETCH(QString, summary);
        OpenDialog();
        ChooseByKeys(List("freqList"), freq);
        ChooseByKeys(List("channelList"), channel);
        ChooseByKeys(List("bitsList"), bits);
        ChooseByKeys(List("processingList"), processing);
        const QStringList texts{List("freqList")->currentText(), List("channelList")->currentText(),
                                List("bitsList")->currentText(), List("processingList")->currentText()};
        QCOMPARE(texts, shown);

        CloseDialog(close);
        QVERIFY(m_dlg->isHidden());
        QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
        // The global keeps the list indices. For 44100 Hz it stores Freq 8, not 44100.
        QCOMPARE(Current(), (Settings{MusicFolder(), freq, channel, bits, processing}));
        QCOMPARE(SettingsSummaryText(), summary);
    }

    // A pair the encoder cannot give is shown as it will really come out, under the lists.
    void aPairTheEncoderCannotGiveIsNoted_data()
    {
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("note");  // empty: no note shows
        QTest::newRow("8000 Hz, 320 kbit/s")
            << 1 << 16 << u"With these choices the MP3 files get 8000 Hz at 64 kbit/s."_s;
        QTest::newRow("44100 Hz, 128 kbit/s") << 8 << 11 << QString();
        QTest::newRow("automatic, 320 kbit/s") << 0 << 16 << QString();
    }
    // isVisible is true only because OpenDialog shows the dialog. An empty note in the data row
    // means the label must stay hidden.
    void aPairTheEncoderCannotGiveIsNoted()
    {
        QFETCH(int, freq);
        QFETCH(int, bits);
        QFETCH(QString, note);
        OpenDialog();
        ChooseByKeys(List("freqList"), freq);
        ChooseByKeys(List("bitsList"), bits);
        const auto* label = m_dlg->findChild<QLabel*>(u"formatNote"_s);
        QCOMPARE(label->isVisible(), !note.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(label->text(), note);
    }

    // Index 1 of the failure list is "Skip it and go on". OK stores it in KeepGoing as 1.
    void goingOnPastAFailureIsTakenOnOk()
    {
        OpenDialog();
        ChooseByKeys(List("failureList"), 1);
        QCOMPARE(List("failureList")->currentText(), u"Skip it and go on"_s);
        CloseDialog(Close::OkButton);
        QCOMPARE(g_encoderSettings.KeepGoing, std::int16_t{1});
    }

    // After saving, the global is wiped. LoadSettings can then only get the 3 from the saved file,
    // which proves the value goes through the file.
    void filesAtOnceAreTakenOnOkAndStored()
    {
        OpenDialog();
        ChooseByKeys(List("filesAtOnceList"), 3);
        QCOMPARE(List("filesAtOnceList")->currentText(), u"3"_s);
        CloseDialog(Close::OkButton);
        QCOMPARE(g_encoderSettings.FilesAtOnce, std::int16_t{3});
        QVERIFY(SaveSettings());
        g_encoderSettings = EncoderSettings{};
        QVERIFY(LoadSettings());
        QCOMPARE(g_encoderSettings.FilesAtOnce, std::int16_t{3});
    }

    // Freq 42 matches no list item, so the list shows no selection (-1). After OK, the 42 is still
    // there and is not replaced by -1. Meanwhile the bit-rate choice of index 3 is still taken.
    void anIndexOutsideItsListIsKeptOnOk()
    {
        g_encoderSettings.Freq = 42;
        OpenDialog();
        QCOMPARE(List("freqList")->currentIndex(), -1);
        ChooseByKeys(List("bitsList"), 3);
        CloseDialog(Close::OkButton);
        QCOMPARE(Current(), (Settings{MusicFolder(), 42, 0, 3}));
    }

    void cancelTakesNothing_data()
    {
        QTest::addColumn<Close>("close");
        QTest::newRow("Cancel button") << Close::CancelButton;
        QTest::newRow("Escape key") << Close::EscapeKey;
        QTest::newRow("close box") << Close::CloseBox;
    }
    // Both the folder (through the picker) and three lists (End moves each to its last item) are
    // changed before closing. Each of the three close ways must leave the global exactly as it was
    // when the dialog opened.
    void cancelTakesNothing()
    {
        QFETCH(Close, close);
        const QString picked = MakeFolder(u"Picked"_s);
        OpenDialog();
        const Settings before = Current();
        AnswerNextPicker(picked, true);
        QTest::mouseClick(Button("browseButton"), Qt::LeftButton);
        QCOMPARE(Edit()->text(), picked);
        for (const char* name : {"freqList", "channelList", "bitsList"})
            QTest::keyClick(List(name), Qt::Key_End);

        CloseDialog(close);
        QVERIFY(m_dlg->isHidden());
        QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
        QCOMPARE(Current(), before);
    }

    // Relative rows are made as real folders under the temporary folder. QDir::filePath returns an
    // absolute path unchanged, so "/" is expected to be stored as "/" with no extra slash.
    void browsedFolderIsTakenOnOk_data()
    {
        // Relative paths lie in the test's own folder.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a folder gets its slash") << u"Out"_s << u"Out/"_s;
        QTest::newRow("the root stays as it is") << u"/"_s << u"/"_s;
    }
    // The picker reports the title and starting folder it was opened with. The start is the stored
    // folder without its trailing slash. The folder box shows the pick without a slash, and the
    // slash is added only when OK commits it.
    void browsedFolderIsTakenOnOk()
    {
        QFETCH(QString, folder);
        QFETCH(QString, stored);
        if (QDir::isRelativePath(folder))
            folder = MakeFolder(folder);
        stored = QDir(m_dir->path()).filePath(stored);
        g_encoderSettings.DesDir = MakeFolder(u"Start"_s) + u'/';
        OpenDialog();
        QString title;
        QString start;
        AnswerNextPicker(folder, true, &title, &start);
        QTest::mouseClick(Button("browseButton"), Qt::LeftButton);
        QCOMPARE(title, u"Specify the Output Folder"_s);
        QCOMPARE(start, m_dir->filePath(u"Start"_s));
        QCOMPARE(Edit()->text(), folder);
        QCOMPARE(g_encoderSettings.DesDir, m_dir->filePath(u"Start/"_s));  // nothing is taken before OK

        CloseDialog(Close::OkButton);
        QCOMPARE(g_encoderSettings.DesDir, stored);
    }

    // Passing false cancels the picker, so the folder box must keep the folder it had.
    void cancelledPickerKeepsTheFolderBox()
    {
        OpenDialog();
        AnswerNextPicker(MakeFolder(u"Other"_s), false);
        QTest::mouseClick(Button("browseButton"), Qt::LeftButton);
        QCOMPARE(Edit()->text(), MusicFolder());
    }

    // With an empty folder, OK shows a critical box and the dialog stays open. Nothing is
    // committed, not even the frequency already picked (Freq stays 0, LameBits stays at the
    // default 11). After a folder is picked, the same OK commits both the folder, with a slash
    // added, and frequency 8.
    void emptyFolderIsRefusedUntilOneIsPicked()
    {
        g_encoderSettings.DesDir.clear();
        OpenDialog();
        ChooseByKeys(List("freqList"), 8);
        ShownBox shown;
        AnswerNextBox(QMessageBox::Ok, shown);
        CloseDialog(Close::OkButton);
        QCOMPARE(shown.text, u"Invalidate Output Folder!"_s);
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.title, QGuiApplication::applicationDisplayName());
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(Current(), (Settings{QString(), 0, 0, 11}));

        const QString picked = MakeFolder(u"Picked"_s);
        AnswerNextPicker(picked, true);
        QTest::mouseClick(Button("browseButton"), Qt::LeftButton);
        CloseDialog(Close::OkButton);
        QVERIFY(m_dlg->isHidden());
        QCOMPARE(Current(), (Settings{picked + u'/', 8, 0, 11}));
    }

    void reset_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Yes") << QMessageBox::Yes;
        QTest::newRow("No") << QMessageBox::No;
    }
    // Stores non-default options, including KeepGoing 1, and saves them to the file. Then it moves
    // the bit rate to its last item without committing it. On Yes, the defaults are committed at
    // once, the file is deleted, and the summary callback runs once while the dialog is still
    // visible. A later Cancel does not bring the old values back. On No, the lists keep the stored
    // indices, but the bit rate keeps its uncommitted End choice, index 16. The file stays and no
    // summary call happens.
    void reset()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        const Settings stored{MakeFolder(u"Kept"_s) + u'/', 3, 2, 4};
        g_encoderSettings.DesDir = stored.DesDir;
        g_encoderSettings.Freq = 3;
        g_encoderSettings.LameChannel = 2;
        g_encoderSettings.LameBits = 4;
        g_encoderSettings.KeepGoing = 1;
        QVERIFY(SaveSettings());
        OpenDialog();
        QTest::keyClick(List("bitsList"), Qt::Key_End);  // a choice not yet taken

        ShownBox shown;
        AnswerNextBox(answer, shown);
        QTest::mouseClick(Button("resetButton"), Qt::LeftButton);
        QCOMPARE(shown.text, u"Reset ALL Options, Are You Sure?"_s);
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(m_dlg->isVisible());

        if (answer == QMessageBox::Yes) {
            const Settings defaults{MusicFolder(), 0, 0, 11};
            QCOMPARE(Current(), defaults);
            QCOMPARE(Edit()->text(), defaults.DesDir);
            QCOMPARE(List("freqList")->currentText(), kAutomatic);
            QCOMPARE(List("channelList")->currentText(), kAutomatic);
            QCOMPARE(List("bitsList")->currentText(), u" 128 kbits per second"_s);
            QCOMPARE(List("failureList")->currentText(), u"Stop the batch"_s);
            QCOMPARE(g_encoderSettings.KeepGoing, std::int16_t{0});
            QVERIFY(!QFile::exists(ConfigFile()));
            QCOMPARE(m_nSummaries, 1);
            QVERIFY(m_bShownAtSummary);
            QCOMPARE(m_strSummaryAtCall,
                     u"  MP3:  CBR 128 kbps; Automatic Frequency; Automatic Channel; Voice (100 Hz \u2013 7 kHz);"_s);
            CloseDialog(Close::CancelButton);
            QCOMPARE(Current(), defaults);  // Cancel does not undo a reset
        } else {
            QCOMPARE(Current(), stored);
            QCOMPARE(Edit()->text(), stored.DesDir);
            QCOMPARE(List("freqList")->currentIndex(), 3);
            QCOMPARE(List("channelList")->currentIndex(), 2);
            QCOMPARE(List("bitsList")->currentIndex(), 16);
            QCOMPARE(List("failureList")->currentIndex(), 1);
            QVERIFY(QFile::exists(ConfigFile()));
            QCOMPARE(m_nSummaries, 0);
        }
    }

private:
    // The callback counts its calls and records, at the moment it runs, whether the dialog is
    // shown and what the summary says. open() shows the dialog without blocking, so the test can
    // go on to drive it.
    void OpenDialog()
    {
        m_dlg = std::make_unique<COption>(nullptr, [this] {
            ++m_nSummaries;
            m_bShownAtSummary = m_dlg->isVisible();
            m_strSummaryAtCall = SettingsSummaryText();
        });
        m_dlg->open();
    }

    // Enter and Escape are sent to a closed list so they reach the dialog's own default-button and
    // reject handling. close() stands in for the window's close box.
    void CloseDialog(Close close)
    {
        switch (close) {
        case Close::OkButton: QTest::mouseClick(Button("okButton"), Qt::LeftButton); break;
        case Close::EnterKey: QTest::keyClick(List("bitsList"), Qt::Key_Return); break;
        case Close::CancelButton: QTest::mouseClick(Button("cancelButton"), Qt::LeftButton); break;
        case Close::EscapeKey: QTest::keyClick(List("bitsList"), Qt::Key_Escape); break;
        case Close::CloseBox: m_dlg->close(); break;
        }
    }

    // Home, then Down to the item, as a keyboard user picks it in a closed list.
    static void ChooseByKeys(QComboBox* list, int index)
    {
        // Home first, so Down steps count from item 0 whatever was selected before. Index 3 means
        // Home, then three Downs.
        QTest::keyClick(list, Qt::Key_Home);
        for (int step = 0; step < index; ++step)
            QTest::keyClick(list, Qt::Key_Down);
    }

    // Creates the folder under the test's temporary folder and returns its path with no trailing
    // slash.
    QString MakeFolder(const QString& name) const
    {
        const QString path = m_dir->filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // findChild returns null when no child of that type has the given object name.
    QComboBox* List(const char* name) const { return m_dlg->findChild<QComboBox*>(QString::fromLatin1(name)); }
    QPushButton* Button(const char* name) const { return m_dlg->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QLineEdit* Edit() const { return m_dlg->findChild<QLineEdit*>(u"folderEdit"_s); }

    // Recreated in every init and dropped in cleanup, together with every folder made under it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<COption> m_dlg;
    // These three fields are written only by the callback passed in OpenDialog, and init sets the
    // count back to zero.
    int m_nSummaries = 0;
    bool m_bShownAtSummary = false;
    QString m_strSummaryAtCall;
};

QUORBEL_WINDOW_TEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
