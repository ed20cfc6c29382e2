#pragma once

#include "platform/memory/Bytes.h"

#include <QString>

#include <array>

namespace kvx {

class CFile;

/// The 128 bytes at the start of a cover page file. The annotation records follow them, and then the icon.
class CCoverFileHeader {
public:
    static constexpr int Size = 128;
    static constexpr int MaxDescriptionLength = 59;
    /// Annotation records carry their extension, and have their check value tested, under this version and no other.
    static constexpr int CurrentVersion = 3;

    /// The header of an empty cover of the usual size, with no check value yet.
    CCoverFileHeader();

    [[nodiscard]] ByteSpan GetBytes() const { return m_bytes; }
    /// Reads at the file's position. Changes nothing unless all 128 bytes come.
    [[nodiscard]] bool ReadFrom(CFile& file);

    /// Whether the bytes begin as a cover header does, and the check value holds or is 0.
    [[nodiscard]] bool IsValid() const;
    void UpdateCRC();
    [[nodiscard]] int GetVersion() const;
    void SetVersion(int version);

    [[nodiscard]] int GetWidth() const;
    void SetWidth(int width);
    [[nodiscard]] int GetHeight() const;
    void SetHeight(int height);
    /// Top-level objects only.
    [[nodiscard]] int GetObjectCount() const;
    void SetObjectCount(int count);
    [[nodiscard]] bool HasFillFields() const;
    void SetNoFillFields(bool none);
    [[nodiscard]] QString GetDescription() const;
    void SetDescription(QStringView description);

    /// These two are the host's: they are reported and kept, never changed.
    [[nodiscard]] int GetAttributeByte() const;
    [[nodiscard]] int GetOleStatus() const;

    [[nodiscard]] bool HasIcon() const;
    [[nodiscard]] std::int64_t GetIconOffset() const;
    void SetIconOffset(std::int64_t offset);
    /// In bytes.
    [[nodiscard]] int GetIconWidth() const;
    void SetIconWidth(int bytes);
    [[nodiscard]] int GetIconHeight() const;
    void SetIconHeight(int rows);

private:
    std::array<std::uint8_t, Size> m_bytes{};
};

} // namespace kvx
