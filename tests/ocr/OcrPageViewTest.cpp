// The page view of the viewer's frame in region and text mode: regions drawn and edited with the mouse, the zoom menu,
// its own scroll bars, and a resize that keeps the zoom.

#include "tests/ocr/OcrFrameFixture.h"

#include "platform/window/Menu.h"
#include "view/bars/TabScrollBar.h"
#include "view/frames/ButtonScrollBar.h"
#include "view/frames/DLLScrollBar.h"
#include "view/toolbars/RegionTypeBar.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

class OcrPageViewTest : public OcrFrameTest {
protected:
    void Enter(AfterOcrAction action, bool manualRegions)
    {
        StoreSettings(action, manualRegions);
        Open();
        ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
        view = qobject_cast<COcrView*>(frame->GetImagePane());
        ASSERT_NE(view, nullptr);
    }

    /// A point of the current page, in page pixels, where the view shows it.
    [[nodiscard]] CPoint At(CPoint onPage) const
    {
        const CSize page = document->GetCurrentPage()->GetPageSize();
        const CSize display = view->GetImageDisplaySize();
        const CPoint scrolled = view->GetScrollPosition();
        return {static_cast<int>(std::int64_t{onPage.x} * display.cx / page.cx) - scrolled.x,
                static_cast<int>(std::int64_t{onPage.y} * display.cy / page.cy) - scrolled.y};
    }

    /// The view's own bar along the axis, while it shows.
    [[nodiscard]] QScrollBar* OwnBar(Qt::Orientation axis) const
    {
        for (QScrollBar* bar : view->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->orientation() == axis && bar->isVisibleTo(frame))
                return bar;
        }
        return nullptr;
    }
    /// Drags a vertical bar's thumb, from the top, down by `pixels`.
    static void DragThumb(QScrollBar& bar, int pixels)
    {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        const QRect thumb =
            bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
        const CPoint from{thumb.center().x(), thumb.center().y()};
        Drag(bar, {from, from + CSize{0, pixels / 2}, from + CSize{0, pixels}});
        ProcessEvents();
    }

    COcrView* view = nullptr;
};

TEST_F(OcrPageViewTest, RegionModeDrawsSelectsTypesAndDeletesRegionsWithTheMouse)
{
    Enter(AfterOcrAction::CopyToClipboard, true);
    ASSERT_EQ(frame->GetMode(), FrameMode::Region);
    COcrJob& job = *frame->GetJob();
    // Edit > Delete Region names its own key, Del, not the accelerator of cut whose command it shares; File > Open
    // shows the frame's accelerator.
    const auto shown = [this](CommandId id) {
        CCommandAction* item = FindCommandAction(*frame->menuBar(), id);
        auto* menu = item ? qobject_cast<CMenu*>(item->parent()) : nullptr;
        if (menu)
            menu->Refresh();
        return menu ? item->text() : QString();
    };
    EXPECT_EQ(shown(Cmd::EditCut), "&Delete Region\tDel");
    EXPECT_EQ(shown(Cmd::FileOpen), "&Open...\tCtrl+O");
    ASSERT_TRUE(Command(Cmd::OcrSelectRegion));
    EXPECT_TRUE(COcrJob::IsRegionTool());

    const CRect line = InvoiceTextBox(1);
    Drag(*view, {At(line.TopLeft()), At({(line.left + line.right) / 2, line.bottom}), At(line.BottomRight())});
    ASSERT_EQ(job.GetRegionCount(), 1);
    // One that would overlap it is not made.
    Drag(*view, {At({line.left + 40, line.top + 10}), At({line.right + 80, line.bottom + 60})});
    EXPECT_EQ(job.GetRegionCount(), 1);

    ASSERT_TRUE(Command(Cmd::OcrSelectTool));
    EXPECT_FALSE(COcrJob::IsRegionTool());
    const CPoint inside = At({(line.left + line.right) / 2, (line.top + line.bottom) / 2});
    Click(*view, inside);
    ASSERT_TRUE(job.HasSelectedRegion());
    MouseMove(*view, inside);
    const std::optional<QCursor> regionCursor = job.SetRegionCursor(view, inside);
    ASSERT_TRUE(regionCursor.has_value());
    EXPECT_EQ(view->cursor().shape(), regionCursor->shape()) << "the region's own cursor";
    MouseMove(*view, At({line.left, line.bottom + 200}));
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor) << "the arrow away from the regions";

    // A drag of the selected region's bottom-right handle resizes it and a drag inside it moves it, each by the view
    // pixels dragged at the page's scale; the other edges stay, and a press that does not move changes nothing.
    const CSize page = document->GetCurrentPage()->GetPageSize();
    for (const CommandId zoom : {Cmd::View100, Cmd::View50, Cmd::ViewWholePage}) {
        SCOPED_TRACE(FindCommand(zoom)->text);
        ASSERT_TRUE(view->SendCommand(zoom));
        ProcessEvents();
        const CSize display = view->GetImageDisplaySize();
        const auto onPage = [&](CSize by) {
            return CSize{static_cast<int>(std::int64_t{by.cx} * page.cx / display.cx),
                         static_cast<int>(std::int64_t{by.cy} * page.cy / display.cy)};
        };
        const CRect drawn = job.GetRegion(0)->m_rect;
        const CPoint corner = At(drawn.BottomRight()) - CSize{2, 2};
        Drag(*view, {corner, corner + CSize{10, 20}, corner + CSize{30, 60}});
        const CRect resized = job.GetRegion(0)->m_rect;
        EXPECT_EQ(resized, CRect::FromCorners(drawn.TopLeft(), drawn.BottomRight() + onPage({30, 60})));
        const CPoint centre = At(resized.Center());
        Drag(*view, {centre, centre + CSize{0, 20}, centre + CSize{0, 40}});
        const CRect moved = job.GetRegion(0)->m_rect;
        EXPECT_EQ(moved, resized + onPage({0, 40}));
        const CPoint middle = At(moved.Center());
        Drag(*view, {middle, middle + CSize{-20, 8}, middle + CSize{-30, 10}});
        const CRect left = job.GetRegion(0)->m_rect;
        EXPECT_EQ(left, moved + onPage({-30, 10}));
        Click(*view, At(left.Center()));
        Click(*view, At(left.BottomRight()) - CSize{2, 2});
        EXPECT_EQ(job.GetRegion(0)->m_rect, left);
    }
    const CPoint middle = At(job.GetRegion(0)->m_rect.Center());
    Click(*view, middle);
    ASSERT_TRUE(job.HasSelectedRegion());

    // The type chosen in the bar's box goes to the selected region, and the box shows a selected region's type.
    CRegionTypeBar* types = frame->GetRegionTypeBar();
    ASSERT_NE(types, nullptr);
    QComboBox& box = types->RegionCombo();
    const QString before = box.currentText();
    PressKey(box, Qt::Key_Down);
    ASSERT_NE(box.currentText(), before);
    EXPECT_EQ(job.GetRegionTypeName(), box.currentText());
    const QString chosen = box.currentText();
    box.setCurrentIndex(0);
    Click(*view, middle);
    EXPECT_EQ(box.currentText(), chosen);

    // Del, as the menu's Delete Region does, takes the selected region away.
    EXPECT_TRUE(frame->QueryCommand(Cmd::EditCut).IsEnabled());
    PressKey(*view, Qt::Key_Delete);
    EXPECT_EQ(job.GetRegionCount(), 0);
    EXPECT_FALSE(frame->QueryCommand(Cmd::OcrDeleteRegion).IsEnabled());

    // A press on the page in region mode is no annotation tool's.
    EXPECT_TRUE(document->GetCurrentPage()->GetAnnotList().IsEmpty());
    ASSERT_TRUE(Command(Cmd::OcrReturn));
}

/// The checked items of a menu.
QStringList Checked(const QMenu& menu)
{
    QStringList checked;
    for (const QAction* action : menu.actions()) {
        if (action->isChecked())
            checked << action->text();
    }
    return checked;
}

TEST_F(OcrPageViewTest, TextModeOffersTheZoomKeepsItOnResizeAndHasBarsOfItsOwn)
{
    Enter(AfterOcrAction::EditText, false);
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);

    // The View menu zooms the page view above while the text view is active, and its check follows the page's zoom.
    ASSERT_EQ(frame->GetActiveView(), frame->GetTextView());
    ChooseMenuItem(*frame, "View/50%");
    EXPECT_EQ(view->GetResolution(), ZoomCode::Half);
    EXPECT_EQ(frame->GetActiveView(), frame->GetTextView());
    auto* zoomMenu = qobject_cast<CMenu*>(FindCommandAction(*frame->menuBar(), Cmd::View50)->parent());
    ASSERT_NE(zoomMenu, nullptr);
    zoomMenu->Refresh();
    EXPECT_THAT(Checked(*zoomMenu), testing::ElementsAre("&50%"));

    ASSERT_TRUE(view->SendCommand(Cmd::ViewPageWidth));
    QStringList items;
    QStringList checked;
    ExpectMenu([&](QMenu& menu) {
        for (const QAction* action : menu.actions())
            items << action->text();
        checked = Checked(menu);
        ChooseMenuItem(menu, "50%");
    });
    RightClick(*view, {40, 40});
    EXPECT_THAT(items, testing::ElementsAre("&100%", "&50%", "&25%", "&View Whole Page", "V&iew Page Width"));
    EXPECT_THAT(checked, testing::ElementsAre("V&iew Page Width"));
    EXPECT_EQ(view->GetResolution(), ZoomCode::Half);

    // A press off the menu in the square of 40 pixels around the click keeps it open; one farther off closes it.
    bool openAfterNear = false;
    bool openAfterFar = true;
    ExpectMenu([&](QMenu& menu) {
        const QPoint click = view->mapToGlobal(QPoint(200, 200));
        for (const QPoint off : {QPoint(-15, -15), QPoint(-30, -30)}) {
            const QPoint local = menu.mapFromGlobal(click + off);
            ASSERT_FALSE(menu.rect().contains(local));
            QMouseEvent press(QEvent::MouseButtonPress, local, click + off, Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(&menu, &press);
            (off.x() == -15 ? openAfterNear : openAfterFar) = menu.isVisible();
        }
    });
    RightClick(*view, {200, 200});
    EXPECT_TRUE(openAfterNear);
    EXPECT_FALSE(openAfterFar);

    // A zoom rectangle is none of the five.
    view->SetResolution(ZoomCode::Rectangle);
    ExpectMenu([&](QMenu& menu) { checked = Checked(menu); });
    RightClick(*view, {40, 40});
    EXPECT_TRUE(checked.isEmpty());

    // Page width follows the window in the other modes; here the page keeps its size while the bars follow.
    ASSERT_TRUE(view->SendCommand(Cmd::ViewPageWidth));
    ProcessEvents();
    const CSize shown = view->GetImageDisplaySize();
    frame->resize(frame->width() - 200, frame->height());
    ProcessEvents();
    EXPECT_EQ(view->GetImageDisplaySize(), shown);
    EXPECT_EQ(view->GetResolution(), ZoomCode::PageWidth);

    ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::No);
    ASSERT_TRUE(Command(Cmd::OcrReturn));
}

TEST_F(OcrPageViewTest, TextAndRegionModeScrollWithTheViewsOwnBarsAndPageModeWithTheFrames)
{
    Enter(AfterOcrAction::EditText, false);
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);
    ASSERT_TRUE(view->SendCommand(Cmd::View100));
    ProcessEvents();
    QScrollBar* own = OwnBar(Qt::Vertical);
    ASSERT_NE(own, nullptr) << "the page at 100% is higher than the pane";
    EXPECT_FALSE(frame->GetBtnScroll()->isVisibleTo(frame));
    EXPECT_FALSE(frame->GetHorzScroll()->isVisibleTo(frame));
    DragThumb(*own, 60);
    EXPECT_GT(view->GetScrollPosition().y, 0);
    EXPECT_EQ(view->GetScrollPosition().y, own->value());

    ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::No);
    ASSERT_TRUE(Command(Cmd::OcrReturn));
    ASSERT_EQ(frame->GetMode(), FrameMode::Page);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
    EXPECT_EQ(OwnBar(Qt::Vertical), nullptr);
    EXPECT_EQ(OwnBar(Qt::Horizontal), nullptr);
    ASSERT_TRUE(view->SendCommand(Cmd::View100));
    ProcessEvents();
    QScrollBar* frames = frame->GetBtnScroll();
    ASSERT_TRUE(frames->isVisibleTo(frame));
    frames->setValue(frames->value() + 50);
    ProcessEvents();
    EXPECT_EQ(view->GetScrollPosition().y, frames->value());
    EXPECT_GT(view->GetScrollPosition().y, 0);

    // Region mode: a vertical bar of the view's own, and the page tabs below it.
    StoreSettings(AfterOcrAction::CopyToClipboard, true);
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    ASSERT_EQ(frame->GetMode(), FrameMode::Region);
    ProcessEvents();
    own = OwnBar(Qt::Vertical);
    ASSERT_NE(own, nullptr);
    DragThumb(*own, 40);
    EXPECT_EQ(view->GetScrollPosition().y, own->value());
    EXPECT_GT(own->value(), 0);
    CTabScrollBar& tabs = *frame->GetDLLScrollBar()->GetTabScrollBar();
    ASSERT_TRUE(tabs.isVisibleTo(frame));
    const QPointF second = QRectF(tabs.GetTabRect(1)).center() * tabs.devicePixelRatio();
    Click(tabs, {static_cast<int>(second.x()), static_cast<int>(second.y())});
    DeliverPosted();
    EXPECT_EQ(document->GetCurrentPageNumber(), 1);
    ASSERT_TRUE(Command(Cmd::OcrReturn));
}

} // namespace
} // namespace kvx::test
