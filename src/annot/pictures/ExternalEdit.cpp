#include "annot/pictures/ExternalEdit.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include <chrono>

namespace kvx {

namespace {

/// A save is many writes, or a delete and a rename. The file is read once they have stopped for this long.
constexpr std::chrono::milliseconds SettleTime{200};

} // namespace

ExternalEdit::ExternalEdit(QString path, Handlers handlers) : m_path(std::move(path)), m_handlers(std::move(handlers))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleTime);
    QObject::connect(&m_settle, &QTimer::timeout, [this] { OnSettled(); });
    QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, [this] { m_settle.start(); });
    // The watch on a file ends when that is replaced; the one on its folder sees it come back.
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, [this] {
        if (m_watcher.files().isEmpty())
            m_settle.start();
    });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_watcher,
                     [this](Qt::ApplicationState state) { OnApplicationState(state); });
    m_watcher.addPaths({m_path, QFileInfo(m_path).absolutePath()});
}

ExternalEdit::ExternalEdit(TempFile copy, Handlers handlers) : ExternalEdit(copy.Path(), std::move(handlers))
{
    m_copy = std::move(copy);
}

bool ExternalEdit::Launch()
{
    m_userAway = QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()));
    return m_userAway;
}

void ExternalEdit::OnSettled()
{
    // The watch may still be on the old file, moved aside as a backup.
    m_watcher.removePath(m_path);
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    m_handlers.fileChanged(m_path);
}

void ExternalEdit::OnApplicationState(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive || !std::exchange(m_userAway, false))
        return;
    // A file on another machine changes without notice.
    OnSettled();
    m_handlers.userReturned();
}

} // namespace kvx
