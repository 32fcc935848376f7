// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/single_instance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");
const QByteArray kFilePrefix = QByteArrayLiteral("file ");
constexpr int kRetryMs = 50;

// The user's runtime folder; where there is none, a folder of the user's own in the temporary folder. Empty
// when that folder is not surely the user's alone (another owner, other modes, a symbolic link): whoever
// controls it could hold the lock or listen on the socket in this user's place.
QString InstanceFolder()
{
    const QString strRuntime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!strRuntime.isEmpty())
        return strRuntime;
    const QString strFolder = QDir::tempPath() + QStringLiteral("/quorbel-") + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(strFolder);
    if (::mkdir(path.constData(), 0700) == 0)
        ::chmod(path.constData(), 0700);  // whatever the umask took away
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
        (status.st_mode & 07777) != 0700)
        return {};
    return strFolder;
}

}  // namespace

CSingleInstance::CSingleInstance(const QString& name, QObject* parent) : QObject(parent)
{
    const QString strFolder = InstanceFolder();
    if (strFolder.isEmpty()) {
        m_bFirst = true;  // alone, as where no lock can be made at all
        return;
    }
    const QString strBase = strFolder + u'/' + name;
    m_strSocketPath = strBase + QStringLiteral(".instance");
    m_pLock = std::make_unique<QLockFile>(strBase + QStringLiteral(".instance.lock"));
    // Only a lock whose process is gone is stale; a first instance may run for days.
    m_pLock->setStaleLockTime(0);
    if (m_pLock->tryLock(0))
        m_bFirst = true;
    else
        m_bFirst = m_pLock->error() != QLockFile::LockFailedError;
    if (m_bFirst)
        Listen();
}

CSingleInstance::~CSingleInstance() = default;

void CSingleInstance::Listen()
{
    // A socket file left by a first instance that died; holding the lock, nobody else can own it.
    QLocalServer::removeServer(m_strSocketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
    m_server.listen(m_strSocketPath);
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* pSocket = m_server.nextPendingConnection()) {
        // The files of a request arrive before its "activate" line, perhaps over several reads.
        auto files = std::make_shared<QList<QUrl>>();
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket, files] { ReadRequests(pSocket, *files); });
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        ReadRequests(pSocket, *files);  // the request may have arrived with the connection
    }
}

RequestLine ReadRequestLine(const QByteArray& line)
{
    if (line == kActivate)
        return {RequestLine::Kind::Activate, {}};
    if (line.startsWith(kFilePrefix) && line.endsWith('\n')) {
        const QUrl file = QUrl::fromEncoded(line.sliced(kFilePrefix.size()).chopped(1), QUrl::StrictMode);
        if (file.isLocalFile())
            return {RequestLine::Kind::File, file};
    }
    return {};
}

void CSingleInstance::ReadRequests(QLocalSocket* pSocket, QList<QUrl>& files)
{
    while (pSocket->canReadLine()) {
        const RequestLine request = ReadRequestLine(pSocket->readLine(kMaxRequestLineBytes + 1));
        if (request.kind == RequestLine::Kind::Activate)
            emit activationRequested(std::exchange(files, {}));
        else if (request.kind == RequestLine::Kind::File)
            files << request.file;
    }
    // Whatever this is, it is not a request of ours.
    if (pSocket->bytesAvailable() > kMaxRequestLineBytes)
        pSocket->abort();
}

bool CSingleInstance::ActivateFirst(int timeoutMs, const QList<QUrl>& files)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_strSocketPath);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        socket.abort();
        // The first instance may hold the lock and not yet listen.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(kRetryMs, deadline.remainingTime())));
    }
    QByteArray request;
    for (const QUrl& file : files)
        request += kFilePrefix + file.toEncoded() + '\n';
    socket.write(request + kActivate);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    socket.disconnectFromServer();
    return true;
}

QString ExecutableBaseName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void BringToFront(QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    // Clearing only the minimised state brings a maximised window back maximised.
    if (mainWindow->isMinimized())
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    mainWindow->raise();
    mainWindow->activateWindow();
    // The main window runs modally itself; a dialog open above it is what the user wants back.
    QWidget* pModal = QApplication::activeModalWidget();
    if (pModal && pModal != mainWindow) {
        pModal->raise();
        pModal->activateWindow();
    }
}
