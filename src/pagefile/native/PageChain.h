#pragma once

#include "pagefile/PageResult.h"
#include "pagefile/coding/PageIcon.h"
#include "pagefile/native/FaxPageHeader.h"

#include <functional>
#include <vector>

/// \file
/// A native file has no table of its pages: each header leads to the next. So a page that changes its length moves all
/// later ones, and every change is made by writing the file anew.

namespace kvx {

/// A page as it lies in a file.
struct ChainedPage {
    int index = 0;
    CFaxPageHeader header;
    std::int64_t start = 0;
    /// Where the header says, or where the file ends if that is sooner.
    std::int64_t end = 0;

    [[nodiscard]] bool IsCutShort() const { return end < header.GetNextPageOffset(); }
};

/// Writes what is to take a page's place, at the position of the new file.
using PageRewriter = std::function<PageResult(const ChainedPage& page, CFile& out)>;

/// The pages of an open file, as far as sound headers lead. Reads only the headers.
[[nodiscard]] std::vector<ChainedPage> ListPages(CFile& file);

/// Writes each of `pages` through `rewrite`. Whatever follows them in `source` is kept as it is.
PageResult RewritePages(CFile& source, const std::vector<ChainedPage>& pages, CFile& out, const PageRewriter& rewrite);

/// Writes the page unchanged but for the offsets and check values that its new place asks for.
PageResult CopyPage(CFile& source, const ChainedPage& page, CFile& out);

/// These copy one part of a page to the position of `out`, and fail when it does not lie within the page.
[[nodiscard]] bool CopyPageData(CFile& source, const ChainedPage& page, CFile& out);
[[nodiscard]] bool CopyPageRecords(CFile& source, const ChainedPage& page, CFile& out);

/// The top-level records that a header announces; 0 when it gives them no place.
[[nodiscard]] int StoredRecordCount(const CFaxPageHeader& header);

/// The icon that a header announces; empty when there is none or it does not lie within the page.
[[nodiscard]] PageIcon ReadPageIcon(CFile& source, const CFaxPageHeader& header);

} // namespace kvx
