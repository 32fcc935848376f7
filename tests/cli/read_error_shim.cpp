// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a program under test, it makes reads of one file fail as a failing disk does: every read
// at or past QUORBEL_SHIM_EIO_AFTER bytes of the file QUORBEL_SHIM_EIO_FILE ends in EIO, and a read that
// would cross that offset stops at it. Other files read as usual.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace {

using ReadCall = ssize_t (*)(int, void*, size_t);

bool IsTheFailingFile(int descriptor)
{
    const char* failing = std::getenv("QUORBEL_SHIM_EIO_FILE");
    if (!failing)
        return false;
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length < 0)
        return false;
    target[length] = '\0';
    return std::strcmp(target, failing) == 0;
}

}  // namespace

extern "C" ssize_t read(int descriptor, void* buffer, size_t count)
{
    static const auto real = reinterpret_cast<ReadCall>(dlsym(RTLD_NEXT, "read"));
    if (IsTheFailingFile(descriptor)) {
        const char* after = std::getenv("QUORBEL_SHIM_EIO_AFTER");
        const off_t limit = after ? std::strtoll(after, nullptr, 10) : 0;
        const off_t offset = ::lseek(descriptor, 0, SEEK_CUR);
        if (offset >= limit) {
            errno = EIO;
            return -1;
        }
        if (offset >= 0 && static_cast<off_t>(count) > limit - offset)
            count = static_cast<size_t>(limit - offset);
    }
    return real(descriptor, buffer, count);
}
