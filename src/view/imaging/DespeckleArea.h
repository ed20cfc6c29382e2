#pragma once

#include "platform/Geometry.h"

namespace kvx {

class CBlockList;
class CDLImageList;

/// One cleanup pass over every band that meets an area of the image, all the band's rows, across the area's bytes
/// widened to the bytes that its edges mostly fill. The pass starts a new undo step. False when the area lies off
/// the image or the image has no bands.
bool DespeckleArea(CDLImageList& image, CBlockList& pool, const CRect& area, int level);

} // namespace kvx
