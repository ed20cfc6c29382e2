#pragma once

#include "pagefile/native/FXFile.h"

namespace kvx {

/// The base of the page files in other people's formats. These hold fine-resolution bits and nothing else: no records,
/// icon or description. Each has one coding, so the coding mode of a page to be written plays no part.
///
/// A save is the page's only copy and is refused when it would lose something. CreateWithPage() is an export, which
/// writes whatever it is given.
class ForeignPageFile : public FXFile {
public:
    using FXFile::FXFile;

    [[nodiscard]] int GetFineResolution() override { return 1; }
    [[nodiscard]] int GetPageCount() override { return 1; }
    void InitFileHeader(int lines, int width, int fine, std::int64_t dataLength, QStringView description) override;

    /// Gives ObjectsNotStorable for a page with objects that are not to be merged.
    PageResult SavePage(const PageContent& page, const QString& path) override;
    PageResult WritePageImage(const PageContent& page) override;

protected:
    /// Writes a whole file of this one page into the empty `out`. On success the header in memory is that page's.
    virtual PageResult WriteOnlyPage(const PageContent& page, CFile& out) = 0;

    /// Writes `header` at the page offset of the open file.
    [[nodiscard]] bool WriteHeaderBytes(ByteSpan header);
    /// The same, but a closed file is updated at once.
    [[nodiscard]] bool UpdateHeaderBytes(ByteSpan header);
};

} // namespace kvx
