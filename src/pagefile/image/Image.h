#pragma once

#include "pagefile/image/Block.h"

namespace kvx {

class CBlockList;

/// One band of a page image. Its bits are in a block of the pool; when the pool takes that back, the band keeps a
/// run-length copy until it is next used.
class CImage {
public:
    CImage() = default;
    ~CImage();
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    [[nodiscard]] int GetLines() const { return m_lines; }
    void SetLines(int lines) { m_lines = lines; }

    /// The band's block with its bits in it, white for a new band; null when the pool can give none. The block is the
    /// band's for certain only until the pool is next asked for one.
    [[nodiscard]] CBlock* GetBlock(CBlockList& pool, int width);
    /// The block, if the band has one now.
    [[nodiscard]] CBlock* GetAttachedBlock() const { return m_block; }
    /// Stamps the block as just used. False when the band has no bits in memory.
    bool TouchBlock();

    /// The band's lines for reading, wherever they are and without the pool: in its block, or unpacked into `scratch`.
    /// Empty when they are lost.
    [[nodiscard]] ByteSpan ReadBits(int width, Bytes& scratch) const;

    [[nodiscard]] bool HasUndo() const;
    void Undo();
    void DiscardUndo();

private:
    friend class CBlock;
    friend class CBlockList;

    /// Gives the block up and keeps a copy of what it held.
    void Evict();
    /// Gives the block up with all that it held.
    void LoseBlock();
    void Attach(CBlock& block);

    int m_lines = BandLines;
    CBlock* m_block = nullptr;
    PackedBand m_evicted;
    bool m_lost = false; ///< The band shows white in place of bits that could not be kept, and must not be saved.
};

} // namespace kvx
