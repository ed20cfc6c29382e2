#include "annot/shapes/Box.h"
#include "annot/text/TextBox.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/tiff/TIFFile.h"
#include "platform/docview/Application.h"
#include "platform/window/CommandAction.h"
#include "print/PrinterDefaults.h"
#include "print/PrintingDialog.h"
#include "print/setup/PageSetupDlg.h"
#include "print/setup/PagesPerSheetPicker.h"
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

#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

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

/// Whether a label of `window` that the user can see reads `text`.
bool ShowsLabel(QWidget& window, const QString& text)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    return std::ranges::any_of(
        labels, [&](const QLabel* label) { return label->isVisibleTo(&window) && label->text() == text; });
}

/// The pages-per-sheet picker that is open, or null.
CPagesPerSheetPicker* OpenPicker()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* picker = dynamic_cast<CPagesPerSheetPicker*>(window); picker && picker->isVisible())
            return picker;
    }
    return nullptr;
}

/// A page of fax width with black where `black` says, and white elsewhere.
PagePixels BlockPage(const CRect& black)
{
    return PagePixels(1728, 2200).Fill(black);
}

QString WriteTiffPage(const QString& name, const PagePixels& pixels)
{
    CBlockList pool;
    const CDLImageList image = pixels.ToBands(pool);
    QString path = ScratchPath(name);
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

    CGroup3Doc& Open(const std::optional<PathOrList>& source)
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
        ExpectDialog<QPrintDialog>([queue](QPrintDialog& dialog) {
            SelectPrinter(dialog, queue);
            PrintFrom(dialog);
        });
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

    /// The command toolbar's Print button, brought up to date as on idle.
    [[nodiscard]] QToolButton* PrintButton() const
    {
        frame->OnIdleUpdateCmdUI();
        QToolBar* bar = frame->FindToolBar(Str::CommandToolbar);
        if (!bar)
            return nullptr;
        for (QAction* action : bar->actions()) {
            if (auto* command = qobject_cast<CCommandAction*>(action); command && command->Id() == Cmd::FilePrint)
                return qobject_cast<QToolButton*>(bar->widgetForAction(action));
        }
        return nullptr;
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

    ExpectDialog<CPageSetupDlg>([](CPageSetupDlg& dialog) {
        ClickButton(dialog, "Modify");
        CPagesPerSheetPicker* picker = OpenPicker();
        ASSERT_NE(picker, nullptr);
        Drag(*picker, {picker->CellRect(0, 0).Center(), picker->CellRect(0, 1).Center()});
        EXPECT_TRUE(ShowsLabel(dialog, "1x2"));
        ClickButton(dialog, "Borders around images");
        ClickButton(dialog, "Print annotations");
        ClickButton(dialog, "OK");
    });
    ChooseMenuItem(*frame, "File/Page Setup...");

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

/// The bounds of the ink on a rendered sheet, or an empty rectangle.
QRect InkBounds(const QImage& sheet)
{
    QRect bounds;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            if (IsInk(sheet, x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST_F(ViewPrint, TurnedPagesPrintAsShownAndADamagedPageAsAnEmptyFramedCell)
{
    // Each page has its black in the top left corner and a black box object near its bottom left.
    CAnnotList layer;
    layer.Emplace<CBox>(CRect{200, 1500, 700, 1700}, nullptr, LineCode::Single, Border::Square, Shade::Black);
    const FaxPage page{.pixels = BlockPage({100, 100, 600, 500}), .recordCount = 1, .records = RecordsOf(layer)};
    const QString fax = WriteFax("turns.fxs", {page, page});
    const QString damaged = WriteTextFile("damaged.fxs", "plain words, no fax");
    CGroup3Doc& document = Open(PathOrList(FileSet{{FileSetType::Fax, fax}, {FileSetType::LaterFax, damaged}}));
    ASSERT_EQ(document.GetTotalPages(), 3);

    // The first page is turned a quarter right and saved, the second a quarter left and kept as it is shown.
    ASSERT_TRUE(frame->SendCommand(Cmd::RotateRight));
    ASSERT_TRUE(frame->SendCommand(Cmd::FileSave));
    ASSERT_TRUE(frame->SendCommand(Cmd::PageNext));
    ASSERT_TRUE(frame->SendCommand(Cmd::RotateLeft));
    ProcessEvents();
    ASSERT_TRUE(document.GetCurrentPage()->IsModified());
    const Bytes saved = ReadFile(fax);

    ExpectDialog<CPageSetupDlg>([](CPageSetupDlg& dialog) {
        ClickButton(dialog, "Borders around images");
        ClickButton(dialog, "Print annotations");
        ClickButton(dialog, "OK");
    });
    ChooseMenuItem(*frame, "File/Page Setup...");
    ExpectPrintDialog();
    ExpectPrintingDialog();
    ExpectMessageBox("Error reading image file.");
    Activate(*view);
    PressKey(*view, Qt::CTRL | Qt::Key_P);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(view->received, PagesThen(1, 3, PrintNotify::Done));

    ASSERT_TRUE(server.WaitForJobs("viewer", 1));
    ASSERT_EQ(ReadPdfInfo(server.OutputPdf("viewer")).pages, 3);
    // A page turned a quarter is 2208 wide, its old height made a multiple of 32, and 1728 high. Right, a point
    // (x, y) goes to (2199 - y, x); left, to (y, 1727 - x).
    const CSize turned{2208, 1728};
    const struct {
        const char* name;
        CRect block;
        CRect box;
    } pages[] = {{"turned right and saved", {1700, 100, 2100, 600}, {500, 200, 700, 700}},
                 {"turned left and not saved", {100, 1128, 500, 1628}, {1500, 1028, 1700, 1528}}};
    for (int sheet = 0; sheet < 2; ++sheet) {
        SCOPED_TRACE(pages[sheet].name);
        // The frame around the sheet's one page is the outermost ink.
        const QImage image = Sheet(sheet + 1);
        const QRect picture = InkBounds(image);
        ASSERT_FALSE(picture.isEmpty());
        EXPECT_NEAR(double(picture.width()) / picture.height(), double(turned.cx) / turned.cy, 0.05);
        EXPECT_GT(InkIn(image, picture, turned, pages[sheet].block.Inflated(-40, -40)), 0.95);
        EXPECT_GT(InkIn(image, picture, turned, pages[sheet].box.Inflated(-40, -40)), 0.95);
        // The page sits at the top of the sheet's one cell.
        EXPECT_LT(picture.top(), image.height() / 10);
    }
    // Where the box was before the turn, the first page is white.
    const QImage first = Sheet(1);
    EXPECT_LT(InkIn(first, InkBounds(first), turned, CRect{240, 1540, 660, 1660}), 0.05);

    // The damaged page's cell is framed and empty.
    const QImage last = Sheet(3);
    const QRect frameBounds = InkBounds(last);
    EXPECT_GT(frameBounds.width(), last.width() * 8 / 10);
    EXPECT_GT(frameBounds.height(), last.height() * 8 / 10);
    EXPECT_TRUE(InkBounds(last.copy(frameBounds.adjusted(3, 3, -3, -3))).isEmpty());

    // Printing saved nothing: the second page is still turned in the view only.
    EXPECT_EQ(ReadFile(fax), saved);
    EXPECT_TRUE(document.GetCurrentPage()->IsModified());
    EXPECT_EQ(document.GetCurrentPage()->GetPageSize(), turned);
}

TEST_F(ViewPrint, ABlankViewerSetsUpPagesButPrintsNothingAndTheTemplatesPrintRunsTheViewsPrint)
{
    EXPECT_FALSE(viewer->PrintDocumentFile()) << "without a frame";
    CGroup3Doc& blank = Open(std::nullopt);
    ASSERT_TRUE(blank.IsEmpty());
    EXPECT_FALSE(frame->QueryCommand(Cmd::FilePrint).IsEnabled());
    ASSERT_NE(PrintButton(), nullptr);
    EXPECT_FALSE(PrintButton()->isEnabled());
    EXPECT_FALSE(viewer->PrintDocumentFile());
    ExpectDialog<CPageSetupDlg>([](CPageSetupDlg& dialog) { ClickButton(dialog, "Cancel"); });
    ChooseMenuItem(*frame, "File/Page Setup...");

    Open(PathOrList(WriteSampleFax("two.fxs", 2)));
    ASSERT_TRUE(PrintButton()->isEnabled());
    // Cancel in the print dialog ends the job as failed.
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    Click(*PrintButton(), {4, 4});
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(view->received, PagesThen(1, 0, PrintNotify::Failed));

    view->received.clear();
    ExpectPrintDialog();
    ExpectPrintingDialog();
    EXPECT_TRUE(viewer->PrintDocumentFile());
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(view->received, PagesThen(1, 2, PrintNotify::Done));
    ASSERT_TRUE(server.WaitForJobs("viewer", 1));
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("viewer")).pages, 2);
    EXPECT_EQ(server.JobCount("viewer"), 1);
}

} // namespace
} // namespace kvx::test
