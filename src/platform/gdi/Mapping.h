#pragma once

#include "platform/Geometry.h"

namespace kvx {

/// Turns logical units into device pixels: the window origin lands on the viewport origin, and a length of the
/// window extent becomes one of the viewport extent. Extents are positive.
///
/// Points are scaled first and shifted by whole pixels afterwards. Moving an origin, to scroll or to draw the next
/// band, therefore moves the picture without changing a pixel of it.
struct Mapping {
    CPoint windowOrg{0, 0};
    CSize windowExt{1, 1};
    CPoint viewportOrg{0, 0};
    CSize viewportExt{1, 1};

    /// Scales without shifting. Results are held within a range in which sums cannot overflow.
    [[nodiscard]] CPoint Scale(CPoint logical) const;
    [[nodiscard]] CRect Scale(const CRect& logical) const;
    [[nodiscard]] CPoint Unscale(CPoint scaled) const;
    /// What is added to a scaled point to place it on the device.
    [[nodiscard]] CSize Shift() const;

    [[nodiscard]] CPoint ToDevice(CPoint logical) const;
    [[nodiscard]] CPoint ToLogical(CPoint device) const;

    [[nodiscard]] double ScaleX() const { return static_cast<double>(viewportExt.cx) / windowExt.cx; }
    [[nodiscard]] double ScaleY() const { return static_cast<double>(viewportExt.cy) / windowExt.cy; }
};

} // namespace kvx
