/*
 * Supplies a page's icon, either the stored one or one made by decoding the page and reducing it.
 * AppendPageIcon() stores a new icon by rewriting the page, while GetPageIcon() just returns one.
 * Both begin with OpenNativePage(), and ReducePage() decodes from where that leaves the file, so
 * nothing may seek in between.
 */
#include "pagefile/native/FXFile.h"

#include "pagefile/coding/CodecStream.h"
#include "pagefile/native/PageWriter.h"

namespace kvx {

namespace {

struct ReducedPage {
    PageResult result = PageResult::Ok;
    PageIcon icon;
    int lines = 0; ///< As decoded, which a header may have wrong.
};

/// Reduces the page at whose data the file stands.
ReducedPage ReducePage(CFile& file, const CFaxPageHeader& header)
{
    if (header.GetWidth() == 0)
        return {PageResult::InvalidWidth};
    CCodecStream coder;
    const auto icon = coder.MakeThumbnail(file, {header.GetCodingMode(), header.GetWidth()}, header.GetDataLength());
    if (!icon || coder.GetRows() == 0)
        return {PageResult::NoLines};
    // Rows were decoded but gave no icon, as for a page too wide to have one.
    if (icon->IsEmpty())
        return {PageResult::NothingToDo};
    // LoadPage() doubles the rows on the same condition, a fine value of 0. The line count
    // returned here is the decoded one, not doubled.
    return {PageResult::Ok, header.GetFine() == 0 ? icon->Doubled() : *icon, coder.GetRows()};
}

} // namespace

PageResult FXFile::AppendPageIcon()
{
    if (const PageResult opened = OpenNativePage(); opened != PageResult::Ok)
        return EndChange(opened == PageResult::EncodedBft ? PageResult::InvalidData : opened);
    if (m_pageHeader.HasIcon())
        return EndChange(PageResult::NothingToDo);
    // Reducing comes before the rewrite, so a page that cannot be decoded ends the call with no
    // new file begun.
    const ReducedPage reduced = ReducePage(*this, m_pageHeader);
    if (reduced.result != PageResult::Ok)
        return EndChange(reduced.result);

    // The records are carried over as they are, so the version that tells their layout stays too.
    return RewritePage(GetCurrentPage(), {}, [&](const ChainedPage& page, CFile& out) {
        CFaxPageHeader header = page.header;
        header.SetLines(reduced.lines);
        PageWriter writer(out, header);
        if (!CopyPageData(*this, page, out))
            return PageResult::WriteFailed;
        writer.EndData();
        if (!CopyPageRecords(*this, page, out))
            return PageResult::WriteFailed;
        writer.EndRecords(StoredRecordCount(page.header));
        writer.WriteIcon(reduced.icon);
        return writer.Finish() ? PageResult::Ok : PageResult::WriteFailed;
    });
}

PageIcon FXFile::GetPageIcon()
{
    PageIcon icon;
    // A failed reduction leaves its icon empty, and that is what the caller then gets.
    if (OpenNativePage() == PageResult::Ok)
        icon = m_pageHeader.HasIcon() ? ReadPageIcon(*this, m_pageHeader) : ReducePage(*this, m_pageHeader).icon;
    Close();
    return icon;
}

} // namespace kvx
