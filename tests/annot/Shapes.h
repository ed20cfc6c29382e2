#pragma once

#include "annot/AnnotList.h"
#include "annot/shapes/Ellipse.h"
#include "annot/shapes/Group.h"
#include "annot/shapes/Line.h"
#include "annot/shapes/Polygon.h"
#include "tests/support/PrintGeometry.h"

#include <initializer_list>

/// Objects made as the drawing tools make them, at the tail of a list.
namespace kvx::test {

template <class Kind = CBox>
Kind& AddShape(CAnnotList& list, const CRect& rect, Shade shade = Shade::Transparent)
{
    auto& shape = list.Emplace<Kind>(rect, list.GetDocument(), LineCode::Single, Border::Square, shade);
    shape.SaveOrigRect();
    return shape;
}

template <class Kind = CPolygon>
Kind& AddPointShape(CAnnotList& list, std::initializer_list<CPoint> points)
{
    auto& shape = AddShape<Kind>(list, {});
    for (const CPoint point : points)
        shape.AddPoint(point);
    shape.RecalcBounds();
    shape.SaveOrigRect();
    return shape;
}

/// Puts the last `count` objects of the list in a group that has no border.
inline CGroup& GroupLast(CAnnotList& list, int count)
{
    CAnnotList members;
    for (int index = list.GetCount() - count; index < list.GetCount(); ++index)
        members.AddTail(list.GetAt(index));
    list.RemoveListed(members);

    auto& group = AddShape<CGroup>(list, {});
    group.SetBorder(Border::None);
    group.SetMembers(members);
    group.RecalcRect();
    group.SaveOrigRect();
    return group;
}

} // namespace kvx::test
