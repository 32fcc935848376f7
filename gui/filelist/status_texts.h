// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The texts of the main window's first two status panes.
// Pane 0: "%d file(s)   %.2f MB   %02d:%02d:%02d", or "No file" without rows.
QString TotalsText(int fileCount, double sizeMB, double duration);
// Pane 1: "%d file(s) selected, %.2f MB   %02d:%02d:%02d", or "No file selected".
QString SelectionText(int selected, double sizeMB, double duration);
