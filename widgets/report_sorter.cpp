// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/report_sorter.h"

#include "widgets/report_model.h"

#include <algorithm>
#include <utility>

namespace {

// UTF-16 units moved so that their order is the code point order: surrogates above the rest of the BMP.
char32_t CodePointOrder(char16_t unit)
{
    // Units below 0xD800 keep their value, 0xE000 to 0xFFFF move down by 0x800, and surrogates
    // move up by 0x2000. So 0xD800 becomes 0xF800 and sorts after 0xFFFD (0xF7FD), as its
    // supplementary code point does.
    if (unit < 0xD800)
        return unit;
    return unit >= 0xE000 ? char32_t(unit) - 0x800 : char32_t(unit) + 0x2000;
}

template <class T>
int Sign(T a, T b)
{
    // Uses only <, so a NaN compares equal to anything.
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// No locale and no case folding. When one text is a prefix of the other, the shorter one comes
// first. The result is -1, 0 or 1.
int CompareUtf8(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return CodePointOrder(x) < CodePointOrder(y) ? -1 : 1;
    }
    return Sign(a.size(), b.size());
}

CReportSorter::CReportSorter(const CReportModel& model, const QList<ColumnSortInfo>& keys,
                             const ReportOwnerRules& rules)
    : m_model(model), m_keys(keys), m_rules(rules)
{
}

int CReportSorter::CompareRows(int a, int b, int column, int k) const
{
    const int result = CompareCells(a, b, column);
    // A tie on key k is broken by the next key's column, and so on. QuickSort then applies the
    // first key's direction to the whole result.
    if (result == 0 && k + 1 < m_keys.size())
        return CompareRows(a, b, m_keys[k + 1].column, k + 1);
    return result;
}

double CReportSorter::SortNumber(int row, int column) const
{
    const quintptr record = m_model.Row(row).rowData.userValue;
    // A row whose user value is 0 sorts as 0, without asking the rules.
    return record != 0 ? m_rules.sortNumber(record, column) : 0.0;
}

int CReportSorter::CompareCells(int a, int b, int column) const
{
    const auto& numeric = m_rules.numericColumns;
    // Listed numeric columns use the rules' numbers whenever sortNumber is set, even before the
    // range check below.
    if (m_rules.sortNumber && std::find(numeric.begin(), numeric.end(), column) != numeric.end())
        return Sign(SortNumber(a, column), SortNumber(b, column));
    // A column the list does not have compares as two empty texts.
    if (column < 0 || column >= m_model.columnCount())
        return 0;
    return CompareUtf8(m_model.Text(a, column), m_model.Text(b, column));
}

std::vector<int> CReportSorter::SortedRows(int first, int last) const
{
    std::vector<int> rows;
    for (int row = first; row <= last; ++row)
        rows.push_back(row);
    if (!m_keys.isEmpty() && rows.size() > 1)
        QuickSort(rows, 0, static_cast<int>(rows.size()) - 1, m_keys.front().ascending != 0);
    return rows;
}

void CReportSorter::QuickSort(std::vector<int>& rows, int lo, int hi, bool ascending) const
{
    const int column = m_keys.front().column;
    const int sense = ascending ? 1 : -1;
    const auto at = [&rows](int position) { return rows[static_cast<std::size_t>(position)]; };
    for (;;) {
        // The pivot is a row number, not a position, so it stays fixed while rows are swapped
        // around it.
        const int pivot = at((lo + hi) / 2);
        int i = lo;
        int j = hi;
        do {
            while (sense * CompareRows(at(i), pivot, column, 0) < 0)
                ++i;
            while (sense * CompareRows(at(j), pivot, column, 0) > 0)
                --j;
            if (i <= j) {
                if (i != j)
                    std::swap(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // The left part recurses and the loop takes the right part. The sort is not stable.
        if (lo < j)
            QuickSort(rows, lo, j, ascending);
        if (i >= hi)
            return;
        lo = i;
    }
}
