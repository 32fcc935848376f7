// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/folder_dialog.h"

#include "tests/support/modal_answer.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The flags of an output-folder request: folders on disk only, with a name box, in the newer
// dialog style.
constexpr unsigned kOutputFolderFlags =
    CFolderDialog::kBifReturnOnlyFsDirs | CFolderDialog::kBifEditBox | CFolderDialog::kBifNewDialogStyle;

// How the `results` rows answer the dialog; each value picks one branch of the answering lambda.
enum class Answer { TypeAndEnter, CancelButton, EscapeKey, AcceptWithoutFolder };

// The parts of Qt's widget file dialog, by the names it gives them.
QLineEdit* NameBox(QFileDialog& picker)
{
    return picker.findChild<QLineEdit*>(u"fileNameEdit"_s);
}

// Looks the box up by the object name Qt's widget file dialog gives it. Without the widget dialog,
// findChild would return null.
QPushButton* PickerButton(QFileDialog& picker, QDialogButtonBox::StandardButton which)
{
    return picker.findChild<QDialogButtonBox*>(u"buttonBox"_s)->button(which);
}

}  // namespace

// Lets Answer serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Answer)

class FolderDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths away from the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        // The widget dialog on every desktop, so that these tests can answer it through its parts.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // Out and Other are real folders, so choosing either one can succeed.
        QVERIFY(m_dir.isValid());
        for (const QString& name : {u"Out"_s, u"Other"_s})
            QVERIFY(QDir(m_dir.path()).mkpath(name));
    }

    // The program asks for the desktop's own folder dialog; here, as on a desktop that offers none, Qt
    // shows its widget dialog instead, and the user's answer still comes back.
    void asksForTheDesktopsDialog()
    {
        // Cleared only for this test.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        // The guard sets the attribute again even when a failing check returns early, so the later
        // tests still get the widget dialog.
        const auto restore = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); });
        QFileDialog::Options asked;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QStringList schemes;
        // The lambda records what the dialog was asked to show and then clicks Open. That click is
        // what ends DoModal, which is why the lambda is set up before DoModal is called.
        AnswerNextModal<QFileDialog>([&](QFileDialog& picker) {
            asked = picker.options();
            mode = picker.fileMode();
            schemes = picker.supportedSchemes();
            QTest::mouseClick(PickerButton(picker, QDialogButtonBox::Open), Qt::LeftButton);
        });
        CFolderDialog dlg(u"Pick"_s, InTestDir(u"Out"_s), nullptr, kOutputFolderFlags);
        QCOMPARE(dlg.DoModal(), CFolderDialog::kResultOk);
        QCOMPARE(dlg.folderPath, InTestDir(u"Out"_s));
        // The request itself must not turn off the native dialog; here only the application
        // attribute stood in its way.
        QVERIFY(!asked.testFlag(QFileDialog::DontUseNativeDialog));
        QVERIFY(asked.testFlag(QFileDialog::ShowDirsOnly));
        QCOMPARE(mode, QFileDialog::Directory);
        QCOMPARE(schemes, QStringList{u"file"_s});  // only folders on disk may be chosen
    }

    // Relative paths below lie in the test's own folder.
    void opensOnTheInitialFolder_data()
    {
        // `shown` is the folder the dialog opens in and `chosen` is what Open returns, both as
        // InTestDir resolves them.
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("chosen");
        // An empty `shown` resolves to the test folder itself: the dialog opens in the parent with
        // Out among its entries, and Open picks Out.
        QTest::newRow("a folder, among its siblings") << u"Out"_s << u""_s << u"Out"_s;
        QTest::newRow("a folder given with its slash") << u"Out/"_s << u""_s << u"Out"_s;
        QTest::newRow("a missing folder opens its nearest parent") << u"Out/gone/deeper"_s << u"Out"_s << u"Out"_s;
        // A null initial folder stays null through InTestDir, while "/" passes through unchanged
        // because it is absolute.
        QTest::newRow("none opens the root") << QString() << u"/"_s << u"/"_s;
        QTest::newRow("the root") << u"/"_s << u"/"_s << u"/"_s;
    }
    void opensOnTheInitialFolder()
    {
        QFETCH(QString, initial);
        QFETCH(QString, shown);
        QFETCH(QString, chosen);
        QString title;
        QString shownDir;
        AnswerNextModal<QFileDialog>([&](QFileDialog& picker) {
            title = picker.windowTitle();
            shownDir = picker.directory().absolutePath();
            QTest::mouseClick(PickerButton(picker, QDialogButtonBox::Open), Qt::LeftButton);
        });
        // A null initial folder is passed on as null, the "none" row.
        if (!initial.isNull())
            initial = QDir(m_dir.path()).filePath(initial);  // kept as given, trailing slash and all
        CFolderDialog dlg(u"Specify the Output Folder"_s, initial, nullptr, kOutputFolderFlags);
        QCOMPARE(dlg.DoModal(), CFolderDialog::kResultOk);
        QCOMPARE(title, u"Specify the Output Folder"_s);
        QCOMPARE(shownDir, InTestDir(shown));
        QCOMPARE(dlg.folderPath, InTestDir(chosen));
    }

    void results_data()
    {
        // Every row expects the folder path to come back unchanged except the typed one.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("folderPath");
        QTest::newRow("a typed folder") << Answer::TypeAndEnter << int(CFolderDialog::kResultOk) << u"Other"_s;
        // InTestDir leaves the absolute "/before" as it is, so these rows expect the value set
        // before DoModal, untouched.
        QTest::newRow("Cancel button") << Answer::CancelButton << int(CFolderDialog::kResultCancel) << u"/before"_s;
        QTest::newRow("Escape key") << Answer::EscapeKey << int(CFolderDialog::kResultCancel) << u"/before"_s;
        QTest::newRow("a choice that is no folder")
            << Answer::AcceptWithoutFolder << int(CFolderDialog::kResultNoPath) << u"/before"_s;
    }
    void results()
    {
        QFETCH(Answer, answer);
        QFETCH(int, result);
        QFETCH(QString, folderPath);
        const QString other = InTestDir(u"Other"_s);
        // Captures by value, since the lambda only reads the answer and the path.
        AnswerNextModal<QFileDialog>([answer, other](QFileDialog& picker) {
            QLineEdit* name = NameBox(picker);
            if (answer == Answer::TypeAndEnter || answer == Answer::AcceptWithoutFolder) {
                // The name box tidies the list's selection only while it has the focus, as it has for a user.
                if (!QTest::qWaitForWindowActive(&picker) || !name->hasFocus()) {
                    // The dialog is rejected before QFAIL so that it closes and DoModal can
                    // return.
                    picker.reject();
                    QFAIL("the name box has no focus");
                }
                // Ctrl+A selects whatever the box already holds, so the typed path replaces it
                // instead of adding to it.
                QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            }
            switch (answer) {
            case Answer::TypeAndEnter:
                // An absolute path to Other, which replaces the initial Out.
                QTest::keyClicks(name, other);
                QTest::keyClick(name, Qt::Key_Return);
                break;
            case Answer::CancelButton:
                QTest::mouseClick(PickerButton(picker, QDialogButtonBox::Cancel), Qt::LeftButton);
                break;
            case Answer::EscapeKey: QTest::keyClick(&picker, Qt::Key_Escape); break;
            case Answer::AcceptWithoutFolder:
                // Qt's dialog refuses such a choice itself; finishing it directly stands in for a
                // chooser that lets one through, such as a folder removed while the dialog was open.
                QTest::keyClicks(name, other + u"/gone"_s);
                // done(Accepted) skips the dialog's own checks on the name and hands back a folder
                // that does not exist.
                static_cast<QDialog&>(picker).done(QDialog::Accepted);
                break;
            }
        });
        CFolderDialog dlg(u"Pick"_s, InTestDir(u"Out"_s), nullptr, kOutputFolderFlags);
        // A sentinel value, so the rows can check whether DoModal wrote a path.
        dlg.folderPath = u"/before"_s;
        QCOMPARE(dlg.DoModal(), result);
        QCOMPARE(dlg.folderPath, InTestDir(folderPath));
    }

    void nameBoxFollowsItsFlag_data()
    {
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<bool>("shown");
        QTest::newRow("with the edit box") << kOutputFolderFlags << true;
        QTest::newRow("without it") << (kOutputFolderFlags & ~CFolderDialog::kBifEditBox) << false;
    }
    void nameBoxFollowsItsFlag()
    {
        QFETCH(unsigned, flags);
        QFETCH(bool, shown);
        // Starts opposite to the expected value, so the comparison fails if the lambda never runs.
        bool nameBoxShown = !shown;
        AnswerNextModal<QFileDialog>([&nameBoxShown](QFileDialog& picker) {
            nameBoxShown = NameBox(picker)->isVisible();
            QTest::mouseClick(PickerButton(picker, QDialogButtonBox::Open), Qt::LeftButton);
        });
        CFolderDialog dlg(u"Pick"_s, InTestDir(u"Out"_s), nullptr, flags);
        QCOMPARE(dlg.DoModal(), CFolderDialog::kResultOk);
        QCOMPARE(nameBoxShown, shown);
        QCOMPARE(dlg.folderPath, InTestDir(u"Out"_s));  // the initial folder is chosen in the list alone too
    }

private:
    // Resolves a path against the test folder and tidies it with cleanPath, dropping a trailing
    // slash. Absolute paths stay as they are, and a null path is returned null so it can equal a
    // null result.
    QString InTestDir(const QString& path) const
    {
        if (path.isNull())
            return path;
        return QDir::cleanPath(QDir(m_dir.path()).filePath(path));
    }

    // Holds Out and Other for every test in the class; it is created with the test object and
    // removed when that object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_MAIN(FolderDialogTest)
#include "folder_dialog_test.moc"
