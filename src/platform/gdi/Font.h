#pragma once

#include "platform/Geometry.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace kvx {

/// Text on a page is sized at this resolution, whatever the screen's.
inline constexpr int PagePixelsPerInch = 196;

/// The vertical measures of a font and its average character width, in logical units.
struct TextMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;          ///< Ascent plus descent.
    int externalLeading = 0; ///< The gap that the font asks for between lines.
    int averageCharWidth = 0;
};

/// A font, sized in logical units. It measures the same at every zoom and on every device, so lines break alike
/// everywhere. Measuring and drawing text need a QGuiApplication, but no window, and work on any thread.
struct CFont {
    QString face = QStringLiteral("Arial"); ///< As stored; a face that is not installed is substituted.
    int height = 13;                        ///< Of the em square; positive.
    bool bold = false;
    bool italic = false;
    bool underline = false;

    /// The em height of a point size.
    [[nodiscard]] static int HeightOfPoints(int points, int pixelsPerInch = PagePixelsPerInch);

    /// The unhinted font whose pixels are logical units, for laying text out with QTextLayout.
    [[nodiscard]] QFont ToQFont() const;
    [[nodiscard]] TextMetrics Metrics() const;
    /// How far a text on one line advances.
    [[nodiscard]] double Advance(const QString& text) const;
    /// The width and height of a text on one line.
    [[nodiscard]] CSize Extent(const QString& text) const;

    bool operator==(const CFont&) const = default;
};

/// The faces to offer, sorted: the installed families, and the aliases that stored documents name.
[[nodiscard]] QStringList FontFaces();

} // namespace kvx
