/*
 * Times DrawPageBands against an unfiltered QPainter::drawImage of the same one-bit page, at five
 * zooms, plain and in greys. Both sides paint into one shared RGB32 image of the client's size and
 * set up their painter or device context within the timed pass. The page is converted and cut into
 * bands beforehand, outside the timing.
 */
#include "bench/Bench.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "platform/gdi/DC.h"
#include "tests/support/PagePixels.h"
#include "view/views/BandPainter.h"
#include "view/views/Zoom.h"

#include <QPainter>

#include <string>

namespace {

using namespace kvx;

constexpr CSize Client{1000, 760};

const char* Name(ZoomCode zoom)
{
    switch (zoom) {
    case ZoomCode::Full:
        return "100%";
    case ZoomCode::Half:
        return "50%";
    case ZoomCode::Quarter:
        return "25%";
    case ZoomCode::WholePage:
        return "whole page";
    case ZoomCode::PageWidth:
        return "page width";
    case ZoomCode::Rectangle:
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        break;
    }
    return "zoom rectangle";
}

} // namespace

KVX_BENCHMARK(PageRepaint)
{
    const test::PagePixels page = test::PagePixels::Sample(4, 1728, 2200);
    const QImage pageImage = page.ToImage().convertToFormat(QImage::Format_Mono);
    CBlockList pool;
    CDLImageList image = page.ToBands(pool);
    QImage screen(Client.cx, Client.cy, QImage::Format_RGB32);
    for (const ZoomCode zoom :
         {ZoomCode::Full, ZoomCode::Half, ZoomCode::Quarter, ZoomCode::WholePage, ZoomCode::PageWidth}) {
        const CSize extents = CalculateExtents(zoom, {1728, 2200}, Client, {});
        // The rectangle that the window and viewport extents below give the page: extents of 2000
        // x 1520 would make it 1728 * 1000 / 2000 = 864 wide and 2200 * 760 / 1520 = 1100 high,
        // running past the bottom of the screen image.
        const QRectF shown(0, 0, 1728.0 * Client.cx / extents.cx, 2200.0 * Client.cy / extents.cy);
        const auto unfiltered = [&] { QPainter(&screen).drawImage(shown, pageImage); };
        for (const bool enhanced : {false, true}) {
            // 100% is measured plain only, which leaves nine reports.
            if (enhanced && zoom == ZoomCode::Full)
                continue;
            const auto repaint = [&] {
                CDC dc(screen, screen.rect());
                dc.SetWindowExt(extents);
                dc.SetViewportExt(Client);
                DrawPageBands(dc, image, pool, {}, dc.GetClipBox(), {.zoom = zoom, .enhanced = enhanced});
            };
            bench::Report(std::string("repaint at ") + Name(zoom) + (enhanced ? " in greys" : "") +
                              " / unfiltered drawImage",
                          bench::TimeRatio(repaint, unfiltered), bench::AtMost(4));
        }
    }
}
