// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lame_enc/lame_enc.h"

// The encoder module's entries as a caller reaches them: by name, through the caller's own lookup (the
// platform's module entry, or dlsym). A missing entry stays null.
struct LameEntries {
    BEINITSTREAM beInitStream = nullptr;
    BEENCODECHUNKFLOATS16NI beEncodeChunkFloatS16NI = nullptr;
    BEDEINITSTREAM beDeinitStream = nullptr;
    BECLOSESTREAM beCloseStream = nullptr;
    BEWRITEVBRHEADER beWriteVBRHeader = nullptr;
    BEWRITEINFOTAG beWriteInfoTag = nullptr;  // optional
    BESTREAMFORMAT beStreamFormat = nullptr;  // optional

    bool HasRequired() const
    {
        return beInitStream && beEncodeChunkFloatS16NI && beDeinitStream && beCloseStream && beWriteVBRHeader;
    }
    bool HasAll() const { return HasRequired() && beWriteInfoTag && beStreamFormat; }
};

// `lookup(name)` gives the address of the module's entry `name`, or null.
template <typename Lookup>
LameEntries ResolveLameEntries(Lookup lookup)
{
    const auto resolve = [&lookup]<typename Entry>(const char* name, Entry& entry) {
        entry = reinterpret_cast<Entry>(lookup(name));
    };
    LameEntries entries;
    resolve("beInitStream", entries.beInitStream);
    resolve("beEncodeChunkFloatS16NI", entries.beEncodeChunkFloatS16NI);
    resolve("beDeinitStream", entries.beDeinitStream);
    resolve("beCloseStream", entries.beCloseStream);
    resolve("beWriteVBRHeader", entries.beWriteVBRHeader);
    resolve("beWriteInfoTag", entries.beWriteInfoTag);
    resolve("beStreamFormat", entries.beStreamFormat);
    return entries;
}
