#include "annot/shapes/DrawingTools.h"

#include "annot/Annot.h"
#include "support/Brushes.h"
#include "support/Pens.h"

namespace kvx {

ObjectTools::ObjectTools(CDC& dc, const CAnnot& object) : m_saved(dc)
{
    oPens::SelectPen(dc, object.GetPenCode());
    oBrushes::SelectBrush(dc, object.GetShade());
}

XorTools::XorTools(CDC& dc) : m_saved(dc)
{
    dc.SetMixMode(MixMode::Xor);
    dc.SelectBrush(CBrush::Null());
    oPens::SelectPen(dc, LineCode::BlackDotted);

    // The black dots change nothing; what shows is the gaps between them.
    dc.SetBkMode(BkMode::Opaque);
    dc.SetBkColor(Color::White);
}

} // namespace kvx
