/*
 * Turns Qt's events into the window's handler calls, with positions in device pixels. CWnd::event
 * sees an event before QWidget does: host messages end there, mouse and key events go on only when
 * they were not handled here, and focus, resize and hide events always go on. Two window pointers
 * are shared by all windows, the one with the capture and the one that had the latest mouse event,
 * and SetMouseCursor picks its target from them.
 */
#include "platform/window/Messaging.h"
#include "platform/window/RegisteredMessage.h"
#include "platform/window/Wnd.h"

#include <kvxview/HostMessages.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QtMath>

namespace kvx {
namespace {

// Weak pointers, which turn null when their window is destroyed.
QPointer<CWnd> captureWindow;
QPointer<CWnd> latestMouseWindow;

MouseKeys KeysOf(const QMouseEvent& event)
{
    return {.left = event.buttons().testFlag(Qt::LeftButton),
            .right = event.buttons().testFlag(Qt::RightButton),
            .shift = event.modifiers().testFlag(Qt::ShiftModifier),
            .control = event.modifiers().testFlag(Qt::ControlModifier)};
}

} // namespace

// Qt has divided the device position by the ratio, and multiplying may land just below it.
CPoint DevicePixelAt(QPointF position, qreal ratio)
{
    // Pixel 7 may come back as 6.9999999 and would be floored to 6; the tolerance lifts it to 7
    // and leaves 6.9 in pixel 6.
    constexpr qreal Tolerance = 0.001;
    position *= ratio;
    return {qFloor(position.x() + Tolerance), qFloor(position.y() + Tolerance)};
}

std::uint32_t MouseKeys::Bits() const
{
    return (left ? HostKey::LeftButton : 0) | (right ? HostKey::RightButton : 0) | (shift ? HostKey::Shift : 0) |
           (control ? HostKey::Control : 0);
}

void CWnd::SetCapture()
{
    captureWindow = this;
}

bool CWnd::HasCapture() const
{
    return captureWindow == this;
}

void CWnd::ReleaseCapture()
{
    captureWindow.clear();
}

CWnd* CWnd::GetCapture()
{
    return captureWindow;
}

CWnd* CWnd::GetMouseWindow()
{
    return captureWindow ? captureWindow : latestMouseWindow;
}

void CWnd::SetMouseCursor(const QCursor& cursor)
{
    if (CWnd* window = GetMouseWindow())
        window->setCursor(cursor);
}

bool CWnd::HandleMouse(const QMouseEvent& event)
{
    // Set before the handlers run, since they may call SetMouseCursor.
    latestMouseWindow = this;
    const MouseKeys keys = KeysOf(event);
    const CPoint point = DevicePixelAt(event.position(), devicePixelRatio());
    const bool released = event.type() == QEvent::MouseButtonRelease;

    // A move names no button, so it must be told apart before the button tests.
    if (event.type() == QEvent::MouseMove)
        OnMouseMove(keys, point);
    else if (event.button() == Qt::RightButton)
        released ? OnRButtonUp(keys, point) : OnRButtonDown(keys, point);
    else if (event.button() != Qt::LeftButton)
        return false;
    else if (event.type() == QEvent::MouseButtonDblClick)
        OnLButtonDblClk(keys, point);
    else
        released ? OnLButtonUp(keys, point) : OnLButtonDown(keys, point);
    return true;
}

bool CWnd::event(QEvent* event)
{
    // Qt goes on sending events to a closed window until it is deleted, when its handlers have nothing to work on.
    const auto live = [this] { return IsWindow(this); };

    // A host sends only registered messages to the module's windows; the numbers of its own mean nothing here.
    if (const auto* message = CHostMessageEvent::From(event)) {
        if (live() && IsRegisteredMessage(message->message))
            HandleMessage(RegisteredMessage{message->message}, message->wParam, message->lParam);
        // Also for a message that was ignored, so none reaches QWidget.
        return true;
    }

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // The handlers run ahead of QWidget::event, which would refuse input to a disabled widget,
        // so that test is made here.
        if (isEnabled() && live() && HandleMouse(*static_cast<QMouseEvent*>(event)))
            return true;
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnabled() && live() && OnKeyDown(Qt::Key(key->key()), key->modifiers() & ~Qt::KeypadModifier))
            return true;
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (live())
            event->type() == QEvent::FocusIn ? OnSetFocus() : OnKillFocus();
        break;
    case QEvent::Resize:
    // A screen with another pixel ratio changes the size in device pixels without a resize in
    // Qt's.
    case QEvent::ScreenChangeInternal:
        if (live())
            HandleResize();
        break;
    case QEvent::Hide:
        if (HasCapture())
            ReleaseCapture();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace kvx
