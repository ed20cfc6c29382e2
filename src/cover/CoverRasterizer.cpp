/*
 * Draws a filled-in cover into a fax file of one page. RasterizeCover takes the cover's path from
 * the data file, loads the cover's objects, puts the data and token values into them and hands the
 * layer to WriteFax, which codes it behind a header. RasterizeCoverFiles does the same with a
 * table read from a file. The fax is committed as the very last step.
 */
#include "cover/CoverRasterizer.h"

#include "doc/pages/CoverObjects.h"
#include "pagefile/coding/CodecStream.h"
#include "pagefile/graphic/ImagingLink.h"
#include "pagefile/image/MergeObj.h"
#include "pagefile/image/PageBits.h"
#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"

#include <kvxview/FaxHeader.h>

#include <QGuiApplication>

#include <algorithm>
#include <array>

namespace kvx {

namespace {

constexpr int FineResolution = 1;

/// Keeps the imaging link open while pictures of the cover are drawn.
class ImagingLinkUse {
public:
    // Tied to the scope, so each early return in RasterizeCover closes the link too. A copy would
    // close it twice.
    ImagingLinkUse() { g_ImagingLink.Open(); }
    ~ImagingLinkUse() { g_ImagingLink.Close(); }
    ImagingLinkUse(const ImagingLinkUse&) = delete;
    ImagingLinkUse& operator=(const ImagingLinkUse&) = delete;
};

/// Codes the layer into the fax file after its header, one white band at a time.
bool WritePageData(SafeFile& fax, const CAnnotList& layer, CSize page)
{
    CCodecStream coder;
    if (!coder.BeginEncode(fax, {CodingMode::Group3, page.cx, page.cy}))
        return false;
    const std::size_t rowBytes = static_cast<std::size_t>(BytesPerRow(page.cx));
    Bytes band(rowBytes * BandLines);
    const ZMergeObj merge(page.cx, BandLines, layer);
    StripResult result = StripResult::NeedNextStrip;
    for (int top = 0; top < page.cy && result == StripResult::NeedNextStrip; top += BandLines) {
        // One buffer serves every band; without this the objects of the band before would show
        // through.
        std::ranges::fill(band, WhiteByte);
        merge.MergeBand(band.data(), top);
        // The last band may be short: a page 10 lines longer than a multiple of BandLines ends
        // with 10 rows.
        const int rows = std::min(BandLines, page.cy - top);
        result = coder.EncodeStrip(ByteSpan(band).first(rowBytes * static_cast<std::size_t>(rows)));
    }
    // Running out of lines while the coder still asks for a strip counts as failure.
    return result == StripResult::PageComplete;
}

bool WriteFax(const QString& faxPath, const CAnnotList& layer, CSize page)
{
    std::array<BYTE, KVX_FAX_HEADER_SIZE> header{};
    KVXmakefx3header(header.data(), page.cy, page.cx, FineResolution, 0, "");
    SafeFile fax;
    // The header goes first to take its place, and again once the length of the data is known.
    if (!fax.Begin(faxPath) || !fax.Write(header) || !WritePageData(fax, layer, page))
        return false;
    // Taken before the seek, while the position is still the end of the data: at
    // KVX_FAX_HEADER_SIZE + 5000 the length is 5000.
    const std::int64_t dataLength = fax.GetPosition() - KVX_FAX_HEADER_SIZE;
    KVXmakefx3header(header.data(), page.cy, page.cx, FineResolution, static_cast<DWORD>(dataLength), "");
    UpdateHeaderCRC(header.data());
    return fax.Seek(0) && fax.Write(header) && fax.Commit();
}

} // namespace

bool RasterizeCover(const QString& dataPath, const QString& faxPath, const CTokenTable* table)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const ImagingLinkUse link;

    const std::optional<QString> coverPath = CCVRFile(dataPath).GetCoverPath();
    // The fax must not replace either of the files it is made from.
    if (!coverPath || IsSameFile(faxPath, *coverPath) || IsSameFile(faxPath, dataPath))
        return false;
    const CCoverObjects cover(*coverPath);
    const CSize page = cover.GetPageSize();
    if (!cover.IsLoaded() || page.cx <= 0 || page.cy <= 0 || page.cx > MaxImageWidth)
        return false;
    // Values must be in the layer before it is drawn, and this is the last expansion, so "@@"
    // becomes "@" here.
    if (!LoadCoverData(cover.GetAnnotList(), TokenExpansion{table, TokenPass::Fax}, dataPath))
        return false;
    return WriteFax(faxPath, cover.GetAnnotList(), page);
}

bool RasterizeCoverFiles(const QString& dataPath, const QString& faxPath, const QString& tokenPath)
{
    if (tokenPath.isEmpty())
        return RasterizeCover(dataPath, faxPath, nullptr);
    CFile tokens;
    if (!tokens.Open(tokenPath))
        return false;
    const std::optional<Bytes> bytes = tokens.ReadBytes(tokens.GetLength());
    // An empty path means no table, but a named file that is unreadable or empty fails the whole
    // job.
    if (!bytes || bytes->empty())
        return false;
    const CTokenTable table = CTokenTable::FromBytes(*bytes);
    return RasterizeCover(dataPath, faxPath, &table);
}

} // namespace kvx
