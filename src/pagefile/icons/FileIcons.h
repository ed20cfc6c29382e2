#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/Bitmap.h"

// The small pictures that stand for pages and covers in lists. They are drawn on a context that maps 1:1.

namespace kvx {

class CCVPFile;
class CDC;
class FXFile;

inline constexpr int IconPlaceholderHeight = 136;

/// The icon of a page, counted from 0, of a native fax file; null when there is none to be had. A page without one
/// gets it now, and keeps it if the file can be written.
[[nodiscard]] CBitmap LoadPageIcon(FXFile& file, int page);

/// Draws the first page's icon, or a placeholder, centred at the top of `place`. Returns the icon's full height.
int DrawPageIcon(CDC& dc, FXFile& file, const CRect& place, bool showThumbnail);

/// The same for a cover. Returns the height drawn; a cover without an icon leaves a placeholder's height blank.
int DrawCoverIcon(CDC& dc, CCVPFile& file, const CRect& place, bool showThumbnail);

/// Draws a frame at the top of `place`: crossed out, or saying that thumbnails are disabled. Returns its height.
int DrawIconPlaceholder(CDC& dc, const CRect& place, bool thumbnailsDisabled);

} // namespace kvx
