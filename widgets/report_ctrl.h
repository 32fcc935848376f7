// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/report_types.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTableView>

#include <vector>

class CReportEditor;
class CReportHeader;
class CReportModel;

// The report list: rows under a header, each row carrying a RowData; row-state filters;
// columns hidden by width at the front of the display order; banded colours; a tip while empty; multi-key
// sorting by column click; in-place editing of cells. Its header (CReportHeader) keeps which columns are shown
// and in what order, its editor (CReportEditor) the edit of a cell; owners reach both through the list's calls.
//
// Window thread only, except the row operations (InsertItem, GetItemText, SetItemText, SetItemNumber,
// SetItemImage, GetItemToolTip, SetItemToolTip, GetItemData, SetItemData, SetItemTextColor, SetItemBkColor,
// CountItems): called from another thread they run on the window thread and the caller waits, as platform list
// requests do.
class CReportCtrl : public QTableView {
    Q_OBJECT

public:
    // Sorting keeps at most this many keys.
    static constexpr int kMaxSortKeys = 6;

    explicit CReportCtrl(QWidget* parent = nullptr);
    ~CReportCtrl() override;

    // Receives WM_REPORT_SORTED (posted) and WM_REPORT_EDITCOMMITTED (sent); none until the owner sets it.
    QPointer<QObject> notifyWnd;
    // What the owner knows of its columns and row records; none until the owner sets them.
    ReportOwnerRules ownerRules;
    // Sort keys, primary first; the owner fills it at start-up and stores it at shutdown.
    QList<ColumnSortInfo> sortInfo;
    // Column 0's text when an edit on column 0 started; the owner reads it on a commit and may set it.
    QString editOldText;

    // Grid lines, info tips and header drag-and-drop take effect; the other bits are accepted.
    void SetExtendedStyle(unsigned style);
    // The lists stay the owner's and may grow while in use; images are indexes into them.
    void SetSmallImageList(const QList<QIcon>* pImages);
    void SetHeaderImageList(const QList<QIcon>* pImages);
    void SetShowTips(int show);

    // Columns. A width of -1 leaves the header's default width (the column state records 0).
    int InsertColumn(int column, const QString& heading, int format = kReportAlignLeft, int width = -1);
    int GetColumnCount() const;
    bool ShowColumn(int column, bool show);
    bool IsColumnVisible(int column) const;
    ColumnState GetColumnState(int column) const;
    // The record the profile stores: per column, visible and the current (or, hidden, the remembered) width.
    std::vector<ColumnLayoutEntry> GetColumnLayout() const;
    void AutoSizeColumn(int column = -1, bool useHeader = false);
    void EnsureColumnVisible(int column, bool partialIsEnough);
    bool SetSortable(bool sortable);
    void SetHeaderImage(int column, int image, bool imageLeft);

    // Rows.
    int InsertItem(int row, const QString& text, unsigned states = 0, int image = -1, quintptr userValue = 0);
    bool DeleteItem(int row, bool selectNext = false);
    int DeleteItems(unsigned filter);
    QString GetItemText(int row, int column) const;
    bool SetItemText(int row, int column, const QString& text);
    bool SetItemNumber(int row, int column, double value, int decimals);
    bool SetItemImage(int row, int column, int image);
    // A cell's own tip, shown instead of any other over the cell; an empty text takes it away.
    QString GetItemToolTip(int row, int column) const;
    bool SetItemToolTip(int row, int column, const QString& text);
    quintptr GetItemData(int row) const;
    bool SetItemData(int row, quintptr userValue);
    unsigned GetItemStates(int row) const;
    bool SetItemStates(int row, unsigned states);
    int SetAllItemStates(unsigned filter, unsigned states);
    int CountItems(unsigned filter) const;
    int FindNextItem(unsigned filter, int after = -1) const;
    // The selected rows in ascending order, read from the selection's ranges rather than row by row.
    std::vector<int> GetSelectedRows() const;

    // Colours: a row or column out of range means all of them; kReportDefaultColor the system's colour.
    void SetItemTextColor(int row, int column, ReportColor color = kReportDefaultColor, bool redraw = true);
    void SetItemBkColor(int row, int column, ReportColor color = kReportDefaultColor, bool redraw = true);
    void ApplyRowColors(bool tint);

    // Sorting. While a sort rewrites the rows the list says so: the owner ignores the row changes it reports
    // meanwhile.
    void SortRows(int first, int last, bool tint);
    bool IsRewriting() const { return m_bRewriting; }
    int CompareRows(int a, int b, int column, int k) const;

    // Editing.
    void SetEditable(bool editable);
    bool AddEditableColumn(int column);
    bool IsColumnEditable(int column) const;
    // The width a column needs to show `text` whole in a cell without an image.
    int TextWidthHint(const QString& text) const;
    bool IsEditing() const;
    bool StartEdit(int row, int column);
    bool EndEdit(bool commit);
    int EditRow() const;
    int EditColumn() const;

signals:
    void rewritingChanged(bool rewriting);

protected:
    // Fits a column to the texts of every row, not only to those near the view.
    int sizeHintForColumn(int column) const override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bRewriting = false;  // window thread only
    bool IsRow(int row) const;
    bool IsColumn(int column) const;
    void SetColors(int row, int column, ReportColor color, bool redraw, bool background);
    std::vector<unsigned> AllItemStates() const;
    void SelectRows(const std::vector<char>& rows, bool select);
    void SetFocusRow(int row);
    void RepaintIfEmpty();

    void OnColumnClick(int column);
    // The user started dragging a divider or dropped a dragged column: an open edit is discarded.
    void OnHeaderDrag();
    template <class Base>
    void OnClick(QMouseEvent* event, Base base, bool bMayEdit);
    void RewriteRows(int first, int last);
    // The width the cell needs to show its text whole, as its delegate reckons it.
    int CellWidthHint(const QModelIndex& cell) const;

    CReportModel* m_pModel;
    CReportHeader* m_pHeader;
    CReportEditor* m_pEditor;
    int m_bShowTips = 0;
    bool m_bInfoTips = false;
    bool m_bInClick = false;
};
