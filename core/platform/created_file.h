// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <sys/types.h>

namespace platform {

// A file this process created under a name, held by the descriptor the creation gave. Whatever another
// program later does with the name (renames it, replaces it by a link), the descriptor still leads to this
// file; before the name is used again (to rename over it, to remove it) it is checked to still name it.
// One thread at a time.
class CreatedFile {
public:
    CreatedFile() = default;
    ~CreatedFile();
    CreatedFile(const CreatedFile&) = delete;
    CreatedFile& operator=(const CreatedFile&) = delete;

    // Creates `path` exclusively, readable and writable, without following a link at the name. False with
    // errno set when it cannot; a file held before is closed first.
    bool Create(const QString& path);
    bool IsOpen() const { return m_nDescriptor >= 0; }
    int Descriptor() const { return m_nDescriptor; }
    // A path that opens this very file whatever has become of its name (on Linux, through /proc).
    QString DescriptorPath() const;
    // Whether `path` names this file now: the same device and inode, not a link to it.
    bool IsNamedBy(const QString& path) const;
    void Close();

private:
    int m_nDescriptor = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

}  // namespace platform
