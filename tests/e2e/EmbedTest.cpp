#include "platform/gdi/Color.h"
#include "tests/e2e/KelvoxTest.h"

#include <gtest/gtest.h>

namespace kvx::e2e {
namespace {

/// What in a picture of the host's window is not the view alone, reaching the window's edges; empty when nothing is.
/// Below the page there is nothing, the grey around it, or a scroll bar as thick as the one beside it.
QString Misfit(const QImage& shot)
{
    const QRect page = FindPageView(shot).page;
    if (page.isEmpty())
        return "no page shows";
    const QRect band(0, page.bottom() + 1, page.right() + 1, shot.height() - 1 - page.bottom());
    bool grey = true;
    for (int y = band.top(); y <= band.bottom() && grey; ++y) {
        for (int x = band.left(); x <= band.right() && grey; ++x)
            grey = (shot.pixel(x, y) & 0xffffff) == (Color::LightGrey & 0xffffff);
    }
    const int beside = shot.width() - 1 - page.right();
    if (grey || band.height() == beside)
        return {};
    return QString("%1 rows below the page and %2 columns beside it").arg(band.height()).arg(beside);
}

using EmbeddingHost = KelvoxTest;

TEST_F(EmbeddingHost, ShowsTheViewAloneToTheEdgesOfItsWindowAtEveryZoom)
{
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{fax}, "tests/EmbedExample");
    frame = kelvox->WaitForWindow("^Embedded fax viewer$");
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(WaitFor([&] { return !View().page.isEmpty(); })) << "no page shows";

    // The zooms of the host's menu, in its order.
    const char* const zooms[] = {"100%", "50%", "25%", "Whole page", "Page width"};
    for (int item = 0; item < std::ssize(zooms); ++item) {
        SCOPED_TRACE(zooms[item]);
        const QImage before = Shot();
        display.MoveTo(display.WindowArea(frame).center());
        display.Xdotool({"click", "3"});
        ASSERT_TRUE(WaitFor([&] { return Shot() != before; })) << "the host's menu does not open";
        ASSERT_TRUE(display.WaitForStill(frame));
        const QImage menu = Shot();
        QStringList keys(item + 1, "Down");
        display.Keys(keys << "Return");
        QImage shot;
        ASSERT_TRUE(WaitFor([&] { return display.WaitForStill(frame) && (shot = Shot()) != before && shot != menu; }))
            << "the zoom does not change";
        display.Keep(frame, QString("embedded-%1").arg(item));
        const QString misfit = Misfit(shot);
        EXPECT_TRUE(misfit.isEmpty()) << qPrintable(misfit);
    }
}

} // namespace
} // namespace kvx::e2e
