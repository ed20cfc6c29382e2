/*
 * Drives a fax viewer's frame through menu commands, tab clicks, dropped files, window messages
 * and dialogs, and checks the document, view, tabs, toolbars and panes that result. The fixture
 * registers one document template. Open loads a source through it and stores the frame and view
 * that the other helpers and the tests use, so it has to come first. Answers to dialogs and
 * message boxes are set up before the action that raises them. Many tests enter annotation mode
 * first, which adds menus and enables commands that are otherwise off.
 */
#include "annot/pictures/DrawOleObj.h"
#include "annot/shapes/Box.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/MutantDocTemplate.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "doc/fax/Group3Doc.h"
#include "pagefile/PageFileFactory.h"
#include "pagefile/image/BlockList.h"
#include "platform/window/Messaging.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/PagePixels.h"
#include "tests/support/Pictures.h"
#include "tests/support/Repaint.h"
#include "tests/support/TestFiles.h"
#include "tests/view/FrameFixture.h"
#include "view/bars/StatusPane.h"
#include "view/bars/TabScrollBar.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/DLLScrollBar.h"
#include "view/frames/FrameMessages.h"
#include "view/sheets/GridPage.h"
#include "view/sheets/PreferencesSheet.h"
#include "view/toolbars/FontToolBar.h"
#include "view/views/Group3View.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace kvx::test {
namespace {

/// The viewer as a host has it: fax documents in the viewer's frame and page view.
class FaxFrame : public testing::Test {
protected:
    FaxFrame()
    {
        InstallCommandTable();
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, CViewFrame, CGroup3View>());
        // The raw pointer is taken before the move below empties the unique_ptr; Open needs it to
        // reach the template.
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
    }

    // Opens the source through the template and sets frame and view anew, so a second call in one
    // test points both at the newest window. A failed open throws instead of using ASSERT, because
    // gtest's fatal assertions need a function returning void and this one returns a reference.
    CGroup3Doc& Open(const PathOrList& source)
    {
        auto* document = dynamic_cast<CGroup3Doc*>(viewer->OpenDocumentFile(source, true));
        if (!document)
            throw std::runtime_error("The viewer opened no document");
        frame = dynamic_cast<CViewFrame*>(document->GetMyDangFrame());
        view = document->FindView<CGroup3View>();
        // Wide enough for several tabs, whatever the screen.
        frame->resize(1000, 700);
        ProcessEvents();
        return *document;
    }

    [[nodiscard]] CTabScrollBar& Tabs() const { return *frame->GetDLLScrollBar()->GetTabScrollBar(); }

    void ClickTab(int index)
    {
        // A small screen, as at a high density, has room for fewer tabs.
        if (Tabs().GetTabRect(index).isEmpty())
            Tabs().ScrollTabsBy(index - Tabs().GetFirstVisibleTab());
        // With tab 4 wanted and tab 0 first in sight, the bar was scrolled by 4 - 0, which makes
        // tab 4 the first one. A rectangle that is still empty would give the click no real
        // target.
        ASSERT_FALSE(Tabs().GetTabRect(index).isEmpty()) << "tab " << index << " is out of sight";
        // The tab rectangle is in logical pixels and the click in device pixels: at a ratio of 2,
        // a centre of 60, 10 becomes 120, 20. QRectF keeps a half pixel that an integer centre
        // would lose before scaling.
        const QPointF middle = QRectF(Tabs().GetTabRect(index)).center() * Tabs().devicePixelRatio();
        Click(Tabs(), {static_cast<int>(middle.x()), static_cast<int>(middle.y())});
    }

    /// Puts a box on the current page, as the drawing tools do.
    static void Draw(CGroup3Doc& document)
    {
        // An added object counts as an unsaved annotation change, which is what makes later page
        // turns, drops and closes ask.
        document.AddObject(std::make_shared<CBox>(CRect{100, 100, 400, 300}, &document, LineCode::Single,
                                                  Border::Square, Shade::Transparent));
    }

    /// The texts of the status panes in sight, from left to right.
    [[nodiscard]] QString PaneTexts() const
    {
        std::vector<const CStatusPane*> panes;
        for (const CStatusPane* pane : frame->GetStatusBar()->findChildren<CStatusPane*>()) {
            if (pane->isVisibleTo(frame))
                panes.push_back(pane);
        }
        // findChildren follows the object tree, which need not match the screen, so the x position
        // decides the order.
        std::ranges::sort(panes, {}, [](const CStatusPane* pane) { return pane->x(); });
        QStringList texts;
        for (const CStatusPane* pane : panes)
            texts << pane->Text();
        return texts.join(" | ");
    }

    CWinApp app;
    CMutantDocTemplate* viewer;
    // The frame of the latest Open. A close does not clear this raw pointer, so a test that
    // watches the frame go keeps a QPointer of its own, and the next use needs another Open.
    CViewFrame* frame = nullptr;
    QPointer<CGroup3View> view;
};

TEST_F(FaxFrame, AFirstStartOnTwelvePagesShowsTheImageModeAndTheFirstTab)
{
    CGroup3Doc& document = Open(WriteSampleFax("twelve.fxs", 12));
    EXPECT_EQ(frame->menuBar()->actions().size(), 7);
    EXPECT_EQ(frame->GetStatusBar()->GetLayout(), CViewStatusBar::Layout::KeyState);
    EXPECT_EQ(Tabs().GetTabCount(), 12);
    EXPECT_EQ(Tabs().GetCurrentTab(), 0);
    EXPECT_TRUE(frame->QueryCommand(Cmd::ViewAnnotation).IsEnabled());

    ChooseMenuItem(*frame, "View/Annotation");
    EXPECT_EQ(frame->menuBar()->actions().size(), 9);
    EXPECT_EQ(frame->GetStatusBar()->GetLayout(), CViewStatusBar::Layout::Object);
    EXPECT_TRUE(view->AnnotationIsVisible());
    EXPECT_EQ(document.GetCurrentPageNumber(), 0);
}

TEST_F(FaxFrame, TheTabsTurnThePagesAndACancelledChangeLeavesPageAndTab)
{
    CGroup3Doc& document = Open(WriteSampleFax("twelve.fxs", 12));
    ClickTab(1);
    EXPECT_EQ(document.GetCurrentPageNumber(), 1);
    ClickTab(4);
    EXPECT_EQ(document.GetCurrentPageNumber(), 4);
    EXPECT_EQ(Tabs().GetCurrentTab(), 4);

    ChooseMenuItem(*frame, "View/Annotation");
    Draw(document);
    for (const int other : {5, 1}) {
        // Moves the tabs without turning the page, so the click starts from a bar that need not
        // show the current tab. Tab 5 lies after page 4 and tab 1 before it, which covers a cancel
        // in both directions.
        Tabs().ScrollTabsBy(-4);
        ExpectMessageBox("annotation layer", BoxAnswer::Cancel);
        ClickTab(other);
        EXPECT_EQ(document.GetCurrentPageNumber(), 4);
        EXPECT_EQ(Tabs().GetCurrentTab(), 4) << "after tab " << other;
    }
}

TEST_F(FaxFrame, GoToShowsTheCountAndTakesAPageBeyondTheLastAsTheLast)
{
    CGroup3Doc& document = Open(WriteSampleFax("twelve.fxs", 12));
    ClickTab(1);
    ClickTab(2);
    ExpectDialog([](QDialog& dialog) {
        auto& field = *dialog.findChild<QLineEdit*>();
        // The dialog counts pages from 1 and the document from 0: page index 2 shows as 3, and the
        // typed 40 is cut to page 12, which is index 11.
        EXPECT_EQ(field.text(), "3");
        EXPECT_NE(dialog.findChild<QLabel*>()->text().indexOf("Total pages: 12"), -1);
        field.selectAll();
        TypeText(field, "40");
        ClickButton(dialog, "OK");
    });
    ChooseMenuItem(*frame, "View/Page/Go To...");
    EXPECT_EQ(document.GetCurrentPageNumber(), 11);
    EXPECT_EQ(Tabs().GetCurrentTab(), 11);
}

TEST_F(FaxFrame, TheGridSheetSetsTheViewsGrid)
{
    Open(WriteSampleFax("one.fxs", 1));
    ChooseMenuItem(*frame, "View/Annotation");
    ExpectAnyDialog([](QDialog& sheet) {
        auto* page = sheet.findChild<CGridSetupPg*>();
        ASSERT_NE(page, nullptr);
        page->GetSpacingBox(Qt::Horizontal).SetPixels(49);
        ClickButton(sheet, "OK");
    });
    ChooseMenuItem(*frame, "Setup/Grid...");
    EXPECT_EQ(view->GetGridSize().cx, 49);

    // The view asks for the same sheet.
    ExpectAnyDialog([](QDialog& sheet) { ClickButton(sheet, "Cancel"); });
    view->OnSetupGrid();
    EXPECT_EQ(view->GetGridSize().cx, 49);
}

TEST_F(FaxFrame, APaintProgramsPageHasNoAnnotationSwitch)
{
    CBlockList pool;
    for (const auto& [kind, name] : {std::pair{FileKind::Pcx, "page.pcx"}, {FileKind::Bmp, "page.bmp"}}) {
        const QString path = ScratchPath(name);
        {
            // The inner scope drops the bands before the viewer opens the file; the pool is
            // declared outside the loop and outlives them.
            const CDLImageList bands = PagePixels::Sample(3, 1728, 480).ToBands(pool);
            ASSERT_EQ(MakePageFile(kind, path)->CreateWithPage({.image = bands}), PageResult::Ok);
        }
        // The last session ended with annotations shown, but this page can hold none.
        ASSERT_TRUE(g_IniFile.PutBool(IniSection::Viewer, IniKey::AnnotationVisible, true));
        Open(path);
        EXPECT_FALSE(frame->QueryCommand(Cmd::ViewAnnotation).IsEnabled()) << name;
        EXPECT_FALSE(frame->IsAnnotMode()) << name;
        EXPECT_FALSE(view->AnnotationIsVisible()) << name;
        frame->close();
        ProcessEvents();
    }
}

TEST_F(FaxFrame, EditObjectOpensTheOneSelectedPicture)
{
    // Has to exist before the command runs, because its list records what was opened and the last
    // check reads it.
    const Desktop desktop;
    CGroup3Doc& document = Open(WriteSampleFax("one.fxs", 1));
    ChooseMenuItem(*frame, "View/Annotation");
    auto picture = std::make_shared<CDrawOleObj>(CRect{100, 100, 400, 300}, &document);
    const QString file = WritePicture("green.png", PlainPicture({20, 20}, Color::Green));
    ASSERT_TRUE(picture->GetItem().CreateLinkFromFile(file));
    document.AddObject(picture);
    EXPECT_FALSE(frame->QueryCommand(Cmd::EditObjectVerb).IsEnabled()) << "nothing selected";

    document.GetCurrentPage()->GetSelectionList().AddTail(*picture);
    ChooseMenuItem(*frame, "Edit/Object");
    EXPECT_EQ(desktop.opened, QStringList{file});
}

TEST_F(FaxFrame, ADropAsksAboutChangesFirstAndTakesTheNewPath)
{
    // The reference stays good through the drops, since each accepted one loads into this open
    // document and does not make another.
    CGroup3Doc& document = Open(WriteSampleFax("one.fxs", 1));
    const QString other = WriteSampleFax("other.fxs", 3);
    ChooseMenuItem(*frame, "View/Annotation");
    Draw(document);

    ExpectMessageBox("annotation layer", BoxAnswer::Cancel);
    EXPECT_TRUE(DropFiles(*frame, {other}));
    EXPECT_EQ(document.GetTotalPages(), 1) << "cancel abandons the drop";

    ExpectMessageBox("annotation layer", BoxAnswer::No);
    EXPECT_TRUE(DropFiles(*frame, {other}));
    EXPECT_EQ(document.GetTotalPages(), 3);
    EXPECT_EQ(QFileInfo(document.GetPathName()).fileName(), "other.fxs");
    EXPECT_EQ(Tabs().GetTabCount(), 3);

    // No question is expected this time: answering No gave up the drawn box, and the file loaded
    // since has no changes. The list holds 3 + 2 pages.
    EXPECT_TRUE(DropFiles(*frame, {other, WriteSampleFax("two.fxs", 2)}));
    EXPECT_EQ(document.GetTotalPages(), 5) << "several files open as one list";
}

TEST_F(FaxFrame, ClosingWithChangesAsksAndMayStayOpen)
{
    CGroup3Doc& document = Open(WriteSampleFax("one.fxs", 1));
    ChooseMenuItem(*frame, "View/Annotation");
    Draw(document);
    const QPointer<CFrameWnd> alive(frame);
    ExpectMessageBox("annotation layer", BoxAnswer::Cancel);
    SendMessage(frame, WM_CLOSE);
    ASSERT_FALSE(alive.isNull());
    EXPECT_EQ(frame->menuBar()->actions().size(), 9);

    ExpectMessageBox("annotation layer", BoxAnswer::No);
    SendMessage(frame, WM_CLOSE);
    // Lets a deletion that was put off to the event loop run before the pointer is checked.
    ProcessEvents();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(FaxFrame, AStrokeStillBeingDrawnIsAskedAboutAtAClose)
{
    // The window manager's close can come while the button is held, as when Alt+F4 is pressed in the middle of it.
    CGroup3Doc& document = Open(WriteSampleFax("one.fxs", 1));
    ASSERT_TRUE(view->SendCommand(Cmd::Pencil));
    // No MouseUp follows yet, so the stroke is still open when the close arrives. The pencil
    // changes the page image itself, hence the question about the image and not the one about the
    // annotation layer.
    MouseDown(*view, {100, 100});
    MouseMove(*view, {300, 140});
    const QPointer<CFrameWnd> alive(frame);
    ExpectMessageBox(Str::AskSaveImage.Text(), BoxAnswer::Cancel);
    frame->close();
    ProcessEvents();
    ASSERT_FALSE(alive.isNull());
    // The cancelled close must not have lost the stroke: releasing the button now still leaves the
    // image marked as modified.
    MouseUp(*view, {300, 140});
    EXPECT_TRUE(document.GetCurrentPage()->IsImageModified());

    ExpectMessageBox(Str::AskSaveImage.Text(), BoxAnswer::No);
    frame->close();
    ProcessEvents();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(FaxFrame, ThePageIsShownAsItIsAndScrollingEqualsARepaint)
{
    const PagePixels pixels = PagePixels::Sample(2, 1728, 2200);
    Open(WriteFax("drawn.fxs", {FaxPage{pixels}}));
    ASSERT_NE(view, nullptr);
    ChooseMenuItem(*frame, "View/Zoom/100%");
    view->ScrollToPosition({100, 300});
    // Reads back the position reached, in case the view limits the one asked for.
    const CPoint at = view->GetScrollPosition();
    view->Invalidate();
    view->UpdateWindow();
    const QImage& shown = view->GetImage();
    // Counting mismatches gives one failure instead of one for each wrong pixel. At 100% a view
    // pixel stands for one page pixel: with the view scrolled to 100, 300, its pixel 0, 0 is
    // compared with page pixel 100, 300. A gray below 128 counts as black, and each unequal pair
    // adds 1.
    int differences = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differences += (qGray(shown.pixel(x, y)) < 128) != pixels.IsBlack(x + at.x, y + at.y);
    }
    EXPECT_EQ(differences, 0);

    view->ScrollToPosition({30, 900});
    EXPECT_TRUE(EqualsFullRepaint(*view));
    ChooseMenuItem(*frame, "View/Zoom/Whole Page");
    ChooseMenuItem(*frame, "View/Enhance View");
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(FaxFrame, PreferencesWithMillimetresGiveMillimetrePanesAlsoAfterARestart)
{
    Open(WriteSampleFax("one.fxs", 1));
    ChooseMenuItem(*frame, "View/Annotation");
    // An inch square at an inch from the corner.
    SendMessage(frame, WM_DRAWSELECTIONRECT, std::optional<CRect>(CRect{196, 196, 392, 392}));
    // At 196 pixels to the inch, the side of 392 - 196 = 196 pixels is 1.00 inch, which is 25.40
    // millimetres further down.
    EXPECT_THAT(PaneTexts().toStdString(), testing::HasSubstr("1.00"));
    auto& fontBar = dynamic_cast<CFontBar&>(*frame->FindToolBar(Str::FontToolbar));
    // Puts a different size into the bar first, so that the check after the dialog shows that
    // accepting the preferences sets it again.
    fontBar.SetPointSize(31);
    ExpectDialog<CPreferPropSheet>([](CPreferPropSheet& sheet) {
        // The qualified name is needed because the fixture's own ClickTab(int) hides the free
        // function.
        test::ClickTab(sheet, "Measure");
        ClickButton(sheet, "Millimeters");
        ClickButton(sheet, "OK");
    });
    ChooseMenuItem(*frame, "Setup/Preferences...");
    EXPECT_EQ(frame->GetUnits(), Units::Millimetres);
    EXPECT_THAT(PaneTexts().toStdString(), testing::AllOf(testing::HasSubstr("25.40"), testing::HasSubstr("mm")));
    EXPECT_EQ(fontBar.GetPointSize(), g_IniFile.GetInt(IniSection::DefaultViewer, IniKey::PtSize, -1))
        << "the font bar shows the default text's size";

    SendMessage(frame, WM_CLOSE);
    ProcessEvents();
    // The new frame has to take up the units chosen in the closed one, as no dialog is answered
    // here. The 98 pixels below are half an inch, or 12.70 millimetres. fontBar belonged to the
    // closed frame and must not be used from here on.
    Open(WriteSampleFax("two.fxs", 2));
    EXPECT_EQ(frame->GetUnits(), Units::Millimetres);
    SendMessage(frame, WM_DRAWSELECTIONRECT, std::optional<CRect>(CRect{0, 0, 98, 98}));
    EXPECT_THAT(PaneTexts().toStdString(), testing::AllOf(testing::HasSubstr("12.70"), testing::HasSubstr("mm")));
}

TEST_F(FaxFrame, InsertTextFileFillsTheOneSelectedTextBoxFromATextFileOnly)
{
    CGroup3Doc& document = Open(WriteSampleFax("one.fxs", 1));
    auto box = std::make_shared<CTextBox>(CRect{100, 100, 900, 500}, &document);
    document.AddObject(box);
    EXPECT_FALSE(frame->QueryCommand(Cmd::InsertTextFile).IsEnabled()) << "nothing selected";
    document.GetCurrentPage()->GetSelectionList().AddTail(*box);
    EXPECT_FALSE(frame->QueryCommand(Cmd::InsertTextFile).IsEnabled()) << "not in annotation mode";
    ChooseMenuItem(*frame, "View/Annotation");
    CRtfCtl& control = box->CreateTextControl(*view);
    control.LoadText("Dear <name>,");
    // Positions 5 up to 11 cover "<name>", the part that an inserted file replaces.
    control.SetSel(5, 11);

    // The length of 5 is given because the array would otherwise end at its leading null byte. The
    // expected "Dear Sir," shows that text after a null is left out and that an upper-case
    // extension still counts as a text file.
    WriteTextFile(ScratchPath("name.TXT"), QByteArray("Sir") + QByteArray("\0tail", 5));
    WriteTextFile(ScratchPath("name.doc"), "Madam");
    WriteTextFile(ScratchPath("long.txt"), QByteArray(3000, 'x'));
    struct Case {
        const char* file; ///< Null cancels.
        QString expected;
    };
    // The order matters: the first two cases must leave text and selection alone, so that the
    // third still finds "<name>" selected.
    for (const Case& c :
         {Case{nullptr, "Dear <name>,"}, Case{"name.doc", "Dear <name>,"}, Case{"name.TXT", "Dear Sir,"}}) {
        ExpectDialog<CTextFileDialog>([&c](CTextFileDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Insert Text File");
            dialog.setDirectory(ScratchPath());
            dialog.selectNameFilter(dialog.nameFilters().value(1));
            if (c.file)
                SelectInList(dialog, c.file);
            ClickButton(dialog, c.file ? "Open" : "Cancel");
        });
        ChooseMenuItem(*frame, "Insert/Text File...");
        EXPECT_EQ(control.GetText(), c.expected) << (c.file ? c.file : "cancelled");
    }

    // With the control emptied, the result is the inserted text alone: 3000 characters go in and
    // 2499 stay.
    control.LoadText({});
    ExpectDialog<CTextFileDialog>([](CTextFileDialog& dialog) {
        dialog.setDirectory(ScratchPath());
        SelectInList(dialog, "long.txt");
        ClickButton(dialog, "Open");
    });
    ChooseMenuItem(*frame, "Insert/Text File...");
    EXPECT_EQ(control.GetText().size(), 2499) << "no more than a box takes";
}

TEST_F(FaxFrame, AFontForTheSelectionReachesOnlyATextBoxFirstSelected)
{
    CGroup3Doc& document = Open(WriteSampleFax("one.fxs", 1));
    ChooseMenuItem(*frame, "View/Annotation");
    auto box = std::make_shared<CTextBox>(CRect{100, 100, 900, 500}, &document);
    document.AddObject(box);
    CRtfCtl& control = box->CreateTextControl(*view);
    const TextFormat before = control.GetCharFormat();
    const TextFormat wanted{.faceName = "Courier", .pointSize = 20, .bold = true};
    SendMessage(frame, WM_RTFCHANGEFONT, &wanted);
    EXPECT_EQ(control.GetCharFormat(), before) << "nothing selected";

    Draw(document);
    CBasePage& page = *document.GetCurrentPage();
    // The box just drawn is the layer's last object and goes into the selection first. The text
    // box is selected too, but as the second object it must keep its font.
    page.GetSelectionList().AddTail(page.GetAnnotList().GetAt(page.GetAnnotList().GetCount() - 1));
    page.GetSelectionList().AddTail(*box);
    SendMessage(frame, WM_RTFCHANGEFONT, &wanted);
    EXPECT_EQ(control.GetCharFormat(), before) << "a box first";

    page.GetSelectionList().RemoveAll();
    page.GetSelectionList().AddTail(*box);
    SendMessage(frame, WM_RTFCHANGEFONT, &wanted);
    EXPECT_EQ(control.GetCharFormat(), wanted);
}

TEST_F(FaxFrame, TheFontBarShowsTheFontOfTheSelectionOrOfNewObjectsAsTheViewTells)
{
    CGroup3Doc& document = Open(WriteSampleFax("one.fxs", 1));
    ChooseMenuItem(*frame, "View/Annotation");
    auto& fontBar = dynamic_cast<CFontBar&>(*frame->FindToolBar(Str::FontToolbar));
    // Two unlike sizes tell which one the bar shows: RtfChange brings the document's local 22,
    // RtfGlobalChange its global 9.
    document.SetLocalPtSize(22);
    document.SetGlobalPtSize(9);
    EXPECT_TRUE(SendNotification(view, Notify::RtfChange, NotifyText));
    EXPECT_EQ(fontBar.GetPointSize(), 22);
    EXPECT_TRUE(SendNotification(view, Notify::RtfGlobalChange, NotifyText));
    EXPECT_EQ(fontBar.GetPointSize(), 9);
}

} // namespace
} // namespace kvx::test
