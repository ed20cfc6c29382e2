/*
 * Turns the one-bit icons of pages and covers into bitmaps and draws them, or a framed
 * placeholder, into a given rectangle. A page's icon is loaded in full before anything is drawn,
 * while a cover is checked step by step: header, icon flag, then bits. Both paths fall back on
 * DrawIconPlaceholder(). The drawing functions return a height even when nothing could be put on
 * the context.
 */
#include "pagefile/icons/FileIcons.h"

#include "pagefile/cover/CVPFile.h"
#include "pagefile/native/FXFile.h"
#include "platform/gdi/DC.h"
#include "res/Strings.h"
#include "support/Drawing.h"

#include <algorithm>

namespace kvx {

namespace {

// The width follows from the row size, so it is a multiple of 8: 12 bytes per row give 96 pixels.
// The icon may be a temporary, hence the clone instead of a bitmap over its bytes.
CBitmap ToBitmap(const PageIcon& icon)
{
    if (icon.IsEmpty())
        return {};
    return CBitmap::OverBits(icon.bits.data(), {icon.bytesPerRow * 8, icon.Rows()}, icon.bytesPerRow).Clone();
}

// The right edge is exclusive: a place that ends at 200 still fits a device 200 pixels wide.
bool PassesRightEdge(const CDC& dc, const CRect& place)
{
    return place.right > dc.DeviceSize().cx;
}

void WriteDisabledText(CDC& dc, const CRect& frame)
{
    dc.SelectFont({});
    dc.SetTextColor(Color::Black);
    dc.SetBkMode(BkMode::Transparent);
    dc.IntersectClipRect(frame);
    CRect row = frame;
    row.top += frame.Height() / 3;
    // The frame is 128 high, the placeholder's 136 less a margin of 4 at both ends, so the first
    // line of text starts 42 below its top.
    for (const QString& line : Str::ThumbnailsDisabled.Text().split(u'\n')) {
        dc.DrawText(line, row, Qt::AlignHCenter | Qt::AlignTop);
        row.top += dc.GetTextMetrics().height;
    }
}

} // namespace

CBitmap LoadPageIcon(FXFile& file, int page)
{
    file.SetCurrentPage(page);
    // The file is closed whether or not the read worked; the checks below use the header that the
    // object still holds.
    const bool read = file.Open() && file.ReadPageHeader();
    file.Close();
    const CFaxPageHeader& header = file.GetPageHeader();
    if (!read || !header.IsValid() || header.GetLines() == 0)
        return {};
    // Where the icon cannot be stored, GetPageIcon() makes one for the occasion.
    if (!header.HasIcon())
        static_cast<void>(file.AppendPageIcon());
    return ToBitmap(file.GetPageIcon());
}

int DrawPageIcon(CDC& dc, FXFile& file, const CRect& place, bool showThumbnail)
{
    const CBitmap icon = showThumbnail ? LoadPageIcon(file, 0) : CBitmap();
    // The bitmap is null either because thumbnails are off or because the page has no icon; the
    // last argument tells the placeholder which.
    if (icon.IsNull())
        return DrawIconPlaceholder(dc, place, !showThumbnail);
    DrawIconBitmap(dc, place, icon);
    return icon.Height();
}

int DrawCoverIcon(CDC& dc, CCVPFile& file, const CRect& place, bool showThumbnail)
{
    if (!showThumbnail || !file.ReadValidHeader())
        return DrawIconPlaceholder(dc, place, !showThumbnail);
    if (!file.GetHeader().HasIcon())
        return IconPlaceholderHeight;

    const CBitmap icon = ToBitmap(file.ReadCoverIcon());
    if (icon.IsNull())
        return DrawIconPlaceholder(dc, place, false);
    // An icon that would pass the right edge is left out, but its height is still returned. That
    // height is cut to the place: an icon of 150 rows in a place of 120 gives 120, where
    // DrawPageIcon() would give 150.
    if (!PassesRightEdge(dc, place))
        DrawIconBitmap(dc, place, icon);
    return std::min(icon.Height(), place.Height());
}

int DrawIconPlaceholder(CDC& dc, const CRect& place, bool thumbnailsDisabled)
{
    constexpr int Margin = 4;
    if (PassesRightEdge(dc, place))
        return IconPlaceholderHeight;

    const CRect frame =
        CRect::FromSize(place.TopLeft(), {place.Width(), IconPlaceholderHeight}).Inflated(-Margin, -Margin);
    // Undoes the clipping, font, text and pen settings made below when the function returns.
    const SavedDC saved(dc);
    dc.FillSolidRect(frame, Color::White);
    dc.FrameRect(frame, CBrush::Solid(Color::Black));
    if (thumbnailsDisabled) {
        WriteDisabledText(dc, frame);
    } else {
        dc.SelectPen({});
        dc.MoveTo(frame.TopLeft());
        dc.LineTo(frame.BottomRight());
    }
    return IconPlaceholderHeight;
}

} // namespace kvx
