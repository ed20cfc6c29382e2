/*
 * Turns a list of objects into one block of records, each a head with its class data, and each
 * group followed by its members. Class data is built before its head, because the head holds the
 * total length and because writing a graphic can change the record's type. A failure anywhere
 * passes up through the recursion, and the caller then gets nothing instead of a partial block.
 */
#include "annot/records/RecordWriter.h"

#include "annot/pictures/DrawOleObj.h"
#include "annot/pictures/GraphBox.h"
#include "annot/shapes/Group.h"
#include "annot/text/FillBox.h"
#include "platform/files/Paths.h"
#include "platform/memory/Windows1252.h"

#include <algorithm>
#include <utility>

namespace kvx {

namespace {

// Leaves the length at 0 for Write to set. The sides of a group are replaced by its member count
// in WriteRecord.
Record FillRecord(const CAnnot& object)
{
    Record record{
        .sidesOrMembers = object.GetBorderSides(),
        .type = object.GetType(),
        .rect = object.GetRect(),
        .line = object.GetLine(),
        .shade = object.GetShade(),
        .border = object.GetBorder(),
        .shadow = object.GetShadow(),
    };
    if (record.type == AnnotType::Line)
        record.arrow = object.GetArrow();
    if (const auto* box = dynamic_cast<const CTextBox*>(&object))
        record.text = box->GetFormat();
    if (const auto* field = dynamic_cast<const CFillBox*>(&object))
        record.fieldName = field->GetFieldName();
    return record;
}

bool WritePoints(ByteWriter& data, const CFreeHand& stroke)
{
    // The cast would store 65536 points as 0, so the result below is false for such a stroke and
    // the block is given up.
    data.U16(static_cast<std::uint16_t>(stroke.GetPointCount()));
    for (const CPoint point : stroke.GetPoints())
        WritePoint(data, point);
    return stroke.GetPointCount() <= UINT16_MAX;
}

/// A graphic whose name is too long for its field is stored as a pasted bitmap, which changes `type`.
bool WriteGraphic(ByteWriter& data, const CGraphBox& graphic, AnnotType& type)
{
    // The scaling comes first in both layouts. After it comes either the name field or a 32-bit
    // size with the picture's bytes.
    WriteCode(data, graphic.GetScaling());
    if (type != AnnotType::PastedBitmap) {
        const QByteArray name = PathToNative(graphic.GetStoredName());
        // At most 131 bytes fit, which leaves room for a zero behind the name.
        if (AsBytes(name).size() < Record::FileNameSize) {
            data.Field(AsBytes(name), Record::FileNameSize);
            return true;
        }
        // This is the caller's record type, so the head written afterwards announces a picture and
        // not a name.
        type = AnnotType::PastedBitmap;
    }
    const std::optional<Bytes> picture = graphic.ReadPictureData();
    if (!picture)
        return false;
    data.U32(static_cast<std::uint32_t>(picture->size()));
    data.Write(*picture);
    return true;
}

bool WriteClassData(ByteWriter& data, const CAnnot& object, AnnotType& type)
{
    if (const auto* stroke = dynamic_cast<const CFreeHand*>(&object))
        return WritePoints(data, *stroke);
    if (const auto* graphic = dynamic_cast<const CGraphBox*>(&object))
        return WriteGraphic(data, *graphic, type);
    if (const auto* box = dynamic_cast<const CTextBox*>(&object)) {
        data.Write(ToWindows1252(box->GetText()));
        // The reader ends the text at this zero.
        data.U8(0);
    } else if (const auto* ole = dynamic_cast<const CDrawOleObj*>(&object)) {
        data.Write(ole->GetItem().Store());
    }
    // Other kinds have no class data, which is no failure.
    return true;
}

/// The same objects in the same order, in no more places than a record can count: the surplus at the tail goes into
/// groups that show nothing of themselves. These stand side by side, to keep the nesting shallow.
CAnnotList WithSurplusNested(const CAnnotList& members)
{
    const int count = members.GetCount();
    // Grows past 255 only above 65025 members. Such a nested group is too large itself, and is
    // split again when WriteRecord reaches it.
    const int capacity = std::max(Record::MaxMembers, (count + Record::MaxMembers - 1) / Record::MaxMembers);
    CAnnotList places;
    for (int next = 0; next < count;) {
        const int laterPlaces = Record::MaxMembers - places.GetCount() - 1;
        // Where this place must end so that the later ones can hold the rest. With 600 members the
        // first 253 stay as they are, the next place takes 92 and the last takes 255.
        const int end = count - laterPlaces * capacity;
        if (end <= next + 1) {
            places.AddTail(members.GetAt(next++));
            continue;
        }
        auto& nested = places.Emplace<CGroup>(CRect{}, nullptr, LineCode::Single, Border::None, Shade::Transparent);
        while (next < end)
            nested.GetMemberList().AddTail(members.GetAt(next++));
        // The group needs a rectangle around its members, since drawing leaves out those that lie
        // outside it.
        nested.RecalcRect();
    }
    return places;
}

class RecordWriter {
public:
    /// Room for `expected` bytes is taken at once: growing a large block step by step costs more than its bytes.
    RecordWriter(RecordFormat format, std::size_t expected) : m_format(format) { m_out.reserve(expected); }

    bool WriteList(const CAnnotList& objects, int depth)
    {
        // The same limit as in the reader: depth 512 is written, 513 is refused. The groups added
        // for a surplus count too.
        return depth <= MaxGroupNesting &&
               std::ranges::all_of(objects, [&](const AnnotPtr& object) { return WriteRecord(*object, depth); });
    }

    Bytes Take() { return std::exchange(m_out, {}); }

private:
    bool WriteRecord(const CAnnot& object, int depth)
    {
        Record record = FillRecord(object);
        if (const auto* group = dynamic_cast<const CGroup*>(&object)) {
            const CAnnotList members = WithSurplusNested(group->GetMemberList());
            record.sidesOrMembers = static_cast<std::uint8_t>(members.GetCount());
            // The head goes out before the members, as the reader needs the count first. A group
            // has no class data.
            Write(record, {});
            return WriteList(members, depth + 1);
        }

        ByteWriter classData;
        if (!WriteClassData(classData, object, record.type))
            return false;
        Write(record, classData.Data());
        return true;
    }

    void Write(Record& record, ByteSpan classData)
    {
        // A text of two characters takes 3 bytes with its zero, so a current record gets length
        // 119 + 3 = 122.
        record.length = static_cast<std::uint32_t>(m_format.HeadSize() + classData.size());
        ByteWriter head;
        WriteRecordHead(head, record, m_format);
        m_out.insert(m_out.end(), head.Data().begin(), head.Data().end());
        m_out.insert(m_out.end(), classData.begin(), classData.end());
    }

    RecordFormat m_format;
    Bytes m_out;
};

} // namespace

std::optional<Bytes> WriteRecords(const CAnnotList& objects, RecordFormat format)
{
    // Headers count the top-level objects in 16 bits.
    RecordWriter writer(format, static_cast<std::size_t>(objects.GetCount()) * 2 * format.HeadSize());
    // Unlike members, top-level objects are not nested to make them fit: 65535 pass and 65536 give
    // nothing.
    if (objects.GetCount() > UINT16_MAX || !writer.WriteList(objects, 0))
        return std::nullopt;
    return writer.Take();
}

} // namespace kvx
