// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The reader stage, CConversionTask::Decode (defined in source_reader.cpp), runs on the caller's thread: the
// source through libsndfile, as 32-bit samples, masked for voice, into the pipeline's reader ring. It has
// no thread of its own, so no entry here besides its constants.

// For voice, the reader keeps the 10 most significant bits of every sample and clears the low 22.
inline constexpr std::uint32_t g_nSampleMask = 0xFFC00000u;

// Frames per block read from the source; a whole block must fit into the ring before it is read.
inline constexpr std::uint32_t kReaderBlockFrames = 4096;
