// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QToolBar>
#include <QWidget>

// The width a push button like `button` asks for to show `text`: more than a button of one letter asks for
// only when the text needs it, so a narrow button of a short sign ("...") does not count.
inline int TextWidthOf(const QPushButton& button, const QString& text)
{
    QPushButton probe(text);
    probe.setStyle(button.style());
    probe.setFont(button.font());
    const int width = probe.sizeHint().width();
    probe.setText(QStringLiteral("x"));
    return width > probe.sizeHint().width() ? width : 0;
}

// The texts of a shown window that do not fit where they are drawn: labels narrower than their text,
// push buttons and lists narrower than their texts ask for (the toolbar shows icons only), group titles and list
// headings wider than their frame or column. Each entry names the widget and the text.
inline QStringList CutOffTexts(const QWidget& window)
{
    QStringList cut;
    const auto note = [&cut](const QWidget* widget, const QString& text) {
        cut << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), text);
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A label that shows its whole text as its tooltip may shorten it.
            const QString text = label->text();
            if (!text.isEmpty() && !label->wordWrap() && label->toolTip() != text &&
                label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width())
                note(label, text);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            if (!button->text().isEmpty() && TextWidthOf(*button, button->text()) > button->width())
                note(button, button->text());
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            if (list->sizeHint().width() > list->width())
                note(list, list->currentText());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title =
                group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            if (title.right() > group->rect().right())
                note(group, group->title());
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                    continue;
                const QString text = header->model()->headerData(section, header->orientation()).toString();
                QStyleOptionHeader option;
                option.initFrom(header);
                option.text = text;
                option.section = section;
                const QSize needed =
                    header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
                if (!text.isEmpty() && needed.width() > header->sectionSize(section))
                    note(header, text);
            }
        }
    }
    return cut;
}
