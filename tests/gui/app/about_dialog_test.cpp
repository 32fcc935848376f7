// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/hyperlink.h"

#include "gui/app/about_dialog.h"

#include "tests/support/modal_answer.h"
#include "tests/support/window_test_main.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The opener records this address instead of opening it, so the test can compare what a click
// asked for against the text the link shows.
const QString kHomePage = QStringLiteral("https://quorbel.brellum.com/");

}  // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_opened.clear();
        // A click records its target here instead of opening anything; the list is emptied first
        // so each test sees only its own clicks.
        CHyperLink::SetOpener([this](const QString& target) {
            m_opened << target;
            return 42;
        });
    }
    // Resetting to an empty opener after each test keeps later tests from writing into this
    // object's list.
    void cleanup() { CHyperLink::SetOpener({}); }

    void namesTheProgramAndOpensItsHomePage()
    {
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("About Quorbel"));
        QStringList texts;
        for (const QLabel* pLabel : dlg.findChildren<QLabel*>())
            texts << pLabel->text();
        QVERIFY(texts.contains(QStringLiteral("Quorbel")));
        QVERIFY(texts.contains(QStringLiteral("Homepage:")));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());

        auto* pLink = dlg.findChild<CHyperLink*>(QStringLiteral("homepageLink"));
        QVERIFY(pLink);
        QCOMPARE(pLink->text(), kHomePage);
        QTest::mouseClick(pLink, Qt::LeftButton);
        // Exactly one target is recorded per click, and the click leaves the dialog open.
        QCOMPARE(m_opened, QStringList{kHomePage});
        QVERIFY(dlg.isVisible());
    }

    void closesWithOkAndWithEscape_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        // Enter and a click on the button accept; Escape rejects even while the link holds focus.
        QTest::newRow("OK clicked") << QStringLiteral("click OK") << int(QDialog::Accepted);
        QTest::newRow("Enter") << QStringLiteral("Enter") << int(QDialog::Accepted);
        QTest::newRow("Escape") << QStringLiteral("Escape") << int(QDialog::Rejected);
        QTest::newRow("Escape on the link") << QStringLiteral("Escape on the link") << int(QDialog::Rejected);
    }
    void closesWithOkAndWithEscape()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        CAboutDlg dlg;
        // exec blocks until the dialog closes, so the click or key is given through this callback,
        // which receives the dialog once it is shown.
        AnswerNextModal<CAboutDlg>([action](CAboutDlg& shown) {
            if (action == u"click OK") {
                QTest::mouseClick(shown.findChild<QPushButton*>(), Qt::LeftButton);
                return;
            }
            if (action == u"Escape on the link")
                shown.findChild<CHyperLink*>(QStringLiteral("homepageLink"))->setFocus();
            // Keys go to the focused widget when there is one, otherwise to the dialog itself.
            QWidget* pFocus = QApplication::focusWidget() ? QApplication::focusWidget() : &shown;
            QTest::keyClick(pFocus, action == u"Enter" ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), result);
        QVERIFY(dlg.isHidden());
        // None of the ways of closing may open the home page, including Escape pressed on the
        // link.
        QVERIFY(m_opened.isEmpty());
    }

    // The title bar's close box and Alt+F4 both reach the box as the window manager's request to close it.
    void theWindowManagersCloseClosesIt()
    {
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
        QCloseEvent request;
        // The close event goes to the window handle, as the window manager's would, not to the
        // widget.
        QCoreApplication::sendEvent(dlg.windowHandle(), &request);
        QVERIFY(dlg.isHidden());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

private:
    QStringList m_opened;
};

QUORBEL_WINDOW_TEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
