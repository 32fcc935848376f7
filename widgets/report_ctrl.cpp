// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/report_ctrl.h"

#include "widgets/literal_text.h"
#include "widgets/report_editor.h"
#include "widgets/report_header.h"
#include "widgets/report_model.h"
#include "widgets/report_sorter.h"
#include "widgets/report_tip.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QItemSelection>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QThread>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <type_traits>

namespace {

// Every state bit a row can carry. RS_ANY is not among them, so requests with none of these bits
// are refused.
constexpr unsigned kStateBits = RS_SELECTED | RS_UNSELECTED | RS_CHECKED | RS_UNCHECKED | RS_FOCUSED | RS_UNFOCUSED;

// Rows alternate between these backgrounds. The "Sorted" variants tint the primary sort column.
constexpr ReportColor kOddRowColor = ReportRgb(244, 245, 252);
constexpr ReportColor kOddRowSortedColor = ReportRgb(227, 230, 242);
constexpr ReportColor kEvenRowColor = ReportRgb(255, 255, 255);
constexpr ReportColor kEvenRowSortedColor = ReportRgb(241, 242, 247);

// A row matches only when it has every bit of the filter. RS_ANY in the filter matches every row,
// and a zero filter matches none. With RS_SELECTED|RS_CHECKED, a row must be both selected and
// checked.
bool Matches(unsigned states, unsigned filter)
{
    if (filter == 0)
        return false;
    return (filter & RS_ANY) != 0 || (states & filter) == filter;
}

QString FormatNumber(double value, int decimals)
{
    if (decimals >= 0)
        return QString::asprintf("%.*f", decimals, value);
    QString text = QString::asprintf("%f", value);
    while (text.endsWith(u'0'))
        text.chop(1);
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// Runs the call on the object's thread; from any other thread the caller waits for it, as a sent message does.
template <class Function>
auto OnWindowThread(const QObject* pObject, Function function) -> decltype(function())
{
    using Result = decltype(function());
    // A call on the object's own thread runs directly. From any other thread it is queued to the
    // object's thread, which must be running its event loop for the caller to resume.
    if (QThread::currentThread() == pObject->thread())
        return function();
    auto* pTarget = const_cast<QObject*>(pObject);
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(pTarget, function, Qt::BlockingQueuedConnection);
    } else {
        // Result must be default-constructible, since the queued call writes its return value into
        // this variable.
        Result result{};
        QMetaObject::invokeMethod(pTarget, function, Qt::BlockingQueuedConnection, &result);
        return result;
    }
}

// Which of the texts needs the widest line in the font (-1 for none), measuring as few as it can. Kerning and
// ligatures move a Latin text's width only a little from the sum of its characters' own advances, so that sum
// with a margin bounds the width: texts are measured from the highest bound down, until no bound can beat
// the widest measured. Other texts, and those with control characters, are always measured.
int WidestText(const QFont& font, const std::vector<const QString*>& texts)
{
    const QFontMetricsF metrics(font);
    // Per-character advances for Latin-1 codes, measured on first use. -1 marks a code not yet
    // measured.
    std::array<qreal, 256> latin1Advances;
    latin1Advances.fill(-1);
    const auto bound = [&](const QString& text) {
        qreal sum = 0;
        for (const QChar character : text) {
            const char16_t code = character.unicode();
            // Control characters and anything beyond Latin-1 get an infinite bound, so they sort
            // first and are always measured.
            if (code < 0x20 || (code >= 0x7F && code < 0xA0) || code > 0xFF)
                return std::numeric_limits<qreal>::infinity();
            qreal& advance = latin1Advances[code];
            if (advance < 0)
                advance = metrics.horizontalAdvance(character);
            sum += advance;
        }
        // The sum plus 2% plus 2 pixels: a character sum of 100 gives a bound of 104.
        return sum * 1.02 + 2;
    };
    std::vector<std::pair<qreal, int>> bounds;
    bounds.reserve(texts.size());
    for (std::size_t index = 0; index < texts.size(); ++index)
        bounds.emplace_back(bound(*texts[index]), static_cast<int>(index));
    // Sorted by bound, highest first. Pairs with equal bounds put the higher index first.
    std::sort(bounds.begin(), bounds.end(), std::greater<>());

    QHash<QString, qreal> measured;  // many cells repeat a text: a type, a rate, a folder
    qreal widestAdvance = -1;
    int widest = -1;
    for (const auto& [textBound, index] : bounds) {
        // Bounds only fall from here on. Once a bound is no more than the widest width measured,
        // no later text can beat it. With 104.5 measured and a next bound of 100, the loop stops.
        if (textBound <= widestAdvance)
            break;
        const QString& text = *texts[static_cast<std::size_t>(index)];
        auto found = measured.constFind(text);
        // A repeated text is measured only once.
        if (found == measured.cend())
            found = measured.insert(text, metrics.horizontalAdvance(text));
        // The strict comparison keeps the first measured text among equal widths. -1 survives only
        // when texts is empty, since every bound is at least 2.
        if (*found > widestAdvance) {
            widestAdvance = *found;
            widest = index;
        }
    }
    return widest;
}

}  // namespace

CReportCtrl::CReportCtrl(QWidget* parent)
    : QTableView(parent), m_pModel(new CReportModel(this)), m_pHeader(new CReportHeader(ownerRules, this)),
      m_pEditor(new CReportEditor(*this, *m_pModel))
{
    setHorizontalHeader(m_pHeader);
    setModel(m_pModel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view's own edit triggers are off. Edits start only through StartEdit, as OnClick calls
    // it.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    // Rows have a fixed height of the font's line height plus 6, so a 16-pixel line gives 22-pixel
    // rows. A minimum of 1 keeps the default from being raised.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The model gets the text and base colours now. changeEvent sends them again whenever the
    // palette changes.
    m_pModel->SetSystemColors(palette().color(QPalette::Text), palette().color(QPalette::Base));

    connect(m_pHeader, &QHeaderView::sectionClicked, this, &CReportCtrl::OnColumnClick);
    // A column resize repaints the whole empty list so the centred tip is redrawn whole.
    connect(m_pHeader, &QHeaderView::sectionResized, this, &CReportCtrl::RepaintIfEmpty);
    connect(m_pHeader, &CReportHeader::BeginTrack, this, &CReportCtrl::OnHeaderDrag);
    connect(m_pHeader, &CReportHeader::EndDrag, this, &CReportCtrl::OnHeaderDrag);
    connect(m_pHeader, &CReportHeader::DividerDoubleClicked, this,
            [this](int column) { AutoSizeColumn(column, false); });
    connect(m_pHeader, &CReportHeader::ColumnsRearranged, this, [this] { viewport()->update(); });
    // A heading the keyboard moves to comes into view, as a clicked one is.
    connect(m_pHeader, &CReportHeader::FocusColumnChanged, this, [this](int column) {
        if (m_pModel->rowCount() > 0)
            scrollTo(m_pModel->index(std::max(currentIndex().row(), 0), column));
    });
}

CReportCtrl::~CReportCtrl() = default;

// ---- Appearance

void CReportCtrl::SetExtendedStyle(unsigned style)
{
    setShowGrid((style & kReportGridLines) != 0);
    m_bInfoTips = (style & kReportInfoTip) != 0;
    m_pHeader->setSectionsMovable((style & kReportHeaderDragDrop) != 0);
}

void CReportCtrl::SetSmallImageList(const QList<QIcon>* pImages)
{
    m_pModel->SetSmallImages(pImages);
}

void CReportCtrl::SetHeaderImageList(const QList<QIcon>* pImages)
{
    m_pModel->SetHeaderImages(pImages);
}

void CReportCtrl::SetShowTips(int show)
{
    // paintEvent reads this only while the list has no rows.
    m_bShowTips = show;
    viewport()->update();
}

// ---- Columns

int CReportCtrl::InsertColumn(int column, const QString& heading, int format, int width)
{
    // An open edit is committed before the columns shift. A negative column is refused, and one
    // past the end is appended: asking for column 10 with 3 columns inserts at 3 and returns 3.
    EndEdit(true);
    if (column < 0)
        return -1;
    const int at = std::min(column, GetColumnCount());
    m_pModel->InsertColumn(at, heading, format);
    m_pHeader->ColumnInserted(at, width);
    return at;
}

int CReportCtrl::GetColumnCount() const
{
    return m_pHeader->count();
}

bool CReportCtrl::ShowColumn(int column, bool show)
{
    return m_pHeader->ShowColumn(column, show);
}

bool CReportCtrl::IsColumnVisible(int column) const
{
    return m_pHeader->IsColumnVisible(column);
}

ColumnState CReportCtrl::GetColumnState(int column) const
{
    return m_pHeader->GetColumnState(column);
}

std::vector<ColumnLayoutEntry> CReportCtrl::GetColumnLayout() const
{
    return m_pHeader->GetColumnLayout();
}

void CReportCtrl::AutoSizeColumn(int column, bool useHeader)
{
    const auto fit = [this, useHeader](int index) {
        int width = sizeHintForColumn(index);
        if (useHeader)
            width = std::max(width, m_pHeader->sectionSizeHint(index));
        m_pHeader->resizeSection(index, width);
    };
    if (column == -1) {
        for (int index = 0; index < GetColumnCount(); ++index)
            fit(index);
    } else if (IsColumn(column)) {
        fit(column);
    }
}

void CReportCtrl::EnsureColumnVisible(int column, bool partialIsEnough)
{
    if (!IsColumn(column))
        return;
    const int left = m_pHeader->sectionPosition(column);
    const int right = left + m_pHeader->sectionSize(column);
    const int scroll = horizontalOffset();
    const int clientRight = viewport()->width();
    int delta = 0;
    // With partialIsEnough, any visible part is enough. Otherwise, with a 300-pixel viewport at
    // offset 0 and a column spanning 250 to 400, the delta is 100. A column wider than the
    // viewport gets its left edge aligned.
    if (partialIsEnough && left - scroll < clientRight && right - scroll > 0)
        return;
    if (right - left > clientRight || left - scroll < 0)
        delta = left - scroll;
    else if (right - scroll > clientRight)
        delta = right - clientRight - scroll;
    if (delta != 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta);
}

bool CReportCtrl::SetSortable(bool sortable)
{
    m_pHeader->setSectionsClickable(sortable);
    m_pHeader->viewport()->update();
    // Always returns true. Whether clicks sort is checked again in OnColumnClick.
    return true;
}

void CReportCtrl::SetHeaderImage(int column, int image, bool imageLeft)
{
    // Without a header image list, the small image list is used for headings too.
    if (!m_pModel->HeaderImages())
        m_pModel->SetHeaderImages(m_pModel->SmallImages());
    if (IsColumn(column))
        m_pModel->SetHeaderImage(column, image, imageLeft);
}

// ---- Rows

int CReportCtrl::InsertItem(int row, const QString& text, unsigned states, int image, quintptr userValue)
{
    // Runs on the widget's thread and returns the row actually used. A row past the end is
    // appended, and -1 means the row was refused. The image goes in column 0 only when that column
    // exists, and states are applied after the row is in.
    return OnWindowThread(this, [&] {
        EndEdit(true);
        if (row < 0)
            return -1;
        const int at = std::min(row, m_pModel->rowCount());
        m_pModel->InsertRow(at, text, userValue);
        if (image >= 0 && IsColumn(0))
            m_pModel->SetImage(at, 0, image);
        if (states != 0)
            SetItemStates(at, states);
        return at;
    });
}

bool CReportCtrl::DeleteItem(int row, bool selectNext)
{
    if (!IsRow(row))
        return false;
    // An edit on another row is committed, while one on the row being deleted is discarded. The
    // next row is selected before the removal, and it then takes the deleted row's index.
    EndEdit(EditRow() != row);
    if (selectNext && IsRow(row + 1))
        SetItemStates(row + 1, RS_SELECTED);
    m_pModel->RemoveRows(row, 1);
    return true;
}

int CReportCtrl::DeleteItems(unsigned filter)
{
    EndEdit(false);
    const int count = m_pModel->rowCount();
    // Any filter with RS_ANY clears the list in one removal, whatever its other bits.
    if (filter & RS_ANY) {
        if (count > 0)
            m_pModel->RemoveRows(0, count);
        return count;
    }
    // All matching rows go in one change; the selection of the rows that stay is put back after it.
    const std::vector<unsigned> states = AllItemStates();
    std::vector<char> doomed(states.size());
    std::vector<char> staySelected;
    for (std::size_t row = 0; row < states.size(); ++row) {
        doomed[row] = Matches(states[row], filter);
        if (!doomed[row])
            staySelected.push_back((states[row] & RS_SELECTED) != 0);
    }
    // staySelected lists the kept rows in order, so its entry i is the new row i after the
    // removal.
    const int deleted = count - static_cast<int>(staySelected.size());
    if (deleted > 0) {
        selectionModel()->clearSelection();
        m_pModel->RemoveMarkedRows(doomed);
        SelectRows(staySelected, true);
    }
    return deleted;
}

QString CReportCtrl::GetItemText(int row, int column) const
{
    // A row or column out of range gives an empty string.
    return OnWindowThread(this,
                          [&] { return IsRow(row) && IsColumn(column) ? m_pModel->Text(row, column) : QString(); });
}

bool CReportCtrl::SetItemText(int row, int column, const QString& text)
{
    return OnWindowThread(this, [&] {
        EndEdit(true);
        if (!IsRow(row) || !IsColumn(column))
            return false;
        m_pModel->SetText(row, column, text);
        return true;
    });
}

bool CReportCtrl::SetItemNumber(int row, int column, double value, int decimals)
{
    // (2.5, 2) stores "2.50" and (2.5, -1) stores "2.5".
    return SetItemText(row, column, FormatNumber(value, decimals));
}

bool CReportCtrl::SetItemImage(int row, int column, int image)
{
    return OnWindowThread(this, [&] {
        if (!IsRow(row) || !IsColumn(column))
            return false;
        m_pModel->SetImage(row, column, image);
        return true;
    });
}

QString CReportCtrl::GetItemToolTip(int row, int column) const
{
    return OnWindowThread(this,
                          [&] { return IsRow(row) && IsColumn(column) ? m_pModel->ToolTip(row, column) : QString(); });
}

bool CReportCtrl::SetItemToolTip(int row, int column, const QString& text)
{
    return OnWindowThread(this, [&] {
        if (!IsRow(row) || !IsColumn(column))
            return false;
        m_pModel->SetToolTip(row, column, text);
        return true;
    });
}

quintptr CReportCtrl::GetItemData(int row) const
{
    return OnWindowThread(this, [&] { return IsRow(row) ? m_pModel->Row(row).rowData.userValue : quintptr(0); });
}

bool CReportCtrl::SetItemData(int row, quintptr userValue)
{
    return OnWindowThread(this, [&] {
        if (!IsRow(row))
            return false;
        m_pModel->SetUserValue(row, userValue);
        return true;
    });
}

unsigned CReportCtrl::GetItemStates(int row) const
{
    if (!IsRow(row))
        return 0;
    // Selection is judged by the cell in column 0. Each row gets exactly one bit of each opposite
    // pair.
    unsigned states = selectionModel()->isSelected(m_pModel->index(row, 0)) ? RS_SELECTED : RS_UNSELECTED;
    states |= m_pModel->Row(row).checked ? RS_CHECKED : RS_UNCHECKED;
    const QModelIndex current = currentIndex();
    states |= current.isValid() && current.row() == row ? RS_FOCUSED : RS_UNFOCUSED;
    return states;
}

bool CReportCtrl::SetItemStates(int row, unsigned states)
{
    // At least one state bit is required. When both bits of a pair are given, the second one wins:
    // select and then deselect leaves the row unselected, and RS_CHECKED|RS_UNCHECKED unchecks.
    if (!IsRow(row) || (states & kStateBits) == 0)
        return false;
    const QModelIndex cell = m_pModel->index(row, 0);
    if (states & RS_SELECTED)
        selectionModel()->select(cell, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (states & RS_UNSELECTED)
        selectionModel()->select(cell, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    if (states & (RS_CHECKED | RS_UNCHECKED))
        m_pModel->SetChecked(row, (states & RS_UNCHECKED) == 0);
    if (states & RS_FOCUSED)
        SetFocusRow(row);
    if ((states & RS_UNFOCUSED) && currentIndex().row() == row)
        selectionModel()->clearCurrentIndex();
    return true;
}

int CReportCtrl::SetAllItemStates(unsigned filter, unsigned states)
{
    if ((states & kStateBits) == 0 || filter == 0)
        return 0;
    // Matching is decided on the states before any change, so changing the selection cannot change
    // which rows match.
    const std::vector<unsigned> before = AllItemStates();
    std::vector<char> matching(before.size());
    int count = 0;
    int lastMatching = -1;
    for (std::size_t row = 0; row < before.size(); ++row) {
        matching[row] = Matches(before[row], filter);
        if (matching[row]) {
            ++count;
            lastMatching = static_cast<int>(row);
        }
    }
    // The same end result as applying the states row by row, with one selection change per kind.
    if (states & RS_SELECTED)
        SelectRows(matching, true);
    if (states & RS_UNSELECTED)
        SelectRows(matching, false);
    if (states & (RS_CHECKED | RS_UNCHECKED)) {
        for (std::size_t row = 0; row < matching.size(); ++row) {
            if (matching[row])
                m_pModel->SetChecked(static_cast<int>(row), (states & RS_UNCHECKED) == 0);
        }
    }
    // With several matching rows, the focus goes to the last one.
    if ((states & RS_FOCUSED) && lastMatching >= 0)
        SetFocusRow(lastMatching);
    const int focused = currentIndex().isValid() ? currentIndex().row() : -1;
    // Uses the focus after RS_FOCUSED was applied, so asking for both leaves no focused row among
    // the matches.
    if ((states & RS_UNFOCUSED) && focused >= 0 && matching[static_cast<std::size_t>(focused)])
        selectionModel()->clearCurrentIndex();
    return count;
}

int CReportCtrl::CountItems(unsigned filter) const
{
    return OnWindowThread(this, [&] {
        // A filter of exactly RS_ANY counts rows without reading states. RS_ANY combined with
        // other bits also matches every row, but only after the states are read.
        if (filter == RS_ANY)
            return m_pModel->rowCount();
        const std::vector<unsigned> states = AllItemStates();
        return static_cast<int>(
            std::count_if(states.begin(), states.end(), [filter](unsigned row) { return Matches(row, filter); }));
    });
}

int CReportCtrl::FindNextItem(unsigned filter, int after) const
{
    const int count = m_pModel->rowCount();
    // An `after` of -1, or anything below it, starts at row 0. With RS_ANY the states are not read
    // at all, since Matches ignores them.
    for (int row = after < -1 ? 0 : after + 1; row < count; ++row) {
        if (Matches(filter & RS_ANY ? 0 : GetItemStates(row), filter))
            return row;
    }
    return -1;
}

std::vector<int> CReportCtrl::GetSelectedRows() const
{
    // A row counts as selected by its first cell, as GetItemStates asks; ranges may come in any order.
    std::vector<std::pair<int, int>> spans;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        // Only ranges starting at column 0 count, as in GetItemStates. A range covering columns 1
        // onward alone does not select its rows.
        if (range.left() == 0)
            spans.emplace_back(range.top(), range.bottom());
    }
    std::sort(spans.begin(), spans.end());
    std::vector<int> rows;
    for (const auto& [top, bottom] : spans) {
        // Overlapping spans count once each: (2,5) and (4,7) give rows 2 to 7, with 4 and 5 not
        // repeated. This relies on the spans being sorted by top.
        for (int row = rows.empty() ? top : std::max(top, rows.back() + 1); row <= bottom; ++row)
            rows.push_back(row);
    }
    return rows;
}

// ---- Colours

void CReportCtrl::SetItemTextColor(int row, int column, ReportColor color, bool redraw)
{
    OnWindowThread(this, [&] { SetColors(row, column, color, redraw, false); });
}

void CReportCtrl::SetItemBkColor(int row, int column, ReportColor color, bool redraw)
{
    OnWindowThread(this, [&] { SetColors(row, column, color, redraw, true); });
}

void CReportCtrl::SetColors(int row, int column, ReportColor color, bool redraw, bool background)
{
    const int rows = m_pModel->rowCount();
    const int columns = GetColumnCount();
    if (rows == 0 || columns == 0)
        return;
    // An invalid row or column means all of them: row 3 with column -1 colours row 3 across every
    // column. An empty list or one with no columns changes nothing.
    const bool oneRow = IsRow(row);
    const bool oneColumn = IsColumn(column);
    m_pModel->SetColors(oneRow ? row : 0, oneRow ? row : rows - 1, oneColumn ? column : 0,
                        oneColumn ? column : columns - 1, color, background);
    if (redraw)
        viewport()->update();
}

void CReportCtrl::ApplyRowColors(bool tint)
{
    // Only the primary key's column is tinted.
    const int sortColumn = sortInfo.isEmpty() ? -1 : sortInfo.front().column;
    int recordRow = -1;
    bool unreadable = false;
    m_pModel->FillBackgrounds([&](int row, int column) {
        // The unreadable check runs once per row and is reused while calls stay on the same row.
        if (row != recordRow) {
            recordRow = row;
            const quintptr record = m_pModel->Row(row).rowData.userValue;
            // A user value of 0 is never unreadable, and no rule callback means no row is.
            unreadable = record != 0 && ownerRules.isUnreadable && ownerRules.isUnreadable(record);
        }
        // An unreadable row takes the owner's colour only when one is set. Otherwise it alternates
        // like any other row.
        if (unreadable && ownerRules.unreadableColor != kReportDefaultColor)
            return ownerRules.unreadableColor;
        const bool sorted = tint && column == sortColumn;
        // Row 1 gets the odd colour and row 0 the even one. The sorted column gets the deeper
        // shade of its row's colour.
        if (row % 2 != 0)
            return sorted ? kOddRowSortedColor : kOddRowColor;
        return sorted ? kEvenRowSortedColor : kEvenRowColor;
    });
    viewport()->update();
}

// ---- Sorting

void CReportCtrl::SortRows(int first, int last, bool tint)
{
    // The flag and signal bracket the whole rewrite, including the colour refresh. With no sort
    // keys, only the two signals are sent.
    m_bRewriting = true;
    emit rewritingChanged(true);
    if (!sortInfo.isEmpty()) {
        RewriteRows(first, last);
        if (notifyWnd)
            QCoreApplication::postEvent(notifyWnd,
                                        new ReportSortedEvent(sortInfo.front().column, sortInfo.front().ascending));
        ApplyRowColors(tint);
    }
    m_bRewriting = false;
    emit rewritingChanged(false);
}

int CReportCtrl::CompareRows(int a, int b, int column, int k) const
{
    return CReportSorter(*m_pModel, sortInfo, ownerRules).CompareRows(a, b, column, k);
}

void CReportCtrl::RewriteRows(int first, int last)
{
    // Ranges shorter than two rows, or with an end outside the list, are left as they are.
    if (first >= last || !IsRow(first) || !IsRow(last))
        return;
    // Other rows move under an open edit, and what was typed belongs to none of them.
    EndEdit(false);
    const std::vector<int> order = CReportSorter(*m_pModel, sortInfo, ownerRules).SortedRows(first, last);
    // Selection travels with the rows: taken off, then put back where each row went. The focus mark is a
    // persistent index and moves by itself.
    const std::vector<unsigned> before = AllItemStates();
    selectionModel()->clearSelection();
    // order lists old row numbers for the positions first to last.
    m_pModel->Reorder(first, order);
    std::vector<char> selected(before.size());
    for (std::size_t row = 0; row < before.size(); ++row)
        selected[row] = (before[row] & RS_SELECTED) != 0;
    // Rows outside the range keep their own selection. Inside it, position p takes the state of
    // old row order[p]: with first 0 and order {2,0,1}, new row 0 is selected if old row 2 was.
    for (std::size_t position = 0; position < order.size(); ++position)
        selected[static_cast<std::size_t>(first) + position] =
            (before[static_cast<std::size_t>(order[position])] & RS_SELECTED) != 0;
    SelectRows(selected, true);
}

void CReportCtrl::OnColumnClick(int column)
{
    std::int32_t ascending = 1;
    const auto found = std::find_if(sortInfo.begin(), sortInfo.end(),
                                    [column](const ColumnSortInfo& key) { return key.column == column; });
    if (found != sortInfo.end()) {
        // The primary key flips; an older key comes back with the direction it had.
        ascending = found == sortInfo.begin() ? (found->ascending == 0 ? 1 : 0) : found->ascending;
        sortInfo.erase(found);
    }
    sortInfo.prepend(ColumnSortInfo{column, ascending});
    // Past kMaxSortKeys, the oldest keys drop off.
    while (sortInfo.size() > kMaxSortKeys)
        sortInfo.removeLast();
    EndEdit(true);
    // The unsigned comparison refuses negative and too-large columns. The key list changes even
    // when sorting is off, but rows are sorted only while the headings are clickable.
    if (static_cast<unsigned>(column) < static_cast<unsigned>(GetColumnCount()) && m_pHeader->sectionsClickable())
        SortRows(0, m_pModel->rowCount() - 1, true);
}

// ---- Editing

void CReportCtrl::SetEditable(bool editable)
{
    m_pEditor->SetEnabled(editable);
}

bool CReportCtrl::AddEditableColumn(int column)
{
    return m_pEditor->AddEditableColumn(column);
}

bool CReportCtrl::IsColumnEditable(int column) const
{
    return m_pEditor->IsColumnEditable(column);
}

bool CReportCtrl::IsEditing() const
{
    return m_pEditor->IsEditing();
}

bool CReportCtrl::StartEdit(int row, int column)
{
    return m_pEditor->StartEdit(row, column);
}

bool CReportCtrl::EndEdit(bool commit)
{
    return m_pEditor->EndEdit(commit);
}

int CReportCtrl::EditRow() const
{
    return m_pEditor->Row();
}

int CReportCtrl::EditColumn() const
{
    return m_pEditor->Column();
}

int CReportCtrl::CellWidthHint(const QModelIndex& cell) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The width the column's delegate asks for with the view's current item options, images
    // included.
    return itemDelegateForIndex(cell)->sizeHint(option, cell).width();
}

int CReportCtrl::TextWidthHint(const QString& text) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int hint = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    // Measures the text as a bare item. A shown grid adds its 1-pixel line.
    return showGrid() ? hint + 1 : hint;
}

int CReportCtrl::sizeHintForColumn(int column) const
{
    if (!IsColumn(column))
        return -1;
    // The widest text among the cells with an image and among those without; only those two cells are then
    // sized as the view sizes a cell.
    std::array<std::vector<const QString*>, 2> texts;
    std::array<std::vector<int>, 2> rows;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const std::size_t withImage = m_pModel->HasImage(row, column) ? 1 : 0;
        texts[withImage].push_back(&m_pModel->Text(row, column));
        rows[withImage].push_back(row);
    }
    int hint = 0;
    for (std::size_t group = 0; group < texts.size(); ++group) {
        // WidestText returns -1 only for an empty group, which is then skipped.
        const int widest = WidestText(font(), texts[group]);
        if (widest >= 0) {
            const int row = rows[group][static_cast<std::size_t>(widest)];
            hint = std::max(hint, CellWidthHint(m_pModel->index(row, column)));
        }
    }
    return showGrid() ? hint + 1 : hint;
}

// ---- Input

bool CReportCtrl::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !m_bInfoTips)
        return QTableView::viewportEvent(event);
    // A cell's own tip comes first; else only a text that its column cuts gets a tip, and the tip is the whole
    // text.
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex cell = indexAt(help->pos());
    const QRect rect = visualRect(cell);
    QString tip;
    if (cell.isValid()) {
        tip = m_pModel->ToolTip(cell.row(), cell.column());
        // A text counts as cut when the delegate wants more width than the cell shows.
        if (tip.isEmpty() && CellWidthHint(cell) > rect.width())
            tip = m_pModel->Text(cell.row(), cell.column());
    }
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), LiteralMarkup(tip), viewport(), rect);
    // Returns true either way, so the view never shows a tip of its own.
    return true;
}

void CReportCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        m_pModel->SetSystemColors(palette().color(QPalette::Text), palette().color(QPalette::Base));
    QTableView::changeEvent(event);
}

void CReportCtrl::keyPressEvent(QKeyEvent* event)
{
    if (IsEditing() && CReportEditor::IsEditKey(event)) {
        // During an edit, the editor's keys go to it before the view sees them.
        m_pEditor->OnEditKey(event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Ctrl with the keypad plus fits every column to its cells.
    if (event->key() == Qt::Key_Plus && (modifiers & Qt::ControlModifier) && (modifiers & Qt::KeypadModifier)) {
        AutoSizeColumn(-1, false);
        return;
    }
    if (event->key() == Qt::Key_Space && !IsEditing()) {
        // Outside an edit, Space is accepted and consumed here, so the view's own handling never
        // sees it.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

template <class Base>
void CReportCtrl::OnClick(QMouseEvent* event, Base base, bool bMayEdit)
{
    // The view turns some double-clicks into a press of its own; that one is part of this click.
    if (m_bInClick) {
        // The guard makes the nested press from a double-click run only the view's handler, with
        // no second commit or edit start.
        base();
        return;
    }
    m_bInClick = true;
    const QModelIndex cell = indexAt(event->position().toPoint());
    const bool wasEditing = IsEditing();
    const unsigned chosen = RS_SELECTED | RS_FOCUSED;
    // Chosen means selected and focused before the click. Only a second click on a chosen row
    // opens an edit.
    const bool wasChosen = cell.isValid() && (GetItemStates(cell.row()) & chosen) == chosen;
    // An open edit is committed before the view moves the selection.
    EndEdit(true);
    base();
    // StartEdit scrolls the cell into view at once, so the scroll the view makes a moment after a press on a
    // partly shown cell finds nothing to do and leaves the new edit open.
    if (bMayEdit && event->button() == Qt::LeftButton && m_pEditor->IsEnabled() && !wasEditing && wasChosen &&
        IsColumnEditable(cell.column()))
        StartEdit(cell.row(), cell.column());
    m_bInClick = false;
}

void CReportCtrl::mousePressEvent(QMouseEvent* event)
{
    OnClick(
        event, [&] { QTableView::mousePressEvent(event); }, true);
}

void CReportCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click activates its row (the owner may run a whole command meanwhile); it never renames.
    OnClick(
        event, [&] { QTableView::mouseDoubleClickEvent(event); }, false);
}

void CReportCtrl::wheelEvent(QWheelEvent* event)
{
    // Wheel and scroll discard an open edit rather than commit it, then redraw the empty-list tip
    // whole.
    EndEdit(false);
    QTableView::wheelEvent(event);
    RepaintIfEmpty();
}

void CReportCtrl::scrollContentsBy(int dx, int dy)
{
    EndEdit(false);
    QTableView::scrollContentsBy(dx, dy);
    RepaintIfEmpty();
}

void CReportCtrl::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QString tip;
    if (m_bShowTips && m_pModel->rowCount() == 0) {
        // The tip is picked from the current time in milliseconds, cut to 32 bits.
        tip = EmptyListTip(static_cast<std::uint32_t>(QDeadlineTimer::current().deadline()));
        QPainter painter(viewport());
        PaintEmptyListTip(painter, viewport()->rect(), tip);
    }
    // Screen readers read the tip that is shown as the table's description.
    if (accessibleDescription() != tip)
        setAccessibleDescription(tip);
}

// ---- Header

void CReportCtrl::OnHeaderDrag()
{
    EndEdit(false);
    RepaintIfEmpty();
}

// ---- Helpers

bool CReportCtrl::IsRow(int row) const
{
    return row >= 0 && row < m_pModel->rowCount();
}

bool CReportCtrl::IsColumn(int column) const
{
    // Column validity comes from the header, which owns the column list.
    return m_pHeader->IsColumn(column);
}

std::vector<unsigned> CReportCtrl::AllItemStates() const
{
    const int count = m_pModel->rowCount();
    // Rows start unselected and unfocused. Selected rows are then overwritten, check bits are
    // added, and finally the current row swaps RS_UNFOCUSED for RS_FOCUSED. One pass over
    // GetSelectedRows replaces a selection query per row.
    std::vector<unsigned> states(static_cast<std::size_t>(count), RS_UNSELECTED | RS_UNFOCUSED);
    for (const int row : GetSelectedRows())
        states[static_cast<std::size_t>(row)] = RS_SELECTED | RS_UNFOCUSED;
    for (int row = 0; row < count; ++row)
        states[static_cast<std::size_t>(row)] |= m_pModel->Row(row).checked ? RS_CHECKED : RS_UNCHECKED;
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        unsigned& focused = states[static_cast<std::size_t>(current.row())];
        focused = (focused & ~unsigned(RS_UNFOCUSED)) | RS_FOCUSED;
    }
    return states;
}

void CReportCtrl::SelectRows(const std::vector<char>& rows, bool select)
{
    // With no columns nothing is selected. Otherwise each range covers every column, so whole rows
    // are selected.
    const int lastColumn = GetColumnCount() - 1;
    if (lastColumn < 0)
        return;
    QItemSelection selection;
    const int count = static_cast<int>(rows.size());
    // Each run of consecutive marked rows becomes one range: {1,1,0,1} gives rows 0 to 1, and row
    // 3 alone.
    for (int first = 0; first < count; ++first) {
        if (!rows[static_cast<std::size_t>(first)])
            continue;
        int last = first;
        while (last + 1 < count && rows[static_cast<std::size_t>(last + 1)])
            ++last;
        selection.append(QItemSelectionRange(m_pModel->index(first, 0), m_pModel->index(last, lastColumn)));
        first = last;
    }
    if (!selection.isEmpty())
        selectionModel()->select(selection, select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void CReportCtrl::SetFocusRow(int row)
{
    // A focus mark set by the program does not scroll the list; keyboard and mouse still do.
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    // Keeps the current column, or column 0 when nothing is current.
    const int column = std::max(currentIndex().column(), 0);
    // NoUpdate moves the focus mark without touching the selection.
    selectionModel()->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::NoUpdate);
    setAutoScroll(autoScroll);
}

void CReportCtrl::RepaintIfEmpty()
{
    // The tip stands in the middle of the list, so a partial repaint would cut it.
    if (m_pModel->rowCount() == 0)
        viewport()->update();
}
