#include "pagefile/PageContent.h"

#include "pagefile/image/MergeObj.h"

namespace kvx {

ByteSpan BandReader::Read(int band)
{
    const CImage& source = m_page.image.GetBand(band);
    const int width = m_page.image.GetWidth();
    const ByteSpan bits = source.ReadBits(width, m_unpacked);
    if (bits.empty() || !m_page.merge || !m_page.layer)
        return bits;

    // The image stays as it is, in case the write fails.
    m_merged.assign(bits.begin(), bits.end());
    ZMergeObj(width, source.GetLines(), *m_page.layer).MergeBand(m_merged.data(), band * BandLines);
    return m_merged;
}

} // namespace kvx
