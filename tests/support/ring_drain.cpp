// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ring_drain.h"

CRingDrain::CRingDrain(SampleRing& ring) : m_ring(ring)
{
    // The thread drains reader 0, at most 65536 samples per pass.
    m_thread = std::thread([this] {
        std::vector<int> block(65536);
        for (;;) {
            // The flag is read before the ring, so after Finish the thread makes at least one more
            // pass and stops only once a pass finds nothing. Samples written before the stop are
            // still collected.
            const bool stopping = m_bStop.load(std::memory_order_acquire);
            const std::uint32_t n = m_ring.Read(block.data(), std::min<std::uint32_t>(m_ring.Available(0), 65536), 0);
            m_samples.insert(m_samples.end(), block.begin(), block.begin() + n);
            if (n == 0 && stopping)
                return;
            if (n == 0)
                std::this_thread::yield();
        }
    });
}

CRingDrain::~CRingDrain()
{
    // Joining here keeps the thread from running on after the ring reference and the vector are
    // gone.
    if (m_thread.joinable())
        Finish();
}

std::vector<int> CRingDrain::Finish()
{
    m_bStop.store(true, std::memory_order_release);
    m_thread.join();
    return std::move(m_samples);
}
