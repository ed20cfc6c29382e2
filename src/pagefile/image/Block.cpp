/*
 * Holds the pixels of one band, one bit each with white as 1, and edits rectangles of them by byte
 * masks. Beside its buffer a block can keep two run-length copies: one stands in for the buffer
 * while it is swapped out, the other serves Undo. Both cover the whole buffer with its spare row,
 * so they can be exchanged for each other. They are dropped whenever the owner changes.
 */
#include "pagefile/image/Block.h"

#include "pagefile/image/Image.h"
#include "support/RunLength.h"

#include <atomic>
#include <new>
#include <utility>

namespace kvx {

namespace {

/// Empty when there is no memory for the copy.
Bytes TryPack(ByteSpan bits)
{
    // Lack of memory becomes an empty result, so that SaveUndo() and SwapOut() can report failure
    // with the buffer intact.
    try {
        Bytes packed = RunLengthEncode(bits);
        packed.shrink_to_fit();
        return packed;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

/// Calls `change(byte, mask)` for each byte of the area, with the mask of the area's pixels in it.
template <class Change>
void ChangeArea(CMemBlock& block, int firstRow, int lastRow, const RowSpan& span, Change change)
{
    // The leftmost pixel is the highest bit. For pixels 5 to 18 the head has 3 bits and the mask
    // 0x07 in byte 0, byte 1 is whole, and the tail has 3 bits and the mask 0xE0 in byte 2.
    const auto head = static_cast<std::uint8_t>((1 << span.headBits) - 1);
    const auto tail = static_cast<std::uint8_t>(0xFF00 >> span.tailBits);
    for (int y = firstRow; y <= lastRow; ++y) {
        std::uint8_t* row = block.GetBits() + y * block.GetStride();
        // Both ends lie in one byte, so the masks are combined: pixels 2 to 4 give 0x3F & 0xF8 =
        // 0x38. Applied one after the other they would reach pixels outside the area.
        if (span.lastByte < span.firstByte) {
            change(row[span.lastByte], head & tail);
            continue;
        }
        // An empty mask must skip the access itself: for an area from column 0, `firstByte - 1`
        // lies before the row, and for one up to the full width, `lastByte` lies behind it.
        if (head)
            change(row[span.firstByte - 1], head);
        for (int x = span.firstByte; x < span.lastByte; ++x)
            change(row[x], 0xFF);
        if (tail)
            change(row[span.lastByte], tail);
    }
}

} // namespace

CMemBlock::CMemBlock(int width, int lines) : m_width(width), m_lines(lines)
{
    Allocate();
}

std::size_t CMemBlock::BufferSize() const
{
    // A width of 1728 has 216 bytes per row, so a band of 96 lines takes 97 * 216 = 20952 bytes.
    return static_cast<std::size_t>(GetStride()) * (m_lines + 1);
}

bool CMemBlock::Allocate()
{
    m_bits.reset(new (std::nothrow) std::uint8_t[BufferSize()]);
    return m_bits != nullptr;
}

MutableByteSpan CMemBlock::Buffer() const
{
    return {m_bits.get(), m_bits ? BufferSize() : 0};
}

CBlock::CBlock(int width) : CMemBlock(width, BandLines)
{
    UpdateTimeStamp();
}

CBlock::~CBlock()
{
    if (m_owner)
        m_owner->LoseBlock();
}

void CBlock::UpdateTimeStamp()
{
    // A count tells apart uses that a clock would put in the same tick.
    static std::atomic<std::uint64_t> uses{0};
    m_timeStamp = ++uses;
}

void CBlock::SetOwner(CImage* owner)
{
    m_owner = owner;
    m_packed = {};
}

bool CBlock::SaveUndo()
{
    if (HasUndo() || !GetBits())
        return false;
    m_packed.undo = TryPack(Buffer());
    return HasUndo();
}

bool CBlock::RestoreUndo()
{
    if (!HasUndo())
        return false;
    Bytes undo = std::exchange(m_packed.undo, {});
    // While the block is swapped out, the undo copy simply replaces the swap copy, and the next
    // SwapIn() unpacks the old bits.
    if (GetBits())
        RunLengthDecode(undo, Buffer());
    else
        m_packed.bits = std::move(undo);
    return true;
}

bool CBlock::DiscardUndo()
{
    return !std::exchange(m_packed.undo, {}).empty();
}

bool CBlock::SwapOut()
{
    // The buffer is freed only once its copy exists. A block already swapped out keeps the copy it
    // has and reports success again.
    if (GetBits())
        m_packed.bits = TryPack(Buffer());
    if (m_packed.bits.empty())
        return false;
    Free();
    return true;
}

bool CBlock::SwapIn()
{
    // The copy is given up only after a buffer is there to take it.
    if (m_packed.bits.empty() || (!GetBits() && !Allocate()))
        return false;
    RunLengthDecode(std::exchange(m_packed.bits, {}), Buffer());
    return true;
}

void CBlock::FillArea(std::uint8_t value, int firstRow, int lastRow, const RowSpan& span)
{
    ChangeArea(*this, firstRow, lastRow, span, [value](std::uint8_t& byte, std::uint8_t mask) {
        byte = value == WhiteByte ? byte | mask : byte & ~mask;
    });
}

void CBlock::InvertArea(int firstRow, int lastRow, const RowSpan& span)
{
    ChangeArea(*this, firstRow, lastRow, span, [](std::uint8_t& byte, std::uint8_t mask) { byte ^= mask; });
}

void CBlock::HandleSelectedArea(AreaEdit edit, int firstRow, int lastRow, const RowSpan& span)
{
    // False is normal here: from the second edit on, the earlier copy stays.
    SaveUndo();
    if (edit == AreaEdit::Invert)
        InvertArea(firstRow, lastRow, span);
    else
        FillArea(WhiteByte, firstRow, lastRow, span);
}

} // namespace kvx
