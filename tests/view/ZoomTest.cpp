#include "view/views/Zoom.h"

#include <gmock/gmock.h>

#include <vector>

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

TEST(Zoom, EachStepGoesToTheNextScaleThatTheClientGives)
{
    struct Case {
        CSize client;
        std::vector<ZoomCode> smallestFirst;
    };
    using enum ZoomCode;
    for (const Case& test : {
             // The whole page at 14%, the page width at 23%.
             Case{{400, 300}, {WholePage, PageWidth, Quarter, Half, Full}},
             // The whole page at 27%, the page width at 46%.
             Case{Client, {Quarter, WholePage, PageWidth, Half, Full}},
             // The whole page at 45%, the page width at 81%.
             Case{{1400, 1000}, {Quarter, WholePage, Half, PageWidth, Full}},
             // The page width at 116%.
             Case{{2000, 1200}, {Quarter, Half, WholePage, Full, PageWidth}},
         }) {
        const std::vector<ZoomCode>& order = test.smallestFirst;
        for (std::size_t at = 0; at < order.size(); ++at) {
            SCOPED_TRACE(testing::Message()
                         << test.client.cx << " x " << test.client.cy << " from " << static_cast<int>(order[at]));
            EXPECT_EQ(StepCloser(order[at], Letter, test.client, false),
                      at + 1 < order.size() ? std::optional(order[at + 1]) : std::nullopt);
            EXPECT_EQ(StepOut(order[at], Letter, test.client), at > 0 ? std::optional(order[at - 1]) : std::nullopt);
        }
    }

    // Where the page width is 100%, the two are one step.
    constexpr CSize asWide{1728, 1000};
    EXPECT_EQ(StepCloser(Half, Letter, asWide, false), Full);
    EXPECT_EQ(StepCloser(PageWidth, Letter, asWide, false), std::nullopt);
    EXPECT_EQ(StepOut(PageWidth, Letter, asWide), Half);

    // A zoom rectangle goes back to the one before, or else to 100%, and out to the page width.
    EXPECT_EQ(StepCloser(Rectangle, Letter, Client, true), Rectangle);
    EXPECT_EQ(StepCloser(Rectangle, Letter, Client, false), Full);
    EXPECT_EQ(StepOut(Rectangle, Letter, Client), PageWidth);
    // An empty page has nowhere to go.
    EXPECT_EQ(StepCloser(WholePage, {0, 0}, Client, false), std::nullopt);
    EXPECT_EQ(StepOut(Full, {0, 0}, Client), std::nullopt);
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
