#include "platform/window/Modal.h"

#include "platform/window/Messaging.h"
#include "platform/window/Wnd.h"

#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QStyle>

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

/// Widens a window that is narrower than its caption needs, which a window manager would otherwise cut short in the
/// middle. Title bars draw the caption in bold, beside an icon and three buttons about as wide as the bar is high.
void FitCaption(QWidget& window)
{
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                                metrics.height() + metrics.averageCharWidth());
    const int needed = metrics.horizontalAdvance(window.windowTitle()) + 5 * button;
    const QSize size = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    if (size.width() < needed)
        window.resize(needed, size.height());
}

} // namespace

int RunModalDialog(QDialog& dialog)
{
    CWnd::ReleaseCapture();
    FitCaption(dialog);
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
