#pragma once

#include "pagefile/image/PageBits.h"

#include <memory>

namespace kvx {

class CImage;

/// A buffer for rows of page bits.
class CMemBlock {
public:
    /// Null while the block is swapped out, and when there was no memory for it.
    [[nodiscard]] std::uint8_t* GetBits() { return m_bits.get(); }
    [[nodiscard]] const std::uint8_t* GetBits() const { return m_bits.get(); }
    /// In pixels.
    [[nodiscard]] int GetWidth() const { return m_width; }
    [[nodiscard]] int GetStride() const { return BytesPerRow(m_width); }

protected:
    CMemBlock(int width, int lines);
    ~CMemBlock() = default;

    /// Makes a buffer of undefined contents.
    bool Allocate();
    void Free() { m_bits.reset(); }
    /// The whole buffer, which has one spare row behind its lines.
    [[nodiscard]] MutableByteSpan Buffer() const;

private:
    [[nodiscard]] std::size_t BufferSize() const;

    int m_width;
    int m_lines;
    std::unique_ptr<std::uint8_t[]> m_bits;
};

/// What the Edit commands do to an area of the image.
enum class AreaEdit { Invert, Clear };

/// The run-length copies of a band's buffer; each is empty when there is none.
struct PackedBand {
    Bytes bits;
    Bytes undo;
};

/// The pooled buffer of one band, with the time of its last use, its undo copy and its swap copy.
class CBlock : public CMemBlock {
public:
    /// The bits are undefined until a band takes the block.
    explicit CBlock(int width);
    ~CBlock();
    CBlock(const CBlock&) = delete;
    CBlock& operator=(const CBlock&) = delete;

    /// Stamps rise with every use of any block.
    void UpdateTimeStamp();
    [[nodiscard]] std::uint64_t GetTimeStamp() const { return m_timeStamp; }

    /// The band that uses the block; null for a free one.
    [[nodiscard]] CImage* GetOwner() const { return m_owner; }

    /// Keeps the present bits for Undo. False when an earlier copy is kept, which stays, or there is no memory.
    bool SaveUndo();
    /// These two return whether there was a copy.
    bool RestoreUndo();
    bool DiscardUndo();
    [[nodiscard]] bool HasUndo() const { return !m_packed.undo.empty(); }

    /// Trades the buffer for a run-length copy, and back. A failure changes nothing.
    bool SwapOut();
    bool SwapIn();

    // Rows count from the band's top and include `lastRow`. The area must lie inside the band.

    /// Makes the pixels white for WhiteByte, else black.
    void FillArea(std::uint8_t value, int firstRow, int lastRow, const RowSpan& span);
    void InvertArea(int firstRow, int lastRow, const RowSpan& span);
    /// Keeps the undo copy, then edits.
    void HandleSelectedArea(AreaEdit edit, int firstRow, int lastRow, const RowSpan& span);

private:
    friend class CImage;

    /// The copies go with the owner. A block that is given up while swapped out has no bits and is never used again.
    void SetOwner(CImage* owner);

    std::uint64_t m_timeStamp = 0;
    CImage* m_owner = nullptr;
    PackedBand m_packed;
};

} // namespace kvx
