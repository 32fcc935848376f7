// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/report_model.h"

#include "widgets/theme_colors.h"

#include <QColor>

namespace {

// Red sits in the lowest byte, then green, then blue. 0x123456 gives red 0x56, green 0x34 and blue
// 0x12, and the top byte is ignored.
QColor ToQColor(ReportColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

Qt::Alignment AlignmentOf(int format)
{
    switch (format) {
    case kReportAlignRight: return Qt::AlignRight | Qt::AlignVCenter;
    case kReportAlignCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A missing list, a negative index such as -1, or an index past the list's end all mean no image.
bool IsImage(const QList<QIcon>* pImages, int image)
{
    return pImages && image >= 0 && image < pImages->size();
}

QVariant IconAt(const QList<QIcon>* pImages, int image)
{
    return IsImage(pImages, image) ? QVariant(pImages->at(image)) : QVariant();
}

template <class T>
void InsertAt(std::vector<T>& values, int at, T value)
{
    values.insert(values.begin() + at, std::move(value));
}

// Shared role lists, so that announcing a change allocates nothing.
const QList<int> kDisplayRoles{Qt::DisplayRole};
const QList<int> kDecorationRoles{Qt::DecorationRole};
const QList<int> kToolTipRoles{Qt::ToolTipRole};
const QList<int> kForegroundRoles{Qt::ForegroundRole};
// A field's colour also decides the colour of a default text on it.
const QList<int> kColorRoles{Qt::ForegroundRole, Qt::BackgroundRole};

}  // namespace

int CReportModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CReportModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid indexes, indexes with a parent, and rows or columns out of range, so the
    // lookups below stay within the vectors.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ReportRow& row = Row(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole: return row.texts[column];
    case Qt::DecorationRole: return IconAt(m_pSmallImages, row.images[column]);
    case Qt::ToolTipRole: {
        const QString tip = ToolTip(index.row(), index.column());
        // An empty tip is returned as no value, so no tooltip appears.
        return tip.isEmpty() ? QVariant() : tip;
    }
    case Qt::ForegroundRole: return TextColor(row.rowData, column);
    case Qt::BackgroundRole: return FieldColor(row.rowData, column);
    case Qt::TextAlignmentRole: return QVariant::fromValue(AlignmentOf(m_columns[column].format));
    default: return {};
    }
}

QVariant CReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const ReportColumn& column = Column(section);
    switch (role) {
    case Qt::DisplayRole: return column.heading;
    case Qt::TextAlignmentRole: return QVariant::fromValue(AlignmentOf(column.format));
    // A column's one header image goes into exactly one role. The decoration role is drawn by the
    // style left of the heading; kHeaderImageRightRole is drawn by CReportHeader::paintSection
    // after the heading.
    case Qt::DecorationRole: return column.headerImageLeft ? IconAt(m_pHeaderImages, column.headerImage) : QVariant();
    case kHeaderImageRightRole:
        return column.headerImageLeft ? QVariant() : IconAt(m_pHeaderImages, column.headerImage);
    default: return {};
    }
}

QColor CReportModel::FieldColor(const RowData& rowData, std::size_t column) const
{
    const ReportColor background = rowData.bkColors[column];
    // Colours are resolved on every call against the current palette colours. A default background
    // is the palette's; any other goes through FieldOn with the palette background.
    return background == kReportDefaultColor ? m_systemBackground : FieldOn(ToQColor(background), m_systemBackground);
}

QColor CReportModel::TextColor(const RowData& rowData, std::size_t column) const
{
    const ReportColor text = rowData.textColors[column];
    // An explicit text colour goes through TextOn against the resolved field. Default text on a
    // default field is the palette text; default text on a coloured field comes from ReadableOn.
    if (text != kReportDefaultColor)
        return TextOn(ToQColor(text), FieldColor(rowData, column));
    if (rowData.bkColors[column] == kReportDefaultColor)
        return m_systemText;
    return ReadableOn(FieldColor(rowData, column), m_systemText);
}

void CReportModel::SetSystemColors(const QColor& text, const QColor& background)
{
    m_systemText = text;
    m_systemBackground = background;
    // With no rows or no columns, the bottom-right index would be invalid, so nothing is
    // announced.
    if (!m_rows.empty() && !m_columns.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), kColorRoles);
}

void CReportModel::InsertColumn(int column, const QString& heading, int format)
{
    beginInsertColumns({}, column, column);
    InsertAt(m_columns, column, ReportColumn{heading, format});
    // Each row gets a slot at the same position in every per-column vector, so cells stay aligned
    // with m_columns. A row with no tips keeps its empty tip vector.
    for (const auto& row : m_rows) {
        InsertAt(row->texts, column, QString());
        InsertAt(row->images, column, -1);
        if (!row->toolTips.empty())
            InsertAt(row->toolTips, column, QString());
        InsertAt(row->rowData.textColors, column, kReportDefaultColor);
        InsertAt(row->rowData.bkColors, column, kReportDefaultColor);
    }
    endInsertColumns();
}

void CReportModel::SetHeaderImage(int column, int image, bool imageLeft)
{
    ReportColumn& entry = m_columns[static_cast<std::size_t>(column)];
    entry.headerImage = image;
    entry.headerImageLeft = imageLeft;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void CReportModel::SetSmallImages(const QList<QIcon>* pImages)
{
    // Only the pointer is stored, and image indexes are looked up in it on each data call, so
    // every decoration is re-announced.
    m_pSmallImages = pImages;
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), kDecorationRoles);
}

void CReportModel::SetHeaderImages(const QList<QIcon>* pImages)
{
    m_pHeaderImages = pImages;
    if (!m_columns.empty())
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void CReportModel::InsertRow(int row, const QString& text, quintptr userValue)
{
    const std::size_t columns = m_columns.size();
    auto entry =
        std::make_unique<ReportRow>(ReportRow{RowData{userValue, std::vector<ReportColor>(columns, kReportDefaultColor),
                                                      std::vector<ReportColor>(columns, kReportDefaultColor)},
                                              std::vector<QString>(columns),
                                              std::vector<int>(columns, -1),
                                              {}});
    // The text fills the first cell; with no columns it is dropped.
    if (columns > 0)
        entry->texts[0] = text;
    beginInsertRows({}, row, row);
    InsertAt(m_rows, row, std::move(entry));
    endInsertRows();
}

void CReportModel::RemoveRows(int row, int count)
{
    beginRemoveRows({}, row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    endRemoveRows();
}

void CReportModel::RemoveMarkedRows(const std::vector<char>& doomed)
{
    const int count = rowCount();
    const int kept = static_cast<int>(std::count(doomed.begin(), doomed.end(), 0));
    if (kept == count)
        return;
    // The rows that stay keep their order at the front; the others gather at the end and go at once.
    std::vector<int> newRowOf(static_cast<std::size_t>(count));
    int front = 0;
    int back = kept;
    for (std::size_t row = 0; row < doomed.size(); ++row)
        newRowOf[row] = doomed[row] ? back++ : front++;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes follow their rows; those on marked rows are invalidated by the single
    // removal of kept..count-1 below.
    ApplyPermutation(0, newRowOf);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    RemoveRows(kept, count - kept);
}

bool CReportModel::HasImage(int row, int column) const
{
    return IsImage(m_pSmallImages, Row(row).images[static_cast<std::size_t>(column)]);
}

QString CReportModel::ToolTip(int row, int column) const
{
    const std::vector<QString>& toolTips = Row(row).toolTips;
    return toolTips.empty() ? QString() : toolTips[static_cast<std::size_t>(column)];
}

void CReportModel::SetText(int row, int column, const QString& text)
{
    MutableRow(row).texts[static_cast<std::size_t>(column)] = text;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, kDisplayRoles);
}

void CReportModel::SetImage(int row, int column, int image)
{
    MutableRow(row).images[static_cast<std::size_t>(column)] = image;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, kDecorationRoles);
}

void CReportModel::SetToolTip(int row, int column, const QString& text)
{
    std::vector<QString>& toolTips = MutableRow(row).toolTips;
    // The first tip in a row sizes the vector to the column count and leaves the other cells
    // empty.
    if (toolTips.empty())
        toolTips.resize(m_columns.size());
    toolTips[static_cast<std::size_t>(column)] = text;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, kToolTipRoles);
}

void CReportModel::SetUserValue(int row, quintptr userValue)
{
    // No change is announced, because data() reads neither the user value nor the checked state.
    MutableRow(row).rowData.userValue = userValue;
}

void CReportModel::SetChecked(int row, bool checked)
{
    MutableRow(row).checked = checked;
}

void CReportModel::SetColors(int firstRow, int lastRow, int left, int right, ReportColor color, bool background)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        RowData& rowData = MutableRow(row).rowData;
        auto& colors = background ? rowData.bkColors : rowData.textColors;
        // The ranges are inclusive, hence right + 1.
        std::fill(colors.begin() + left, colors.begin() + right + 1, color);
    }
    // A background change also re-announces the foreground, since the default text colour on a
    // coloured field depends on it.
    emit dataChanged(index(firstRow, left), index(lastRow, right), background ? kColorRoles : kForegroundRoles);
}

void CReportModel::FillBackgrounds(const std::function<ReportColor(int, int)>& colorAt)
{
    if (m_rows.empty() || m_columns.empty())
        return;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        std::vector<ReportColor>& colors = m_rows[row]->rowData.bkColors;
        for (std::size_t column = 0; column < colors.size(); ++column)
            colors[column] = colorAt(static_cast<int>(row), static_cast<int>(column));
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), kColorRoles);
}

void CReportModel::Reorder(int first, const std::vector<int>& order)
{
    std::vector<int> newRowOf(order.size());
    for (std::size_t position = 0; position < order.size(); ++position)
        newRowOf[static_cast<std::size_t>(order[position] - first)] = first + static_cast<int>(position);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    ApplyPermutation(first, newRowOf);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CReportModel::ApplyPermutation(int first, const std::vector<int>& newRowOf)
{
    // Row pointers go to their new offsets in a temporary vector first, then back from first, so
    // no row overwrites one still to be moved. Callers run this between the two layout signals.
    std::vector<std::unique_ptr<ReportRow>> moved(newRowOf.size());
    for (std::size_t offset = 0; offset < newRowOf.size(); ++offset)
        moved[static_cast<std::size_t>(newRowOf[offset] - first)] =
            std::move(m_rows[static_cast<std::size_t>(first) + offset]);
    std::move(moved.begin(), moved.end(), m_rows.begin() + first);

    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from) {
        const int offset = old.row() - first;
        const bool moves = offset >= 0 && offset < static_cast<int>(newRowOf.size());
        // Persistent indexes inside the range take their row's new position in the same column;
        // the others stay as they are.
        to.append(moves ? index(newRowOf[static_cast<std::size_t>(offset)], old.column()) : old);
    }
    changePersistentIndexList(from, to);
}
