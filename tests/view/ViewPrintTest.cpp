#include "annot/text/TextBox.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/tiff/TIFFile.h"
#include "platform/docview/Application.h"
#include "print/PrintTool.h"
#include "print/PrinterDefaults.h"
#include "print/PrintingDialog.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/PrintServer.h"
#include "tests/support/TestFiles.h"
#include "view/frames/ViewFrame.h"
#include "view/views/Group3View.h"

#include <QPrintDialog>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

/// The viewer's page view, which notes the print notifications that it gets.
class NotedView : public CGroup3View {
public:
    std::vector<Notification> received;

protected:
    int OnKvxPrintNotify(std::uint32_t code, std::uint32_t page) override
    {
        received.emplace_back(code, page);
        return CGroup3View::OnKvxPrintNotify(code, page);
    }
};

/// A page of fax width with black where `black` says, and white elsewhere.
PagePixels BlockPage(const CRect& black)
{
    return PagePixels(1728, 2200).Fill(black);
}

QString WriteTiffPage(const QString& name, const PagePixels& pixels)
{
    CBlockList pool;
    const CDLImageList image = pixels.ToBands(pool);
    const QString path = ScratchPath(name);
    EXPECT_EQ(TIFFile(path).CreateWithPage({image}), PageResult::Ok);
    return path;
}

/// The viewer as a host has it, printing to a queue "viewer" of the test's own, the default one.
class ViewPrint : public testing::Test {
protected:
    ViewPrint()
    {
        InstallCommandTable();
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, CViewFrame, NotedView>());
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
    }

    void SetUp() override
    {
        ASSERT_TRUE(server.AddQueue("viewer"));
        ASSERT_TRUE(server.SetDefault("viewer"));
        ResetPrinterDefaults();
    }

    void TearDown() override { ResetPrinterDefaults(); }

    CGroup3Doc& Open(const PathOrList& source)
    {
        auto* document = dynamic_cast<CGroup3Doc*>(viewer->OpenDocumentFile(source, true));
        if (!document)
            throw std::runtime_error("The viewer opened no document");
        frame = dynamic_cast<CViewFrame*>(document->GetMyDangFrame());
        view = document->FindView<NotedView>();
        if (!frame || !view)
            throw std::runtime_error("The viewer has no frame or view");
        ProcessEvents();
        return *document;
    }

    /// The next print dialog prints on the queue.
    static void ExpectPrintDialog(const QString& queue = "viewer")
    {
        ExpectDialog<QPrintDialog>([queue](QPrintDialog& dialog) { PrintOn(dialog, queue); });
    }

    /// The printing dialog that the run shows: its status lines are noted in `printingTexts` whenever the run lets
    /// events through.
    void ExpectPrintingDialog()
    {
        ExpectSelfClosingDialog([this](QDialog& dialog) {
            auto* printing = qobject_cast<CPrintingDialog*>(&dialog);
            ASSERT_NE(printing, nullptr) << "not the printing dialog";
            auto* watch = new QTimer(printing);
            QObject::connect(watch, &QTimer::timeout, [this, printing] {
                const QString text = printing->StatusText();
                if (!text.isEmpty() && (printingTexts.isEmpty() || printingTexts.back() != text))
                    printingTexts << text;
            });
            watch->start(0);
        });
    }

    /// Waits for the job's last notification.
    [[nodiscard]] bool WaitForEnd() const
    {
        return QTest::qWaitFor(
            [this] { return !view->received.empty() && view->received.back().first != PrintNotify::PagePrinted; },
            PatienceMilliseconds);
    }

    /// Sheet `sheet` of the queue's last job at 50 pixels an inch.
    [[nodiscard]] QImage Sheet(int sheet) const
    {
        return RenderPdfPage(server.OutputPdf("viewer"), sheet, SheetPixelsPerInch);
    }

    static constexpr int SheetPixelsPerInch = 50;

    PrintServer& server = PrintServer::Get();
    CWinApp app;
    CMutantDocTemplate* viewer = nullptr;
    CViewFrame* frame = nullptr;
    QPointer<NotedView> view;
    QStringList printingTexts;
};

/// The share of ink in the part of `picture`, a page's printed image, that `area` is of a page of `page` pixels.
double InkIn(const QImage& sheet, const QRect& picture, CSize page, const CRect& area)
{
    const QRect inside = picture.adjusted(2, 2, -2, -2);
    const auto x = [&](int pageX) { return inside.left() + pageX * inside.width() / page.cx; };
    const auto y = [&](int pageY) { return inside.top() + pageY * inside.height() / page.cy; };
    int ink = 0;
    int all = 0;
    for (int row = y(area.top); row < y(area.bottom); ++row) {
        for (int column = x(area.left); column < x(area.right); ++column, ++all)
            ink += IsInk(sheet, column, row) ? 1 : 0;
    }
    return all == 0 ? 0.0 : double(ink) / all;
}

TEST_F(ViewPrint, AFaxAndTiffPagesPrintTwoToASheetFromTheDocumentWithTheirObjectsAndLeaveTheFilesAlone)
{
    // Page 2 of the fax holds a saved text box, and is never shown.
    CAnnotList layer;
    layer.Emplace<CTextBox>(CRect{300, 900, 1500, 1200}, nullptr).SetText("LATE");
    const QString fax =
        WriteFax("two.fxs",
                 {FaxPage{.pixels = PagePixels::Sample(0, 1728, 2200)},
                  FaxPage{.pixels = PagePixels::Sample(1, 1728, 2200), .recordCount = 1, .records = RecordsOf(layer)}});
    // Each TIFF page has its black in another corner; the module reads TIFF files of one page.
    const CRect blocks[] = {{100, 100, 700, 800}, {1000, 1300, 1600, 2100}, {1000, 100, 1600, 800}};
    QStringList tiffs;
    for (int page = 0; page < 3; ++page)
        tiffs << WriteTiffPage(QString("page%1.tif").arg(page + 1), BlockPage(blocks[page]));
    QStringList files = tiffs;
    files.prepend(fax);
    std::vector<Bytes> before;
    for (const QString& file : files)
        before.push_back(ReadFile(file));

    CGroup3Doc& document = Open(PathOrList(FileSet{{FileSetType::Fax, fax},
                                                   {FileSetType::LaterFax, tiffs[0]},
                                                   {FileSetType::LaterFax, tiffs[1]},
                                                   {FileSetType::LaterFax, tiffs[2]}}));
    ASSERT_EQ(document.GetTotalPages(), 5);

    // A cancelled print dialog prints nothing and fails the job.
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    ChooseMenuItem(*frame, "File/Print...");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(view->received, PagesThen(1, 0, PrintNotify::Failed));
    EXPECT_EQ(server.JobCount("viewer"), 0);

    CPrintTool* tool = view->GetPrintTool();
    ASSERT_NE(tool, nullptr);
    tool->m_nRows = 1;
    tool->m_nColumns = 2;
    tool->m_bBorders = true;
    tool->m_bAnnotations = true;

    view->received.clear();
    ExpectPrintDialog();
    ExpectPrintingDialog();
    ChooseMenuItem(*frame, "File/Print...");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(view->received, PagesThen(1, 5, PrintNotify::Done));
    EXPECT_EQ(printingTexts, (QStringList{"Printing page 1", "Printing page 2", "Printing page 3"}));
    EXPECT_TRUE(frame->statusBar()->currentMessage().isEmpty()) << qPrintable(frame->statusBar()->currentMessage());

    ASSERT_TRUE(server.WaitForJobs("viewer", 1));
    const QString pdf = server.OutputPdf("viewer");
    const PdfInfo info = ReadPdfInfo(pdf);
    ASSERT_EQ(info.pages, 3);
    std::vector<std::vector<QRect>> pictures;
    std::vector<QImage> sheets;
    for (int sheet = 1; sheet <= 3; ++sheet) {
        sheets.push_back(Sheet(sheet));
        ASSERT_FALSE(sheets.back().isNull());
        pictures.push_back(FramedPictures(sheets.back(), 0));
        ASSERT_EQ(pictures.back().size(), sheet < 3 ? 2U : 1U) << "on sheet " << sheet;
    }
    // The TIFF pages are pages 3 to 5: the right and left of sheet 2, then sheet 3.
    const std::pair<int, int> tiffPlaces[] = {{1, 0}, {1, 1}, {2, 0}};
    for (int page = 0; page < 3; ++page) {
        const auto [sheet, cell] = tiffPlaces[page];
        const QRect& picture = pictures[sheet][cell];
        // A page in a cell of half the sheet's width keeps its proportions.
        EXPECT_NEAR(double(picture.height()) / picture.width(), 2200.0 / 1728, 0.05) << "TIFF page " << page + 1;
        EXPECT_GT(InkIn(sheets[sheet], picture, {1728, 2200}, blocks[page].Inflated(-60, -60)), 0.95)
            << "TIFF page " << page + 1;
        // The other blocks' places are white on this page.
        for (int other = 0; other < 3; ++other) {
            if (other != page) {
                EXPECT_LT(InkIn(sheets[sheet], picture, {1728, 2200}, blocks[other].Inflated(-60, -60)), 0.05)
                    << "TIFF page " << page + 1 << " at block " << other + 1;
            }
        }
    }

    std::vector<PdfWord> late;
    for (const PdfWord& word : ReadPdfWords(pdf)) {
        if (word.text == "LATE")
            late.push_back(word);
    }
    ASSERT_EQ(late.size(), 1U);
    EXPECT_EQ(late[0].page, 1);
    EXPECT_GT(late[0].box.left(), info.pageSize.width() / 2);

    EXPECT_EQ(document.GetCurrentPageNumber(), 0);
    EXPECT_FALSE(document.GetPage(1)->HasImage()) << "the page that was never shown is let go again";
    for (std::size_t file = 0; file < before.size(); ++file)
        EXPECT_EQ(ReadFile(files[static_cast<qsizetype>(file)]), before[file]) << qPrintable(files[file]);
}

} // namespace
} // namespace kvx::test
