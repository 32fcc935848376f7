// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CReportCtrl;
class CReportModel;
class QFont;
class QKeyEvent;
class QLineEdit;

// The in-place edit of a CReportCtrl's cells: which columns may be edited, the cell being edited, the keys
// that steer an edit, and the commit that the list's owner hears of. The edit box lies over the cell; it is
// created on first use as a child of the window part that holds the list, beside it, where screen readers
// find it (a table tells them only of its cells); a list that is a window of its own keeps it in its
// viewport.
//
// Window thread only: the list's row operations that end an edit run there whoever calls them.
class CReportEditor : public QObject {
    Q_OBJECT

public:
    CReportEditor(CReportCtrl& list, CReportModel& model);

    // Tab, Shift+Tab, Enter, Esc, Up and Down: the keys that steer an open edit.
    static bool IsEditKey(const QKeyEvent* event);
    // How many leading characters are selected when a text is opened: up to the last ".", else all.
    static int NameLength(const QString& text);

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_bEnabled; }
    bool AddEditableColumn(int column);
    bool IsColumnEditable(int column) const;
    bool IsEditing() const;
    bool StartEdit(int row, int column);
    bool EndEdit(bool commit);
    int Row() const { return m_editCell[0]; }
    int Column() const { return m_editCell[1]; }
    // One of the keys IsEditKey accepts, pressed while an edit is open.
    void OnEditKey(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Alignment { kLeft = 0, kCenter = 1, kRight = 2 };

    bool IsColumn(int column) const;
    QRect EditRect(int row, int column) const;
    // Shows the box over rect (in viewport coordinates) with the text, its name part selected, and gives it
    // the focus; screen readers hear it by `name`, the heading of the column it edits.
    void Open(const QRect& rect, const QString& text, Alignment alignment, const QFont& font, const QString& name);

    CReportCtrl& m_list;
    CReportModel& m_model;
    QWidget* m_pViewport;
    QLineEdit* m_pBox = nullptr;  // owned by the widget it is a child of
    std::vector<int> m_editableColumns;  // in Tab order
    bool m_bEnabled = false;
    std::array<std::int32_t, 2> m_editCell{-1, -1};  // (edit row, edit column); its address goes to the owner
};
