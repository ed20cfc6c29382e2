#pragma once

#include "platform/Geometry.h"
#include "platform/window/CmdTarget.h"

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QWidget>

#include <cstdint>

namespace kvx {

class CDC;

/// The buttons and keys that are down during a mouse event.
struct MouseKeys {
    bool left = false;
    bool right = false;
    bool shift = false;
    bool control = false;

    /// As the HostKey bits.
    [[nodiscard]] std::uint32_t Bits() const;
};

/// The device pixel under `position`, a point in Qt's coordinates of a widget whose pixel ratio is `ratio`.
[[nodiscard]] CPoint DevicePixelAt(QPointF position, qreal ratio);

/// A window that draws itself. It keeps an image of its client area, so OnPaint runs only for what was invalidated,
/// and whatever a CClientDC draws stays until then. All coordinates are device pixels of the client area.
class CWnd : public QWidget, public CCmdTarget {
    Q_OBJECT

public:
    explicit CWnd(QWidget* parent = nullptr);

    [[nodiscard]] CRect GetClientRect() const;

    /// A length in Qt's device-independent pixels as device pixels: for handles, margins and the like.
    [[nodiscard]] int ToDevice(int length) const;
    /// The geometry that makes a child widget cover `rect`.
    [[nodiscard]] QRect ToWidget(const CRect& rect) const;
    /// The position on the screen, in Qt's coordinates, at which to show a menu for `point`.
    [[nodiscard]] QPoint ClientToScreen(CPoint point) const;

    void Invalidate();
    /// The edges of `rect` may be crossed.
    void InvalidateRect(const CRect& rect);
    /// Paints what is invalid now, shown or not, and not when the event loop comes round to it.
    void UpdateWindow();
    /// Moves the picture and the child widgets, and invalidates what is uncovered.
    void ScrollWindow(CSize by);

    /// The client area as last painted and drawn into.
    [[nodiscard]] const QImage& GetImage();

    /// The capture only records whose drag is in progress; Qt delivers the moves while a button is down.
    /// One window has it at a time. It ends when that window is hidden, or a dialog or a context menu opens.
    void SetCapture();
    [[nodiscard]] bool HasCapture() const;
    static void ReleaseCapture();
    /// The window that has the capture; null when none has.
    [[nodiscard]] static CWnd* GetCapture();

    /// Sets the cursor of the window that has the capture, or else of the one that had the latest mouse event.
    static void SetMouseCursor(const QCursor& cursor);
    /// The window that SetMouseCursor acts on; null when there is none.
    [[nodiscard]] static CWnd* GetMouseWindow();

protected:
    /// Draws the invalid region, to which `dc` is clipped and which has been erased to white.
    virtual void OnPaint(CDC& dc) = 0;
    /// The client area has a new size and is invalid as a whole.
    virtual void OnSize(CSize) {}

    virtual void OnLButtonDown(MouseKeys, CPoint) {}
    virtual void OnLButtonUp(MouseKeys, CPoint) {}
    /// Takes the place of the second press. By default it is handled as one.
    virtual void OnLButtonDblClk(MouseKeys keys, CPoint point) { OnLButtonDown(keys, point); }
    virtual void OnRButtonDown(MouseKeys, CPoint) {}
    virtual void OnRButtonUp(MouseKeys, CPoint) {}
    /// Comes with and without a button down.
    virtual void OnMouseMove(MouseKeys, CPoint) {}

    /// Gets every key that is no accelerator, Tab and F10 included. Returns whether it used the key.
    virtual bool OnKeyDown(Qt::Key, Qt::KeyboardModifiers) { return false; }
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}

    /// Keeps strips at the right and the bottom, in Qt's pixels, out of the client area, for children that stay put.
    void SetClientMargins(QSize margins);
    /// The size that the client area would have with those margins.
    [[nodiscard]] CSize ClientSizeWith(QSize margins) const;
    /// Whether ScrollWindow moves `child` with the picture.
    [[nodiscard]] virtual bool ScrollsWithClient(const QWidget&) const { return true; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class CClientDC;

    QImage& FitImage();
    void ShowArea(const QRect& area);
    void ScrollChildren(QPoint by);
    void HandleResize();
    bool HandleMouse(const QMouseEvent& event);

    QImage m_image;
    QRegion m_invalid;
    QSize m_margins{0, 0};
    CSize m_reportedSize;
    QPointF m_childScrollRemainder;
    bool m_paintPosted = false;
    bool m_painting = false;
};

} // namespace kvx
