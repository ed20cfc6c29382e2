#pragma once

#include "platform/window/Wnd.h"

#include <functional>

namespace kvx {

/// The sample of a property page: a small window that a page's drawing function paints whole.
class CPreviewBox : public CWnd {
    Q_OBJECT

public:
    /// Draws the sample into the client rectangle, on white.
    using Painter = std::function<void(CDC& dc, const CRect& client)>;

    /// `dialogUnits` is the least size, in the units of DialogUnitsToPixels().
    CPreviewBox(Painter painter, QSize dialogUnits, QWidget* parent = nullptr);

    /// Draws the sample anew, at once.
    void Redraw();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void OnPaint(CDC& dc) override;

private:
    Painter m_painter;
    QSize m_dialogUnits;
};

} // namespace kvx
