/*
 * Paints the document's layer and the selection's handles into an image and stands in for a
 * window's scrolling and repainting. Invalidated objects become pixel areas that gather until
 * PaintNow paints and forgets them. The mapping from page to pixels is set in one place, for
 * painting, for invalidating and for drawing by a caller.
 */
#include "tests/annot/PlainView.h"

#include "platform/QtGeometry.h"

namespace kvx::test {

PlainView::PlainView(PlainDocument& document) : m_document(document)
{
    window.resize(Size.cx, Size.cy);
    picture.fill(Qt::white);
}

QImage PlainView::FreshPicture()
{
    QImage image(picture.size(), picture.format());
    Paint(image, image.rect());
    return image;
}

void PlainView::Repaint()
{
    m_invalid = picture.rect();
    PaintNow();
}

void PlainView::WithPageDC(const std::function<void(CDC&)>& use)
{
    CDC dc(picture, picture.rect());
    Prepare(dc);
    use(dc);
}

void PlainView::InvalObj(const CAnnot* object)
{
    if (object)
        Invalidate(object->GetDrawBounds());
}

void PlainView::InvalOrigObj(const CAnnot* object)
{
    if (object)
        Invalidate(object->GetOrigDrawBounds());
}

void PlainView::PaintNow()
{
    // The area is emptied before painting starts, so anything invalidated meanwhile waits for the
    // next call.
    Paint(picture, std::exchange(m_invalid, {}));
}

void PlainView::SnapPoint(CPoint& point) const
{
    // Rounds to the nearest grid point: with a grid of 10, 14 becomes 10 and 15 becomes 20.
    point = {(point.x + grid / 2) / grid * grid, (point.y + grid / 2) / grid * grid};
}

bool PlainView::ScrollIfOffScreen(CPoint clientPoint)
{
    const CPoint inside{std::clamp(clientPoint.x, 0, Size.cx - 1), std::clamp(clientPoint.y, 0, Size.cy - 1)};
    if (inside == clientPoint)
        return false;
    // Scrolls by just the overshoot: x at 405 is held to 399, which scrolls 6 pixels.
    ScrollPageBy(clientPoint - inside);
    return true;
}

void PlainView::ScrollPageBy(CSize pixels)
{
    // The scroll stops at zero but has no upper limit.
    scroll = {std::max(scroll.cx + pixels.cx, 0), std::max(scroll.cy + pixels.cy, 0)};
    Repaint();
}

bool PlainView::OnFieldTab(bool backwards)
{
    if (takesTab)
        events.emplace_back(backwards ? "previous field" : "next field");
    return takesTab;
}

void PlainView::Prepare(CDC& dc) const
{
    dc.SetWindowExt({reduction, reduction});
    dc.SetViewportOrg(CPoint{} - scroll);
}

void PlainView::Paint(QImage& image, const QRegion& area)
{
    CDC dc(image, area);
    // Filled before the mapping is set, because Size is in pixels.
    dc.FillSolidRect(CRect::FromSize({}, Size), Color::White);
    Prepare(dc);
    m_document.layer.Draw(dc, dc.GetClipBox(), &window);
    m_document.selection.DrawHandles(dc, dc.GetClipBox());
}

void PlainView::Invalidate(const CRect& pageRect)
{
    constexpr int HandleReach = 5;
    CDC dc;
    // Growing after the conversion keeps the margin for handles at 5 pixels at any reduction.
    Prepare(dc);
    m_invalid += ToQt(dc.LPtoDP(pageRect).Inflated(HandleReach, HandleReach));
}

} // namespace kvx::test
