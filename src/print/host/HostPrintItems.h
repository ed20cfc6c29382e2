#pragma once

#include "platform/Geometry.h"

#include <kvxview/Print.h>

#include <QtGlobal>

namespace kvx {

/// The page size of items that have none of their own, in fax pixels.
inline constexpr CSize FaxPageSize{1728, 2175};
/// An item's path or companion text must fit a path buffer with its zero.
inline constexpr qsizetype MaxItemTextBytes = KVX_MAX_PATH - 1;

} // namespace kvx
