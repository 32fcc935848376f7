// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/report_header.h"

#include "widgets/menu_key.h"
#include "widgets/report_model.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

// Sets the header up for columns that ShowColumn hides by width: sections may shrink to 0 and move
// freely, including the first. OnSectionResized holds a hidden column at 0, and a right-click
// reaches ShowHeaderMenu through customContextMenuRequested.
CReportHeader::CReportHeader(const ReportOwnerRules& rules, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_rules(rules)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHighlightSections(false);
    setStretchLastSection(false);
    setFirstSectionMovable(true);
    // Lets a section go down to 0 wide, the width a hidden column keeps.
    setMinimumSectionSize(0);
    setFocusPolicy(Qt::TabFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QHeaderView::sectionResized, this, &CReportHeader::OnSectionResized);
    connect(this, &QWidget::customContextMenuRequested, this, &CReportHeader::ShowHeaderMenu);
}

// ---- Shown and hidden columns

void CReportHeader::ColumnInserted(int column, int width)
{
    // State is stored at the model's column index, so the states after it shift up by one. A width
    // of -1 is recorded as 0, and -1 as the return position means there is none.
    m_columns.insert(m_columns.begin() + column, ColumnState{true, std::max(width, 0), -1});
    // Only an explicit width is applied; -1 leaves the header's default size.
    if (width >= 0)
        resizeSection(column, width);
}

bool CReportHeader::IsColumn(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columns.size());
}

bool CReportHeader::ShowColumn(int column, bool show)
{
    if (!IsColumn(column))
        return false;
    std::vector<int> order = ColumnOrder();
    ColumnState& state = m_columns[static_cast<std::size_t>(column)];
    int at = static_cast<int>(std::find(order.begin(), order.end(), column) - order.begin());
    if (show) {
        // Back to the right, but past its return position only over hidden columns.
        for (int position = at + 1; position < static_cast<int>(order.size()); ++position) {
            const int there = order[static_cast<std::size_t>(position)];
            // The column passes every later position up to returnPosition and, past that, only
            // positions that hold a hidden column. Hiding sets returnPosition to the column count,
            // so showing carries the column to the end: c at 0 in [c, a, b, d] swaps through [a,
            // c, b, d] and [a, b, c, d] to [a, b, d, c].
            if (position <= state.returnPosition || !m_columns[static_cast<std::size_t>(there)].visible) {
                std::swap(order[static_cast<std::size_t>(at)], order[static_cast<std::size_t>(position)]);
                at = position;
            }
        }
    } else {
        state.returnPosition = static_cast<std::int32_t>(order.size());
        // Moves the column to the front and shifts the ones before it right by one: c at 2 in [a,
        // b, c, d] gives [c, a, b, d].
        std::rotate(order.begin(), order.begin() + at, order.begin() + at + 1);
    }
    SetColumnOrder(order);

    // The width filter passes only while the column is marked visible, hence this order.
    if (show) {
        // Marked visible before the resize, or OnSectionResized would force the width back to 0.
        state.visible = true;
        setSectionResizeMode(column, QHeaderView::Interactive);
        resizeSection(column, state.width);
    } else {
        // The live width is read before the section is zeroed, then kept as the width to restore.
        const int width = sectionSize(column);
        resizeSection(column, 0);
        state.visible = false;
        // Fixed stops the user from dragging a hidden column open.
        setSectionResizeMode(column, QHeaderView::Fixed);
        state.width = width;
    }
    emit ColumnsRearranged();
    return true;
}

bool CReportHeader::IsColumnVisible(int column) const
{
    return IsColumn(column) && m_columns[static_cast<std::size_t>(column)].visible;
}

ColumnState CReportHeader::GetColumnState(int column) const
{
    return IsColumn(column) ? m_columns[static_cast<std::size_t>(column)] : ColumnState{};
}

std::vector<ColumnLayoutEntry> CReportHeader::GetColumnLayout() const
{
    std::vector<ColumnLayoutEntry> layout;
    for (int column = 0; column < count(); ++column) {
        const ColumnState& state = m_columns[static_cast<std::size_t>(column)];
        // One entry per logical column, in index order. A shown column reports its live width; a
        // hidden one reports the width it had when hidden, because its section is 0 wide.
        layout.push_back({state.visible ? 1 : 0, state.visible ? sectionSize(column) : state.width});
    }
    return layout;
}

std::vector<int> CReportHeader::ColumnOrder() const
{
    std::vector<int> order;
    for (int position = 0; position < count(); ++position)
        order.push_back(logicalIndex(position));
    return order;
}

void CReportHeader::SetColumnOrder(const std::vector<int>& order)
{
    for (int position = 0; position < static_cast<int>(order.size()); ++position) {
        // Earlier positions already hold their target columns, and moving a later section here
        // leaves them in place. Example: current [c, a, b, d], target [a, b, c, d]: a moves from 1
        // to 0, giving [a, c, b, d], then b moves from 2 to 1.
        const int from = visualIndex(order[static_cast<std::size_t>(position)]);
        if (from != position)
            moveSection(from, position);
    }
}

// Also runs for the header's own resizes. The resize to 0 fires this handler again with newWidth
// 0, which passes, so there is no further recursion.
void CReportHeader::OnSectionResized(int column, int, int newWidth)
{
    // Hidden columns keep width 0, whoever asks for another.
    if (IsColumn(column) && !m_columns[static_cast<std::size_t>(column)].visible && newWidth != 0)
        resizeSection(column, 0);
}

void CReportHeader::ShowHeaderMenu(const QPoint& position)
{
    // The list's menu: screen readers place it under the table, not under its header.
    QMenu menu(parentWidget());
    for (int column = 0; column < count(); ++column) {
        if (column == m_rules.menuSeparatorBefore)
            menu.addSeparator();
        // Entries follow the model's column order, not the display order, and each one carries its
        // column index as its data.
        QAction* action = menu.addAction(model()->headerData(column, orientation()).toString());
        action->setData(column);
        action->setCheckable(true);
        action->setChecked(IsColumnVisible(column));
        // The first alwaysShownColumns entries are disabled, so the menu cannot toggle them.
        action->setEnabled(column >= m_rules.alwaysShownColumns);
    }
    if (const QAction* chosen = menu.exec(viewport()->mapToGlobal(position)))
        OnHeaderMenuCommand(chosen->data().toInt());
}

void CReportHeader::OnHeaderMenuCommand(int command)
{
    if (IsColumn(command))
        ShowColumn(command, !IsColumnVisible(command));
}

// ---- Keyboard, mouse and painting

int CReportHeader::ShownColumnFrom(int from, int step) const
{
    // Skips sections Qt hides and the 0-wide ones ShowColumn leaves. A start outside 0..count()-1
    // returns -1 at once, as Left does on the first position.
    for (int visual = from; visual >= 0 && visual < count(); visual += step) {
        const int column = logicalIndex(visual);
        if (!isSectionHidden(column) && sectionSize(column) > 0)
            return column;
    }
    return -1;
}

void CReportHeader::SetFocusColumn(int column)
{
    // A failed search returns -1, which leaves the focus where it is, so Left on the first shown
    // heading keeps it there.
    if (column == -1 || column == m_nFocusColumn)
        return;
    m_nFocusColumn = column;
    // Screen readers hear the focused heading as the header's description.
    setAccessibleDescription(model() ? model()->headerData(column, orientation()).toString() : QString());
    viewport()->update();
    emit FocusColumnChanged(column);
}

void CReportHeader::focusInEvent(QFocusEvent* event)
{
    QHeaderView::focusInEvent(event);
    // The remembered column may have been hidden since the last focus. In that case the first
    // shown column takes the focus; if no column is shown, the focus column stays unchanged.
    const bool shown = m_nFocusColumn != -1 && !isSectionHidden(m_nFocusColumn) && sectionSize(m_nFocusColumn) > 0;
    if (!shown)
        SetFocusColumn(ShownColumnFrom(0, 1));
    viewport()->update();
}

void CReportHeader::focusOutEvent(QFocusEvent* event)
{
    QHeaderView::focusOutEvent(event);
    viewport()->update();
}

void CReportHeader::keyPressEvent(QKeyEvent* event)
{
    // With no focus column, `at` is -1: Right starts its search at position 0, and Left starts at
    // -2 and finds nothing.
    const int at = m_nFocusColumn == -1 ? -1 : visualIndex(m_nFocusColumn);
    if (IsContextMenuKey(*event) && m_nFocusColumn != -1) {
        const int left = sectionViewportPosition(m_nFocusColumn);
        // Opens the menu as a right-click would, at the middle of the focused section in viewport
        // coordinates; ShowHeaderMenu maps that point to the screen.
        emit customContextMenuRequested(QPoint(left + sectionSize(m_nFocusColumn) / 2, height() / 2));
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: SetFocusColumn(ShownColumnFrom(at - 1, -1)); break;
    case Qt::Key_Right: SetFocusColumn(ShownColumnFrom(at + 1, 1)); break;
    case Qt::Key_Home: SetFocusColumn(ShownColumnFrom(0, 1)); break;
    case Qt::Key_End: SetFocusColumn(ShownColumnFrom(count() - 1, -1)); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_nFocusColumn != -1 && sectionsClickable())
            emit sectionClicked(m_nFocusColumn);
        break;
    default: QHeaderView::keyPressEvent(event); return;
    }
    event->accept();
}

void CReportHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    if (!hasFocus() || m_nFocusColumn == -1)
        return;
    // Drawn over the finished sections by hand: some styles draw no focus frame on a header.
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The 2-pixel pen straddles the rectangle's edge, so the rectangle is pulled inward to keep
    // the frame inside the section: a section at x 100, 80 wide, is framed from x 101 to x 177.
    painter.drawRect(
        QRect(sectionViewportPosition(m_nFocusColumn), 0, sectionSize(m_nFocusColumn), viewport()->height())
            .adjusted(1, 1, -2, -2));
}

int CReportHeader::DividerAt(int x) const
{
    // With a grip margin of 4 and a section at x 100, 80 wide: x 102 gives the section before it,
    // x 177 gives this section (it is past 176), and x 150 gives -1.
    int visual = visualIndexAt(x);
    if (visual == -1)
        return -1;
    const int logical = logicalIndex(visual);
    const int start = sectionViewportPosition(logical);
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    if (x < start + grip) {
        // The left edge belongs to the section before, hidden-by-width ones included.
        while (--visual >= 0) {
            const int before = logicalIndex(visual);
            // Only sections hidden by Qt are skipped, so a column hidden by zero width can own the
            // divider.
            if (!isSectionHidden(before))
                return before;
        }
        return -1;
    }
    return x > start + sectionSize(logical) - grip ? logical : -1;
}

void CReportHeader::mousePressEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    const int divider = event->button() == Qt::LeftButton ? DividerAt(x) : -1;
    // A press counts as a possible section drag only for the left button and away from a divider;
    // any other press clears the start.
    m_nPressX = event->button() == Qt::LeftButton && divider == -1 ? x : -1;
    if (divider != -1)
        emit BeginTrack(divider);
    QHeaderView::mousePressEvent(event);
}

void CReportHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // A drop counts only after such a press, with sections movable, and a horizontal move of at
    // least the platform's drag distance.
    const bool dragged = m_nPressX != -1 && sectionsMovable() &&
        qAbs(event->position().toPoint().x() - m_nPressX) >= QApplication::startDragDistance();
    m_nPressX = -1;
    if (dragged)
        emit EndDrag();
    QHeaderView::mouseReleaseEvent(event);
}

void CReportHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int divider = DividerAt(event->position().toPoint().x());
    // Off a divider the base handler runs as usual; on a divider it is skipped.
    if (divider == -1) {
        QHeaderView::mouseDoubleClickEvent(event);
        return;
    }
    // The list fits the column itself; the header's own fitting would also measure the heading.
    emit DividerDoubleClicked(divider);
}

void CReportHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QIcon image =
        model()->headerData(logicalIndex, orientation(), CReportModel::kHeaderImageRightRole).value<QIcon>();
    if (image.isNull()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

    // The heading and the image after it are placed together as the heading's alignment says.
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QRect inner = rect.adjusted(margin, 0, -margin, 0);
    // Text is cut so that a margin and the image still fit. In a narrow section this width can go
    // negative, and the uses below treat it as 0.
    const int textWidth = std::min(option.fontMetrics.horizontalAdvance(option.text), inner.width() - size - margin);
    const int contentWidth = std::max(0, textWidth) + margin + size;
    int left = inner.left();
    // Example: a section at x 0, 100 wide, margin 4 and 16-pixel images: inner spans 4 to 95 and
    // content is 30 + 4 + 16 = 50. Right alignment puts the text at 46 and the image at 80;
    // centring puts the text at 25.
    if (option.textAlignment & Qt::AlignRight)
        left = inner.right() + 1 - contentWidth;
    else if (option.textAlignment & Qt::AlignHCenter)
        left = inner.left() + (inner.width() - contentWidth) / 2;
    // Content wider than the inner rectangle starts at its left edge.
    left = std::max(left, inner.left());

    QStyleOptionHeader label = option;
    label.rect = QRect(left, rect.top(), std::max(0, textWidth), rect.height());
    label.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    const QRect imageRect(label.rect.right() + 1 + margin, rect.top() + (rect.height() - size) / 2, size, size);
    image.paint(painter, imageRect);
}
