#include <kvxview/DcxConversion.h>

#include "pagefile/coding/CodecStream.h"
#include "pagefile/pcx/DCXFile.h"
#include "platform/files/Paths.h"
#include "support/MessageBoxes.h"

#include <optional>

using namespace kvx;

namespace {

constexpr int HeaderRowBytes = FaxWidth / 8;
constexpr int MostPcxLines = 65536;

/// Opens the native file at its first page's data.
bool OpenNativePage(FXFile& native)
{
    return native.Open() && native.ReadPageHeader() && native.GetPageHeader().IsValid() &&
           native.SafeSeek(native.GetPageHeader().GetDataOffset());
}

/// Codes the header rows as PCX rows, each twice for a page of standard resolution.
Bytes CodeHeaderRows(const BYTE* rows, int count, bool twice)
{
    Bytes coded;
    for (int row = 0; row < count; ++row) {
        const ByteSpan bytes(rows + static_cast<std::ptrdiff_t>(row) * HeaderRowBytes, HeaderRowBytes);
        for (int copy = 0; copy < (twice ? 2 : 1); ++copy)
            PcxEncodeRow(bytes, coded);
    }
    return coded;
}

/// Tells the user that `file` could not be written, where it could not; a page that is damaged is only returned.
BOOL FailWriting(const CFile& file)
{
    if (file.GetError() != FileError::None)
        AppMessageBox(Str::ErrorWritingFile);
    return FALSE;
}

} // namespace

BOOL KVXVIEWConvertFXStoDCX(const char* nativePath, const char* dcxPath, int pageNumber, int, const BYTE* headerRows,
                            int headerRowCount)
{
    if (!nativePath || !dcxPath || pageNumber < 1 || pageNumber > DcxTable::MaxPages)
        return FALSE;

    FXFile native(PathFromNative(nativePath));
    if (!OpenNativePage(native)) {
        AppMessageBox(Str::ErrorOpeningFxs);
        return FALSE;
    }
    const CFaxPageHeader& page = native.GetPageHeader();
    const bool standard = page.GetFine() == 0;
    const int headerCount = headerRows && page.GetWidth() == FaxWidth ? std::max(headerRowCount, 0) : 0;
    if (headerCount > MostPcxLines)
        return FALSE;

    // The first page makes the file anew; any other goes behind the pages that it has.
    DCXFile dcx(PathFromNative(dcxPath));
    if (pageNumber == 1 ? !dcx.Create() : !dcx.OpenForAppend()) {
        // Appending starts from a copy, which a full disk stops.
        AppMessageBox(dcx.GetError() == FileError::DiskFull ? Str::ErrorWritingFile : Str::ErrorOpeningDcx);
        return FALSE;
    }
    dcx.SetWidth(page.GetWidth());
    dcx.SetLineCount(0);
    if (!dcx.WriteDcxHeader() || !dcx.WritePageHeader())
        return FailWriting(dcx);

    if (headerCount > 0 && !dcx.SafeWrite(CodeHeaderRows(headerRows, headerCount, standard))) {
        AppMessageBox(Str::ErrorWritingFile);
        return FALSE;
    }
    const std::optional<int> rows = native.TranscodePageTo(dcx, CodingMode::Pcx, standard);
    const int lines = headerCount * (standard ? 2 : 1) + rows.value_or(0);
    if (!rows)
        return FailWriting(dcx);
    if (lines > MostPcxLines)
        return FALSE;

    dcx.SetLineCount(lines);
    return dcx.WritePageHeader() && dcx.Commit() ? TRUE : FailWriting(dcx);
}

BOOL KVXVIEWConvertDCXtoFXS(HFILE dcxFile, const char* nativePath, int pageNumber, int)
{
    if (dcxFile < 0 || !nativePath || pageNumber < 1)
        return FALSE;

    // The host's descriptor stays open: the object only borrows it.
    DCXFile dcx(dcxFile);
    FXFile native(PathFromNative(nativePath));
    if (!native.Create()) {
        AppMessageBox(Str::ErrorOpeningFxs);
        return FALSE;
    }
    native.InitFileHeader(0, FaxWidth, 1, 0, {});
    if (!native.WritePageHeader()) {
        AppMessageBox(Str::ErrorWritingFile);
        return FALSE;
    }

    dcx.SetCurrentPage(pageNumber - 1);
    if (!dcx.ReadPageHeader())
        return FALSE;
    const PcxHeader& header = dcx.GetHeader();
    const int width = dcx.GetWidth();
    if (header.manufacturer != PcxHeader::Manufacturer || header.encoding != PcxHeader::RunLengthEncoding ||
        header.bitsPerPixel != 1 || header.planes != 1 || width > MaxImageWidth)
        return FALSE;
    // The file stands at the page's rows, which may be padded.
    const std::int64_t length = dcx.GetPageDataSize();
    CCodecStream coder;
    if (!coder.BeginTranscode(dcx, {CodingMode::Pcx, width, dcx.GetLineCount(), false, header.GetRowBytes()}, native,
                              CodingMode::Group3) ||
        !coder.Transcode(length))
        return FailWriting(native);

    native.InitFileHeader(coder.GetRows(), width, 1, native.GetLength() - CFaxPageHeader::Size, {});
    return native.WritePageHeader() && native.Commit() ? TRUE : FailWriting(native);
}
