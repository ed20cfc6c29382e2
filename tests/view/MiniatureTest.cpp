#include "doc/MutantDocTemplate.h"
#include "platform/gdi/DC.h"
#include "res/Strings.h"
#include "tests/view/PageViewFixture.h"
#include "view/mini/MiniDoc.h"
#include "view/mini/MiniFrame.h"
#include "view/mini/MiniView.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

namespace kvx::test {
namespace {

class Miniature : public PageViewTest {
protected:
    Miniature()
    {
        AddDocTemplate(std::make_unique<CMutantDocTemplate>(Str::MiniatureTemplate,
                                                            DocClasses::Of<CMiniDoc, CMiniFrame, CMiniView>()));
    }

    /// Opens the page at 100% with the miniature over it.
    CMiniView& Show()
    {
        Open(PagePixels::Sample());
        Command(Cmd::View100);
        Command(Cmd::ViewMiniature);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* found = window->findChild<CMiniView*>(); found && window->isVisible())
                return *found;
        }
        throw std::runtime_error("No miniature is shown");
    }

    /// The client point of the miniature where a page pixel lies.
    static CPoint At(CMiniView& mini, CPoint page)
    {
        CDC dc;
        mini.OnPrepareDC(dc);
        return dc.LPtoDP(page);
    }
};

TEST(MiniatureShape, TheWholePageFitsAnchoredAtTheTopLeft)
{
    EXPECT_EQ(CMiniFrame::ClientSizeFor({1728, 2175}, 1024), (CSize{256, 322}));
    EXPECT_EQ(CMiniView::CalcWindowExtent({1728, 2175}, {256, 322}).cy, 2175);
    EXPECT_NEAR(CMiniView::CalcWindowExtent({1728, 2175}, {256, 322}).cx, 1728, 2);
    // A wider window leaves a margin to the right, a longer one below.
    EXPECT_EQ(CMiniView::CalcWindowExtent({1728, 2175}, {400, 322}).cy, 2175);
    EXPECT_GT(CMiniView::CalcWindowExtent({1728, 2175}, {400, 322}).cx, 1728);
    EXPECT_EQ(CMiniView::CalcWindowExtent({1728, 2175}, {256, 500}).cx, 1728);
    EXPECT_EQ(CMiniView::CalcWindowExtent({0, 2175}, {256, 322}), (CSize{1, 1}));
    // An empty client area counts as one pixel square.
    EXPECT_EQ(CMiniView::CalcWindowExtent({1728, 2175}, {0, 0}), (CSize{2175, 2175}));
}

TEST_F(Miniature, MarksTheVisiblePartInRedAndFollowsScrolling)
{
    CMiniView& mini = Show();
    ProcessEvents();
    EXPECT_EQ(mini.GetVisibleRect(), (CRect{0, 0, 800, 600}));
    const QImage shown = Snapshot(mini);
    const CPoint corner = At(mini, {800, 600});
    EXPECT_EQ(shown.pixel(corner.x - 1, corner.y / 2), qRgb(255, 0, 0));

    view->ScrollToPosition({100, 500});
    ProcessEvents();
    EXPECT_EQ(mini.GetVisibleRect(), (CRect{100, 500, 900, 1100}));
}

TEST_F(Miniature, DraggingTheMarkScrollsThePageAndStaysOnIt)
{
    CMiniView& mini = Show();
    ProcessEvents();
    // One pixel of the miniature is several of the page, so the mark moves by about what was asked.
    Drag(mini, {At(mini, {400, 300}), At(mini, {700, 1300})});
    const CRect mark = mini.GetVisibleRect();
    EXPECT_NEAR(mark.left, 300, 8);
    EXPECT_NEAR(mark.top, 1000, 8);
    EXPECT_EQ(mark.Size(), (CSize{800, 600}));
    EXPECT_EQ(view->GetScrollPosition(), mark.TopLeft());

    // Far past the bottom right corner: the mark ends there, and the page shows its corner.
    Drag(mini, {At(mini, {700, 1300}), At(mini, {5000, 9000})});
    EXPECT_EQ(mini.GetVisibleRect(), (CRect{928, 1575, 1728, 2175}));
    EXPECT_EQ(view->GetScrollPosition(), (CPoint{928, 1575}));

    // A press outside the mark starts no drag, and its window does not keep the keys from the page.
    mini.activateWindow();
    mini.setFocus();
    Drag(mini, {At(mini, {100, 100}), At(mini, {600, 600})});
    EXPECT_EQ(view->GetScrollPosition(), (CPoint{928, 1575}));
    EXPECT_EQ(QApplication::focusWidget(), view);
}

TEST_F(Miniature, WhatIsErasedOnThePageIsGoneFromTheMiniatureToo)
{
    CMiniView& mini = Show();
    ProcessEvents();
    const CPoint from = At(mini, {0, 0});
    const CPoint to = At(mini, {1728, 2175});
    const auto dark = [&] {
        const QImage shown = Snapshot(mini);
        int count = 0;
        for (int y = from.y + 2; y < to.y - 2; ++y)
            for (int x = from.x + 2; x < to.x - 2; ++x)
                count += qGray(shown.pixel(x, y)) < 128 && shown.pixel(x, y) != qRgb(255, 0, 0);
        return count;
    };
    ASSERT_GT(dark(), 0);

    // White pasted over the whole page and put down there.
    QImage white(1728, 2175, QImage::Format_Mono);
    white.fill(1);
    QGuiApplication::clipboard()->setImage(white);
    Command(Cmd::EditPaste);
    ASSERT_NE(view->GetBitBox(), nullptr);
    view->FinishEdits();
    ProcessEvents();
    EXPECT_EQ(dark(), 0);
    Command(Cmd::EditUndo);
    EXPECT_GT(dark(), 0);
}

TEST_F(Miniature, TheCommandClosesItAgain)
{
    Show();
    EXPECT_TRUE(document->MiniViewVisible());
    Command(Cmd::ViewMiniature);
    EXPECT_FALSE(document->MiniViewVisible());
}

} // namespace
} // namespace kvx::test
