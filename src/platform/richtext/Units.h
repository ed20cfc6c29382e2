#pragma once

#include "platform/Geometry.h"

#include <QtGlobal>

namespace kvx::richtext {

/// The screen's logical pixels per inch (LOGPIXELSX, LOGPIXELSY), in which text documents lay themselves out; 96
/// without a screen.
[[nodiscard]] CSize ScreenPixelsPerInch();

/// Lengths in twips, 1440 to the inch, as layout pixels at `pixelsPerInch` and back, rounded.
[[nodiscard]] inline qreal PixelsOfTwips(int twips, int pixelsPerInch)
{
    return qreal(twips) * pixelsPerInch / 1440;
}

[[nodiscard]] inline int TwipsOfPixels(qreal pixels, int pixelsPerInch)
{
    return qRound(pixels * 1440 / pixelsPerInch);
}

} // namespace kvx::richtext
