/*
 * Keeps the wait cursor on Qt's override stack for an object's lifetime, on the user interface
 * thread.
 */
#include "platform/window/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace kvx {
namespace {

bool OnUserInterfaceThread()
{
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application && application->thread() == QThread::currentThread();
}

} // namespace

CWaitCursor::CWaitCursor() : m_shown(OnUserInterfaceThread())
{
    if (m_shown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    // The stored answer keeps sets and restores paired, even with nested objects.
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace kvx
