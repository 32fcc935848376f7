// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// Writes a sound file with libsndfile; `format` is a full libsndfile format (container | subtype).
// Integer samples are full-scale 32-bit values, as libsndfile scales them to the subtype.
void WriteSoundFile(const QString& path, int format, int channels, int rate, const std::vector<int>& samples);
void WriteSoundFile(const QString& path, int format, int channels, int rate, const std::vector<double>& samples);

struct Tone {
    double hz;
    double amplitude;  // of full scale
};

// A 16-bit WAV file with one sine tone per channel.
void WriteToneFile(const QString& path, int rate, const std::vector<Tone>& channels, double seconds);

// A 16-bit PCM WAV file whose samples are a hole in the file, so that a four-minute file costs nothing to
// write; for tests that read headers only. With `fileBytes` above the natural size, a JUNK chunk before the
// data pads it to that size.
void WriteSparseWav(const QString& path, int rate, int channels, qint64 frames, qint64 fileBytes = 0);
