// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <functional>

struct ToolResult {
    int exitCode = -1;  // -1 when the program could not be run or did not exit normally
    bool timedOut = false;  // it was still running at the bound and was killed
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end with plain fork and exec, which the sanitizers follow (QProcess's own way of
// starting children confuses ThreadSanitizer in the parent). Output is collected through files. A program
// still running after `bound` is killed, so that a hang fails the caller instead of stopping it. When
// `interruptWhen` is given, it is asked while the program runs, and once it holds the program gets
// `interruptSignal`: SIGINT as from a user's Ctrl+C, or another such as a terminal's SIGHUP. When
// `interruptAgainWhen` is given too, it is asked with the standard error written so far once the program has
// taken the first signal, and once it holds the program gets the signal a second time.
ToolResult RunTool(const QString& program, const QStringList& arguments,
                   std::chrono::milliseconds bound = std::chrono::minutes(5),
                   const std::function<bool()>& interruptWhen = {}, int interruptSignal = SIGINT,
                   const std::function<bool(const QByteArray& err)>& interruptAgainWhen = {});
