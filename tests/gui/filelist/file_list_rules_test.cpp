// SPDX-License-Identifier: GPL-3.0-or-later

// What the file list tells its report list: Size(MB), Frequency and Channel sort by the record's numbers, an
// invalid record's row is pink, and the heading menu keeps Name and Path shown and separates the columns from
// Size(MB) on.
#include "core/batch/source_probe.h"

#include "widgets/report_ctrl.h"

#include "gui/filelist/file_row.h"
#include "gui/filelist/list_state.h"

#include "tests/support/modal_answer.h"

#include <QHeaderView>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QColor kPink(255, 225, 241);

// A report list with the file list's columns and rules, as the main window sets it up, and a row per record
// that shows only the record's name.
class RulesList {
public:
    explicit RulesList(std::vector<std::pair<QString, FileItemInfo>> rows) : m_rows(std::move(rows))
    {
        m_list.ownerRules = FileListRules();
        LoadColumnLayout(m_list);
        for (const auto& [name, info] : m_rows) {
            const int row = m_list.InsertItem(m_list.CountItems(RS_ANY), name);
            m_list.SetItemData(row, reinterpret_cast<quintptr>(&info));
        }
    }

    CReportCtrl& List() { return m_list; }

    QStringList Names()
    {
        QStringList names;
        for (int row = 0; row < m_list.CountItems(RS_ANY); ++row)
            names << m_list.GetItemText(row, kColName);
        return names;
    }

private:
    const std::vector<std::pair<QString, FileItemInfo>> m_rows;  // the user values point into it
    CReportCtrl m_list;
};

FileItemInfo Record(double sizeMB, std::uint32_t rate, std::uint32_t channels, double duration)
{
    FileItemInfo info;
    info.m_nType = kFileTypeWav;
    info.m_dSizeMB = sizeMB;
    info.m_nSampleRate = rate;
    info.m_nChannels = channels;
    info.m_dDuration = duration;
    return info;
}

}  // namespace

class FileListRulesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void columnsSortByTheRecordsNumbers_data();
    void columnsSortByTheRecordsNumbers();
    void invalidRecordMarksItsRowPink();
    void headingMenuKeepsNameAndPathAndSeparatesFromSize();
};

void FileListRulesTest::columnsSortByTheRecordsNumbers_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("names");
    // Numbers of the rows in columnsSortByTheRecordsNumbers(), ties broken by name in byte order.
    QTest::newRow("size as a number") << int{kColSize} << QStringList{u"𝄞.wav"_s, u"a.wav"_s, u"Ä.wav"_s,
                                                                      u"B.wav"_s, u"ｱ.wav"_s, u"_x.wav"_s};
    QTest::newRow("frequency as a number")
        << int{kColFrequency} << QStringList{u"a.wav"_s, u"_x.wav"_s, u"B.wav"_s, u"ｱ.wav"_s, u"𝄞.wav"_s, u"Ä.wav"_s};
    QTest::newRow("channels as a number")
        << int{kColChannel} << QStringList{u"a.wav"_s, u"ｱ.wav"_s, u"B.wav"_s, u"_x.wav"_s, u"𝄞.wav"_s, u"Ä.wav"_s};
    QTest::newRow("duration by its text")
        << int{kColDuration} << QStringList{u"B.wav"_s, u"_x.wav"_s, u"a.wav"_s, u"Ä.wav"_s, u"ｱ.wav"_s, u"𝄞.wav"_s};
}

void FileListRulesTest::columnsSortByTheRecordsNumbers()
{
    QFETCH(int, column);
    QFETCH(QStringList, names);
    // The cells other than the names stay empty: only the records' numbers can order the rows by them.
    RulesList fixture({{u"a.wav"_s, Record(9.5, 8000, 1, 6)},
                       {u"ｱ.wav"_s, Record(10.25, 44100, 1, 5)},
                       {u"_x.wav"_s, Record(100, 22050, 2, 4)},
                       {u"𝄞.wav"_s, Record(0.5, 44100, 2, 3)},
                       {u"B.wav"_s, Record(10.25, 44100, 2, 2)},
                       {u"Ä.wav"_s, Record(9.5, 48000, 6, 1)}});
    CReportCtrl& list = fixture.List();
    list.sortInfo = {{column, 1}, {kColName, 1}};
    list.SortRows(0, list.CountItems(RS_ANY) - 1, true);
    QCOMPARE(fixture.Names(), names);
}

void FileListRulesTest::invalidRecordMarksItsRowPink()
{
    FileItemInfo invalid = Record(1, 44100, 2, 1);
    invalid.m_bInvalid = 1;
    RulesList fixture(
        {{u"a.wav"_s, Record(1, 44100, 2, 1)}, {u"b.wav"_s, invalid}, {u"c.wav"_s, Record(1, 44100, 2, 1)}});
    CReportCtrl& list = fixture.List();
    list.ApplyRowColors(false);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < list.GetColumnCount(); ++column) {
            const QColor background = list.model()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
            QCOMPARE(background == kPink, row == 1);
        }
    }
}

void FileListRulesTest::headingMenuKeepsNameAndPathAndSeparatesFromSize()
{
    RulesList fixture({});
    CReportCtrl& list = fixture.List();
    list.show();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    QStringList entries;  // "|" for the separator
    QStringList disabled;
    AnswerNextMenu([&](QMenu& menu) {
        for (const QAction* action : menu.actions()) {
            entries << (action->isSeparator() ? u"|"_s : action->text());
            if (!action->isEnabled())
                disabled << action->text();
        }
        menu.close();
    });
    QHeaderView* header = list.horizontalHeader();
    header->setFocus(Qt::TabFocusReason);
    QTest::keyClick(header, Qt::Key_Menu);
    QCOMPARE(entries,
             QStringList({u"Name"_s, u"Path"_s, u"Type"_s, u"|"_s, u"Size(MB)"_s, u"Last Modified"_s, u"Duration"_s,
                          u"Frequency"_s, u"Channel"_s, u"Status"_s}));
    QCOMPARE(disabled, QStringList({u"Name"_s, u"Path"_s}));
}

QTEST_MAIN(FileListRulesTest)
#include "file_list_rules_test.moc"
