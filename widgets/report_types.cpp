// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/report_types.h"

#include <QtEndian>

namespace {

// One record is two int32 values of 4 bytes each.
constexpr int kRecordBytes = 8;

// Written little-endian whatever the host's byte order, so a profile written on one machine reads
// the same on another.
void AppendPair(QByteArray& bytes, std::int32_t first, std::int32_t second)
{
    char record[kRecordBytes];
    qToLittleEndian(first, record);
    qToLittleEndian(second, record + 4);
    bytes.append(record, kRecordBytes);
}

// The bytes from at through at + 3 must lie inside bytes; UnpackPairs only calls it where the
// whole 8-byte record fits.
std::int32_t ReadInt32(const QByteArray& bytes, qsizetype at)
{
    // Through the checked accessor rather than a pointer into the data, which the compiler cannot bound.
    const char raw[4] = {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
    return qFromLittleEndian<std::int32_t>(raw);
}

template <class Record, class Make>
auto UnpackPairs(const QByteArray& bytes, Make make)
{
    std::vector<Record> records;
    // Only whole records are read: 20 bytes give records at 0 and 8, and the last 4 bytes are
    // dropped; fewer than 8 bytes give an empty result.
    for (qsizetype at = 0; at + kRecordBytes <= bytes.size(); at += kRecordBytes)
        records.push_back(make(ReadInt32(bytes, at), ReadInt32(bytes, at + 4)));
    return records;
}

}  // namespace

QByteArray PackColumnLayout(const std::vector<ColumnLayoutEntry>& entries)
{
    QByteArray bytes;
    for (const ColumnLayoutEntry& entry : entries)
        AppendPair(bytes, entry.visible, entry.width);
    return bytes;
}

std::vector<ColumnLayoutEntry> UnpackColumnLayout(const QByteArray& bytes)
{
    return UnpackPairs<ColumnLayoutEntry>(bytes, [](std::int32_t visible, std::int32_t width) {
        return ColumnLayoutEntry{visible, width};
    });
}

QByteArray PackSortInfo(const QList<ColumnSortInfo>& keys)
{
    QByteArray bytes;
    // ascending goes out as it is stored, so any nonzero value comes back as that same value, not
    // as 1.
    for (const ColumnSortInfo& key : keys)
        AppendPair(bytes, key.column, key.ascending);
    return bytes;
}

QList<ColumnSortInfo> UnpackSortInfo(const QByteArray& bytes)
{
    const auto keys = UnpackPairs<ColumnSortInfo>(bytes, [](std::int32_t column, std::int32_t ascending) {
        return ColumnSortInfo{column, ascending};
    });
    // The decoded records keep their order in the QList, so the primary key stays first.
    return QList<ColumnSortInfo>(keys.begin(), keys.end());
}
