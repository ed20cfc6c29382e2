/*
 * Treats the bands of a page as one image: adds up their lines, finds a band by line, and passes
 * swapping and undo on to them. Blocks are fetched from the pool only in UseBand(); swapping deals
 * just with those already attached.
 */
#include "pagefile/image/DLImageList.h"

#include <algorithm>

namespace kvx {

int CDLImageList::GetHeight() const
{
    int height = 0;
    for (const CImage& band : m_bands)
        height += band.GetLines();
    return height;
}

CBlock* CDLImageList::UseBand(CBlockList& pool, int index)
{
    CImage& band = GetBand(index);
    CBlock* block = band.GetBlock(pool, m_width);
    band.TouchBlock();
    return block;
}

CImage* CDLImageList::FindBand(int line, int& firstLine)
{
    firstLine = 0;
    for (CImage& band : m_bands) {
        if (firstLine + band.GetLines() >= line)
            return &band;
        firstLine += band.GetLines();
    }
    return nullptr;
}

void CDLImageList::RemoveAllBands()
{
    m_bands.clear();
    m_swappedOut = false;
}

void CDLImageList::SwapOut()
{
    // A band for whose copy there is no room simply stays in memory.
    for (CImage& band : m_bands) {
        if (CBlock* block = band.GetAttachedBlock())
            block->SwapOut();
    }
    m_swappedOut = true;
}

bool CDLImageList::SwapIn()
{
    bool complete = true;
    for (CImage& band : m_bands) {
        CBlock* block = band.GetAttachedBlock();
        // A block that kept its bits because it could not be packed needs nothing. After a failure
        // the loop goes on, so that the other bands still come back.
        if (block && !block->GetBits() && !block->SwapIn())
            complete = false;
    }
    m_swappedOut = false;
    return complete;
}

bool CDLImageList::HasUndo() const
{
    return std::ranges::any_of(m_bands, &CImage::HasUndo);
}

void CDLImageList::Undo()
{
    std::ranges::for_each(m_bands, &CImage::Undo);
}

void CDLImageList::DiscardUndo()
{
    std::ranges::for_each(m_bands, &CImage::DiscardUndo);
}

} // namespace kvx
