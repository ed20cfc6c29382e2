/*
 * Turns a cursor id into a QCursor by looking it up in three constant tables. Two of them lead to
 * a black drawing made here, either from artwork with an optional badge or as a plain square, and
 * both kinds then pass through one step that adds the white halo and settles the hot spot. The
 * third names a shape that the desktop supplies. Drawing is done on a grid of 32 by 32 logical
 * pixels, which the image's device pixel ratio enlarges. The pixmaps need a running
 * QGuiApplication.
 */
#include "res/Cursors.h"

#include "res/Artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace kvx {
namespace {

struct DesktopCursor {
    CursorId id;
    Qt::CursorShape shape;
};

constexpr DesktopCursor DesktopCursors[] = {
    {CursorId::None, Qt::IBeamCursor},
    {CursorId::IBeam, Qt::IBeamCursor},
    {CursorId::Wait, Qt::WaitCursor},
    {CursorId::Cross, Qt::CrossCursor},
    {CursorId::UpArrow, Qt::UpArrowCursor},
    {CursorId::SizeAll, Qt::SizeAllCursor},
    {CursorId::SizeNWSE, Qt::SizeFDiagCursor},
    {CursorId::SizeNESW, Qt::SizeBDiagCursor},
    {CursorId::SizeWE, Qt::SizeHorCursor},
    {CursorId::SizeNS, Qt::SizeVerCursor},
    {CursorId::SplitHorizontal, Qt::SplitHCursor},
};

/// A pointer, and below right of it the icon of the tool that it stands for.
struct PictureCursor {
    CursorId id;
    const char* pointer;
    // Null leaves the pointer without a badge, and Draw then paints one picture only.
    const char* badge = nullptr;
    QPoint hotSpot{7, 7}; ///< On the pointer's grid.
};

constexpr PictureCursor PictureCursors[] = {
    {CursorId::OutsidePage, "cursors/outside.svg"},
    {CursorId::Move, "cursors/move.svg"},
    {CursorId::MoveImageArea, "cursors/move.svg", "icons/kvx-select-area.svg"},
    {CursorId::ImageArea, "cursors/crosshair.svg", "icons/kvx-select-area.svg"},
    {CursorId::Line, "cursors/crosshair.svg", "icons/kvx-line.svg"},
    {CursorId::Box, "cursors/crosshair.svg", "icons/kvx-rectangle.svg"},
    {CursorId::Ellipse, "cursors/crosshair.svg", "icons/kvx-oval.svg"},
    {CursorId::Freehand, "cursors/crosshair.svg", "icons/kvx-freehand.svg"},
    {CursorId::Graphic, "cursors/crosshair.svg", "icons/kvx-graphic.svg"},
    {CursorId::TextBox, "cursors/crosshair.svg", "icons/kvx-text-box.svg"},
    {CursorId::Stamp, "cursors/crosshair.svg", "icons/kvx-stamp.svg"},
    {CursorId::Zoom, "icons/kvx-zoom-in.svg", nullptr, {6, 6}},
    {CursorId::Pencil, "icons/kvx-pencil.svg", nullptr, {0, 15}},
};

/// An eraser is the square that it clears: `reach` pixels to each side of the hot spot.
struct EraserCursor {
    CursorId id;
    int reach;
};

constexpr EraserCursor EraserCursors[] = {
    {CursorId::Eraser1, 1}, {CursorId::Eraser2, 2}, {CursorId::Eraser4, 4},
    {CursorId::Eraser6, 6}, {CursorId::Eraser8, 8},
};

constexpr int CursorSide = 32;
/// Both leave a pixel free for the halo.
constexpr QRect PointerPlace(1, 1, ArtworkGrid, ArtworkGrid);
// Starting at 15, the badge has to end before pixel 31, the last of the 32, for the halo to fit.
constexpr QRect BadgePlace(15, 15, ArtworkGrid, ArtworkGrid);

// The ratio is set before a painter opens the image, so coordinates run from 0 to 31 at every
// scale. At scale 2 the image holds 64 by 64 real pixels.
QImage BlankImage(int scale)
{
    QImage image(QSize(CursorSide, CursorSide) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    return image;
}

/// Makes a cursor of a black drawing, with a white halo that shows it on black paper too.
QCursor MakeCursor(const QImage& drawing, QPoint hotSpot, int scale)
{
    QImage image = BlankImage(scale);
    QPainter painter(&image);
    // Nine copies, shifted by up to one logical pixel each way, grow the shape by a pixel all
    // round.
    for (const int y : {-1, 0, 1})
        for (const int x : {-1, 0, 1})
            painter.drawImage(x, y, drawing);
    // SourceIn keeps the alpha that is already there, so the white covers the grown shape and the
    // rest stays transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(0, 0, CursorSide, CursorSide, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, drawing);
    painter.end();

    // Qt hands the hot spot to an X server unscaled, and scales it everywhere else.
    if (QGuiApplication::platformName() == "xcb")
        hotSpot = hotSpot * scale + QPoint(scale / 2, scale / 2);
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

QCursor Draw(const PictureCursor& cursor, int scale)
{
    QImage drawing = BlankImage(scale);
    QPainter painter(&drawing);
    DrawArtwork(painter, AssetPath(cursor.pointer), PointerPlace, Qt::black);
    if (cursor.badge)
        DrawArtwork(painter, AssetPath(cursor.badge), BadgePlace, Qt::black);
    painter.end();
    // The default hot spot (7, 7) becomes (8, 8) on the whole image, and on xcb at scale 2 it ends
    // as (17, 17).
    return MakeCursor(drawing, PointerPlace.topLeft() + cursor.hotSpot, scale);
}

QCursor Draw(const EraserCursor& cursor, int scale)
{
    const QPoint centre(CursorSide / 2, CursorSide / 2);
    // A rectangle from a point to the same point is one pixel, not empty. Reach 2 thus gives 5 by
    // 5 pixels, from 14 to 18.
    const QRect square = QRect(centre, centre).marginsAdded(QMargins() + cursor.reach);
    QImage drawing = BlankImage(scale);
    QPainter painter(&drawing);
    painter.fillRect(square, Qt::black);
    painter.fillRect(square.marginsRemoved(QMargins() + 1), Qt::white);
    painter.end();
    return MakeCursor(drawing, centre, scale);
}

template <typename Row, std::size_t Count>
const Row* FindRow(const Row (&rows)[Count], CursorId id)
{
    const Row* row = std::ranges::find(rows, id, &Row::id);
    return row == std::end(rows) ? nullptr : row;
}

} // namespace

QCursor LoadCursor(CursorId id, qreal pixelRatio)
{
    // Only a whole scale keeps one-pixel lines sharp.
    const int scale = std::max(1, qRound(pixelRatio));
    if (const PictureCursor* picture = FindRow(PictureCursors, id))
        return Draw(*picture, scale);
    if (const EraserCursor* eraser = FindRow(EraserCursors, id))
        return Draw(*eraser, scale);
    const DesktopCursor* desktop = FindRow(DesktopCursors, id);
    // Arrow and Icon have no row in the tables, so they end here too.
    return desktop ? desktop->shape : Qt::ArrowCursor;
}

} // namespace kvx
