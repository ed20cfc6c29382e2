#pragma once

#include "platform/Geometry.h"

#include <QPoint>

#include <memory>

class QWidget;

namespace kvx {

class CAnnot;
class CMenu;
struct AllowFlags;

/// The context menu of a selected object: its properties, the attributes that `allowed` offers, grouping, and the
/// edit commands. Its commands go to `owner`, the view, which passes them on to the document.
[[nodiscard]] std::unique_ptr<CMenu> BuildObjectMenu(QWidget* owner, const CAnnot& object, const AllowFlags& allowed);

/// Shows that menu at a point of the screen until the user has chosen or left it.
void TrackObjectMenu(QWidget& owner, const CAnnot& object, const AllowFlags& allowed, QPoint screenPoint);

} // namespace kvx
