/*
 * Moves a clip's bounds from device to scaled coordinates by taking off the shift, and gives a
 * dashed pen style its lengths in pixels, dash first, or an empty span for others.
 */
#include "platform/gdi/Surface.h"

#include "platform/QtGeometry.h"

#include <array>

namespace kvx::gdi {

CRect Placement::Visible() const
{
    return FromQt(clip.boundingRect()) - shift;
}

std::span<const int> DashLengths(PenStyle style)
{
    static constexpr std::array Dash{18, 6};
    static constexpr std::array Dot{3, 3};
    static constexpr std::array DashDot{9, 6, 3, 6};
    switch (style) {
    case PenStyle::Dash:
        return Dash;
    case PenStyle::Dot:
        return Dot;
    case PenStyle::DashDot:
        return DashDot;
    default:
        return {};
    }
}

} // namespace kvx::gdi
