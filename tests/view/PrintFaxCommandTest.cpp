/*
 * Calls KVXVIEW_PrintFaxCommand as a host would and counts what reaches a print queue. The fixture
 * registers the viewer's document template, whose pointer the command takes, and makes the queue
 * "viewer" the default. Dialog handlers must be armed before the command, which runs the dialogs
 * before it returns. The printed job is then read back as a PDF to count its pages.
 */
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "doc/pages/Page.h"
#include "platform/docview/Application.h"
#include "platform/window/CommandAction.h"
#include "print/PrinterDefaults.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/PrintServer.h"
#include "tests/support/TestFiles.h"
#include "view/frames/ViewFrame.h"
#include "view/views/Group3View.h"

#include <kvxview/FileSet.h>
#include <kvxview/GlobalMemory.h>
#include <kvxview/Print.h>

#include <QFile>
#include <QPrintDialog>

#include <gtest/gtest.h>

// The host prints a file through the viewer's own Print: the file opens in the viewer, whose Print asks for the
// printer and prints on the test's queue.
namespace kvx::test {
namespace {

class PrintFaxCommand : public testing::Test {
protected:
    PrintFaxCommand()
    {
        InstallCommandTable();
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, CViewFrame, CGroup3View>());
        // Taken before the move below, which leaves owned empty. The pointer does not own the
        // template, so the fixture must not delete it.
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
    }

    void SetUp() override
    {
        ASSERT_TRUE(server.AddQueue("viewer"));
        ASSERT_TRUE(server.SetDefault("viewer"));
        // Reset here and again in TearDown, so that no printer choice passes from one test to
        // another.
        ResetPrinterDefaults();
    }

    void TearDown() override { ResetPrinterDefaults(); }

    /// The viewer's print dialog prints on the queue, and the printing dialog comes and goes.
    static void ExpectPrint()
    {
        // The handlers are armed in the order in which the dialogs appear: the print dialog, then
        // the progress dialog, which closes without a click.
        ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
            SelectPrinter(dialog, "viewer");
            PrintFrom(dialog);
        });
        ExpectSelfClosingDialog([](QDialog&) {});
    }

    /// The pages of the queue's only job.
    int PrintedPages()
    {
        // Waits for the job first, then checks that there is no second one. These are EXPECT
        // checks because ASSERT needs a function that returns void.
        EXPECT_TRUE(server.WaitForJobs("viewer", 1));
        EXPECT_EQ(server.JobCount("viewer"), 1);
        return ReadPdfInfo(server.OutputPdf("viewer")).pages;
    }

    PrintServer& server = PrintServer::Get();
    CWinApp app;
    CMutantDocTemplate* viewer = nullptr;
};

TEST_F(PrintFaxCommand, PrintsAFaxThroughTheViewersPrint)
{
    ExpectPrint();
    // Kept in a variable so that the bytes outlive the pointer passed to the command.
    const QByteArray path = QFile::encodeName(WriteSampleFax("three.fxs", 3));
    EXPECT_EQ(KVXVIEW_PrintFaxCommand(viewer, path.constData()), TRUE);
    EXPECT_EQ(PrintedPages(), 3);
}

TEST_F(PrintFaxCommand, OpensAListGivenInPlaceOfAPath)
{
    const HGLOBAL list = FSHandleCreate(QFile::encodeName(WriteSampleFax("one.fxs", 1)).constData(), 0);
    ASSERT_TRUE(FSHandleAdd(list, QFile::encodeName(WriteSampleFax("two.fxs", 2)).constData(), 0));
    ExpectPrint();
    // The locked list goes in where a path would. It stays locked until the command returns, as
    // the pointer holds only that long.
    EXPECT_EQ(KVXVIEW_PrintFaxCommand(viewer, static_cast<const char*>(KvxGlobalLock(list))), TRUE);
    KvxGlobalUnlock(list);
    FSHandleDelete(list);
    // One page from the first file and two from the second, printed as a single job.
    EXPECT_EQ(PrintedPages(), 3);
}

TEST_F(PrintFaxCommand, AfterACancelledSavePromptPrintsNothing)
{
    CBaseDoc* changed = viewer->OpenDocumentFile(PathOrList(WriteSampleFax("changed.fxs", 1)));
    ASSERT_NE(changed, nullptr);
    // Marks the open fax as changed, so that opening another in its place raises the save prompt.
    changed->GetCurrentPage()->SetAnnotModified();
    ExpectMessageBox(Str::AskSaveAnnotation.Text(), BoxAnswer::Cancel);
    const QByteArray other = QFile::encodeName(WriteSampleFax("other.fxs", 2));
    EXPECT_EQ(KVXVIEW_PrintFaxCommand(viewer, other.constData()), FALSE);
    // A null template or a null path gives FALSE too, with no further prompt: just one message box
    // was armed.
    EXPECT_EQ(KVXVIEW_PrintFaxCommand(nullptr, other.constData()), FALSE);
    EXPECT_EQ(KVXVIEW_PrintFaxCommand(viewer, nullptr), FALSE);
    EXPECT_EQ(server.JobCount("viewer"), 0);
    // Clears the mark, so that closing the fax at the end of the test has nothing to ask about.
    changed->GetCurrentPage()->SetAnnotModified(false);
}

} // namespace
} // namespace kvx::test
