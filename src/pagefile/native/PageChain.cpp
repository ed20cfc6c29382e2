/*
 * Walks the chain of pages in a native file and copies pages, or parts of them, into a new one.
 * ListPages finds where each page starts and ends; RewritePages then passes them in order to a
 * callback, which may use CopyPage for those that stay. The callbacks append at the output's
 * position, so each page's new offsets follow from what was written before it.
 */
#include "pagefile/native/PageChain.h"

#include "platform/files/File.h"

#include <algorithm>

namespace kvx {

namespace {

// Measures by the header, not by the file's real end. In a page with data at 128 and its end at
// 6028, 600 bytes at 5800 would reach 6400 and are refused.
bool LiesInPage(const CFaxPageHeader& header, std::int64_t offset, std::int64_t length)
{
    return offset >= header.GetDataOffset() && offset + length <= header.GetNextPageOffset();
}

bool CopyRange(CFile& source, std::int64_t offset, std::int64_t length, CFile& out)
{
    return length == 0 || (source.Seek(offset) && out.CopyFrom(source, length));
}

} // namespace

std::vector<ChainedPage> ListPages(CFile& file)
{
    const std::int64_t length = file.GetLength();
    std::vector<ChainedPage> pages;
    // The count in the first header plays no part. A header is accepted only if its data offset is
    // its own start plus 128, so a page at 6028 must name 6156; the first that fails ends the
    // list.
    for (ChainedPage page; page.index < CFaxPageHeader::MaxPageCount; ++page.index, page.start = page.end) {
        if (!file.Seek(page.start) || !page.header.ReadFrom(file) || !page.header.IsValid() ||
            page.header.GetDataOffset() != page.start + CFaxPageHeader::Size)
            break;
        page.end = std::min(page.header.GetNextPageOffset(), length);
        pages.push_back(page);
    }
    return pages;
}

PageResult RewritePages(CFile& source, const std::vector<ChainedPage>& pages, CFile& out, const PageRewriter& rewrite)
{
    for (const ChainedPage& page : pages) {
        if (const PageResult result = rewrite(page, out); result != PageResult::Ok)
            return result;
    }
    // Without pages the end is 0, so the whole source is copied.
    const std::int64_t end = pages.empty() ? 0 : pages.back().end;
    const bool written = CopyRange(source, end, source.GetLength() - end, out);
    return written && out.GetPosition() <= CFaxPageHeader::MaxOffset ? PageResult::Ok : PageResult::WriteFailed;
}

PageResult CopyPage(CFile& source, const ChainedPage& page, CFile& out)
{
    CFaxPageHeader header = page.header;
    // A page that stays at its offset keeps its header byte for byte, even check values that do
    // not hold.
    if (const std::int64_t distance = out.GetPosition() - page.start) {
        header.ShiftOffsets(distance);
        header.UpdateCRC();
    }
    const std::int64_t body = page.start + CFaxPageHeader::Size;
    // Copies up to the real end, so a cut-short page passes on just the bytes it has.
    const bool written = out.Write(header.GetBytes()) && CopyRange(source, body, page.end - body, out);
    return written ? PageResult::Ok : PageResult::WriteFailed;
}

bool CopyPageData(CFile& source, const ChainedPage& page, CFile& out)
{
    return CopyRange(source, page.header.GetDataOffset(), page.header.GetDataLength(), out);
}

bool CopyPageRecords(CFile& source, const ChainedPage& page, CFile& out)
{
    const CFaxPageHeader& header = page.header;
    if (StoredRecordCount(header) == 0)
        return true;
    return LiesInPage(header, header.GetAnnotationOffset(), header.GetAnnotationLength()) &&
           CopyRange(source, header.GetAnnotationOffset(), header.GetAnnotationLength(), out);
}

int StoredRecordCount(const CFaxPageHeader& header)
{
    return header.HasAnnotations() ? header.GetAnnotationCount() : 0;
}

PageIcon ReadPageIcon(CFile& source, const CFaxPageHeader& header)
{
    if (!header.HasIcon() || !LiesInPage(header, header.GetIconOffset(), header.GetIconSize()))
        return {};
    return {header.GetIconWidth(), source.ReadAt(header.GetIconOffset(), header.GetIconSize()).value_or(Bytes())};
}

} // namespace kvx
