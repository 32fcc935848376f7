// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/literal_text.h"

#include <QLabel>

QString LiteralMarkup(const QString& text)
{
    // Escaped, in a paragraph so that it is taken as markup even when it holds no tag, keeping every space and
    // line break and never wrapping, as a plain tip does.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

void ShowLiterally(QLabel& label)
{
    label.setTextFormat(Qt::PlainText);
}

void ShowLiteralMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                        const QString& informativeText)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setInformativeText(informativeText);
    box.setTextFormat(Qt::PlainText);
    // The informative text has a label of its own, which guesses markup whatever the box's format.
    for (QLabel* label : box.findChildren<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        ShowLiterally(*label);
    box.exec();
}
