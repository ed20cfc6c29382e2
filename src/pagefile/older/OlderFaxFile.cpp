/*
 * Recognises fax files of the older form and turns them into native ones. The conversion leaves
 * the coded data untouched: it puts a new 128-byte header in place of the old 80 bytes and
 * replaces the file through SafeFile.
 */
#include "pagefile/older/OlderFaxFile.h"

#include "pagefile/image/PageBits.h"
#include "pagefile/native/FaxPageHeader.h"
#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "platform/memory/ByteReader.h"

#include <kvxview/OlderFaxFile.h>

#include <algorithm>
#include <array>

namespace kvx {

namespace {

constexpr std::size_t HeaderSize = 80;
constexpr qsizetype ShortestPath = 5;
constexpr std::array Extensions{u"FXS", u"FXR", u"FXD"};
constexpr std::array Tags{"KELVOX", "KELDOS"};

/// The end of an EOL and a white line of 1728 pixels, as nearly every fax begins.
constexpr std::array<std::uint8_t, 3> WhiteLine{0x28, 0x9B, 0x15};
constexpr std::size_t WhiteLineReach = 10;

/// The older header does not count the lines. Loading goes by the data.
constexpr int ClaimedLines = 2800;

bool HasFaxExtension(const QString& path)
{
    const auto ends = [&](QStringView extension) { return path.endsWith(extension, Qt::CaseInsensitive); };
    return path.size() >= ShortestPath && std::ranges::any_of(Extensions, ends);
}

} // namespace

bool IsOlderFaxFile(const QString& path)
{
    CFile file;
    if (!HasFaxExtension(path) || !file.Open(path))
        return false;

    // Up to 90 bytes are read, but 80 are enough, as a tag alone can decide.
    std::array<std::uint8_t, HeaderSize + WhiteLineReach> buffer{};
    const ByteSpan start(buffer.data(), file.Read(buffer));
    if (start.size() < HeaderSize)
        return false;
    // The white line may start anywhere in the ten bytes after the header as long as it fits, so
    // at offsets 80 to 87.
    return std::ranges::any_of(Tags, [&](const char* tag) { return AsChars(start).startsWith(tag); }) ||
           AsChars(start.subspan(HeaderSize)).contains(AsChars(WhiteLine));
}

PageResult ConvertOlderFaxFile(const QString& path, int fine)
{
    if (!IsOlderFaxFile(path))
        return PageResult::InvalidData;
    CFile older;
    if (!older.Open(path))
        return PageResult::OpenFailed;
    std::array<std::uint8_t, HeaderSize> olderHeader{};
    if (!older.ReadExact(olderHeader))
        return PageResult::ReadFailed;
    const std::int64_t dataLength = older.GetRemaining();
    // The data move to offset 128, so their end has to stay within INT32_MAX as well.
    if (dataLength == 0 || dataLength > INT32_MAX - CFaxPageHeader::Size)
        return PageResult::InvalidData;

    const QString description = ByteReader(olderHeader).Text(CFaxPageHeader::MaxDescriptionLength);
    CFaxPageHeader header(ClaimedLines, FaxWidth, fine, static_cast<std::uint32_t>(dataLength), description);
    // Has to come before UpdateCRC, whose second value covers the mark.
    header.ClearCheckMark();
    header.UpdateCRC();

    SafeFile native;
    if (!native.Begin(ResolvePath(path)))
        return PageResult::NothingToDo;
    // The older file stands just behind its header, so only coded data are copied. Commit is
    // reached only when both writes succeed.
    const bool replaced = native.Write(header.GetBytes()) && native.CopyFrom(older, dataLength) && native.Commit();
    return replaced ? PageResult::Ok : PageResult::WriteFailed;
}

} // namespace kvx

// Hands the host the PageResult as its number.
int ConvertVornToFX3(const char* path, int fine)
{
    return static_cast<int>(kvx::ConvertOlderFaxFile(kvx::PathFromNative(path), fine));
}
