/*
 * Drives the viewer through the calls a host makes and checks the one frame and the one document
 * behind them. Paths and file lists reach it in global memory blocks that the test itself creates
 * and frees. Message boxes and dialogs are announced before the call that raises them, because
 * that call does not return until they are answered. The fixture's destructor clears the modified
 * flag and closes whatever is open, so the tests do not depend on each other's order.
 */
#include "annot/shapes/Box.h"
#include "doc/fax/Group3Doc.h"
#include "platform/docview/Application.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/module/ViewerHost.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileFault.h"

#include <kvxview/FileSet.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace kvx::test {
namespace {

// The box counts as a change to the document, which is what makes a later close ask about saving.
void Draw(CGroup3Doc& document)
{
    document.AddObject(
        std::make_shared<CBox>(CRect{50, 50, 250, 250}, &document, LineCode::Single, Border::Square, Shade::White));
}

using ViewerEntryPoints = ViewerHostTest;

TEST_F(ViewerEntryPoints, StartOnceWithTheViewerAfterTheHostsTemplates)
{
    const std::size_t templates = GetDocTemplates().size();
    // The module has been started before the test runs, so this is a repeated call: it must not
    // add a second viewer template to the list.
    InitJNView();
    EXPECT_EQ(GetDocTemplates().size(), templates);
    ASSERT_NE(GetViewTemplatePtr(), nullptr);
    EXPECT_EQ(Viewer().GetDocString(DocString::WindowTitle), "Corvane Kelvox ZUL Viewer");
    // The template exists from the start, but its frame comes only with the first view.
    EXPECT_EQ(Viewer().GetFrameWnd(), nullptr);
}

TEST_F(ViewerEntryPoints, ASecondViewFaxReusesTheFrameAndLeavesTheBlockAsItWas)
{
    const QString first = WriteSampleFax("first.fxs", 2);
    // The host writes the second path into the same block, so it is no longer than the first.
    const QString second = WriteSampleFax("third.fxs", 3);
    // The sizes are compared as local 8-bit bytes because that is the form in which the block
    // holds a path.
    ASSERT_EQ(second.toLocal8Bit().size(), first.toLocal8Bit().size());
    // The host's own lock stays on across both calls. A count of 1 after ViewFax therefore shows
    // balanced locking: 2 would mean a lock left behind, 0 one unlock too many.
    const HGLOBAL block = HostBlock(first);
    (void)KvxGlobalLock(block);

    ViewFax(block);
    // QPointer turns null when the frame is deleted, so the comparison after the second call
    // cannot be satisfied by a new frame that happens to get the old address.
    const QPointer<CFrameWnd> frame = Viewer().GetFrameWnd();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Document().GetTotalPages(), 2);
    EXPECT_EQ(KvxGlobalLockCount(block), 1u);

    // This second lock is paired with the unlock below, which brings the count back to the host's
    // 1. The copy includes the closing zero and fills the block exactly.
    std::strcpy(static_cast<char*>(KvxGlobalLock(block)), qPrintable(second));
    KvxGlobalUnlock(block);
    ViewFax(block);
    EXPECT_EQ(Viewer().GetFrameWnd(), frame.data());
    EXPECT_EQ(Document().GetTotalPages(), 3);
    EXPECT_EQ(Document().GetPathName(), second);
    EXPECT_EQ(KvxGlobalLockCount(block), 1u);
    EXPECT_EQ(KvxGlobalSize(block), static_cast<std::size_t>(first.toLocal8Bit().size()) + 1);
    KvxGlobalFree(block);
}

TEST_F(ViewerEntryPoints, AFileSetListOpensAsOneDocument)
{
    const QString first = WriteSampleFax("first.fxs", 2);
    const QString second = WriteSampleFax("second.fxs", 1);
    const HGLOBAL list = FSHandleCreate(qPrintable(first), 14);
    ASSERT_TRUE(FSHandleAdd(list, qPrintable(second), 1));
    ViewFax(list);
    // The list is gone before the document is checked, so the pages and the path name must not
    // depend on the host's block.
    FSHandleDelete(list);

    // Two pages of the first file and one of the second; the document as a whole goes by the name
    // of the first.
    EXPECT_EQ(Document().GetTotalPages(), 3);
    EXPECT_EQ(Document().GetPathName(), first);
}

TEST_F(ViewerEntryPoints, ADamagedListIsReportedAndOpensNothing)
{
    const HGLOBAL list = FSHandleCreate("a.fxs", 14);
    // The list claims more bytes than the block has.
    static_cast<std::uint8_t*>(KvxGlobalLock(list))[2] = 0xFF;
    KvxGlobalUnlock(list);
    ExpectMessageBox(Str::ErrorReadingImage);
    ViewFax(list);
    FSHandleDelete(list);
    EXPECT_EQ(Viewer().GetFirstDocument(), nullptr);
}

TEST_F(ViewerEntryPoints, ClosingAsksAndTheAnswerDecides)
{
    // With nothing open there is nothing to ask: no box is announced here, and the answer is yes.
    EXPECT_TRUE(ViewFaxCheckExit());
    View(WriteSampleFax("one.fxs", 1));
    Draw(Document());

    // Cancel must leave the document modified as well as open, or the second close below would not
    // ask again.
    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::Cancel);
    EXPECT_FALSE(ViewFaxCheckExit());
    EXPECT_NE(Viewer().GetFrameWnd(), nullptr);

    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::No);
    EXPECT_TRUE(ViewFaxCheckExit());
    EXPECT_EQ(Viewer().GetFrameWnd(), nullptr);
    EXPECT_EQ(Viewer().GetFirstDocument(), nullptr);
}

TEST_F(ViewerEntryPoints, AFailedSaveOnClosingKeepsTheViewerAndTheFile)
{
    const QString path = WriteSampleFax("three.fxs", 3);
    const Bytes original = ReadFile(path);
    View(path);
    Draw(Document());
    {
        // The fault lasts until the end of this block, so the save after it can succeed.
        const FileFault fault(FileOperation::Write);
        // Two boxes in this order: the question, then the report of the write that its Yes set
        // off.
        ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::Yes);
        ExpectMessageBox(Str::ErrorWritingFile);
        EXPECT_FALSE(ViewFaxCheckExit());
    }
    EXPECT_NE(Viewer().GetFrameWnd(), nullptr);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(ReadFile(path), original);

    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::Yes);
    EXPECT_TRUE(ViewFaxCheckExit());
    // The one record on the first page is the box from Draw, now written to the file.
    EXPECT_EQ(ReadFax(path)[0].recordCount, 1);
}

TEST_F(ViewerEntryPoints, AFileThatCannotBeReadLeavesABlankViewer)
{
    ExpectMessageBox(Str::ErrorOpeningFxs);
    View(ScratchPath("missing.fxs"));
    ASSERT_NE(Viewer().GetFrameWnd(), nullptr);
    EXPECT_TRUE(Document().IsEmpty());
}

TEST_F(ViewerEntryPoints, TheOpenDialogOpensTheChosenFilesAsOneDocument)
{
    const QString first = WriteSampleFax("first.fxs", 1);
    const QString second = WriteSampleFax("SECOND.FXS", 2);

    // Dismissing the dialog yields false and creates no document.
    ExpectDialog<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(DoOpenKVXFile());
    EXPECT_EQ(Viewer().GetFirstDocument(), nullptr);

    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open File for Viewing");
        dialog.setDirectory(ScratchPath());
        // Names are listed in any case.
        const QListView& list = *dialog.findChild<QListView*>("listView");
        // Qt's file model fills its rows in the background, so the count is polled until both
        // files have appeared.
        QTRY_COMPARE(list.model()->rowCount(list.rootIndex()), 2);
        // Several names in quotes are how QFileDialog takes a multiple selection as typed text.
        dialog.findChild<QLineEdit*>()->setText(R"("first.fxs" "SECOND.FXS")");
        // QFileDialog's accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_TRUE(DoOpenKVXFile());
    EXPECT_EQ(Document().GetTotalPages(), 3);
    // Pages count from 0: page 0 is the first file's only page, pages 1 and 2 belong to the
    // second.
    EXPECT_EQ(Document().GetPage(2)->GetFileName(), second);

    // The viewer's own File Open brings up the same dialog.
    ExpectDialog<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open File for Viewing");
        dialog.reject();
    });
    // The command counts as handled even though the dialog is dismissed, and the open document
    // keeps its three pages.
    EXPECT_TRUE(Viewer().GetFrameWnd()->SendCommand(Cmd::FileOpen));
    EXPECT_EQ(Document().GetTotalPages(), 3);
}

} // namespace
} // namespace kvx::test
