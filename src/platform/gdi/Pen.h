#pragma once

#include "platform/gdi/Color.h"

namespace kvx {

enum class PenStyle { Null, Solid, Dash, Dot, DashDot };

/// How lines and outlines are drawn. On a one-bit bitmap every colour but white is black.
struct CPen {
    PenStyle style = PenStyle::Solid;
    /// In logical units; 0 is one pixel at any scale. A pen wider than a pixel is solid, with round ends.
    int width = 0;
    QRgb color = Color::Black;

    static constexpr CPen Null() { return {PenStyle::Null, 0, Color::Black}; }

    bool operator==(const CPen&) const = default;
};

} // namespace kvx
