/*
 * Recodes page data from one coding mode to another, either a single page into the caller's writer
 * or a whole file into its replacement. ConvertCoding() lists the pages and, if one of them is in
 * another mode, writes a new file in which ConvertPage() recodes such pages and copies the others
 * as they are.
 */
#include "pagefile/native/FXFile.h"

#include "pagefile/coding/CodecStream.h"
#include "pagefile/native/PageWriter.h"

#include <algorithm>

namespace kvx {

namespace {

PageResult ConvertPage(CFile& source, const ChainedPage& page, CodingMode toMode, CFile& out)
{
    const CFaxPageHeader& old = page.header;
    if (old.GetCodingMode() == toMode)
        return CopyPage(source, page, out);

    // The records are carried over as they are, so the version that tells their layout stays too.
    CFaxPageHeader header = old;
    header.SetG4(toMode == CodingMode::Group4);
    // The writer is told where the data and the records end, so data, records and icon must be
    // written in this order.
    PageWriter writer(out, header);
    CCodecStream coder;
    if (!source.Seek(old.GetDataOffset()) ||
        !coder.BeginTranscode(source, {old.GetCodingMode(), old.GetWidth()}, out, toMode) ||
        !coder.Transcode(old.GetDataLength()))
        return PageResult::WriteFailed;
    writer.EndData();
    if (!CopyPageRecords(source, page, out))
        return PageResult::WriteFailed;
    writer.EndRecords(StoredRecordCount(old));
    writer.WriteIcon(ReadPageIcon(source, old));
    return writer.Finish() ? PageResult::Ok : PageResult::WriteFailed;
}

bool IsWholeFile(const std::vector<ChainedPage>& pages)
{
    // A rewrite holds just the listed pages, so a list shorter than the first header claims must
    // stop the conversion. With 3 claimed and 2 listed this is false; with 2 claimed and 3 listed
    // it can be true.
    return !pages.empty() && std::ssize(pages) >= pages.front().header.GetPageCount() && !pages.back().IsCutShort();
}

} // namespace

std::optional<int> FXFile::TranscodePageTo(CFile& writer, CodingMode mode, bool doubleRows)
{
    // Only PCX data cannot tell by themselves where the page ends.
    const CodingMode ownMode = GetCodingType();
    // GetCodingType() has to come before this line: it loads the header that GetWidth() and
    // GetLineCount() take from memory.
    const CodedFormat format{ownMode, GetWidth(), ownMode == CodingMode::Pcx ? GetLineCount() : 0, doubleRows};
    CCodecStream coder;
    if (!coder.BeginTranscode(*this, format, writer, mode) || !coder.Transcode(GetPageDataSize()))
        return std::nullopt;
    return coder.GetRows();
}

bool FXFile::ConvertCoding(CodingMode toMode)
{
    if ((toMode != CodingMode::Group3 && toMode != CodingMode::Group4) || !Open())
        return false;
    const std::vector<ChainedPage> pages = ListPages(*this);
    const auto isConverted = [toMode](const ChainedPage& page) { return page.header.GetCodingMode() == toMode; };
    const auto convert = [&](const ChainedPage& page, CFile& out) { return ConvertPage(*this, page, toMode, out); };

    PageResult result = IsWholeFile(pages) ? PageResult::Ok : PageResult::InvalidData;
    // When every page is in the wanted mode already, nothing is rewritten and the call still
    // succeeds.
    if (result == PageResult::Ok && !std::ranges::all_of(pages, isConverted))
        result = WriteReplacement(GetFileName(), [&](CFile& out) { return RewritePages(*this, pages, out, convert); });
    return EndChange(result) == PageResult::Ok;
}

} // namespace kvx
