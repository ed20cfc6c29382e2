#pragma once

#include "pagefile/ForeignPageFile.h"
#include "pagefile/bmp/BmpHeader.h"

namespace kvx {

/// A one-bit, uncompressed BMP file. Of its two colours the lighter is white.
class BMPFile : public ForeignPageFile {
public:
    using ForeignPageFile::ForeignPageFile;

    /// These two open a closed file for the while.
    [[nodiscard]] bool ReadPageHeader() override;
    [[nodiscard]] bool WritePageHeader() override;

    [[nodiscard]] int GetWidth() const override { return m_header.width; }
    void SetWidth(int width) override { m_header.width = width; }
    [[nodiscard]] int GetLineCount() const override { return m_header.GetLines(); }
    void SetLineCount(int lines) override { m_header.height = lines; }

    [[nodiscard]] FileKind GetFileKind() override { return FileKind::Bmp; }
    [[nodiscard]] CodingMode GetCodingType() override { return CodingMode::RawRows; }

    /// Gives InvalidData for a file of any other kind, or one that ends early.
    PageResult LoadPage(CBlockList& pool, CDLImageList& image, CodingMode& codingMode) override;

protected:
    PageResult WriteOnlyPage(const PageContent& page, CFile& out) override;

private:
    PageResult ReadRows(CBlockList& pool, CDLImageList& image);

    BmpHeader m_header;
};

} // namespace kvx
