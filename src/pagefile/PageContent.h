#pragma once

#include "faxcodec/CodingMode.h"
#include "pagefile/AnnotLayer.h"
#include "pagefile/image/DLImageList.h"

namespace kvx {

/// A page to be written. Writing changes neither image nor layer, and works on a swapped-out image too.
struct PageContent {
    const CDLImageList& image;
    const IAnnotLayer* layer = nullptr;
    /// Burn the objects into the written bits, in place of writing their records.
    bool merge = false;
    CodingMode codingMode = CodingMode::Group3;

    /// Whether there are objects that only records can carry.
    [[nodiscard]] bool HasRecords() const { return layer && !merge && layer->GetCount() > 0; }
};

/// Gives the bands of a page as they are to be written, in any order: when merging, a copy with the layer drawn in.
class BandReader {
public:
    explicit BandReader(const PageContent& page) : m_page(page) {}

    /// The band's rows, valid until the next call. Empty when its bits are lost.
    [[nodiscard]] ByteSpan Read(int band);

private:
    PageContent m_page;
    Bytes m_unpacked;
    Bytes m_merged;
};

} // namespace kvx
