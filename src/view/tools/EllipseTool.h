#pragma once

#include "annot/shapes/Ellipse.h"
#include "view/tools/BoxTool.h"

namespace kvx {

/// Draws an ellipse in the box from the press to the release.
class CEllipseTool : public CBoxTool {
public:
    CEllipseTool() : CBoxTool(DrawShape::Oval) {}

protected:
    [[nodiscard]] AnnotPtr MakeObject() const override { return std::make_shared<CEllipse>(); }
    [[nodiscard]] CursorId GetToolCursor() const override { return CursorId::Ellipse; }
};

} // namespace kvx
