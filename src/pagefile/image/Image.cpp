/*
 * Moves a band's bits between a pool block and a packed copy that the band keeps itself.
 * GetBlock() attaches a block and unpacks the copy into it, Evict() packs the bits and lets the
 * block go, and ReadBits() reads from either place without attaching anything. Packed data and
 * undo data sit in the block while one is attached and in m_evicted otherwise, so the undo calls
 * go to whichever holds them.
 */
#include "pagefile/image/Image.h"

#include "pagefile/image/BlockList.h"
#include "support/RunLength.h"

#include <algorithm>
#include <utility>

namespace kvx {

CImage::~CImage()
{
    if (m_block)
        m_block->SetOwner(nullptr);
}

CBlock* CImage::GetBlock(CBlockList& pool, int width)
{
    if (m_block)
        return m_block->GetBits() || m_block->SwapIn() ? m_block : nullptr;

    CBlock* block = pool.FindFreeBlock(width);
    if (!block)
        block = pool.NewBlock(width);
    if (block)
        Attach(*block);
    return block;
}

void CImage::Attach(CBlock& block)
{
    m_block = &block;
    block.SetOwner(this);
    // The packed copy has to move into the block before SwapIn() is called on it; when that fails,
    // the buffer is filled with white.
    block.m_packed = std::exchange(m_evicted, {});
    if (!block.SwapIn())
        std::ranges::fill(block.Buffer(), WhiteByte);
    TouchBlock();
}

void CImage::Evict()
{
    if (!m_block->SwapOut())
        return LoseBlock();
    m_evicted = std::move(m_block->m_packed);
    std::exchange(m_block, nullptr)->SetOwner(nullptr);
}

void CImage::LoseBlock()
{
    // From here on ReadBits() returns an empty span, even if GetBlock() later attaches a new white
    // block.
    m_lost = true;
    std::exchange(m_block, nullptr)->SetOwner(nullptr);
}

bool CImage::TouchBlock()
{
    if (!m_block || !m_block->GetBits())
        return false;
    m_block->UpdateTimeStamp();
    return true;
}

ByteSpan CImage::ReadBits(int width, Bytes& scratch) const
{
    if (m_lost)
        return {};
    // A full band 1728 pixels wide takes 216 * 96 = 20736 bytes.
    const auto size = static_cast<std::size_t>(BytesPerRow(width)) * m_lines;
    if (m_block && m_block->GetBits())
        return {m_block->GetBits(), size};

    // The span returned below points into `scratch`, so it is valid only while the caller leaves
    // that buffer alone.
    scratch.assign(size, WhiteByte);
    RunLengthDecode(m_block ? m_block->m_packed.bits : m_evicted.bits, scratch);
    return scratch;
}

bool CImage::HasUndo() const
{
    return m_block ? m_block->HasUndo() : !m_evicted.undo.empty();
}

void CImage::Undo()
{
    if (m_block)
        m_block->RestoreUndo();
    else if (HasUndo())
        m_evicted.bits = std::exchange(m_evicted.undo, {});
}

void CImage::DiscardUndo()
{
    if (m_block)
        m_block->DiscardUndo();
    m_evicted.undo = Bytes();
}

} // namespace kvx
