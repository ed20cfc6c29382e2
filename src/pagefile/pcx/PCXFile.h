#pragma once

#include "pagefile/ForeignPageFile.h"
#include "pagefile/pcx/PcxHeader.h"

namespace kvx {

/// A black and white PCX file. It is loaded, and so saved, only at the width of a fax; an export may have any.
class PCXFile : public ForeignPageFile {
public:
    using ForeignPageFile::ForeignPageFile;

    /// These two open a closed file for the while.
    [[nodiscard]] bool ReadPageHeader() override;
    [[nodiscard]] bool WritePageHeader() override;

    [[nodiscard]] const PcxHeader& GetHeader() const { return m_header; }
    /// Makes it the current page's header and writes it.
    [[nodiscard]] bool SetHeader(const PcxHeader& header);

    [[nodiscard]] int GetWidth() const override;
    void SetWidth(int width) override;
    [[nodiscard]] int GetLineCount() const override;
    void SetLineCount(int lines) override;

    [[nodiscard]] FileKind GetFileKind() override { return FileKind::Pcx; }
    [[nodiscard]] CodingMode GetCodingType() override { return CodingMode::Pcx; }
    [[nodiscard]] std::int64_t GetPageDataSize() override;

    /// Reads only black and white pages 1728 pixels wide.
    PageResult LoadPage(CBlockList& pool, CDLImageList& image, CodingMode& codingMode) override;
    /// Gives PcxSaveWidth for a page that could not be loaded again.
    PageResult SavePage(const PageContent& page, const QString& path) override;

protected:
    /// Writes the header and the rows at the position of `out`.
    PageResult WriteOnlyPage(const PageContent& page, CFile& out) override;

private:
    PageResult DecodeOpenPage(CBlockList& pool, CDLImageList& image);

    PcxHeader m_header;
};

/// Appends the run-length code of one row of bytes: a count byte and a value byte for every run, of 63 bytes at most.
void PcxEncodeRow(ByteSpan row, Bytes& out);

} // namespace kvx
