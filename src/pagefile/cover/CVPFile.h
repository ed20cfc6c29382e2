#pragma once

#include "pagefile/AnnotLayer.h"
#include "pagefile/BaseFile.h"
#include "pagefile/coding/PageIcon.h"
#include "pagefile/cover/CoverFileHeader.h"

namespace kvx {

/// A cover page file: a header, the records of the cover's objects and an icon. It holds no image.
///
/// CAnnotList::LoadRecords() reads the objects, and CAnnotList::SaveCover() writes the file.
class CCVPFile : public CBaseFile {
public:
    using CBaseFile::CBaseFile;

    void Reset() override;

    /// These two open a closed file for the while. Any 128 bytes are taken as a header: see ReadValidHeader().
    [[nodiscard]] bool ReadPageHeader() override;
    /// Writes the current version and a fresh check value.
    [[nodiscard]] bool WritePageHeader() override;
    /// False unless the file has a header that CCoverFileHeader::IsValid().
    [[nodiscard]] bool ReadValidHeader();

    /// The header in memory: that of a new cover until one is read or saved.
    [[nodiscard]] const CCoverFileHeader& GetHeader() const { return m_header; }
    [[nodiscard]] CCoverFileHeader& GetHeader() { return m_header; }
    [[nodiscard]] int GetWidth() const { return m_header.GetWidth(); }
    [[nodiscard]] int GetHeight() const { return m_header.GetHeight(); }

    [[nodiscard]] bool HasAnnotations() override { return GetAnnotationCount() > 0; }
    [[nodiscard]] std::int64_t GetAnnotationOffset() override { return CCoverFileHeader::Size; }
    /// The records end where the icon starts, or else with the file.
    [[nodiscard]] std::int64_t GetAnnotationLength() override;
    [[nodiscard]] int GetAnnotationCount() override;
    [[nodiscard]] int GetVersionByte() override;
    /// The icon's rows are the only bits in the file, and they are raw.
    [[nodiscard]] CodingMode GetCodingType() override { return CodingMode::BmpRows; }
    [[nodiscard]] FileKind GetFileKind() override { return FileKind::Cover; }

    [[nodiscard]] std::optional<QString> GetFileDescription() override;
    /// Changes the description in a file with a valid header, and nothing else.
    [[nodiscard]] bool SetDescription(QStringView description);

    /// Empty when the header in memory names no icon, or the file does not hold it.
    [[nodiscard]] PageIcon ReadCoverIcon();

    /// Makes the file anew, or the one at `target`, from `header`, the layer's records and a new icon. On failure
    /// (SaveCreateFailed or WriteFailed) the file and the header in memory stay as they were.
    PageResult Save(CCoverFileHeader header, const IAnnotLayer& layer, const QString& target = {});

private:
    [[nodiscard]] bool StoreHeader();

    CCoverFileHeader m_header;
};

/// The icon of a white page with the layer drawn on it. Empty for a page that is too wide to have one.
[[nodiscard]] PageIcon MakeCoverIcon(const IAnnotLayer& layer, CSize page);

} // namespace kvx
