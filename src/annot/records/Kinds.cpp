/*
 * Ties each storable type to its archive name and to a function that makes such an object, in one
 * table that is searched by either key.
 */
#include "annot/records/Kinds.h"

#include "annot/pictures/DrawOleObj.h"
#include "annot/pictures/PastedBitmap.h"
#include "annot/pictures/Stamp.h"
#include "annot/shapes/Ellipse.h"
#include "annot/shapes/Group.h"
#include "annot/shapes/Line.h"
#include "annot/shapes/Polygon.h"
#include "annot/text/FillBox.h"

#include <algorithm>

namespace kvx {

namespace {

// Gives the kinds a common signature, so that the table can hold plain function pointers. The
// object is made without a document; ReadObject() sets it afterwards.
template <class Kind>
AnnotPtr Make()
{
    return std::make_shared<Kind>();
}

// The names are written into archives, so changing one makes existing archives with that kind
// unreadable. Types and names must each be unique, as the search stops at the first match.
constexpr StoredKind Kinds[] = {
    {AnnotType::Line, "CLine", Make<CLine>},
    {AnnotType::Box, "CBox", Make<CBox>},
    {AnnotType::FreeHand, "CFreeHand", Make<CFreeHand>},
    {AnnotType::TextBox, "CTextBox", Make<CTextBox>},
    {AnnotType::Ellipse, "CEllipse", Make<CEllipse>},
    {AnnotType::FillBox, "CFillBox", Make<CFillBox>},
    {AnnotType::GraphBox, "CGraphBox", Make<CGraphBox>},
    {AnnotType::PastedBitmap, "CPastedBitmap", Make<CPastedBitmap>},
    {AnnotType::Stamp, "CStamp", Make<CStamp>},
    {AnnotType::Polygon, "CPolygon", Make<CPolygon>},
    {AnnotType::Group, "CGroup", Make<CGroup>},
    {AnnotType::OleObject, "CDrawOleObj", Make<CDrawOleObj>},
};

template <class Key>
const StoredKind* Find(Key StoredKind::*field, Key key)
{
    const StoredKind* found = std::ranges::find(Kinds, key, field);
    return found == std::end(Kinds) ? nullptr : found;
}

} // namespace

const StoredKind* FindStoredKind(AnnotType type)
{
    return Find(&StoredKind::type, type);
}

const StoredKind* FindStoredKind(std::string_view className)
{
    return Find(&StoredKind::className, className);
}

} // namespace kvx
