// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/folder_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace {

QString AbsoluteFolder(const QString& folder)
{
    return folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// A folder that does not exist yet (the output folder is created by the first conversion) opens the
// dialog at its deepest existing parent, so the user starts near it rather than at the root.
QString NearestExistingFolder(QString folder)
{
    if (folder.isEmpty())
        return QDir::rootPath();
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

}  // namespace

CFolderDialog::CFolderDialog(const QString& title, const QString& initialFolder, QWidget* parent, unsigned flags)
    : m_strTitle(title), m_strInitialFolder(initialFolder), m_pParent(parent), m_nFlags(flags)
{
}

int CFolderDialog::DoModal()
{
    QFileDialog dlg(m_pParent, m_strTitle);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);  // after the mode, which resets it
    if (m_nFlags & kBifReturnOnlyFsDirs)
        dlg.setSupportedSchemes({QStringLiteral("file")});

    const QString initial = AbsoluteFolder(m_strInitialFolder);
    if (QFileInfo(initial).isDir() && !QDir(initial).isRoot()) {
        // Shown among its siblings with its name in the name box, so choosing at once keeps it.
        dlg.setDirectory(QFileInfo(initial).absolutePath());
        dlg.selectFile(initial);
    } else {
        dlg.setDirectory(NearestExistingFolder(initial));
    }

    if (!(m_nFlags & kBifEditBox)) {
        // Only Qt's widget dialog has these parts, named by Qt; without the box the folder is chosen in the
        // list alone.
        for (const QString& name : {QStringLiteral("fileNameLabel"), QStringLiteral("fileNameEdit")}) {
            if (auto* part = dlg.findChild<QWidget*>(name))
                part->hide();
        }
    }

    if (dlg.exec() != QDialog::Accepted)
        return kResultCancel;
    // A desktop's dialog can hand back a place that is no local folder, such as a network location.
    const QUrl chosenUrl = dlg.selectedUrls().value(0);
    const QFileInfo chosen(chosenUrl.toLocalFile());
    if (!chosenUrl.isLocalFile() || !chosen.isDir())
        return kResultNoPath;
    folderPath = QDir::cleanPath(chosen.absoluteFilePath());
    return kResultOk;
}
