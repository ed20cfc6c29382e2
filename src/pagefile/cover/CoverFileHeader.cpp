/*
 * Keeps a cover header as its raw 128 bytes and reads or changes single fields in place, so bytes
 * that have no accessor survive a read and a write. The table of fields gives each one's offset
 * and length, and the getters and setters work through it. Setters leave the check value alone:
 * call UpdateCRC after the last change and before writing.
 */
#include "pagefile/cover/CoverFileHeader.h"

#include "pagefile/Crc16.h"
#include "pagefile/HeaderFields.h"
#include "platform/files/File.h"

namespace kvx {

using namespace fields;

namespace {

constexpr Field Magic{0, 2};
constexpr Field Version{2, 1};
constexpr Field ObjectCount{16, 2};
constexpr Field Width{18, 2};
constexpr Field Height{20, 2};
// One byte for each side of the icon, which is why PageIcon stops at 255 rows.
constexpr Field IconWidth{26, 1};
constexpr Field IconHeight{27, 1};
constexpr Field IconOffset{28, 4};
constexpr Field OleStatus{32, 2};
// 60 bytes from 34 on, so it ends at 94, just where the next field begins.
constexpr Field Description{34, CCoverFileHeader::MaxDescriptionLength + 1};
constexpr Field NoFillFields{94, 2};
constexpr Field AttributeByte{96, 1};
// The last two bytes of the header; the check value covers the 126 before them.
constexpr Field Check{126, 2};

constexpr int MagicValue = 0xBD0C;
constexpr int UsualWidth = 1728;
constexpr int UsualHeight = 2175;

} // namespace

CCoverFileHeader::CCoverFileHeader()
{
    // The other bytes start as zeros. A check value of 0 passes IsValid, so a new header is valid
    // even before UpdateCRC.
    Set(m_bytes, Magic, MagicValue);
    SetVersion(CurrentVersion);
    SetWidth(UsualWidth);
    SetHeight(UsualHeight);
}

bool CCoverFileHeader::ReadFrom(CFile& file)
{
    // Read into a local array first, so that a short read cannot leave a mix of old and new bytes.
    std::array<std::uint8_t, Size> bytes;
    if (!file.ReadExact(bytes))
        return false;
    m_bytes = bytes;
    return true;
}

bool CCoverFileHeader::IsValid() const
{
    const int check = GetSmall(m_bytes, Check);
    return GetSmall(m_bytes, Magic) == MagicValue &&
           (check == 0 || check == ComputeCRC16(GetBytes().first(Check.offset)));
}

void CCoverFileHeader::UpdateCRC()
{
    Set(m_bytes, Check, ComputeCRC16(GetBytes().first(Check.offset)));
}

int CCoverFileHeader::GetVersion() const
{
    return GetSmall(m_bytes, Version);
}

void CCoverFileHeader::SetVersion(int version)
{
    Set(m_bytes, Version, version);
}

int CCoverFileHeader::GetWidth() const
{
    return GetSmall(m_bytes, Width);
}

void CCoverFileHeader::SetWidth(int width)
{
    Set(m_bytes, Width, width);
}

int CCoverFileHeader::GetHeight() const
{
    return GetSmall(m_bytes, Height);
}

void CCoverFileHeader::SetHeight(int height)
{
    Set(m_bytes, Height, height);
}

int CCoverFileHeader::GetObjectCount() const
{
    // Two bytes in the file, as for the width and the height, so 65535 is the most it can hold.
    return GetSmall(m_bytes, ObjectCount);
}

void CCoverFileHeader::SetObjectCount(int count)
{
    Set(m_bytes, ObjectCount, count);
}

bool CCoverFileHeader::HasFillFields() const
{
    // The stored flag has the opposite sense: zero, as in a new header, means that there are fill
    // fields.
    return Get(m_bytes, NoFillFields) == 0;
}

void CCoverFileHeader::SetNoFillFields(bool none)
{
    Set(m_bytes, NoFillFields, none);
}

QString CCoverFileHeader::GetDescription() const
{
    return GetText(m_bytes, Description);
}

void CCoverFileHeader::SetDescription(QStringView description)
{
    SetText(m_bytes, Description, description);
}

int CCoverFileHeader::GetAttributeByte() const
{
    return GetSmall(m_bytes, AttributeByte);
}

int CCoverFileHeader::GetOleStatus() const
{
    return GetSmall(m_bytes, OleStatus);
}

bool CCoverFileHeader::HasIcon() const
{
    // The offset alone decides. WriteCover therefore stores 0 there when the icon is empty.
    return IsPresent(m_bytes, IconOffset);
}

std::int64_t CCoverFileHeader::GetIconOffset() const
{
    // A four-byte field, hence the wider return type. It counts from the start of the file, header
    // included.
    return Get(m_bytes, IconOffset);
}

void CCoverFileHeader::SetIconOffset(std::int64_t offset)
{
    Set(m_bytes, IconOffset, offset);
}

int CCoverFileHeader::GetIconWidth() const
{
    return GetSmall(m_bytes, IconWidth);
}

void CCoverFileHeader::SetIconWidth(int bytes)
{
    // Bytes and not pixels: 14 stands for a row of 112 pixels.
    Set(m_bytes, IconWidth, bytes);
}

int CCoverFileHeader::GetIconHeight() const
{
    return GetSmall(m_bytes, IconHeight);
}

void CCoverFileHeader::SetIconHeight(int rows)
{
    // Together with the width this gives the size of the icon's data, which ReadCoverIcon
    // multiplies out.
    Set(m_bytes, IconHeight, rows);
}

} // namespace kvx
