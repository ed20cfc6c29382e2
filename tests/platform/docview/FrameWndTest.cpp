/*
 * Takes the sample frame through its life: title, closing, a second view, hidden and embedded
 * frames, a modal loop and dropped files. Most tests end by checking who survived, because closing
 * a frame also affects its views, its document, the template's list and the application's main
 * window. Closing takes effect at once, but the objects themselves may go only when events are
 * processed, so the fixture's QPointers are checked after that. Small frame classes override one
 * behaviour each, and TemplateWith builds a document template around them.
 */
#include "platform/window/Messaging.h"
#include "platform/window/Modal.h"
#include "tests/platform/docview/Sample.h"
#include "tests/support/Dialogs.h"
#include "tests/support/PrintGeometry.h"

#include <QApplication>

namespace kvx::test {
namespace {

class EmbeddedFrame : public CFrameWnd {
    bool IsEmbedded() const override { return true; }
};

class FailingFrame : public CFrameWnd {
    bool OnCreate() override { return false; }
};

class DropFrame : public CFrameWnd {
public:
    DropFrame() { setAcceptDrops(true); }
    void OnDropFiles(const QStringList& paths) override { dropped = paths; }

    QStringList dropped;
};

template <class Frame>
CDocTemplate TemplateWith()
{
    return {"Other", DocClasses::Of<SampleDoc, Frame, SampleView>()};
}

using FrameWnd = SampleFrameTest;

TEST_F(FrameWnd, TheTitleFollowsTheDocumentsPath)
{
    EXPECT_EQ(frame->windowTitle(), "Sample");
    document->SetPathName("/faxes/in.fxs");
    EXPECT_EQ(frame->windowTitle(), "Sample - in.fxs");
}

TEST_F(FrameWnd, ClosingAsksAndTakesEffectBeforeTheCallReturns)
{
    bool hadDocument = false;
    // Records whether the view can still reach its document while it is being destroyed; a handler
    // that runs then may need it.
    view->onDestroy = [&] { hadDocument = view->GetDocument() != nullptr; };
    app.SetMainWindow(frame);
    document->SetModifiedFlag();

    ExpectMessageBox("Discard?", BoxAnswer::No);
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());

    PostMessage(frame.data(), WM_CLOSE); // Arrives while the question is open, and must not ask again.
    ExpectMessageBox("Discard?", BoxAnswer::Yes);
    SendMessage(frame, WM_CLOSE);
    EXPECT_TRUE(hadDocument);
    EXPECT_FALSE(frame->isVisible());
    // These checks come before events are processed, so the closing must be complete when
    // SendMessage returns. Only the deletion of the objects may wait for ProcessEvents.
    EXPECT_EQ(docTemplate->GetFirstDocument(), nullptr);
    EXPECT_EQ(app.GetMainWindow(), nullptr);

    ProcessEvents();
    EXPECT_TRUE(document.isNull() && frame.isNull() && view.isNull());
}

TEST_F(FrameWnd, AHostLearnsThatItsLastWindowHasClosed)
{
    int told = 0;
    // Ties the connection and the timer to this test. Both end with this object, so neither can
    // touch the local counter or stop a later event loop.
    const QObject whileTesting;
    QObject::connect(qApp, &QApplication::lastWindowClosed, &whileTesting, [&] { ++told; });
    // If the close were never reported, exec would not return; this ends it after five seconds
    // with code 1, which fails the check.
    QTimer::singleShot(std::chrono::seconds(5), &whileTesting, [] { QApplication::exit(1); });
    PostMessage(frame.data(), WM_CLOSE);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(told, 1);
}

TEST_F(FrameWnd, AFloatingFrameClosesWithItsParent)
{
    CDocTemplate other = TemplateWith<CFrameWnd>();
    CFrameWnd* floating = other.CreateNewFrame(*other.CreateNewDocument(), frame);
    floating->InitialUpdateFrame(true);
    // The floating frame is a window of its own although it has a parent, and it must still go
    // when the parent does and take its document along.
    EXPECT_TRUE(floating->isWindow());
    frame->DestroyWindow();
    EXPECT_EQ(other.GetFirstDocument(), nullptr);
}

TEST_F(FrameWnd, ASecondViewTakesTheFirstOnesPlaceAndLeavesTheDocumentOpen)
{
    constexpr CommandId Return{1018};
    CView& second = frame->AddView(std::make_unique<SampleView>(), *document);
    second.MapCommand(Return, [&] {
        // The first view becomes active before the second is destroyed, so the frame is not left
        // without an active view. The view is destroyed inside its own command handler, and the
        // command must still report success.
        frame->SetActiveView(view);
        second.DestroyWindow();
    });
    // Adding a view does not activate it, so its handler is not yet on the command's way.
    EXPECT_FALSE(frame->SendCommand(Return));

    frame->SetActiveView(&second);
    EXPECT_TRUE(second.isVisible() && second.hasFocus() && !view->isVisible());
    EXPECT_TRUE(frame->SendCommand(Return));
    EXPECT_TRUE(view->isVisible() && view->hasFocus());
    EXPECT_THAT(document->GetViews(), testing::ElementsAre(view.data()));
}

TEST_F(FrameWnd, AHiddenFrameHasAnActiveViewThatKnowsItsSize)
{
    CFrameWnd* hidden = docTemplate->CreateNewFrame(*document);
    CSize size;
    // The callback is set before the frame is resized and updated, so that it cannot miss the
    // size. The new frame's view is the last in the document's list.
    static_cast<SampleView*>(document->GetViews().back())->onSize = [&](CSize client) { size = client; };
    hidden->resize(400, 250);
    hidden->InitialUpdateFrame(false);
    EXPECT_FALSE(hidden->isVisible());
    ASSERT_NE(hidden->GetActiveView(), nullptr);
    // Qt sizes are in logical units and the view is told device pixels, hence the conversion on a
    // scaled screen.
    EXPECT_EQ(size, (CSize{view->ToDevice(400), view->ToDevice(250)}));
    hidden->DestroyWindow();
}

TEST_F(FrameWnd, AFrameThatCannotBeMadeLeavesTheDocument)
{
    CDocTemplate other = TemplateWith<FailingFrame>();
    CDocument* kept = other.CreateNewDocument();
    EXPECT_EQ(other.CreateNewFrame(*kept), nullptr);
    // A failed OnCreate must cost neither the document nor leave a half-made view attached to it.
    ASSERT_EQ(other.GetFirstDocument(), kept);
    EXPECT_TRUE(kept->GetViews().empty());
}

TEST_F(FrameWnd, AHostMayDeleteTheWidgetThatHoldsAnEmbeddedFrame)
{
    CDocTemplate other = TemplateWith<EmbeddedFrame>();
    CDocument* kept = other.CreateNewDocument();
    // Without this the document would go with its last view, and the checks after the block would
    // use a dead pointer.
    kept->SetAutoDelete(false);
    {
        QWidget host;
        CFrameWnd* embedded = other.CreateNewFrame(*kept, &host);
        embedded->InitialUpdateFrame(true);
        EXPECT_FALSE(embedded->isWindow());
        Activate(*embedded->GetActiveView());
    }
    ASSERT_EQ(other.GetFirstDocument(), kept);
    EXPECT_TRUE(kept->GetViews().empty());
}

TEST_F(FrameWnd, AModalLoopEndsWithItsFrameAndTheOwnerIsLockedMeanwhile)
{
    QWidget owner;
    owner.show();
    // RunModalLoop does not return until the frame closes, so what happens meanwhile has to be set
    // up beforehand.
    ExpectModalFrame([&](CFrameWnd& modal) {
        EXPECT_FALSE(owner.isEnabled());
        EXPECT_FALSE(owner.close());
        EXPECT_TRUE(modal.isEnabled());
        modal.close();
    });
    {
        // The owner is locked as long as this object lives; the block ends before the checks that
        // it is enabled again and can be closed.
        const CWindowDisabler disabler(&owner);
        frame->RunModalLoop();
    }
    EXPECT_TRUE(document.isNull());
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_TRUE(owner.close());
}

TEST_F(FrameWnd, FilesDroppedOnTheViewReachAFrameThatAcceptsThem)
{
    // The sample frame does not accept drops, so the view below it must refuse them as well.
    EXPECT_FALSE(DropFiles(*view, {"/faxes/a.fxs"}));

    auto* target = static_cast<DropFrame*>(TemplateWith<DropFrame>().CreateNewFrame(*document));
    target->InitialUpdateFrame(true);
    // A space and a # have a special meaning in URLs, so these names show that the paths arrive
    // unaltered.
    EXPECT_TRUE(DropFiles(*target->GetActiveView(), {"/faxes/a b.fxs", "/faxes/c#.fxs"}));
    EXPECT_THAT(target->dropped, testing::ElementsAre("/faxes/a b.fxs", "/faxes/c#.fxs"));
}

} // namespace
} // namespace kvx::test
