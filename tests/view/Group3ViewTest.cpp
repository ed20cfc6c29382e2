/*
 * Checks the view commands of CGroup3View inside a real viewer frame: menu items are chosen on the
 * frame, and the resulting state is read from the view. Open builds a fresh document, frame and
 * view from the template and points the members at them, so a test can call it again once the
 * first frame is gone.
 */
#include "view/views/Group3View.h"
#include "support/IniFile.h"
#include "tests/view/FrameFixture.h"

#include <QMenuBar>

namespace kvx::test {
namespace {

class Group3View : public testing::Test {
protected:
    Group3View() { InstallCommandTable(); }

    void Open()
    {
        frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
        ASSERT_NE(frame, nullptr);
        frame->InitialUpdateFrame(true);
        view = frame->GetActiveDocument()->FindView<CGroup3View>();
        ProcessEvents();
    }

    // Asks the view itself whether it offers the command, not the menu item.
    [[nodiscard]] bool Enabled(CommandId id) const { return view->QueryCommand(id).IsEnabled(); }

    CWinApp app;
    CDocTemplate docTemplate{"Kelvox Viewer", DocClasses::Of<AskingDoc, CViewFrame, CGroup3View>()};
    QPointer<CFrameWnd> frame;
    QPointer<CGroup3View> view;
};

TEST_F(Group3View, TheAnnotationLayerAndTheZoomComeBackAtTheNextStart)
{
    Open();
    ChooseMenuItem(*frame, "View/Annotation");
    EXPECT_TRUE(view->AnnotationIsVisible());
    ChooseMenuItem(*frame, "View/Zoom/50%");
    ChooseMenuItem(*frame, "File/Exit");
    // The pointer is null only when the frame has been deleted, so what the second Open shows
    // cannot come from the old widgets.
    ASSERT_TRUE(frame.isNull());

    Open();
    EXPECT_TRUE(view->AnnotationIsVisible());
    EXPECT_TRUE(static_cast<CBaseFrame*>(frame.data())->IsAnnotMode()) << "frame and view agree";
    EXPECT_EQ(frame->menuBar()->actions().size(), 9);
    EXPECT_EQ(view->GetResolution(), ZoomCode::Half);
}

TEST_F(Group3View, InvertAndEnhanceExcludeEachOther)
{
    Open();
    ChooseMenuItem(*frame, "View/Zoom/100%");
    EXPECT_FALSE(Enabled(Cmd::ViewEnhance)) << "nothing to smooth at full size";
    ChooseMenuItem(*frame, "View/Zoom/Whole Page");
    ChooseMenuItem(*frame, "View/Enhance View");
    EXPECT_TRUE(view->GetAlias());
    EXPECT_FALSE(Enabled(Cmd::ViewInvertDisplay));
    // Enhancing has to be switched off first, because inverting is disabled while it is on.
    ChooseMenuItem(*frame, "View/Enhance View");
    ChooseMenuItem(*frame, "View/Invert Display");
    EXPECT_TRUE(view->GetInverted());
    EXPECT_FALSE(Enabled(Cmd::ViewEnhance));
}

TEST_F(Group3View, DraggingThePageIsForTheImageMode)
{
    Open();
    EXPECT_TRUE(Enabled(Cmd::PageMove));
    // Dragging is on from the start, without being chosen.
    EXPECT_TRUE(view->QueryCommand(Cmd::PageMove).IsChecked());
    ChooseMenuItem(*frame, "View/Annotation");
    EXPECT_FALSE(Enabled(Cmd::PageMove));
}

} // namespace
} // namespace kvx::test
