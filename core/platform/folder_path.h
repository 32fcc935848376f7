// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Creates the folder and whichever of its parents are missing. 1 when the folder exists afterwards.
int CreateFolderPath(const QString& path);

// The WAV files (".wav" in any letter case) in `folder` and in all its sub-folders, sorted by path. A link to
// a folder is followed once: a folder reached again, through a loop or a second link, is not read again.
// `stopped`, when given, is asked before each folder is read; once it holds, the search ends with what it
// has found.
QStringList FindWavFiles(const QString& folder, const std::function<bool()>& stopped = {});

// Where a file found under `root` goes below an output folder: the folders between them, ending in "/", or
// nothing for a file directly in `root`.
QString SubFolderOf(const QString& root, const QString& file);
