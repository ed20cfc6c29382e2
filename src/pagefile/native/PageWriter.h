#pragma once

#include "pagefile/coding/PageIcon.h"
#include "pagefile/native/FaxPageHeader.h"

namespace kvx {

/// Lays one native page out from a file's position on: a header, then the parts in the order in which they are
/// written, the coded data first. It fills in the header's offsets, lengths and check values, and keeps the rest.
class PageWriter {
public:
    /// Leaves the file where the coded data go.
    PageWriter(CFile& file, const CFaxPageHeader& header);

    /// These two follow the writing of their part. A page without objects has no bytes of records.
    void EndData();
    void EndRecords(int count);
    /// Does nothing for an empty icon.
    void WriteIcon(const PageIcon& icon);

    /// Writes the header and leaves the file at the page's end. False when any step has failed.
    [[nodiscard]] bool Finish();

private:
    /// The length of the part just written.
    std::int64_t EndPart();

    CFile& m_file;
    CFaxPageHeader m_header;
    std::int64_t m_start;
    std::int64_t m_end;
    bool m_ok;
};

} // namespace kvx
