/*
 * Exercises the view's conversions between page and window positions: where grid dots are painted,
 * how points snap to the grid, how far the page scrolls to reach a point outside the client, and
 * which rectangle a custom percentage selects. Grid painting and snapping are tried with
 * annotations switched on through OnAnnotationShow, which toggles.
 */
#include "tests/view/PageViewFixture.h"

namespace kvx::test {
namespace {

TEST_F(PageViewTest, EveryGridDotShowsAfterScrollingAtAnyZoom)
{
    Open(PagePixels(1728, 2200));
    view->OnAnnotationShow();
    ASSERT_TRUE(view->IsAnnot());
    view->SetGrid({20, 20}, true, true);
    struct Case {
        CommandId zoom;
        int scale; ///< Page units per client pixel.
        CSize scroll;
    };
    for (const Case& test :
         {Case{Cmd::View100, 1, {510, 707}}, Case{Cmd::View25, 4, {37, 41}}, Case{Cmd::View50, 2, {3, 301}}}) {
        SCOPED_TRACE(test.zoom.Value());
        Command(test.zoom);
        view->ScrollToPosition(CPoint{} + test.scroll);
        const CPoint at = view->GetScrollPosition();
        const QImage shown = Snapshot(*view);
        int missing = 0;
        int dots = 0;
        // Rounds the first page row in view up to a multiple of 20: scrolled to 707 at 100%, (707
        // + 19) / 20 * 20 = 720, which is window row 13. The last window row and column are left
        // out.
        for (int y = (at.y * test.scale + 19) / 20 * 20; y < 2200 && y / test.scale - at.y < shown.height() - 1;
             y += 20) {
            for (int x = (at.x * test.scale + 19) / 20 * 20; x < 1728 && x / test.scale - at.x < shown.width() - 1;
                 x += 20) {
                ++dots;
                missing += qGray(shown.pixel(x / test.scale - at.x, y / test.scale - at.y)) != 0;
            }
        }
        // Without this, a loop that visited no dots would pass with none missing.
        EXPECT_GT(dots, 100);
        EXPECT_EQ(missing, 0) << "of " << dots;
        EXPECT_TRUE(EqualsFullRepaint(*view));
    }
    view->OnAnnotationShow();
}

TEST_F(PageViewTest, PointsSnapToTheGridOnlyWithAnnotationsShown)
{
    Open(PagePixels(64, 64));
    view->SetGrid({20, 20}, false, true);
    CPoint hidden{29, 29};
    view->SnapPoint(hidden);
    EXPECT_EQ(hidden, (CPoint{29, 29}));

    view->OnAnnotationShow();
    // The results match adding half a grid step and dividing with truncation towards zero: 30 + 10
    // gives two steps, while -15 + 10 gives none, so -15 goes to 0 and not to -20.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{29, 20}, {30, 40}, {-15, 0}, {-35, -20}}) {
        CPoint point{from, from};
        view->SnapPoint(point);
        EXPECT_EQ(point, (CPoint{to, to})) << from;
    }
    // A step of 0 leaves that coordinate as it is, while the other still snaps.
    view->SetGrid({0, 20}, false, true);
    CPoint point{29, 29};
    view->SnapPoint(point);
    EXPECT_EQ(point, (CPoint{29, 20}));
    view->OnAnnotationShow();
}

TEST_F(PageViewTest, PointsOutsideTheClientScrollThePageTowardsThem)
{
    Open(PagePixels(1728, 2200));
    Command(Cmd::View100);
    // Zero means inside. Bits 1 and 4 mark a point before the left and top edges, 2 and 8 one past
    // the right and bottom, where 800 and 600 are already outside.
    EXPECT_EQ(view->IsPointVisible({799, 599}), 0u);
    EXPECT_EQ(view->IsPointVisible({800, 600}), 2u | 8u);
    EXPECT_EQ(view->IsPointVisible({-1, -1}), 1u | 4u);
    EXPECT_FALSE(view->ScrollIfOffScreen({400, 300}));

    view->ScrollToPosition({0, 4});
    // Ten pixels above the client would need position -6, so the scroll stops at 0.
    EXPECT_TRUE(view->ScrollIfOffScreen({10, -10}));
    EXPECT_EQ(view->GetScrollPosition(), (CPoint{0, 0}));
    // From the origin, 850 - 799 = 51 and 610 - 599 = 11.
    EXPECT_TRUE(view->ScrollIfOffScreen({850, 610}));
    // Just far enough that the point is the last one inside.
    EXPECT_EQ(view->GetScrollPosition(), (CPoint{51, 11}));
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(PageViewTest, ACustomPercentageZoomsToThatPartOfThePage)
{
    Open(PagePixels(1728, 2200));
    Command(Cmd::View100);
    view->ScrollToPosition({100, 100});
    view->SetCustomZoomPerCent(0);
    document->UpdateAllViews(nullptr, UpdateHint{UpdateHint::Kind::CustomZoom});
    EXPECT_EQ(view->GetZoomRect(), (CRect{0, 0, 0, 0}));
    EXPECT_EQ(view->GetScrollPosition(), (CPoint{100, 100}));

    view->SetResolution(ZoomCode::Rectangle);
    view->SetCustomZoomPerCent(50);
    document->UpdateAllViews(nullptr, UpdateHint{UpdateHint::Kind::CustomZoom});
    // The percentage is a share of the page's width and height, 1728 / 2 and 2200 / 2, not a
    // display scale.
    EXPECT_EQ(view->GetZoomRect(), (CRect{0, 0, 864, 1100}));
    EXPECT_EQ(view->GetScrollPosition(), (CPoint{0, 0}));
    EXPECT_EQ(view->GetResolution(), ZoomCode::Rectangle);
}

} // namespace
} // namespace kvx::test
