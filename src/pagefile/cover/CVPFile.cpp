/*
 * Reads, updates and rewrites cover page files, which hold a 128-byte header, then the object
 * records, then an optional icon. Reading fills the header in memory, from which the sizes, the
 * counts and the icon's place are taken. A changed header is stored in place with a new check
 * value, while Save builds a whole replacement and adopts its header only on success. The icon is
 * drawn from the layer, band by band, through an IconReducer.
 */
#include "pagefile/cover/CVPFile.h"

#include "pagefile/image/MergeObj.h"
#include "pagefile/image/PageBits.h"

#include <algorithm>

namespace kvx {

namespace {

/// Writes a whole cover into an empty file, and completes `header` on the way.
bool WriteCover(CFile& out, CCoverFileHeader& header, const IAnnotLayer& layer)
{
    // This first header holds the place, so that the records start at byte 128. It is written
    // again below, once the icon's offset is known.
    if (!out.Write(header.GetBytes()) || !layer.SaveRecords(out))
        return false;

    const PageIcon icon = MakeCoverIcon(layer, {header.GetWidth(), header.GetHeight()});
    // The position is now just past the records, which is where the icon will start.
    header.SetIconOffset(icon.IsEmpty() ? 0 : out.GetPosition());
    header.SetIconWidth(icon.IsEmpty() ? 0 : icon.bytesPerRow);
    header.SetIconHeight(icon.Rows());
    header.SetObjectCount(layer.GetCount());
    header.SetVersion(CCoverFileHeader::CurrentVersion);
    // Has to follow the setters above, because the check value covers what they change.
    header.UpdateCRC();
    return out.Write(icon.bits) && out.Seek(0) && out.Write(header.GetBytes());
}

} // namespace

void CCVPFile::Reset()
{
    CBaseFile::Reset();
    // Back to the header of a new cover, not to zeros.
    m_header = {};
}

bool CCVPFile::ReadPageHeader()
{
    const ScopedOpen open(*this);
    if (!open || !SafeSeek(0))
        return false;
    if (!m_header.ReadFrom(*this))
        return SetError(FileErrorCode::HeaderReadFailed);
    SetHeaderLoaded();
    return true;
}

bool CCVPFile::ReadValidHeader()
{
    return ReadPageHeader() && m_header.IsValid();
}

bool CCVPFile::WritePageHeader()
{
    m_header.SetVersion(CCoverFileHeader::CurrentVersion);
    return StoreHeader();
}

bool CCVPFile::StoreHeader()
{
    m_header.UpdateCRC();
    const auto write = [this] { return SafeSeek(0) && SafeWrite(m_header.GetBytes()); };
    // An open file is written in place and stays open, with no commit here. A closed one is
    // opened, committed and closed again.
    if (IsOpen())
        return write();
    const bool stored = OpenForUpdate() && write() && Commit();
    Close();
    return stored;
}

std::int64_t CCVPFile::GetAnnotationLength()
{
    const ScopedOpen open(*this);
    if (!open || !EnsurePageHeader())
        return 0;
    // An offset inside the header cannot mark the end of the records, so the file's length does.
    // With 5000 bytes and an icon at 4200, the records take 4200 - 128 = 4072; an offset of 6000
    // gives 4872.
    const bool iconFollows = m_header.HasIcon() && m_header.GetIconOffset() >= CCoverFileHeader::Size;
    return std::min(GetLength(), iconFollows ? m_header.GetIconOffset() : GetLength()) - CCoverFileHeader::Size;
}

int CCVPFile::GetAnnotationCount()
{
    return EnsurePageHeader() ? m_header.GetObjectCount() : 0;
}

int CCVPFile::GetVersionByte()
{
    return EnsurePageHeader() ? m_header.GetVersion() : 0;
}

std::optional<QString> CCVPFile::GetFileDescription()
{
    return ReadValidHeader() ? std::optional(m_header.GetDescription()) : std::nullopt;
}

bool CCVPFile::SetDescription(QStringView description)
{
    // Closing first makes StoreHeader open the file itself and commit the change.
    Close();
    if (!ReadValidHeader())
        return false;
    // The records stay as they are, so the version that tells their layout stays too.
    m_header.SetDescription(description);
    return StoreHeader();
}

PageIcon CCVPFile::ReadCoverIcon()
{
    const ScopedOpen open(*this);
    if (!open || !m_header.HasIcon())
        return {};
    // Both sides come from single bytes, so this is at most 255 * 255 = 65025.
    const int size = m_header.GetIconWidth() * m_header.GetIconHeight();
    return {m_header.GetIconWidth(), ReadAt(m_header.GetIconOffset(), size).value_or(Bytes{})};
}

PageResult CCVPFile::Save(CCoverFileHeader header, const IAnnotLayer& layer, const QString& target)
{
    Close();
    // WriteCover fills in this function's own copy of the header, so a failed save leaves m_header
    // untouched.
    const PageResult result = WriteReplacement(target.isEmpty() ? GetFileName() : target, [&](CFile& out) {
        return WriteCover(out, header, layer) ? PageResult::Ok : PageResult::WriteFailed;
    });
    if (result == PageResult::Ok)
        m_header = header;
    return result;
}

PageIcon MakeCoverIcon(const IAnnotLayer& layer, CSize page)
{
    constexpr int LinesPerBand = 192;
    constexpr int LinesInTallestIcon = PageIcon::MaxRows * IconReducer::CellSize + 1;

    IconReducer reducer(page.cx);
    // Leaves before any drawing when the page is too wide, or too narrow, for an icon.
    if (reducer.GetIcon().bytesPerRow == 0)
        return {};

    const auto stride = static_cast<std::size_t>(BytesPerRow(page.cx));
    const ZMergeObj merger(page.cx, LinesPerBand, layer);
    Bytes band;
    for (int line = 0; line < std::min(page.cy, LinesInTallestIcon); ++line) {
        // 192 lines are 12 whole cells. Each band starts out white again, so nothing drawn in the
        // last one shows through.
        if (line % LinesPerBand == 0) {
            band.assign(stride * LinesPerBand, WhiteByte);
            merger.MergeBand(band.data(), line);
        }
        if (line > 0 && line % IconReducer::CellSize == 0)
            reducer.EmitRow();
        if (line % 2 == 1)
            reducer.CountRow(&band[static_cast<std::size_t>(line % LinesPerBand) * stride]);
    }
    return reducer.GetIcon();
}

} // namespace kvx
