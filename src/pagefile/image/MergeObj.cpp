/*
 * Wraps a band's rows as a bitmap and lets the layer draw on them.
 */
#include "pagefile/image/MergeObj.h"

#include "pagefile/AnnotLayer.h"
#include "pagefile/image/PageBits.h"
#include "platform/gdi/DC.h"

namespace kvx {

void ZMergeObj::MergeBand(std::uint8_t* bits, int firstLine) const
{
    CBitmap band = CBitmap::OverBits(bits, {m_width, m_bandLines}, BytesPerRow(m_width));
    CDC dc(band);
    dc.SetWindowOrg({0, firstLine});
    m_layer.DrawOnPage(dc, dc.GetClipBox());
}

} // namespace kvx
