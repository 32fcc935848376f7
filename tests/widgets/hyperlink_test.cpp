// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/hyperlink.h"

#include "tests/support/modal_answer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdlib>
#include <memory>

namespace {

// The colours the tests expect the link to paint in its normal, visited and hover states.
const QColor kLinkColour(0, 0, 238);
const QColor kVisitedColour(85, 26, 139);
const QColor kHoverColour(255, 0, 0);
// A button face unlike the white window, so the background colour shows which palette role the
// link fills with.
const QColor kButtonFace(255, 250, 205);
const QString kTarget = QStringLiteral("https://quorbel.brellum.com/");
// Every failure message box starts with this; the reason for the failure follows.
const QString kOpenFailed = QStringLiteral("Unable to open hyperlink:\n\n");

// What the link shows: the colour of its strongest ink, the lowest row with ink and the background.
struct Ink {
    QColor colour;
    // Stays -1 when no pixel differs enough from the background.
    int nBottom = -1;
    QColor background;
};

// Compares each pixel with the top-left one, taken as the background, by the sum of the red, green
// and blue differences. Against the button face, link blue differs by 255 + 250 + 33 = 538. The
// pixel furthest from the background gives the colour, and the last row scanned with a difference
// above 60 is the lowest ink.
Ink InkOf(QWidget& link)
{
    // Converting to RGB32 makes every pixel's colour comparable, whatever the grab's own format.
    const QImage image = link.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Ink ink;
    ink.background = image.pixelColor(0, 0);
    int nStrongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int nDistance = std::abs(c.red() - ink.background.red()) +
                std::abs(c.green() - ink.background.green()) + std::abs(c.blue() - ink.background.blue());
            // Strictly greater, so among equally strong pixels the first one scanned is kept.
            if (nDistance > nStrongest) {
                nStrongest = nDistance;
                ink.colour = c;
            }
            if (nDistance > 60)
                ink.nBottom = y;
        }
    }
    return ink;
}

// Writes an executable shell script readable, writable and runnable by its owner only.
void WriteScript(const QString& path, const QByteArray& body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Whether the variable was set is read before qputenv changes it, so the destructor can tell
    // "unset" apart from "set to empty".
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_bHad(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        qputenv(name, value);
    }
    // Sets the old value again, or removes the variable if there was none.
    ~ScopedEnv()
    {
        if (m_bHad)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Kept as a pointer, so the name must outlive the object; every caller passes a string
    // literal.
    const char* m_name;
    bool m_bHad;
    QByteArray m_old;
};

// Stands in for the desktop's opener of one URL scheme.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Each URL handed to Open, as text, in order.
    QStringList urls;

public slots:
    // A slot, because setUrlHandler names it by the string "Open".
    void Open(const QUrl& url) { urls << url.toString(); }
};

}  // namespace

// Each test gets a fresh window from init and loses it in cleanup, and the link's opener is
// replaced by a recorder in the meantime.
class HyperLinkTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Reset for each test, since aFailedOpen... changes the result and the recorder keeps
        // every target.
        m_opened.clear();
        m_nOpenResult = 42;
        // Records every target the link tries to open and answers with m_nOpenResult instead of
        // opening anything.
        CHyperLink::SetOpener([this](const QString& target) {
            m_opened << target;
            return m_nOpenResult;
        });
        // Large bold text gives glyphs whole pixels of the text colour; the button face is not the
        // window's colour, so the background shows which of the two the link paints.
        m_window = std::make_unique<QWidget>();
        QPalette pal = m_window->palette();
        pal.setColor(QPalette::Button, kButtonFace);
        pal.setColor(QPalette::Window, Qt::white);
        m_window->setPalette(pal);
        QFont font = m_window->font();
        font.setPixelSize(28);
        font.setBold(true);
        m_window->setFont(font);
        // Wide enough that the point (450, 20), used to move the pointer off the link, lies inside
        // the window but outside the link.
        m_window->setGeometry(0, 0, 500, 200);
        // Created before the link, so with Qt's default tab order a Tab from this button moves to
        // the link.
        m_pBefore = new QPushButton(QStringLiteral("Before"), m_window.get());
        m_pBefore->setGeometry(10, 150, 100, 40);
        // Capitals only, so that the underline is the lowest ink.
        m_pLink = new CHyperLink(QStringLiteral("HOMEPAGE"), m_window.get());
        m_pLink->SetURL(kTarget);
        m_pLink->move(40, 40);
        m_window->show();
        // Grabs and pointer events need the window to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Deleting the window also deletes the button and the link, which it owns; m_pBefore and
    // m_pLink stay unused until the next init sets them.
    void cleanup()
    {
        m_window.reset();
        // An empty opener gives back the link's own way of opening, so the tests that clear it
        // themselves start from the same state.
        CHyperLink::SetOpener({});
    }

    void hoverTurnsTheLinkRedAndUnderlinedUntilThePointerLeaves()
    {
        const Ink normal = InkOf(*m_pLink);
        QCOMPARE(normal.colour, kLinkColour);
        QCOMPARE(normal.background, kButtonFace);
        // Checked before the hover, to confirm the pointer shape and tooltip are there from the
        // start.
        QCOMPARE(m_pLink->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(m_pLink->toolTip(), kTarget);

        QTest::mouseMove(m_pLink, m_pLink->rect().center());
        // QTRY_COMPARE polls, because the repaint after the pointer enters may come later than the
        // move event.
        QTRY_COMPARE(InkOf(*m_pLink).colour, kHoverColour);
        // With capitals only, ink reaching lower than before can only be the underline.
        QVERIFY(InkOf(*m_pLink).nBottom > normal.nBottom);

        // Moves within the window but outside the link, so the link gets a leave event.
        QTest::mouseMove(m_window.get(), QPoint(450, 20));
        QTRY_COMPARE(InkOf(*m_pLink).colour, kLinkColour);
        QCOMPARE(InkOf(*m_pLink).nBottom, normal.nBottom);
    }

    void onlyALeftClickReleasedOnTheLinkOpensIt_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releaseInside");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left click") << Qt::LeftButton << true << true;
        QTest::newRow("released outside") << Qt::LeftButton << false << false;
        QTest::newRow("right click") << Qt::RightButton << true << false;
    }
    void onlyALeftClickReleasedOnTheLinkOpensIt()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releaseInside);
        QFETCH(bool, opens);
        const QPoint ptInside = m_pLink->rect().center();
        QTest::mousePress(m_pLink, button, {}, ptInside);
        // (-5, -5) lies outside the link's own rectangle, so the release happens off the link.
        QTest::mouseRelease(m_pLink, button, {}, releaseInside ? ptInside : QPoint(-5, -5));
        QCOMPARE(m_opened, opens ? QStringList{kTarget} : QStringList{});
        // A link that was opened paints in the visited colour; one that was not keeps the link
        // colour.
        QCOMPARE(InkOf(*m_pLink).colour, opens ? kVisitedColour : kLinkColour);
    }

    void aFailedOpenTellsWhyAndLeavesTheLinkUnvisited_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        // Each code from the opener maps to its own message; codes with no message of their own,
        // negative ones included, are shown by number.
        QTest::newRow("sharing violation") << 26 << QStringLiteral("A sharing violation occurred. ");
        QTest::newRow("out of resources")
            << 0 << QStringLiteral("The operating system is out\nof memory or resources.");
        QTest::newRow("no association")
            << 31 << QStringLiteral("There is no application associated\nwith the given filename extension.");
        QTest::newRow("library missing") << 32 << QStringLiteral("The specified dynamic-link library was not found.");
        QTest::newRow("unknown code") << 4 << QStringLiteral("Unknown Error (4) occurred.");
        QTest::newRow("negative code") << -7 << QStringLiteral("Unknown Error (-7) occurred.");
    }
    void aFailedOpenTellsWhyAndLeavesTheLinkUnvisited()
    {
        QFETCH(int, result);
        QFETCH(QString, message);
        // The opener's recorder returns this code for the click below.
        m_nOpenResult = result;
        QString strText;
        QMessageBox::Icon nIcon = QMessageBox::NoIcon;
        // The lambda records the box's text and icon and clicks OK, which closes the box and lets
        // the click that raised it finish.
        AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
            strText = box.text();
            nIcon = box.icon();
            box.button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(m_pLink, Qt::LeftButton);
        QCOMPARE(strText, kOpenFailed + message);
        QCOMPARE(nIcon, QMessageBox::Warning);
        // A failed open must not count as a visit.
        QCOMPARE(InkOf(*m_pLink).colour, kLinkColour);
    }

    void textAndTargetStandInForEachOther_data()
    {
        QTest::addColumn<QString>("text");
        // "" differs from a null string: it calls SetURL with an empty target, which the "target
        // cleared" row expects to fall back to the text.
        QTest::addColumn<QString>("setTarget");  // a null string: SetURL is not called
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QString>("target");
        // An address with & and <>, which must come back character for character as the text,
        // target and tooltip.
        const QString strAddress = QStringLiteral("https://example.org/a?b=1&c=<2>");
        QTest::newRow("text only") << strAddress << QString() << strAddress << strAddress;
        // With no text, the target is shown as the text.
        QTest::newRow("target only") << QString() << strAddress << strAddress << strAddress;
        QTest::newRow("both") << QStringLiteral("Our home page") << strAddress << QStringLiteral("Our home page")
                              << strAddress;
        QTest::newRow("target cleared") << QStringLiteral("example.org") << QStringLiteral("")
                                        << QStringLiteral("example.org") << QStringLiteral("example.org");
    }
    void textAndTargetStandInForEachOther()
    {
        QFETCH(QString, text);
        QFETCH(QString, setTarget);
        QFETCH(QString, shownText);
        QFETCH(QString, target);
        // A link of its own rather than m_pLink, so that rows can leave out the text or the URL.
        CHyperLink link(text, m_window.get());
        if (!setTarget.isNull())
            link.SetURL(setTarget);
        link.show();
        QCOMPARE(link.text(), shownText);
        QCOMPARE(link.GetURL(), target);
        QCOMPARE(link.toolTip(), target);
        QTest::mouseClick(&link, Qt::LeftButton);
        QCOMPARE(m_opened, QStringList{target});
    }

    void fitsItsTextKeepingTheEdgeItsAlignmentNames_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::newRow("left, top") << int(Qt::AlignLeft | Qt::AlignTop) << QStringLiteral("left")
                                   << QStringLiteral("top");
        QTest::newRow("right, centre") << int(Qt::AlignRight | Qt::AlignVCenter) << QStringLiteral("right")
                                       << QStringLiteral("centre");
        QTest::newRow("centred") << int(Qt::AlignCenter) << QStringLiteral("centre") << QStringLiteral("centre");
        // As this row expects, a bottom alignment keeps the top edge, like top alignment does.
        QTest::newRow("centre, bottom") << int(Qt::AlignHCenter | Qt::AlignBottom) << QStringLiteral("centre")
                                        << QStringLiteral("top");
    }
    void fitsItsTextKeepingTheEdgeItsAlignmentNames()
    {
        QFETCH(int, alignment);
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        // Far larger than the short text, so that shrinking to the size hint has to move at least
        // one edge.
        const QRect rcOld(60, 20, 400, 100);
        CHyperLink link(QStringLiteral("Quorbel"), m_window.get());
        link.setAlignment(Qt::Alignment(alignment));
        link.setGeometry(rcOld);
        // The URL is set last, so the shrink being checked follows SetURL; the geometry was large
        // until then.
        link.SetURL(kTarget);

        const QRect rc = link.geometry();
        QCOMPARE(rc.size(), link.sizeHint());
        QVERIFY(rc.width() < rcOld.width() && rc.height() < rcOld.height());
        // A centred edge may be off by one pixel: an odd leftover such as 400 - 93 = 307 cannot be
        // split evenly between the two sides.
        if (horizontal == u"left")
            QCOMPARE(rc.left(), rcOld.left());
        else if (horizontal == u"right")
            QCOMPARE(rc.right(), rcOld.right());
        else
            QVERIFY(std::abs(rc.center().x() - rcOld.center().x()) <= 1);
        if (vertical == u"top")
            QCOMPARE(rc.top(), rcOld.top());
        else
            QVERIFY(std::abs(rc.center().y() - rcOld.center().y()) <= 1);
    }

    void keyboardUsersTabToTheLinkAndOpenIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keyboardUsersTabToTheLinkAndOpenIt()
    {
        QFETCH(int, key);
        // Key focus and Tab move only in the active window, so the test waits for it first.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_pBefore->setFocus();
        // Grabbed while the link has no focus, to compare with the focused look after Tab.
        const QImage unfocused = m_pLink->grab().toImage();
        QTest::keyClick(m_pBefore, Qt::Key_Tab);
        QVERIFY(m_pLink->hasFocus());
        QVERIFY(m_pLink->grab().toImage() != unfocused);  // the focus shows on the link
        // Keypad Enter is sent with KeypadModifier, as the keypad sends it.
        QTest::keyClick(m_pLink, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(m_opened, QStringList{kTarget});
    }

    void assistiveToolsSeeALinkAndCanPressIt()
    {
        // Owned by Qt's accessibility cache, so the test does not delete it.
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(m_pLink);
        QVERIFY(pAccessible);
        QCOMPARE(pAccessible->role(), QAccessible::Link);
        QCOMPARE(pAccessible->text(QAccessible::Name), QStringLiteral("HOMEPAGE"));
        QCOMPARE(pAccessible->text(QAccessible::Description), kTarget);
        QVERIFY(pAccessible->state().focusable);
        QAccessibleActionInterface* pActions = pAccessible->actionInterface();
        QVERIFY(pActions);
        // Pressing through the action interface must open the target like a click does.
        pActions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_opened, QStringList{kTarget});
        // After the press, the link reports itself as visited.
        QVERIFY(pAccessible->state().traversed);
    }

    // Without the desktop's opener (the offscreen platform has none), the default HTML handler's command
    // line opens the target; a stand-in xdg-mime names a stand-in handler that records its arguments.
    void theDefaultHtmlHandlerOpensWhatTheDesktopCannot_data()
    {
        // An empty id makes the stub xdg-mime print an empty line, which names no handler.
        QTest::addColumn<QByteArray>("handlerId");  // what xdg-mime answers
        QTest::addColumn<QString>("exec");  // BROWSER stands for the recording handler
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("arguments");
        const QString t = QStringLiteral("TARGET");
        const QByteArray id = "recorder.desktop";
        // Going by the expected arguments: the target stands in for the first %u or %U, quoted or
        // not, and anything after it is dropped. %F, %i and %c disappear, %% becomes %, and with
        // no field code the target is added at the end.
        QTest::newRow("field code") << id << QStringLiteral("BROWSER --new-window %u --tail") << 33
                                    << QStringList{QStringLiteral("--new-window"), t};
        QTest::newRow("quoted field code") << id << QStringLiteral("\"BROWSER\" --private %F \"%U\"") << 33
                                           << QStringList{QStringLiteral("--private"), t};
        QTest::newRow("no field code") << id << QStringLiteral("BROWSER --open") << 33
                                       << QStringList{QStringLiteral("--open"), t};
        QTest::newRow("other field codes")
            << id << QStringLiteral("BROWSER %i --name=%%c %c %U") << 33 << QStringList{QStringLiteral("--name=%c"), t};
        // A program that is not on PATH gives 2, and no handler, or a handler whose entry is
        // missing, gives 31. In those rows nothing is recorded and the check ends early.
        QTest::newRow("program missing") << id << QStringLiteral("quorbel-no-such-browser %u") << 2 << QStringList();
        QTest::newRow("no default handler") << QByteArray() << QStringLiteral("BROWSER %u") << 31 << QStringList();
        QTest::newRow("handler entry missing")
            << QByteArray("missing.desktop") << QStringLiteral("BROWSER %u") << 31 << QStringList();
    }
    void theDefaultHtmlHandlerOpensWhatTheDesktopCannot()
    {
        QFETCH(QByteArray, handlerId);
        QFETCH(QString, exec);
        QFETCH(int, result);
        QFETCH(QStringList, arguments);
        // Clearing the recorder means GotoURL goes down the link's own path to a handler.
        CHyperLink::SetOpener({});
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("share/applications"))));
        const QString strRecord = dir.filePath(QStringLiteral("arguments"));
        const QString strBrowser = dir.filePath(QStringLiteral("bin/recorder"));
        // The stub answers only the exact query for the text/html default and exits 0 for anything
        // else.
        WriteScript(dir.filePath(QStringLiteral("bin/xdg-mime")),
                    "[ \"$*\" = 'query default text/html' ] && echo '" + handlerId + "'\nexit 0\n");
        // The recorder writes to a .part file and renames it, so the record appears complete in
        // one step. mv is called by its full path because PATH will hold only bin.
        WriteScript(strBrowser,
                    "printf '%s\\n' \"$@\" > '" + QFile::encodeName(strRecord) + ".part'\n/bin/mv '" +
                        QFile::encodeName(strRecord) + ".part' '" + QFile::encodeName(strRecord) + "'\n");
        QFile entry(dir.filePath(QStringLiteral("share/applications/recorder.desktop")));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Recorder\nExec=" +
                    QString(exec).replace(QStringLiteral("BROWSER"), strBrowser).toUtf8() +
                    "\n\n[Desktop Action other]\nExec=/bin/false\n");
        entry.close();
        // Nothing of this machine's own: no other programs, no other handlers.
        const ScopedEnv path("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))));
        const ScopedEnv dataHome("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("share"))));
        // Points the system data folders at a folder that does not exist, so no installed handler
        // entry can be found.
        const ScopedEnv dataDirs("XDG_DATA_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("none"))));

        // A space and several query fields, so the test checks that the target arrives as one
        // unchanged argument.
        const QString strTarget = QStringLiteral("https://example.org/a b?c=1&d=2");
        QCOMPARE(m_pLink->GotoURL(strTarget), result);
        if (arguments.isEmpty())
            return;
        QFile record(strRecord);
        // The handler may run after GotoURL returns, so the test polls for the finished record for
        // up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(record.exists(), 10000);
        QVERIFY(record.open(QIODevice::ReadOnly));
        arguments.replaceInStrings(QStringLiteral("TARGET"), strTarget);
        // The recorder prints one argument per line; splitting on newlines and skipping the empty
        // last piece gives them back as a list.
        QCOMPARE(QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts), arguments);
    }

    void theDesktopsOpenerComesFirst()
    {
        CHyperLink::SetOpener({});
        UrlCatcher catcher;
        // Registers the catcher for a scheme of the test's own, so only it can receive this URL.
        QDesktopServices::setUrlHandler(QStringLiteral("quorbel-test"), &catcher, "Open");
        const QString strTarget = QStringLiteral("quorbel-test://home");
        const int nResult = m_pLink->GotoURL(strTarget);
        // Unregistered before the checks, so a failing check does not leave the handler in place
        // for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("quorbel-test"));
        // A result above 32 counts as success, the same range as the 42 that init's recorder
        // returns.
        QVERIFY(nResult > 32);
        QCOMPARE(catcher.urls, QStringList{strTarget});
    }

private:
    std::unique_ptr<QWidget> m_window;
    QPushButton* m_pBefore = nullptr;
    CHyperLink* m_pLink = nullptr;
    // Targets handed to the recording opener since init.
    QStringList m_opened;
    // The code the recording opener returns. It is above 32, so clicks in the other tests count as
    // successful opens and raise no message box.
    int m_nOpenResult = 42;
};

QTEST_MAIN(HyperLinkTest)
#include "hyperlink_test.moc"
