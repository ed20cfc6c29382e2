#include "annot/records/Record.h"

#include "pagefile/Crc16.h"

namespace kvx {

namespace {

constexpr std::size_t FaceNameSize = 40;
constexpr std::size_t FieldNameSize = 38;
constexpr std::size_t CheckOffset = 110;

constexpr std::uint16_t UnderlineBit = 0x0080;
constexpr std::uint16_t BoldBit = 0x0100;
constexpr std::uint16_t ItalicBit = 0x0200;

constexpr int CoverLineShift = 3;

LineCode Shifted(LineCode line, int by)
{
    return static_cast<LineCode>(static_cast<std::uint16_t>(static_cast<int>(line) + by));
}

std::uint16_t StyleBits(const TextFormat& text)
{
    return (text.underline ? UnderlineBit : 0) | (text.bold ? BoldBit : 0) | (text.italic ? ItalicBit : 0);
}

/// The field's last byte is the terminator, whatever it holds.
QString ReadName(ByteReader& in, std::size_t fieldSize)
{
    QString name = in.Text(fieldSize - 1);
    in.Skip(1);
    return name;
}

} // namespace

void WriteRecordHead(ByteWriter& out, const Record& record, RecordFormat format)
{
    const std::size_t start = out.Size();
    out.U32(record.length);
    out.U8(0);
    out.U8(record.sidesOrMembers);
    WriteCode(out, record.type);
    WritePoint(out, record.rect.TopLeft());
    WritePoint(out, record.rect.BottomRight());
    WriteCode(out, format.cover ? Shifted(record.line, -CoverLineShift) : record.line);
    WriteCode(out, record.shade);
    WriteCode(out, record.arrow);
    WriteCode(out, record.text.color);
    WriteCode(out, record.text.justify);
    out.U16(StyleBits(record.text));
    out.U16(record.text.pointSize);
    WriteCode(out, record.border);
    out.Text(record.text.faceName, FaceNameSize);
    out.Text(record.fieldName, FieldNameSize);
    out.U16(ComputeCRC16(ByteSpan(out.Data()).subspan(start)));

    out.U8(record.shadow.enabled);
    WriteShadowMeasures(out, record.shadow);
}

namespace {

/// A stored edge holds the low 16 bits of its coordinate, so it is read as the unsigned number that it is, and an
/// object low on a page of more than 32,767 lines keeps its place. The left or top edge of a shape whose corners are in
/// order was negative, though, when it lies past the opposite edge: an upright text on a turned page may stand out over
/// the page's top or left edge. A line's two points are in no order, so its edges are always unsigned.
int Edge(std::uint16_t edge, std::uint16_t opposite, AnnotType type)
{
    return type != AnnotType::Line && edge > opposite ? static_cast<std::int16_t>(edge) : edge;
}

} // namespace

Record ReadRecordHead(ByteSpan head, RecordFormat format)
{
    ByteReader in(head);
    Record record;
    record.length = in.U32();
    in.Skip(1);
    record.sidesOrMembers = in.U8();
    record.type = AnnotType{in.U16()};
    const std::uint16_t left = in.U16(), top = in.U16(), right = in.U16(), bottom = in.U16();
    record.rect = {Edge(left, right, record.type), Edge(top, bottom, record.type), right, bottom};
    record.line = Shifted(LineCode{in.U16()}, format.cover ? CoverLineShift : 0);
    record.shade = Shade{in.U16()};
    record.arrow = Arrow{in.U16()};
    record.text.color = TextColor{in.U16()};
    record.text.justify = Alignment{in.U16()};
    const std::uint16_t style = in.U16();
    record.text.underline = style & UnderlineBit;
    record.text.bold = style & BoldBit;
    record.text.italic = style & ItalicBit;
    record.text.pointSize = in.U16();
    record.border = Border{in.U16()};
    record.text.faceName = ReadName(in, FaceNameSize);
    record.fieldName = ReadName(in, FieldNameSize);

    if (!format.older) {
        in.Seek(Record::FixedSize);
        record.shadow.enabled = in.U8() != 0;
        ReadShadowMeasures(in, record.shadow);
    }
    return record;
}

bool HasValidCheck(ByteSpan head)
{
    const std::uint16_t check = ByteReader(head.subspan(CheckOffset)).U16();
    return check == 0 || check == ComputeCRC16(head.first(CheckOffset));
}

void WritePoint(ByteWriter& out, CPoint point)
{
    out.U16(static_cast<std::uint16_t>(point.x));
    out.U16(static_cast<std::uint16_t>(point.y));
}

void ReadPoints(ByteReader& in, std::size_t count, CFreeHand& stroke)
{
    for (; count > 0 && in.Ok(); --count)
        stroke.AddPoint({in.I16(), in.I16()});
}

void WriteShadowMeasures(ByteWriter& out, const Shadow& shadow)
{
    out.U16(shadow.depth);
    WriteCode(out, shadow.direction);
    WriteCode(out, shadow.shade);
}

void ReadShadowMeasures(ByteReader& in, Shadow& shadow)
{
    shadow.depth = in.U16();
    shadow.direction = ShadowDirection{in.U16()};
    shadow.shade = Shade{in.U16()};
}

} // namespace kvx
