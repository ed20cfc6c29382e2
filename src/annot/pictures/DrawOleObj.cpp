/*
 * Draws an item inside its frame, opens it for editing and refits the object after a link refresh;
 * work on the picture itself is left to m_item.
 */
#include "annot/pictures/DrawOleObj.h"

#include "annot/AnnotView.h"
#include "platform/gdi/DC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WaitCursor.h"

namespace kvx {

void CDrawOleObj::Draw(CDC& dc, const QWidget* window, DrawFlags) const
{
    if (m_item.GetKind() == ItemKind::Empty)
        return;

    const CRect rect = GetRect().Normalized();
    m_item.Draw(dc, rect);

    const SavedDC saved(dc);
    if (window && m_item.IsOpen()) {
        // Leaves the picture visible between the lines of the hatch that marks an open item.
        dc.SetBkMode(BkMode::Transparent);
        dc.FillRect(rect, {BrushStyle::Diagonal, Color::Black});
    }
    dc.SetBkMode(BkMode::Opaque);
    dc.SelectPen({.style = m_item.IsLink() ? PenStyle::Dot : PenStyle::Solid});
    dc.SelectBrush(CBrush::Null());
    dc.Rectangle(rect.Inflated(1, 1));
}

void CDrawOleObj::EditProperties(IAnnotView& view, Qt::KeyboardModifiers)
{
    // The wait cursor lives until the end of the if statement, so it is gone before the message
    // box appears.
    if (const CWaitCursor wait; m_item.Open())
        return;
    MessageBox("The object could not be opened.", {.owner = view.GetPageWindow()});
}

void CDrawOleObj::RefreshLink()
{
    m_item.RefreshLink();
    m_item.UpdateObjectExtent();
}

} // namespace kvx
