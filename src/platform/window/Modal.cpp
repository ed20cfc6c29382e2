#include "platform/window/Modal.h"

#include "platform/window/Messaging.h"
#include "platform/window/Wnd.h"

#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>

#include <vector>

namespace kvx {
namespace {

/// Takes the wait cursors away while it lives.
class WaitCursorPause {
public:
    WaitCursorPause()
    {
        while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            m_cursors.push_back(*cursor);
            QGuiApplication::restoreOverrideCursor();
        }
    }

    ~WaitCursorPause()
    {
        while (!m_cursors.empty()) {
            QGuiApplication::setOverrideCursor(m_cursors.back());
            m_cursors.pop_back();
        }
    }

    WaitCursorPause(const WaitCursorPause&) = delete;
    WaitCursorPause& operator=(const WaitCursorPause&) = delete;

private:
    std::vector<QCursor> m_cursors;
};

void Disown(QDialog& dialog)
{
    dialog.setParent(nullptr, dialog.windowFlags());
}

} // namespace

int RunModalDialog(QDialog& dialog)
{
    CWnd::ReleaseCapture();
    const WaitCursorPause pause;

    // A closed owner is about to delete its children, and a disabled one passes its state on to them.
    if (const QWidget* owner = dialog.parentWidget(); owner && !(IsWindow(owner) && owner->isEnabled())) {
        Disown(dialog);
        dialog.setEnabled(true);
    }

    const QObject whileRunning;
    if (const QWidget* owner = dialog.parentWidget()) {
        QObject::connect(owner, &QObject::destroyed, &whileRunning, [&dialog] {
            Disown(dialog);
            dialog.reject();
        });
    }
    return dialog.exec();
}

CWindowDisabler::CWindowDisabler(QWidget* window) : m_window(window && window->isEnabled() ? window : nullptr)
{
    if (!m_window)
        return;
    m_window->setEnabled(false);
    m_window->window()->installEventFilter(this);
}

CWindowDisabler::~CWindowDisabler()
{
    if (m_window)
        m_window->setEnabled(true);
}

bool CWindowDisabler::eventFilter(QObject*, QEvent* event)
{
    // A disabled window still has a working close box.
    if (event->type() != QEvent::Close)
        return false;
    event->ignore();
    return true;
}

} // namespace kvx
