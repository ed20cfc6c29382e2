/*
 * Drives CBaseView inside a real frame through its zoom buttons, commands and keys, then checks
 * the zoom, scroll position, coordinates, stored settings and painted pixels. LetterView supplies
 * only a page size, so what is seen is the base view's own work. Settings pass through the global
 * g_IniFile: a test writes them before Open, where the view takes them over, and reads the saved
 * ones after Close. Most figures follow from a page of 1728 by 2200 units and a grid step of 20.
 */
#include "view/views/BaseView.h"
#include "doc/DrawShape.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "tests/view/FrameFixture.h"
#include "view/bars/TabScrollBar.h"
#include "view/frames/DLLScrollBar.h"

#include <QScrollBar>
#include <QToolButton>

namespace kvx::test {
namespace {

/// A view of a letter-sized page that draws it blank.
class LetterView : public CBaseView {
public:
    // The first section holds the settings of the last session, the second the defaults used when
    // that session is not to be resumed.
    LetterView() : CBaseView(IniSection::Viewer, IniSection::DefaultViewer) {}

    using CBaseView::CanZoomCloser;
    using CBaseView::CanZoomOut;

    // Public so that a test can change the page under an open view. GetDocSize returns the present
    // value whenever the view asks.
    CSize page{1728, 2200};

protected:
    [[nodiscard]] CSize GetDocSize() const override { return page; }
};

class BaseView : public testing::Test {
protected:
    BaseView() { InstallCommandTable(); }

    // May be called again after Close, which lets one test try several stored settings.
    void Open()
    {
        frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
        ASSERT_NE(frame, nullptr);
        // Small enough for a page at 50% to scroll, also on a screen of twice the density.
        frame->resize(400, 400);
        frame->InitialUpdateFrame(true);
        view = frame->GetActiveDocument()->FindView<LetterView>();
        ProcessEvents();
    }

    // Settings are saved on the way out, so tests look at the stored values only after this. The
    // events are processed to let the closing finish.
    void Close()
    {
        frame->DestroyWindow();
        ProcessEvents();
    }

    // The cast is unchecked and relies on the template creating a CViewFrame.
    [[nodiscard]] CBaseFrame& Frame() const { return *static_cast<CBaseFrame*>(frame.data()); }

    // Finds the button by its exact tip, leading space included, and clicks it as a user would.
    void ClickZoomButton(const QString& tip)
    {
        for (QToolButton* button : Frame().GetDLLScrollBar()->findChildren<QToolButton*>()) {
            if (button->toolTip() == tip) {
                // Buttons get their enabled state from the idle update. Without it the check below
                // could see the state from before the last zoom.
                frame->OnIdleUpdateCmdUI();
                ASSERT_TRUE(button->isEnabled()) << tip.toStdString();
                button->click();
                ProcessEvents();
                return;
            }
        }
        FAIL() << "no button " << tip.toStdString();
    }

    CWinApp app;
    CDocTemplate docTemplate{"Kelvox Viewer", DocClasses::Of<AskingDoc, CViewFrame, LetterView>()};
    QPointer<CFrameWnd> frame;
    QPointer<LetterView> view;
};

TEST_F(BaseView, SettingsComeBackAndFineGridsAreRefused)
{
    // Pairs of stored and used grid steps. A step of 1 or less falls back to 20, while 2 and 35
    // are taken as they are.
    for (const auto& [stored, used] : std::vector<std::pair<int, int>>{{1, 20}, {0, 20}, {-5, 20}, {2, 2}, {35, 35}}) {
        g_IniFile.PutInt(IniSection::Grid, IniKey::XGrid, stored);
        Open();
        EXPECT_EQ(view->GetGridSize().cx, used) << stored;
        Close();
    }

    g_IniFile.PutInt(IniSection::Viewer, IniKey::Zoom, static_cast<int>(ZoomCode::Rectangle));
    // Mode 3 is not accepted: the view opens with neither alias nor inversion, and stores 0 when
    // it closes.
    g_IniFile.PutInt(IniSection::Viewer, IniKey::ViewMode, 3);
    Open();
    EXPECT_EQ(view->GetResolution(), ZoomCode::Full) << "no zoom rectangle outlasts its view";
    EXPECT_FALSE(view->GetAlias() || view->GetInverted());
    // Set again in the open view to show that saving, too, replaces a rectangle with 100%.
    view->SetResolution(ZoomCode::Rectangle);
    Close();
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Viewer, IniKey::Zoom, 0), static_cast<int>(ZoomCode::Full));
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Viewer, IniKey::ViewMode, -1), 0);
}

TEST_F(BaseView, WithoutTheLastSessionTheDisplayComesFromTheDefaults)
{
    g_IniFile.PutBool(IniSection::DefaultViewer, IniKey::UseLastSession, false);
    g_IniFile.PutInt(IniSection::DefaultViewer, IniKey::Zoom, static_cast<int>(ZoomCode::Quarter));
    g_IniFile.PutInt(IniSection::DefaultViewer, IniKey::ViewMode, 2);
    g_IniFile.PutBool(IniSection::DefaultViewer, IniKey::ShowGraphics, false);
    g_IniFile.PutBool(IniSection::DefaultViewer, IniKey::GridVisible, true);
    // A last session that differs from the defaults. It must be ignored on opening and overwritten
    // with the quarter on closing.
    g_IniFile.PutInt(IniSection::Viewer, IniKey::Zoom, static_cast<int>(ZoomCode::Half));
    Open();
    EXPECT_EQ(view->GetResolution(), ZoomCode::Quarter);
    EXPECT_TRUE(view->GetInverted());
    // Turning the graphics off by command gives the same flags in
    // TheGridCommandWaitsForAnnotationMode.
    EXPECT_EQ(view->GetDisplayFlags(), 2u);
    EXPECT_FALSE(view->GetGridVisible()) << "the grid is the view's own";
    Close();
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Viewer, IniKey::Zoom, 0), static_cast<int>(ZoomCode::Quarter));
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Viewer, IniKey::ViewMode, 0), 2);
    EXPECT_EQ(g_IniFile.GetInt(IniSection::DefaultViewer, IniKey::ViewMode, 0), 2) << "defaults stay as set";
}

TEST_F(BaseView, TheZoomButtonsSetTheCodeAndTheScrollSizes)
{
    Open();
    EXPECT_EQ(view->GetResolution(), ZoomCode::WholePage);
    EXPECT_EQ(view->GetImageDisplaySize().cy, view->GetClientRect().Height()) << "the whole page in sight";

    ClickZoomButton("View 100%");
    EXPECT_EQ(view->GetResolution(), ZoomCode::Full);
    EXPECT_EQ(view->GetImageDisplaySize(), CSize(1728, 2200));
    EXPECT_EQ(view->GetTotalSize(), CSize(1728, 2200));
    EXPECT_FALSE(view->QueryCommand(Cmd::ViewZoomIn).IsEnabled()) << "nothing is closer than 100%";

    ClickZoomButton(" Zoom Out");
    const int client = view->GetClientRect().right;
    // From 100% the next smaller scale is chosen. Page width equals 50% when the client is 864
    // wide, half of 1728; in a narrower client it is smaller than 50%, so 50% comes first. A
    // client 400 wide, for instance, shows the page width at about 23%.
    EXPECT_EQ(view->GetResolution(), client < 864 ? ZoomCode::Half : ZoomCode::PageWidth);

    ClickZoomButton("View 25%");
    EXPECT_EQ(view->GetImageDisplaySize(), CSize(432, 550));
    EXPECT_TRUE(view->QueryCommand(Cmd::View25).IsChecked());
    EXPECT_FALSE(view->QueryCommand(Cmd::View50).IsChecked());
}

TEST_F(BaseView, ZoomInKeepsThePictureAndTakesUpTheZoomTool)
{
    Open();
    ClickZoomButton("View 50%");
    view->ScrollToPosition({40, 100});
    ClickZoomButton("Zoom");
    EXPECT_EQ(view->GetResolution(), ZoomCode::Rectangle);
    const CRect client = view->GetClientRect();
    // At 50% a client pixel spans two page units. The scroll position {40, 100} therefore becomes
    // the corner {80, 200}, and the rectangle is twice the client's size, which keeps the same
    // part of the page in sight.
    EXPECT_EQ(view->GetZoomRect(), CRect(80, 200, 80 + 2 * client.Width(), 200 + 2 * client.Height()));
    EXPECT_EQ(g_CurrentDrawShape, DrawShape::Zoom);

    // Saves the present rectangle as a level to return to. With true as argument the two Can
    // methods carry out the zoom as well as report it, so the resolution changes after the calls.
    view->PushZoomLevel();
    EXPECT_TRUE(view->CanZoomCloser(true));
    EXPECT_EQ(view->GetResolution(), ZoomCode::Rectangle) << "back to the rectangle before";
    EXPECT_EQ(view->GetZoomDepth(), 0);
    ASSERT_TRUE(view->CanZoomOut(true));
    EXPECT_EQ(view->GetResolution(), ZoomCode::PageWidth);

    ClickZoomButton("View 100%");
    // Leaving the rectangle for a fixed zoom also puts the zoom tool down and clears the
    // rectangle.
    EXPECT_EQ(g_CurrentDrawShape, DrawShape::Select);
    EXPECT_EQ(view->GetZoomRect(), CRect{});
}

TEST_F(BaseView, PointsConvertAtTheZoomAndWithTheScrollPosition)
{
    Open();
    ClickZoomButton("View 50%");
    EXPECT_EQ(view->DocToClient(CPoint{100, 60}), CPoint(50, 30));
    // Sizes lose their sign: -5 becomes 10, not -10.
    EXPECT_EQ(view->ClientToDoc(CSize{-5, 7}), CSize(10, 14));
    // Halving gives {50, 50, 10, 20}, whose sides are then swapped into order. The opposite
    // conversion below leaves them as they come.
    EXPECT_EQ(view->DocToClient(CRect{100, 100, 20, 40}), CRect(10, 20, 50, 50)) << "normalised";
    EXPECT_EQ(view->ClientToDoc(CRect{50, 50, 10, 20}), CRect(100, 100, 20, 40)) << "as given";

    view->ScrollToPosition({30, 40});
    CDC dc;
    // The scroll position is added before scaling: (10 + 30) * 2 = 80 and (10 + 40) * 2 = 100. The
    // call also moves the window origin of the device context to the scrolled corner, {60, 80}.
    EXPECT_EQ(view->GetLogicalMouseCoords(dc, {10, 10}), CPoint(80, 100));
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(60, 80));
}

TEST_F(BaseView, APointOffTheClientAreaIsScrolledIntoSight)
{
    Open();
    ClickZoomButton("View 100%");
    const CRect client = view->GetClientRect();
    // Right and bottom are exclusive, so a point exactly on them is already off the client area.
    // Bits 2 and 8 report these two sides, bits 1 and 4 the left and top.
    EXPECT_EQ(view->IsPointVisible({client.right, client.bottom}), 2u | 8u);
    EXPECT_EQ(view->IsPointVisible({-1, -1}), 1u | 4u);
    EXPECT_EQ(view->IsPointVisible({0, client.bottom - 1}), 0u);
    EXPECT_FALSE(view->ScrollIfOffScreen({5, 5}));

    view->ScrollToPosition({0, 4});
    // Scrolling by -10 from 4 would end at -6, so the position stops at 0.
    EXPECT_TRUE(view->ScrollIfOffScreen({5, -10}));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
    // The last visible column is right - 1, so a point at right + 9 needs 10 more pixels, and one
    // at bottom + 19 needs 20.
    EXPECT_TRUE(view->ScrollIfOffScreen({client.right + 9, client.bottom + 19}));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(10, 20));
}

TEST_F(BaseView, TheKeysScrollThePage)
{
    Open();
    ClickZoomButton("View 100%");
    Activate(*view);
    // The furthest scroll position, with the page's bottom right corner in the corner of the
    // client area.
    const CSize end = view->GetTotalSize() - view->GetClientRect().Size();
    PressKey(*view, QKeyCombination(Qt::Key_End));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(end.cx, end.cy));
    PressKey(*view, QKeyCombination(Qt::Key_Up));
    PressKey(*view, QKeyCombination(Qt::Key_Left));
    const CPoint stepped = view->GetScrollPosition();
    EXPECT_LT(stepped.x, end.cx);
    EXPECT_LT(stepped.y, end.cy);
    PressKey(*view, QKeyCombination(Qt::Key_PageUp));
    // A page step must be clearly larger than a line step, hence the margin of 10 pixels.
    EXPECT_LT(view->GetScrollPosition().y, stepped.y - 10);
    PressKey(*view, QKeyCombination(Qt::Key_Home));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
    PressKey(*view, QKeyCombination(Qt::Key_Down));
    PressKey(*view, QKeyCombination(Qt::Key_Right));
    EXPECT_GT(view->GetScrollPosition().x, 0);
    EXPECT_GT(view->GetScrollPosition().y, 0);
}

TEST_F(BaseView, ThePageAttributesFillTheTabs)
{
    Open();
    view->SetPageAttr(12, 0, {1728, 2200});
    CTabScrollBar& tabs = *Frame().GetDLLScrollBar()->GetTabScrollBar();
    EXPECT_EQ(tabs.GetTabCount(), 12);
    EXPECT_EQ(tabs.GetCurrentTab(), 0);
    // Fewer pages than before: the surplus tabs must go, and the strip must start at the new
    // current tab.
    view->SetPageAttr(3, 2, {1728, 2200});
    EXPECT_EQ(tabs.GetTabCount(), 3);
    EXPECT_EQ(tabs.GetCurrentTab(), 2);
    EXPECT_EQ(tabs.GetFirstVisibleTab(), 2);
}

// The mask drops the alpha byte, here and in PixelAt, so that only the colour is compared.
constexpr QRgb White = qRgb(255, 255, 255) & RGB_MASK;
constexpr QRgb Grey = qRgb(128, 128, 128) & RGB_MASK;
constexpr QRgb Black = qRgb(0, 0, 0) & RGB_MASK;
constexpr QRgb Green = qRgb(0, 255, 0) & RGB_MASK;

QRgb PixelAt(LetterView& view, CPoint point)
{
    // Forces a repaint first, so a page size or zoom changed just before shows in the image.
    view.Invalidate();
    view.UpdateWindow();
    return view.GetImage().pixel(point.x, point.y) & RGB_MASK;
}

TEST_F(BaseView, GreyMarginsLieBesideThePage)
{
    Open();
    // At 100% a page 100 units high ends with row 99.
    view->page = {1728, 100};
    ClickZoomButton("View 100%");
    EXPECT_EQ(PixelAt(*view, {10, 99}), White) << "the page's last row";
    EXPECT_EQ(PixelAt(*view, {10, 101}), Grey);
    view->page = {1728, 2200};

    ClickZoomButton("View Whole Page");
    const CRect client = view->GetClientRect();
    // The height fills the client, so the width shrinks in proportion: a client 330 high gives
    // 259. The checks keep two pixels away from the edge to allow for rounding.
    const int pageRight = 1728 * client.Height() / 2200;
    EXPECT_EQ(PixelAt(*view, {pageRight - 2, 10}), White);
    EXPECT_EQ(PixelAt(*view, {pageRight + 2, 10}), Grey);
}

TEST_F(BaseView, GridDotsStartWhereTheScrolledPageDoes)
{
    g_IniFile.PutBool(IniSection::Viewer, IniKey::AnnotationVisible, true);
    g_IniFile.PutBool(IniSection::Viewer, IniKey::GridVisible, true);
    Open();
    // Twice the page's size: a zoom rectangle half as wide as the client area.
    const CRect client = view->GetClientRect();
    view->SetZoomRect({0, 0, client.Width() / 2, client.Height() / 2});
    view->SetResolution(ZoomCode::Rectangle);
    // Lets the view take up the new zoom before it is scrolled. The assertion after the scroll
    // stops the test if the position was not reached.
    frame->GetActiveDocument()->UpdateAllViews();
    view->ScrollToPosition({0, 400});
    ASSERT_EQ(view->GetScrollPosition(), CPoint(0, 400));
    // DocToClient applies the zoom but not the scroll position, so that is taken off here. Page
    // point {20, 200} doubles to {40, 400} and lands in row 0.
    const auto inSight = [&](CPoint page) { return view->DocToClient(page) - CSize{0, 400}; };
    EXPECT_EQ(PixelAt(*view, inSight({20, 200})), Black) << "the first row in sight";
    EXPECT_EQ(PixelAt(*view, inSight({20, 240})), Black);
    // Page row 210 lies halfway between two rows of dots.
    EXPECT_NE(PixelAt(*view, inSight({20, 210})), Black);
}

TEST_F(BaseView, TheReproducibleAreaIsMarkedOnWidePagesOnly)
{
    g_IniFile.PutBool(IniSection::Viewer, IniKey::ReproducibleArea, true);
    Open();
    ClickZoomButton("View 100%");
    EXPECT_EQ(PixelAt(*view, {77, 20}), Green);
    // The marked area is 1574 wide and centred, which puts the left guide at (1728 - 1574) / 2 =
    // 77 above. On this page it would fall on column 0, where no dot may appear.
    view->page = {1574, 2200};
    EXPECT_NE(PixelAt(*view, {0, 20}), Green);
}

TEST_F(BaseView, PointsSnapToTheGridOnlyWhileAnnotationsShow)
{
    g_IniFile.PutBool(IniSection::Viewer, IniKey::AnnotationVisible, true);
    Open();
    // The results fit adding half a step and then dividing with truncation towards zero: 29 gives
    // 39 / 20 = 1 step, 30 gives 2. Below zero, -15 gives -5 / 20 = 0 and -35 gives -25 / 20 = -1
    // step.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{29, 20}, {30, 40}, {-15, 0}, {-35, -20}}) {
        CPoint point{from, from};
        view->SnapPoint(point);
        EXPECT_EQ(point, CPoint(to, to)) << from;
    }
    Close();

    g_IniFile.PutBool(IniSection::Viewer, IniKey::AnnotationVisible, false);
    Open();
    CPoint point{29, 29};
    view->SnapPoint(point);
    EXPECT_EQ(point, CPoint(29, 29));
}

TEST_F(BaseView, TheGridCommandWaitsForAnnotationMode)
{
    // The stored grid setting alone is not enough: the command stays disabled and unchecked while
    // annotations are hidden.
    g_IniFile.PutBool(IniSection::Viewer, IniKey::GridVisible, true);
    Open();
    const CCmdUI grid = view->QueryCommand(Cmd::ViewGrid);
    EXPECT_FALSE(grid.IsEnabled());
    EXPECT_FALSE(grid.IsChecked()) << "annotations are hidden";
    EXPECT_TRUE(view->QueryCommand(Cmd::ViewShowGraphics).IsChecked());
    // The graphics are shown at this point, so the command turns them off.
    EXPECT_TRUE(view->SendCommand(Cmd::ViewShowGraphics));
    EXPECT_EQ(view->GetDisplayFlags(), 2u);
}

} // namespace
} // namespace kvx::test
