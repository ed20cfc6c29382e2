#include "view/views/Zoom.h"

#include <gmock/gmock.h>

namespace kvx {
namespace {

constexpr CSize Client{800, 600};
constexpr CSize Letter{1728, 2200};

TEST(Zoom, EachCodeMapsThePageIntoTheClientArea)
{
    struct Case {
        ZoomCode code;
        CRect zoomRect;
        CSize extents;
    };
    for (const Case& test :
         {Case{ZoomCode::WholePage, {}, {2933, 2200}}, Case{ZoomCode::PageWidth, {}, {1728, 1296}},
          Case{ZoomCode::Full, {}, {800, 600}}, Case{ZoomCode::Half, {}, {1600, 1200}},
          Case{ZoomCode::Quarter, {}, {3200, 2400}}, Case{ZoomCode::Rectangle, {100, 100, 500, 400}, {400, 300}},
          Case{ZoomCode::Rectangle, {100, 100, 400, 500}, {533, 400}}})
        EXPECT_EQ(CalculateExtents(test.code, Letter, Client, test.zoomRect), test.extents)
            << static_cast<int>(test.code);

    // A landscape page is fitted by its width.
    EXPECT_EQ(CalculateExtents(ZoomCode::WholePage, {2200, 1000}, Client, {}), (CSize{2200, 1650}));
}

TEST(Zoom, AnEmptyPageOrClientAreaMapsSafely)
{
    EXPECT_EQ(CalculateExtents(ZoomCode::WholePage, {0, 2200}, Client, {}), Client);
    EXPECT_EQ(CalculateExtents(ZoomCode::PageWidth, Letter, {0, 0}, {}), (CSize{1728, 1728}));
    EXPECT_EQ(CalculateExtents(ZoomCode::Quarter, Letter, {-5, 0}, {}), (CSize{4, 4}));
}

TEST(Zoom, TheStepsFollowTheClientAndThePageWidth)
{
    struct Case {
        ZoomCode from;
        int clientWidth;
        std::optional<ZoomCode> closer;
        std::optional<ZoomCode> out;
    };
    constexpr int Page = 1728;
    for (const Case& test : {
             Case{ZoomCode::Full, 700, std::nullopt, ZoomCode::Half},
             Case{ZoomCode::Full, 900, std::nullopt, ZoomCode::PageWidth},
             Case{ZoomCode::Half, 900, ZoomCode::PageWidth, ZoomCode::PageWidth},
             Case{ZoomCode::Half, 2000, ZoomCode::Full, ZoomCode::PageWidth},
             Case{ZoomCode::Half, 400, ZoomCode::Full, ZoomCode::Quarter},
             Case{ZoomCode::Quarter, 700, ZoomCode::PageWidth, ZoomCode::WholePage},
             Case{ZoomCode::Quarter, 400, ZoomCode::Half, ZoomCode::PageWidth},
             Case{ZoomCode::WholePage, 400, ZoomCode::PageWidth, std::nullopt},
             Case{ZoomCode::WholePage, 700, ZoomCode::Quarter, std::nullopt},
             Case{ZoomCode::PageWidth, 700, ZoomCode::Half, ZoomCode::Quarter},
             Case{ZoomCode::PageWidth, 400, ZoomCode::Quarter, ZoomCode::WholePage},
             Case{ZoomCode::PageWidth, 900, ZoomCode::Full, ZoomCode::Quarter},
             Case{ZoomCode::Rectangle, 700, ZoomCode::Full, ZoomCode::PageWidth},
         }) {
        EXPECT_EQ(StepCloser(test.from, test.clientWidth, Page, false), test.closer)
            << static_cast<int>(test.from) << " at " << test.clientWidth;
        EXPECT_EQ(StepOut(test.from, test.clientWidth, Page), test.out)
            << static_cast<int>(test.from) << " at " << test.clientWidth;
    }
    EXPECT_EQ(StepCloser(ZoomCode::Rectangle, 700, Page, true), ZoomCode::Rectangle) << "back to the rectangle before";
}

TEST(Zoom, TheStackKeepsTheLatestEightRectangles)
{
    CZoomStack stack;
    EXPECT_EQ(stack.Pop(), CRect{});
    for (int push = 1; push <= 9; ++push)
        stack.Push({push, push, 10 * push, 10 * push});
    EXPECT_EQ(stack.Depth(), CZoomStack::MaxDepth);
    for (int pop = 9; pop >= 2; --pop)
        EXPECT_EQ(stack.Pop(), (CRect{pop, pop, 10 * pop, 10 * pop}));
    EXPECT_EQ(stack.Depth(), 0);
    EXPECT_EQ(stack.Pop(), CRect{});
}

} // namespace
} // namespace kvx
