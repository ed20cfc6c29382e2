#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/Bitmap.h"

#include <memory>

namespace kvx {

/// Bits that hang over the page without being a part of it yet: those of the image area that the user drags, or a
/// bitmap pasted from the clipboard. They are kept at the page's resolution, so that the view draws them at every
/// zoom like the page itself; the page changes only when they are fixed.
class CFloatingBits {
public:
    /// `pageRect` is where the bits come from, or where they were pasted; a lifted block leaves it white.
    CFloatingBits(CBitmap bits, const CRect& pageRect, bool lifted)
        : m_bits(std::move(bits)), m_pageRect(pageRect), m_lifted(lifted)
    {
    }

    [[nodiscard]] const CBitmap& GetBits() const { return m_bits; }
    [[nodiscard]] CRect GetRect() const { return m_pageRect; }
    /// The pixels that the bits would cover with their top left at `corner`.
    [[nodiscard]] CRect PlaceAt(CPoint corner) const { return CRect::FromSize(corner, m_bits.Size()); }
    /// The pixels that the bits came from or were pasted over, the rectangle's right column and bottom row included.
    [[nodiscard]] CRect GetPlace() const { return PlaceAt(m_pageRect.Normalized().TopLeft()); }
    /// Whether the bits were lifted from the page, whose place they leave then shows white.
    [[nodiscard]] bool IsLifted() const { return m_lifted; }

private:
    CBitmap m_bits;
    CRect m_pageRect;
    bool m_lifted;
};

/// The selected area of the page image, in page units, with the bits that float over it. Edits of the area cover
/// left to right - 1 and top to bottom - 1; copies of it include the right column and the bottom row.
class CBitBox {
public:
    explicit CBitBox(const CRect& rect) : m_rect(rect) {}

    [[nodiscard]] const CRect& GetRect() const { return m_rect; }
    void SetPosition(const CRect& rect) { m_rect = rect; }
    /// Left and right, top and bottom in order.
    void Normalize() { m_rect = m_rect.Normalized(); }
    [[nodiscard]] bool PtInRect(CPoint point) const;

    [[nodiscard]] bool HasFloatingBits() const { return m_floating != nullptr; }
    [[nodiscard]] CFloatingBits* GetFloatingBits() const { return m_floating.get(); }
    void SetFloatingBits(std::unique_ptr<CFloatingBits> bits) { m_floating = std::move(bits); }
    /// Whether the floating bits came from the clipboard.
    /// Where the floating bits come from when there are some, else the area itself.
    [[nodiscard]] CRect GetBitsRect() const { return m_floating ? m_floating->GetRect() : m_rect; }

private:
    CRect m_rect;
    std::unique_ptr<CFloatingBits> m_floating;
};

} // namespace kvx
