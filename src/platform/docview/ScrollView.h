#pragma once

#include "platform/docview/View.h"

#include <QPointer>
#include <QScrollBar>

#include <array>

namespace kvx {

/// A way to scroll along one axis. Up is left and down is right on the horizontal one.
enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, Top, Bottom, ThumbTrack };

/// A view onto a picture that may be larger than the client area. Sizes and positions are device pixels.
class CScrollView : public CView {
    Q_OBJECT

public:
    /// Sets the size of the whole picture and pulls the scroll position back into it.
    void SetScrollSizes(CSize total);
    [[nodiscard]] CSize GetTotalSize() const { return m_total; }

    /// The point of the picture at the client area's top-left corner.
    [[nodiscard]] CPoint GetScrollPosition() const { return m_position; }
    /// Scrolls as near to `position` as the picture allows, through OnScroll.
    void ScrollToPosition(CPoint position);

    /// Where the scroll bars, the wheel and ScrollToPosition all arrive. `position` counts for ThumbTrack only.
    /// Returns whether the view moved.
    virtual bool OnScroll(Qt::Orientation axis, ScrollCode code, int position = 0);

    /// A scroll bar of someone else's, usually the frame's, that the view is to drive and follow.
    /// With null, the default, the view shows a bar of its own while the picture does not fit.
    [[nodiscard]] virtual QScrollBar* GetScrollBarCtrl(Qt::Orientation) const { return nullptr; }

    /// Shifts the viewport by the scroll position.
    void OnPrepareDC(CDC& dc) override;

protected:
    /// Moves the scroll position and the picture. `by` is not zero and stays within the picture.
    virtual void OnScrollBy(CSize by);

    void OnSize(CSize size) override;

    [[nodiscard]] bool ScrollsWithClient(const QWidget& child) const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Bar {
        QPointer<QScrollBar> driven;
        QScrollBar* own = nullptr;
        QMetaObject::Connection connection;
    };

    [[nodiscard]] Bar& BarOf(Qt::Orientation axis);
    [[nodiscard]] int ScrollLimit(Qt::Orientation axis) const;
    [[nodiscard]] int LineSize() const;
    void UpdateBars();
    void ConnectBar(Qt::Orientation axis);
    void LayOutOwnBars();
    void SyncBars();

    CSize m_total;
    CPoint m_position;
    std::array<Bar, 2> m_bars;
    QPointF m_wheelRemainder;
    bool m_updatingBars = false;
    bool m_syncingBars = false;
};

} // namespace kvx
