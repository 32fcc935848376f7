// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/filelist/problem_files_box.h"

#include "widgets/literal_text.h"

#include "gui/filelist/main_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the heading, the scrolling list of lines and the OK button top to bottom; the box opens
// 560 by 300 and can be resized with its grip, so a long list can be widened or lengthened by the
// user.
CProblemFilesBox::CProblemFilesBox(QWidget* parent, const QString& heading,
                                   const QList<std::pair<QString, QString>>& files)
    : QDialog(parent)
{
    setWindowTitle(kAppTitle);
    setSizeGripEnabled(true);

    QStringList lines;
    // With an empty `files` the text stays empty and only the heading and OK show.
    for (const auto& [path, reason] : files)
        lines << QStringLiteral("%1: %2").arg(path, reason);
    // Read-only text rather than a label: the user can scroll it, select it and copy the paths.
    auto* pFiles = new QPlainTextEdit(lines.join(u'\n'), this);
    pFiles->setReadOnly(true);
    // Without wrapping each file keeps to one line, so a long path scrolls sideways instead of
    // running into the next file's line.
    pFiles->setLineWrapMode(QPlainTextEdit::NoWrap);
    pFiles->setAccessibleName(tr("Files and reasons"));

    auto* pHeading = new QLabel(heading, this);
    pHeading->setWordWrap(true);
    ShowLiterally(*pHeading);
    pHeading->setBuddy(pFiles);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* pOk = pButtons->button(QDialogButtonBox::Ok);
    pOk->setDefault(true);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pHeading);
    pLayout->addWidget(pFiles);
    pLayout->addWidget(pButtons);
    resize(560, 300);
    // OK is both the default button and the focus, so Enter or Space closes the box at once.
    pOk->setFocus();
}
