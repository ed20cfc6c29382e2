#pragma once

#include "platform/Geometry.h"
#include "support/AttributeCodes.h"

#include <cstdint>

namespace kvx {

/// The kind of an object, as its record stores it.
enum class AnnotType : std::uint16_t {
    Line = 0,
    Box = 1,
    FreeHand = 2,
    TextBox = 3,
    Ellipse = 5,
    FillBox = 7,
    GraphBox = 8,
    PastedBitmap = 13,
    Stamp = 14,
    Polygon = 15,
    Group = 16,
    BitBox = 18,
    OleObject = 19,
    Mixed = 65535, ///< Said of a list whose objects are not all of one kind.
};

/// What has happened to an object since the last edits were committed.
enum class EditState : std::uint16_t {
    Unchanged = 0,
    Added = 1,
    Moved = 2,
    Locked = 3, ///< Belongs to a cover that is being filled in: it can't be selected, moved or undone.
};

/// The attributes that apply to a kind of object.
struct AllowFlags {
    bool border = false;
    bool shade = false;
    bool line = false;
    bool arrows = false;
    bool text = false;
    bool graphicFile = false;
    bool scaling = false;
    bool effects = false;

    friend constexpr bool operator==(const AllowFlags&, const AllowFlags&) = default;
};

/// An object's drop shadow. Its measures are kept while it is switched off.
struct Shadow {
    bool enabled = false;
    std::uint16_t depth = 0;
    ShadowDirection direction = ShadowDirection::BottomRight;
    Shade shade{}; ///< Only stored: shadows are drawn black.

    friend constexpr bool operator==(const Shadow&, const Shadow&) = default;
};

/// How objects are to be drawn.
struct DrawFlags {
    bool output = false;       ///< Graphics are rendered in full quality, as for a printer.
    bool fastGraphics = false; ///< A placeholder stands in for each graphic.
};

/// A clockwise turn of a page.
struct PageTurn {
    enum class Angle { Quarter, Half, ThreeQuarters };

    Angle angle = Angle::Half;
    CSize page; ///< Its size before the turn.

    /// Where a point of the page ends up.
    [[nodiscard]] CPoint Apply(CPoint point) const;
    /// Where a rectangle ends up; a normalised one stays normalised.
    [[nodiscard]] CRect Apply(const CRect& rect) const;
};

/// The least left and top and the greatest right and bottom of two rectangles. Unlike CRect::United it counts one
/// without an area, such as a horizontal line's.
[[nodiscard]] CRect Enclosing(const CRect& one, const CRect& other);

/// The black counterpart of a line code; any other code is returned as it is.
[[nodiscard]] LineCode LineCodeToPenCode(LineCode line);

} // namespace kvx
