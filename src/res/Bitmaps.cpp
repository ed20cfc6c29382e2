/*
 * Draws the SVG picture that an id stands for into a new image, over a background colour.
 */
#include "res/Bitmaps.h"

#include "res/Artwork.h"

#include <QPainter>

namespace kvx {
namespace {

QString FileOf(BitmapId id)
{
    switch (id) {
    case BitmapId::PagePicture:
        return QStringLiteral("bitmaps/page-picture.svg");
    case BitmapId::None:
        break;
    }
    return {};
}

} // namespace

QImage LoadBitmap(BitmapId id, QSize size, QRgb background)
{
    const QString file = FileOf(id);
    if (file.isEmpty() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    // This ink equals the colour that DrawArtwork replaces, #232629, so the outlines stay as
    // drawn.
    DrawArtwork(painter, AssetPath(file), QRectF(QPointF(), QSizeF(size)), QColor(0x23, 0x26, 0x29));
    return image;
}

} // namespace kvx
