/*
 * Holds one decoded picture and paints it into a box at its own size, stretched, or in proportion.
 * Opening goes through g_ImagingLink; drawing uses either the picture itself or a copy with the
 * background colour keyed out, which is made on first use and kept until the colour or the picture
 * changes.
 */
#include "pagefile/graphic/GrphImage.h"

#include "pagefile/graphic/ImagingLink.h"
#include "platform/gdi/DC.h"

namespace kvx {

bool CGrphImage::Open(const QString& path)
{
    // A file that cannot be read is passed on as no bytes, so the earlier picture is closed in
    // that case too.
    return OpenData(ReadGraphicFile(path).value_or(Bytes{}));
}

bool CGrphImage::OpenData(ByteSpan fileBytes)
{
    Close();
    m_picture = g_ImagingLink.OpenImage(fileBytes);
    return IsOpen();
}

void CGrphImage::Close()
{
    m_picture = {};
    // KeyedImage() compares the colour but not the picture, so a copy left here would show the
    // previous graphic.
    m_keyed = {};
}

void CGrphImage::Draw(CDC& dc, const CRect& box, Scaling scaling) const
{
    if (!IsOpen() || box.IsEmpty())
        return;

    CRect target = box;
    CRect source = CRect::FromSize({}, GetSize());
    if (scaling == Scaling::Aspect) {
        target = CRect::FromSize(box.TopLeft(), FitKeepingAspect(GetSize(), box.Size()));
    } else if (scaling != Scaling::Fit) {
        // At its own size the picture is cut, not shrunk: 300 x 100 in a box of 200 x 200 draws
        // its left 200 x 100.
        source = source.Intersected(CRect::FromSize({}, box.Size()));
        target = CRect::FromSize(box.TopLeft(), source.Size());
    }

    if (!m_transparent && m_picture.image.hasAlphaChannel())
        dc.FillSolidRect(target, m_backColor);
    dc.DrawImage(target, m_transparent ? KeyedImage() : m_picture.image, source);
}

void CGrphImage::DrawPreview(CDC& dc, const CRect& area) const
{
    const CSize size = FitKeepingAspect(GetSize(), area.Size());
    const CSize spare = area.Size() - size;
    Draw(dc, CRect::FromSize(area.TopLeft() + CSize{spare.cx / 2, spare.cy / 2}, size), Scaling::Fit);
}

const QImage& CGrphImage::KeyedImage() const
{
    if (m_keyed.isNull() || m_key != m_backColor) {
        m_keyed = WithColorKey(m_picture.image, m_backColor);
        m_key = m_backColor;
    }
    return m_keyed;
}

CSize FitKeepingAspect(CSize image, CSize room)
{
    if (image.cx <= 0 || image.cy <= 0 || room.cx <= 0 || room.cy <= 0)
        return {};
    // Products in 64 bits compare the proportions without rounding or overflow. For 400 x 100 in
    // 200 x 200, 80000 exceeds 20000, so the width is the limit and the height is 20000 / 400 =
    // 50.
    const std::int64_t widthByRoomHeight = std::int64_t{image.cx} * room.cy;
    const std::int64_t heightByRoomWidth = std::int64_t{image.cy} * room.cx;
    if (widthByRoomHeight > heightByRoomWidth)
        return {room.cx, std::max(1, static_cast<int>(heightByRoomWidth / image.cx))};
    return {std::max(1, static_cast<int>(widthByRoomHeight / image.cy)), room.cy};
}

} // namespace kvx
