// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/report_editor.h"

#include "widgets/report_ctrl.h"
#include "widgets/report_model.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

// The editor is a child of the list's viewport, so it is destroyed with it; the viewport is kept
// to place the box and to find the box's parent later.
CReportEditor::CReportEditor(CReportCtrl& list, CReportModel& model)
    : QObject(list.viewport()), m_list(list), m_model(model), m_pViewport(list.viewport())
{
}

bool CReportEditor::IsEditKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

// The name part runs up to the last dot: "report.final.txt" gives 12 and selects "report.final",
// "notes" gives 5 and selects it all, and ".cfg" gives 0 and selects nothing.
int CReportEditor::NameLength(const QString& text)
{
    const qsizetype dot = text.lastIndexOf(u'.');
    return static_cast<int>(dot < 0 ? text.size() : dot);
}

void CReportEditor::SetEnabled(bool enabled)
{
    // Turning editing off commits any open edit first.
    if (!enabled)
        EndEdit(true);
    m_bEnabled = enabled;
}

bool CReportEditor::AddEditableColumn(int column)
{
    // Out-of-range and already-listed columns are refused, so the list holds each column once, in
    // the order added.
    if (!IsColumn(column) || IsColumnEditable(column))
        return false;
    m_editableColumns.push_back(column);
    return true;
}

bool CReportEditor::IsColumnEditable(int column) const
{
    return std::find(m_editableColumns.begin(), m_editableColumns.end(), column) != m_editableColumns.end();
}

bool CReportEditor::IsEditing() const
{
    // The cell is {-1, -1} after an edit ends, which fails hasIndex; a cell left out of range by
    // removed rows also reads as not editing.
    return m_model.hasIndex(Row(), Column());
}

bool CReportEditor::StartEdit(int row, int column)
{
    if (!m_model.hasIndex(row, column))
        return false;
    // Asking for the cell already being edited leaves the box and its typed text untouched.
    if (IsEditing() && Row() == row && Column() == column)
        return true;
    // Any edit on another cell is committed before this one opens.
    EndEdit(true);
    // The user edits what is in view: a row scrolled away or a cell cut by an edge comes into view first.
    m_list.scrollTo(m_model.index(row, column));
    m_editCell = {row, column};
    m_list.selectionModel()->select(m_model.index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list.SetItemStates(row, RS_FOCUSED);
    const int format = m_model.Column(column).format;
    // Formats other than centre and right fall back to left.
    const auto alignment = format == kReportAlignCenter ? kCenter : format == kReportAlignRight ? kRight : kLeft;
    Open(EditRect(row, column), m_model.Text(row, column), alignment, m_list.font(), m_model.Column(column).heading);
    if (column == 0)
        m_list.editOldText = m_model.Text(row, 0);
    return true;
}

bool CReportEditor::EndEdit(bool commit)
{
    if (!IsEditing())
        return false;
    const QString text = m_pBox->text();
    bool changed = false;
    // A commit that leaves the text unchanged writes nothing and tells the owner nothing.
    if (commit && text != m_model.Text(Row(), Column())) {
        m_model.SetText(Row(), Column(), text);
        changed = true;
        if (m_list.notifyWnd) {
            ReportEditCommittedEvent committed(m_editCell.data(), &m_list);
            // sendEvent is delivered before it returns, so the owner reads the row and column
            // through m_editCell while they still name the edited cell; they are reset only
            // afterwards.
            QCoreApplication::sendEvent(m_list.notifyWnd, &committed);
        }
    }
    // Keep the keyboard on the list rather than on whatever follows the box in the focus chain.
    if (m_pBox->hasFocus())
        m_list.setFocus(Qt::OtherFocusReason);
    m_pBox->hide();
    m_editCell = {-1, -1};
    // This is true only when changed text was written; Esc or unchanged text gives false.
    return changed;
}

void CReportEditor::OnEditKey(QKeyEvent* event)
{
    const int row = Row();
    const int column = Column();
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // The count is read before the edit ends. Take editable columns [2, 5, 3] while editing
        // column 5 (k = 1): Tab gives index 2, which is column 3, and Shift+Tab gives (3 + 1 - 1)
        // % 3 = 0, which is column 2.
        const int count = static_cast<int>(m_editableColumns.size());
        EndEdit(true);
        if (count == 0)
            return;
        const auto found = std::find(m_editableColumns.begin(), m_editableColumns.end(), column);
        const int k = found == m_editableColumns.end() ? -1 : static_cast<int>(found - m_editableColumns.begin());
        // Tab with Shift held moves back as well, as Backtab does.
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        StartEdit(row, m_editableColumns[static_cast<std::size_t>(back ? (count + k - 1) % count : (k + 1) % count)]);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: EndEdit(true); break;
    case Qt::Key_Escape: EndEdit(false); break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int count = m_model.rowCount();
        // Moving wraps round. With 4 rows, Up on row 0 gives (4 + 0 - 1) % 4 = 3, and Down on row
        // 3 gives 0.
        const int next = event->key() == Qt::Key_Up ? (count + row - 1) % count : (row + 1) % count;
        EndEdit(true);
        StartEdit(next, column);
        break;
    }
    default: break;
    }
}

bool CReportEditor::IsColumn(int column) const
{
    return column >= 0 && column < m_model.columnCount();
}

QRect CReportEditor::EditRect(int row, int column) const
{
    const QModelIndex cell = m_model.index(row, column);
    QRect rect = m_list.visualRect(cell);
    // The box covers the label only, not the cell's image.
    if (m_model.HasImage(row, column))
        rect.setLeft(rect.left() + m_list.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &m_list));
    return rect;
}

void CReportEditor::Open(const QRect& rect, const QString& text, Alignment alignment, const QFont& font,
                         const QString& name)
{
    // The box is made once and reused. It goes beside the list in the list's parent when there is
    // one, else in the viewport, and it starts hidden.
    if (!m_pBox) {
        QWidget* list = m_pViewport->parentWidget();
        QWidget* holder = list && list->parentWidget() ? list->parentWidget() : m_pViewport;
        m_pBox = new QLineEdit(holder);
        m_pBox->hide();
        m_pBox->installEventFilter(this);
    }
    static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    m_pBox->setAlignment(kAlignments[alignment] | Qt::AlignVCenter);
    m_pBox->setFont(font);
    m_pBox->setAccessibleName(name);
    // The rect is in viewport coordinates; it is shifted by the viewport's offset within the box's
    // parent.
    m_pBox->setGeometry(rect.translated(m_pViewport->mapTo(m_pBox->parentWidget(), QPoint())));
    m_pBox->raise();
    m_pBox->setText(text);
    m_pBox->show();
    // The selection is set after setText, because setting the text clears any selection.
    m_pBox->setSelection(0, NameLength(text));
    m_pBox->setFocus(Qt::OtherFocusReason);
}

bool CReportEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pBox)
        return false;
    // Only key presses and shortcut overrides are examined; other keys and events reach the box
    // unchanged.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsEditKey(key))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Keep window shortcuts from taking the keys before the box sees them.
        event->accept();
        return true;
    }
    // The key press is consumed here, so the box never handles the keys that steer the edit.
    OnEditKey(key);
    return true;
}
