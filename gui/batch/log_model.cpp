// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/batch/log_model.h"

#include "core/engine/batch_state.h"

#include "widgets/literal_text.h"
#include "widgets/theme_colors.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <cstdint>
#include <utility>

namespace {

// The levels' own colours, and black for any other level, as drawn on the light bands.
QColor LevelColour(int level)
{
    switch (static_cast<std::int16_t>(level)) {
    case kLogInfo: return {0, 0, 255};
    case kLogWarning: return {153, 0, 0};
    case kLogError: return {255, 0, 0};
    default: return Qt::black;
    }
}

}  // namespace

int CLogModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows, one per stored line.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int CLogModel::columnCount(const QModelIndex& parent) const
{
    // Column 0 shows no text; columns 1 to 3 hold number, time and description.
    return parent.isValid() ? 0 : 4;
}

QVariant CLogModel::data(const QModelIndex& index, int role) const
{
    // The index must be a valid row of this model; the row indexes m_lines unchecked.
    const Line& line = m_lines[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 1 ? line.strNumber
            : index.column() == 2  ? line.strTime
            : index.column() == 3  ? line.strText
                                   : QString();
    // The raw level, for any column, so a view or delegate can read it apart from the text.
    case Qt::UserRole: return line.nLevel;
    case Qt::TextAlignmentRole:
        return index.column() == 1 || index.column() == 2 ? QVariant(Qt::AlignCenter) : QVariant();
    // Every column, the empty first one included, gets the row's band and the level's colour.
    case Qt::BackgroundRole: return Field(index.row());
    // The level's colour is passed to TextOn together with the band it is drawn on.
    case Qt::ForegroundRole: return TextOn(LevelColour(line.nLevel), Field(index.row()));
    default: return {};
    }
}

QVariant CLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // QT_TRANSLATE_NOOP only marks the titles for extraction under CConvProg; translate looks them
    // up at run time in that same context. section must be 0 to 3.
    static constexpr const char* kTitles[] = {"", QT_TRANSLATE_NOOP("CConvProg", "#"),
                                              QT_TRANSLATE_NOOP("CConvProg", "Time"),
                                              QT_TRANSLATE_NOOP("CConvProg", "Description")};
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate("CConvProg", kTitles[section]);
    // Only the description header is aligned left; the others keep the view's default.
    if (role == Qt::TextAlignmentRole && section == 3)
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void CLogModel::Append(Line line)
{
    // The line goes at the end; the begin and end calls around the push let attached views add
    // just that one row.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_lines.push_back(std::move(line));
    endInsertRows();
}

void CLogModel::Clear()
{
    // A reset, not a row removal: views drop all rows and their selection at once.
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

QColor CLogModel::Field(int row) const
{
    // Row 0 gets white and row 1 the light blue-grey band, alternating from there; FieldOn also
    // takes the owner's Base colour, so m_pOwner must be set before any row is drawn.
    return FieldOn(row % 2 == 1 ? QColor(243, 245, 252) : QColor(Qt::white), m_pOwner->palette().color(QPalette::Base));
}

bool CLogDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index)
{
    // Only tooltips over valid cells are handled here; other help events go to the base class.
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data().toString();
    // The tooltip shows only when the text is cut off, its size hint wider than the cell; an empty
    // or fitting cell hides any tooltip still showing.
    if (!text.isEmpty() && sizeHint(option, index).width() > option.rect.width())
        QToolTip::showText(event->globalPos(), LiteralMarkup(text), view->viewport(), option.rect);
    else
        QToolTip::hideText();
    // True in both cases, so the base class never adds a tooltip of its own.
    return true;
}
