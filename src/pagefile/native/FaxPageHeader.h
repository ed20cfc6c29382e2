#pragma once

#include "faxcodec/CodingMode.h"
#include "platform/memory/Bytes.h"

#include <QString>

#include <array>

namespace kvx {

class CFile;

/// The 128 bytes before each page of a native fax file. The coded data follow them, then the annotation records and the
/// icon in either order, then the next page. Offsets count from the start of the file. See docs/FAX-FILE-FORMAT.md.
class CFaxPageHeader {
public:
    static constexpr int Size = 128;
    static constexpr int MaxDescriptionLength = 79;
    static constexpr int MaxPageCount = 65535;
    static constexpr std::int64_t MaxOffset = INT32_MAX;
    /// Annotation records carry their extension under this version and no other.
    static constexpr int CurrentVersion = 200;
    static constexpr int OlderVersion = 100;

    /// The header of a fine page without size or data.
    CFaxPageHeader() : CFaxPageHeader(0, 0, true, 0) {}
    /// The header of a file's only page, in Group 3 coding, with no check values yet.
    CFaxPageHeader(int lines, int width, int fine, std::uint32_t dataLength, QStringView description = {});

    [[nodiscard]] ByteSpan GetBytes() const { return m_bytes; }
    void SetBytes(std::span<const std::uint8_t, Size> bytes);
    /// Reads at the file's position. Changes nothing unless all 128 bytes come.
    [[nodiscard]] bool ReadFrom(CFile& file);

    /// Whether the bytes begin as a page header does.
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] int GetVersion() const;
    void SetVersion(int version);

    [[nodiscard]] int GetWidth() const;
    void SetWidth(int width);
    /// The coded lines. At standard resolution each stands for two lines of the image.
    [[nodiscard]] int GetLines() const;
    void SetLines(int lines);
    /// 0 for standard resolution.
    [[nodiscard]] int GetFine() const;
    void SetFine(int fine);
    [[nodiscard]] bool IsG4() const;
    void SetG4(bool group4);
    [[nodiscard]] CodingMode GetCodingMode() const { return IsG4() ? CodingMode::Group4 : CodingMode::Group3; }

    [[nodiscard]] QString GetDescription() const;
    void SetDescription(QStringView description);
    /// The pages of the file. Only the first header's count is read.
    [[nodiscard]] int GetPageCount() const;
    void SetPageCount(int count);

    [[nodiscard]] std::int64_t GetDataOffset() const;
    void SetDataOffset(std::int64_t offset);
    [[nodiscard]] std::int64_t GetDataLength() const;
    void SetDataLength(std::int64_t length);

    [[nodiscard]] bool HasAnnotations() const;
    [[nodiscard]] std::int64_t GetAnnotationOffset() const;
    [[nodiscard]] std::int64_t GetAnnotationLength() const;
    /// Top-level objects only.
    [[nodiscard]] int GetAnnotationCount() const;
    /// With a count of 0, offset and length are 0 too.
    void SetAnnotationInfo(int count, std::int64_t offset, std::int64_t length);

    [[nodiscard]] bool HasIcon() const;
    [[nodiscard]] std::int64_t GetIconOffset() const;
    void SetIconOffset(std::int64_t offset);
    /// In bytes.
    [[nodiscard]] int GetIconWidth() const;
    void SetIconWidth(int bytes);
    [[nodiscard]] int GetIconHeight() const;
    void SetIconHeight(int rows);
    /// The bytes that the icon takes in the file.
    [[nodiscard]] int GetIconSize() const;

    [[nodiscard]] std::int64_t GetNextPageOffset() const;
    /// Moves the offsets that are set, for a page that moves by `distance` bytes.
    void ShiftOffsets(std::int64_t distance);

    void UpdateCRC();
    /// Whether both check values hold. Pages load whether they do or not.
    [[nodiscard]] bool HasValidCRC() const;
    /// Zeroes the check values, the check mark and the reserved bytes between them.
    void ClearCheckFields();
    /// Marks the header as one that was not made for its page from the start.
    void ClearCheckMark();

    friend bool operator==(const CFaxPageHeader&, const CFaxPageHeader&) = default;

private:
    std::array<std::uint8_t, Size> m_bytes{};
};

} // namespace kvx
