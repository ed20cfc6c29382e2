// The page view of the viewer's frame in region and text mode: regions drawn and edited with the mouse, the zoom menu,
// its own scroll bars, and a resize that keeps the zoom.

#include "tests/ocr/OcrFrameFixture.h"

#include "view/frames/ButtonScrollBar.h"
#include "view/toolbars/RegionTypeBar.h"

#include <QComboBox>
#include <QMenu>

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

    COcrView* view = nullptr;
};

TEST_F(OcrPageViewTest, RegionModeDrawsSelectsTypesAndDeletesRegionsWithTheMouse)
{
    Enter(AfterOcrAction::CopyToClipboard, true);
    ASSERT_EQ(frame->GetMode(), FrameMode::Region);
    COcrJob& job = *frame->GetJob();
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
    Click(*view, inside);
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
    EXPECT_EQ(view->GetScrollBarCtrl(Qt::Vertical), nullptr);
    EXPECT_EQ(view->GetScrollBarCtrl(Qt::Horizontal), nullptr);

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
    ASSERT_EQ(frame->GetMode(), FrameMode::Page);
    EXPECT_EQ(view->GetScrollBarCtrl(Qt::Vertical), frame->GetBtnScroll());
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
}

} // namespace
} // namespace kvx::test
