#include "platform/gdi/Color.h"
#include "tests/e2e/KelvoxTest.h"

#include <gtest/gtest.h>

namespace kvx::e2e {
namespace {

using EmbeddingHost = KelvoxTest;

TEST_F(EmbeddingHost, ShowsTheViewAloneToTheEdgesOfItsWindowAtEveryZoom)
{
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{fax}, "tests/EmbedExample");
    frame = kelvox->WaitForWindow("^Embedded fax viewer$");
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(WaitFor([&] { return !View().page.isEmpty(); })) << "no page shows";

    // The host's menu, in its order. Where the page is larger than the window each way, the two scroll bars are as
    // thick as each other and nothing lies below or beside them; where it is not, the page or the grey around it
    // reaches the window's last row.
    struct Zoom {
        const char* name;
        bool scrollsBothWays;
    };
    const Zoom zooms[] = {{"100%", true}, {"50%", true}, {"25%", false}, {"Whole page", false}, {"Page width", false}};
    for (int item = 0; item < std::ssize(zooms); ++item) {
        SCOPED_TRACE(zooms[item].name);
        display.MoveTo(display.WindowArea(frame).center());
        display.Xdotool({"click", "3"});
        QStringList keys(item + 1, "Down");
        display.Keys(keys << "Return");
        const QRect page = Still();
        const QImage shot = Shot();
        display.Keep(frame, QString("embedded-%1").arg(item));

        const int below = shot.height() - 1 - page.bottom();
        const int beside = shot.width() - 1 - page.right();
        if (zooms[item].scrollsBothWays) {
            EXPECT_GT(beside, 0) << "no scroll bar beside the page";
            EXPECT_EQ(below, beside) << "the band below the page is not just its scroll bar";
            continue;
        }
        const int last = shot.height() - 1;
        for (int x = 0; x < shot.width() - beside; ++x) {
            const QRgb pixel = shot.pixel(x, last) & 0xffffff;
            const bool view = pixel == 0xffffff || pixel == 0 || pixel == (Color::LightGrey & 0xffffff);
            ASSERT_TRUE(view) << "the last row is " << std::hex << pixel << " at " << std::dec << x;
        }
    }
}

} // namespace
} // namespace kvx::e2e
