/*
 * Keeps a page header as its 128 raw bytes and reads or changes single fields in place, so a
 * header goes from file to file without conversion and bytes that belong to no field are carried
 * along. The table below gives each field's offset and size, which the accessors pass to the
 * shared field helpers. Setters leave the check values as they were, so UpdateCRC has to come
 * after the last change. The plain getters do not look at the magic value; IsG4, HasAnnotations
 * and HasIcon do.
 */
#include "pagefile/native/FaxPageHeader.h"

#include "pagefile/Crc16.h"
#include "pagefile/HeaderFields.h"
#include "platform/files/File.h"

#include <algorithm>

namespace kvx {

using namespace fields;

namespace {

constexpr Field Magic{0, 2};
constexpr Field Version{2, 1};
constexpr Field Width{3, 2};
constexpr Field Lines{5, 2};
constexpr Field TwoDimensional{7, 1};
// One byte more than the longest description, so the field fills bytes 9 to 88 and DataOffset
// follows at 89.
constexpr Field Description{9, CFaxPageHeader::MaxDescriptionLength + 1};
constexpr Field DataOffset{89, 4};
constexpr Field AnnotationOffset{93, 4};
constexpr Field IconOffset{97, 4};
constexpr Field PageCount{101, 2};
constexpr Field AnnotationCount{103, 2};
constexpr Field AnnotationLength{105, 4};
constexpr Field IconWidth{113, 1};
constexpr Field IconHeight{114, 1};
constexpr Field Fine{115, 1};
constexpr Field DataLength{116, 4};
constexpr Field FirstCheck{120, 2};
// Lies behind the first check value and before the second, so only the second covers it.
constexpr Field CheckMark{122, 1};
constexpr Field SecondCheck{126, 2};

constexpr int MagicValue = 0x230B;

} // namespace

// The bytes start as zeros, so the coding flag, the record fields and the icon fields need no
// setting here. The data offset is 128 because a lone page starts at 0.
CFaxPageHeader::CFaxPageHeader(int lines, int width, int fine, std::uint32_t dataLength, QStringView description)
{
    Set(m_bytes, Magic, MagicValue);
    Set(m_bytes, CheckMark, 1);
    SetVersion(CurrentVersion);
    SetWidth(width);
    SetLines(lines);
    SetFine(fine);
    SetDescription(description);
    SetPageCount(1);
    SetDataOffset(Size);
    SetDataLength(dataLength);
}

void CFaxPageHeader::SetBytes(std::span<const std::uint8_t, Size> bytes)
{
    std::ranges::copy(bytes, m_bytes.begin());
}

// Does not judge what it reads; ListPages asks IsValid afterwards.
bool CFaxPageHeader::ReadFrom(CFile& file)
{
    std::array<std::uint8_t, Size> bytes;
    if (!file.ReadExact(bytes))
        return false;
    m_bytes = bytes;
    return true;
}

// Only the first two bytes count. Offsets, lengths and check values may still be wrong.
bool CFaxPageHeader::IsValid() const
{
    return GetSmall(m_bytes, Magic) == MagicValue;
}

int CFaxPageHeader::GetVersion() const
{
    return GetSmall(m_bytes, Version);
}

void CFaxPageHeader::SetVersion(int version)
{
    Set(m_bytes, Version, version);
}

int CFaxPageHeader::GetWidth() const
{
    return GetSmall(m_bytes, Width);
}

void CFaxPageHeader::SetWidth(int width)
{
    Set(m_bytes, Width, width);
}

int CFaxPageHeader::GetLines() const
{
    return GetSmall(m_bytes, Lines);
}

void CFaxPageHeader::SetLines(int lines)
{
    Set(m_bytes, Lines, lines);
}

int CFaxPageHeader::GetFine() const
{
    return GetSmall(m_bytes, Fine);
}

void CFaxPageHeader::SetFine(int fine)
{
    Set(m_bytes, Fine, fine);
}

int CFaxPageHeader::GetPageCount() const
{
    return GetSmall(m_bytes, PageCount);
}

void CFaxPageHeader::SetPageCount(int count)
{
    Set(m_bytes, PageCount, count);
}

std::int64_t CFaxPageHeader::GetDataOffset() const
{
    return Get(m_bytes, DataOffset);
}

void CFaxPageHeader::SetDataOffset(std::int64_t offset)
{
    Set(m_bytes, DataOffset, offset);
}

std::int64_t CFaxPageHeader::GetDataLength() const
{
    return Get(m_bytes, DataLength);
}

void CFaxPageHeader::SetDataLength(std::int64_t length)
{
    Set(m_bytes, DataLength, length);
}

std::int64_t CFaxPageHeader::GetAnnotationOffset() const
{
    return Get(m_bytes, AnnotationOffset);
}

std::int64_t CFaxPageHeader::GetAnnotationLength() const
{
    return Get(m_bytes, AnnotationLength);
}

int CFaxPageHeader::GetAnnotationCount() const
{
    return GetSmall(m_bytes, AnnotationCount);
}

std::int64_t CFaxPageHeader::GetIconOffset() const
{
    return Get(m_bytes, IconOffset);
}

void CFaxPageHeader::SetIconOffset(std::int64_t offset)
{
    Set(m_bytes, IconOffset, offset);
}

int CFaxPageHeader::GetIconWidth() const
{
    return GetSmall(m_bytes, IconWidth);
}

void CFaxPageHeader::SetIconWidth(int bytes)
{
    Set(m_bytes, IconWidth, bytes);
}

int CFaxPageHeader::GetIconHeight() const
{
    return GetSmall(m_bytes, IconHeight);
}

void CFaxPageHeader::SetIconHeight(int rows)
{
    Set(m_bytes, IconHeight, rows);
}

// Without the magic value this is false, so GetCodingMode then answers Group 3.
bool CFaxPageHeader::IsG4() const
{
    return IsValid() && Get(m_bytes, TwoDimensional) != 0;
}

void CFaxPageHeader::SetG4(bool group4)
{
    Set(m_bytes, TwoDimensional, group4);
}

QString CFaxPageHeader::GetDescription() const
{
    return GetText(m_bytes, Description);
}

void CFaxPageHeader::SetDescription(QStringView description)
{
    SetText(m_bytes, Description, description);
}

bool CFaxPageHeader::HasAnnotations() const
{
    return IsValid() && IsPresent(m_bytes, AnnotationOffset);
}

// The zero length keeps GetNextPageOffset from counting absent records, and ShiftOffsets leaves a
// zero offset alone.
void CFaxPageHeader::SetAnnotationInfo(int count, std::int64_t offset, std::int64_t length)
{
    Set(m_bytes, AnnotationCount, count);
    Set(m_bytes, AnnotationOffset, count == 0 ? 0 : offset);
    Set(m_bytes, AnnotationLength, count == 0 ? 0 : length);
}

bool CFaxPageHeader::HasIcon() const
{
    return IsValid() && IsPresent(m_bytes, IconOffset);
}

// Without an offset, any width and height left in the header must not count, or the next page
// would be sought too far on.
int CFaxPageHeader::GetIconSize() const
{
    return GetIconOffset() == 0 ? 0 : GetIconWidth() * GetIconHeight();
}

// Adds up the parts, so their order does not matter but a gap between them would break the chain.
// With data at 128 and lengths of 5000, 300 and 600, the next page starts at 6028.
std::int64_t CFaxPageHeader::GetNextPageOffset() const
{
    return GetDataOffset() + GetDataLength() + GetAnnotationLength() + GetIconSize();
}

// An offset of 0 means that the part is absent and has to stay 0. Moved by 500, a data offset of
// 6156 becomes 6656. The check values are stale afterwards.
void CFaxPageHeader::ShiftOffsets(std::int64_t distance)
{
    for (const Field field : {DataOffset, AnnotationOffset, IconOffset}) {
        if (const std::int64_t offset = Get(m_bytes, field))
            Set(m_bytes, field, offset + distance);
    }
}

// The first value is computed over bytes 0 to 119 and stored at 120, then the second over bytes 0
// to 125. In the other order the second would cover an outdated first.
void CFaxPageHeader::UpdateCRC()
{
    // Each covers all that lies before it, so the second covers the first.
    for (const Field field : {FirstCheck, SecondCheck})
        Set(m_bytes, field, ComputeCRC16(GetBytes().first(field.offset)));
}

// Recomputes on a copy and compares the whole headers, which can differ only in the four check
// bytes.
bool CFaxPageHeader::HasValidCRC() const
{
    CFaxPageHeader fresh = *this;
    fresh.UpdateCRC();
    return fresh == *this;
}

void CFaxPageHeader::ClearCheckFields()
{
    std::fill(m_bytes.begin() + FirstCheck.offset, m_bytes.end(), 0);
}

// The second check value covers this byte, so UpdateCRC has to follow if the values are to hold.
void CFaxPageHeader::ClearCheckMark()
{
    Set(m_bytes, CheckMark, 0);
}

} // namespace kvx
