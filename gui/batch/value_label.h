// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/literal_text.h"

#include <QLabel>
#include <QString>

#include <utility>

// A value that a screen reader hears with the caption it sits beside and the group it sits in ("Current
// Progress Done: 45.00%"), where the screen shows the value alone beside its caption.
class CValueLabel : public QLabel {
public:
    CValueLabel(QString spokenCaption, const QString& value, QWidget* parent)
        : QLabel(parent), m_strSpokenCaption(std::move(spokenCaption))
    {
        ShowLiterally(*this);  // values are file names and paths, too
        SetValue(value);
    }

    void SetValue(const QString& value)
    {
        setText(value);
        setAccessibleName(QStringLiteral("%1 %2").arg(m_strSpokenCaption, value.trimmed()).trimmed());
    }

private:
    const QString m_strSpokenCaption;
};
