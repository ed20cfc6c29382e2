#include "print/PrintPreview.h"
#include "annot/AnnotList.h"
#include "annot/text/TextBox.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "platform/docview/Application.h"
#include "print/PrinterDefaults.h"
#include "print/setup/PageSetupDlg.h"
#include "print/setup/PagesPerSheetPicker.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/PreviewSheets.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/PrintServer.h"
#include "tests/support/TestFiles.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/ButtonScrollBar.h"
#include "view/frames/DLLScrollBar.h"
#include "view/frames/ViewFrame.h"
#include "view/mini/MiniDoc.h"
#include "view/mini/MiniFrame.h"
#include "view/mini/MiniView.h"
#include "view/views/Group3View.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QToolBar>

namespace kvx::test {
namespace {

constexpr int PageCount = 7;
/// Page k of the fax is black from its top down through k eighths of it, so each sheet shows which pages it holds.
constexpr int Eighths = 8;

/// The pages-per-sheet picker that is open, or null.
CPagesPerSheetPicker* OpenPicker()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* picker = dynamic_cast<CPagesPerSheetPicker*>(window); picker && picker->isVisible())
            return picker;
    }
    return nullptr;
}

/// The page view, which notes the print notifications that it gets.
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

/// The viewer as a host has it, with the miniature, and a queue "viewer" of the test's own as the default.
class ViewPreview : public testing::Test {
protected:
    ViewPreview()
    {
        InstallCommandTable();
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, CViewFrame, NotedView>());
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
        AddDocTemplate(std::make_unique<CMutantDocTemplate>(Str::MiniatureTemplate,
                                                            DocClasses::Of<CMiniDoc, CMiniFrame, CMiniView>()));
    }

    void SetUp() override
    {
        ASSERT_TRUE(server.AddQueue("viewer"));
        ASSERT_TRUE(server.SetDefault("viewer"));
        ResetPrinterDefaults();
    }

    void TearDown() override { ResetPrinterDefaults(); }

    /// Opens the fax in a frame of 900 by 800.
    void OpenFax(const QString& path)
    {
        auto* document = dynamic_cast<CGroup3Doc*>(viewer->OpenDocumentFile(path, true));
        ASSERT_NE(document, nullptr);
        frame = dynamic_cast<CViewFrame*>(document->GetMyDangFrame());
        view = document->FindView<NotedView>();
        ASSERT_TRUE(frame && view);
        frame->resize(900, 800);
    }

    /// Seven pages, three to a sheet in one row, with the miniature shown.
    void OpenSevenPagesThreeToASheet()
    {
        std::vector<FaxPage> pages;
        for (int page = 1; page <= PageCount; ++page)
            pages.push_back({.pixels = PagePixels(1728, 2200).Fill({0, 0, 1728, 2200 * page / Eighths})});
        ASSERT_NO_FATAL_FAILURE(OpenFax(WriteFax("seven.fax", pages)));
        Command(Cmd::ViewMiniature);
        ASSERT_NE(Miniature(), nullptr);

        ExpectDialog<CPageSetupDlg>([](CPageSetupDlg& dialog) {
            ClickButton(dialog, "Modify");
            CPagesPerSheetPicker* picker = OpenPicker();
            ASSERT_NE(picker, nullptr);
            // Past the grid's right edge it grows by columns.
            MouseDown(*picker, picker->CellRect(0, 0).Center());
            MouseMove(*picker, {picker->CellRect(0, 1).right + 2, picker->CellRect(0, 1).Center().y});
            MouseMove(*picker, picker->CellRect(0, 2).Center());
            MouseUp(*picker, picker->CellRect(0, 2).Center());
            ClickButton(dialog, "OK");
        });
        ChooseMenuItem(*frame, "File/Page Setup...");
    }

    void Command(CommandId id)
    {
        ASSERT_TRUE(view->SendCommand(id)) << id.Value();
        ProcessEvents();
    }

    [[nodiscard]] static QWidget* Miniature()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (dynamic_cast<CMiniFrame*>(window) && !window->isHidden())
                return window;
        }
        return nullptr;
    }

    [[nodiscard]] CPrintPreviewView* Preview() const
    {
        return qobject_cast<CPrintPreviewView*>(frame->GetActiveView());
    }

    /// The share of black in the middle of each third of the sheet in sight, left to right: the margins keep the
    /// cells from lying exactly on the paper's thirds.
    [[nodiscard]] std::array<double, 3> ThirdsInSight() const
    {
        ProcessEvents();
        const QImage sheet = SheetInSight(*Preview()->GetPreviewWidget());
        std::array<double, 3> shares{};
        for (int third = 0; third < 3; ++third)
            shares[third] = DarkShare(sheet, (third + 0.2) / 3, (third + 0.8) / 3);
        return shares;
    }

    /// Each third shows page `pages[i]`, none where it is 0, as the shares of page 1 in `unit` go.
    static void ExpectPagesInThirds(const std::array<double, 3>& shares, double unit, const std::array<int, 3>& pages)
    {
        for (int third = 0; third < 3; ++third) {
            const double expected = unit * pages[third];
            EXPECT_NEAR(shares[third], expected, 0.1 * expected) << "third " << third;
        }
    }

    [[nodiscard]] std::vector<QToolBar*> ShownToolBars() const
    {
        std::vector<QToolBar*> shown;
        for (QToolBar* bar : frame->findChildren<QToolBar*>()) {
            if (!bar->isHidden() && bar->objectName() != "PreviewToolBar")
                shown.push_back(bar);
        }
        return shown;
    }

    /// `message` is what the status bar says.
    void ExpectPageViewBack(const std::vector<QToolBar*>& toolBars, const QString& message = "Ready") const
    {
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->GetActiveView(), view.data());
        EXPECT_FALSE(frame->menuBar()->isHidden());
        EXPECT_EQ(ShownToolBars(), toolBars);
        EXPECT_FALSE(frame->GetDLLScrollBar()->isHidden());
        EXPECT_FALSE(frame->GetButtonScrollBar()->isHidden());
        EXPECT_NE(Miniature(), nullptr);
        EXPECT_EQ(frame->GetStatusBar()->currentMessage(), message);
    }

    PrintServer& server = PrintServer::Get();
    CWinApp app;
    CMutantDocTemplate* viewer = nullptr;
    QPointer<CViewFrame> frame;
    QPointer<NotedView> view;
};

TEST_F(ViewPreview, SevenPagesThreeToASheetShowThreeSheetsInTheFrameAndTheCloseButtonOrBoxBringsThePageViewBack)
{
    OpenSevenPagesThreeToASheet();
    const std::vector<QToolBar*> toolBars = ShownToolBars();
    ASSERT_FALSE(toolBars.empty());

    const std::function<void()> closings[] = {[this] { ClickButton(*frame, "Close"); },
                                              [this] { EXPECT_FALSE(frame->close()); }};
    for (const std::function<void()>& close : closings) {
        Command(Cmd::FilePrintPreview);
        ASSERT_NE(Preview(), nullptr);
        EXPECT_TRUE(frame->menuBar()->isHidden());
        EXPECT_TRUE(ShownToolBars().empty());
        EXPECT_TRUE(frame->GetDLLScrollBar()->isHidden());
        EXPECT_TRUE(frame->GetButtonScrollBar()->isHidden());
        EXPECT_EQ(Miniature(), nullptr);
        EXPECT_FALSE(frame->GetStatusBar()->isHidden());
        ASSERT_EQ(Preview()->GetSheetCount(), 3);

        // Pages 1 to 3 side by side, left to right, each in its own proportions.
        const std::array<double, 3> first = ThirdsInSight();
        const double unit = first[0];
        ASSERT_GT(unit, 0.01);
        ExpectPagesInThirds(first, unit, {1, 2, 3});
        ClickButton(*frame, "Next Page");
        const std::array<double, 3> second = ThirdsInSight();
        ExpectPagesInThirds(second, unit, {4, 5, 6});
        // The last sheet holds page 7 alone.
        ClickButton(*frame, "Next Page");
        ExpectPagesInThirds(ThirdsInSight(), unit, {7, 0, 0});
        ClickButton(*frame, "Prev Page");
        EXPECT_EQ(ThirdsInSight(), second);

        close();
        ProcessEvents();
        ExpectPageViewBack(toolBars);
    }
}

TEST_F(ViewPreview, PrintClosesThePreviewAndOpensThePrintDialogWhoseCancelPrintsNothing)
{
    OpenSevenPagesThreeToASheet();
    const std::vector<QToolBar*> toolBars = ShownToolBars();
    Command(Cmd::FilePrintPreview);
    ASSERT_NE(Preview(), nullptr);

    bool previewWasClosed = false;
    ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        previewWasClosed = frame->GetActiveView() == view.data() && !frame->menuBar()->isHidden();
        dialog.reject();
    });
    ClickButton(*frame, "Print");
    EXPECT_TRUE(previewWasClosed);
    EXPECT_EQ(view->received, (std::vector<Notification>{{PrintNotify::Failed, 0}}));
    EXPECT_EQ(server.JobCount("viewer"), 0);
    // The end of the job empties the message pane.
    ExpectPageViewBack(toolBars, "");
}

TEST_F(ViewPreview, WithNoQueueAtAllThePrinterIsAskedForOnceThroughThePrintDialog)
{
    OpenSevenPagesThreeToASheet();
    server.RemoveQueues();
    ResetPrinterDefaults();
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
        SelectPrintToFile(dialog, ScratchPath("preview.pdf"));
        PrintFrom(dialog);
    });
    Command(Cmd::FilePrintPreview);
    ASSERT_NE(Preview(), nullptr);
    ASSERT_EQ(Preview()->GetSheetCount(), 3);
    // Every sheet was drawn, and none asked again: a second dialog would fail the test.
    ClickButton(*frame, "Next Page");
    ClickButton(*frame, "Next Page");
    EXPECT_GT(ThirdsInSight()[0], 0.01);
    ClickButton(*frame, "Close");
    // The preview writes nothing.
    EXPECT_FALSE(QFile::exists(ScratchPath("preview.pdf")));
}

TEST_F(ViewPreview, AFileDroppedOnTheFrameDuringThePreviewIsRefusedAndOpensOnceItIsClosed)
{
    OpenSevenPagesThreeToASheet();
    auto* document = dynamic_cast<CGroup3Doc*>(view->GetDocument());
    ASSERT_NE(document, nullptr);
    const QString other = WriteSampleFax("other.fxs", 2);
    Command(Cmd::FilePrintPreview);
    ASSERT_NE(Preview(), nullptr);

    // The sheets shown are those that Print prints, so the fax under them stays.
    EXPECT_FALSE(DropFiles(*frame, {other}));
    EXPECT_EQ(document->GetTotalPages(), PageCount);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->GetSheetCount(), 3);

    ClickButton(*frame, "Close");
    ProcessEvents();
    EXPECT_TRUE(DropFiles(*frame, {other}));
    EXPECT_EQ(document->GetTotalPages(), 2);
}

TEST_F(ViewPreview, APageToASheetSitsAtTheSheetsTopWithItsObjectsWhateverThePageSetupSays)
{
    // A short page: black bands mark its top and bottom, and its saved text box lies between them, on white.
    constexpr CSize Page{1728, 1200};
    constexpr CRect Box{300, 500, 1500, 800};
    CAnnotList layer;
    layer.Emplace<CTextBox>(Box, nullptr).SetText("LATE");
    const PagePixels pixels = PagePixels(Page.cx, Page.cy).Fill({0, 0, Page.cx, 100}).Fill({0, 1100, Page.cx, Page.cy});
    const QString fax = WriteFax("one.fxs", {FaxPage{.pixels = pixels, .recordCount = 1, .records = RecordsOf(layer)}});
    ASSERT_NO_FATAL_FAILURE(OpenFax(fax));
    // With no Page Setup yet there is one page to a sheet, and objects are off.

    Command(Cmd::FilePrintPreview);
    ASSERT_NE(Preview(), nullptr);
    ASSERT_EQ(Preview()->GetSheetCount(), 1);
    ProcessEvents();
    const QImage sheet = SheetInSight(*Preview()->GetPreviewWidget());
    ASSERT_FALSE(sheet.isNull());
    const auto darkIn = [&sheet](int top, int bottom) {
        return DarkShare(sheet.copy(0, top, sheet.width(), bottom - top));
    };
    std::vector<int> darkRows;
    for (int y = 0; y < sheet.height(); ++y) {
        if (darkIn(y, y + 1) > 0)
            darkRows.push_back(y);
    }
    ASSERT_FALSE(darkRows.empty());
    // What the page leaves of the sheet lies below it, not above and below.
    const int above = darkRows.front();
    const int below = sheet.height() - 1 - darkRows.back();
    EXPECT_LT(above * 3, below);
    // The text box is drawn where it lies on the page, and nothing else is between the bands.
    const int height = darkRows.back() - darkRows.front();
    const auto row = [&](int pageY) { return above + height * pageY / Page.cy; };
    EXPECT_GT(darkIn(row(Box.top), row(Box.bottom)), 0);
    EXPECT_EQ(darkIn(row(100) + 2, row(Box.top) - 2), 0);
    EXPECT_EQ(darkIn(row(Box.bottom) + 2, row(1100) - 2), 0);
}

TEST_F(ViewPreview, OnABlankViewerPrintPreviewIsDisabled)
{
    CFrameWnd* blank = viewer->CreateNewFrame(*viewer->CreateNewDocument());
    ASSERT_NE(blank, nullptr);
    blank->InitialUpdateFrame(true);
    auto* page = blank->GetActiveDocument()->FindView<NotedView>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->QueryCommand(Cmd::FilePrintPreview).IsEnabled());
    EXPECT_FALSE(page->SendCommand(Cmd::FilePrintPreview));
    EXPECT_EQ(blank->GetActiveView(), page);
}

} // namespace
} // namespace kvx::test

namespace kvx::test {
namespace {

/// Counts the showing and hiding of an area's scroll bars and, past a bound, keeps them shown, so that a loop of them
/// ends and the test can fail.
class ScrollBarFlips : public QObject {
public:
    explicit ScrollBarFlips(QAbstractScrollArea& area) : m_area(area)
    {
        area.verticalScrollBar()->installEventFilter(this);
        area.horizontalScrollBar()->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && ++count == Bound) {
            m_area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m_area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        return false;
    }

private:
    static constexpr int Bound = 100;
    QAbstractScrollArea& m_area;
};

TEST_F(ViewPreview, FittedSheetsSettleAtEverySizeOfTheWindow)
{
    // Three sheets two a row, in a narrow window: the rows' height, and so the vertical scroll bar, depends on the
    // width that the bar leaves, which once flipped the bar for ever and hung the program.
    ASSERT_NO_FATAL_FAILURE(OpenFax(WriteSampleFax("three.fxs", 3)));
    Command(Cmd::FilePrintPreview);
    ASSERT_NE(Preview(), nullptr);
    for (const char* layout : {"Two Page", "One Page"}) {
        SCOPED_TRACE(layout);
        // Where the whole bar shows.
        frame->resize(900, 800);
        ProcessEvents();
        ClickButton(*frame, layout);
        auto* sheets = Preview()->GetPreviewWidget()->findChild<QAbstractScrollArea*>();
        ASSERT_NE(sheets, nullptr);
        ScrollBarFlips flips(*sheets);
        for (int width = 260; width <= 340; width += 4) {
            for (int height = 350; height <= 500; height += 25) {
                frame->resize(width, height);
                flips.count = 0;
                ProcessEvents();
                ASSERT_LE(flips.count, 2) << width << " x " << height;
            }
        }
    }
}

} // namespace
} // namespace kvx::test
