/*
 * Rebuilds a list of objects from archive bytes, taking the fields in the order in which the
 * archive writer puts them. Each entry is looked up by class name, made, given its common fields
 * and then those of its class; a group's members go through the same list reader one level deeper.
 * The functions share one ByteReader, whose failure state takes the place of return values: a bad
 * value sets it, the list loops stop, and LoadArchive() drops what was built.
 */
#include "annot/records/Archive.h"

#include "annot/pictures/DrawOleObj.h"
#include "annot/pictures/PastedBitmap.h"
#include "annot/records/ArchiveLayout.h"
#include "annot/records/Kinds.h"
#include "annot/records/Record.h"
#include "annot/shapes/Group.h"
#include "annot/text/FillBox.h"
#include "platform/files/Paths.h"

namespace kvx {

namespace {

/// Far beyond any page, yet small enough for sums and differences of coordinates not to overflow.
constexpr int MaxCoordinate = 1 << 20;

void ReadList(ByteReader& in, CAnnotList& objects, int depth);

ByteSpan ReadCounted(ByteReader& in)
{
    return in.Take(in.U32());
}

QByteArrayView ReadString(ByteReader& in)
{
    return AsChars(UpToZero(ReadCounted(in)));
}

// Both limits are accepted: 1,048,576 passes and 1,048,577 fails the reader. The 0 returned then
// is a filler, since LoadArchive() gives nothing after a failure.
int ReadCoordinate(ByteReader& in)
{
    const int value = in.I32();
    if (value >= -MaxCoordinate && value <= MaxCoordinate)
        return value;
    in.Fail();
    return 0;
}

CRect ReadRect(ByteReader& in)
{
    // Braces fix the order of evaluation from left to right. As arguments in parentheses, the four
    // edges could be read in any order.
    return {ReadCoordinate(in), ReadCoordinate(in), ReadCoordinate(in), ReadCoordinate(in)};
}

// Takes 36 bytes: 12 for six 16-bit values, 16 for the eight flags and 8 for the shadow.
void ReadAttributes(ByteReader& in, CAnnot& object)
{
    object.SetLine(LineCode{in.U16()});
    object.SetShade(Shade{in.U16()});
    object.SetBorder(Border{in.U16()});
    object.SetBorderSides(static_cast<std::uint8_t>(in.U16()));
    object.SetEditState(EditState{in.U16()});
    object.SetOneOfSeveral(in.U16() != 0);

    AllowFlags allowed;
    for (const auto flag : ArchivedAllowFlags)
        allowed.*flag = in.U16() != 0;
    object.SetAllowFlags(allowed);

    Shadow shadow{.enabled = in.U16() != 0};
    ReadShadowMeasures(in, shadow);
    object.SetShadow(shadow);
}

void ReadGraphic(ByteReader& in, CGraphBox& graphic)
{
    graphic.SetScaling(Scaling{in.U16()});
    auto* pasted = dynamic_cast<CPastedBitmap*>(&graphic);
    // A pasted picture comes as counted bytes, any other graphic as a path. When the bytes cannot
    // be kept, the whole archive fails rather than yield an object without its picture.
    if (!pasted)
        graphic.SetFileName(PathFromNative(ReadString(in)));
    else if (!pasted->SetPictureData(ReadCounted(in)))
        in.Fail();
}

void ReadTextBox(ByteReader& in, CTextBox& box)
{
    TextFormat format;
    format.justify = Alignment{in.U16()};
    for (bool* style : {&format.bold, &format.italic, &format.underline})
        *style = in.U16() != 0;
    format.pointSize = in.U16();
    format.color = TextColor{in.U16()};
    format.faceName = QString::fromUtf8(ReadString(in));
    box.SetFormat(format);
    box.SetText(in.Text(in.U16()));
    if (auto* field = dynamic_cast<CFillBox*>(&box))
        field->SetFieldName(QString::fromUtf8(ReadString(in)));
}

void ReadClassFields(ByteReader& in, CAnnot& object, int depth)
{
    // The casts match derived classes too, so a stamp is read as a graphic and a fill box as a
    // text box. A kind that matches no branch has no fields of its own.
    if (auto* group = dynamic_cast<CGroup*>(&object)) {
        ReadList(in, group->GetMemberList(), depth + 1);
    } else if (auto* graphic = dynamic_cast<CGraphBox*>(&object)) {
        ReadGraphic(in, *graphic);
    } else if (auto* box = dynamic_cast<CTextBox*>(&object)) {
        ReadTextBox(in, *box);
    } else if (auto* stroke = dynamic_cast<CFreeHand*>(&object)) {
        ReadPoints(in, in.U32(), *stroke);
    } else if (auto* ole = dynamic_cast<CDrawOleObj*>(&object)) {
        ole->SetExtent({in.I32(), in.I32()});
        ole->GetItem().Load(ReadCounted(in));
    } else if (object.GetType() == AnnotType::Line) {
        object.SetArrow(Arrow{in.U16()});
    }
}

void ReadObject(ByteReader& in, CAnnotList& objects, int depth)
{
    const QByteArrayView name = ReadString(in);
    const StoredKind* kind = FindStoredKind(std::string_view(name.begin(), name.end()));
    if (!kind || in.U16() != ArchiveSchema) {
        in.Fail();
        return;
    }

    const AnnotPtr object = kind->make();
    object->SetDocument(objects.GetDocument());
    object->SetPosition(ReadRect(in));
    const CRect origRect = ReadRect(in);
    ReadAttributes(in, *object);
    ReadClassFields(in, *object, depth);
    // A stroke remembers its points along with its rectangle, and must not come back from an undo without any.
    object->SaveOrigRect();
    // The stored rectangle goes in last, so that SaveOrigRect() cannot replace it.
    object->SetOrigRect(origRect);
    objects.AddTail(object);
}

void ReadList(ByteReader& in, CAnnotList& objects, int depth)
{
    if (depth > MaxGroupNesting)
        in.Fail();
    // The reader is checked before each object, so a list nested too deep is not entered and a
    // false count does not keep the loop running after a failure.
    for (std::uint32_t left = in.U32(); left > 0 && in.Ok(); --left)
        ReadObject(in, objects, depth);
}

} // namespace

std::optional<CAnnotList> LoadArchive(ByteSpan archive, IAnnotDocument* document)
{
    ByteReader in(archive);
    CAnnotList objects(document);
    ReadList(in, objects, 0);
    return in.Ok() ? std::optional(std::move(objects)) : std::nullopt;
}

} // namespace kvx
