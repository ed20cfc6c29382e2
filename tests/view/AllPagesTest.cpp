/*
 * Tests the All Pages view by opening a fax written for the test, switching to the view by command
 * and then driving it with keys and clicks. The fixture's Show() does the whole opening and forces
 * an exact client size, because the expected thumbnail places, rows and scroll positions depend on
 * it. The tests then read the view's icons, selection and scroll position, or check which view is
 * active in the frame and which page the document is on. Page and thumbnail indexes count from
 * zero.
 */
#include "tests/support/TestFiles.h"
#include "tests/view/PageViewFixture.h"
#include "view/mini/MultiView.h"

namespace kvx::test {
namespace {

class AllPages : public PageViewTest {
protected:
    /// A fax of `count` pages of that size, open on `current`, with All Pages shown in a client area of that size.
    CMultiView& Show(const std::vector<FaxPage>& pages, CSize client, int current = 0)
    {
        path = WriteFax("pages.fxs", pages);
        frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
        frame->InitialUpdateFrame(true);
        document = qobject_cast<CGroup3Doc*>(frame->GetActiveDocument());
        EXPECT_TRUE(document->OnOpenDocument(PathOrList(path)));
        view = document->FindView<CGroup3View>();
        MapAllPagesCommand(*view);
        // The page is set before the command, since the view opens with the document's current
        // page selected.
        document->ChangeToPage(current);
        Command(Cmd::ViewAllPages);
        auto* multi = qobject_cast<CMultiView*>(frame->GetActiveView());
        // There is no view to return a reference to, so an exception ends the test here.
        if (!multi)
            throw std::runtime_error("All Pages did not open");
        // The frame is larger than the client area by its bars and borders, so it is resized by
        // what the client area still lacks. A resize may change the layout around the view, hence
        // several rounds; the limit stops a size that cannot be reached from looping forever.
        for (int round = 0; round < 4 && multi->GetClientRect().Size() != client; ++round) {
            const CSize missing = client - multi->GetClientRect().Size();
            frame->resize(frame->size() + QSize(missing.cx, missing.cy));
            ProcessEvents();
        }
        EXPECT_EQ(multi->GetClientRect().Size(), client);
        return *multi;
    }

    /// Pages whose thumbnails are 80 by 100 pixels.
    static std::vector<FaxPage> SmallPages(int count)
    {
        std::vector<FaxPage> pages;
        pages.reserve(count);
        // A thumbnail is a sixteenth of such a page each way: 1280 / 16 is 80 and 1600 / 16 is
        // 100.
        for (int i = 0; i < count; ++i)
            pages.push_back({.pixels = PagePixels::Sample(i, 1280, 1600)});
        return pages;
    }

    // Pages in the sample's default size, for tests that do not depend on exact thumbnail places.
    static std::vector<FaxPage> SamplePages(int count)
    {
        std::vector<FaxPage> pages;
        pages.reserve(count);
        for (int i = 0; i < count; ++i)
            pages.push_back({.pixels = PagePixels::Sample(i)});
        return pages;
    }

    /// Whether the thumbnail with its margin lies wholly in sight.
    static bool InSight(const CMultiView& multi, int index)
    {
        const CRect place = multi.GetIcons()[static_cast<std::size_t>(index)].position;
        const int top = multi.GetScrollPosition().y;
        return place.top - CMultiView::HighlightGap >= top &&
               place.bottom + CMultiView::HighlightGap <= top + multi.GetClientRect().Height();
    }

    QString path;
};

TEST_F(AllPages, SlotsFillRowsAcrossTheWindow)
{
    // Slots are 80 wide with 10 between them, so they start 90 apart. The fourth ends at 360,
    // within the 400 of the window. A second row starts at 10 + 100 + 10 = 120.
    CMultiView& multi = Show(SmallPages(5), {400, 400});
    // The fifth would end at 450, past the window, so it opens the second row.
    const CPoint expected[] = {{10, 10}, {100, 10}, {190, 10}, {280, 10}, {10, 120}};
    ASSERT_EQ(multi.GetIcons().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(multi.GetIcons()[i].position.TopLeft(), expected[i]) << i;
        EXPECT_EQ(multi.GetIcons()[i].position.Size(), (CSize{80, 100})) << i;
    }
    // The second row ends at 120 + 100 = 220, and the total height leaves 20 more below it.
    EXPECT_EQ(multi.GetTotalSize().cy, 240);
}

TEST_F(AllPages, AFaxWithoutIconsShowsEveryPageAndIsLeftAsItWas)
{
    CMultiView& multi = Show(SamplePages(3), {600, 400});
    const Bytes before = ReadFile(path);
    // Pending events have to run before the count and the snapshot, so that the thumbnails are
    // loaded and painted.
    ProcessEvents();
    ASSERT_EQ(multi.LoadedCount(), 3);
    const QImage shown = Snapshot(multi);
    for (const CFileIcon& icon : multi.GetIcons()) {
        ASSERT_FALSE(icon.bitmap.IsNull());
        EXPECT_EQ(icon.bitmap.Size(), icon.size);
        // The sample's text makes dark pixels inside each thumbnail.
        int dark = 0;
        for (int y = icon.position.top; y < icon.position.bottom; ++y)
            for (int x = icon.position.left; x < icon.position.right; ++x)
                dark += qGray(shown.pixel(x, y)) < 128;
        EXPECT_GT(dark, 20);
    }
    // The icons were made for the display only.
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(ReadFax(path).size(), 3u);
}

TEST_F(AllPages, OnlyTheThumbnailsInSightAreRead)
{
    // Far more than any first screen shows, whatever size the frame starts at.
    CMultiView& multi = Show(SmallPages(150), {400, 300});
    ProcessEvents();
    // The bounds are loose because the frame's first size, before Show() corrects it, may already
    // have caused some loading. Four in a row make 38 rows for 150 pages, of which a height of 300
    // shows only about three.
    EXPECT_GT(multi.LoadedCount(), 0);
    EXPECT_LT(multi.LoadedCount(), 100);
}

TEST_F(AllPages, TabWrapsAndKeepsTheSelectionInSight)
{
    CMultiView& multi = Show(SamplePages(12), {400, 300});
    EXPECT_EQ(multi.GetSelectedIndex(), 0);
    for (int step = 1; step < 12; ++step) {
        PressKey(multi, Qt::Key_Tab);
        ASSERT_EQ(multi.GetSelectedIndex(), step);
        EXPECT_TRUE(InSight(multi, step)) << step;
    }
    // The last thumbnail is in the bottom row, so the view is scrolled as far as it goes: the
    // total height less the 300 of the window.
    EXPECT_EQ(multi.GetScrollPosition().y, multi.GetTotalSize().cy - 300);
    PressKey(multi, Qt::Key_Tab);
    EXPECT_EQ(multi.GetSelectedIndex(), 0);
    // Wrapping must carry the scroll position along, back to the top here and down to the end
    // again after the backward step.
    EXPECT_EQ(multi.GetScrollPosition().y, 0);
    PressKey(multi, Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_EQ(multi.GetSelectedIndex(), 11);
    EXPECT_EQ(multi.GetScrollPosition().y, multi.GetTotalSize().cy - 300);
    // The arrows scroll and leave the selection alone.
    PressKey(multi, Qt::Key_Up);
    EXPECT_EQ(multi.GetSelectedIndex(), 11);
}

TEST_F(AllPages, AThumbnailTallerThanTheWindowShowsItsTop)
{
    // At a height of 80 a whole thumbnail cannot be in sight, so InSight() would fail here. The
    // test asks only that the top edge lies within the window.
    CMultiView& multi = Show(SamplePages(6), {400, 80});
    for (int step = 1; step < 5; ++step) {
        PressKey(multi, Qt::Key_Tab);
        const CRect place = multi.GetIcons()[static_cast<std::size_t>(step)].position;
        const int top = multi.GetScrollPosition().y;
        EXPECT_GE(place.top, top) << step;
        EXPECT_LT(place.top, top + multi.GetClientRect().Height()) << step;
    }
}

TEST_F(AllPages, AClickSelectsADoubleClickReturnsOnThatPage)
{
    CMultiView& multi = Show(SmallPages(5), {400, 400}, 1);
    EXPECT_EQ(multi.GetSelectedIndex(), 1);
    // Between thumbnails nothing changes, and a double click there does not return.
    Click(multi, {95, 50});
    // At x = 95 the point is past the first thumbnail, which ends at 90, and short of the second,
    // which starts at 100.
    DoubleClick(multi, {95, 50});
    EXPECT_EQ(multi.GetSelectedIndex(), 1);
    EXPECT_EQ(frame->GetActiveView(), &multi);
    // The point is on the fourth thumbnail, from 280 to 360, yet a right click must not select it.
    // The left click on the same point below does.
    RightClick(multi, {290, 50});
    EXPECT_EQ(multi.GetSelectedIndex(), 1);

    Click(multi, {290, 50});
    EXPECT_EQ(multi.GetSelectedIndex(), 3);
    // The point lies in the second row, on the fifth thumbnail, so the document must end up on
    // page 4. The fourth was selected until then, which shows that the double click goes by its
    // own place and not by the earlier selection.
    DoubleClick(multi, {20, 130});
    EXPECT_EQ(frame->GetActiveView(), view.data());
    EXPECT_EQ(document->GetCurrentPageNumber(), 4);
}

TEST_F(AllPages, EnterAndTheButtonReturn)
{
    CMultiView& multi = Show(SmallPages(3), {400, 400});
    // Tab moves the selection from page 0 to page 1, so returning must also change the document's
    // page.
    PressKey(multi, Qt::Key_Tab);
    PressKey(multi, Qt::Key_Return);
    EXPECT_EQ(frame->GetActiveView(), view.data());
    EXPECT_EQ(document->GetCurrentPageNumber(), 1);

    Command(Cmd::ViewAllPages);
    // The view is looked up afresh, as `multi` refers to the one that was left with Enter.
    ASSERT_NE(qobject_cast<CMultiView*>(frame->GetActiveView()), nullptr);
    ClickButton(*frame, "Return to Page View");
    EXPECT_EQ(frame->GetActiveView(), view.data());
}

} // namespace
} // namespace kvx::test
