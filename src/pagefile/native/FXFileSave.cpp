/*
 * Writes pages and annotation records into native fax files. A save that leaves a single page
 * builds the file whole through PageWriter, while a change to one page among several goes through
 * RewritePage, which lists the chain of pages, swaps one and copies the others. Both hand
 * WriteReplacement a callback that fills the new file. Once RewritePage has the file open, it ends
 * in EndChange, which leaves it closed. CreateWithPage instead writes straight into this file and
 * commits it.
 */
#include "pagefile/native/FXFile.h"

#include "pagefile/coding/PageCoding.h"
#include "pagefile/native/PageWriter.h"
#include "platform/files/Paths.h"
#include "platform/window/WaitCursor.h"
#include "support/TempFile.h"

namespace kvx {

namespace {

/// The header of a page whose records are written afresh. Those can be read only under the current version.
CFaxPageHeader ForNewRecords(CFaxPageHeader header, bool hasRecords)
{
    // Without new records a version other than 100 is kept; 100 becomes 200 either way.
    if (hasRecords || header.GetVersion() == CFaxPageHeader::OlderVersion)
        header.SetVersion(CFaxPageHeader::CurrentVersion);
    return header;
}

/// Writes the records of the layer, if there is one, and ends the page.
PageResult FinishWithRecords(PageWriter& writer, const IAnnotLayer* layer, CFile& out, const PageIcon& iconAfter = {})
{
    if (layer) {
        if (!layer->SaveRecords(out))
            return PageResult::WriteFailed;
        // The length of the records is measured by the file's position, so this has to follow
        // SaveRecords directly. Without a layer the record fields keep the zeros that PageWriter
        // gave them.
        writer.EndRecords(layer->GetCount());
    }
    writer.WriteIcon(iconAfter);
    return writer.Finish() ? PageResult::Ok : PageResult::WriteFailed;
}

/// To the user, a file that cannot be replaced is one that cannot be written.
PageResult AsWriteFailure(PageResult result)
{
    return result == PageResult::SaveCreateFailed ? PageResult::WriteFailed : result;
}

} // namespace

PageResult FXFile::SavePage(const PageContent& page, const QString& path)
{
    // The header has a single flag for the coding, so other modes are turned away before this file
    // is closed or anything is written.
    if (page.codingMode != CodingMode::Group3 && page.codingMode != CodingMode::Group4)
        return PageResult::SetUpFailed;

    CFaxPageHeader header =
        ForNewRecords(LoadedHeader().IsValid() ? m_pageHeader : CFaxPageHeader(), page.HasRecords());
    header.SetPageCount(1);
    header.SetWidth(page.image.GetPageWidth());
    header.SetLines(page.image.GetHeight());
    header.SetFine(1);
    header.SetG4(page.codingMode == CodingMode::Group4);
    // The path may be that of this very file, so it is closed before it is replaced. The header
    // has been copied by then.
    Close();

    return WriteReplacement(path, [&](CFile& out) {
        PageWriter writer(out, header);
        IconReducer icon(page.image.GetWidth());
        if (const PageResult result = EncodePage(page, out, &icon); result != PageResult::Ok)
            return result;
        // EndData measures the coded data by the file's position, so it has to come before the
        // records. The icon is gathered during the encoding and can only follow it.
        writer.EndData();
        return FinishWithRecords(writer, page.HasRecords() ? page.layer : nullptr, out, icon.GetIcon());
    });
}

PageResult FXFile::SavePageViaTemp(const PageContent& page, const QString& target)
{
    const CWaitCursor wait;
    const bool inPlace = target.isEmpty() || IsSameFile(target, GetFileName());
    // An empty target means this file, and only there do the other pages have to survive. Page 2
    // of 3 saved in place is spliced in; saved to another path it becomes a file of one page.
    if (inPlace && GetPageCount() > 1)
        return ReplacePageViaTemp(page, target);
    return EndChange(AsWriteFailure(SavePage(page, target.isEmpty() ? GetFileName() : target)));
}

PageResult FXFile::ReplacePageViaTemp(const PageContent& page, const QString& target)
{
    const CWaitCursor wait;
    const TempFile single = TempFile::Create();
    PageResult result = SavePage(page, single.Path());
    // SavePage has closed this file; ReplacePage gets it opened again through RewritePage.
    if (result == PageResult::Ok)
        result = ReplacePage(single.Path(), GetCurrentPage(), target);
    return EndChange(result);
}

PageResult FXFile::ReplacePage(const QString& pagePath, int index, const QString& target)
{
    // The page was just written to a file of our own, so a fault in it is one of writing.
    CFile single;
    if (!single.Open(pagePath))
        return PageResult::WriteFailed;
    const std::vector<ChainedPage> pages = ListPages(single);
    if (pages.empty() || pages.front().IsCutShort())
        return PageResult::WriteFailed;

    const auto splice = [&](const ChainedPage& old, CFile& out) {
        ChainedPage page = pages.front();
        // The count in the first header speaks for the whole file. Replacing the first of 3 pages
        // must turn the new page's 1 into 3, while a later page keeps 1.
        page.header.SetPageCount(index == 0 ? old.header.GetPageCount() : 1);
        // CopyPage renews the check values only for a page that moves. The first page goes from
        // offset 0 to offset 0, so its changed count needs them renewed here.
        page.header.UpdateCRC();
        return CopyPage(single, page, out);
    };
    return RewritePage(index, target, splice);
}

PageResult FXFile::SaveAnnotations(const IAnnotLayer& layer, const QString& target)
{
    // An empty layer is passed as none, so saving it takes the stored records away, as
    // RemoveAnnotations does.
    return ReplaceRecords(layer.GetCount() > 0 ? &layer : nullptr, target);
}

PageResult FXFile::RemoveAnnotations()
{
    return ReplaceRecords(nullptr, {});
}

PageResult FXFile::ReplaceRecords(const IAnnotLayer* layer, const QString& target)
{
    return RewritePage(GetCurrentPage(), target, [&](const ChainedPage& page, CFile& out) {
        PageWriter writer(out, ForNewRecords(page.header, layer != nullptr));
        if (!CopyPageData(*this, page, out))
            return PageResult::WriteFailed;
        writer.EndData();
        // The icon is read by the old header and written ahead of the new records, so
        // FinishWithRecords gets none to add.
        writer.WriteIcon(ReadPageIcon(*this, page.header));
        return FinishWithRecords(writer, layer, out);
    });
}

// The other pages are copied from this file while the new one is written, so it has to be open
// during that time. The index counts from 0 and is checked against the pages found, not against
// the count in the header.
PageResult FXFile::RewritePage(int index, const QString& target, const PageRewriter& rewrite)
{
    if (!Open())
        return PageResult::OpenFailed;
    const std::vector<ChainedPage> pages = ListPages(*this);
    if (index < 0 || index >= std::ssize(pages))
        return EndChange(PageResult::ReadFailed);
    // A page that seems to reach beyond the end of the file may have the missing ones inside it.
    if (pages[index].IsCutShort() && index + 1 < pages.front().header.GetPageCount())
        return EndChange(PageResult::InvalidData);

    const auto rewriteOrCopy = [&](const ChainedPage& page, CFile& out) {
        return page.index == index ? rewrite(page, out) : CopyPage(*this, page, out);
    };
    const auto write = [&](CFile& out) { return RewritePages(*this, pages, out, rewriteOrCopy); };
    return EndChange(AsWriteFailure(WriteReplacement(target.isEmpty() ? GetFileName() : target, write)));
}

PageResult FXFile::EndChange(PageResult result)
{
    Close();
    // The file is opened once more so that the page header is taken from the new contents. Failing
    // to reopen does not alter the result, since the change is already made.
    if (result == PageResult::Ok && Open()) {
        EnsurePageHeader();
        Close();
    }
    return result;
}

PageResult FXFile::CreateWithPage(const PageContent& page)
{
    SetCurrentPage(0);
    if (!Create())
        return PageResult::CreateFailed;
    PageResult result = WritePageImage(page);
    // Commit is reached only when the whole page has been written; Close follows in either case.
    if (result == PageResult::Ok && !Commit())
        result = PageResult::WriteFailed;
    Close();
    return result;
}

PageResult FXFile::WritePageImage(const PageContent& page)
{
    // The header is written twice: to take its place, and again when the length of the data is known.
    if (!WritePageHeader())
        return PageResult::WriteFailed;
    const std::int64_t dataStart = GetPosition();
    if (const PageResult result = EncodePage(page, *this); result != PageResult::Ok)
        return result;

    InitFileHeader(page.image.GetHeight(), page.image.GetPageWidth(), 1, GetPosition() - dataStart, {});
    // This follows InitFileHeader so that the call cannot undo the flag.
    m_pageHeader.SetG4(page.codingMode == CodingMode::Group4);
    return WritePageHeader() ? PageResult::Ok : PageResult::WriteFailed;
}

} // namespace kvx
