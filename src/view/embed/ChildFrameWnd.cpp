/*
 * Catches double clicks and right-button presses over the embedded view before the view sees them,
 * and hands them to the viewer that is the frame's parent. The event filter that OnCreate sets on
 * the views covers the view's own area, while mousePressEvent covers presses that reach the frame
 * itself. Both look up the viewer at each event, and without one the event takes its ordinary
 * course.
 */
#include "view/embed/ChildFrameWnd.h"

#include "platform/window/Wnd.h"
#include "view/embed/ViewFxs.h"

#include <QMenuBar>
#include <QMouseEvent>

namespace kvx {
namespace {

/// The pixel of `widget` under the pointer, in device pixels.
CPoint DevicePoint(const QWidget& widget, const QMouseEvent& event)
{
    // Qt gives the position in logical pixels. At a ratio of 1.5 the point (10, 21) becomes (15,
    // 32), as qRound takes 31.5 up.
    const qreal ratio = widget.devicePixelRatioF();
    return {qRound(event.position().x() * ratio), qRound(event.position().y() * ratio)};
}

MouseKeys KeysOf(const QMouseEvent& event)
{
    return {.left = (event.buttons() & Qt::LeftButton) != 0,
            .right = (event.buttons() & Qt::RightButton) != 0,
            .shift = (event.modifiers() & Qt::ShiftModifier) != 0,
            .control = (event.modifiers() & Qt::ControlModifier) != 0};
}

} // namespace

CChildFrameWnd::CChildFrameWnd()
{
    menuBar()->hide();
}

bool CChildFrameWnd::OnCreate()
{
    // The view reports its mouse to the viewer first.
    for (CView* view : findChildren<CView*>())
        view->installEventFilter(this);
    return true;
}

CViewFxs* CChildFrameWnd::Viewer() const
{
    return qobject_cast<CViewFxs*>(parentWidget());
}

bool CChildFrameWnd::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    CViewFxs* viewer = Viewer();
    if (!widget || !viewer)
        return CFrameWnd::eventFilter(watched, event);
    // Returning true keeps the event from the view; a double click of another button goes on to
    // the base class.
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            viewer->OnLButtonDblClk();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            viewer->OnRButtonDown(KeysOf(*mouse), DevicePoint(*widget, *mouse));
            return true;
        }
    }
    return CFrameWnd::eventFilter(watched, event);
}

void CChildFrameWnd::mousePressEvent(QMouseEvent* event)
{
    if (CViewFxs* viewer = Viewer(); viewer && event->button() == Qt::RightButton) {
        viewer->OnRButtonDown(KeysOf(*event), DevicePoint(*this, *event));
        return;
    }
    CFrameWnd::mousePressEvent(event);
}

} // namespace kvx
