// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Carries the tags of a WAV file into the MP3 made from it, as an ID3v2.4 tag in UTF-8 before the MP3's
// first frame (the LAME Info frame stays the first audio frame). The embedded ID3 chunk gives every frame it
// has; RIFF INFO fills in title, artist, album, date, track, genre and comment where it has none. INFO text
// is UTF-8 when it is valid UTF-8, Windows-1252 otherwise. A source without tags, or in a container other
// than RIFF WAVE (RF64, Wave64), leaves the MP3 untouched.
// The MP3 is replaced whole or not at all: the empty string when done, else why the tags were not written,
// with the MP3 as it was. Any thread; sources and MP3s of other calls may be read and written meanwhile.
QString CopySourceTags(const QString& wavPath, const QString& mp3Path);
