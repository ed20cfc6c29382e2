#pragma once

#include <QCursor>

#include <cstdint>

namespace kvx {

/// The mouse cursors of the module: the desktop's own from IBeam to SizeNS, and pictures of ours.
enum class CursorId : std::uint16_t {
    None = 0, ///< Shown as the text beam.
    OutsidePage = 1103,
    Move = 13824,
    Line = 13825,
    Box = 13826,
    Ellipse = 13827,
    Freehand = 13828,
    Eraser2 = 13830,
    Eraser4 = 13831,
    Eraser6 = 13832,
    Eraser8 = 13833,
    Zoom = 13834,
    Pencil = 13835,
    MoveImageArea = 13836,
    Graphic = 13837,
    TextBox = 13840,
    ImageArea = 13842,
    Stamp = 13843,
    IBeam = 13846,
    Arrow = 13847,
    Wait = 13848,
    Cross = 13849,
    UpArrow = 13850,
    Icon = 13851,
    SizeAll = 13852,
    SizeNWSE = 13853,
    SizeNESW = 13854,
    SizeWE = 13855,
    SizeNS = 13856,
    Eraser1 = 13858,
    SplitHorizontal = 30980,
};

/// Makes the cursor of an id, drawn for a screen of the given pixel ratio. An unknown id gives the arrow.
[[nodiscard]] QCursor LoadCursor(CursorId id, qreal pixelRatio = 1.0);

} // namespace kvx
