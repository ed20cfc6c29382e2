/*
 * Walks a block of records once and turns them into annotation objects, or hands their class data
 * to a visitor. Each record is a head followed by class data, read from one shared position, so
 * the class data must be used up even when it isn't wanted, or the next head would be read from
 * the wrong place. Members follow their group's record directly: loading recurses into them, while
 * a scan counts them as further records. Damage stays behind as a failed state of the reader; a
 * block that merely ends early stops the loops without it.
 */
#include "annot/records/RecordReader.h"

#include "annot/pictures/DrawOleObj.h"
#include "annot/pictures/PastedBitmap.h"
#include "annot/records/Kinds.h"
#include "annot/shapes/Group.h"
#include "annot/text/FillBox.h"
#include "platform/files/Paths.h"
#include "platform/memory/Windows1252.h"
#include "support/IniFile.h"
#include "support/PathUtilities.h"

namespace kvx {

namespace {

/// Every record holds all the codes; an object takes those that apply to its kind. A picture object keeps its own.
void ApplyFixedPart(CAnnot& object, const Record& record)
{
    object.SetPosition(record.rect);
    object.SetShadow(record.shadow);
    if (record.type == AnnotType::OleObject)
        return;
    object.SetLine(record.line);
    object.SetArrow(record.arrow);
    if (object.GetAllowFlags().shade)
        object.SetShade(record.shade);
    // For a group this byte is the member count, so it must not reach the border sides.
    if (object.CanHaveBorder()) {
        object.SetBorder(record.border);
        if (record.type != AnnotType::Group)
            object.SetBorderSides(record.sidesOrMembers);
    }
    if (auto* box = dynamic_cast<CTextBox*>(&object))
        box->SetFormat(record.text);
    if (auto* field = dynamic_cast<CFillBox*>(&object))
        field->SetFieldName(record.fieldName);
}

// Looks beside the page first. Only a stamp with no file there gets the cover directory, without a
// test that it exists in it.
QString CompleteName(const QString& name, AnnotType type, const QString& pagePath)
{
    if (name.isEmpty())
        return name;
    // A stamp belongs in the cover directory, but one that lies beside the page is stored with a bare name too.
    const QString path = ResolveBasePath(name, pagePath);
    return type == AnnotType::Stamp && !FileExists(path) ? PrependDirectory(name, GetCoverDirectory()) : path;
}

} // namespace

bool RecordReader::LoadAll(CAnnotList& list)
{
    LoadList(list, m_block.count, 0);
    return m_in.Ok();
}

bool RecordReader::LoadTexts(CAnnotList& list, bool fillBoxesOnly)
{
    bool found = false;
    for (int left = m_block.count; left > 0; --left) {
        const std::optional<Record> record = ReadHead(Head::AsStored);
        if (!record)
            break;
        const bool wanted =
            record->type == AnnotType::FillBox || (record->type == AnnotType::TextBox && !fillBoxesOnly);
        // A group goes in with its members, whatever their kinds, but doesn't count as found by
        // itself.
        if (wanted || record->type == AnnotType::Group)
            AddFromRecord(list, *record, 0);
        else
            TakeClassData(*record);
        found = found || wanted;
    }
    return found && m_in.Ok();
}

void RecordReader::Scan(const std::function<void(AnnotType, ByteSpan)>& visit)
{
    // Every group adds up to 255 to this, so 64 bits keep a large count from overflowing.
    for (std::int64_t left = m_block.count; left > 0; --left) {
        const std::optional<Record> record = ReadHead(Head::AsStored);
        if (!record)
            return;
        // With 2 records to go, a group of 3 makes this 5, and the loop's step leaves 4: the
        // members and the other record.
        if (record->type == AnnotType::Group)
            left += record->sidesOrMembers;
        else if (const ByteSpan classData = TakeClassData(*record); m_in.Ok())
            visit(record->type, classData);
    }
}

std::optional<Record> RecordReader::ReadHead(Head how)
{
    const RecordFormat format = m_block.format;
    // Too few bytes for a head, 119 or 112 in an older file, end the pass without marking damage.
    if (m_in.Remaining() < format.HeadSize())
        return std::nullopt;
    const ByteSpan head = m_in.Take(format.HeadSize());
    Record record = ReadRecordHead(head, format);
    if (how == Head::AsStored)
        return record;

    // An older record gets 255 here: every side bit for a border, and the largest count for a
    // group.
    if (format.older) {
        record.sidesOrMembers = UINT8_MAX;
    } else if (format.cover && !HasValidCheck(head)) {
        m_in.Fail();
        return std::nullopt;
    }
    return record;
}

ByteSpan RecordReader::TakeClassData(const Record& record)
{
    // The length includes the head: 150 in a current record leaves 31 bytes. A smaller length than
    // the head would wrap round in the subtraction.
    if (record.length < m_block.format.HeadSize()) {
        m_in.Fail();
        return {};
    }
    return m_in.Take(record.length - m_block.format.HeadSize());
}

void RecordReader::LoadList(CAnnotList& list, int count, int depth)
{
    if (depth > MaxGroupNesting)
        m_in.Fail();
    for (; count > 0; --count) {
        const std::optional<Record> record = ReadHead(Head::Checked);
        if (!record)
            return;
        AddFromRecord(list, *record, depth);
    }
}

void RecordReader::AddFromRecord(CAnnotList& list, const Record& record, int depth)
{
    const StoredKind* kind = FindStoredKind(record.type);
    if (!kind) {
        TakeClassData(record);
        return;
    }

    const AnnotPtr object = kind->make();
    object->SetDocument(list.GetDocument());
    ApplyFixedPart(*object, record);
    ReadClassData(*object, record);
    // An object whose class data is damaged is dropped, but those added before it stay in the
    // list.
    if (!m_in.Ok())
        return;
    // Comes after the class data, because a stroke gets its points and its final rectangle there.
    object->SaveOrigRect();
    list.AddTail(object);
    if (auto* group = dynamic_cast<CGroup*>(object.get()))
        LoadList(group->GetMemberList(), record.sidesOrMembers, depth + 1);
}

void RecordReader::ReadClassData(CAnnot& object, const Record& record)
{
    if (auto* stroke = dynamic_cast<CFreeHand*>(&object)) {
        // The stored count decides how much is read here, not the record's length.
        ReadPoints(m_in, m_in.U16(), *stroke);
        stroke->RecalcBounds();
    } else if (auto* box = dynamic_cast<CTextBox*>(&object)) {
        box->SetText(FromWindows1252(UpToZero(TakeClassData(record))));
    } else if (auto* graphic = dynamic_cast<CGraphBox*>(&object)) {
        ReadGraphic(*graphic);
    } else if (auto* ole = dynamic_cast<CDrawOleObj*>(&object)) {
        ole->GetItem().Load(TakeClassData(record));
    }
}

void RecordReader::ReadGraphic(CGraphBox& graphic)
{
    graphic.SetScaling(Scaling{m_in.U16()});
    if (auto* pasted = dynamic_cast<CPastedBitmap*>(&graphic)) {
        // Without its temporary file the object shows a hatch and refuses to be saved; the page is still worth seeing.
        static_cast<void>(pasted->SetPictureData(m_in.Take(m_in.U32())));
        return;
    }
    // Takes 131 bytes and skips the last, so the whole field is used up however short the name is.
    const QString name = PathFromNative(AsChars(UpToZero(m_in.Take(Record::FileNameSize - 1))));
    m_in.Skip(1);
    graphic.SetStoredName(name, CompleteName(name, graphic.GetType(), m_block.path));
}

} // namespace kvx
