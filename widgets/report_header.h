// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/report_types.h"

#include <QHeaderView>

#include <vector>

// The header of a CReportCtrl. It owns which columns are shown: a hidden column keeps width 0 at the front of
// the display order, remembers its width and how far right it may return, and the heading menu shows and
// hides columns as the owner's rules allow. It tells the list when the user starts dragging a divider,
// double-clicks one or drops a dragged column, and draws header images right of the heading when asked to.
// Columns hidden by zero width at the front cannot be hit by the mouse, so no drop ever lands in front of them.
// Keyboard users reach it with Tab: Left and Right (Home, End) move between the shown headings, Space or
// Enter clicks the focused one, and the menu key or Shift+F10 opens the header menu under it.
//
// Window thread only.
class CReportHeader : public QHeaderView {
    Q_OBJECT

public:
    // The menu reads `rules` (the list's, which the owner may set at any time) each time it opens.
    CReportHeader(const ReportOwnerRules& rules, QWidget* parent);

    // The model has taken a new column at `column`: it is shown, and `width` wide unless -1 (the header's
    // default width, which the column state records as 0).
    void ColumnInserted(int column, int width);
    bool IsColumn(int column) const;
    bool ShowColumn(int column, bool show);
    bool IsColumnVisible(int column) const;
    ColumnState GetColumnState(int column) const;
    // The record the profile stores: per column, visible and the current (or, hidden, the remembered) width.
    std::vector<ColumnLayoutEntry> GetColumnLayout() const;

    // The column whose divider lies under x (viewport coordinates), or -1; as the header itself finds it.
    int DividerAt(int x) const;

signals:
    void BeginTrack(int column);
    void DividerDoubleClicked(int column);
    void EndDrag();
    void FocusColumnChanged(int column);
    // After every ShowColumn, from the menu too; the columns under the header have moved or changed width.
    void ColumnsRearranged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The next shown column from the visual position `from` in `step` (+1 or -1), or -1.
    int ShownColumnFrom(int from, int step) const;
    void SetFocusColumn(int column);
    std::vector<int> ColumnOrder() const;
    void SetColumnOrder(const std::vector<int>& order);
    void OnSectionResized(int column, int oldWidth, int newWidth);
    void ShowHeaderMenu(const QPoint& position);
    void OnHeaderMenuCommand(int command);

    const ReportOwnerRules& m_rules;
    std::vector<ColumnState> m_columns;  // at the columns' indexes, not their display positions
    int m_nPressX = -1;  // where a press on a section (not on a divider) began; -1 otherwise
    int m_nFocusColumn = -1;  // the heading the keyboard is on; -1 before the header first had the focus
};
