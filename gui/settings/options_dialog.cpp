// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/settings/options_dialog.h"

#include "core/engine/mp3_encoder.h"
#include "core/settings/encoder_settings.h"

#include "widgets/folder_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Starts with a blank like the other list items; QT_TRANSLATE_NOOP only marks the text under the
// COption context, and tr() translates it when the lists are filled.
const char* const kAutomaticItem = QT_TRANSLATE_NOOP("COption", " Automatic (Fastest & Optimal Way, Recommended)");

// The numbers are written out rather than formatted: their blanks line them up in a proportional font,
// which no single field width does. One item per kSampleRates entry after Automatic, so a position is the
// stored index.
constexpr std::array<std::u16string_view, kSampleRates.size() - 1> kFrequencyNumbers{
    u"  8000", u"11025", u"12000", u"16000", u"22050", u"24000", u"32000", u"44100", u"48000"};
// Positions 0, 1 and 2 are Automatic, Mono and Stereo, the stored LameChannel values;
// ShowFormatNote reads position 1 as mono.
const std::array<const char*, 3> kChannelItems{kAutomaticItem, QT_TRANSLATE_NOOP("COption", " Mono"),
                                               QT_TRANSLATE_NOOP("COption", " Stereo")};

// In the order of the stored value: 0 stops the batch, 1 goes on.
const std::array<const char*, 2> kOnFailureItems{QT_TRANSLATE_NOOP("COption", "Stop the batch"),
                                                 QT_TRANSLATE_NOOP("COption", "Skip it and go on")};

// Minimum width, in pixels, of the frequency list's open popup; the popup may thus be wider than
// the closed box.
constexpr int kFrequencyPopupWidth = 256;

// Translates in the COption context, the same one the QT_TRANSLATE_NOOP marks name, so the marked
// texts find their translations.
template <std::size_t N>
void FillList(QComboBox* list, const std::array<const char*, N>& items)
{
    for (const char* item : items)
        list->addItem(COption::tr(item));
}

// A list without a selection (its stored index was outside the table) leaves its setting as it was.
void TakeSelection(const QComboBox* list, std::int16_t& field)
{
    if (list->currentIndex() >= 0)
        field = static_cast<std::int16_t>(list->currentIndex());
}

}  // namespace

// Builds and lays out every control, then OnInitDialog fills the lists from the settings;
// `showSettingsSummary` is kept for Reset and may be empty, which OnReset checks.
COption::COption(QWidget* parent, std::function<void()> showSettingsSummary)
    : QDialog(parent), m_showSettingsSummary(std::move(showSettingsSummary))
{
    setWindowTitle(tr("Options"));

    auto* folderCaption = new QLabel(tr("Output Folder:"), this);
    folderCaption->setObjectName(QStringLiteral("folderCaption"));
    m_pFolderEdit = new QLineEdit(this);
    m_pFolderEdit->setObjectName(QStringLiteral("folderEdit"));
    m_pFolderEdit->setEnabled(false);  // the folder is picked with the browse button, never typed
    // At least 40 average characters wide so a path is readable at first; the row's stretch lets
    // it grow beyond that with the dialog.
    m_pFolderEdit->setMinimumWidth(m_pFolderEdit->fontMetrics().averageCharWidth() * 40);
    folderCaption->setBuddy(m_pFolderEdit);
    m_pBrowse = new QPushButton(QStringLiteral("..."), this);
    m_pBrowse->setObjectName(QStringLiteral("browseButton"));
    m_pBrowse->setAccessibleName(tr("Specify the Output Folder"));  // "..." says nothing when read aloud
    // Fixed at three times the width of its text, so the button does not stretch with the row.
    m_pBrowse->setFixedWidth(m_pBrowse->fontMetrics().horizontalAdvance(m_pBrowse->text()) * 3);

    auto* group = new QGroupBox(tr("Encoder Settings"), this);
    group->setObjectName(QStringLiteral("encoderGroup"));
    // The frequency and bit rate captions start empty; OnInitDialog sets their texts each time it
    // runs.
    m_pFreqCaption = new QLabel(group);
    m_pFreqCaption->setObjectName(QStringLiteral("freqCaption"));
    m_cmbFreq = new QComboBox(group);
    m_cmbFreq->setObjectName(QStringLiteral("freqList"));
    auto* channelCaption = new QLabel(tr("Channel Mode:"), group);
    channelCaption->setObjectName(QStringLiteral("channelCaption"));
    m_cmbChannel = new QComboBox(group);
    m_cmbChannel->setObjectName(QStringLiteral("channelList"));
    m_pBitsCaption = new QLabel(group);
    m_pBitsCaption->setObjectName(QStringLiteral("bitsCaption"));
    m_cmbBits = new QComboBox(group);
    m_cmbBits->setObjectName(QStringLiteral("bitsList"));
    auto* note = new QLabel(tr("NOTE: The Bitrate is Estimated  for Stereo 44100 Hz."), group);
    note->setObjectName(QStringLiteral("note"));
    auto* processingCaption = new QLabel(tr("Processing:"), group);
    processingCaption->setObjectName(QStringLiteral("processingCaption"));
    m_cmbProcessing = new QComboBox(group);
    m_cmbProcessing->setObjectName(QStringLiteral("processingList"));
    processingCaption->setBuddy(m_cmbProcessing);
    m_pFormatNote = new QLabel(group);
    m_pFormatNote->setObjectName(QStringLiteral("formatNote"));
    m_pFormatNote->setWordWrap(true);
    // Hidden until ShowFormatNote finds that the encoder would use another rate or bit rate than
    // the one chosen.
    m_pFormatNote->hide();
    m_pFreqCaption->setBuddy(m_cmbFreq);
    channelCaption->setBuddy(m_cmbChannel);
    m_pBitsCaption->setBuddy(m_cmbBits);

    auto* failureCaption = new QLabel(tr("When a file fails:"), this);
    failureCaption->setObjectName(QStringLiteral("failureCaption"));
    m_cmbOnFailure = new QComboBox(this);
    m_cmbOnFailure->setObjectName(QStringLiteral("failureList"));
    failureCaption->setBuddy(m_cmbOnFailure);

    auto* filesAtOnceCaption = new QLabel(tr("Files converted at once:"), this);
    filesAtOnceCaption->setObjectName(QStringLiteral("filesAtOnceCaption"));
    m_cmbFilesAtOnce = new QComboBox(this);
    m_cmbFilesAtOnce->setObjectName(QStringLiteral("filesAtOnceList"));
    filesAtOnceCaption->setBuddy(m_cmbFilesAtOnce);

    m_pReset = new QPushButton(tr("Reset"), this);
    m_pReset->setObjectName(QStringLiteral("resetButton"));
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName(QStringLiteral("okButton"));
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pCancel->setObjectName(QStringLiteral("cancelButton"));

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderCaption);
    folderRow->addWidget(m_pFolderEdit, 1);
    folderRow->addWidget(m_pBrowse);
    auto* rows = new QGridLayout(group);
    rows->addWidget(m_pFreqCaption, 0, 0);
    rows->addWidget(m_cmbFreq, 0, 1);
    rows->addWidget(channelCaption, 1, 0);
    rows->addWidget(m_cmbChannel, 1, 1);
    rows->addWidget(m_pBitsCaption, 2, 0);
    rows->addWidget(m_cmbBits, 2, 1);
    rows->addWidget(processingCaption, 3, 0);
    rows->addWidget(m_cmbProcessing, 3, 1);
    rows->addWidget(note, 4, 0, 1, 2);
    rows->addWidget(m_pFormatNote, 5, 0, 1, 2);
    rows->setColumnStretch(1, 1);
    // How the batch runs, under the encoder's settings.
    auto* batchRows = new QGridLayout;
    batchRows->addWidget(failureCaption, 0, 0);
    batchRows->addWidget(m_cmbOnFailure, 0, 1);
    batchRows->addWidget(filesAtOnceCaption, 1, 0);
    batchRows->addWidget(m_cmbFilesAtOnce, 1, 1);
    batchRows->setColumnStretch(1, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_pReset);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_pOk);
    buttonRow->addWidget(m_pCancel);
    auto* root = new QVBoxLayout(this);
    root->addLayout(folderRow);
    root->addWidget(group);
    root->addLayout(batchRows);
    root->addStretch(1);
    root->addLayout(buttonRow);

    // The chain starts at the browse button because the disabled folder edit takes no focus; it
    // then runs through the lists in layout order to the buttons.
    setTabOrder(m_pBrowse, m_cmbFreq);
    setTabOrder(m_cmbFreq, m_cmbChannel);
    setTabOrder(m_cmbChannel, m_cmbBits);
    setTabOrder(m_cmbBits, m_cmbProcessing);
    setTabOrder(m_cmbProcessing, m_cmbOnFailure);
    setTabOrder(m_cmbOnFailure, m_cmbFilesAtOnce);
    setTabOrder(m_cmbFilesAtOnce, m_pReset);
    setTabOrder(m_pReset, m_pOk);
    setTabOrder(m_pOk, m_pCancel);

    connect(m_pBrowse, &QPushButton::clicked, this, &COption::OnBrowse);
    connect(m_pReset, &QPushButton::clicked, this, &COption::OnReset);
    // Only these three lists affect the format note; processing, failure handling and files at
    // once do not.
    for (QComboBox* list : {m_cmbFreq, m_cmbChannel, m_cmbBits})
        connect(list, &QComboBox::currentIndexChanged, this, &COption::ShowFormatNote);
    connect(m_pOk, &QPushButton::clicked, this, &COption::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &COption::reject);

    // The connections are in place already, so clearing and filling the lists in OnInitDialog also
    // call ShowFormatNote; OnInitDialog calls it once more itself after the frequency, channel and
    // bit rate are set.
    OnInitDialog();
}

// Reads the stored settings from g_encoderSettings; nothing is written back before accept or
// Reset.
void COption::OnInitDialog()
{
    const EncoderSettings& s = g_encoderSettings;
    m_pBrowse->setEnabled(true);
    m_pFolderEdit->setText(s.DesDir);

    // Clearing first lets Reset run this again; without it each list would hold its items twice.
    for (QComboBox* list : {m_cmbFreq, m_cmbChannel, m_cmbBits, m_cmbProcessing, m_cmbOnFailure, m_cmbFilesAtOnce})
        list->clear();
    m_cmbFreq->view()->setMinimumWidth(kFrequencyPopupWidth);
    m_pFreqCaption->setText(tr("Sampling Frequency:"));
    m_pBitsCaption->setText(tr("Bits per Second:"));

    // Automatic is position 0, then one item per rate, so a position is the stored Freq index into
    // kSampleRates: " 8000 Hertz" is position 1 and "44100 Hertz" position 8.
    m_cmbFreq->addItem(tr(kAutomaticItem));
    for (const std::u16string_view number : kFrequencyNumbers)
        m_cmbFreq->addItem(tr(" %1 Hertz").arg(QStringView(number)));
    FillList(m_cmbChannel, kChannelItems);
    FillList(m_cmbOnFailure, kOnFailureItems);
    // In the order of the stored value.
    for (const bool fullQuality : {false, true})
        m_cmbProcessing->addItem(ProcessingText(fullQuality));
    // Position 0 is Automatic and position n means n files at once, for n from 1 to
    // kMostFilesAtOnce, so the position is the stored FilesAtOnce value.
    m_cmbFilesAtOnce->addItem(tr("Automatic (one per processor)"));
    for (int files = 1; files <= kMostFilesAtOnce; ++files)
        m_cmbFilesAtOnce->addItem(QString::number(files));
    for (const std::int16_t kbps : kBitrates)
        m_cmbBits->addItem(tr("%1 kbits per second").arg(kbps, 4));

    // An index outside a list leaves it without a selection rather than showing a wrong value.
    m_cmbFreq->setCurrentIndex(s.Freq);
    m_cmbChannel->setCurrentIndex(s.LameChannel);
    m_cmbBits->setCurrentIndex(s.LameBits);
    // Called once the frequency, channel and bit rate are all set, since the note depends on all
    // three.
    ShowFormatNote();
    m_cmbProcessing->setCurrentIndex(s.Processing);
    m_cmbOnFailure->setCurrentIndex(s.KeepGoing);
    m_cmbFilesAtOnce->setCurrentIndex(s.FilesAtOnce);
}

void COption::ShowFormatNote()
{
    const int freq = m_cmbFreq->currentIndex();
    const int bits = m_cmbBits->currentIndex();
    std::optional<Mp3StreamFormat> real;
    // Automatic (0), no selection (-1) or a bit rate outside kBitrates give no prediction; `real`
    // then stays empty and the note is hidden.
    if (freq > 0 && freq < static_cast<int>(kSampleRates.size()) && bits >= 0 &&
        bits < static_cast<int>(kBitrates.size())) {
        // An automatic channel mode is taken as stereo, as the bit rate's note says.
        const std::uint32_t channels = m_cmbChannel->currentIndex() == 1 ? 1 : 2;
        real = PredictStreamFormat(kSampleRates[static_cast<std::size_t>(freq)], channels,
                                   kBitrates[static_cast<std::size_t>(bits)]);
    }
    // An empty `real` makes bDiffers false before the kSampleRates and kBitrates lookups, so they
    // never run with `freq` or `bits` out of range.
    const bool bDiffers = real &&
        (real->sampleRate != kSampleRates[static_cast<std::size_t>(freq)] ||
         static_cast<int>(real->bitrateKbps) != kBitrates[static_cast<std::size_t>(bits)]);
    if (bDiffers)
        m_pFormatNote->setText(tr("With these choices the MP3 files get %1 Hz at %2 kbit/s.")
                                   .arg(real->sampleRate)
                                   .arg(real->bitrateKbps));
    // Hiding the note when it does not apply also takes any text left from an earlier choice out
    // of view.
    m_pFormatNote->setVisible(bDiffers);
}

void COption::OnBrowse()
{
    // Starts at the folder the box shows, which is the one picked last in this dialog, if any.
    CFolderDialog dlg(tr("Specify the Output Folder"), m_pFolderEdit->text(), this,
                      CFolderDialog::kBifReturnOnlyFsDirs | CFolderDialog::kBifEditBox |
                          CFolderDialog::kBifNewDialogStyle);
    // On any result but OK the box keeps the folder it showed.
    if (dlg.DoModal() == CFolderDialog::kResultOk)
        m_pFolderEdit->setText(dlg.folderPath);
}

void COption::accept()
{
    const QString folder = m_pFolderEdit->text();
    // An empty folder shows the error and returns without closing, leaving every setting untouched
    // and the dialog open for another try.
    if (folder.isEmpty()) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), tr("Invalidate Output Folder!"));
        return;
    }
    EncoderSettings& s = g_encoderSettings;
    // The stored folder always ends with a slash: "/music/out" is saved as "/music/out/", and
    // "/music/out/" stays as it is.
    s.DesDir = folder.endsWith(u'/') ? folder : folder + u'/';
    // Apart from Reset, only this path writes the settings; Cancel goes to reject and leaves
    // g_encoderSettings as it was.
    TakeSelection(m_cmbFreq, s.Freq);
    TakeSelection(m_cmbChannel, s.LameChannel);
    TakeSelection(m_cmbBits, s.LameBits);
    TakeSelection(m_cmbProcessing, s.Processing);
    TakeSelection(m_cmbOnFailure, s.KeepGoing);
    TakeSelection(m_cmbFilesAtOnce, s.FilesAtOnce);
    // The base accept comes last, so the dialog closes as Accepted only after the new values are
    // stored.
    QDialog::accept();
}

void COption::OnReset()
{
    // Any answer but Yes, closing the box included, leaves the settings and the dialog as they
    // were.
    if (QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), tr("Reset ALL Options, Are You Sure?"),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    ResetSettings();
    // Refills the folder and every list from the reset settings, so the dialog shows what is now
    // stored.
    OnInitDialog();
    // The reset is in force already, so the main window shows it now, not when the dialog closes.
    if (m_showSettingsSummary)
        m_showSettingsSummary();
}
