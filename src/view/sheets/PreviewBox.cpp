#include "view/sheets/PreviewBox.h"

#include "platform/gdi/DC.h"
#include "view/sheets/ObjectPage.h"

namespace kvx {

CPreviewBox::CPreviewBox(Painter painter, QSize dialogUnits, QWidget* parent)
    : CWnd(parent), m_painter(std::move(painter)), m_dialogUnits(dialogUnits)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CPreviewBox::Redraw()
{
    Invalidate();
    UpdateWindow();
}

QSize CPreviewBox::sizeHint() const
{
    return DialogUnitsToPixels(*this, m_dialogUnits);
}

void CPreviewBox::OnPaint(CDC& dc)
{
    m_painter(dc, GetClientRect());
}

} // namespace kvx
