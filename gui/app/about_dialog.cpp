// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/about_dialog.h"

#include "widgets/hyperlink.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kHomePageUrl = QStringLiteral("https://quorbel.brellum.com/");
// The icon's side in pixels, used both for the label's fixed size and for the pixmap asked of the
// icon, so the pixmap fills the label exactly.
constexpr int kIconSize = 32;

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Quorbel"));

    auto* pIcon = new QLabel(this);
    pIcon->setFixedSize(kIconSize, kIconSize);
    // An icon that cannot be loaded leaves an empty space, not a broken box.
    pIcon->setPixmap(QIcon(QStringLiteral(":/icons/quorbel.svg")).pixmap(kIconSize, kIconSize));

    auto* pName = new QLabel(QStringLiteral("Quorbel"), this);
    auto* pCaption = new QLabel(tr("Homepage:"), this);
    m_pHomepage = new CHyperLink(kHomePageUrl, this);
    m_pHomepage->setObjectName(QStringLiteral("homepageLink"));
    m_pHomepage->SetURL(kHomePageUrl);
    // A mnemonic in the caption's translated text would move focus to the link.
    pCaption->setBuddy(m_pHomepage);

    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* pText = new QVBoxLayout;
    pText->addWidget(pName);
    // The version line is added only when the application has a version set; an empty version
    // leaves no line at all.
    if (const QString strVersion = QCoreApplication::applicationVersion(); !strVersion.isEmpty())
        pText->addWidget(new QLabel(tr("Version %1").arg(strVersion), this));
    auto* pLinkRow = new QHBoxLayout;
    pLinkRow->addWidget(pCaption);
    pLinkRow->addWidget(m_pHomepage);
    pLinkRow->addStretch();
    pText->addLayout(pLinkRow);
    pText->addStretch();

    auto* pLayout = new QGridLayout(this);
    // Icon and OK button are aligned to the top, so they stay level with the name while the text
    // column is taller.
    pLayout->addWidget(pIcon, 0, 0, Qt::AlignTop);
    pLayout->addLayout(pText, 0, 1);
    pLayout->addWidget(pOk, 0, 2, Qt::AlignTop);
    pLayout->setHorizontalSpacing(16);
    // The dialog takes exactly its layout's size hint and cannot be resized; a longer translation
    // or version widens it.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    // Starting on OK keeps keyboard focus off the link.
    pOk->setFocus();
}
