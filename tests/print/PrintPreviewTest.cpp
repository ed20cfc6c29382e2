#include "print/PrintPreview.h"
#include "platform/docview/Application.h"
#include "platform/docview/DocTemplate.h"
#include "platform/gdi/DC.h"
#include "platform/window/Accelerators.h"
#include "platform/window/CommandAction.h"
#include "platform/window/Messaging.h"
#include "print/PrintableView.h"
#include "res/Commands.h"
#include "tests/print/PrintRuns.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/PreviewSheets.h"

#include <QAbstractScrollArea>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QToolBar>

namespace kvx::test {
namespace {

/// Sheet n of the view is black from its top down through n quarters of its printable area.
constexpr int Quarters = 4;

/// A view of a few sheets that says what the preview asks of it.
class SheetView : public CView, public IPrintableView {
public:
    SheetView()
    {
        MapCommand(Cmd::FilePrint, [this] { ++printCommands; });
    }

    using CView::OnPrepareDC;

    bool OnPreparePrinting(CPrintInfo& info) override
    {
        calls.push_back("prepare");
        info.dialog.maxPage = sheets;
        return printerFound && DoPreparePrinting(*this, info);
    }
    void OnBeginPrinting(CDC&, CPrintInfo&) override { calls.push_back("begin"); }
    void OnPrepareDC(CDC& dc, CPrintInfo&) override
    {
        dc.SetWindowExt({Quarters, Quarters});
        dc.SetViewportExt(dc.DeviceSize());
    }
    void OnPrint(CDC& dc, CPrintInfo& info) override
    {
        calls.push_back("sheet " + std::to_string(info.currentPage));
        drawRects.push_back(info.drawRect);
        const int quarters = static_cast<int>(info.currentPage);
        dc.FillSolidRect({0, 0, Quarters, quarters}, Color::Black);
    }
    void OnEndPrinting(CDC&, CPrintInfo&) override { calls.push_back("end"); }
    void OnEndPrintPreview(CDC&, CPrintInfo&, CPoint, CPrintPreviewView& preview) override
    {
        calls.push_back("end preview");
        EndPrintPreview(*this, preview);
    }

    unsigned sheets = 3;
    bool printerFound = true;
    int printCommands = 0;
    std::vector<std::string> calls;
    std::vector<CRect> drawRects;

protected:
    void OnDraw(CDC& dc) override { dc.FillSolidRect(dc.GetClipBox(), Color::White); }
};

/// A frame with a menu, a tool bar that is shown, one that is hidden, and a status bar.
class MenuFrame : public CFrameWnd {
public:
    QToolBar* shownBar = nullptr;
    QToolBar* hiddenBar = nullptr;
    int saveCommands = 0;

protected:
    bool OnCreate() override
    {
        const std::vector<MenuItem> menus{{.text = "&File", .items = {{Cmd::FilePrint}}}};
        SetMenu(menus);
        shownBar = addToolBar("Shown");
        shownBar->addAction(new CCommandAction(Cmd::FilePrint, shownBar));
        hiddenBar = addToolBar("Hidden");
        hiddenBar->hide();
        statusBar()->showMessage("Ready");
        const Accelerator keys[] = {{Qt::CTRL | Qt::Key_S, Cmd::FileSave}};
        SetAccelerators(*this, keys);
        MapCommand(Cmd::FileSave, [this] { ++saveCommands; });
        return true;
    }
};

class PrintPreview : public FaxQueueTest {
protected:
    void SetUp() override
    {
        FaxQueueTest::SetUp();
        InstallCommandTable();
        frame = dynamic_cast<MenuFrame*>(docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument()));
        ASSERT_NE(frame, nullptr);
        frame->resize(700, 800);
        frame->InitialUpdateFrame(true);
        view = frame->GetActiveDocument()->FindView<SheetView>();
        ASSERT_NE(view, nullptr);
        ProcessEvents();
    }

    /// Starts the preview of the view, and lets the frame show it.
    void Start(CView& previewed)
    {
        StartPrintPreview(previewed);
        ProcessEvents();
    }

    [[nodiscard]] CPrintPreviewView* Preview() const
    {
        return qobject_cast<CPrintPreviewView*>(frame->GetActiveView());
    }

    /// The share of the sheet in sight that is black.
    [[nodiscard]] double BlackOfSheetInSight() const
    {
        ProcessEvents();
        return DarkShare(SheetInSight(*Preview()->GetPreviewWidget()));
    }

    [[nodiscard]] QStringList BarTexts() const
    {
        QStringList texts;
        for (QAction* action : Preview()->GetToolBar()->actions())
            texts.append(action->text());
        return texts;
    }

    [[nodiscard]] bool IsEnabled(CommandId id) const
    {
        for (QAction* action : Preview()->GetToolBar()->actions()) {
            if (auto* command = qobject_cast<CCommandAction*>(action); command && command->Id() == id)
                return command->isEnabled();
        }
        ADD_FAILURE() << "No button " << id.Value();
        return false;
    }

    void ExpectFrameAsBefore() const
    {
        EXPECT_EQ(frame->GetActiveView(), view.data());
        EXPECT_FALSE(frame->IsInPreviewMode());
        EXPECT_FALSE(frame->menuBar()->isHidden());
        EXPECT_FALSE(frame->shownBar->isHidden());
        EXPECT_TRUE(frame->hiddenBar->isHidden());
        for (const CPrintPreviewView* preview : frame->findChildren<CPrintPreviewView*>())
            EXPECT_TRUE(preview->IsDestroyed());
        for (const QToolBar* bar : frame->findChildren<QToolBar*>("PreviewToolBar"))
            EXPECT_TRUE(bar->isHidden());
    }

    CWinApp app;
    CDocTemplate docTemplate{"Sheets", DocClasses::Of<CDocument, MenuFrame, SheetView>()};
    QPointer<MenuFrame> frame;
    QPointer<SheetView> view;
};

TEST_F(PrintPreview, ShowsEachSheetOnceInTheFramesPlaceOfTheViewAndGivesTheFrameBackAsItWas)
{
    Start(*view);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_TRUE(frame->IsInPreviewMode());
    EXPECT_TRUE(frame->menuBar()->isHidden());
    EXPECT_TRUE(frame->shownBar->isHidden());
    EXPECT_FALSE(frame->statusBar()->isHidden());
    EXPECT_EQ(BarTexts(),
              (QStringList{"&Print...", "&Next Page", "Pre&v Page", "&Two Page", "Zoom &In", "Zoom &Out", "&Close"}));

    // One call for each sheet, on the printable area in the view's own units.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"prepare", "begin", "sheet 1", "sheet 2", "sheet 3"}));
    for (const CRect& rect : view->drawRects)
        EXPECT_EQ(rect, (CRect{0, 0, Quarters, Quarters}));
    EXPECT_EQ(Preview()->GetSheetCount(), 3);

    // What the user sees is the sheet that the buttons name.
    // The paper's margins are white, so the shares go as 1, 2 and 3.
    const double first = BlackOfSheetInSight();
    EXPECT_GT(first, 0.15);
    EXPECT_FALSE(IsEnabled(Cmd::PreviewPrev));
    ClickButton(*frame, "Next Page");
    const double second = BlackOfSheetInSight();
    EXPECT_NEAR(second / first, 2, 0.1);
    ClickButton(*frame, "Next Page");
    EXPECT_NEAR(BlackOfSheetInSight() / first, 3, 0.15);
    EXPECT_FALSE(IsEnabled(Cmd::PreviewNext));
    ClickButton(*frame, "Prev Page");
    EXPECT_NEAR(BlackOfSheetInSight(), second, 0.02);
    EXPECT_EQ(Preview()->GetCurrentSheet(), 2);

    // Zooming goes two steps each way, and two sheets are offered only at whole sheets.
    EXPECT_FALSE(IsEnabled(Cmd::PreviewZoomOut));
    ClickButton(*frame, "Zoom In");
    EXPECT_FALSE(IsEnabled(Cmd::PreviewNumPage));
    ClickButton(*frame, "Zoom In");
    EXPECT_FALSE(IsEnabled(Cmd::PreviewZoomIn));
    ClickButton(*frame, "Zoom Out");
    ClickButton(*frame, "Zoom Out");
    EXPECT_EQ(Preview()->GetCurrentSheet(), 2);
    ClickButton(*frame, "Two Page");
    EXPECT_TRUE(Preview()->IsTwoPage());
    EXPECT_EQ(BarTexts()[3], "&One Page");
    ClickButton(*frame, "One Page");
    EXPECT_EQ(BarTexts()[3], "&Two Page");
    // None of it drew a sheet again.
    EXPECT_EQ(view->calls.size(), 5);

    ClickButton(*frame, "Close");
    EXPECT_EQ(view->calls.back(), "end preview");
    EXPECT_EQ(view->calls.end()[-2], "end");
    ExpectFrameAsBefore();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(view->printCommands, 0);
}

TEST_F(PrintPreview, ItsKeysReachItAtOnceTurnTheSheetsAndEscapeClosesIt)
{
    Start(*view);
    ASSERT_NE(Preview(), nullptr);
    // The sheets' scrolling area has the focus without a click into it, so the arrows scroll.
    QWidget* focus = frame->focusWidget();
    ASSERT_NE(qobject_cast<QAbstractScrollArea*>(focus), nullptr);
    ASSERT_TRUE(Preview()->GetPreviewWidget()->isAncestorOf(focus));

    const std::pair<Qt::Key, int> turns[] = {
        {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2}};
    for (const auto& [key, sheet] : turns) {
        PressKey(*focus, key);
        EXPECT_EQ(Preview()->GetCurrentSheet(), sheet);
    }
    // Zoomed in, the keys still go a sheet at a time.
    ClickButton(*frame, "Zoom In");
    PressKey(*focus, Qt::Key_PageUp);
    EXPECT_EQ(Preview()->GetCurrentSheet(), 1);

    PressKey(*focus, Qt::Key_Escape);
    ProcessEvents();
    ExpectFrameAsBefore();
    EXPECT_EQ(view->calls.back(), "end preview");
}

TEST_F(PrintPreview, ClosingTheFrameEndsThePreviewAndTheFrameStays)
{
    Start(*view);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_FALSE(frame->close());
    ProcessEvents();
    ASSERT_NE(frame, nullptr);
    ExpectFrameAsBefore();
    // Once the preview is over the frame closes as ever.
    EXPECT_TRUE(frame->close());
}

TEST_F(PrintPreview, ARepaintAfterThePreviewedViewIsGoneDrawsNothingAndCloseStillWorks)
{
    Start(*view);
    CPrintPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetSheetCount(), 3);
    view->DestroyWindow();
    ProcessEvents();
    ASSERT_EQ(view, nullptr);
    ASSERT_EQ(Preview(), preview);
    // Nothing is asked of the view that is gone; the widget keeps the sheets that it drew while the view was there.
    preview->GetPreviewWidget()->updatePreview();
    ProcessEvents();
    EXPECT_EQ(preview->GetSheetCount(), 3);
    ClickButton(*frame, "Close");
    ProcessEvents();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->IsInPreviewMode());
}

TEST_F(PrintPreview, PrintClosesThePreviewFirstAndThenRunsTheViewsPrint)
{
    Start(*view);
    ASSERT_NE(Preview(), nullptr);
    view->calls.clear();
    // The frame's keys are put away with its menus.
    PressKey(*Preview(), Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(frame->saveCommands, 0);
    ClickButton(*frame, "Print");
    EXPECT_EQ(view->calls, (std::vector<std::string>{"end", "end preview"}));
    EXPECT_EQ(view->printCommands, 1);
    ExpectFrameAsBefore();
    PressKey(*view, Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(frame->saveCommands, 1);
}

TEST_F(PrintPreview, APreviewThatFindsNoPrinterClosesAtOnceAndOneThatCannotBeMadeSaysSo)
{
    view->printerFound = false;
    Start(*view);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"prepare", "end", "end preview"}));
    ExpectFrameAsBefore();

    // A view outside any frame has nowhere to show its preview.
    SheetView loose;
    ExpectMessageBox("The command could not be carried out.");
    Start(loose);
    EXPECT_TRUE(loose.calls.empty());
    ExpectFrameAsBefore();
}

} // namespace
} // namespace kvx::test
