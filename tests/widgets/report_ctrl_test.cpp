// SPDX-License-Identifier: GPL-3.0-or-later

// The report list's rows, states, columns, header rules, colours and empty-list tip, driven as a user would.
#include "widgets/report_tip.h"

#include "tests/support/tool_tip.h"
#include "tests/widgets/report_fixture.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include <thread>

using namespace Qt::StringLiterals;

// Registers std::vector<int> as a metatype so QTest data columns can hold it and QFETCH can read
// it back; the display orders and selected-row lists in these tests depend on that.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Finds the popup menu once it is open, hands it to check, and closes it or clicks an entry.
void OnNextPopup(std::function<void(QMenu*)> check)
{
    // Queued with a zero delay so it runs from the event loop. This lets each caller set up the
    // check before the right click that opens the menu.
    QTimer::singleShot(0, [check = std::move(check)] {
        // QTRY_VERIFY polls until a QMenu is the active popup. On failure it returns only from
        // this lambda; the test still records the failure.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        // The check must close the menu or trigger one of its entries. Otherwise the popup stays
        // open and the caller's wait for no active popup times out.
        check(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    });
}

// Sends the click to the top-level window at the point mapped from the widget's coordinates. The
// event then reaches whatever widget lies under that point, as a real click would.
void RightClick(QWidget* widget, QPoint position)
{
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {}, widget->mapTo(widget->window(), position));
}

// Returns the first entry whose text matches exactly, or nullptr when no entry has that text.
QAction* ActionNamed(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Scans every pixel for an exact colour match. If pBounds is given, it receives the smallest
// rectangle holding all the matches, or a null rectangle when nothing matches.
int CountPixels(const QImage& image, QColor color, QRect* pBounds = nullptr)
{
    int count = 0;
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) {
                ++count;
                // Uniting a null QRect with another rectangle yields the other rectangle, so the
                // first match starts the bounds.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    if (pBounds)
        *pBounds = bounds;
    return count;
}

}  // namespace

// QTest runs each private slot as a test case, and the slot of the same name ending in _data
// supplies its rows.
class ReportCtrlTest : public QObject {
    Q_OBJECT

private slots:
    // Sends anything written through QStandardPaths to test-only locations, for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void showColumnOrders_data();
    void showColumnOrders();
    void showColumnRejectsUnknownColumn();
    void headerMenuListsColumnsAndTogglesThem();
    void headerMenuOnlyOverTheHeader();
    void hiddenColumnsStayZeroWide();
    void visibleDividerDragResizes();
    void fitMeasuresEveryRow_data();
    void fitMeasuresEveryRow();
    void infoTipsShowCutTextsWhole_data();
    void infoTipsShowCutTextsWhole();
    void droppedColumnStaysBehindHiddenOnes();
    void columnLayoutRecord();
    void storedFormsAreLittleEndianPairs();
    void headerImagesLeftOrRightOfTheHeading();
    void setItemNumberFormats_data();
    void setItemNumberFormats();
    void stateFilters_data();
    void stateFilters();
    void setAllItemStatesAppliesToMatchingRows();
    void spaceIsSwallowed();
    void deleteItemsByFilter();
    void deleteItemSelectsNext();
    void selectedRowsFromTheRanges();
    void colorRanges_data();
    void colorRanges();
    void rowColorsBandTintAndUnreadable();
    void ensureColumnVisible_data();
    void ensureColumnVisible();
    void emptyListTip();
    void accessibleTable();
    void rowOperationsFromAnotherThread();
    void modelPassesTheTester();
};

// Hiding a column moves it to the front of the display order, so the most recently hidden column
// comes first. Showing it again moves it to the end. For example, "-3 -5 +3" goes from
// 5,3,0,1,2,4,6,7 to 5,0,1,2,4,6,7,3.
void ReportCtrlTest::showColumnOrders_data()
{
    QTest::addColumn<QString>("steps");  // "-c" hides column c, "+c" shows it
    QTest::addColumn<std::vector<int>>("order");
    QTest::newRow("hide Size(MB)") << u"-3"_s << std::vector<int>{3, 0, 1, 2, 4, 5, 6, 7};
    QTest::newRow("hide and show Size(MB)") << u"-3 +3"_s << std::vector<int>{0, 1, 2, 4, 5, 6, 7, 3};
    QTest::newRow("hide two") << u"-3 -5"_s << std::vector<int>{5, 3, 0, 1, 2, 4, 6, 7};
    QTest::newRow("hide two, show the first") << u"-3 -5 +3"_s << std::vector<int>{5, 0, 1, 2, 4, 6, 7, 3};
    QTest::newRow("hide two, show both") << u"-3 -5 +3 +5"_s << std::vector<int>{0, 1, 2, 4, 6, 7, 3, 5};
}

void ReportCtrlTest::showColumnOrders()
{
    QFETCH(QString, steps);
    QFETCH(std::vector<int>, order);
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    // The fixture's default widths, indexed by logical column.
    const std::vector<int> widths{150, 150, 65, 85, 120, 88, 96, 88};
    for (const QString& step : steps.split(u' ')) {
        // Drops the sign character and reads the column number, so "-3" gives 3.
        const int column = step.mid(1).toInt();
        QVERIFY(list.ShowColumn(column, step.startsWith(u'+')));
    }
    QCOMPARE(fixture.DisplayOrder(), order);
    for (int column = 0; column < ReportFixture::kColumns; ++column) {
        const bool visible = list.IsColumnVisible(column);
        // A hidden column has a zero-wide section. The next check shows that its column state
        // still keeps the old width, which is the width it comes back with.
        QCOMPARE(list.columnWidth(column), visible ? widths[static_cast<std::size_t>(column)] : 0);
        QCOMPARE(list.GetColumnState(column).width, widths[static_cast<std::size_t>(column)]);
    }
}

void ReportCtrlTest::showColumnRejectsUnknownColumn()
{
    ReportFixture fixture;
    // The fixture has eight columns, so 8 is one past the last and -1 is below the first. Both are
    // rejected and leave the order alone.
    QVERIFY(!fixture.List().ShowColumn(8, false));
    QVERIFY(!fixture.List().ShowColumn(-1, false));
    QCOMPARE(fixture.DisplayOrder(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

void ReportCtrlTest::headerMenuListsColumnsAndTogglesThem()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    QHeaderView* header = list.horizontalHeader();

    QStringList texts;
    QList<bool> enabled;
    OnNextPopup([&](QMenu* menu) {
        for (const QAction* action : menu->actions()) {
            // Separators are recorded as "|" so their position can be checked in the same list as
            // the entry texts.
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
            enabled << action->isEnabled();
            if (!action->isSeparator())
                QVERIFY(action->isChecked());
        }
        QAction* duration = ActionNamed(menu, QStringLiteral("Duration"));
        // Clicking the centre of the Duration entry triggers it, which hides column 5 and closes
        // the menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(duration).center());
    });
    RightClick(header->viewport(), fixture.HeaderCenter(2));
    // Waiting for the popup to close also means the queued check has run before its results are
    // compared.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The separator and the greyed entries are where the owner's rules put them.
    QCOMPARE(texts,
             QStringList({u"Name"_s, u"Path"_s, u"Type"_s, u"Size(MB)"_s, u"|"_s, u"Last Modified"_s, u"Duration"_s,
                          u"Frequency"_s, u"Channel"_s}));
    // Only the first entry, Name, is greyed. Every other column can be toggled from this menu.
    QCOMPARE(enabled, QList<bool>({false, true, true, true, true, true, true, true, true}));
    QVERIFY(!list.IsColumnVisible(5));
    // The column just hidden moves to the front of the display order, as in showColumnOrders.
    QCOMPARE(fixture.DisplayOrder().front(), 5);

    // The menu now shows Duration unchecked, and choosing it again brings the column back.
    bool durationChecked = true;
    OnNextPopup([&](QMenu* menu) {
        QAction* duration = ActionNamed(menu, QStringLiteral("Duration"));
        durationChecked = duration->isChecked();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(duration).center());
    });
    // This time the menu is opened over column 0; the same menu is expected there.
    RightClick(header->viewport(), fixture.HeaderCenter(0));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(!durationChecked);
    QVERIFY(list.IsColumnVisible(5));
    // The column comes back at 88, the width its column state kept while it was hidden.
    QCOMPARE(list.columnWidth(5), 88);
}

void ReportCtrlTest::headerMenuOnlyOverTheHeader()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    fixture.AddNames({u"a.wav"_s, u"b.wav"_s});
    bool popped = false;
    // Closes any menu that a wrong popup would open, so a failure cannot leave the test stuck. The
    // 100 ms wait below lets this 50 ms timer fire first.
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            popped = true;
            menu->close();
        }
    });
    // The click is on a cell in the list's viewport, not on the header.
    RightClick(fixture.List().viewport(), fixture.CellCenter(0, 2));
    QTest::qWait(100);
    QVERIFY(!popped);
}

void ReportCtrlTest::hiddenColumnsStayZeroWide()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    // The long first name makes fitting widen column 0 beyond its 150 default.
    fixture.AddNames({u"a rather long file name to fit the column to.wav"_s, u"b.wav"_s});
    QVERIFY(list.ShowColumn(3, false));
    QHeaderView* header = list.horizontalHeader();
    const int y = header->height() / 2;
    const int nameWidth = list.columnWidth(0);

    // The divider at the left edge of the first visible column belongs to the hidden one: it neither drags
    // nor fits it.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(1, y));
    QTest::mouseMove(header->viewport(), QPoint(60, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(60, y));
    // Hiding column 3 moved it to the front, so its zero-wide section ends at x 0 and the press at
    // x 1 lands on its divider. The drag must change neither that column nor column 0.
    QCOMPARE(list.columnWidth(3), 0);
    QCOMPARE(list.columnWidth(0), nameWidth);
    // A double-click on that same divider would fit a column, and it must still leave the hidden
    // one at zero.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(1, y));
    QCOMPARE(list.columnWidth(3), 0);

    // Fitting every column leaves the hidden one hidden and fits the others to their content.
    QTest::keyClick(&list, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(list.columnWidth(3), 0);
    // The hidden column keeps its stored width of 85 for when it is shown again.
    QCOMPARE(list.GetColumnState(3).width, 85);
    QVERIFY(list.columnWidth(0) > nameWidth);
    // The cast reaches the public base-class declaration of sizeHintForColumn. Virtual dispatch
    // still calls the view's own measurement.
    QCOMPARE(list.columnWidth(0), static_cast<QAbstractItemView&>(list).sizeHintForColumn(0));
}

void ReportCtrlTest::visibleDividerDragResizes()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    fixture.AddNames({u"a.wav"_s});
    QHeaderView* header = list.horizontalHeader();
    const int y = header->height() / 2;
    // With no scrolling, column 1 starts at 150 and is 150 wide, so edge is its last pixel, 299.
    // Dragging 40 pixels right makes it 190.
    const int edge = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    QTest::mouseMove(header->viewport(), QPoint(edge + 40, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, y));
    QCOMPARE(list.columnWidth(1), 190);

    // A double-click on the divider fits the column to its content, not to its heading.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                       QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) - 1, y));
    // With the single row "a.wav", the fitted width must equal the measured cell content of column
    // 2.
    QCOMPARE(list.columnWidth(2), static_cast<QAbstractItemView&>(list).sizeHintForColumn(2));
}

void ReportCtrlTest::fitMeasuresEveryRow_data()
{
    QTest::addColumn<bool>("divider");  // a double-click on the divider; else Ctrl+keypad plus
    QTest::newRow("Ctrl+keypad plus") << false;
    QTest::newRow("divider double-click") << true;
}

void ReportCtrlTest::fitMeasuresEveryRow()
{
    QFETCH(bool, divider);
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    // The longest name lies far below the view, beyond the thousand rows around it that Qt measures.
    for (int row = 0; row < 1200; ++row)
        list.InsertItem(row, QStringLiteral("%1.wav").arg(row));
    const QString longest = u"the one name that is longer than any other in the list.wav"_s;
    // The longest name is the last row, index 1200.
    list.InsertItem(1200, longest);

    if (divider) {
        QHeaderView* header = list.horizontalHeader();
        // Column 0 is first in the display order and unscrolled, so its divider is at x
        // sectionSize(0) - 1.
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                           QPoint(header->sectionSize(0) - 1, header->height() / 2));
    } else {
        QTest::keyClick(&list, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    }
    // This holds only if the fit measured row 1200, since every other name is shorter.
    QVERIFY(list.columnWidth(0) > list.fontMetrics().horizontalAdvance(longest));
}

void ReportCtrlTest::infoTipsShowCutTextsWhole_data()
{
    const QString cut = u"a name far longer than its column is wide.wav"_s;
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    // The casts and the 0u literal give exactly the unsigned type the data column was declared
    // with; QFETCH checks that type. Only a cut text under the info-tip style gets a tip, and that
    // tip is the whole text.
    QTest::newRow("cut, info tips") << unsigned(kReportInfoTip) << cut << cut;
    QTest::newRow("whole, info tips") << unsigned(kReportInfoTip) << u"b.wav"_s << QString();
    QTest::newRow("cut, no info tips") << 0u << cut << QString();
}

void ReportCtrlTest::infoTipsShowCutTextsWhole()
{
    QFETCH(unsigned, style);
    QFETCH(QString, name);
    QFETCH(QString, tip);
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    list.SetExtendedStyle(style);
    fixture.AddNames({name});
    QCOMPARE(TipAt(list.viewport(), fixture.CellCenter(0, 0)), tip);
}

void ReportCtrlTest::droppedColumnStaysBehindHiddenOnes()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    // Header drag-and-drop must be switched on through the extended style before the header can be
    // reordered by dragging.
    list.SetExtendedStyle(kReportHeaderDragDrop);
    QVERIFY(list.ShowColumn(3, false));
    QVERIFY(list.ShowColumn(5, false));
    QCOMPARE(fixture.DisplayOrder(), (std::vector<int>{5, 3, 0, 1, 2, 4, 6, 7}));

    QHeaderView* header = list.horizontalHeader();
    const QPoint start = fixture.HeaderCenter(4);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, start);
    // Moving in 20-pixel steps gives the header a drag in progress before the drop near x 2.
    for (int x = start.x(); x > 2; x -= 20)
        QTest::mouseMove(header->viewport(), QPoint(x, start.y()));
    QTest::mouseMove(header->viewport(), QPoint(2, start.y()));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(2, start.y()));
    // Column 4 is dropped at the far left, yet it lands behind the hidden columns 5 and 3, which
    // stay at the front.
    QCOMPARE(fixture.DisplayOrder(), (std::vector<int>{5, 3, 4, 0, 1, 2, 6, 7}));
}

void ReportCtrlTest::columnLayoutRecord()
{
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    list.setColumnWidth(1, 300);
    QVERIFY(list.ShowColumn(5, false));
    // Each logical column gives one {visible flag, width} entry. Hidden column 5 reports 0 with
    // its kept width of 88, and column 1 reports the 300 set above.
    const std::vector<ColumnLayoutEntry> layout = list.GetColumnLayout();
    const std::vector<ColumnLayoutEntry> expected{{1, 150}, {1, 300}, {1, 65}, {1, 85},
                                                  {1, 120}, {0, 88},  {1, 96}, {1, 88}};
    QCOMPARE(layout.size(), expected.size());
    QVERIFY(layout == expected);
    // Eight entries of two 32-bit values each pack to 8 × 8 = 64 bytes.
    QCOMPARE(PackColumnLayout(layout).size(), 64);
}

void ReportCtrlTest::storedFormsAreLittleEndianPairs()
{
    const QByteArray layout = PackColumnLayout({{1, 150}, {0, 0x01020304}});
    // Each value is a 32-bit little-endian integer. {1, 150} packs as 01000000 96000000, and
    // 0x01020304 is written low byte first as 04030201.
    QCOMPARE(layout.toHex(),
             QByteArray("010000009600000000000000"
                        "04030201"));
    // Unpacking the packed bytes gives back the same entries.
    QVERIFY(UnpackColumnLayout(layout) == (std::vector<ColumnLayoutEntry>{{1, 150}, {0, 0x01020304}}));

    const QByteArray keys = PackSortInfo({{3, 0}, {0, 1}});
    // Sort keys pack the same way: {3, 0} then {0, 1} give 03000000 00000000 then 00000000
    // 01000000.
    QCOMPARE(keys.toHex(), QByteArray("03000000000000000000000001000000"));
    // A trailing remainder of fewer than 8 bytes is ignored.
    QCOMPARE(UnpackSortInfo(keys + QByteArray("\x07\x00\x00", 3)), (QList<ColumnSortInfo>{{3, 0}, {0, 1}}));
    // Seven bytes fall short of a single 8-byte pair, so nothing is read.
    QVERIFY(UnpackSortInfo(QByteArray(7, '\1')).isEmpty());
}

void ReportCtrlTest::headerImagesLeftOrRightOfTheHeading()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    QList<QIcon> images;
    // Three solid 16 × 16 squares in white, green and purple, at image indexes 0, 1 and 2.
    for (QColor color : {QColor(Qt::white), QColor(0, 200, 0), QColor(200, 0, 200)}) {
        QPixmap square(16, 16);
        square.fill(color);
        images << QIcon(square);
    }
    // With no header image list of its own the header takes the list's small images.
    list.SetSmallImageList(&images);
    // With false, the green image for column 0 is expected to the right of its heading; with true,
    // the purple image for column 1 is expected to the left of its heading.
    list.SetHeaderImage(0, 1, false);
    list.SetHeaderImage(1, 2, true);
    QHeaderView* header = list.horizontalHeader();
    QRect green;
    QRect purple;
    const QImage image = header->viewport()->grab().toImage();
    // More than 100 of each icon's 256 pixels must show in the grabbed header.
    QVERIFY(CountPixels(image, QColor(0, 200, 0), &green) > 100);
    QVERIFY(CountPixels(image, QColor(200, 0, 200), &purple) > 100);
    // Right of "Name" inside the Name section; at the left of the Path section, before its heading.
    const int nameEnd = header->fontMetrics().horizontalAdvance(u"Name"_s);
    QVERIFY(green.left() > nameEnd && green.right() < header->sectionSize(0));
    // Name is 150 wide, so the Path section starts at x 150, and the purple image must sit within
    // its first 30 pixels.
    QVERIFY(purple.left() >= 150 && purple.right() < 150 + 30);
}

void ReportCtrlTest::setItemNumberFormats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("2 decimals round") << 3.14159 << 2 << u"3.14"_s;
    QTest::newRow("2 decimals pad") << 7.0 << 2 << u"7.00"_s;
    // A non-negative decimal count gives fixed places with rounding, so 2.6 with 0 places reads
    // "3". With -1, only trailing zeros after the point are dropped, so 100 stays "100".
    QTest::newRow("0 decimals") << 2.6 << 0 << u"3"_s;
    QTest::newRow("trimmed half") << 0.5 << -1 << u"0.5"_s;
    QTest::newRow("trimmed whole") << 10.0 << -1 << u"10"_s;
    QTest::newRow("trimmed 12.5") << 12.5 << -1 << u"12.5"_s;
    QTest::newRow("trimmed hundred") << 100.0 << -1 << u"100"_s;
}

void ReportCtrlTest::setItemNumberFormats()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    ReportFixture fixture;
    fixture.AddNames({u"a.wav"_s});
    // Column 3 is Size(MB).
    QVERIFY(fixture.List().SetItemNumber(0, 3, value, decimals));
    QCOMPARE(fixture.List().GetItemText(0, 3), text);
}

void ReportCtrlTest::stateFilters_data()
{
    // Rows 1 and 3 selected by clicks, row 3 clicked last and so focused; row 4 checked.
    QTest::addColumn<unsigned>("filter");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("any") << unsigned(RS_ANY) << QList<int>{0, 1, 2, 3, 4};
    // RS_ANY matches every row whatever other bits come with it. Asking for both selected and
    // unselected matches none, and a zero filter matches none as well.
    QTest::newRow("any with other bits") << unsigned(RS_ANY | RS_SELECTED) << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("selected") << unsigned(RS_SELECTED) << QList<int>{1, 3};
    QTest::newRow("selected and focused") << unsigned(RS_SELECTED | RS_FOCUSED) << QList<int>{3};
    QTest::newRow("selected, not focused") << unsigned(RS_SELECTED | RS_UNFOCUSED) << QList<int>{1};
    QTest::newRow("unselected") << unsigned(RS_UNSELECTED) << QList<int>{0, 2, 4};
    QTest::newRow("checked") << unsigned(RS_CHECKED) << QList<int>{4};
    QTest::newRow("unchecked") << unsigned(RS_UNCHECKED) << QList<int>{0, 1, 2, 3};
    QTest::newRow("contradiction") << unsigned(RS_SELECTED | RS_UNSELECTED) << QList<int>{};
    QTest::newRow("nothing") << 0u << QList<int>{};
}

void ReportCtrlTest::stateFilters()
{
    QFETCH(unsigned, filter);
    QFETCH(QList<int>, rows);
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    fixture.AddNames({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s, u"e.wav"_s});
    // The plain click selects row 1. The Ctrl+click adds row 3 and moves the focus to it.
    fixture.Click(1, 0);
    fixture.Click(3, 0, Qt::ControlModifier);
    // Marks row 4 as checked without touching the selection made by the clicks.
    QVERIFY(list.SetItemStates(4, RS_CHECKED));

    QCOMPARE(list.CountItems(filter), rows.size());
    QList<int> found;
    // Starting from -1 makes row 0 the first candidate. Each call returns the next matching row
    // after the given one, or -1 when none is left.
    for (int row = list.FindNextItem(filter, -1); row != -1; row = list.FindNextItem(filter, row))
        found << row;
    QCOMPARE(found, rows);
    // Searching from below -1 starts at the first row.
    QCOMPARE(list.FindNextItem(filter, -7), rows.isEmpty() ? -1 : rows.front());
}

void ReportCtrlTest::setAllItemStatesAppliesToMatchingRows()
{
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    fixture.AddNames({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s});
    // Returns how many rows it changed: all four match RS_ANY and get selected.
    QCOMPARE(list.SetAllItemStates(RS_ANY, RS_SELECTED), 4);
    QCOMPARE(list.CountItems(RS_SELECTED), 4);
    QVERIFY(list.SetItemStates(2, RS_UNSELECTED | RS_FOCUSED));
    // The state read back carries the negative bits as well, so an unchecked row reports
    // RS_UNCHECKED.
    QCOMPARE(list.GetItemStates(2), unsigned(RS_UNSELECTED | RS_UNCHECKED | RS_FOCUSED));
    // Unselect the selected rows and give them the focus mark: the last of them keeps it.
    QCOMPARE(list.SetAllItemStates(RS_SELECTED, RS_UNSELECTED | RS_FOCUSED), 3);
    QCOMPARE(list.CountItems(RS_SELECTED), 0);
    QCOMPARE(list.FindNextItem(RS_FOCUSED), 3);
    // Empty new states or an empty filter change no row and return 0.
    QCOMPARE(list.SetAllItemStates(RS_ANY, 0), 0);
    QCOMPARE(list.SetAllItemStates(0, RS_SELECTED), 0);
    QVERIFY(!list.SetItemStates(0, 0));
    // Row 4 is one past the last of four rows, so the call fails.
    QVERIFY(!list.SetItemStates(4, RS_SELECTED));
}

void ReportCtrlTest::spaceIsSwallowed()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    fixture.AddNames({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s});
    fixture.Click(0, 0);
    fixture.Click(2, 0, Qt::ControlModifier);
    // Neither Space nor Ctrl+Space may change the selection of rows 0 and 2 or move the focus off
    // row 2.
    QTest::keyClick(&list, Qt::Key_Space);
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(list.CountItems(RS_SELECTED), 2);
    QCOMPARE(list.FindNextItem(RS_SELECTED | RS_FOCUSED), 2);
}

void ReportCtrlTest::deleteItemsByFilter()
{
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    fixture.AddNames({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s, u"e.wav"_s, u"f.wav"_s});
    for (int row : {0, 2, 3, 5})
        list.SetItemStates(row, RS_SELECTED);
    list.SetItemStates(4, RS_CHECKED);
    // Only row 4 is checked. Deleting it moves f.wav up to row 4, where it keeps its selection.
    QCOMPARE(list.DeleteItems(RS_CHECKED), 1);
    // The rows that stay keep their selection.
    QCOMPARE(fixture.Column(0), QStringList({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s, u"f.wav"_s}));
    QCOMPARE(list.CountItems(RS_SELECTED), 4);
    // b.wav at row 1 was never selected.
    QCOMPARE(list.FindNextItem(RS_UNSELECTED), 1);
    QCOMPARE(list.DeleteItems(RS_SELECTED), 4);
    QCOMPARE(fixture.Column(0), QStringList({u"b.wav"_s}));
    // Nothing is selected any more, so nothing is deleted.
    QCOMPARE(list.DeleteItems(RS_SELECTED), 0);
    QCOMPARE(list.DeleteItems(RS_ANY), 1);
    QCOMPARE(list.CountItems(RS_ANY), 0);
}

void ReportCtrlTest::deleteItemSelectsNext()
{
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    fixture.AddNames({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s});
    // With true, the row that moves into the deleted place, c.wav, becomes selected.
    QVERIFY(list.DeleteItem(1, true));
    QCOMPARE(fixture.Column(0), QStringList({u"a.wav"_s, u"c.wav"_s}));
    QCOMPARE(list.FindNextItem(RS_SELECTED), 1);
    // After the deletion only rows 0 and 1 exist, so deleting row 2 fails.
    QVERIFY(!list.DeleteItem(2));
}

void ReportCtrlTest::selectedRowsFromTheRanges()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    for (int row = 0; row < 10; ++row)
        fixture.AddNames({QStringLiteral("%1.wav").arg(row)});
    fixture.Click(6, 1);
    // Clicking row 6 and then Shift-clicking row 2 selects rows 2 to 6.
    fixture.Click(2, 1, Qt::ShiftModifier);
    fixture.Click(8, 1, Qt::ControlModifier);
    fixture.Click(4, 1, Qt::ControlModifier);  // splits the range 2..6
    fixture.Click(0, 1, Qt::ControlModifier);  // a range added after those below it
    const std::vector<int> selected{0, 2, 3, 5, 6, 8};
    // Rows come back in ascending order, whatever order the ranges were made in.
    QCOMPARE(list.GetSelectedRows(), selected);
    std::vector<int> found;
    for (int row = list.FindNextItem(RS_SELECTED); row != -1; row = list.FindNextItem(RS_SELECTED, row))
        found.push_back(row);
    QCOMPARE(found, selected);
    // Unselecting every row leaves the list of selected rows empty.
    list.SetAllItemStates(RS_ANY, RS_UNSELECTED);
    QVERIFY(list.GetSelectedRows().empty());
}

void ReportCtrlTest::colorRanges_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<QPoint>>("cells");  // (column, row) of every changed cell
    // Out-of-range or -1 indexes stand for all rows or all columns. Column 9 of three covers the
    // whole row, and row 5 of two with column -1 covers every cell.
    QTest::newRow("one cell") << 1 << 2 << QList<QPoint>{{2, 1}};
    QTest::newRow("one row") << 1 << 9 << QList<QPoint>{{0, 1}, {1, 1}, {2, 1}};
    QTest::newRow("one column") << -1 << 2 << QList<QPoint>{{2, 0}, {2, 1}};
    QTest::newRow("everything") << 5 << -1 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
}

void ReportCtrlTest::colorRanges()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QList<QPoint>, cells);
    // A bare list with three columns and two rows, built without the fixture.
    CReportCtrl list;
    for (int index = 0; index < 3; ++index)
        list.InsertColumn(index, QStringLiteral("C%1").arg(index));
    list.InsertItem(0, QStringLiteral("a"));
    list.InsertItem(1, QStringLiteral("b"));
    const QColor text = list.palette().color(QPalette::Text);
    const QColor base = list.palette().color(QPalette::Base);

    list.SetItemTextColor(row, column, ReportRgb(255, 0, 0));
    list.SetItemBkColor(row, column, ReportRgb(0, 0, 255), false);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            const bool changed = cells.contains(QPoint(c, r));
            QCOMPARE(CellColor(list, r, c, Qt::ForegroundRole), changed ? QColor(255, 0, 0) : text);
            QCOMPARE(CellColor(list, r, c, Qt::BackgroundRole), changed ? QColor(0, 0, 255) : base);
        }
    }
    // The default text colour is the system's where it reads on the field; the system's dark text would not
    // read on the blue one.
    list.SetItemTextColor(-1, -1);
    QCOMPARE(CellColor(list, 1, 2, Qt::ForegroundRole), QColor(Qt::white));
    // The default colours put the system's colours back.
    list.SetItemBkColor(-1, -1);
    // Once the background is back to default, the text colour falls back to the palette's text
    // colour as well.
    QCOMPARE(CellColor(list, 1, 2, Qt::ForegroundRole), text);
    QCOMPARE(CellColor(list, 1, 2, Qt::BackgroundRole), base);
}

void ReportCtrlTest::rowColorsBandTintAndUnreadable()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    for (const TestRecord& record :
         {TestRecord{u"a.wav"_s}, TestRecord{u"b.wav"_s, 1, true}, TestRecord{u"c.wav"_s}, TestRecord{u"d.wav"_s}})
        fixture.Add(record);
    // This row has no record attached.
    list.InsertItem(4, QStringLiteral("no record.wav"));
    // Sorting on column 3 is what puts the tint on that column.
    list.sortInfo = {{3, 1}};

    list.ApplyRowColors(true);
    const QColor even(255, 255, 255), evenTint(241, 242, 247), odd(244, 245, 252), oddTint(227, 230, 242);
    const QList<QList<QColor>> expected{
        {even, evenTint}, {kUnreadableColor, kUnreadableColor}, {even, evenTint}, {odd, oddTint}, {even, evenTint}};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < ReportFixture::kColumns; ++column)
            QCOMPARE(CellColor(list, row, column, Qt::BackgroundRole), expected[row][column == 3 ? 1 : 0]);
    }
    // Without the tint, column 3 shows the same plain band colours as the other columns.
    list.ApplyRowColors(false);
    QCOMPARE(CellColor(list, 0, 3, Qt::BackgroundRole), even);
    QCOMPARE(CellColor(list, 3, 3, Qt::BackgroundRole), odd);

    // What is painted is what the rows hold: a free spot of the Path cell of the unreadable row has its colour.
    const QRect cell = list.visualRect(list.model()->index(1, 1));
    const QImage image = list.viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(cell.right() - 4, cell.center().y()), kUnreadableColor);
}

void ReportCtrlTest::ensureColumnVisible_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QString>("expected");  // "same", "left" (left edges aligned) or "right"
    QTest::newRow("right of view") << 7 << false << 0 << u"right"_s;
    QTest::newRow("left of view") << 0 << false << 200 << u"left"_s;
    QTest::newRow("cut on the left, partial is enough") << 1 << true << 200 << u"same"_s;
    QTest::newRow("cut on the left, whole wanted") << 1 << false << 200 << u"left"_s;
    QTest::newRow("already whole") << 2 << false << 200 << u"same"_s;
    QTest::newRow("cut on the right, partial is enough") << 4 << true << 200 << u"same"_s;
    QTest::newRow("cut on the right, whole wanted") << 4 << false << 200 << u"right"_s;
}

void ReportCtrlTest::ensureColumnVisible()
{
    QFETCH(int, column);
    QFETCH(bool, partial);
    QFETCH(int, scroll);
    QFETCH(QString, expected);
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    fixture.AddNames({u"a.wav"_s});
    // Columns 2 and 4 end at 365 and 570: a client area 300 wide from 200 holds column 2 and cuts column 4.
    list.resize(300 + list.width() - list.viewport()->width(), 300);
    // Polls because the viewport size can update only after events are processed.
    QTRY_COMPARE(list.viewport()->width(), 300);
    list.horizontalScrollBar()->setValue(scroll);
    // Confirms the scroll bar moves in pixels and can reach 200.
    QCOMPARE(list.horizontalScrollBar()->value(), scroll);

    list.EnsureColumnVisible(column, partial);
    QHeaderView* header = list.horizontalHeader();
    const int left = header->sectionPosition(column);
    const int right = left + header->sectionSize(column);
    const int now = list.horizontalScrollBar()->value();
    // Columns end at 150, 300, 365, 450, 570, 658, 754 and 842. At scroll 200 the view spans 200
    // to 500, so column 1 is cut on the left and column 4 on the right. Aligning column 7's right
    // edge gives 842 - 300 = 542.
    if (expected == u"same")
        QCOMPARE(now, scroll);
    else if (expected == u"left")
        QCOMPARE(now, left);
    else
        QCOMPARE(now, right - 300);
}

void ReportCtrlTest::emptyListTip()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    // The colour the tip text is painted in; the checks below count pixels of it.
    const QColor tipColor(106, 106, 255);
    const QStringList tips{EmptyListTip(0), EmptyListTip(6000), EmptyListTip(12000), EmptyListTip(18000)};
    QCOMPARE(tips.size(), 4);
    // Tips repeat after four, so 24000 gives the same tip as 0.
    QCOMPARE(EmptyListTip(24000), tips[0]);
    QVERIFY(tips[0].contains(QStringLiteral("\"Add Files\"")));

    // No tip until the owner asks for tips.
    QCOMPARE(CountPixels(list.viewport()->grab().toImage(), tipColor), 0);

    list.SetShowTips(1);
    QRect bounds;
    const QImage image = list.viewport()->grab().toImage();
    // More than 20 tip-coloured pixels show once tips are switched on.
    QVERIFY(CountPixels(image, tipColor, &bounds) > 20);
    // Centred across the list, starting above its middle.
    QVERIFY(qAbs(bounds.center().x() - image.width() / 2) <= 3);
    QVERIFY(bounds.top() < image.height() / 2);
    QVERIFY(bounds.bottom() > image.height() / 2 - 30);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list);
    // The accessible description carries one of the four tip texts while the tip is shown.
    QVERIFY(tips.contains(table->text(QAccessible::Description)));

    fixture.AddNames({u"a.wav"_s});
    // Once the list holds a row, no tip is painted and the description is empty.
    QCOMPARE(CountPixels(list.viewport()->grab().toImage(), tipColor), 0);
    QCOMPARE(table->text(QAccessible::Description), QString());
}

void ReportCtrlTest::accessibleTable()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    fixture.AddNames({u"a.wav"_s, u"b.wav"_s});
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&fixture.List());
    QCOMPARE(list->role(), QAccessible::Table);
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    // All eight fixture columns are reported.
    QCOMPARE(table->columnCount(), 8);
    QCOMPARE(table->columnDescription(3), QStringLiteral("Size(MB)"));
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("b.wav"));
    // The Size(MB) cell reads as its formatted text.
    QCOMPARE(table->cellAt(0, 3)->text(QAccessible::Name), QStringLiteral("1.00"));
}

void ReportCtrlTest::rowOperationsFromAnotherThread()
{
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    TestRecord record;
    int count = -1;
    quintptr value = 0;
    std::atomic<bool> done{false};
    // Every row operation below runs on a thread other than the one that made the list.
    std::thread loader([&] {
        const int row = list.InsertItem(0, QStringLiteral("from the loader.wav"));
        list.SetItemData(row, reinterpret_cast<quintptr>(&record));
        list.SetItemNumber(row, 3, 1.5, 2);
        list.SetItemTextColor(row, 2, ReportRgb(255, 0, 0));
        value = list.GetItemData(row);
        count = list.CountItems(RS_ANY);
        done = true;
    });
    // QTRY_VERIFY keeps the main thread's event loop running while it waits, so anything the
    // loader's calls post to that thread can still be handled.
    QTRY_VERIFY(done);
    // Joining makes the thread's writes to count and value visible here and leaves the std::thread
    // object safe to destroy.
    loader.join();
    QCOMPARE(count, 1);
    QCOMPARE(value, reinterpret_cast<quintptr>(&record));
    QCOMPARE(list.GetItemText(0, 3), QStringLiteral("1.50"));
    QCOMPARE(CellColor(list, 0, 2, Qt::ForegroundRole), QColor(255, 0, 0));
}

void ReportCtrlTest::modelPassesTheTester()
{
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    // The tester checks the model's signals and invariants at each change below. In QtTest mode it
    // reports any breach as a test failure.
    QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int row = 0; row < 20; ++row)
        fixture.Add(TestRecord{QStringLiteral("%1.wav").arg((row * 7) % 20), double(row % 5)});
    list.SetAllItemStates(RS_ANY, RS_SELECTED);
    // Column 3 is the first sort key and column 0 the second, used to break ties.
    list.sortInfo = {{3, 0}, {0, 1}};
    list.SortRows(0, 19, true);
    list.InsertColumn(8, QStringLiteral("Extra"));
    list.ShowColumn(2, false);
    list.SetItemBkColor(-1, 4, ReportRgb(1, 2, 3));
    list.SetItemStates(7, RS_CHECKED | RS_UNSELECTED);
    list.SetItemStates(9, RS_CHECKED | RS_UNSELECTED);
    // Rows 7 and 9 are the only checked rows, so exactly two go.
    QCOMPARE(list.DeleteItems(RS_CHECKED), 2);
    list.DeleteItem(4);
    // The 17 rows left after the deletions above all stayed selected, so this empties the list.
    list.DeleteItems(RS_SELECTED);
    QCOMPARE(list.CountItems(RS_ANY), 0);
}

// Builds the application object the widgets need, then runs every test slot.
QTEST_MAIN(ReportCtrlTest)
#include "report_ctrl_test.moc"
