#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kvx {

/// `value` * `numerator` / `denominator` without overflow on the way, rounded half away from zero.
/// Gives -1 when the denominator is 0 or the result does not fit.
[[nodiscard]] constexpr int MulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = std::int64_t{denominator} / 2;
    const std::int64_t result = ((product < 0) == (denominator < 0) ? product + half : product - half) / denominator;
    const bool fits = result >= std::numeric_limits<int>::min() && result <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(result) : -1;
}

/// An extent or an offset.
struct CSize {
    int cx = 0;
    int cy = 0;

    friend constexpr bool operator==(CSize, CSize) = default;
    friend constexpr CSize operator-(CSize size) { return {-size.cx, -size.cy}; }
    friend constexpr CSize operator+(CSize a, CSize b) { return {a.cx + b.cx, a.cy + b.cy}; }
    friend constexpr CSize operator-(CSize a, CSize b) { return a + -b; }
};

/// A position; y grows downwards.
struct CPoint {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(CPoint, CPoint) = default;
    friend constexpr CPoint operator+(CPoint point, CSize by) { return {point.x + by.cx, point.y + by.cy}; }
    friend constexpr CPoint operator-(CPoint point, CSize by) { return point + -by; }
    friend constexpr CSize operator-(CPoint to, CPoint from) { return {to.x - from.x, to.y - from.y}; }
    constexpr CPoint& operator+=(CSize by) { return *this = *this + by; }
    constexpr CPoint& operator-=(CSize by) { return *this = *this - by; }
};

/// A rectangle whose right and bottom edges lie just outside it. The edges may be crossed, as a
/// line's or a drag's are; such a rectangle counts as empty until it is normalised.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] static constexpr CRect FromCorners(CPoint from, CPoint to) { return {from.x, from.y, to.x, to.y}; }
    [[nodiscard]] static constexpr CRect FromSize(CPoint at, CSize size) { return FromCorners(at, at + size); }

    [[nodiscard]] constexpr int Width() const { return right - left; }
    [[nodiscard]] constexpr int Height() const { return bottom - top; }
    [[nodiscard]] constexpr CSize Size() const { return {Width(), Height()}; }
    [[nodiscard]] constexpr CPoint TopLeft() const { return {left, top}; }
    [[nodiscard]] constexpr CPoint BottomRight() const { return {right, bottom}; }
    [[nodiscard]] constexpr CPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    [[nodiscard]] constexpr bool Contains(CPoint point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    [[nodiscard]] constexpr bool Intersects(const CRect& other) const { return !Intersected(other).IsEmpty(); }

    /// The same corners with left <= right and top <= bottom.
    [[nodiscard]] constexpr CRect Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    /// Grown by `dx` on the left and right and `dy` at the top and bottom; negative values shrink.
    [[nodiscard]] constexpr CRect Inflated(int dx, int dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }

    /// The common area; all zero when there is none.
    [[nodiscard]] constexpr CRect Intersected(const CRect& other) const
    {
        const CRect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom)};
        return common.IsEmpty() ? CRect{} : common;
    }

    /// The smallest rectangle that holds both. An empty one does not count.
    [[nodiscard]] constexpr CRect United(const CRect& other) const
    {
        if (IsEmpty())
            return other.IsEmpty() ? CRect{} : other;
        if (other.IsEmpty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const CRect&, const CRect&) = default;
    friend constexpr CRect operator+(const CRect& rect, CSize by)
    {
        return FromCorners(rect.TopLeft() + by, rect.BottomRight() + by);
    }
    friend constexpr CRect operator-(const CRect& rect, CSize by) { return rect + -by; }
    constexpr CRect& operator+=(CSize by) { return *this = *this + by; }
    constexpr CRect& operator-=(CSize by) { return *this = *this - by; }
};

} // namespace kvx
