/*
 * Opens a real frame, document and view, and reads single pixels from snapshots to check what
 * CBaseView paints by itself: the grey beyond the page and the green guides of the reproducible
 * area. Open has to run first in a test, since it creates the window and gives the document its
 * page size. The zoom is then set by command, and the expected pixels follow from the page size
 * and that scale.
 */
#include "doc/BaseDoc.h"
#include "platform/docview/Application.h"
#include "platform/docview/DocTemplate.h"
#include "res/Commands.h"
#include "tests/support/Input.h"
#include "tests/support/Repaint.h"
#include "view/views/BaseView.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// The view base as the cover page editors use it, drawing only what it draws itself.
class EditorView : public CBaseView {
public:
    EditorView() : CBaseView(IniSection::CoverPageDesigner, IniSection::DefaultCover) {}
};

class BaseViewTest : public testing::Test {
protected:
    BaseViewTest() { InstallCommandTable(); }

    void Open(CSize page)
    {
        // The frame gets its size before the initial update, and the document its page only after
        // that, once it can be reached through the frame.
        frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
        ASSERT_NE(frame, nullptr);
        frame->resize(900, 700);
        frame->InitialUpdateFrame(true);
        document = qobject_cast<CBaseDoc*>(frame->GetActiveDocument());
        ASSERT_TRUE(document && document->OnCustomDocument(page.cx, page.cy));
        view = document->FindView<EditorView>();
        ASSERT_NE(view, nullptr);
        ProcessEvents();
    }

    // Takes a new snapshot on each call, so it shows the view's present state.
    QRgb At(int x, int y) { return Snapshot(*view).pixel(x, y); }

    // Declared first so that the application exists before the template and is destroyed after it.
    CWinApp app;
    CDocTemplate docTemplate{"Cover", DocClasses::Of<CBaseDoc, CFrameWnd, EditorView>()};
    QPointer<CFrameWnd> frame;
    QPointer<CBaseDoc> document;
    QPointer<EditorView> view;
};

TEST_F(BaseViewTest, FixedZoomsGreyWhatLiesBeyondThePageAndTheGuidesMarkTheReproducibleArea)
{
    Open({1728, 400});
    ASSERT_TRUE(view->SendCommand(Cmd::View25));
    view->SetReproducible(true);
    view->Invalidate();
    // The margins start one page unit beyond the page's last column and row.
    EXPECT_EQ(At(431, 50), Color::White);
    // The page of 1728 by 400 measures 432 by 100 pixels at a quarter, so column 434 and row 101
    // are past its edges.
    EXPECT_EQ(At(434, 50), Color::Grey);
    EXPECT_EQ(At(300, 99), Color::White);
    EXPECT_EQ(At(300, 101), Color::Grey);
    // Guides 77 units in from each side, one dot every grid step down the page.
    EXPECT_EQ(At(77 / 4, 20 / 4), Color::Green);
    // The right guide is at 1728 - 77 = 1651, which is 412.75 at a quarter, so rounding may put
    // the dot in column 412 or 413.
    EXPECT_TRUE(At(1651 / 4, 40 / 4) == Color::Green || At(1651 / 4 + 1, 40 / 4) == Color::Green);
    // Row 6 shows page rows 24 to 27, between the dots at 20 and 40.
    EXPECT_EQ(At(77 / 4, 22 / 4 + 1), Color::White);
}

TEST_F(BaseViewTest, WholePageGreysFromThePagesRightEdge)
{
    Open({1728, 2200});
    ASSERT_TRUE(view->SendCommand(Cmd::ViewWholePage));
    // The scale depends on the client area here, so the page's edge is asked of the view rather
    // than fixed.
    const int pageRight = view->GetImageDisplaySize().cx;
    EXPECT_EQ(At(pageRight - 2, 10), Color::White);
    EXPECT_EQ(At(pageRight + 1, 10), Color::Grey);
}

TEST_F(BaseViewTest, APageNoWiderThanTheReproducibleAreaHasNoGuides)
{
    // The guides leave 1728 - 2 * 77 = 1574 units between them, exactly this page's width. Row 20
    // is one where a guide would have a dot.
    Open({1574, 400});
    ASSERT_TRUE(view->SendCommand(Cmd::View100));
    view->SetReproducible(true);
    view->Invalidate();
    const QImage shown = Snapshot(*view);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(shown.pixel(x, 20), Color::White) << x;
}

} // namespace
} // namespace kvx::test
