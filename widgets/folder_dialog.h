// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Lets the user choose a folder in the desktop's own folder dialog and gives back its path. The desktop's
// dialog is what users know, and a sandboxed install can reach folders only through it (the portal);
// where the desktop offers none, Qt shows its widget dialog instead. Tests that drive the dialog's parts
// switch on Qt::AA_DontUseNativeDialogs, so that they meet Qt's widget dialog on every desktop.
class CFolderDialog {
public:
    // The browse flags the callers pass. kBifReturnOnlyFsDirs keeps the desktop's dialog to local folders;
    // every dialog is the resizable kind that kBifNewDialogStyle asks for; kBifEditBox shows the widget
    // dialog's box for typing a folder name (the desktop's dialog keeps its own way of typing a path).
    static constexpr unsigned kBifReturnOnlyFsDirs = 0x01;
    static constexpr unsigned kBifEditBox = 0x10;
    static constexpr unsigned kBifNewDialogStyle = 0x40;

    static constexpr int kResultOk = 1;
    static constexpr int kResultCancel = 2;
    static constexpr int kResultNoPath = -1;  // the chosen item is no folder on disk

    // The initial folder is kept whole: Linux paths go far beyond the 259 characters of a fixed buffer,
    // and a shortened path would name another folder.
    CFolderDialog(const QString& title, const QString& initialFolder, QWidget* parent, unsigned flags);

    // Runs the dialog modally over the parent. On kResultOk folderPath holds the chosen folder, without a
    // trailing "/" unless it is the root; on the other results folderPath is left as it was.
    int DoModal();

    QString folderPath;

private:
    QString m_strTitle;
    QString m_strInitialFolder;
    QWidget* m_pParent;
    unsigned m_nFlags;
};
