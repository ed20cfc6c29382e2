#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace kvx {

/// The side of the grid that our own icons and cursors are drawn on.
inline constexpr int ArtworkGrid = 16;

/// The path of a file compiled in from res/assets, such as "icons/kvx-stamp.svg".
[[nodiscard]] QString AssetPath(const QString& name);

/// Draws an SVG file into a rectangle with `ink` in place of its outline colour. An unreadable file draws nothing.
void DrawArtwork(QPainter& painter, const QString& path, const QRectF& bounds, const QColor& ink);

} // namespace kvx
