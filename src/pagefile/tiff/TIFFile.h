/*
 * Presents a one-page TIFF file through the interface of ForeignPageFile, with the getters and
 * setters working on a header held in memory. Setters change that copy alone; WritePageHeader()
 * carries it to the file.
 */
#pragma once

#include "pagefile/ForeignPageFile.h"
#include "pagefile/tiff/TiffHeader.h"

namespace kvx {

/// A TIFF file of one page, laid out as TiffHeader tells. Any other is refused with InvalidData.
class TIFFile : public ForeignPageFile {
public:
    using ForeignPageFile::ForeignPageFile;

    /// These two need the file open.
    [[nodiscard]] bool ReadPageHeader() override;
    [[nodiscard]] bool WritePageHeader() override;
    void InitFileHeader(int lines, int width, int fine, std::int64_t dataLength, QStringView description) override;

    [[nodiscard]] int GetWidth() const override { return static_cast<int>(m_header.width); }
    void SetWidth(int width) override { m_header.width = static_cast<std::uint32_t>(width); }
    [[nodiscard]] int GetLineCount() const override { return static_cast<int>(m_header.lines); }
    void SetLineCount(int lines) override { m_header.lines = static_cast<std::uint32_t>(lines); }

    [[nodiscard]] FileKind GetFileKind() override { return FileKind::Tiff; }
    [[nodiscard]] CodingMode GetCodingType() override { return CodingMode::TiffRows; }
    [[nodiscard]] std::int64_t GetPageDataSize() override { return m_header.dataLength; }

    PageResult LoadPage(CBlockList& pool, CDLImageList& image, CodingMode& codingMode) override;

protected:
    PageResult WriteOnlyPage(const PageContent& page, CFile& out) override;

private:
    // All zero until ReadPageHeader(), InitFileHeader() or a setter fills it. WriteOnlyPage()
    // replaces it once the whole page is written, so a failed save leaves the former values.
    TiffHeader m_header;
};

} // namespace kvx
