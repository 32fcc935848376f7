// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/report_types.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// One row of the store: the control's RowData and what the list shows in each cell.
struct ReportRow {
    RowData rowData;
    std::vector<QString> texts;
    std::vector<int> images;  // -1: no image
    // A tip per cell, once any cell of the row has one; empty before, so that rows without tips cost nothing.
    std::vector<QString> toolTips;
    bool checked = false;  // kept and reported; the list draws no check boxes
};

// A header column: heading, text format and header image.
struct ReportColumn {
    QString heading;
    int format = kReportAlignLeft;
    int headerImage = -1;
    bool headerImageLeft = true;
};

// The rows and columns of a CReportCtrl. Every change goes through here so that views and accessibility are
// told; the rows can be rewritten in a new order with one layout change.
class CReportModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The header image placed right of the heading: an icon under this role instead of the decoration.
    static constexpr int kHeaderImageRightRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Colours stored as kReportDefaultColor follow these, the list's palette colours, whenever they change.
    void SetSystemColors(const QColor& text, const QColor& background);

    void InsertColumn(int column, const QString& heading, int format);
    const ReportColumn& Column(int column) const { return m_columns[static_cast<std::size_t>(column)]; }
    void SetHeaderImage(int column, int image, bool imageLeft);
    void SetSmallImages(const QList<QIcon>* pImages);
    void SetHeaderImages(const QList<QIcon>* pImages);
    const QList<QIcon>* SmallImages() const { return m_pSmallImages; }
    const QList<QIcon>* HeaderImages() const { return m_pHeaderImages; }

    void InsertRow(int row, const QString& text, quintptr userValue);
    void RemoveRows(int row, int count);
    // Removes every row marked in doomed (one flag per row) with one layout change and one removal.
    void RemoveMarkedRows(const std::vector<char>& doomed);
    const ReportRow& Row(int row) const { return *m_rows[static_cast<std::size_t>(row)]; }
    const QString& Text(int row, int column) const { return Row(row).texts[static_cast<std::size_t>(column)]; }
    bool HasImage(int row, int column) const;
    // The cell's own tip; empty when it has none.
    QString ToolTip(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    void SetImage(int row, int column, int image);
    void SetToolTip(int row, int column, const QString& text);
    void SetUserValue(int row, quintptr userValue);
    void SetChecked(int row, bool checked);
    // Colours of the cells in rows first..last and columns left..right.
    void SetColors(int firstRow, int lastRow, int left, int right, ReportColor color, bool background);
    // Every cell's background from colorAt(row, column), announced once.
    void FillBackgrounds(const std::function<ReportColor(int, int)>& colorAt);
    // Rows first.. take the rows that stood at order[0], order[1], ...; persistent indexes move with their rows.
    void Reorder(int first, const std::vector<int>& order);

private:
    ReportRow& MutableRow(int row) { return *m_rows[static_cast<std::size_t>(row)]; }
    // Puts the rows in the order of their new positions and moves the persistent indexes with them.
    void ApplyPermutation(int first, const std::vector<int>& newRowOf);

    // A cell's colours as drawn: the stored ones carried onto the list's palette.
    QColor FieldColor(const RowData& rowData, std::size_t column) const;
    QColor TextColor(const RowData& rowData, std::size_t column) const;

    std::vector<ReportColumn> m_columns;
    // Rows by pointer, so that inserting, deleting and reordering move pointers, not rows.
    std::vector<std::unique_ptr<ReportRow>> m_rows;
    const QList<QIcon>* m_pSmallImages = nullptr;
    const QList<QIcon>* m_pHeaderImages = nullptr;
    QColor m_systemText;
    QColor m_systemBackground;
};
