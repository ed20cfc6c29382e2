/*
 * Stores a list of objects as a count, followed by each object's class name, schema number, common
 * fields and class fields. Groups come back to WriteList() for their members, one level deeper. A
 * false from any level passes straight up, and StoreArchive() then gives up the bytes written so
 * far. Nothing in the archive labels a field, so a change in order or width must be made in the
 * archive reader as well.
 */
#include "annot/records/Archive.h"

#include "annot/pictures/DrawOleObj.h"
#include "annot/pictures/GraphBox.h"
#include "annot/records/ArchiveLayout.h"
#include "annot/records/Kinds.h"
#include "annot/records/Record.h"
#include "annot/shapes/Group.h"
#include "annot/text/FillBox.h"
#include "platform/files/Paths.h"
#include "platform/memory/Windows1252.h"

#include <algorithm>

namespace kvx {

namespace {

bool WriteList(ByteWriter& out, const CAnnotList& objects, int depth);

void WriteCounted(ByteWriter& out, ByteSpan bytes)
{
    out.U32(static_cast<std::uint32_t>(bytes.size()));
    out.Write(bytes);
}

void WriteRect(ByteWriter& out, const CRect& rect)
{
    for (const int edge : {rect.left, rect.top, rect.right, rect.bottom})
        out.I32(edge);
}

// ReadObject() and ReadAttributes() take these fields back in the same order, 68 bytes in all: 32
// for the two rectangles, 12 for the six values after them, 16 for the flags and 8 for the shadow.
void WriteCommonFields(ByteWriter& out, const CAnnot& object)
{
    WriteRect(out, object.GetRect());
    WriteRect(out, object.GetOrigRect());
    WriteCode(out, object.GetLine());
    WriteCode(out, object.GetShade());
    WriteCode(out, object.GetBorder());
    out.U16(object.GetBorderSides());
    WriteCode(out, object.GetEditState());
    out.U16(object.IsOneOfSeveral());
    for (const auto flag : ArchivedAllowFlags)
        out.U16(object.GetAllowFlags().*flag);
    out.U16(object.GetShadow().enabled);
    WriteShadowMeasures(out, object.GetShadow());
}

bool WriteGraphic(ByteWriter& out, const CGraphBox& graphic)
{
    WriteCode(out, graphic.GetScaling());
    if (graphic.GetType() != AnnotType::PastedBitmap) {
        WriteCounted(out, AsBytes(PathToNative(graphic.GetFileName())));
        return true;
    }
    // No value means that the picture could not be read, and fails the archive. Empty bytes are a
    // valid result and are stored with length 0.
    const std::optional<Bytes> picture = graphic.ReadPictureData();
    if (picture)
        WriteCounted(out, *picture);
    return picture.has_value();
}

bool WriteTextBox(ByteWriter& out, const CTextBox& box)
{
    const TextFormat& format = box.GetFormat();
    WriteCode(out, format.justify);
    for (const bool style : {format.bold, format.italic, format.underline})
        out.U16(style);
    out.U16(format.pointSize);
    WriteCode(out, format.color);
    WriteCounted(out, AsBytes(format.faceName.toUtf8()));

    Bytes text = ToWindows1252(box.GetText());
    // The terminator is part of the stored length: "Hi" is written with length 3.
    text.push_back(0);
    out.U16(static_cast<std::uint16_t>(text.size()));
    out.Write(text);
    if (const auto* field = dynamic_cast<const CFillBox*>(&box))
        WriteCounted(out, AsBytes(field->GetFieldName().toUtf8()));
    // The 16-bit length has room for 65,534 characters and the terminator. With 65,535 characters
    // the size is 65,536, the length written above wraps to 0, and the archive is given up here.
    return text.size() <= UINT16_MAX;
}

bool WriteClassFields(ByteWriter& out, const CAnnot& object, int depth)
{
    if (const auto* group = dynamic_cast<const CGroup*>(&object))
        return WriteList(out, group->GetMemberList(), depth + 1);
    if (const auto* graphic = dynamic_cast<const CGraphBox*>(&object))
        return WriteGraphic(out, *graphic);
    if (const auto* box = dynamic_cast<const CTextBox*>(&object))
        return WriteTextBox(out, *box);

    if (const auto* stroke = dynamic_cast<const CFreeHand*>(&object)) {
        out.I32(stroke->GetPointCount());
        for (const CPoint point : stroke->GetPoints())
            WritePoint(out, point);
    } else if (const auto* ole = dynamic_cast<const CDrawOleObj*>(&object)) {
        out.I32(ole->GetExtent().cx);
        out.I32(ole->GetExtent().cy);
        WriteCounted(out, ole->GetItem().Store());
    } else if (object.GetType() == AnnotType::Line) {
        WriteCode(out, object.GetArrow());
    }
    return true;
}

bool WriteList(ByteWriter& out, const CAnnotList& objects, int depth)
{
    if (depth > MaxGroupNesting)
        return false;
    const auto kindOf = [](const AnnotPtr& object) { return FindStoredKind(object->GetType()); };
    // The count must match what the loop below writes, since the reader expects exactly that many
    // objects. For three objects of which one is a bit box, 2 is stored, and the bit box is passed
    // over without an error.
    out.U32(static_cast<std::uint32_t>(std::ranges::count_if(objects, kindOf)));
    for (const AnnotPtr& object : objects) {
        const StoredKind* kind = kindOf(object);
        if (!kind)
            continue;
        WriteCounted(out, AsBytes(kind->className));
        out.U16(ArchiveSchema);
        WriteCommonFields(out, *object);
        if (!WriteClassFields(out, *object, depth))
            return false;
    }
    return true;
}

} // namespace

std::optional<Bytes> StoreArchive(const CAnnotList& objects)
{
    ByteWriter out;
    return WriteList(out, objects, 0) ? std::optional(out.Take()) : std::nullopt;
}

} // namespace kvx
