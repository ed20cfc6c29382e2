#include "ocr/regions/OcrRegions.h"
#include "ocr/regions/RegionFrame.h"
#include "ocr/regions/RegionTypes.h"
#include "platform/docview/ScrollView.h"
#include "platform/gdi/DC.h"
#include "res/Settings.h"
#include "res/Strings.h"
#include "tests/support/Input.h"
#include "view/toolbars/RegionTypeBar.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <memory>

namespace kvx::test {
namespace {

/// A page view in region mode, as the OCR frame's passes the mouse on to the regions.
class RegionView : public CScrollView {
public:
    explicit RegionView(COcrRegions& regions) : m_regions(regions) {}

    bool lastDown = false;
    bool lastUp = true;

protected:
    void OnDraw(CDC& dc) override { m_regions.DrawRegions(dc, -1); }
    void OnLButtonDown(MouseKeys, CPoint point) override
    {
        lastDown = m_regions.RegionMouseDown(point.x, point.y, this);
    }
    void OnMouseMove(MouseKeys, CPoint point) override
    {
        if (m_regions.IsRegionDragging())
            m_regions.RegionMouseMove(point.x, point.y);
    }
    void OnLButtonUp(MouseKeys, CPoint point) override
    {
        if (m_regions.IsRegionDragging())
            lastUp = m_regions.RegionMouseUp(point.x, point.y);
    }

private:
    COcrRegions& m_regions;
};

/// The frame's side: its manual-select bar and the page it shows.
class RegionFrame : public QWidget, public IRegionFrame {
public:
    RegionFrame() : bar(new CRegionTypeBar(1280, "Manual Select", this)) { (void)bar->InitControls(IniSection::Grid); }

    CRegionTypeBar* GetRegionTypeBar() const override { return withBar ? bar : nullptr; }
    int GetCurrentPageNumber() const override { return 3; }

    void Choose(StringId type) { bar->RegionCombo().setCurrentIndex(type.number - Str::RegionGeneral.number); }

    CRegionTypeBar* bar;
    bool withBar = true;
};

// A page of 1000 × 1400 pixels shown at half size in a view of 300 × 200 scrolled to (40, 60): a view point (x, y) is
// the page point (2 (x + 40), 2 (y + 60)).
class OcrRegionsTest : public testing::Test {
protected:
    OcrRegionsTest()
    {
        view.resize(300, 200);
        view.SetScrollSizes({500, 700});
        view.show();
        ProcessEvents();
        view.ScrollToPosition({40, 60});
        regions.SetFrame(&frame);
        regions.SetView(&view);
        EXPECT_EQ(regions.SetPageSize(1000, 1400), 1000);
        regions.SetDisplaySize(500, 700);
        COcrRegions::SetRegionTool(true);
    }
    ~OcrRegionsTest() override { COcrRegions::SetRegionTool(false); }

    CRect RegionRect(int index) const
    {
        const COcrZone* region = regions.GetRegion(index);
        return region ? region->m_rect : CRect{};
    }

    COcrRegions regions;
    RegionFrame frame;
    RegionView view{regions};
};

TEST_F(OcrRegionsTest, BandsMakeRegionsThatNeverOverlap)
{
    ASSERT_EQ(view.GetScrollPosition(), CPoint(40, 60));
    frame.Choose(Str::RegionMoney);
    Drag(view, {{10, 10}, {30, 30}, {60, 50}});
    ASSERT_EQ(regions.GetRegionCount(), 1);
    const COcrZone& first = *regions.GetRegion(0);
    EXPECT_EQ(first.m_rect, CRect(100, 140, 200, 220));
    EXPECT_EQ(first.m_type, 32);
    EXPECT_EQ(first.m_page, 3);
    EXPECT_EQ(first.m_value, COcrZone::JobValue);
    EXPECT_EQ(regions.GetSelectedIndex(), 0);
    EXPECT_FALSE(view.HasCapture());

    // Touching edges count as overlap; a band that keeps x or y makes nothing; each press still answers true.
    Drag(view, {{60, 50}, {100, 90}});
    Drag(view, {{90, 20}, {120, 20}});
    Click(view, {150, 150});
    EXPECT_TRUE(view.lastDown);
    EXPECT_EQ(regions.GetRegionCount(), 1);

    // Without a bar: General, on page 0, wherever it is drawn backwards from.
    frame.withBar = false;
    Drag(view, {{160, 40}, {120, 10}});
    ASSERT_EQ(regions.GetRegionCount(), 2);
    EXPECT_EQ(RegionRect(1), CRect(320, 140, 400, 200));
    EXPECT_EQ(regions.GetRegion(1)->m_type, COcrZone::GeneralType);
    EXPECT_EQ(regions.GetRegion(1)->m_page, 0);
    EXPECT_EQ(regions.GetRegions().size(), 2U);
}

TEST_F(OcrRegionsTest, RegionsMoveResizeAndGo)
{
    Drag(view, {{10, 10}, {60, 50}});   // page (100, 140, 200, 220)
    Drag(view, {{120, 10}, {160, 40}}); // page (320, 140, 400, 200)
    ASSERT_EQ(regions.GetRegionCount(), 2);
    COcrRegions::SetRegionTool(false);

    // Onto the other one: it comes back and the result is false.
    Drag(view, {{130, 20}, {100, 20}, {70, 20}});
    EXPECT_FALSE(view.lastUp);
    EXPECT_EQ(RegionRect(1), CRect(320, 140, 400, 200));
    EXPECT_EQ(COcrRegions::GetTool(), COcrRegions::Tool::Select);

    // Down by 100 view pixels, 200 page pixels.
    Drag(view, {{130, 20}, {130, 120}});
    EXPECT_TRUE(view.lastUp);
    EXPECT_EQ(RegionRect(1), CRect(320, 340, 400, 400));
    // A press that does not move leaves it where it is.
    Click(view, {130, 120});
    EXPECT_EQ(RegionRect(1), CRect(320, 340, 400, 400));

    // Its view rectangle is (120, 110, 160, 140); the bottom-right handle lies inside that corner.
    Drag(view, {{158, 138}, {170, 150}, {178, 158}});
    EXPECT_EQ(RegionRect(1), CRect(320, 340, 440, 440));
    // A resize onto the other region is undone.
    Drag(view, {{121, 111}, {50, 40}});
    EXPECT_EQ(RegionRect(1), CRect(320, 340, 440, 440));

    // A press outside every region clears the selection; the next one does nothing.
    Click(view, {250, 10});
    EXPECT_TRUE(view.lastDown);
    EXPECT_FALSE(regions.HasSelectedRegion());
    Click(view, {250, 10});
    EXPECT_FALSE(view.lastDown);

    Click(view, {20, 20});
    EXPECT_EQ(regions.GetSelectedIndex(), 0);
    regions.DeleteSelectedRegion();
    ASSERT_EQ(regions.GetRegionCount(), 1);
    EXPECT_EQ(RegionRect(0), CRect(320, 340, 440, 440));
    EXPECT_FALSE(regions.HasSelectedRegion());
    EXPECT_EQ(regions.GetRegion(1), nullptr);
    EXPECT_EQ(regions.GetRegion(-1), nullptr);
}

TEST_F(OcrRegionsTest, AtAScaleThatRoundsADragMovesByItsPixelsAndAPressByNothing)
{
    // At 0.3 the maps round, so that the region's rectangle shown and mapped back is another one.
    regions.SetDisplaySize(300, 420);
    Drag(view, {{10, 10}, {60, 50}});
    const CRect made = RegionRect(0);
    ASSERT_NE(regions.ViewToPage(regions.PageToView(made)), made);
    COcrRegions::SetRegionTool(false);
    Click(view, {30, 30});
    EXPECT_TRUE(view.lastUp);
    EXPECT_EQ(RegionRect(0), made);

    // Straight down by 30 view pixels is 100 page pixels, and the left edge stays where it was.
    Drag(view, {{30, 30}, {30, 45}, {30, 60}});
    EXPECT_EQ(RegionRect(0), made + CSize(0, 100));
    // The bottom-right handle dragged by (9, 6) moves only its own edges, by 30 and 20.
    const CRect shown = regions.PageToView(RegionRect(0));
    Drag(view, {shown.BottomRight() - CSize{1, 1}, shown.BottomRight() + CSize{8, 5}});
    EXPECT_EQ(RegionRect(0), CRect::FromCorners(made.TopLeft() + CSize(0, 100), made.BottomRight() + CSize(30, 120)));
}

TEST_F(OcrRegionsTest, ALostCaptureEndsTheDragAsAReleaseAtTheLastPoint)
{
    MouseDown(view, {10, 10});
    MouseMove(view, {60, 50});
    ASSERT_TRUE(regions.IsRegionDragging());
    CWnd::ReleaseCapture();
    MouseMove(view, {90, 90});
    EXPECT_FALSE(regions.IsRegionDragging());
    MouseUp(view, {90, 90});
    ASSERT_EQ(regions.GetRegionCount(), 1);
    EXPECT_EQ(RegionRect(0), CRect(100, 140, 200, 220));

    // A drag refuses to start while another window holds the capture.
    RegionView other(regions);
    other.SetCapture();
    EXPECT_FALSE(regions.RegionMouseDown(150, 150, &view));
    CWnd::ReleaseCapture();
}

TEST_F(OcrRegionsTest, TypesFollowTheBar)
{
    Drag(view, {{10, 10}, {60, 50}});
    frame.Choose(Str::RegionDate);
    EXPECT_EQ(regions.GetRegionTypeName(), "General");
    EXPECT_TRUE(regions.ApplyRegionType());
    EXPECT_EQ(regions.GetRegion(0)->m_type, 8);
    EXPECT_EQ(regions.GetRegionTypeName(), "Date");

    frame.withBar = false;
    EXPECT_FALSE(regions.ApplyRegionType());
    EXPECT_EQ(regions.GetRegionTypeName(), "");

    const std::pair<int, std::int32_t> table[] = {{34, -1}, {35, 2}, {36, 32}, {37, 128}, {38, 8}, {39, 16}, {40, 4}};
    for (const auto& [id, value] : table) {
        EXPECT_EQ(RegionTypeFromId(id), value) << id;
        EXPECT_EQ(RegionTypeToId(value), id) << id;
    }
    EXPECT_EQ(RegionTypeFromId(41), -1);
    EXPECT_EQ(RegionTypeToId(99), Str::RegionGeneral.number);
    EXPECT_EQ(frame.bar->GetRegionTypeName(RegionTypeToId(99)), "General");
}

TEST_F(OcrRegionsTest, RegionsShowTheirNumbersInRed)
{
    Drag(view, {{10, 10}, {60, 50}});
    Drag(view, {{120, 10}, {160, 40}});
    view.Invalidate();
    view.UpdateWindow();
    const QImage image = view.GetImage();
    const auto redIn = [&](const CRect& box) {
        int count = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Text is smoothed, so its edges mix the red with the white.
                count += qRed(pixel) > 200 && qGreen(pixel) < 160 && qGreen(pixel) == qBlue(pixel) ? 1 : 0;
            }
        }
        return count;
    };
    // The numbers stand at (left + 2, top + 2) of each region's view rectangle, and nowhere else.
    const CRect firstNumber = CRect::FromSize({12, 12}, {12, 16});
    const CRect secondNumber = CRect::FromSize({122, 12}, {12, 16});
    EXPECT_GT(redIn(firstNumber), 0);
    EXPECT_GT(redIn(secondNumber), 0);
    EXPECT_EQ(redIn({0, 0, image.width(), image.height()}), redIn(firstNumber) + redIn(secondNumber));
    // The selected second region has its handles, the first only its dotted outline.
    EXPECT_EQ(image.pixel(158, 38), qRgb(0, 0, 0));
    EXPECT_NE(image.pixel(58, 48), qRgb(0, 0, 0));
}

TEST_F(OcrRegionsTest, CursorsFollowTheToolAndTheHandles)
{
    EXPECT_EQ(regions.SetRegionCursor({5, 5})->shape(), Qt::CrossCursor);
    Drag(view, {{10, 10}, {60, 50}});
    COcrRegions::SetRegionTool(false);
    EXPECT_EQ(regions.SetRegionCursor({58, 48})->shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(regions.SetRegionCursor({11, 48})->shape(), Qt::SizeBDiagCursor);
    EXPECT_EQ(regions.SetRegionCursor({30, 30})->shape(), Qt::SizeAllCursor);
    EXPECT_FALSE(regions.SetRegionCursor({200, 150}));
}

TEST_F(OcrRegionsTest, MapsFallBackOrLeaveCoordinates)
{
    const CRect page{100, 140, 200, 220};
    ASSERT_EQ(regions.PageToView(page), CRect(10, 10, 60, 50));
    // Without a display size the view's total size stands in for the maps.
    regions.SetDisplaySize(0, 700);
    EXPECT_EQ(regions.PageToView(page), CRect(10, 10, 60, 50));
    EXPECT_EQ(regions.ViewToPagePoint({60, 50}), CPoint(200, 220));
    EXPECT_EQ(regions.ClampToDisplay({900, 900}), CPoint(900, 900));
    regions.SetDisplaySize(500, 700);
    EXPECT_EQ(regions.ClampToDisplay({900, 900}), CPoint(499, 699));
    // Without a page size they change nothing.
    regions.SetPageSize(0, 1400);
    EXPECT_EQ(regions.PageToView(page), page);
    EXPECT_EQ(regions.ViewToPage(page), page);
}

TEST_F(OcrRegionsTest, AFrameThatIsGoneGivesNoBar)
{
    Drag(view, {{10, 10}, {60, 50}});
    auto gone = std::make_unique<RegionFrame>();
    regions.SetFrame(gone.get());
    EXPECT_EQ(regions.GetRegionTypeName(), "General");
    gone.reset();
    EXPECT_EQ(regions.GetRegionTypeName(), "");
    EXPECT_FALSE(regions.ApplyRegionType());
}

} // namespace
} // namespace kvx::test
