// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/filelist/main_window.h"

#include "core/platform/message_box.h"
#include "core/settings/encoder_settings.h"

#include "widgets/literal_text.h"
#include "widgets/menu_key.h"
#include "widgets/report_ctrl.h"

#include "gui/app/about_dialog.h"
#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/list_state.h"
#include "gui/filelist/status_pane.h"
#include "gui/settings/options_dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <map>

// Set by the constructor and cleared by the destructor, so it points at the window only while the
// window exists.
CNorvDlg* g_pMainDlg = nullptr;

namespace {

constexpr int kToolBarIconSize = 48;
constexpr int kListMargin = 2;
// Used once, by moveEvent: the layout is worked out again a second after the window first moves.
constexpr int kLayoutTimerMs = 1000;
// Sizes m_pStatusPanes and kStatusPaneNames; SplitStatusBar places exactly three panes.
constexpr int kStatusPaneCount = 3;

const QIcon& ApplicationIcon()
{
    // A function-local static, so the SVG is loaded on the first call and then shared by every
    // caller.
    static const QIcon icon(QStringLiteral(":/icons/quorbel.svg"));
    return icon;
}

// Table order is toolbar order, and through SetTabOrder also Tab order. Each id must have an entry
// in the constructor's commands map, because commands.at throws std::out_of_range for a missing
// one. The strings are only marked for translation here; AddToolBarButton translates them.
constexpr ToolBarButton kToolBarButtons[] = {
    {ID_FILE_ADDFILES, ":/icons/add_files.svg", QT_TRANSLATE_NOOP("CNorvDlg", "Add Files"),
     QT_TRANSLATE_NOOP("CNorvDlg", "Add audio files to the current file list")},
    {ID_CONVERT_ALL, ":/icons/quorbel.svg", QT_TRANSLATE_NOOP("CNorvDlg", "Convert all"),
     QT_TRANSLATE_NOOP("CNorvDlg", "Convert the files in the list")},
    {ID_OPTIONS, ":/icons/options.svg", QT_TRANSLATE_NOOP("CNorvDlg", "Options"),
     QT_TRANSLATE_NOOP("CNorvDlg", "Open the option dialog")},
    {ID_APP_ABOUT, ":/icons/about.svg", QT_TRANSLATE_NOOP("CNorvDlg", "About"),
     QT_TRANSLATE_NOOP("CNorvDlg", "About Quorbel")},
};

// The status bar's designed 25 pixels, taller with a larger font, so that its panes' texts are never cut.
int StatusBarHeight(const QWidget& window)
{
    // For example, a font 14 pixels high gives max(25, 25) = 25, and one 20 pixels high gives 31.
    return std::max(25, window.fontMetrics().height() + 11);
}

// Indexed by pane number and translated in CreateStatusBar, where each becomes its pane's
// accessible description.
const char* const kStatusPaneNames[kStatusPaneCount] = {QT_TRANSLATE_NOOP("CNorvDlg", "List totals"),
                                                        QT_TRANSLATE_NOOP("CNorvDlg", "Selection"),
                                                        QT_TRANSLATE_NOOP("CNorvDlg", "Settings")};

// Screen readers take a dialog for a passing question: the main window is told to them as the application's
// frame.
QAccessibleInterface* MainFrameAccessible(const QString&, QObject* object)
{
    // Returning null for any other object leaves that object to the other factories and Qt's
    // defaults.
    auto* window = qobject_cast<CNorvDlg*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

CNorvDlg::CNorvDlg(QWidget* parent)
    : CResizeDlg(parent), m_pList(new CReportCtrl(this)), m_pToolBar(new QToolBar(this)),
      m_pStatusBar(new QStatusBar(this)), m_pLoadingDlg(new CProcessing(this, *this))
{
    // The static runs its initializer once per process, so a second window does not install the
    // factory again; the comma expression only gives the static a value.
    [[maybe_unused]] static const bool bFrameAccessible = (QAccessible::installFactory(MainFrameAccessible), true);
    setWindowTitle(kAppTitle);
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(880, 540);
    m_pLoadingDlg->hide();
    g_pMainDlg = this;

    // The settings store tells its failures in boxes over this window from now on.
    platform::SetMessageBoxHandler([this](const QString& text, platform::MessageIcon icon) {
        ShowLiteralMessage(this, icon == platform::MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                           kAppTitle, text);
    });
    // Runs after the handler is installed, so a failure while reading the settings already shows
    // in a box.
    InitSettings();

    CreateStatusBar();
    CreateToolBar();
    m_pList->setAccessibleName(tr("Files"));

    m_pList->notifyWnd = this;
    m_pList->ownerRules = FileListRules();
    m_pList->SetExtendedStyle(kReportDoubleBuffer | kReportInfoTip | kReportHeaderDragDrop);
    LoadColumnLayout(*m_pList);
    // The image indices matter: 0 is the blank icon, 1 the up arrow and 2 the down arrow, as
    // SetHeaderArrows expects.
    m_headerIcons = {QIcon(), style()->standardIcon(QStyle::SP_ArrowUp), style()->standardIcon(QStyle::SP_ArrowDown)};
    m_pList->SetSmallImageList(&m_smallIcons);
    m_pList->SetHeaderImageList(&m_headerIcons);
    m_pList->SetSortable(true);
    LoadSortKeys(*m_pList);
    // While the list is being rewritten or loaded the selection pane is left alone; EndOfLoad and
    // the notice timer bring it up to date afterwards.
    connect(m_pList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (IsListFree())
            UpdateSelectionText();
    });

    m_pList->SetEditable(true);
    m_pList->AddEditableColumn(kColName);
    m_pList->SetShowTips(true);
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList, &QWidget::customContextMenuRequested, this, &CNorvDlg::OnContextMenu);
    connect(m_pList, &QAbstractItemView::doubleClicked, this, &CNorvDlg::OnDoubleClick);
    // Files dropped from a file manager land on the rows' area.
    m_pList->viewport()->setAcceptDrops(true);
    // The viewport filter handles drags and drops, and the list's own filter handles the menu
    // keys; eventFilter tells the two apart by the watched object.
    m_pList->viewport()->installEventFilter(this);
    m_pList->installEventFilter(this);

    // The toolbar's buttons and the keys trigger the same commands.
    std::map<int, QAction*> commands;
    commands[ID_FILE_ADDFILES] = AddCommand(QKeySequence(Qt::Key_F6), [this] { OnAddFiles(); });
    commands[ID_CONVERT_ALL] = AddCommand(QKeySequence(Qt::Key_F3), [this] { ConvertFiles(false); });
    // Shift+F3, Delete, F2 and Ctrl+A have keys only, so they are not put in the map the toolbar
    // reads.
    AddCommand(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { ConvertFiles(true); });
    commands[ID_OPTIONS] = AddCommand(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OnOptions(); });
    AddCommand(QKeySequence(Qt::Key_Delete), [this] { OnRemove(); });
    AddCommand(QKeySequence(Qt::Key_F2), [this] { OnRename(); });
    AddCommand(QKeySequence(Qt::CTRL | Qt::Key_A), [this] { OnSelectAll(); });
    // The desktop keeps the window menu to itself, so About gets the usual help key instead.
    commands[ID_APP_ABOUT] = AddCommand(QKeySequence(Qt::Key_F1), [this] { OnAbout(); });
    for (const ToolBarButton& button : kToolBarButtons)
        AddToolBarButton(*commands.at(button.id), button);
    // Must follow the toolbar buttons, because it walks the toolbar's actions to build the chain.
    SetTabOrder();
    // The list spans the width minus a 2-pixel margin on each side, for example 876 of 880, and
    // the height between the toolbar and the status bar.
    m_pList->setGeometry(kListMargin, m_pToolBar->height(), width() - 2 * kListMargin,
                         height() - StatusBarHeight(*this) - m_pToolBar->height());

    m_statusTimer.setSingleShot(true);
    connect(&m_statusTimer, &QTimer::timeout, this, &CNorvDlg::ShowListTotals);
    // Rows, the title of the last slice taken, and the end of a load all arrive here as signals
    // and are handled on the window thread.
    connect(&m_loader, &CFileLoader::rowLoaded, this, &CNorvDlg::AddLoadedRow);
    connect(&m_loader, &CFileLoader::sliceTaken, this,
            [this](const QString& lastPath) { m_pLoadingDlg->SetTitle(tr("Reading  ") + lastPath); });
    // A load that failed after a Cancel ends as cancelled, without the error box.
    connect(&m_loader, &CFileLoader::loadEnded, this,
            [this](bool bFailed) { EndLoad(bFailed && m_bLoading.load(std::memory_order_acquire) != 0); });
    m_layoutTimer.setSingleShot(true);
    connect(&m_layoutTimer, &QTimer::timeout, this, &CNorvDlg::RecalcLayout);
    m_noticeTimer.setSingleShot(true);
    // Runs kRepeatedNoticeMs after a repeated-files notice: pane 1 goes back to the selection text
    // unless a new load has begun.
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] {
        if (m_bLoading.load(std::memory_order_acquire) == 0)
            UpdateSelectionText();
    });

    OnInitDialog();
    HideSizeGrip();
    AddAnchor(m_pList, AnchorMode::Stretch, AnchorMode::Stretch);
    AddAnchor(m_pStatusBar, AnchorMode::Stretch, AnchorMode::Move);
    RecalcLayout();

    placementEntry = kMainPlacementEntry;
    try {
        // When no placement is stored the window opens maximized; if restoring throws, the current
        // placement is applied instead.
        if (!m_placementStore.RestorePlacement(*this, placementEntry, QStringLiteral("Position")))
            setWindowState(windowState() | Qt::WindowMaximized);
    } catch (const std::exception&) {
        m_placementStore.ApplyCurrentPlacement(*this);
    }
    connect(&m_endingTimer, &QTimer::timeout, this, &CNorvDlg::FollowEndingBatches);
    ShowSettingsSummary();
    m_pList->setFocus();
}

CNorvDlg::~CNorvDlg()
{
    // Stops any load and waits a bounded time for its thread before the rows are torn down.
    LetGoOfLoaderBeforeClose();
    // Each row's item data is a FileItemInfo that AddLoadedRow allocated with new; the list does
    // not free it, so the destructor deletes it row by row.
    for (int row = 0; row < m_pList->CountItems(RS_ANY); ++row)
        delete &RowInfo(*m_pList, row);
    platform::SetMessageBoxHandler(nullptr);
    g_pMainDlg = nullptr;
}

QAction* CNorvDlg::AddCommand(const QKeySequence& key, const std::function<void()>& handler)
{
    // The action has the window as parent and is added to it, so the shortcut works while the
    // window is active. Connecting with this as context drops the handler along with the window.
    auto* command = new QAction(this);
    command->setShortcut(key);
    connect(command, &QAction::triggered, this, handler);
    addAction(command);
    return command;
}

void CNorvDlg::CreateToolBar()
{
    m_pToolBar->setObjectName(QStringLiteral("toolBar"));
    m_pToolBar->setAccessibleName(tr("Toolbar"));
    m_pToolBar->setIconSize(QSize(kToolBarIconSize, kToolBarIconSize));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pToolBar->setMovable(false);
    m_pToolBar->setFloatable(false);
}

void CNorvDlg::AddToolBarButton(QAction& command, const ToolBarButton& button)
{
    command.setIcon(QIcon(QString::fromLatin1(button.iconPath)));
    command.setText(tr(button.name));
    command.setToolTip(tr(button.tooltip));
    m_pToolBar->addAction(&command);
    // Tool buttons take no focus by default; reachable with Tab they serve keyboard users too.
    m_pToolBar->widgetForAction(&command)->setFocusPolicy(Qt::TabFocus);
    // The height is refreshed from the size hint after each button, so it fits whatever buttons
    // are there so far.
    m_pToolBar->setGeometry(0, 0, width(), m_pToolBar->sizeHint().height());
}

void CNorvDlg::SetTabOrder()
{
    // Tab follows the screen from top to bottom: the toolbar's buttons, the list's headings, its rows, the
    // status panes.
    QList<QWidget*> chain;
    for (QAction* command : m_pToolBar->actions())
        chain << m_pToolBar->widgetForAction(command);
    chain << m_pList->horizontalHeader() << m_pList;
    for (CStatusPane* pane : m_pStatusPanes)
        chain << pane;
    // Each widget is linked to the next, which gives one chain from the first tool button to the
    // last status pane.
    for (qsizetype next = 1; next < chain.size(); ++next)
        setTabOrder(chain[next - 1], chain[next]);
}

void CNorvDlg::CreateStatusBar()
{
    // A status bar to screen readers too, which announce it by its role; the panes are placed by hand.
    m_pStatusBar->setObjectName(QStringLiteral("statusBar"));
    m_pStatusBar->setSizeGripEnabled(false);
    for (int pane = 0; pane < kStatusPaneCount; ++pane) {
        auto* label = new CStatusPane(m_pStatusBar);
        label->setAccessibleDescription(tr(kStatusPaneNames[pane]));
        m_pStatusPanes[pane] = label;
    }
    m_pStatusBar->setGeometry(0, height() - StatusBarHeight(*this), width(), StatusBarHeight(*this));
}

QLabel* CNorvDlg::StatusPane(int pane) const
{
    // No bounds check: pane must be 0 to 2.
    return m_pStatusPanes[pane];
}

void CNorvDlg::RecalcLayout()
{
    m_pStatusBar->setGeometry(0, height() - StatusBarHeight(*this), width(), StatusBarHeight(*this));
    // The toolbar keeps its position and only stretches to the window's right edge.
    m_pToolBar->setGeometry(m_pToolBar->x(), m_pToolBar->y(), width() - m_pToolBar->x(), m_pToolBar->height());
    SplitStatusBar();
}

void CNorvDlg::SplitStatusBar()
{
    // Pane 0 ends at a quarter of the bar, pane 1 at half of it, pane 2 takes the rest.
    const int barWidth = m_pStatusBar->width();
    // For example, a bar 801 pixels wide ends pane 0 at 200 and pane 1 at 400, so pane 2 gets 401.
    const int firstEnd = static_cast<int>(barWidth * 0.25);
    const int secondEnd = static_cast<int>(barWidth * 0.5);
    m_pStatusPanes[0]->setGeometry(0, 0, firstEnd, StatusBarHeight(*this));
    m_pStatusPanes[1]->setGeometry(firstEnd, 0, secondEnd - firstEnd, StatusBarHeight(*this));
    m_pStatusPanes[2]->setGeometry(secondEnd, 0, barWidth - secondEnd, StatusBarHeight(*this));
}

void CNorvDlg::resizeEvent(QResizeEvent* event)
{
    CResizeDlg::resizeEvent(event);
    RecalcLayout();
}

void CNorvDlg::moveEvent(QMoveEvent* event)
{
    CResizeDlg::moveEvent(event);
    // Only the first move arms the single-shot layout timer; later moves leave layout to
    // resizeEvent.
    if (m_bFirstMove) {
        m_bFirstMove = false;
        m_layoutTimer.start(kLayoutTimerMs);
    }
}

void CNorvDlg::ShowSettingsSummary()
{
    const QString summary = SettingsSummaryText();
    m_pStatusPanes[2]->setText(summary);
    m_pStatusPanes[2]->setToolTip(summary);
}

void CNorvDlg::OnOptions()
{
    // The callback refreshes pane 2 while the dialog is open; the refresh after exec covers both
    // OK and Cancel.
    COption options(this, [this] { ShowSettingsSummary(); });
    // Written at once as well as at the window's end, so that a session that ends by a signal or a crash
    // keeps what was chosen.
    if (options.exec() == QDialog::Accepted)
        SaveSettings();
    ShowSettingsSummary();
}

void CNorvDlg::OnAbout()
{
    CAboutDlg about(this);
    about.exec();
}

bool CNorvDlg::event(QEvent* event)
{
    // The report control's event codes are not QEvent::Type enumerators, so the type is compared
    // as an int.
    switch (static_cast<int>(event->type())) {
    case WM_REPORT_EDITCOMMITTED: {
        const auto* committed = static_cast<ReportEditCommittedEvent*>(event);
        OnEditCommitted(committed->Row(), committed->Column());
        return true;
    }
    case WM_REPORT_SORTED: {
        const auto* sorted = static_cast<ReportSortedEvent*>(event);
        SetHeaderArrows(sorted->Column(), sorted->Ascending());
        return true;
    }
    default: return CResizeDlg::event(event);
    }
}

bool CNorvDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pList)
        return FilterListKeys(event) || CResizeDlg::eventFilter(watched, event);
    if (watched != m_pList->viewport())
        return CResizeDlg::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // Drags are offered only when they carry URLs and the window is not closing. The event is
        // consumed either way, so the list never treats a drag as its own.
        if (drag->mimeData()->hasUrls() && m_bClosing == 0)
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        // Every URL is passed on; AddDroppedFiles keeps only those that have a local path.
        AddDroppedFiles(drop->mimeData()->urls());
        return true;
    }
    default: return CResizeDlg::eventFilter(watched, event);
    }
}

bool CNorvDlg::FilterListKeys(QEvent* event)
{
    // The menu key and Shift+F10 open the row menu at the focused row, where a right click would.
    bool bMenuKey = false;
    if (event->type() == QEvent::KeyPress) {
        bMenuKey = IsContextMenuKey(*static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::ContextMenu) {
        bMenuKey = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
    }
    if (!bMenuKey)
        return false;
    const QModelIndex current = m_pList->currentIndex();
    if (current.isValid()) {
        m_pList->scrollTo(current);
        OnContextMenu(m_pList->visualRect(current).center());
    }
    // Still consumed when there is no current row, so a menu key then opens no menu at all.
    return true;
}

void CNorvDlg::done(int nResult)
{
    CResizeDlg::done(nResult);
    // The list's state is saved once the dialog's own done has run.
    SaveListState(*m_pList);
}

void CNorvDlg::closeEvent(QCloseEvent* event)
{
    // The close box never closes the window directly: OnClose decides, and it ends through done.
    event->ignore();
    OnClose();
}

bool CNorvDlg::IsListFree() const
{
    // All three must hold: the list is not rewriting, no load is running, and the loading flag is
    // clear.
    return !m_pList->IsRewriting() && !IsLoading() && m_bLoading.load(std::memory_order_acquire) == 0;
}

void CNorvDlg::OnClose()
{
    // A load in progress keeps the window open; it ends with the load or its Cancel.
    if (m_bClosing != 0 || m_bLoading.load(std::memory_order_acquire) != 0)
        return;
    // Raising the loading flag keeps the list busy during shutdown, and m_bClosing turns away
    // later drags and repeated closes.
    m_bLoading.store(1, std::memory_order_release);
    m_bClosing = 1;
    SaveSettings();
    done(1);
}

void CNorvDlg::EndForQuit()
{
    // The order matters: the running batch ends first, then every other visible dialog is
    // rejected, and the load is stopped before the queued close.
    if (m_pRunningBatch)
        m_pRunningBatch->EndForQuit();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog && dialog != this && dialog->isVisible())
            dialog->reject();
    }
    StopLoad();
    // After the boxes' own loops have ended: the window closes from its own.
    QMetaObject::invokeMethod(this, &CNorvDlg::OnClose, Qt::QueuedConnection);
}

void CNorvDlg::keyPressEvent(QKeyEvent* event)
{
    // A key that SwallowEnterAndEscape takes never reaches the base dialog's handler.
    if (!SwallowEnterAndEscape(event))
        CResizeDlg::keyPressEvent(event);
}

void CNorvDlg::SetHeaderArrows(int column, int ascending)
{
    // Every column is first cleared to the blank image, so only the sorted column shows an arrow.
    for (int other = 0; other < m_pList->GetColumnCount(); ++other)
        m_pList->SetHeaderImage(other, 0, false);
    m_pList->SetHeaderImage(column, ascending != 0 ? 1 : 2, false);
}

std::unique_ptr<CNorvDlg> CreateMainWindow()
{
    return std::make_unique<CNorvDlg>();
}
