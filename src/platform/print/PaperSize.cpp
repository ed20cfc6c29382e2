/*
 * Translates a device mode into Qt's paper and orientation, and a paper into whole tenths of a
 * millimetre.
 */
#include "platform/print/PaperSize.h"

#include <cmath>

namespace kvx {
namespace {

constexpr double TenthsPerMillimetre = 10.0;

} // namespace

CSize TenthsOfMillimetre(const QPageSize& paper)
{
    const QSizeF size = paper.size(QPageSize::Millimeter);
    // Rounded, since a product just below a whole number would otherwise lose a tenth.
    return {static_cast<int>(std::lround(size.width() * TenthsPerMillimetre)),
            static_cast<int>(std::lround(size.height() * TenthsPerMillimetre))};
}

QPageSize PaperOf(const DevMode& mode)
{
    if (mode.paper > 0) {
        const QPageSize::PageSizeId id = QPageSize::id(mode.paper);
        // Qt answers Custom for a number it does not know; the mode's size is then tried.
        if (id != QPageSize::Custom)
            return QPageSize(id);
    }
    // Both sides are needed: 1000 by 1500 gives 100 by 150 mm, but 1000 by 0 falls through to A4.
    if (mode.paperSize.cx > 0 && mode.paperSize.cy > 0)
        return QPageSize(QSizeF(mode.paperSize.cx / TenthsPerMillimetre, mode.paperSize.cy / TenthsPerMillimetre),
                         QPageSize::Millimeter);
    return QPageSize(QPageSize::A4);
}

QPageLayout::Orientation OrientationOf(const DevMode& mode)
{
    return mode.orientation == DevMode::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace kvx
