#pragma once

#include "view/tools/AnnotTool.h"

namespace kvx {

class CGroup3View;

/// Starts the press of a tool that draws into the page image, such as the pencil or the eraser: the fax page view,
/// with the pressed point in page units, when the press lands on its page; null otherwise, and in any other view.
CGroup3View* BeginImageStroke(CBaseView& view, CPoint point, CPoint& pagePoint);

} // namespace kvx
