// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/batch/progress_window.h"

#include "core/batch/batch_summary.h"
#include "core/batch/log_format.h"
#include "core/platform/tick.h"
#include "core/settings/encoder_settings.h"

#include "widgets/design_scale.h"
#include "widgets/literal_text.h"
#include "widgets/theme_colors.h"

#include "gui/batch/log_model.h"
#include "gui/batch/value_label.h"
#include "gui/desktop/batch_notifier.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QUrl>

#include <array>
#include <memory>
#include <mutex>

const QString CConvProg::kPlacementSection = QStringLiteral("Position");
const QString CConvProg::kPlacementEntry = QStringLiteral("{104A7F6F-FFA3-4293-B808-9578D46FEC55}");

namespace {

QLabel* AddLabel(QWidget* parent, const CDesignScale& scale, const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(scale(x, y, width, 20));
    return label;
}

CValueLabel* AddValueLabel(QWidget* parent, const CDesignScale& scale, const QString& spokenCaption,
                           const QString& text, int x, int y, int width, const QString& name)
{
    auto* label = new CValueLabel(spokenCaption, text, parent);
    label->setGeometry(scale(x, y, width, 20));
    label->setObjectName(name);
    return label;
}

// A group's row of captions and values, each kept centred in the row as the window widens. The values are
// named after the row ("filePercent" … "batchEta") and stored through `values`.
void AddValueRow(CResizeDlg* dialog, const CDesignScale& scale, const QString& group, const QString& row, int y,
                 const std::array<CValueLabel**, 4>& values)
{
    struct Column {
        const char* caption;
        const char* name;
        const char* initial;
    };
    static constexpr Column kColumns[] = {{QT_TRANSLATE_NOOP("CConvProg", "Done:"), "Percent", "0.00%"},
                                          {QT_TRANSLATE_NOOP("CConvProg", "Speed:"), "Speed", "0.00x"},
                                          {QT_TRANSLATE_NOOP("CConvProg", "Elapsed:"), "Elapsed", "00:00:00"},
                                          {QT_TRANSLATE_NOOP("CConvProg", "ETA:"), "Eta", "00:00:00"}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int x = 22 + 150 * static_cast<int>(i);
        const QString caption = QCoreApplication::translate("CConvProg", kColumns[i].caption);
        QLabel* pCaption = AddLabel(dialog, scale, caption, x, y, 56);
        CValueLabel* pValue =
            AddValueLabel(dialog, scale, group + u' ' + caption, QString::fromLatin1(kColumns[i].initial), x + 56, y,
                          76, row + QString::fromLatin1(kColumns[i].name));
        dialog->AddAnchor(pCaption, AnchorMode::Centre, AnchorMode::Fixed);
        dialog->AddAnchor(pValue, AnchorMode::Centre, AnchorMode::Fixed);
        *values[i] = pValue;
    }
}

QString Speed(float seconds, float elapsed)
{
    return QString::asprintf(" %5.2fx", static_cast<double>(seconds / elapsed));
}

}  // namespace

CConvProg::CConvProg(std::shared_ptr<Batch> batch, QWidget* parent) : CResizeDlg(parent), m_pBatch(std::move(batch))
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    const QString source = tr("Source:");
    const QString destination = tr("Destination:");
    // Every caption and every text a button takes on in the course of a batch, in the user's language.
    const CDesignScale scale(fontMetrics(), 16,
                             {{tr("Done:"), 56},
                              {tr("Speed:"), 56},
                              {tr("Elapsed:"), 56},
                              {tr("ETA:"), 56},
                              {source, 80},
                              {destination, 80},
                              {QStringLiteral("00:00:00"), 76},
                              {QStringLiteral("100.00%"), 76},
                              {tr("Clear"), 66},
                              {tr("Pause"), 66},
                              {tr("Resume"), 66},
                              {tr("Open Dir"), 66},
                              {tr("Cancel"), 66},
                              {tr("Finish"), 66},
                              {tr("Close"), 66}});
    resize(scale(640), scale(480));

    const QString fileGroupTitle = tr("Current Progress");
    const QString batchGroupTitle = tr("Overall Progress");
    auto* fileGroup = new QGroupBox(fileGroupTitle, this);
    fileGroup->setGeometry(scale(10, 8, 620, 88));
    auto* batchGroup = new QGroupBox(batchGroupTitle, this);
    batchGroup->setGeometry(scale(10, 102, 620, 88));
    m_prgFile = new QProgressBar(this);
    m_prgFile->setGeometry(scale(22, 32, 596, 18));
    m_prgFile->setObjectName(QStringLiteral("fileBar"));
    m_prgFile->setAccessibleName(fileGroupTitle);
    m_prgBatch = new QProgressBar(this);
    m_prgBatch->setGeometry(scale(22, 126, 596, 18));
    m_prgBatch->setObjectName(QStringLiteral("batchBar"));
    m_prgBatch->setAccessibleName(batchGroupTitle);
    for (QProgressBar* bar : {m_prgFile, m_prgBatch}) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
    }

    AddValueRow(this, scale, fileGroupTitle, QStringLiteral("file"), 60,
                {&m_pFilePercent, &m_pFileSpeed, &m_pFileElapsed, &m_pFileEta});
    AddValueRow(this, scale, batchGroupTitle, QStringLiteral("batch"), 154,
                {&m_pBatchPercent, &m_pBatchSpeed, &m_pBatchElapsed, &m_pBatchEta});
    AddAnchor(m_pFilePercent, AnchorMode::Centre, AnchorMode::Fixed, kAnchorKeepBackground);

    AddLabel(this, scale, source, 10, 198, 80);
    AddLabel(this, scale, destination, 10, 220, 80);
    m_pSourcePath = AddValueLabel(this, scale, source, QString(), 92, 198, 538, QStringLiteral("sourcePath"));
    m_pDestPath = AddValueLabel(this, scale, destination, QString(), 92, 220, 538, QStringLiteral("destPath"));

    m_pLogModel = new CLogModel(this);
    m_lstLog = new QTableView(this);
    m_lstLog->setObjectName(QStringLiteral("log"));
    m_lstLog->setAccessibleName(tr("Log"));
    m_lstLog->setGeometry(scale(10, 248, 620, 184));
    m_lstLog->setModel(m_pLogModel);
    m_lstLog->setItemDelegate(new CLogDelegate(m_lstLog));
    m_lstLog->setShowGrid(false);
    // One Tab stop like any list: Tab leaves the log for the buttons instead of moving from cell to cell.
    m_lstLog->setTabKeyNavigation(false);
    m_lstLog->setWordWrap(false);
    m_lstLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstLog->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstLog->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* rows = m_lstLog->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(m_lstLog->fontMetrics().height() + 2);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = m_lstLog->horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    m_lstLog->setColumnWidth(0, 0);
    m_lstLog->setColumnWidth(1, scale(55));
    m_lstLog->setColumnWidth(2, scale(63));
    m_lstLog->setColumnWidth(3, scale(500));
    header->setSectionResizeMode(0, QHeaderView::Fixed);

    m_pClear = new QPushButton(tr("Clear"), this);
    m_pClear->setGeometry(scale(340, 442, 90, 28));
    m_pPause = new QPushButton(tr("Pause"), this);
    m_pPause->setGeometry(scale(440, 442, 90, 28));
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pCancel->setGeometry(scale(540, 442, 90, 28));
    m_pClear->setObjectName(QStringLiteral("clearButton"));
    m_pPause->setObjectName(QStringLiteral("pauseButton"));
    m_pCancel->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton* button : {m_pClear, m_pPause, m_pCancel}) {
        // Enter must not press a button: the window swallows it.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(m_pClear, &QPushButton::clicked, this, &CConvProg::OnClear);
    connect(m_pPause, &QPushButton::clicked, this, &CConvProg::OnPause);
    connect(m_pCancel, &QPushButton::clicked, this, &CConvProg::OnCancel);
    connect(&m_pollTimer, &QTimer::timeout, this, &CConvProg::OnPollTimer);

    OnInitDialog();
    for (QWidget* control :
         std::initializer_list<QWidget*>{fileGroup, batchGroup, m_prgFile, m_prgBatch, m_pSourcePath, m_pDestPath})
        AddAnchor(control, AnchorMode::Stretch, AnchorMode::Fixed);
    for (QWidget* button : {m_pClear, m_pPause, m_pCancel})
        AddAnchor(button, AnchorMode::Centre, AnchorMode::Move);
    AddAnchor(m_lstLog, AnchorMode::Stretch, AnchorMode::Stretch);
    placementEntry = kPlacementEntry;
    m_placementStore.RestorePlacement(*this, placementEntry, kPlacementSection);

    m_pBatch->AttachObserver(*this);
}

CConvProg::~CConvProg()
{
    // A batch whose window goes no longer runs; it ends on its own, holding everything its workers use.
    m_pBatch->Cancel();
    m_pBatch->DetachObserver();
}

void CConvProg::PostLog(const QString& line, int level)
{
    QCoreApplication::postEvent(this, new TextEvent(WM_CONVERT_LOG, line, QString(), level));
}

void CConvProg::PostDone()
{
    QCoreApplication::postEvent(this, new QEvent(WM_CONVERT_DONE));
}

void CConvProg::DeliverProgress(float filePercent, float batchPercent, bool synchronous)
{
    // With several files at once the window shows the oldest file whatever reports, so no encoder waits.
    if (!synchronous || m_bSeveralAtOnce) {
        QCoreApplication::postEvent(this, new ProgressEvent(filePercent, batchPercent, nullptr));
        return;
    }
    // The worker waits until the window has shown the values, but gives up once the batch has stopped:
    // a window that is cancelling is waiting for this very worker and handles no events meanwhile.
    const auto delivery = std::make_shared<ReportDelivery>();
    QCoreApplication::postEvent(this, new ProgressEvent(filePercent, batchPercent, delivery));
    std::unique_lock lock(delivery->mutex);
    while (!delivery->bDone && m_pBatch->IsRunning())
        delivery->signal.wait_for(lock, std::chrono::milliseconds(10));
}

void CConvProg::SetCaption(const QString& caption)
{
    QCoreApplication::postEvent(this, new TextEvent(kCaptionEvent, caption));
}

void CConvProg::SetFileLabels(const QString& source, const QString& dest)
{
    QCoreApplication::postEvent(this, new TextEvent(kFileLabelsEvent, source, dest));
}

void CConvProg::StartClockTimer()
{
    QCoreApplication::postEvent(this, new QEvent(kClockTimerEvent));
}

void CConvProg::PostErrorBox(const QString& text)
{
    QCoreApplication::postEvent(this, new TextEvent(kErrorBoxEvent, text));
}

bool CConvProg::event(QEvent* event)
{
    const auto type = event->type();
    if (type == WM_CONVERT_PROGRESS) {
        const auto* progress = static_cast<ProgressEvent*>(event);
        // Only the encoder's last report of a file waits for the window.
        OnProgress(progress->fFile, progress->fBatch, progress->pDelivery != nullptr);
    } else if (type == WM_CONVERT_LOG) {
        const auto* log = static_cast<TextEvent*>(event);
        AddLogLine(log->strFirst, log->nValue);
        ShowStoppedIfItStopped();
    } else if (type == WM_CONVERT_DONE) {
        ShowEnded(Ending::Finished);
    } else if (type == kCaptionEvent) {
        // The window may see a failure before the caption of the file that was posted ahead of it; the title
        // that tells how the batch ended stays.
        // With several files at once the title follows the oldest file in flight instead.
        if (!m_bEnded && !m_lstInFlight)
            setWindowTitle(static_cast<TextEvent*>(event)->strFirst);
    } else if (type == kFileLabelsEvent) {
        if (!m_lstInFlight) {
            m_pSourcePath->SetValue(static_cast<TextEvent*>(event)->strFirst);
            m_pDestPath->SetValue(static_cast<TextEvent*>(event)->strSecond);
        }
    } else if (type == kClockTimerEvent) {
        m_bFitLogColumn = !m_bEnded;
    } else if (type == kErrorBoxEvent) {
        ShowLiteralMessage(this, QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                           static_cast<TextEvent*>(event)->strFirst);
    } else {
        return CResizeDlg::event(event);
    }
    return true;
}

void CConvProg::showEvent(QShowEvent* event)
{
    CResizeDlg::showEvent(event);
    if (m_bStarted)
        return;
    m_bStarted = true;
    m_bSeveralAtOnce =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(m_pBatch->m_nJobs, 1)), m_pBatch->m_tasks.size()) > 1;
    if (m_bSeveralAtOnce)
        AddInFlightList();
    // The portal may show the inhibition against the window the user converts from.
    const QWidget* mainWindow = parentWidget() ? parentWidget()->window() : window();
    m_sleepInhibitor.parentWindow = PortalParentWindow(QGuiApplication::platformName(), mainWindow->winId());
    m_sleepInhibitor.Take();
    QCoreApplication::postEvent(this, new ProgressEvent(0, 0, nullptr));
    m_pollTimer.start(100);
    m_pBatch->Start(kBatchStartDelayMs);
}

void CConvProg::keyPressEvent(QKeyEvent* event)
{
    if (!SwallowEnterAndEscape(event))
        CResizeDlg::keyPressEvent(event);
}

void CConvProg::closeEvent(QCloseEvent* event)
{
    // The close box is the Cancel button.
    event->ignore();
    OnCancel();
}

void CConvProg::AddLogLine(const QString& text, int level)
{
    m_pLogModel->Append({NextLogNumberText(), LogTimeText(), text, level});
    // Only the new line is measured: the timer fits the column to the widest line without looking at them all.
    const QModelIndex added = m_pLogModel->index(m_pLogModel->rowCount() - 1, 3);
    m_nWidestLogLine = std::max(m_nWidestLogLine, m_lstLog->sizeHintForIndex(added).width());
    m_lstLog->scrollToBottom();
    if (level == kLogError)
        m_strLastErrorLine = text;
}

void CConvProg::OnClear()
{
    m_pLogModel->Clear();
    m_nWidestLogLine = 0;
}

void CConvProg::OnProgress(float filePercent, float batchPercent, bool bFinal)
{
    if (!m_pBatch->IsRunning()) {
        ShowStoppedIfItStopped();
        return;
    }
    const std::vector<FileInFlight> files = m_pBatch->FilesInFlight();
    if (!files.empty())
        m_fileClock = {files.front().startTick, files.front().secondsDone};
    if (m_lstInFlight && !ShowFilesInFlight(files, filePercent))
        return;
    static unsigned counter = 0;
    ++counter;
    filePercent = std::min(filePercent, 100.0f);
    batchPercent = std::min(batchPercent, 100.0f);
    m_pFilePercent->SetValue(FormatPercent(filePercent));
    m_pBatchPercent->SetValue(FormatPercent(batchPercent));
    m_prgBatch->setValue(static_cast<int>(batchPercent));
    m_prgFile->setValue(static_cast<int>(filePercent));
    m_launcherProgress.Show(batchPercent / 100.0);
    // About once a second while a file runs, and at its end, so that a short file does not leave the
    // clocks and speeds of its start behind.
    if (counter % 10 == 0 || bFinal)
        RefreshClocks(filePercent, batchPercent, bFinal);
}

void CConvProg::AddInFlightList()
{
    constexpr int kMostLines = 3;
    const int lines =
        std::min(static_cast<int>(std::min<std::size_t>(m_pBatch->m_nJobs, m_pBatch->m_tasks.size())) - 1, kMostLines);
    m_lstInFlight = new QListWidget(this);
    m_lstInFlight->setObjectName(QStringLiteral("filesInFlight"));
    m_lstInFlight->setAccessibleName(tr("Also converting"));
    m_lstInFlight->setSelectionMode(QAbstractItemView::NoSelection);
    const int height = lines * (m_lstInFlight->fontMetrics().height() + 4) + 2 * m_lstInFlight->frameWidth();
    // The list takes the top of the log's place; the log keeps the rest.
    const QRect log = m_lstLog->geometry();
    m_lstInFlight->setGeometry(log.left(), log.top(), log.width(), height);
    m_lstLog->setGeometry(log.left(), log.top() + height + 4, log.width(), log.height() - height - 4);
    m_lstInFlight->show();
    AddAnchor(m_lstInFlight, AnchorMode::Stretch, AnchorMode::Fixed);
    AddAnchor(m_lstLog, AnchorMode::Stretch, AnchorMode::Stretch);
    setTabOrder(m_lstInFlight, m_lstLog);
}

bool CConvProg::ShowFilesInFlight(const std::vector<FileInFlight>& files, float& filePercent)
{
    for (std::size_t line = 0; line + 1 < files.size(); ++line) {
        const FileInFlight& file = files[line + 1];
        const QString text =
            QStringLiteral("%1  %2").arg(QFileInfo(file.source).fileName(), FormatPercent(file.Percent()));
        if (static_cast<int>(line) < m_lstInFlight->count())
            m_lstInFlight->item(static_cast<int>(line))->setText(text);
        else
            m_lstInFlight->addItem(text);
    }
    while (m_lstInFlight->count() > std::max<int>(static_cast<int>(files.size()) - 1, 0))
        delete m_lstInFlight->takeItem(m_lstInFlight->count() - 1);
    if (files.empty())
        return false;

    const FileInFlight& oldest = files.front();
    filePercent = oldest.Percent();
    // The oldest file only ever moves on, so the title's number never goes back.
    if (oldest.task + 1 > m_nShownTask) {
        m_nShownTask = oldest.task + 1;
        if (!m_bEnded)
            setWindowTitle(tr("Converting %1/%2").arg(m_nShownTask).arg(m_pBatch->m_tasks.size()));
        m_pSourcePath->SetValue(oldest.source);
        m_pDestPath->SetValue(oldest.dest);
    }
    return true;
}

void CConvProg::RefreshClocks(float filePercent, float batchPercent, bool bFinal)
{
    // A final value counts at least a millisecond, as the log's own figures do.
    const std::uint32_t least = bFinal ? 1 : 0;
    const std::uint32_t now = platform::TickCount();
    const auto fileElapsed = static_cast<float>(std::max(now - m_fileClock.startTick, least)) / 1000.0f;
    const auto batchElapsed =
        static_cast<float>(std::max(now - m_pBatch->m_dwBatchStartTick.load(std::memory_order_relaxed), least)) /
        1000.0f;
    if (!bFinal && !(fileElapsed > 0.1f))
        return;
    m_pFileElapsed->SetValue(FormatHms(static_cast<std::int64_t>(fileElapsed)));
    if (filePercent > 0)
        m_pFileEta->SetValue(FormatHms(static_cast<std::int64_t>((100 - filePercent) * fileElapsed / filePercent)));
    m_pBatchElapsed->SetValue(FormatHms(static_cast<std::int64_t>(batchElapsed)));
    if (batchPercent > 0)
        m_pBatchEta->SetValue(FormatHms(static_cast<std::int64_t>((100 - batchPercent) * batchElapsed / batchPercent)));
    m_pFileSpeed->SetValue(Speed(m_fileClock.secondsDone, fileElapsed));
    m_pBatchSpeed->SetValue(Speed(m_pBatch->m_fBatchSecondsDone.load(std::memory_order_relaxed), batchElapsed));
}

void CConvProg::ShowEnded(Ending ending)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_bFitLogColumn = false;
    m_pBatch->Cancel();
    TellDesktopBatchEnded();
    if (m_lstInFlight)
        m_lstInFlight->clear();
    switch (ending) {
    case Ending::Finished: {
        m_pFilePercent->SetValue(QStringLiteral("100.00%"));
        m_prgFile->setValue(100);
        m_pBatchPercent->SetValue(QStringLiteral("100.00%"));
        m_prgBatch->setValue(100);
        // At 100 % both remaining times come out as "00:00:00".
        RefreshClocks(100, 100, true);
        m_pPause->setEnabled(true);
        m_pPause->setText(tr("Open Dir"));
        m_pCancel->setText(tr("Finish"));
        setWindowTitle(tr("Finished Converting"));
        AddLogLine(tr("Finished converting, all done"), kLogInfo);
        const auto files = m_pBatch->m_tasks.size();
        if (CBatchNotifier::Unattended())
            CBatchNotifier::Notify(
                (files == 1 ? tr("Finished converting %1 file") : tr("Finished converting %1 files")).arg(files),
                g_encoderSettings.DesDir, OutcomeCounts());
        break;
    }
    case Ending::Stopped:
        m_pPause->setText(tr("Open Dir"));
        m_pCancel->setText(tr("Close"));
        setWindowTitle(tr("Conversion Stopped"));
        // The failing file's error lines are still on their way: the notification names the last of them once
        // the batch has ended (OnPollTimer).
        m_bStoppedNoticePending = CBatchNotifier::Unattended();
        break;
    case Ending::Cancelled:
        m_pPause->setEnabled(false);
        m_pCancel->setEnabled(false);
        setWindowTitle(tr("Aborting, Please Wait..."));
        break;
    }
}

void CConvProg::ShowStoppedIfItStopped()
{
    if (m_bStarted && !m_pBatch->IsRunning())
        ShowEnded(Ending::Stopped);
}

QString CConvProg::OutcomeCounts() const
{
    const BatchCounts counts = CountOutcomes(m_pBatch->Results(), m_pBatch->m_skipped.size());
    return counts.IsWorthTelling() ? SummaryText(counts) : QString();
}

void CConvProg::TellDesktopBatchEnded()
{
    m_launcherProgress.Clear();
    m_sleepInhibitor.Release();
}

void CConvProg::OnPause()
{
    if (!m_pBatch->IsRunning()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(g_encoderSettings.DesDir));
        return;
    }
    m_pBatch->SetPaused(!m_pBatch->IsPaused());
    m_pPause->setText(m_pBatch->IsPaused() ? tr("Resume") : tr("Pause"));
    if (m_pBatch->IsPaused())
        m_sleepInhibitor.Release();
    else
        m_sleepInhibitor.Take();
}

void CConvProg::OnCancel()
{
    if (!m_pBatch->IsRunning()) {
        done(0);
        return;
    }
    // The encoder holds still while the question is open; No leaves the batch as it was, paused or not.
    const bool bWasPaused = m_pBatch->IsPaused();
    m_pBatch->SetPaused(true);
    const auto answer = QMessageBox::question(this, QGuiApplication::applicationDisplayName(),
                                              tr("Do You Want to Cancel?"), QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        // The batch may have ended while the question was open; a finished or stopped window stays as it is.
        if (m_pBatch->IsRunning() && !bWasPaused) {
            m_pBatch->SetPaused(false);
            m_pPause->setText(tr("Pause"));
        }
        return;
    }
    Abort();
}

void CConvProg::EndForQuit()
{
    if (m_pBatch->IsRunning())
        Abort();
    else
        done(0);
}

void CConvProg::Abort()
{
    ShowEnded(Ending::Cancelled);
    // Usually every file in flight is closed and tagged within this wait; one that is not goes on ending
    // after the window, held by its batch.
    m_pBatch->Wait(kCancelWaitMs);
    done(0);
}

void CConvProg::OnPollTimer()
{
    ++m_nPollTicks;
    ShowStoppedIfItStopped();
    if (m_bFitLogColumn && m_nPollTicks % 10 == 0)
        m_lstLog->setColumnWidth(3, std::max(m_nWidestLogLine, m_lstLog->horizontalHeader()->sectionSizeHint(3)));
    if (m_bStoppedNoticePending && m_pBatch->HasEnded()) {
        m_bStoppedNoticePending = false;
        CBatchNotifier::Notify(m_strLastErrorLine, g_encoderSettings.DesDir, OutcomeCounts());
    }
}
