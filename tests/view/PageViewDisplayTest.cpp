/*
 * Checks how a fax page looks in the window at each scale, in plain, grey and inverted display,
 * and how zooming and scrolling change it. Most tests build a page in memory, have the fixture
 * write it to a fax file and open it, send view commands, and compare single window pixels or the
 * whole window against a full repaint. Expected pixel positions are page positions divided by the
 * reduction, less the scroll position. The zoom buttons get a fixture of their own, which clicks
 * through the scales, and the last test looks at the page tabs.
 */
#include "platform/gdi/DC.h"
#include "platform/window/CommandAction.h"
#include "tests/view/PageViewFixture.h"
#include "view/bars/TabScrollBar.h"
#include "view/frames/DLLScrollBar.h"

#include <QToolButton>

#include <map>
#include <stdexcept>

namespace kvx::test {
namespace {

constexpr CSize FaxPageSize{1728, 2200};

TEST_F(PageViewTest, WholePageFitsThePageIntoTheClientAndGreysTheRest)
{
    Open(PagePixels(FaxPageSize.cx, FaxPageSize.cy));
    Command(Cmd::ViewWholePage);
    EXPECT_TRUE(view->QueryCommand(Cmd::ViewWholePage).IsChecked());

    CDC dc;
    view->SetupWindowDC(dc);
    // Height decides here: 2200 page rows go into 600 pixels, so the 800 pixel client spans 800 *
    // 2200 / 600 = 2933 page columns and the page itself is 1728 * 600 / 2200 = 471 pixels wide.
    EXPECT_EQ(dc.GetWindowExt(), (CSize{2933, 2200}));
    EXPECT_EQ(dc.GetViewportExt(), (CSize{800, 600}));
    EXPECT_EQ(view->GetImageDisplaySize(), (CSize{471, 600}));

    // The page is white up to its right edge, and light grey beyond it.
    EXPECT_EQ(GreyAt({469, 300}), 255);
    EXPECT_EQ(GreyAt({473, 300}), qGray(Color::LightGrey));
    EXPECT_EQ(GreyAt({799, 599}), qGray(Color::LightGrey));

    Command(Cmd::ViewPageWidth);
    view->SetupWindowDC(dc);
    // Now the width decides: 1728 columns fill 800 pixels, which leaves 600 * 1728 / 800 = 1296
    // rows in view.
    EXPECT_EQ(dc.GetWindowExt(), (CSize{1728, 1296}));
}

TEST_F(PageViewTest, AQuarterShowsEveryThinLineAndNoSeamBetweenBands)
{
    PagePixels page(FaxPageSize.cx, FaxPageSize.cy);
    // Thin lines at each of the four phases of a reduced pixel, and across the edges of bands.
    const std::vector<int> rows{4, 9, 14, 19, 95, 96, 191, 192, 1001, 2199};
    for (int y : rows)
        page.Fill({200, y, 1500, y + 1});
    const std::vector<int> columns{400, 405, 410, 415, 1727};
    for (int x : columns)
        page.Fill({x, 300, x + 1, 900});
    // A black area across three bands.
    page.Fill({100, 250, 180, 450});
    Open(page);
    Command(Cmd::View25);

    view->ScrollToPosition({0, 0});
    const QImage shown = Snapshot(*view);
    for (int y : rows) {
        if (y / 4 < shown.height()) {
            // A single black row out of the four behind a window pixel must turn it fully black.
            // Window column 300 is page column 1200, inside the horizontal lines and clear of the
            // vertical ones.
            EXPECT_EQ(qGray(shown.pixel(300, y / 4)), 0) << "row " << y;
        }
    }
    for (int x : columns)
        EXPECT_EQ(qGray(shown.pixel(x / 4, 150)), 0) << "column " << x;
    for (int y = 250 / 4; y < 450 / 4; ++y) {
        for (int x = 100 / 4; x < 180 / 4; ++x)
            ASSERT_EQ(qGray(shown.pixel(x, y)), 0) << x << ", " << y;
    }
    // The rows between the lines stay white.
    EXPECT_EQ(qGray(shown.pixel(300, 30)), 255);
}

TEST_F(PageViewTest, EnhancedDisplayShowsTheGreysOfTheBlocks)
{
    struct Case {
        CommandId zoom;
        int block;
        std::vector<int> greys; ///< For 0, 1, 2, ... black pixels of a block.
    };
    // Greys are 255 times the white share, rounded down: 1 black of 16 gives 255 * 15 / 16 = 239,
    // and 13 give 47. Nearly full blocks go solid black instead: 14 of 16 would give 31 and 3 of 4
    // would give 63, yet both are expected as 0.
    for (const Case& test :
         {Case{Cmd::View25, 4, {255, 239, 223, 47, 0, 0, 0}}, Case{Cmd::View50, 2, {255, 191, 127, 0, 0}}}) {
        SCOPED_TRACE(test.block);
        PagePixels page(FaxPageSize.cx, FaxPageSize.cy);
        // Blocks along a row, block i with the counts below; the last one straddles no band edge.
        const std::vector<int> counts =
            test.block == 4 ? std::vector<int>{0, 1, 2, 13, 14, 15, 16} : std::vector<int>{0, 1, 2, 3, 4};
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // Multiples of 64, like row 40, divide evenly by both block sizes, so each group of
            // dots falls within one window pixel. Off that alignment its count would be split
            // between neighbours.
            const int left = 64 * static_cast<int>(i + 1);
            for (int n = 0; n < counts[i]; ++n)
                page.Set(left + n % test.block, 40 + n / test.block);
        }
        Open(page);
        Command(test.zoom);
        if (!view->GetAlias())
            Command(Cmd::ViewEnhance);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const int left = 64 * static_cast<int>(i + 1);
            EXPECT_EQ(GreyAt({left / test.block, 40 / test.block}), test.greys[i]) << counts[i] << " black";
        }
        // The next round's Open puts a new frame into the fixture's pointers, and a QPointer does
        // not delete what it pointed to, so this frame is closed first.
        frame->DestroyWindow();
        ProcessEvents();
    }
}

TEST_F(PageViewTest, GreyDisplayReachesTheRightEdgeOfAVeryWidePage)
{
    PagePixels page(8800, 400);
    // Clearing three pixels of a full 4 x 4 block leaves 13 black, which is grey 47 at 25%. The
    // second mark blackens two pixels of a 2 x 2 block, which is 127 at 50%.
    page.Fill({8700, 100, 8704, 104}).Set(8700, 100, false).Set(8701, 100, false).Set(8702, 100, false);
    page.Fill({8792, 200, 8794, 201});
    Open(page);
    Command(Cmd::View25);
    if (!view->GetAlias())
        Command(Cmd::ViewEnhance);
    view->ScrollToPosition({2000, 0});
    // The position is read back because the request may lie past the end: at 25% the page is 2200
    // pixels wide, so an 800 pixel client can scroll by 1400 at most.
    const CPoint at = view->GetScrollPosition();
    EXPECT_EQ(GreyAt(CPoint{8700 / 4, 100 / 4} - (at - CPoint{})), 47);

    Command(Cmd::View50);
    view->ScrollToPosition({4000, 0});
    const CPoint there = view->GetScrollPosition();
    EXPECT_EQ(GreyAt(CPoint{8792 / 2, 200 / 2} - (there - CPoint{})), 127);
}

TEST_F(PageViewTest, InvertedAndGreyDisplayExcludeEachOther)
{
    PagePixels page(FaxPageSize.cx, FaxPageSize.cy);
    page.Fill({0, 0, 8, 8});
    Open(page);
    Command(Cmd::View100);
    // Grey display is unavailable at 100% whatever the inversion; the later checks at 50% show
    // that inversion alone also blocks it.
    EXPECT_FALSE(view->QueryCommand(Cmd::ViewEnhance).IsEnabled());
    Command(Cmd::ViewInvertDisplay);
    EXPECT_EQ(GreyAt({2, 2}), 255);
    EXPECT_EQ(GreyAt({20, 20}), 0);
    Command(Cmd::View50);
    EXPECT_FALSE(view->QueryCommand(Cmd::ViewEnhance).IsEnabled());
    Command(Cmd::ViewInvertDisplay);
    EXPECT_TRUE(view->QueryCommand(Cmd::ViewEnhance).IsEnabled());
    Command(Cmd::ViewEnhance);
    EXPECT_FALSE(view->QueryCommand(Cmd::ViewInvertDisplay).IsEnabled());
    EXPECT_FALSE(view->QueryCommand(Cmd::ViewZoomRect).IsEnabled());
}

TEST_F(PageViewTest, GreyDisplayAtAZoomRectangleDrawsPlain)
{
    PagePixels page(FaxPageSize.cx, FaxPageSize.cy);
    page.Set(41, 41);
    Open(page);
    Command(Cmd::View50);
    Command(Cmd::ViewEnhance);
    // 400 x 300 page pixels over 800 x 600 client pixels is a twofold enlargement, so page pixel
    // 41 covers window pixels 82 and 83 in each direction.
    view->SetZoomRect({0, 0, 400, 300});
    view->SetResolution(ZoomCode::Rectangle);
    document->UpdateAllViews(nullptr);
    // At two client pixels a page pixel, a lone black pixel stays black instead of turning grey.
    EXPECT_EQ(GreyAt({83, 83}), 0);
}

TEST_F(PageViewTest, AfterAnyScrollingTheWindowEqualsAFullRepaint)
{
    Open(PagePixels::Sample(3, FaxPageSize.cx, FaxPageSize.cy));
    for (const CommandId zoom : {Cmd::View100, Cmd::View50, Cmd::View25, Cmd::ViewPageWidth}) {
        for (const bool grey : {false, true}) {
            // Grey display is disabled at 100%, so that pairing cannot be set up.
            if (grey && zoom == Cmd::View100)
                continue;
            SCOPED_TRACE(testing::Message() << zoom.Value() << (grey ? " grey" : " plain"));
            Command(zoom);
            // The command toggles, and the state carries over from the previous scale, so it is
            // sent only when the state differs from the wanted one.
            if (grey != view->GetAlias())
                Command(Cmd::ViewEnhance);
            TurnWheel(*view, -3);
            EXPECT_TRUE(EqualsFullRepaint(*view));
            PressKey(*view, Qt::Key_PageDown);
            PressKey(*view, Qt::Key_Right);
            EXPECT_TRUE(EqualsFullRepaint(*view));
            view->ScrollToPosition(view->GetScrollPosition() + CSize{3, 37});
            EXPECT_TRUE(EqualsFullRepaint(*view));
            PressKey(*view, Qt::Key_End);
            // End goes to the bottom right corner. Where the page is smaller than the client the
            // difference is negative, as at 25% with 432 - 800, and the position stays 0.
            const CSize beyond = view->GetTotalSize() - view->GetClientRect().Size();
            EXPECT_EQ(view->GetScrollPosition(), (CPoint{std::max(beyond.cx, 0), std::max(beyond.cy, 0)}));
            EXPECT_TRUE(EqualsFullRepaint(*view));
            PressKey(*view, Qt::Key_Up);
            TurnWheel(*view, 2);
            EXPECT_TRUE(EqualsFullRepaint(*view));
            PressKey(*view, Qt::Key_Home);
            EXPECT_EQ(view->GetScrollPosition(), (CPoint{0, 0}));
        }
    }
}

TEST_F(PageViewTest, ZoomingOutFromAZoomRectangleGoesToPageWidth)
{
    Open(PagePixels(FaxPageSize.cx, FaxPageSize.cy));
    Command(Cmd::View100);
    Command(Cmd::ViewZoomRect);
    EXPECT_EQ(view->GetResolution(), ZoomCode::Rectangle);
    // With no rectangle drawn yet, the command takes the part of the page that was in view at
    // 100%.
    EXPECT_EQ(view->GetZoomRect(), (CRect{0, 0, 800, 600}));
    Command(Cmd::ViewZoomOut);
    EXPECT_EQ(view->GetResolution(), ZoomCode::PageWidth);
    // The drawing shape is not part of the fixture and outlives this test, so it is put back to
    // Select for those that follow.
    g_CurrentDrawShape = DrawShape::Select;
}

/// Zoom In and Zoom Out by their buttons in the strip below the page, as a user steps through the scales.
class ZoomStepTest : public PageViewTest {
protected:
    /// The page's width on the screen, which tells the scale at a glance.
    int ShownWidth() const { return view->DocToClient(CSize{FaxPageSize.cx, 0}).cx; }

    /// The strip's button of a command, brought up to date as it would be on idle.
    QToolButton& Button(CommandId id)
    {
        frame->OnIdleUpdateCmdUI();
        for (QToolButton* button : frame->findChildren<CDLLScrollBar*>().front()->findChildren<QToolButton*>()) {
            if (const auto* command = qobject_cast<CCommandAction*>(button->defaultAction());
                command && command->Id() == id)
                return *button;
        }
        // Returning a reference leaves no way to report a missing button, so the exception ends
        // the test instead.
        throw std::logic_error("no such button");
    }

    /// Clicks a step button while it is enabled and gives the page widths that it went through.
    std::vector<int> StepAll(CommandId step)
    {
        std::vector<int> widths;
        // The button is looked up afresh before each click, which also updates its enabled state.
        // The limit of 10 ends the loop should the button never become disabled. The starting
        // width is not in the result, since widths are taken after a click.
        for (int click = 0; click < 10 && Button(step).isEnabled(); ++click) {
            Click(Button(step), {4, 4});
            widths.push_back(ShownWidth());
        }
        return widths;
    }
};

TEST_F(ZoomStepTest, EachStepGoesToTheNextScaleOfTheWindowAndStopsAtTheEnds)
{
    // In the narrow window the whole page is smaller than 25%; in the middle one it lies between 25% and 50%, and
    // the page width above 50%; in the wide one the page width is more than 100%.
    for (const CSize client : {CSize{400, 300}, CSize{1400, 1000}, CSize{2000, 1200}}) {
        SCOPED_TRACE(testing::Message() << client.cx << " x " << client.cy);
        Open(PagePixels(FaxPageSize.cx, FaxPageSize.cy), client);
        // Keyed by shown width, the map sorts the scales from smallest to largest. Equal widths
        // would collapse into one entry, which the count of five rules out. At 400 x 300 the order
        // is whole page 236, page width 400, then 432, 864 and 1728.
        std::map<int, CommandId> codes;
        for (const CommandId code : {Cmd::View100, Cmd::View50, Cmd::View25, Cmd::ViewWholePage, Cmd::ViewPageWidth}) {
            Command(code);
            codes.emplace(ShownWidth(), code);
        }
        ASSERT_EQ(codes.size(), 5U) << "five scales apart";
        std::vector<int> scales;
        scales.reserve(codes.size());
        for (const auto& [width, code] : codes)
            scales.push_back(width);

        Command(codes.begin()->second);
        const std::vector<int> up = StepAll(Cmd::ViewZoomIn);
        // Starting from the smallest scale, the clicks must pass through all the others in order,
        // so only the first is left out.
        EXPECT_EQ(up, std::vector<int>(scales.begin() + 1, scales.end()));
        EXPECT_FALSE(Button(Cmd::ViewZoomIn).isEnabled()) << "at the largest scale";
        EXPECT_TRUE(Button(Cmd::ViewZoomOut).isEnabled());

        std::vector<int> down = StepAll(Cmd::ViewZoomOut);
        // Stepping down starts at the largest scale, which is therefore absent; reversing the list
        // lets it be compared with the ascending one.
        std::ranges::reverse(down);
        EXPECT_EQ(down, std::vector<int>(scales.begin(), scales.end() - 1));
        EXPECT_FALSE(Button(Cmd::ViewZoomOut).isEnabled()) << "at the smallest scale";
        EXPECT_TRUE(EqualsFullRepaint(*view));
        document->OnCloseDocument();
        ProcessEvents();
    }
}

} // namespace
} // namespace kvx::test

namespace kvx::test {
namespace {

TEST_F(PageViewTest, OpeningAFaxGivesATabForEachPageWithTheFirstCurrent)
{
    const QString path = WriteSampleFax("three.fax", 3);
    Open(PagePixels(64, 64));
    // The document already holds a one-page fax, so the tabs must follow the second opening to
    // reach three.
    ASSERT_TRUE(document->OnOpenDocument(PathOrList(path)));
    const auto* strip = static_cast<CBaseFrame*>(frame.data())->GetDLLScrollBar();
    ASSERT_NE(strip, nullptr);
    const CTabScrollBar& tabs = *strip->GetTabScrollBar();
    EXPECT_EQ(tabs.GetTabCount(), 3);
    EXPECT_EQ(tabs.GetCurrentTab(), 0);
    EXPECT_EQ(tabs.GetFirstVisibleTab(), 0);
}

} // namespace
} // namespace kvx::test
