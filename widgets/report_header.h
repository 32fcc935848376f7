// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHeaderView>

// The header of a CReportCtrl. It tells the list when the user starts dragging a divider, double-clicks one
// or drops a dragged column, and draws header images right of the heading when asked to. Columns hidden by
// zero width at the front cannot be hit by the mouse, so no drop ever lands in front of them.
// Keyboard users reach it with Tab: Left and Right (Home, End) move between the shown headings, Space or
// Enter clicks the focused one, and the menu key or Shift+F10 opens the header menu under it.
class CReportHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit CReportHeader(QWidget* parent);

    // The column whose divider lies under x (viewport coordinates), or -1; as the header itself finds it.
    int DividerAt(int x) const;

signals:
    void BeginTrack(int column);
    void DividerDoubleClicked(int column);
    void EndDrag();
    void FocusColumnChanged(int column);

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

    int m_nPressX = -1;  // where a press on a section (not on a divider) began; -1 otherwise
    int m_nFocusColumn = -1;  // the heading the keyboard is on; -1 before the header first had the focus
};
