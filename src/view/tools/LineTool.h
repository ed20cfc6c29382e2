#pragma once

#include "annot/shapes/Line.h"
#include "view/tools/BoxTool.h"

namespace kvx {

/// Draws a straight line from the press to the release.
class CLineTool : public CBoxTool {
public:
    CLineTool() : CBoxTool(DrawShape::Line) {}

protected:
    [[nodiscard]] AnnotPtr MakeObject() const override { return std::make_shared<CLine>(); }
    [[nodiscard]] CursorId GetToolCursor() const override { return CursorId::Line; }
};

} // namespace kvx
