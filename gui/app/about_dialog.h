// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class CHyperLink;

// The about box: the program's icon, name and version, and its home page as a link. OK, Escape, the title
// bar's close box and Alt+F4 all close it.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

private:
    CHyperLink* m_pHomepage;
};
