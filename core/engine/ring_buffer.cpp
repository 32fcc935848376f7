// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/ring_buffer.h"

// Process-wide reader and effects rings shared by counted holders: CreateSampleRings allocates
// them on the first call only, and DestroySampleRings frees them when the last holder lets go;
// surplus destroys do nothing.
SampleRing* g_pReaderRing = nullptr;
SampleRing* g_pEffectsRing = nullptr;

namespace {

int g_nRingHolders = 0;

}  // namespace

void CreateSampleRings()
{
    if (g_nRingHolders++ > 0)
        return;
    g_pReaderRing = new SampleRing(kSampleRingSize);
    g_pEffectsRing = new SampleRing(kSampleRingSize);
}

void DestroySampleRings()
{
    if (g_nRingHolders == 0 || --g_nRingHolders > 0)
        return;
    delete g_pEffectsRing;
    g_pEffectsRing = nullptr;
    delete g_pReaderRing;
    g_pReaderRing = nullptr;
}
