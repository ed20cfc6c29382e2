/*
 * Prints sizes, points and rectangles in GoogleTest's messages, which finds these overloads by the
 * argument's namespace, so they must stay in kvx.
 */
#pragma once

#include "platform/Geometry.h"

#include <ostream>

/// Lets a failed expectation show geometry readably.
namespace kvx {

inline void PrintTo(CSize size, std::ostream* out)
{
    *out << size.cx << " x " << size.cy;
}

inline void PrintTo(CPoint point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
}

} // namespace kvx
