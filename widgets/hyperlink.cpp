// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/hyperlink.h"

#include "widgets/focus_frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QUrl>

namespace {

// Interval of the hover timer. Each 100 ms tick checks whether the pointer is still over the link,
// because a leave event can be missed.
constexpr int kHoverTimerMs = 100;
// How long HtmlHandlerCommand waits for the xdg-mime query. After that it kills the query and
// treats the handler as missing.
constexpr int kHandlerQueryMs = 5000;

// Result codes of GotoURL, in the shell's numbering: above 32 is success.
constexpr int kOpenSucceeded = 33;
// Failure codes that OpenWithHtmlHandler returns. Each one has an entry in kErrorMessages, so
// ErrorText finds a message for it.
constexpr int kOutOfResources = 0;
constexpr int kFileNotFound = 2;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;

// One failure code with its untranslated text. QT_TRANSLATE_NOOP only marks the text, so the
// translation happens at lookup in ErrorText.
struct ErrorMessage {
    int nCode;
    const char* pszText;
};

// ErrorText searches this table from the top, so order does not matter, and with a repeated code
// the first entry would win. Codes not listed fall to the "Unknown Error" message.
constexpr ErrorMessage kErrorMessages[] = {
    {0, QT_TRANSLATE_NOOP("CHyperLink", "The operating system is out\nof memory or resources.")},
    {2, QT_TRANSLATE_NOOP("CHyperLink", "The specified file was not found.")},
    {3, QT_TRANSLATE_NOOP("CHyperLink", "The specified path was not found.")},
    {5, QT_TRANSLATE_NOOP("CHyperLink", "The operating system denied\naccess to the specified file.")},
    {8, QT_TRANSLATE_NOOP("CHyperLink", "There was not enough memory to complete the operation.")},
    {11, QT_TRANSLATE_NOOP("CHyperLink", "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).")},
    {26, QT_TRANSLATE_NOOP("CHyperLink", "A sharing violation occurred. ")},
    {27, QT_TRANSLATE_NOOP("CHyperLink", "The filename association is\nincomplete or invalid.")},
    {28, QT_TRANSLATE_NOOP("CHyperLink", "The DDE transaction could not\nbe completed because the request timed out.")},
    {29, QT_TRANSLATE_NOOP("CHyperLink", "The DDE transaction failed.")},
    {30,
     QT_TRANSLATE_NOOP(
         "CHyperLink",
         "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.")},
    {31, QT_TRANSLATE_NOOP("CHyperLink", "There is no application associated\nwith the given filename extension.")},
    {32, QT_TRANSLATE_NOOP("CHyperLink", "The specified dynamic-link library was not found.")},
};

// Turns a failing result code into the translated message that OnClicked puts in its warning box.
// For example, 2 gives "The specified file was not found.", while 40 gives "Unknown Error (40)
// occurred.".
QString ErrorText(int nResult)
{
    for (const ErrorMessage& message : kErrorMessages) {
        if (message.nCode == nResult)
            return CHyperLink::tr(message.pszText);
    }
    return CHyperLink::tr("Unknown Error (%1) occurred.").arg(nResult);
}

// The function-local static holds the one process-wide replacement opener, built on first use, so
// SetOpener and GotoURL always share the same object. It starts empty, which GotoURL treats as
// "use the real opener".
CHyperLink::Opener& ReplacedOpener()
{
    static CHyperLink::Opener opener;
    return opener;
}

// Undoes the escapes of a desktop entry's string values.
QString UnescapeDesktopValue(const QString& value)
{
    QString strOut;
    strOut.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value.at(i);
        // A lone backslash at the very end has nothing after it to unescape, so it is kept as it
        // is.
        if (ch != u'\\' || i + 1 == value.size()) {
            strOut += ch;
            continue;
        }
        // Only \s, \n, \t and \r have a meaning. A backslash before any other character, including
        // a second backslash, yields that character alone.
        switch (value.at(++i).unicode()) {
        case u's': strOut += u' '; break;
        case u'n': strOut += u'\n'; break;
        case u't': strOut += u'\t'; break;
        case u'r': strOut += u'\r'; break;
        default: strOut += value.at(i); break;
        }
    }
    return strOut;
}

// The Exec line of a desktop entry's main group; empty when it has none.
QString DesktopExecLine(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty Exec line, which HtmlHandlerCommand then reports as no
    // handler.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool bMainGroup = false;
    while (!file.atEnd()) {
        const QString strLine = QString::fromUtf8(file.readLine()).trimmed();
        if (strLine.startsWith(u'[')) {
            // Each group header resets the flag, so Exec keys in action groups after the main
            // group are never taken.
            bMainGroup = strLine == u"[Desktop Entry]";
            continue;
        }
        const qsizetype nEquals = strLine.indexOf(u'=');
        // nEquals > 0 skips lines with no '=' or starting with one. The key is compared after
        // trimming, so "Exec = app %u" also matches.
        if (bMainGroup && nEquals > 0 && QStringView(strLine).left(nEquals).trimmed() == u"Exec")
            return UnescapeDesktopValue(strLine.mid(nEquals + 1).trimmed());
    }
    return {};
}

bool IsTargetFieldCode(QChar ch)
{
    // The field codes for a URL or file, single (%u, %f) or list (%U, %F): the places where the
    // handler takes the target.
    return ch == u'u' || ch == u'U' || ch == u'f' || ch == u'F';
}

// The handler's command line up to where it expects the target: before the first target field code that
// stands in double quotes (cut before its opening quote), else before the first one, else all of it.
QString CutBeforeTargetField(const QString& exec)
{
    qsizetype nFirst = -1;
    // The loop stops one character before the end because each check reads the character after the
    // '%'.
    for (qsizetype i = 0; i + 1 < exec.size(); ++i) {
        if (exec.at(i) != u'%')
            continue;
        if (exec.at(i + 1) == u'%') {  // an escaped percent sign
            // Stepping over the second '%' keeps "%%u" from being read as a field code.
            ++i;
            continue;
        }
        if (!IsTargetFieldCode(exec.at(i + 1)))
            continue;
        // With `app --new "%u"`, the quotes sit at i-1 and i+2, so the cut gives `app --new ` and
        // drops the quoted code whole. This leaves no unmatched quote for splitCommand.
        if (i > 0 && i + 2 < exec.size() && exec.at(i - 1) == u'"' && exec.at(i + 2) == u'"')
            return exec.left(i - 1);
        // Only the first unquoted code is remembered, and scanning goes on because a later quoted
        // code takes precedence.
        if (nFirst < 0)
            nFirst = i;
    }
    // For "browser %U --x" the result is "browser ": everything from the first code on is dropped,
    // later arguments included.
    return nFirst < 0 ? exec : exec.left(nFirst);
}

// Program and arguments of the default HTML handler, the target last; empty when there is no handler.
QStringList HtmlHandlerCommand(const QString& target)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    // On timeout the query is killed and waited for before returning, so the QProcess is not
    // destroyed while it still runs.
    if (!query.waitForFinished(kHandlerQueryMs)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    // Only the first line of output is taken as the desktop id. Empty output means no default
    // handler.
    const QString strDesktopId = QString::fromUtf8(query.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
    if (strDesktopId.isEmpty())
        return {};
    const QString strEntry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, strDesktopId);
    if (strEntry.isEmpty())
        return {};

    QStringList command;
    // The cut Exec line is split as a quoted command line. The target field codes are already
    // gone, and the loop drops the remaining ones.
    for (QString& strArg : QProcess::splitCommand(CutBeforeTargetField(DesktopExecLine(strEntry)))) {
        // The other field codes (icon, name, entry path) have nothing to stand for here.
        if (strArg.size() == 2 && strArg.at(0) == u'%' && strArg.at(1).isLetter())
            continue;
        // Escaped percent signs become single ones only after the field codes are dropped, so
        // "%%f" ends up as the literal text "%f".
        command << strArg.replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    // A cut that leaves nothing, as when Exec begins with the field code or is missing, counts as
    // no handler.
    if (command.isEmpty())
        return {};
    // The target is appended as a single argument, so spaces in it never split it.
    command << target;
    return command;
}

int OpenWithHtmlHandler(const QString& target)
{
    QStringList command = HtmlHandlerCommand(target);
    if (command.isEmpty())
        return kNoAssociation;
    const QString strProgram = command.takeFirst();
    const QString strPath = QStandardPaths::findExecutable(strProgram);
    if (strPath.isEmpty()) {
        const QFileInfo info(strProgram);
        return info.isAbsolute() && info.exists() ? kAccessDenied : kFileNotFound;
    }
    return QProcess::startDetached(strPath, command) ? kOpenSucceeded : kOutOfResources;
}

}  // namespace

// Tells assistive tools that the label is a link, named by its text and described by its target, and lets
// them press it.
class CHyperLinkAccessible : public QAccessibleWidget {
public:
    // The Link role makes assistive tools announce the label as a link rather than as plain text.
    explicit CHyperLinkAccessible(CHyperLink* pLink) : QAccessibleWidget(pLink, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const CHyperLink* pLink = Link();
        if (t == QAccessible::Name && pLink->accessibleName().isEmpty())
            return pLink->text();
        if (t == QAccessible::Description && pLink->accessibleDescription().isEmpty())
            return pLink->GetURL();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.linked = true;
        st.traversed = Link()->m_bVisited;
        return st;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            Link()->OnClicked();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    // The factory builds this interface only for CHyperLink objects, so the widget is always one.
    CHyperLink* Link() const { return static_cast<CHyperLink*>(widget()); }
};

namespace {

QAccessibleInterface* HyperLinkAccessibleFactory(const QString& key, QObject* object)
{
    auto* pLink = qobject_cast<CHyperLink*>(object);
    if (pLink && key == QLatin1StringView(CHyperLink::staticMetaObject.className()))
        return new CHyperLinkAccessible(pLink);
    return nullptr;
}

}  // namespace

// Delegates with empty text, so Attach leaves both the text and the target empty until SetURL or
// setText.
CHyperLink::CHyperLink(QWidget* parent) : CHyperLink(QString(), parent) {}

CHyperLink::CHyperLink(const QString& text, QWidget* parent) : QLabel(parent)
{
    // The static's initialiser runs once per process, on the first link built, so the factory is
    // installed only once.
    [[maybe_unused]] static const bool bFactoryInstalled = [] {
        QAccessible::installFactory(HyperLinkAccessibleFactory);
        return true;
    }();

    setTextFormat(Qt::PlainText);  // a target may hold '<' or '&'
    setText(text);
    setCursor(Qt::PointingHandCursor);
    // Mouse tracking delivers mouseMoveEvent without a button held, so moving onto the link starts
    // the hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::WindowText);  // not the button text that goes with the button face
    setAutoFillBackground(true);
    // Both fonts are taken from the current font once. The hover switches between them afterwards,
    // so a font set later from outside is replaced on the next hover change.
    m_fontNormal = font();
    m_fontUnderline = font();
    m_fontUnderline.setUnderline(true);
    m_hoverTimer.setInterval(kHoverTimerMs);
    connect(&m_hoverTimer, &QTimer::timeout, this, &CHyperLink::OnHoverTimer);
    // The colour is set before Attach, and setText has already run, so Attach sees the
    // constructor's text.
    UpdateColour();
    Attach();
}

void CHyperLink::SetOpener(Opener opener)
{
    ReplacedOpener() = std::move(opener);
}

void CHyperLink::SetURL(const QString& target)
{
    m_strURL = target;
    Attach();
}

// With text "example.org" and no target, the target becomes "example.org". SetURL("x") on an empty
// label sets the text to "x". When both are set, neither changes.
void CHyperLink::Attach()
{
    if (m_strURL.isEmpty())
        m_strURL = text();
    else if (text().isEmpty())
        setText(m_strURL);
    setToolTip(m_strURL);
    AdjustToText();
}

// Fits the link to its text as it looks underlined, keeping the frame and margins, and keeping the place
// the alignment asks for: the centre for centred text, the right edge for right-aligned, else the left
// edge; vertically the centre when centred, else the top.
void CHyperLink::AdjustToText()
{
    // Measured in the underlined font used while hovered. Flags 0 make each line break in the text
    // start a new measured line.
    const QSize szText = QFontMetrics(m_fontUnderline).size(0, text());
    // The frame is size() minus contentsRect().size(). For a 100x20 widget with 96x16 contents,
    // margin 1 and text 60x14, the result is 66 (60+4+2) by 20 (14+4+2).
    const QSize szNew = szText + size() - contentsRect().size() + QSize(2 * margin(), 2 * margin());
    const QRect rcOld = geometry();
    const Qt::Alignment nAlign = alignment();
    int x = rcOld.x();
    int y = rcOld.y();
    // With an old width of 100, a new width of 66 and centred text, x moves by 17, keeping the
    // centre in place.
    if (nAlign & Qt::AlignHCenter)
        x += (rcOld.width() - szNew.width()) / 2;
    else if (nAlign & Qt::AlignRight)
        x += rcOld.width() - szNew.width();
    // No bottom case exists: bottom-aligned text keeps its top edge like the default.
    if (nAlign & Qt::AlignVCenter)
        y += (rcOld.height() - szNew.height()) / 2;
    setGeometry(QRect(QPoint(x, y), szNew));
}

int CHyperLink::GotoURL(const QString& target)
{
    if (const Opener& opener = ReplacedOpener())
        return opener(target);
    if (QDesktopServices::openUrl(QUrl::fromUserInput(target)))
        return kOpenSucceeded;
    return OpenWithHtmlHandler(target);
}

void CHyperLink::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    StartHover();
}

void CHyperLink::mouseMoveEvent(QMouseEvent* event)
{
    // StartHover returns at once while already hovered, so most moves cost nothing. Accepting the
    // event keeps it from reaching the parent.
    StartHover();
    event->accept();
}

void CHyperLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bPressed = true;
    event->accept();
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool bWasPressed = m_bPressed;
    // The flag is cleared on every left release, so a later release cannot reuse a stale press.
    m_bPressed = false;
    // Releasing outside the link takes the click back, as with a button.
    if (bWasPressed && rect().contains(event->position().toPoint()))
        OnClicked();
}

void CHyperLink::keyPressEvent(QKeyEvent* event)
{
    const int nKey = event->key();
    const bool bActivates = nKey == Qt::Key_Return || nKey == Qt::Key_Enter || nKey == Qt::Key_Space;
    // Only Return, Enter or Space with no modifier other than the keypad flag activates. Keypad
    // Enter carries that flag.
    if (!bActivates || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);  // leaves Escape and the rest to the dialog
        return;
    }
    event->accept();
    // Holding the key down opens the target only once, not on each auto-repeat.
    if (!event->isAutoRepeat())
        OnClicked();
}

// The style draws the focus frame only after keyboard navigation, so a click does not leave one behind.
void CHyperLink::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    PaintFocusFrame(*this);
}

void CHyperLink::StartHover()
{
    if (m_bOver)
        return;
    m_bOver = true;
    setFont(m_fontUnderline);
    UpdateColour();
    m_hoverTimer.start();
}

void CHyperLink::OnHoverTimer()
{
    // While the pointer is still inside, the tick keeps the hover. Otherwise the link returns to
    // its normal font and colour and the timer stops.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    m_bOver = false;
    m_hoverTimer.stop();
    setFont(m_fontNormal);
    UpdateColour();
}

void CHyperLink::OnClicked()
{
    // The hover colour is dropped before opening. Because StartHover checks m_bOver, the next
    // mouse move restores it, and the still-running timer resets the font once the pointer leaves.
    m_bOver = false;
    UpdateColour();
    const int nResult = GotoURL(m_strURL);
    // Success is any code above 32, so a replacement Opener must follow the same rule.
    if (nResult > 32) {
        m_bVisited = true;
        UpdateColour();
        return;
    }
    QApplication::beep();
    // The message joins a fixed lead-in with ErrorText, so an unlisted code shows its number, e.g.
    // "Unknown Error (40) occurred.".
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                         tr("Unable to open hyperlink:\n\n") + ErrorText(nResult));
}

void CHyperLink::UpdateColour()
{
    QPalette pal = palette();
    // Hover beats visited, and visited beats the plain link colour.
    pal.setColor(QPalette::WindowText, m_bOver ? m_crHover : m_bVisited ? m_crVisited : m_crLink);
    setPalette(pal);
}
