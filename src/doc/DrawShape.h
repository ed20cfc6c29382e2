#pragma once

namespace kvx {

/// What the mouse does in a page view. The number indexes Str::ToolNames.
enum class DrawShape {
    Select = 0,
    Line = 1,
    Rect = 2,
    Oval = 3,
    Polygon = 4,
    FreeHand = 5,
    Graphic = 6,
    Stamp = 7,
    TextBox = 8,
    FillBox = 9,
    FlexiText = 10,
    Truetype = 11,
    BitBox = 12,
    Zoom = 13,
    Border = 14,
    Pencil = 15,
    Erase = 16,
};

/// The one shape that is current in every view of the module.
inline DrawShape g_CurrentDrawShape = DrawShape::Select;

/// The tools as the property sheets tell them apart. Every shape without a type of its own counts as Select.
enum class ToolType { Select = 1, Line, Rect, Oval, Polygon, FreeHand, TextBox, FlexiText, Stamp, Graphic, Zoom };

} // namespace kvx
