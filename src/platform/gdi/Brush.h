#pragma once

#include "platform/gdi/Color.h"

namespace kvx {

enum class BrushStyle { Null, Solid, Diagonal, DiagonalCross };

/// How areas are filled. On a one-bit bitmap a solid colour is dithered.
struct CBrush {
    BrushStyle style = BrushStyle::Solid;
    QRgb color = Color::White;

    static constexpr CBrush Null() { return {BrushStyle::Null, Color::White}; }
    static constexpr CBrush Solid(QRgb color) { return {BrushStyle::Solid, color}; }

    bool operator==(const CBrush&) const = default;
};

} // namespace kvx
