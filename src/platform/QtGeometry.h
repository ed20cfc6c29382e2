#pragma once

#include "platform/Geometry.h"

#include <QRect>

/// Conversions at the border to Qt. They keep a rectangle's size, since QRect::right() lies inside.
namespace kvx {

[[nodiscard]] constexpr QPoint ToQt(CPoint point)
{
    return {point.x, point.y};
}

[[nodiscard]] constexpr QSize ToQt(CSize size)
{
    return {size.cx, size.cy};
}

[[nodiscard]] constexpr QRect ToQt(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

[[nodiscard]] constexpr CPoint FromQt(QPoint point)
{
    return {point.x(), point.y()};
}

[[nodiscard]] constexpr CSize FromQt(QSize size)
{
    return {size.width(), size.height()};
}

[[nodiscard]] constexpr CRect FromQt(const QRect& rect)
{
    return CRect::FromSize(FromQt(rect.topLeft()), FromQt(rect.size()));
}

} // namespace kvx
