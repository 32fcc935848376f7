// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// One pane of the main window's status bar: a sunken text that keyboard users can tab to, showing a focus
// frame while it has the focus so that they see where they are.
class CStatusPane : public QLabel {
    Q_OBJECT

public:
    explicit CStatusPane(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
