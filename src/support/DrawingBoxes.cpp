#include "platform/gdi/DC.h"
#include "support/Brushes.h"
#include "support/Drawing.h"
#include "support/Pens.h"

#include <algorithm>

namespace kvx {
namespace {

constexpr int MaxCornerRadius = 15;
constexpr int MaxShadowCorner = 37;

/// One corner of a round border.
struct Corner {
    std::uint8_t roundBit;
    std::uint8_t horizontalSide;
    std::uint8_t verticalSide;
    CPoint point;
    CSize inward; ///< From the corner to the centre of its arc.

    [[nodiscard]] CPoint OnHorizontalSide() const { return {point.x + inward.cx, point.y}; }
    [[nodiscard]] CPoint OnVerticalSide() const { return {point.x, point.y + inward.cy}; }
    [[nodiscard]] CRect Square() const { return CRect::FromSize(point, inward + inward); }

    // Arcs run counter-clockwise.
    [[nodiscard]] bool StartsLevel() const
    {
        return roundBit == BorderSide::TopLeft || roundBit == BorderSide::BottomRight;
    }
    [[nodiscard]] CPoint ArcStart() const { return StartsLevel() ? OnHorizontalSide() : OnVerticalSide(); }
    [[nodiscard]] CPoint ArcEnd() const { return StartsLevel() ? OnVerticalSide() : OnHorizontalSide(); }
};

CSize CornerRadius(const CRect& box)
{
    return {std::min(box.Width() / 2, MaxCornerRadius), std::min(box.Height() / 2, MaxCornerRadius)};
}

std::array<Corner, 4> Corners(const CRect& box)
{
    using namespace BorderSide;
    const auto [rx, ry] = CornerRadius(box);
    return {{
        {TopLeft, Top, Left, {box.left, box.top}, {rx, ry}},
        {TopRight, Top, Right, {box.right, box.top}, {-rx, ry}},
        {BottomLeft, Bottom, Left, {box.left, box.bottom}, {rx, -ry}},
        {BottomRight, Bottom, Right, {box.right, box.bottom}, {-rx, -ry}},
    }};
}

/// The polygons that join each corner's chord to the bands, in the order of Corners().
std::array<std::array<CPoint, 5>, 4> CornerJoints(const CRect& box)
{
    const auto [l, t, r, b] = box;
    const auto [rx, ry] = CornerRadius(box);
    return {{
        {{{l, t + ry}, {l, t + ry + 1}, {l + rx + 1, t + ry + 1}, {l + rx + 1, t}, {l + rx - 1, t}}},
        {{{r - rx - 1, t}, {r - rx + 1, t}, {r, t + ry - 1}, {r, t + ry + 1}, {r - rx - 1, t + ry + 1}}},
        {{{l, b - ry - 1}, {l, b - ry + 1}, {l + rx - 1, b}, {l + rx + 1, b}, {l + rx + 1, b - ry - 1}}},
        {{{r, b - ry - 1}, {r, b - ry + 1}, {r - rx + 1, b}, {r - rx - 1, b}, {r - rx - 1, b - ry - 1}}},
    }};
}

void DrawSide(CDC& dc, bool drawn, CPoint from, CPoint to)
{
    dc.MoveTo(from);
    if (drawn)
        dc.LineTo(to);
}

bool FallsLeft(ShadowDirection direction)
{
    return direction == ShadowDirection::BottomLeft || direction == ShadowDirection::TopLeft;
}

bool FallsUp(ShadowDirection direction)
{
    return direction == ShadowDirection::TopRight || direction == ShadowDirection::TopLeft;
}

/// The corner that faces the shadow; none for a direction that has no name.
std::uint8_t FacingCorner(ShadowDirection direction)
{
    switch (direction) {
    case ShadowDirection::BottomRight:
        return BorderSide::BottomRight;
    case ShadowDirection::BottomLeft:
        return BorderSide::BottomLeft;
    case ShadowDirection::TopRight:
        return BorderSide::TopRight;
    case ShadowDirection::TopLeft:
        return BorderSide::TopLeft;
    }
    return 0;
}

} // namespace

CRect WithoutShadow(CRect box, DropShadow shadow)
{
    if (FallsLeft(shadow.direction))
        box.left += shadow.depth;
    else
        box.right -= shadow.depth;
    if (FallsUp(shadow.direction))
        box.top += shadow.depth;
    else
        box.bottom -= shadow.depth;
    return box;
}

void DrawSquareBorder(CDC& dc, const CRect& rect, std::uint8_t sides)
{
    const auto [l, t, r, b] = rect.Normalized();
    DrawSide(dc, sides & BorderSide::Top, {l, t}, {r - 1, t});
    DrawSide(dc, sides & BorderSide::Right, {r - 1, t}, {r - 1, b - 1});
    DrawSide(dc, sides & BorderSide::Bottom, {r - 1, b - 1}, {l, b - 1});
    DrawSide(dc, sides & BorderSide::Left, {l, b - 1}, {l, t});
}

void DrawRoundBorder(CDC& dc, const CRect& rect, std::uint8_t sides)
{
    const CRect box = rect.Normalized();
    const auto [l, t, r, b] = box;
    const auto [rx, ry] = CornerRadius(box);
    DrawSide(dc, sides & BorderSide::Top, {l + rx, t}, {r - rx + 1, t});
    DrawSide(dc, sides & BorderSide::Right, {r, t + ry}, {r, b - ry + 1});
    DrawSide(dc, sides & BorderSide::Bottom, {r - rx, b}, {l + rx - 1, b});
    DrawSide(dc, sides & BorderSide::Left, {l, b - ry}, {l, t + ry - 1});

    for (const Corner& corner : Corners(box)) {
        if (sides & corner.roundBit) {
            dc.Arc(corner.Square(), corner.ArcStart(), corner.ArcEnd());
            continue;
        }
        if (sides & corner.horizontalSide)
            DrawSide(dc, true, corner.OnHorizontalSide(), corner.point);
        else
            dc.MoveTo(corner.point);
        if (sides & corner.verticalSide)
            dc.LineTo(corner.OnVerticalSide());
    }
}

void FillRoundBox(CDC& dc, const CRect& rect, std::uint8_t sides)
{
    const CRect box = rect.Normalized();
    const CSize radius = CornerRadius(box);
    const auto fillBand = [&](int left, int right, bool roundTop, bool roundBottom) {
        dc.FillRect({left, roundTop ? box.top + radius.cy : box.top + 1, right,
                     roundBottom ? box.bottom - radius.cy : box.bottom + 1},
                    dc.GetBrush());
    };
    fillBand(box.left + radius.cx, box.right - radius.cx, false, false);
    fillBand(box.left + 1, box.left + radius.cx + 1, sides & BorderSide::TopLeft, sides & BorderSide::BottomLeft);
    fillBand(box.right - radius.cx - 1, box.right, sides & BorderSide::TopRight, sides & BorderSide::BottomRight);

    const auto corners = Corners(box);
    const auto joints = CornerJoints(box);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (!(sides & corners[i].roundBit))
            continue;
        dc.Chord(corners[i].Square(), corners[i].ArcStart(), corners[i].ArcEnd());
        const CPen pen = dc.SelectPen(CPen::Null());
        dc.Polygon(joints[i]);
        dc.SelectPen(pen);
    }
}

void DrawShadedBox(CDC& dc, const CRect& rect, const ShadedBoxStyle& style)
{
    const CRect box = style.shadow ? WithoutShadow(rect.Normalized(), *style.shadow) : rect;
    const SavedDC saved(dc);
    oBrushes::SelectBrush(dc, style.shade);
    if (style.border == Border::Round) {
        dc.SelectPen(CPen::Null());
        FillRoundBox(dc, box, style.sides);
        oPens::SelectPen(dc, style.line);
        DrawRoundBorder(dc, box, style.sides);
    } else {
        dc.FillRect(box, dc.GetBrush());
        oPens::SelectPen(dc, style.border == Border::None ? LineCode::Null : style.line);
        DrawSquareBorder(dc, box, style.sides);
    }
    if (style.shadow) {
        const bool rounded = style.border == Border::Round && (style.sides & FacingCorner(style.shadow->direction));
        DrawDropShadow(dc, box, *style.shadow, rounded, style.line);
    }
}

int ShadowLineAllowance(LineCode line)
{
    switch (line) {
    case LineCode::Double:
        return 1;
    case LineCode::Triple:
        return 2;
    case LineCode::Quadruple:
        return 4;
    default:
        return 0;
    }
}

int ShadowSetback(int length)
{
    return std::clamp(length / 5, 2, 7);
}

void DrawDropShadow(CDC& dc, const CRect& box, DropShadow shadow, bool rounded, LineCode line)
{
    const int allowance = ShadowLineAllowance(line);
    CRect caster = box.Inflated(allowance, allowance);
    CSize corner;
    if (rounded) {
        corner = {std::min(caster.Width(), MaxShadowCorner), std::min(caster.Height(), MaxShadowCorner)};
    } else if (allowance != 0) {
        --caster.right;
        --caster.bottom;
    }

    const bool left = FallsLeft(shadow.direction);
    const bool up = FallsUp(shadow.direction);
    CRect cast = caster + CSize{left ? -shadow.depth : shadow.depth, up ? -shadow.depth : shadow.depth};
    if (left)
        cast.right -= ShadowSetback(caster.Width());
    else
        cast.left += ShadowSetback(caster.Width());
    if (up)
        cast.bottom -= ShadowSetback(caster.Height());
    else
        cast.top += ShadowSetback(caster.Height());
    // The far arcs of a round border lie a unit inside its sides; no paper may show between them and the shadow.
    if (rounded && allowance != 0)
        caster = CRect::FromSize(caster.TopLeft(), caster.Size() - CSize{1, 1});
    dc.FillRgn(CRgn::RoundRect(cast, corner), CRgn::RoundRect(caster, corner), CBrush::Solid(Color::Black));
}

void DrawIconBitmap(CDC& dc, const CRect& place, const CBitmap& icon)
{
    constexpr CSize ShadowOffset{2, 2};
    const int overhang = std::max(0, place.right - dc.DeviceSize().cx);
    const CRect frame = CRect::FromSize({place.left + (place.Width() - icon.Width()) / 2, place.top},
                                        {icon.Width() - overhang, std::min(icon.Height(), place.Height())});
    if (frame.IsEmpty())
        return;
    dc.FillSolidRect(frame + ShadowOffset, Color::Black);
    dc.BitBlt(frame, icon);
    dc.FrameRect(frame, CBrush::Solid(Color::Black));
}

} // namespace kvx
