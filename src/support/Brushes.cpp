/*
 * Turns an object's shade into the brush that fills it, and can select that brush straight into a
 * device context.
 */
#include "support/Brushes.h"

#include "platform/gdi/DC.h"

namespace kvx {

CBrush oBrushes::GetBrushHandle(Shade shade)
{
    constexpr QRgb ObjectGrey = qRgb(160, 160, 160);
    switch (shade) {
    case Shade::White:
        return CBrush::Solid(Color::White);
    case Shade::Black:
        return CBrush::Solid(Color::Black);
    case Shade::Grey:
        return CBrush::Solid(ObjectGrey);
    case Shade::MidGrey:
        return CBrush::Solid(Color::Grey);
    case Shade::DarkGrey:
        return CBrush::Solid(Color::DarkGrey);
    // Transparent lands here, and so does a stored number without a name; neither fills anything.
    default:
        return CBrush::Null();
    }
}

CBrush oBrushes::SelectBrush(CDC& dc, Shade shade)
{
    return dc.SelectBrush(GetBrushHandle(shade));
}

} // namespace kvx
