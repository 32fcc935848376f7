// SPDX-License-Identifier: GPL-3.0-or-later

// Sorting the report list: the keys a column click leaves, the orders the keys give, and what travels with
// the rows.
#include "widgets/report_sorter.h"

#include "tests/widgets/report_fixture.h"

#include <QItemSelectionModel>
#include <QSignalSpy>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keys as "column+" (ascending) or "column-", primary first.
QString KeysText(const QList<ColumnSortInfo>& keys)
{
    // Writes keys as, for example, "2+ 0-" for column 2 ascending followed by column 0 descending.
    QStringList parts;
    for (const ColumnSortInfo& key : keys)
        parts << QString::number(key.column) + (key.ascending ? u'+' : u'-');
    return parts.join(u' ');
}

// Reverses KeysText. The last character of each part gives the direction ('+' ascending, anything
// else descending) and the rest gives the column, so "12+" means column 12 ascending. Empty text
// gives no keys.
QList<ColumnSortInfo> KeysFrom(const QString& text)
{
    QList<ColumnSortInfo> keys;
    for (const QString& part : text.split(u' ', Qt::SkipEmptyParts))
        keys.append({part.chopped(1).toInt(), part.endsWith(u'+') ? 1 : 0});
    return keys;
}

// The reference order compares the UTF-8 encodings byte by byte as unsigned values and returns -1,
// 0 or 1. The casts matter where char is signed, since bytes from 0x80 up would otherwise sort
// before ASCII.
int Utf8Order(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    const auto less = [](char p, char q) { return static_cast<unsigned char>(p) < static_cast<unsigned char>(q); };
    if (std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), less))
        return -1;
    return std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(), less) ? 1 : 0;
}

}  // namespace

class ReportSortTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void columnClicksUpdateKeys_data();
    void columnClicksUpdateKeys();
    void sortOrders_data();
    void sortOrders();
    void textsCompareAsUtf8Bytes_data();
    void textsCompareAsUtf8Bytes();
    void selectionFocusAndColoursTravelWithRows();
    void sortIsPostedAndMarksTheListBusy();
    void shortListsStillReport();
    void noKeysSortNothing();
};

// A click on the primary key flips it. A click on another column moves it to the front, ascending
// if new or in its stored direction if already a key. At most six keys are kept, dropping from the
// back: "0+ 1+ 2+ 3+ 4+ 5+ 6+" plus a click on 7 gives "7+ 0+ 1+ 2+ 3+ 4+".
void ReportSortTest::columnClicksUpdateKeys_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("keys");
    QTest::newRow("primary flips") << u"0+"_s << QList<int>{0} << u"0-"_s;
    QTest::newRow("new key in front") << u"0+"_s << QList<int>{0, 2} << u"2+ 0-"_s;
    QTest::newRow("older key returns as it was") << u"0+"_s << QList<int>{0, 2, 0} << u"0- 2+"_s;
    QTest::newRow("then flips") << u"0+"_s << QList<int>{0, 2, 0, 0} << u"0+ 2+"_s;
    QTest::newRow("seven columns keep six") << u"0+"_s << QList<int>{1, 2, 3, 4, 5, 6, 7} << u"7+ 6+ 5+ 4+ 3+ 2+"_s;
    QTest::newRow("stored descending key returns") << u"3+ 0-"_s << QList<int>{0} << u"0- 3+"_s;
    QTest::newRow("long stored list is trimmed")
        << u"0+ 1+ 2+ 3+ 4+ 5+ 6+"_s << QList<int>{7} << u"7+ 0+ 1+ 2+ 3+ 4+"_s;
}

void ReportSortTest::columnClicksUpdateKeys()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, keys);
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    fixture.AddNames({u"b.wav"_s, u"a.wav"_s});
    list.SetSortable(true);
    // The keys in place before the first click.
    list.sortInfo = KeysFrom(stored);
    for (int column : clicks)
        fixture.ClickHeader(column);
    QCOMPARE(KeysText(list.sortInfo), keys);
    // Each click posts one sorted event, so the count is awaited with QTRY; the last event names
    // the primary key and its direction.
    QTRY_COMPARE(fixture.Owner().sorted.size(), std::size_t(clicks.size()));
    QCOMPARE(fixture.Owner().sorted.back(), std::make_pair(list.sortInfo[0].column, list.sortInfo[0].ascending));
}

// By bytes, 'B' (0x42) comes before '_' (0x5F) and 'a' (0x61), then Ä, ｱ and 𝄞, whose UTF-8
// encodings start with 0xC3, 0xEF and 0xF0.
void ReportSortTest::sortOrders_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("names");
    // Sizes of the rows in sortOrders(); "𝄞" is beyond the BMP, "ｱ" just below its end.
    QTest::newRow("names byte-wise") << u"0+"_s << QStringList{u"B.wav"_s, u"_x.wav"_s, u"a.wav"_s,
                                                               u"Ä.wav"_s, u"ｱ.wav"_s,  u"𝄞.wav"_s};
    QTest::newRow("names descending") << u"0-"_s << QStringList{u"𝄞.wav"_s, u"ｱ.wav"_s,  u"Ä.wav"_s,
                                                                u"a.wav"_s, u"_x.wav"_s, u"B.wav"_s};
    // Size ascending: 0.5 𝄞; the 9.5 tie, a before Ä; the 10.25 tie, B before ｱ; then 100 _x.
    QTest::newRow("size as a number, ties by name")
        << u"3+ 0+"_s << QStringList{u"𝄞.wav"_s, u"a.wav"_s, u"Ä.wav"_s, u"B.wav"_s, u"ｱ.wav"_s, u"_x.wav"_s};
    // Later keys follow the primary key's direction, so 0- orders ties exactly like 0+.
    QTest::newRow("tie-breaker's own direction is ignored")
        << u"3+ 0-"_s << QStringList{u"𝄞.wav"_s, u"a.wav"_s, u"Ä.wav"_s, u"B.wav"_s, u"ｱ.wav"_s, u"_x.wav"_s};
    // Size descending reverses the ties as well: 100 _x; ｱ before B at 10.25; Ä before a at 9.5;
    // then 0.5 𝄞.
    QTest::newRow("descending reverses the tie-breaker too")
        << u"3- 0+"_s << QStringList{u"_x.wav"_s, u"ｱ.wav"_s, u"B.wav"_s, u"Ä.wav"_s, u"a.wav"_s, u"𝄞.wav"_s};
    // Every row's Path is "/music/", so Name decides.
    QTest::newRow("equal texts fall to the next key")
        << u"1+ 0+"_s << QStringList{u"B.wav"_s, u"_x.wav"_s, u"a.wav"_s, u"Ä.wav"_s, u"ｱ.wav"_s, u"𝄞.wav"_s};
    // There is no column 12, so every pair compares equal on it and Name decides.
    QTest::newRow("unknown column compares equal")
        << u"12+ 0+"_s << QStringList{u"B.wav"_s, u"_x.wav"_s, u"a.wav"_s, u"Ä.wav"_s, u"ｱ.wav"_s, u"𝄞.wav"_s};
}

void ReportSortTest::sortOrders()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, names);
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    for (const TestRecord& record :
         {TestRecord{u"a.wav"_s, 9.5}, TestRecord{u"ｱ.wav"_s, 10.25}, TestRecord{u"_x.wav"_s, 100},
          TestRecord{u"𝄞.wav"_s, 0.5}, TestRecord{u"B.wav"_s, 10.25}, TestRecord{u"Ä.wav"_s, 9.5}})
        fixture.Add(record);
    list.sortInfo = KeysFrom(keys);
    // The range is inclusive, first to last row. The sort reorders the rows but leaves the keys as
    // given.
    list.SortRows(0, list.CountItems(RS_ANY) - 1, true);
    QCOMPARE(fixture.Column(0), names);
    QCOMPARE(KeysText(list.sortInfo), keys);
}

void ReportSortTest::textsCompareAsUtf8Bytes_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("capitals first") << u"B"_s << u"a"_s;
    QTest::newRow("prefix first") << u"ab"_s << u"abc"_s;
    QTest::newRow("equal") << u"same"_s << u"same"_s;
    QTest::newRow("latin-1 after ascii") << u"é"_s << u"z"_s;
    // U+FF71 encodes as three bytes starting 0xEF and U+1D11E as four starting 0xF0. The BMP
    // character therefore comes first, although in UTF-16 the surrogate 0xD834 would sort before
    // 0xFF71.
    QTest::newRow("end of BMP before beyond it") << u"\uFF71"_s << u"\U0001D11E"_s;
    // U+E000 starts with 0xEE and U+D7FF with 0xED, so U+D7FF comes first.
    QTest::newRow("private use after D7FF") << u"\uE000"_s << u"\uD7FF"_s;
    QTest::newRow("two beyond the BMP") << u"\U0001F600"_s << u"\U0001D11E"_s;
}

// Both directions are checked against the reference, so CompareUtf8 must return exactly -1, 0 or
// 1, not just a value of the right sign.
void ReportSortTest::textsCompareAsUtf8Bytes()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QCOMPARE(CompareUtf8(a, b), Utf8Order(a, b));
    QCOMPARE(CompareUtf8(b, a), Utf8Order(b, a));
}

// Before the sort the rows are c, a, d, b. The click selects c, and the Ctrl+click adds d and puts
// the focus on it. After sorting Name ascending the rows are a, b, c, d, so c at row 2 and d at
// row 3 must still be selected, with d focused.
void ReportSortTest::selectionFocusAndColoursTravelWithRows()
{
    ReportFixture fixture;
    QVERIFY(fixture.Exposed());
    CReportCtrl& list = fixture.List();
    for (const TestRecord& record :
         {TestRecord{u"c.wav"_s}, TestRecord{u"a.wav"_s}, TestRecord{u"d.wav"_s, 1, true}, TestRecord{u"b.wav"_s}})
        fixture.Add(record);
    fixture.Click(0, 0);
    fixture.Click(2, 0, Qt::ControlModifier);
    list.SetSortable(true);
    // With no stored keys, the click on Name sorts ascending.
    list.sortInfo.clear();
    fixture.ClickHeader(0);

    QCOMPARE(fixture.Column(0), QStringList({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s}));
    QCOMPARE(list.CountItems(RS_SELECTED), 2);
    QCOMPARE(list.FindNextItem(RS_SELECTED), 2);
    QCOMPARE(list.FindNextItem(RS_SELECTED | RS_FOCUSED), 3);
    // The unreadable row keeps its colour; the others are banded with the sorted column tinted.
    for (int column = 0; column < ReportFixture::kColumns; ++column)
        QCOMPARE(CellColor(list, 3, column, Qt::BackgroundRole), kUnreadableColor);
    QCOMPARE(CellColor(list, 0, 0, Qt::BackgroundRole), QColor(241, 242, 247));
    QCOMPARE(CellColor(list, 1, 0, Qt::BackgroundRole), QColor(227, 230, 242));
    QCOMPARE(CellColor(list, 1, 1, Qt::BackgroundRole), QColor(244, 245, 252));
    // The user values moved with their rows.
    QVERIFY(reinterpret_cast<const TestRecord*>(list.GetItemData(3))->unreadable);
}

// Row 0 ("b") is selected so the sort has a selection to move: with Name descending the rows
// become c, b, a. Every selection change this causes must arrive while IsRewriting is true, and
// rewritingChanged reports true and then false, once each.
void ReportSortTest::sortIsPostedAndMarksTheListBusy()
{
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    fixture.AddNames({u"b.wav"_s, u"a.wav"_s, u"c.wav"_s});
    list.SetItemStates(0, RS_SELECTED);
    QList<bool> rewritingDuringChanges;
    connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [&] { rewritingDuringChanges << list.IsRewriting(); });
    QSignalSpy told(&list, &CReportCtrl::rewritingChanged);
    // Name descending first, then Size ascending.
    list.sortInfo = {{0, 0}, {3, 1}};
    list.SortRows(0, 2, true);
    QVERIFY(!rewritingDuringChanges.isEmpty());
    QVERIFY(!rewritingDuringChanges.contains(false));
    QVERIFY(!list.IsRewriting());
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.at(0).at(0).toBool(), true);
    QCOMPARE(told.at(1).at(0).toBool(), false);
    // Posted, not sent: the owner hears of it from its event loop.
    QVERIFY(fixture.Owner().sorted.empty());
    QTRY_COMPARE(fixture.Owner().sorted.size(), std::size_t(1));
    QCOMPARE(fixture.Owner().sorted.front(), std::make_pair(0, 0));
}

// A sort still reports to the owner when there is nothing to reorder: one event for the empty list
// (last row -1) and one for the single row, two in all.
void ReportSortTest::shortListsStillReport()
{
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    list.sortInfo = {{3, 1}};
    list.SortRows(0, -1, true);
    fixture.AddNames({u"only.wav"_s});
    // Whatever colour this call gave, after the sort cell 0,0 reads white in the unsorted Name
    // column, while the sorted Size column reads its tint.
    list.SetItemBkColor(-1, -1, ReportRgb(1, 2, 3));
    list.SortRows(0, 0, true);
    QCOMPARE(fixture.Column(0), QStringList{u"only.wav"_s});
    QCOMPARE(CellColor(list, 0, 0, Qt::BackgroundRole), QColor(255, 255, 255));
    QCOMPARE(CellColor(list, 0, 3, Qt::BackgroundRole), QColor(241, 242, 247));
    QTRY_COMPARE(fixture.Owner().sorted.size(), std::size_t(2));
}

// With no keys, SortRows leaves the order alone, posts nothing and never sets the rewriting flag;
// processEvents delivers anything posted before the checks.
void ReportSortTest::noKeysSortNothing()
{
    ReportFixture fixture;
    CReportCtrl& list = fixture.List();
    fixture.AddNames({u"b.wav"_s, u"a.wav"_s});
    list.sortInfo.clear();
    list.SortRows(0, 1, true);
    QCoreApplication::processEvents();
    QCOMPARE(fixture.Column(0), QStringList({u"b.wav"_s, u"a.wav"_s}));
    QVERIFY(fixture.Owner().sorted.empty());
    QVERIFY(!list.IsRewriting());
}

QTEST_MAIN(ReportSortTest)
#include "report_sort_test.moc"
