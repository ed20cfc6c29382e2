#include "platform/gdi/Bitmap.h"

#include "platform/gdi/Color.h"
#include "platform/gdi/DC.h"

#include <algorithm>
#include <utility>

namespace kvx {
namespace {

QImage WhiteImage(CSize size, QImage::Format format)
{
    QImage image(size.cx, size.cy, format);
    image.fill(format == QImage::Format_Mono ? 1U : Color::White);
    return image;
}

} // namespace

CBitmap::CBitmap(QImage image) : m_image(std::move(image)) {}

CBitmap CBitmap::Mono(CSize size)
{
    return CBitmap(WhiteImage(size, QImage::Format_Mono));
}

CBitmap CBitmap::Colored(CSize size)
{
    return CBitmap(WhiteImage(size, QImage::Format_RGB32));
}

CBitmap CBitmap::OverBits(std::uint8_t* bits, CSize size, int stride)
{
    return stride > 0 ? CBitmap(QImage(bits, size.cx, size.cy, stride, QImage::Format_Mono)) : CBitmap();
}

CBitmap CBitmap::OverBits(const std::uint8_t* bits, CSize size, int stride)
{
    return stride > 0 ? CBitmap(QImage(bits, size.cx, size.cy, stride, QImage::Format_Mono)) : CBitmap();
}

CBitmap CBitmap::FromImage(const QImage& image)
{
    if (IsBlackAndWhite(image)) {
        QImage mono = image.convertToFormat(QImage::Format_Mono).copy();
        if (image.color(0) == Color::White)
            mono.invertPixels();
        return CBitmap(std::move(mono));
    }
    CBitmap colored = Colored({image.width(), image.height()});
    CDC(colored).DrawImage(CRect::FromSize({}, colored.Size()), image);
    return colored;
}

bool CBitmap::IsBlackAndWhite(const QImage& image)
{
    const QList<QRgb> colors = image.colorTable();
    return image.depth() == 1 && colors.contains(Color::Black) && colors.contains(Color::White);
}

CBitmap CBitmap::Clone() const
{
    return CBitmap(m_image.copy());
}

CBitmap CBitmap::ToMono() const
{
    CBitmap mono = Mono(Size());
    if (!IsMono() || IsNull()) {
        CDC(mono).BitBlt(CRect::FromSize({}, Size()), *this);
        return mono;
    }
    // One bit to one bit is the rows themselves: a page's worth costs a copy, where a blit would go pixel by pixel.
    // The bits behind the last pixel stay white, as the blit leaves them.
    const int width = Width();
    const int wholeBytes = width / 8;
    const auto tailMask = static_cast<std::uint8_t>(0xFF00 >> width % 8);
    for (int y = 0; y < Height(); ++y) {
        const std::uint8_t* from = Row(y);
        std::uint8_t* to = mono.Row(y);
        std::copy_n(from, wholeBytes, to);
        if (width % 8 != 0)
            to[wholeBytes] = static_cast<std::uint8_t>((from[wholeBytes] & tailMask) | ~tailMask);
    }
    return mono;
}

QImage CBitmap::ToImage() const
{
    QImage image = m_image.copy();
    // With any other table the PDF writer stores a one-bit image as a large, lossy JPEG.
    if (IsMono())
        image.setColorTable({Color::Black, Color::White});
    return image;
}

QRgb CBitmap::Pixel(int x, int y) const
{
    if (!m_image.valid(x, y))
        return Color::White;
    if (IsMono())
        return (Row(y)[x / 8] & (0x80 >> x % 8)) != 0 ? Color::White : Color::Black;
    return m_image.pixel(x, y);
}

} // namespace kvx
