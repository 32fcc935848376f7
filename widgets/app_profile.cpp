// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/app_profile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace {

QString ProfileKey(const QString& section, const QString& entry)
{
    // For an executable "/usr/bin/conv.bin", section "Options" and entry "Width", the key is
    // "conv/Options/Width"; an empty entry gives "conv/Options".
    QString strKey = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u'/' + section;
    if (!entry.isEmpty())
        strKey += u'/' + entry;
    return strKey;
}

QVariant GetProfileValue(const QString& section, const QString& entry)
{
    return QSettings().value(ProfileKey(section, entry));
}

bool WriteProfileValue(const QString& section, const QString& entry, const QVariant& value)
{
    QSettings settings;
    settings.setValue(ProfileKey(section, entry), value);
    // Flushes to storage now, so the status reports whether the write reached it.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

std::optional<QByteArray> GetProfileBinary(const QString& section, const QString& entry)
{
    const QVariant value = GetProfileValue(section, entry);
    // Any stored value that is not a byte array, or no value at all, gives nullopt.
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

bool WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& bytes)
{
    return WriteProfileValue(section, entry, bytes);
}

int GetProfileInt(const QString& section, const QString& entry, int nDefault)
{
    bool bOk = false;
    // A missing value or one that does not convert to int makes bOk false, so the default is
    // returned.
    const int nValue = GetProfileValue(section, entry).toInt(&bOk);
    return bOk ? nValue : nDefault;
}

bool WriteProfileInt(const QString& section, const QString& entry, int nValue)
{
    return WriteProfileValue(section, entry, nValue);
}
