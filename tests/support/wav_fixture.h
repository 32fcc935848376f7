// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>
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

// A RIFF chunk: its id, its size and the payload, padded to an even size.
QByteArray RiffChunk(const QByteArray& id, const QByteArray& payload);
// Appends a chunk to a RIFF file and grows the RIFF size to match, as a tagger would. False when the file is
// no RIFF file or cannot be rewritten.
bool AppendRiffChunk(const QString& path, const QByteArray& chunk);
// A LIST INFO chunk with the fields' bytes as given (id, text), each ended by a NUL.
using InfoFields = std::vector<std::pair<QByteArray, QByteArray>>;
QByteArray InfoListChunk(const InfoFields& fields);
