/*
 * Prints from the text view through the print dialog and judges the outcome at the print server,
 * by the job's name, its PDF and the number of jobs. Each test registers its dialog handler before
 * it triggers printing, because the handler has to be waiting when the dialog opens. The server
 * object is a shared instance, so the fixture adds the queue "text" and resets the printer
 * defaults around each test.
 */
#include "print/PrinterDefaults.h"
#include "tests/ocr/TextViewFixture.h"
#include "tests/support/Dialogs.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/PrintServer.h"

#include <QComboBox>
#include <QPrintDialog>

namespace kvx::test {
namespace {

class TextViewPrint : public TextViewTest {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests can rely on the
        // queue being there.
        ASSERT_TRUE(server.AddQueue("text"));
        ASSERT_TRUE(server.SetDefault("text"));
        ResetPrinterDefaults();
    }
    void TearDown() override { ResetPrinterDefaults(); }

    PrintServer& server = PrintServer::Get();
};

// Each paragraph is one word, so the words of the PDF compare directly with the paragraph list.
// That catches a line lost, doubled or moved at a page break.
TEST_F(TextViewPrint, EveryParagraphPrintsOnceInOrderOverSeveralPages)
{
    Open("x\r\n");
    QStringList paragraphs;
    for (int index = 1; index <= 300; ++index)
        paragraphs.append(QStringLiteral("Paragraph%1").arg(index));
    edit->SetText(paragraphs.join('\n'));

    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
        // The whole text, always: no range and no selection to choose.
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
        SelectPrinter(dialog, "text");
        PrintFrom(dialog);
    });
    PressKey(*edit, Qt::CTRL | Qt::Key_P);
    ASSERT_TRUE(server.WaitForJobs("text", 1));
    const std::vector<PrintedJob> jobs = server.PrintedJobs("text");
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs.front().name, "Untitled");

    const QString pdf = server.OutputPdf("text");
    EXPECT_GT(ReadPdfInfo(pdf).pages, 1);
    QStringList printed;
    for (const PdfWord& word : ReadPdfWords(pdf))
        printed.append(word.text);
    EXPECT_EQ(printed, paragraphs);
}

TEST_F(TextViewPrint, ACancelledPrintDialogPrintsNothingAndOffersNoFileWhileAQueueExists)
{
    Open("Nothing to print\r\n");
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
        QStringList offered;
        // Without the combo box the list stays empty and the check for "text" fails, rather than a
        // null pointer being used.
        if (auto* printers = dialog.findChild<QComboBox*>("printers"))
            for (int index = 0; index < printers->count(); ++index)
                offered << printers->itemText(index);
        EXPECT_TRUE(offered.contains("text")) << offered.join(", ").toStdString();
        EXPECT_FALSE(offered.contains("Print to File (PDF)")) << offered.join(", ").toStdString();
        dialog.reject();
    });
    Command(Cmd::FilePrint);
    ProcessEvents();
    EXPECT_EQ(server.JobCount("text"), 0);
}

TEST_F(TextViewPrint, AJobTheQueueRefusesIsReported)
{
    Open("Refused\r\n");
    ASSERT_TRUE(server.RejectJobs("text"));
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
        SelectPrinter(dialog, "text");
        PrintFrom(dialog);
    });
    ExpectMessageBox(Str::FailedToStartPrint.Text());
    Command(Cmd::FilePrint);
}

} // namespace
} // namespace kvx::test
