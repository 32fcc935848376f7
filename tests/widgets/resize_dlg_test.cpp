// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse events go through the window, so that the widget under the pointer (and its mask) takes them.
#define QTEST_QPA_MOUSE_HANDLING

#include "widgets/resize_dlg.h"
#include "widgets/window_placement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSizeGrip>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <initializer_list>

// Registers AnchorMode as a metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(AnchorMode)

namespace {

const QString kSection = QStringLiteral("Position");
const QString kEntry = QStringLiteral("{08498238-9FCE-4F3C-861C-BE77C5E25FD5}");
// The dialog's starting geometry. The anchor rows measure their size changes from its 400 x 300,
// and the stored placements record its 50, 60 corner.
const QRect kDialogRect(50, 60, 400, 300);

// A dialog made as the system's windows make theirs: its template size, then the base's initialisation;
// the tests then place controls and register their anchors.
class CTestDlg : public CResizeDlg {
public:
    // The geometry is set before OnInitDialog, as a dialog template's size would be; controls and
    // anchors come only afterwards.
    CTestDlg()
    {
        setGeometry(kDialogRect);
        OnInitDialog();
    }

    // Places a push button at rc. It stays put on resize until AddAnchor registers it.
    QWidget* AddControl(const QRect& rc)
    {
        auto* pControl = new QPushButton(this);
        pControl->setGeometry(rc);
        return pControl;
    }

    // As the main window restores its placement: through the base's store, under its placementEntry.
    bool RestoreOwnPlacement() { return m_placementStore.RestorePlacement(*this, placementEntry, kSection); }
};

// Relies on the organisation and application names set in initTestCase, so it must not be called
// before those are set.
QSettings Profile()
{
    return QSettings();
}

// Where the profile keeps a value: the executable's base name, the section, then the entry.
QString ProfileKey(const QString& entry)
{
    // For an executable named resize_dlg_test this gives "resize_dlg_test/Position/" followed by
    // the entry. An empty entry gives the section key itself, where the restore mode is kept.
    QString strKey = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u'/' + kSection;
    return entry.isEmpty() ? strKey : strKey + u'/' + entry;
}

// Packs each field as a 32-bit little-endian integer; eleven fields make the 44-byte placement
// records the tests store and compare.
QByteArray Record(std::initializer_list<qint32> fields)
{
    QByteArray bytes;
    for (const qint32 nField : fields) {
        char field[4];
        qToLittleEndian(nField, field);
        bytes.append(field, 4);
    }
    return bytes;
}

void Show(QWidget& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Returns the dialog's first size-grip child, or null if it has none.
QSizeGrip* Grip(const QWidget& dialog)
{
    return dialog.findChild<QSizeGrip*>();
}

// Makes the style report a 30-pixel scroll-bar extent; gripFollowsAStyleChange expects the grip to
// take that as its size.
class ScrollBarExtentStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_ScrollBarExtent ? 30 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

class ResizeDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The profile is the application's, named as a program names itself at start.
        QCoreApplication::setOrganizationName(QStringLiteral("Widget Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("resize_dlg_test"));
        QStandardPaths::setTestModeEnabled(true);
        const QString strTestConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // Guards the clearing in init and cleanup by checking that the profile file lies under the
        // test-mode configuration folder.
        QVERIFY(Profile().fileName().startsWith(strTestConfig));
    }

    // Each test starts from an empty profile, and sync writes the cleared profile to disk before
    // the test begins.
    void init()
    {
        QSettings profile = Profile();
        profile.clear();
        profile.sync();
    }

    void cleanup()
    {
        // A test may have put a folder where the profile file belongs.
        QDir(Profile().fileName()).removeRecursively();
    }

    // Fixed keeps the rectangle. Stretch adds the dialog's change in size to the control's, so 380
    // + (500 - 400) = 480. Move adds it to the position, so 310 + 100 = 410. Centre keeps the
    // control's centre at the same fraction of the dialog: 200 of 400 becomes 300 of 600, and the
    // button moves from 160 to 260.
    void anchorsFollowResize_data()
    {
        QTest::addColumn<AnchorMode>("horz");
        QTest::addColumn<AnchorMode>("vert");
        QTest::addColumn<QRect>("control");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("expected");

        const auto row = [](const char* name, AnchorMode horz, AnchorMode vert, QRect control, QSize client,
                            QRect expected) { QTest::newRow(name) << horz << vert << control << client << expected; };
        using enum AnchorMode;
        row("fixed", Fixed, Fixed, {10, 10, 100, 20}, {500, 350}, {10, 10, 100, 20});
        row("list: stretch, stretch", Stretch, Stretch, {10, 40, 380, 200}, {500, 350}, {10, 40, 480, 250});
        row("status bar: stretch, move", Stretch, Move, {0, 275, 400, 25}, {500, 350}, {0, 325, 500, 25});
        row("move, move", Move, Move, {310, 260, 80, 30}, {500, 350}, {410, 310, 80, 30});
        // Shrinking works the same way: 380 + (300 - 400) = 280.
        row("stretch while shrinking", Stretch, Fixed, {10, 40, 380, 200}, {300, 300}, {10, 40, 280, 200});
        row("centred button, 400 to 600 wide", Centre, Fixed, {160, 260, 80, 30}, {600, 300}, {260, 260, 80, 30});
        // Centres 137.5 of 400 and 122.5 of 300: 206.25 - 37.5 and 163.33 - 22.5, truncated.
        row("centre truncates", Centre, Centre, {100, 100, 75, 45}, {600, 400}, {168, 140, 75, 45});
        // 17.19 - 37.5 = -20.31 truncates toward zero.
        row("centre truncates toward zero", Centre, Fixed, {100, 100, 75, 45}, {50, 300}, {-20, 100, 75, 45});
    }

    void anchorsFollowResize()
    {
        QFETCH(AnchorMode, horz);
        QFETCH(AnchorMode, vert);
        QFETCH(QRect, control);
        QFETCH(QSize, client);
        QFETCH(QRect, expected);

        CTestDlg dlg;
        QWidget* pControl = dlg.AddControl(control);
        dlg.AddAnchor(pControl, horz, vert);
        Show(dlg);

        // The dialog was shown at 400 x 300, so the change applied is client minus that size.
        dlg.resize(client);
        QCOMPARE(pControl->geometry(), expected);
    }

    // A second AddAnchor for the same control replaces the first instead of adding to it. Move and
    // Fixed turn x 10 into 110 and leave the size at 380 x 200.
    void reregisteringReplacesTheAnchor()
    {
        CTestDlg dlg;
        QWidget* pControl = dlg.AddControl(QRect(10, 40, 380, 200));
        dlg.AddAnchor(pControl, AnchorMode::Stretch, AnchorMode::Stretch);
        dlg.AddAnchor(pControl, AnchorMode::Move, AnchorMode::Fixed);
        Show(dlg);

        dlg.resize(500, 350);
        QCOMPARE(pControl->geometry(), QRect(110, 40, 380, 200));
    }

    // No minimum besides 0 x 0, and the controls come back to their places after the dialog was smaller
    // than they are.
    void shrinkingBelowTheControlsAndBack()
    {
        CTestDlg dlg;
        const QRect rcList(10, 40, 380, 200), rcStatus(0, 275, 400, 25), rcButton(160, 245, 80, 25);
        QWidget* pList = dlg.AddControl(rcList);
        QWidget* pStatus = dlg.AddControl(rcStatus);
        QWidget* pButton = dlg.AddControl(rcButton);
        pList->setMinimumSize(100, 100);  // Qt keeps the list at least this large in the small dialog
        dlg.AddAnchor(pList, AnchorMode::Stretch, AnchorMode::Stretch);
        dlg.AddAnchor(pStatus, AnchorMode::Stretch, AnchorMode::Move);
        dlg.AddAnchor(pButton, AnchorMode::Centre, AnchorMode::Move);
        Show(dlg);

        // The dialog must take this size, so the controls put no minimum on it.
        dlg.resize(40, 30);
        QCOMPARE(dlg.size(), QSize(40, 30));
        // Back at 400 x 300, every control must be exactly where it started, although the list was
        // held at its 100 x 100 minimum in between. Positions must not depend on where the clamped
        // list was left.
        dlg.resize(kDialogRect.size());
        QCOMPARE(pList->geometry(), rcList);
        QCOMPARE(pStatus->geometry(), rcStatus);
        QCOMPARE(pButton->geometry(), rcButton);
    }

    // Minimising keeps the layout, and a size change while minimised is laid out like any other.
    void minimisedAndRestored()
    {
        CTestDlg dlg;
        QWidget* pList = dlg.AddControl(QRect(10, 40, 380, 200));
        dlg.AddAnchor(pList, AnchorMode::Stretch, AnchorMode::Stretch);
        Show(dlg);

        dlg.showMinimized();
        // The resize happens while minimised. After restoring, the list keeps its margins of 400 -
        // 380 = 20 wide and 300 - 200 = 100 high.
        dlg.resize(500, 350);
        dlg.showNormal();
        // Lets the restore and the pending resize be handled before the sizes are read.
        QCoreApplication::processEvents();
        QCOMPARE(pList->size(), dlg.size() - QSize(20, 100));
    }

    void destroyedControlIsSkipped()
    {
        CTestDlg dlg;
        QWidget* pGone = dlg.AddControl(QRect(10, 10, 100, 20));
        QWidget* pStays = dlg.AddControl(QRect(10, 40, 380, 200));
        dlg.AddAnchor(pGone, AnchorMode::Stretch, AnchorMode::Stretch);
        dlg.AddAnchor(pStays, AnchorMode::Stretch, AnchorMode::Stretch);
        Show(dlg);

        // Deleting an anchored control must not stop the next resize from laying out the rest; the
        // other control still stretches to 480 x 250.
        delete pGone;
        dlg.resize(500, 350);
        QCOMPARE(pStays->geometry(), QRect(10, 40, 480, 250));
    }

    // With kAnchorKeepBackground, the label's centre pixel shows its own blue; without it, the
    // dialog's red shows through.
    void keepBackground_data()
    {
        QTest::addColumn<unsigned>("options");
        QTest::addColumn<QColor>("seen");

        QTest::newRow("kept: the control's own background") << unsigned{kAnchorKeepBackground} << QColor(Qt::blue);
        QTest::newRow("not kept: the dialog's background") << 0u << QColor(Qt::red);
    }

    void keepBackground()
    {
        QFETCH(unsigned, options);
        QFETCH(QColor, seen);

        CTestDlg dlg;
        QPalette palDialog = dlg.palette();
        palDialog.setColor(QPalette::Window, Qt::red);
        dlg.setPalette(palDialog);
        auto* pValue = new QLabel(&dlg);
        pValue->setGeometry(100, 100, 60, 20);
        QPalette palValue = pValue->palette();
        palValue.setColor(QPalette::Window, Qt::blue);
        pValue->setPalette(palValue);
        dlg.AddAnchor(pValue, AnchorMode::Centre, AnchorMode::Fixed, options);
        Show(dlg);

        // The resize moves the centred label from x 100 to 132: its centre, 130 of 400, becomes
        // 162.5 of 500, less half its width, truncated.
        dlg.resize(500, 300);
        const QImage image = dlg.grab().toImage();
        QCOMPARE(image.pixelColor(pValue->geometry().center()), seen);
    }

    // Maximising goes through the window system, so QTRY waits for the width to grow. The grip
    // must be hidden while maximised and back in the corner once the normal size returns.
    void gripSitsInTheCornerAndHidesWhenMaximised()
    {
        CTestDlg dlg;
        Show(dlg);
        QSizeGrip* pGrip = Grip(dlg);
        QVERIFY(pGrip);
        QVERIFY(pGrip->isVisible());
        // Both are inclusive QRect corners, one pixel inside the right and bottom edges.
        QCOMPARE(pGrip->geometry().bottomRight(), dlg.rect().bottomRight());
        QCOMPARE(pGrip->focusPolicy(), Qt::NoFocus);

        dlg.showMaximized();
        QTRY_VERIFY(dlg.width() > kDialogRect.width());
        QVERIFY(!pGrip->isVisible());

        dlg.showNormal();
        QTRY_COMPARE(dlg.size(), kDialogRect.size());
        QVERIFY(pGrip->isVisible());
        QCOMPARE(pGrip->geometry().bottomRight(), dlg.rect().bottomRight());
    }

    void hiddenGripReturnsOnTheNextSizeChange()
    {
        CTestDlg dlg;
        Show(dlg);
        QSizeGrip* pGrip = Grip(dlg);

        // HideSizeGrip hides the grip only until the next size change.
        dlg.HideSizeGrip();
        QVERIFY(!pGrip->isVisible());
        dlg.resize(450, 320);
        QVERIFY(pGrip->isVisible());
        // QRect's bottom-right is inclusive, so a 450 x 320 dialog gives (449, 319).
        QCOMPARE(pGrip->geometry().bottomRight(), QPoint(449, 319));
    }

    // The grip reacts only below its diagonal. A press one pixel inside its bottom-right corner
    // resizes the dialog to (400 - 40) x (300 - 30) = 360 x 270; a press one pixel inside its
    // top-left corner leaves the dialog as it was.
    void draggingTheGrip_data()
    {
        QTest::addColumn<bool>("belowDiagonal");
        QTest::addColumn<QSize>("expected");

        QTest::newRow("below the diagonal resizes") << true << QSize(360, 270);
        QTest::newRow("above the diagonal is not the grip") << false << kDialogRect.size();
    }

    // The user drags the dialog's bottom-right corner 40 pixels left and 30 up; the anchored list follows.
    void draggingTheGrip()
    {
        QFETCH(bool, belowDiagonal);
        QFETCH(QSize, expected);

        CTestDlg dlg;
        QWidget* pList = dlg.AddControl(QRect(10, 40, 380, 200));
        dlg.AddAnchor(pList, AnchorMode::Stretch, AnchorMode::Stretch);
        Show(dlg);
        const QRect rcGrip = Grip(dlg)->geometry();

        const QPoint ptPress = belowDiagonal ? rcGrip.bottomRight() - QPoint(1, 1) : rcGrip.topLeft() + QPoint(1, 1);
        const QPoint ptRelease = ptPress - QPoint(40, 30);
        QTest::mousePress(&dlg, Qt::LeftButton, {}, ptPress);
        QTest::mouseMove(&dlg, ptRelease);
        QTest::mouseRelease(&dlg, Qt::LeftButton, {}, ptRelease);

        QCOMPARE(dlg.size(), expected);
        // The list's width changes by as much as the dialog's: 380 + 360 - 400 = 340 when resized,
        // 380 otherwise.
        QCOMPARE(pList->width(), 380 + expected.width() - kDialogRect.width());
    }

    void gripFollowsAStyleChange()
    {
        // Declared before the dialog so that it outlives the grip using it, since locals are
        // destroyed in reverse order.
        ScrollBarExtentStyle style;
        CTestDlg dlg;
        Show(dlg);
        QSizeGrip* pGrip = Grip(dlg);

        pGrip->setStyle(&style);
        // Changing the grip's style must resize it to the new 30-pixel extent and keep it in the
        // corner.
        QCOMPARE(pGrip->size(), QSize(30, 30));
        QCOMPARE(pGrip->geometry().bottomRight(), dlg.rect().bottomRight());
    }

    // In these rows showCmd 1, 2 and 3 go with normal, minimised and maximised windows, and flags
    // 2 with a minimised window that was maximised before.
    void placementRoundTrip_data()
    {
        QTest::addColumn<bool>("maximise");
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<qint32>("flags");
        QTest::addColumn<qint32>("showCmd");
        QTest::addColumn<bool>("reopensMaximised");

        QTest::newRow("normal") << false << false << 0 << 1 << false;
        QTest::newRow("maximised") << true << false << 0 << 3 << true;
        QTest::newRow("minimised opens normal") << false << true << 0 << 2 << false;
        QTest::newRow("minimised from maximised opens maximised") << true << true << 2 << 2 << true;
    }

    void placementRoundTrip()
    {
        QFETCH(bool, maximise);
        QFETCH(bool, minimise);
        QFETCH(qint32, flags);
        QFETCH(qint32, showCmd);
        QFETCH(bool, reopensMaximised);

        {
            // The dialog lives only in this block; accept() stores its placement under kEntry.
            CTestDlg closed;
            closed.placementEntry = kEntry;
            Show(closed);
            closed.resize(420, 310);
            if (maximise) {
                closed.showMaximized();
                QTRY_VERIFY(closed.width() > 420);
            }
            if (minimise)
                closed.showMinimized();
            closed.accept();
        }
        // The stored normal rectangle is left, top, right, bottom: 50, 60, 50 + 420, 60 + 310. The
        // four -1 fields are the same in every row.
        QCOMPARE(Profile().value(ProfileKey(kEntry)).toByteArray(),
                 Record({44, flags, showCmd, -1, -1, -1, -1, 50, 60, 470, 370}));
        QCOMPARE(Profile().value(ProfileKey(QString())).toInt(), 0);

        CTestDlg reopened;
        reopened.placementEntry = kEntry;
        // Restoring before show gives back the state and the 420 x 310 normal geometry at 50, 60;
        // no row here reopens minimised.
        QVERIFY(reopened.RestoreOwnPlacement());
        Show(reopened);
        QCOMPARE(reopened.isMaximized(), reopensMaximised);
        QVERIFY(!reopened.isMinimized());
        // normalGeometry keeps the stored size even when the dialog reopens maximised.
        QCOMPARE(reopened.normalGeometry(), QRect(50, 60, 420, 310));
    }

    // A restore mode read from the profile is written back unchanged when the dialog closes, even
    // when no placement record was found to restore.
    void restoreModeIsWrittenBackAsRead()
    {
        Profile().setValue(ProfileKey(QString()), 2);
        CTestDlg dlg;
        dlg.placementEntry = kEntry;
        QVERIFY(!dlg.RestoreOwnPlacement());
        Show(dlg);
        dlg.accept();
        QCOMPARE(Profile().value(ProfileKey(QString())).toInt(), 2);
    }

    // Mode 0, or no mode: a minimised window opens normal unless the flags say it was maximised,
    // and a maximised one stays maximised. Mode 1 keeps the stored state. Modes 2, 3 and 4 force
    // normal, maximised and minimised, whatever was stored.
    void restoreModes_data()
    {
        QTest::addColumn<QVariant>("restoreMode");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<Qt::WindowStates>("state");
        QTest::addColumn<QRect>("normal");

        const auto record = [](qint32 flags, qint32 showCmd) {
            // The normal rectangle runs from 120, 90 to 540, 400, which is 420 x 310 at 120, 90.
            return Record({44, flags, showCmd, -1, -1, -1, -1, 120, 90, 540, 400});
        };
        // A placement takes 44 bytes; without one the dialog keeps its own rectangle.
        const auto row = [](const char* name, QVariant mode, QByteArray stored, Qt::WindowStates state) {
            // Only values of at least 44 bytes are placements. A shorter value fails the restore,
            // and even a forcing mode such as 3 then leaves the dialog normal at kDialogRect.
            const bool bRestored = stored.size() >= 44;
            QTest::newRow(name) << mode << stored << bRestored << state
                                << (bRestored ? QRect(120, 90, 420, 310) : kDialogRect);
        };
        const Qt::WindowStates normal = Qt::WindowNoState, minimised = Qt::WindowMinimized,
                               maximised = Qt::WindowMaximized;

        row("0: minimised opens normal", 0, record(0, 2), normal);
        row("0: minimised with restore-to-maximised opens maximised", 0, record(2, 2), maximised);
        row("0: maximised as stored", 0, record(0, 3), maximised);
        row("no mode stored acts as 0", QVariant(), record(0, 2), normal);
        row("1: minimised as stored", 1, record(0, 2), minimised);
        row("2: normal", 2, record(0, 3), normal);
        row("3: maximised", 3, record(0, 1), maximised);
        row("4: minimised", 4, record(0, 1), minimised);
        row("bytes past 44 are ignored", 0, record(0, 1) + "tail", normal);
        row("43 bytes are no placement", 3, record(0, 1).left(43), normal);
    }

    void restoreModes()
    {
        QFETCH(QVariant, restoreMode);
        QFETCH(QByteArray, stored);
        QFETCH(bool, restored);
        QFETCH(Qt::WindowStates, state);
        QFETCH(QRect, normal);

        {
            QSettings profile = Profile();
            profile.setValue(ProfileKey(kEntry), stored);
            // The "no mode stored" row leaves the mode key unset.
            if (restoreMode.isValid())
                profile.setValue(ProfileKey(QString()), restoreMode);
        }

        CTestDlg dlg;
        WindowPlacementStore store;
        // The store is used directly, without the dialog's own placement entry.
        QCOMPARE(store.RestorePlacement(dlg, kEntry, kSection), restored);
        Show(dlg);
        // Only the minimised and maximised bits are compared; other state flags do not count.
        QCOMPARE(dlg.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), state);
        QCOMPARE(dlg.normalGeometry(), normal);
    }

    // With nothing stored nothing is applied; the store's record is then the first call's window centred on
    // the primary screen, which a dialog applies when its restore fails.
    void firstUseCentres()
    {
        CTestDlg dlg;
        WindowPlacementStore store;
        QVERIFY(!store.RestorePlacement(dlg, kEntry, kSection));
        QCOMPARE(dlg.geometry(), kDialogRect);

        dlg.resize(200, 100);
        // The second failed restore does not replace the record from the first call, made while
        // the size was still 400 x 300.
        QVERIFY(!store.RestorePlacement(dlg, kEntry, kSection));
        store.ApplyCurrentPlacement(dlg);

        const QRect rcScreen = QGuiApplication::primaryScreen()->geometry();
        // Integer halving of the leftover space: on a 1920 x 1080 screen at 0, 0 this gives 760,
        // 390.
        const int nLeft = rcScreen.x() + (rcScreen.width() - kDialogRect.width()) / 2;
        const int nTop = rcScreen.y() + (rcScreen.height() - kDialogRect.height()) / 2;
        QCOMPARE(dlg.geometry(), QRect(QPoint(nLeft, nTop), kDialogRect.size()));
    }

    void failedSaveIsTold_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("told");

        // Only a dialog with a placementEntry tries to save, so only then does the message box
        // appear.
        QTest::newRow("with an entry") << kEntry << QStringLiteral("Fail to Save!");
        QTest::newRow("without an entry nothing is saved") << QString() << QString();
    }

    void failedSaveIsTold()
    {
        QFETCH(QString, entry);
        QFETCH(QString, told);

        // A folder where the profile file belongs makes every write fail, whoever runs the test.
        const QString strProfile = Profile().fileName();
        // The file is removed first so that mkpath can create a folder under its name.
        QFile::remove(strProfile);
        QVERIFY(QDir().mkpath(strProfile));

        CTestDlg dlg;
        dlg.placementEntry = entry;
        Show(dlg);
        QString strTold;
        bool bShownOverTheDialog = false;
        // If accept() shows a modal box, the timer fires inside that box's event loop: it reads
        // the text, notes whether the dialog is still visible and closes the box with Return. With
        // no box, it fires during processEvents below and does nothing.
        QTimer::singleShot(0, &dlg, [&] {
            if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                strTold = pBox->text();
                bShownOverTheDialog = dlg.isVisible();
                QTest::keyClick(pBox, Qt::Key_Return);
            }
        });
        dlg.accept();
        QCoreApplication::processEvents();
        QCOMPARE(strTold, told);
        // The message must come while the dialog is still shown, before accept() hides it.
        QCOMPARE(bShownOverTheDialog, !told.isEmpty());
        // The dialog ends up hidden whether or not the save failed.
        QVERIFY(dlg.isHidden());
    }
};

QTEST_MAIN(ResizeDlgTest)
#include "resize_dlg_test.moc"
