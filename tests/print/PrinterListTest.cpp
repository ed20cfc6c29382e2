/*
 * Checks how printers are listed, how defaults are kept and what the print dialog returns, against
 * queues on a test print server. Tests on TwoQueues start with Office as the default on A4 and
 * Letters on Letter paper. The printer defaults are shared state: the print setup,
 * SetDefaultPrinterMode and an accepted dialog for a queue change them, and later calls and jobs
 * read them. Tests without that fixture therefore reset them around their own changes. A dialog's
 * answer is handed to ExpectDialog before the call that opens the dialog, because that call
 * returns only once the dialog has closed.
 */
#include "print/PrinterList.h"
#include "platform/gdi/DC.h"
#include "print/PrintDialog.h"
#include "print/PrintInfo.h"
#include "print/PrinterDefaults.h"
#include "tests/print/PrintRuns.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintGeometry.h"
#include "tests/support/PrintServer.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// The numbers by which a device mode names its paper; PaperName turns 9 into "A4 210 x 297 mm" and
// 1 into "Letter 8 1/2 x 11 in".
constexpr int A4Id = 9;
constexpr int LetterId = 1;

// Accepts the dialog by clicking its OK button, so that whatever hangs on the click runs as it
// does for a user. A failed assertion leaves only this helper, and its caller carries on.
void Confirm(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Ok)->click();
}

void ChoosePrinter(QPrintDialog& dialog, const QString& entry)
{
    SelectPrinter(dialog, entry);
    Confirm(dialog);
}

// The texts of the printer box in their order, without blank entries. A dialog that has no such
// box gives an empty list, which the callers' comparisons then report.
QStringList PrinterEntries(QPrintDialog& dialog)
{
    QStringList entries;
    if (auto* printers = dialog.findChild<QComboBox*>("printers"))
        for (int index = 0; index < printers->count(); ++index)
            if (!printers->itemText(index).isEmpty())
                entries << printers->itemText(index);
    return entries;
}

/// Opens the print dialog with `flags`, notes the printers that it offers, and cancels it.
QStringList OfferedPrinters(std::uint32_t flags)
{
    QStringList offered;
    ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        // Read while the dialog is still open; the list outlives it because it is captured by
        // reference.
        offered = PrinterEntries(dialog);
        dialog.reject();
    });
    CPrintInfo info;
    info.dialog.flags = flags;
    // A cancelled dialog counts as no choice: the call returns false and no printer context is
    // made.
    EXPECT_FALSE(RunPrintDialog(nullptr, info));
    EXPECT_EQ(info.dialog.printerDC, nullptr);
    return offered;
}

TEST_F(TwoQueues, EachIsListedWithItsDriverAndPort)
{
    CPrinterList list;
    ASSERT_EQ(list.EnumPrinters(PrinterEnum::Default), 2);
    for (const QString device : {"Office", "Letters"}) {
        const CPrinterRecord* record = list.FindByDevice(device);
        ASSERT_NE(record, nullptr) << qPrintable(device);
        EXPECT_EQ(record->m_strDriver, "Generic PDF Printer");
        EXPECT_EQ(record->m_strPort, "CUPS");
        // All three names have to match: the right device with another driver or another port
        // finds nothing.
        EXPECT_EQ(list.FindByNames(device, "Generic PDF Printer", "CUPS"), record);
        EXPECT_EQ(list.FindByNames(device, "Other Driver", "CUPS"), nullptr);
        EXPECT_EQ(list.FindByNames(device, "Generic PDF Printer", "LPT1:"), nullptr);
    }
    EXPECT_EQ(list.FindByDevice("Letters")->m_devMode.paper, LetterId);
    EXPECT_EQ(list.FindByDevice("Nowhere"), nullptr);

    // Both queues are this server's own.
    const std::pair<std::uint32_t, int> selections[] = {{PrinterEnum::Local, 2},
                                                        {PrinterEnum::Network, 0},
                                                        {PrinterEnum::Connections, 0},
                                                        {PrinterEnum::Default | PrinterEnum::Network, 2},
                                                        {0x002, 2}};
    // Each call returns the count of its own selection, not a running total. The last selection
    // has to find the queues, since the copy below dereferences what FindByDevice returns after
    // this loop.
    for (const auto& [selection, count] : selections)
        EXPECT_EQ(list.EnumPrinters(selection), count) << selection;

    // A record is a value: a copy outlives the list that it came from.
    const CPrinterRecord copy = *list.FindByDevice("Letters");
    // Finds no printer, as in the table above, so the context below can rest on nothing but the
    // copy.
    list.EnumPrinters(PrinterEnum::Network);
    const std::unique_ptr<CPrinterDC> context = CPrinterList::CreatePrinterContext(copy);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->DeviceName(), "Letters");
}

TEST_F(TwoQueues, TheDefaultPaperFollowsThePrintSetupAndTheDefaultMode)
{
    int id = 0;
    CSize size;
    QString name;
    int orientation = 0;
    ASSERT_TRUE(CPrinterList::GetDefaultPaper(id, size, name, orientation));
    EXPECT_EQ(id, A4Id);
    EXPECT_EQ(name, "A4 210 x 297 mm");
    // Not in the unit of GetPaper, which gives the same A4 sheet as 2100 x 2970.
    EXPECT_EQ(size, (CSize{4958, 7017}));
    EXPECT_EQ(orientation, DevMode::Portrait);
    EXPECT_TRUE(CPrinterList::IsDefaultPrinter("Office"));

    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) { ChoosePrinter(dialog, "Letters"); });
    ASSERT_TRUE(CPrinterList::ShowPrintSetup(nullptr));
    ASSERT_TRUE(CPrinterList::GetDefaultPaper(id, size, name, orientation));
    EXPECT_EQ(id, LetterId);
    EXPECT_EQ(name, "Letter 8 1/2 x 11 in");
    QString device, driver, port;
    ASSERT_TRUE(CPrinterList::GetDefaultNames(device, driver, port));
    EXPECT_EQ(device, "Letters");
    EXPECT_EQ(driver, "Generic PDF Printer");
    EXPECT_EQ(port, "CUPS");

    // The next job that asks for no printer prints across the paper, and CUPS makes the copies.
    ASSERT_TRUE(CPrinterList::SetDefaultPrinterMode(DevMode::Landscape, 0, 2));
    FaxHandler handler(WriteSampleFax("across.fxs"));
    // With no dialog to ask, the job takes its printer, orientation and copies from the defaults
    // set above.
    handler.m_job.m_bUsePrintDialog = false;
    handler.m_job.m_bShowPrintingDialog = false;
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    tool.m_strFooter = "Across";
    NotifyWindow window;
    ASSERT_TRUE(tool.Run(&window, "Across", &tool, false));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done));
    // The printed file is read further down, so the job must have reached the queue first.
    ASSERT_TRUE(server.WaitForJobs("Letters", 1));

    // Handed over across the paper, it comes out of the driver turned onto its upright sheet, twice.
    const std::vector<PrintedJob> jobs = server.PrintedJobs("Letters");
    ASSERT_EQ(jobs.size(), 1U);
    const PdfInfo submitted = ReadPdfInfo(server.SubmittedDocument(jobs[0].id));
    // Letter in points of 1/72 inch, lying on its side: 11 x 72 = 792 wide and 8.5 x 72 = 612
    // high. The paper number 0 given to SetDefaultPrinterMode has thus kept the queue's Letter
    // paper.
    EXPECT_EQ(submitted.pageSize, QSizeF(792, 612));
    EXPECT_EQ(submitted.pages, 1);
    const QString printed = server.OutputPdf("Letters");
    EXPECT_EQ(ReadPdfInfo(printed).pages, 2);
    EXPECT_EQ(ReadPdfInfo(printed).pageSize, QSizeF(612, 792));
    const std::vector<PdfWord> words = ReadPdfWords(printed);
    ASSERT_EQ(words.size(), 2U);
    for (const PdfWord& word : words) {
        EXPECT_EQ(word.text, "Across");
        // A word that reads along the line is wider than high; on the upright sheet it runs along
        // the long side, so its box is higher than wide.
        EXPECT_GT(word.box.height(), word.box.width());
    }
}

TEST(PrinterList, WithoutADefaultDestinationThereAreNoDefaults)
{
    ASSERT_TRUE(PrintServer::Get().AddQueue("Lonely"));
    // A queue alone is not enough: nothing makes Lonely the default, and any defaults of an
    // earlier test must not stand in for one.
    ResetPrinterDefaults();
    QString device, driver, port;
    EXPECT_FALSE(CPrinterList::GetDefaultNames(device, driver, port));
    int id = 0;
    CSize size;
    QString name;
    int orientation = 0;
    EXPECT_FALSE(CPrinterList::GetDefaultPaper(id, size, name, orientation));
    EXPECT_FALSE(CPrinterList::SetDefaultPrinterMode(DevMode::Landscape, A4Id, 1));
    EXPECT_FALSE(CPrinterList::IsDefaultPrinter("Lonely"));
    CPrinterList list;
    EXPECT_EQ(list.LoadPaperList(), 0);
    EXPECT_FALSE(list.GetPaper(0, id, size, name));

    // Defaults whose queue has gone make no context, and the paper's size is a stand-in.
    SetPrinterDefaults({"Gone", "Generic PDF Printer", "CUPS", {DevMode::Portrait, A4Id, {}, 1}});
    // The call fails yet still fills in the size and name, so a caller has to look at the result
    // and not at the values.
    EXPECT_FALSE(CPrinterList::GetDefaultPaper(id, size, name, orientation));
    EXPECT_EQ(size, (CSize{2700, 3200}));
    EXPECT_EQ(name, "A4 210 x 297 mm");
    // Keeps the vanished printer from becoming the default of the tests that follow.
    ResetPrinterDefaults();
}

TEST(PrinterList, PapersAreNamedByTheirNumbers)
{
    // Numbers 1 and 41 have names while their neighbours 0 and 42 do not; a negative number also
    // gets the general name.
    const std::pair<int, const char*> names[] = {
        {1, "Letter 8 1/2 x 11 in"}, {9, "A4 210 x 297 mm"},    {41, "German Legal Fanfold 8 1/2 x 13 in"},
        {0, "Custom paper size"},    {42, "Custom paper size"}, {70, "Custom paper size"},
        {256, "Custom paper size"},  {-1, "Custom paper size"}};
    for (const auto& [id, name] : names)
        EXPECT_EQ(CPrinterList::PaperName(id), name) << id;
}

TEST_F(TwoQueues, TheDefaultPrintersPapersAreListedInTenthsOfAMillimetre)
{
    CPrinterList list;
    const int count = list.LoadPaperList();
    ASSERT_GT(count, 1);
    bool foundA4 = false;
    for (int index = 0; index < count; ++index) {
        int id = 0;
        CSize size;
        QString name;
        ASSERT_TRUE(list.GetPaper(index, id, size, name));
        if (id == A4Id) {
            foundA4 = true;
            EXPECT_EQ(size, (CSize{2100, 2970}));
            EXPECT_EQ(name, "A4 210 x 297 mm");
        }
    }
    // Without this the loop would pass on a list that has no A4 at all.
    EXPECT_TRUE(foundA4);
}

TEST_F(TwoQueues, APrintToFileCarriesItsFileAndLeavesTheDefaults)
{
    const QString path = ScratchPath("chosen.pdf");
    CPrintInfo info;
    // A range other than the first-to-last one of a fresh CPrintInfo, so that its coming back
    // unchanged shows that the dialog kept it.
    info.dialog.fromPage = 2;
    info.dialog.toPage = 3;
    ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        SelectPrintToFile(dialog, path);
        Confirm(dialog);
    });
    ASSERT_TRUE(RunPrintDialog(nullptr, info));
    EXPECT_NE(info.dialog.flags & PrintDialogFlag::PrintToFile, 0U);
    EXPECT_EQ(info.dialog.outputFile, path);
    EXPECT_EQ(info.dialog.fromPage, 2U);
    EXPECT_EQ(info.dialog.toPage, 3U);
    ASSERT_NE(info.dialog.printerDC, nullptr);
    EXPECT_TRUE(info.dialog.printerDC->IsFile());
    EXPECT_EQ(info.dialog.printerDC->OutputFile(), path);
    // Choosing a queue replaces the defaults, but choosing a file must not.
    EXPECT_TRUE(CPrinterList::IsDefaultPrinter("Office"));
}

TEST(PrintDialog, OffersPrintToFileUnlessHiddenWhileAQueueExists)
{
    PrintServer& server = PrintServer::Get();
    ResetPrinterDefaults();
    const QString toFile = QStringLiteral("Print to File (PDF)");
    // With no queue on the server the hiding flag has no effect, since the dialog would otherwise
    // have nothing to offer.
    EXPECT_EQ(OfferedPrinters(PrintDialogFlag::HidePrintToFile), QStringList{toFile});

    ASSERT_TRUE(server.AddQueue("Office"));
    EXPECT_EQ(OfferedPrinters(PrintDialogFlag::HidePrintToFile), QStringList{"Office"});
    EXPECT_EQ(OfferedPrinters(0), QStringList({"Office", toFile}));
    ResetPrinterDefaults();
}

TEST_F(TwoQueues, AQueueChosenInThePrintDialogBecomesTheDefaultsWithItsCopies)
{
    CPrintInfo info;
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
        SelectPrinter(dialog, "Letters");
        auto* copies = dialog.findChild<QSpinBox*>("copies");
        ASSERT_NE(copies, nullptr);
        // Set after the printer is chosen, so the copies belong to the mode of Letters.
        copies->setValue(3);
        Confirm(dialog);
    });
    ASSERT_TRUE(RunPrintDialog(nullptr, info));
    const CPrintDialogSettings& chosen = info.dialog;
    EXPECT_EQ(chosen.device, "Letters");
    EXPECT_EQ(chosen.port, "CUPS");
    EXPECT_TRUE(chosen.outputFile.isEmpty());
    EXPECT_EQ(chosen.flags & PrintDialogFlag::PrintToFile, 0U);
    EXPECT_EQ(chosen.fromPage, FirstPrintPage);
    EXPECT_EQ(chosen.toPage, LastPrintPage);
    EXPECT_EQ(chosen.devMode.copies, 3);
    // Nobody picks a paper in the dialog; Letter comes with the chosen queue.
    EXPECT_EQ(chosen.devMode.paper, LetterId);
    ASSERT_NE(chosen.printerDC, nullptr);
    EXPECT_EQ(chosen.printerDC->DeviceName(), "Letters");
    EXPECT_EQ(chosen.printerDC->Mode(), chosen.devMode);

    const std::optional<PrinterDefaults> defaults = GetPrinterDefaults();
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->device, "Letters");
    // The whole mode is kept, so a later job without a dialog would also start from three copies.
    EXPECT_EQ(defaults->mode, chosen.devMode);
}

} // namespace
} // namespace kvx::test
