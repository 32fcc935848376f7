// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

#include <deque>

// The progress window's log lines: number, time and text under their level. Appending one costs the same
// at line 30,000 as at line 10: the colours of a row are worked out when it is drawn, from its level and
// the parity of its index.
class CLogModel : public QAbstractTableModel {
public:
    struct Line {
        QString strNumber;
        QString strTime;
        QString strText;
        int nLevel;
    };

    // The rows' colours follow `owner`'s palette.
    explicit CLogModel(QWidget* owner) : QAbstractTableModel(owner), m_pOwner(owner) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Append(Line line);
    void Clear();

private:
    // Light-blue and white bands on a light theme; their like on a dark one.
    QColor Field(int row) const;

    const QWidget* m_pOwner;
    std::deque<Line> m_lines;
};

// Shows a log cell's full text as its tooltip when the column is too narrow for it.
class CLogDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
