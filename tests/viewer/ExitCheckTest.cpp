#include "annot/shapes/Box.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "ocr/frame/OcrFrame.h"
#include "platform/docview/Application.h"
#include "print/PrintPreview.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/TestFiles.h"

#include <QPrintDialog>

#include <kvxview/GlobalMemory.h>
#include <kvxview/Viewer.h>

#include <gtest/gtest.h>

#include <cstring>

// The host's exit check with the viewer's own frame, which the program's module host starts.
namespace kvx::test {
namespace {

CMutantDocTemplate& Viewer()
{
    return *GetViewTemplatePtr();
}

void View(const QString& path)
{
    const QByteArray bytes = path.toLocal8Bit();
    const HGLOBAL block = KvxGlobalAlloc(static_cast<std::size_t>(bytes.size()) + 1);
    std::memcpy(KvxGlobalLock(block), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    KvxGlobalUnlock(block);
    ViewFax(block);
    KvxGlobalFree(block);
    ProcessEvents();
}

// A print preview takes the frame's close for its own end, also when the user has since clicked the page view. The
// host's exit check still closes the viewer, asking about the changes; only the user's Cancel keeps it.
TEST(ViewerExitCheck, ClosesTheViewerDuringAPrintPreviewUnlessTheUserCancels)
{
    View(WriteSampleFax(ScratchPath("one.fxs"), 1));
    const QPointer<CFrameWnd> frame = Viewer().GetFrameWnd();
    auto* recognising = dynamic_cast<COcrFrame*>(frame.data());
    ASSERT_NE(recognising, nullptr);
    ASSERT_EQ(recognising->GetMode(), FrameMode::Page);
    auto* document = dynamic_cast<CGroup3Doc*>(Viewer().GetFirstDocument());
    ASSERT_NE(document, nullptr);
    document->AddObject(
        std::make_shared<CBox>(CRect{50, 50, 250, 250}, document, LineCode::Single, Border::Square, Shade::White));

    // Without a printer the preview first asks for one, to a file here.
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
        SelectPrintToFile(dialog, ScratchPath("preview.pdf"));
        PrintFrom(dialog);
    });
    ASSERT_TRUE(frame->SendCommand(Cmd::FilePrintPreview));
    ProcessEvents();
    ASSERT_TRUE(frame->IsInPreviewMode());
    frame->SetActiveView(recognising->GetImagePane());

    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::Cancel);
    EXPECT_FALSE(ViewFaxCheckExit());
    ASSERT_FALSE(frame.isNull());
    EXPECT_FALSE(frame->IsInPreviewMode());
    EXPECT_TRUE(document->IsModified());

    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::No);
    EXPECT_TRUE(ViewFaxCheckExit());
    ProcessEvents();
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(Viewer().GetFrameWnd(), nullptr);
    EXPECT_EQ(Viewer().GetFirstDocument(), nullptr);
}

} // namespace
} // namespace kvx::test
