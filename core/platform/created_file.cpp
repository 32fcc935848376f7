// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/created_file.h"

#include "core/platform/native_path.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

CreatedFile::~CreatedFile()
{
    Close();
}

bool CreatedFile::Create(const QString& path)
{
    Close();
    // O_EXCL fails on any existing name, a dangling link included; O_NOFOLLOW refuses a link; the
    // umask trims 0666.
    const int descriptor =
        ::open(NarrowPath(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        // close may overwrite errno, so the fstat reason is kept for the caller.
        const int error = errno;
        ::close(descriptor);
        errno = error;
        return false;
    }
    // Device and inode identify the file for IsNamedBy after its name changes.
    m_nDescriptor = descriptor;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    return true;
}

QString CreatedFile::DescriptorPath() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_nDescriptor);
}

bool CreatedFile::IsNamedBy(const QString& path) const
{
    struct stat info {};
    // lstat does not follow a link, so a link to this file fails S_ISREG.
    return IsOpen() && ::lstat(NarrowPath(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_dev == m_device && info.st_ino == m_inode;
}

void CreatedFile::Close()
{
    if (m_nDescriptor >= 0)
        ::close(m_nDescriptor);
    // Reset, so a second Close or the destructor closes nothing.
    m_nDescriptor = -1;
}

}  // namespace platform
