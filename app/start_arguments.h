// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

#include <optional>

// What the command line of `quorbel` asks for.
struct StartArguments {
    std::optional<int> exitCode;  // set when the program ends at once: after the help, the version or a usage error
    QList<QUrl> files;  // the files and folders to add, absolute
};

// Reads `arguments` (the program's name first). Prints the help or the version to standard output, and a usage
// error or a path that does not exist to standard error; relative paths are taken from the working folder.
StartArguments ReadStartArguments(const QStringList& arguments);
