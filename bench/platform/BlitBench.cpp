/*
 * Times drawing a fax page in bands, scaled to three widths, against one unfiltered drawImage of
 * the same page. The page is speckled with pseudo-random dots, the same in each run.
 */
#include "bench/Bench.h"
#include "platform/gdi/DC.h"

#include <QPainter>

#include <random>
#include <string>

namespace {

using namespace kvx;

constexpr CSize PageSize{1728, 2208};
constexpr int BandLines = 96;

CBitmap SpeckledPage()
{
    CBitmap page = CBitmap::Mono(PageSize);
    std::minstd_rand random(1);
    // Three draws are joined by OR for each byte, which leaves about seven bits in eight set.
    for (int y = 0; y < page.Height(); ++y)
        std::generate_n(page.Row(y), page.Stride(), [&] { return random() | random() >> 8 | random() >> 16; });
    return page;
}

} // namespace

KVX_BENCHMARK(PageBlit)
{
    const CBitmap page = SpeckledPage();
    const QImage pageImage = page.ToImage();
    // The page is drawn on one thread.
    const bench::OneCore oneCore;
    for (const int width : {470, 1000, 1728}) {
        // The height keeps the page's proportions: width 1000 gives 1278 rows, of which the screen
        // below holds the first 1000.
        const CSize shown{width, MulDiv(PageSize.cy, width, PageSize.cx)};
        QImage screen(width, std::min(shown.cy, 1000), QImage::Format_RGB32);
        const auto blit = [&] {
            CDC dc(screen, screen.rect());
            dc.SetWindowExt(PageSize);
            dc.SetViewportExt(shown);
            // The 2208 rows make exactly 23 bands of 96, so no band runs past the page.
            for (int y = 0; y < PageSize.cy; y += BandLines)
                dc.BitBlt({0, y, PageSize.cx, y + BandLines}, page, {0, y});
        };
        const auto unfiltered = [&] { QPainter(&screen).drawImage(QRect(0, 0, shown.cx, shown.cy), pageImage); };
        bench::Report("page blit " + std::to_string(width) + " pixels wide / unfiltered drawImage",
                      bench::TimeRatio(blit, unfiltered), bench::AtMost(4));
    }
}
