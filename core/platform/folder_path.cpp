// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/folder_path.h"

#include "core/platform/native_path.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <set>
#include <string>

#include <sys/stat.h>

namespace {

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int CreateFolderPath(const QString& path)
{
    std::string buffer = platform::NarrowPath(path).toStdString();
    if (buffer.empty() || buffer.size() >= PATH_MAX)
        return 0;
    const std::size_t end = buffer.size();
    std::size_t cut = end;
    bool descending = false;
    for (;;) {
        if (::mkdir(buffer.c_str(), 0777) != 0) {
            // On the way down the parent exists, so "not found" there (a mount that refuses folders, as
            // /proc does, or a parent removed meanwhile) is a failure: climbing again would never end.
            if (errno == ENOENT && !descending) {
                // Climb to the parent: cut the path at the separator before the current cut.
                const std::size_t separator = cut == 0 ? std::string::npos : buffer.rfind('/', cut - 1);
                if (separator == std::string::npos || separator == 0)
                    return 0;
                cut = separator;
                buffer[cut] = '\0';  // the levels below stay in the buffer for the way down
                continue;
            }
            // Something that is not a folder standing in the way counts as failure, not as success.
            if (errno != EEXIST || !IsFolder(buffer.c_str()))
                return 0;
        }
        if (cut == end)
            return 1;
        descending = true;
        buffer[cut] = '/';
        cut = buffer.find('\0', cut);
        if (cut == std::string::npos)
            cut = end;
    }
}

namespace {

void CollectWavFiles(const QString& folder, std::set<QString>& seenFolders, QStringList& files,
                     const std::function<bool()>& stopped)
{
    if ((stopped && stopped()) || !seenFolders.insert(QFileInfo(folder).canonicalFilePath()).second)
        return;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            CollectWavFiles(entry.filePath(), seenFolders, files, stopped);
        else if (entry.isFile() && entry.suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) == 0)
            files.append(entry.filePath());
    }
}

}  // namespace

QStringList FindWavFiles(const QString& folder, const std::function<bool()>& stopped)
{
    std::set<QString> seenFolders;
    QStringList files;
    CollectWavFiles(folder, seenFolders, files, stopped);
    std::sort(files.begin(), files.end());
    return files;
}

QString SubFolderOf(const QString& root, const QString& file)
{
    const QString relative = QDir(root).relativeFilePath(file);
    return relative.left(relative.lastIndexOf(u'/') + 1);
}
