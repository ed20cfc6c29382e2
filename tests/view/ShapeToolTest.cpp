/*
 * Chooses the drawing tools by command, works them with the mouse and checks the objects they put
 * into the layer, together with the state they leave in g_CurrentDrawShape, g_DragMode and the
 * mouse capture. The polygon tests concentrate on how a polygon that spans several clicks comes to
 * an end: by its last corner, a double click, Undo, saving, another tool or another page. The
 * stamp tests get their pictures from scratch files, either directly or through the stamp dialog.
 * A dialog, menu or message box has to be announced before the action that opens it, because its
 * answer runs while that action is still under way.
 */
#include "annot/shapes/Box.h"
#include "annot/shapes/Polygon.h"
#include "annot/text/TextBox.h"
#include "platform/window/Messaging.h"
#include "res/Strings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/TestFiles.h"
#include "tests/view/ToolFixture.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/FrameMessages.h"
#include "view/sheets/ObjectPropertySheet.h"
#include "view/sheets/StampDialog.h"
#include "view/tools/StampTool.h"

#include "support/IniFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>

namespace kvx::test {
namespace {

TEST_F(ToolTest, APolygonEndsOnItsLastCornerAndIgnoresTheRightButton)
{
    OpenPage();
    Choose(Cmd::ToolPolygon);
    Click(*view, At({200, 200}));
    MouseMove(*view, At({300, 220}));
    Click(*view, At({300, 220}));
    MouseMove(*view, At({260, 320}));
    Click(*view, At({260, 320}));
    EXPECT_TRUE(view->HasCapture()) << "the mouse stays captured between the clicks";
    // While a polygon is being drawn, a right click opens no menu: an unannounced one would fail the test.
    RightClick(*view, At({400, 400}));
    MouseMove(*view, At({262, 321}));
    // This click is one unit away from the last corner, 260,320, and counts as a click on it. It
    // ends the polygon and adds no fourth corner.
    Click(*view, At({261, 321}));

    ASSERT_EQ(Layer().GetCount(), 1);
    const auto* polygon = dynamic_cast<const CPolygon*>(Layer().GetHead());
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->GetPoints(), (std::vector<CPoint>{{200, 200}, {300, 220}, {260, 320}}));
    EXPECT_EQ(polygon->GetRect(), (CRect{200, 200, 260 + 40, 320}));
    EXPECT_FALSE(view->HasCapture());
    // The polygon tool stays chosen after a polygon is finished, unlike the text and stamp tools,
    // which go back to Select.
    EXPECT_EQ(g_CurrentDrawShape, DrawShape::Polygon);
    EXPECT_TRUE(Page().IsAnnotModified());
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(ToolTest, APolygonInProgressEndsWhenItsObjectGoesOrTheToolChanges)
{
    OpenPage(true);
    Choose(Cmd::ToolPolygon);
    Click(*view, At({300, 420}));
    Click(*view, At({400, 440}));
    MouseMove(*view, At({600, 700}));
    // One Undo takes away the whole polygon, not just its latest corner. It is called on the layer
    // directly while the band still reaches out to 600,700, so that band must be erased too.
    Layer().Undo(*view);
    ASSERT_TRUE(Layer().IsEmpty());
    EXPECT_TRUE(EqualsFullRepaint(*view)) << "the rubber band went with the polygon";

    // The next click starts a new polygon instead of going on with the one that is gone.
    Click(*view, At({500, 500}));
    ASSERT_EQ(Layer().GetCount(), 1);
    // A count of 1 shows that neither of the two earlier corners was carried over.
    EXPECT_EQ(static_cast<const CPolygon&>(Layer().GetAt(0)).GetPointCount(), 1);

    Choose(Cmd::ToolBox);
    // Changing the tool ends the drag and frees the mouse, yet the polygon with its one corner
    // stays in the layer, which is why the next one makes the count 2.
    EXPECT_EQ(g_DragMode, DragMode::Idle);
    EXPECT_FALSE(view->HasCapture());
    Choose(Cmd::ToolPolygon);
    Click(*view, At({350, 450}));
    ASSERT_EQ(Layer().GetCount(), 2);
    // The first polygon still has its single corner, so the click at 350,450 went to the new one.
    EXPECT_EQ(static_cast<const CPolygon&>(Layer().GetAt(0)).GetPointCount(), 1);
    DoubleClick(*view, At({450, 550}));
    EXPECT_FALSE(view->HasCapture());
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(ToolTest, APolygonInProgressIsSavedAsItIsShown)
{
    OpenPage();
    Choose(Cmd::ToolPolygon);
    Click(*view, At({200, 200}));
    Click(*view, At({300, 220}));
    // The next corner follows the pointer out to the page's right edge.
    MouseMove(*view, At({1900, 400}));
    Command(Cmd::FileSave);
    ASSERT_FALSE(document->IsModified());

    // The page's file is read into a list of its own, so the comparison is between what is on disk
    // and what the layer holds after the save. A corner that still followed the pointer after the
    // records were written would make the two differ.
    CAnnotList stored(document.data());
    FXFile file(Page().GetFileName());
    ASSERT_TRUE(stored.LoadRecords(file));
    EXPECT_EQ(RecordsOf(Layer()), RecordsOf(stored));
    EXPECT_FALSE(view->HasCapture()) << "saving has ended the polygon";
}

TEST_F(ToolTest, UndoOfAPolygonInProgressFreesTheMouseAtOnce)
{
    OpenPage(true);
    Choose(Cmd::ToolPolygon);
    Click(*view, At({300, 420}));
    Click(*view, At({400, 440}));
    ASSERT_TRUE(view->HasCapture());
    // No mouse event follows the command, so the undo itself has to release the capture and reset
    // the drag mode. Waiting for the next move or click would be too late.
    Command(Cmd::EditUndo);
    ProcessEvents();
    ASSERT_TRUE(Layer().IsEmpty());
    EXPECT_FALSE(view->HasCapture());
    EXPECT_EQ(g_DragMode, DragMode::Idle);
}

TEST_F(ToolTest, TheTextToolTypesIntoANewBoxOrTheOneUnderThePointer)
{
    OpenPage();
    Choose(Cmd::ToolFlexiText);
    Click(*view, At({400, 300}));
    ASSERT_EQ(Layer().GetCount(), 1);
    auto& made = static_cast<CTextBox&>(Layer().GetAt(0));
    // The sizes expected below hold only for this point size, so the test stops here if the
    // default is another one.
    ASSERT_EQ(made.GetPtSize(), 14);
    // Seven letters wide and a line and a half high, centred on the click.
    EXPECT_EQ(made.GetRect(), (CRect{400, 300 - 33, 400 + 266, 300 - 33 + 67}));
    EXPECT_TRUE(made.IsEditing());
    // The text tool serves for one click and then gives way to Select, so it has to be chosen
    // again before each further click.
    EXPECT_EQ(g_CurrentDrawShape, DrawShape::Select);
    made.HideTextControl();

    Choose(Cmd::ToolFlexiText);
    Click(*view, At({100, 20}));
    ASSERT_EQ(Layer().GetCount(), 2);
    // Centring on the click at 20 would put the top at 20 - 33 = -13, so it is moved to 0.
    EXPECT_EQ(Layer().GetAt(1).GetRect().top, 0) << "a box near the top starts at the page's edge";
    static_cast<CTextBox&>(Layer().GetAt(1)).HideTextControl();

    // On an existing box it types there, and Undo keeps that box as it was.
    Page().CommitEdits();
    Choose(Cmd::ToolFlexiText);
    // The point lies inside the first box, which spans 400 to 666 across and 267 to 334 down, so
    // no third box is made.
    Click(*view, At({450, 300}));
    EXPECT_EQ(Layer().GetCount(), 2);
    EXPECT_TRUE(made.IsEditing());
    made.HideTextControl();
    Layer().Undo(*view);
    EXPECT_EQ(made.GetRect(), (CRect{400, 267, 666, 334}));
}

TEST_F(ToolTest, TheZoomToolTakesABandOfAtLeastAHundredUnits)
{
    OpenPage();
    Choose(Cmd::ToolZoom);
    ASSERT_EQ(g_CurrentDrawShape, DrawShape::Zoom);
    const CRect before = view->GetZoomRect();
    // This band is 100 wide but only 99 high. Both sides have to reach 100, so the zoom stays as
    // it was.
    Drag(*view, {At({100, 100}), At({200, 199})});
    EXPECT_EQ(view->GetZoomRect(), before);
    Drag(*view, {At({100, 100}), At({200, 200})});
    EXPECT_EQ(view->GetZoomRect(), (CRect{100, 100, 200, 200}));
    // One step of zoom is recorded, for the band that was accepted; the refused one left none
    // behind.
    EXPECT_EQ(view->GetZoomDepth(), 1);
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

// Sets up the stamp tool without its dialog, for tests that supply the picture file themselves.
class StampToolTest : public ToolTest {
protected:
    // The cast is unchecked and relies on the tool registered under DrawShape::Stamp being a
    // CStampTool.
    CStampTool& Stamp() { return static_cast<CStampTool&>(*CAnnotTool::FromId(DrawShape::Stamp)); }

    // Makes the tool current first, then gives it the file and loads the picture. The result of
    // the loading is dropped on purpose, so a test can pass an unreadable file and look at what
    // the following click does.
    void ChooseStamp(const QString& path)
    {
        view->OnTool(DrawShape::Stamp);
        Stamp().SetStampFile(path);
        (void)Stamp().LoadStampImage(view);
        // With the mouse captured, the view gets the moves that come before the first click, as it
        // does while the outline follows the pointer.
        view->SetCapture();
    }
};

TEST_F(StampToolTest, AStampIsPlacedAtItsOwnSizeWhereItFits)
{
    OpenPage();
    const QString path = ScratchPath("stamp.png");
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(path));
    ChooseStamp(path);
    MouseMove(*view, At({200, 100}));
    // The page is white here, so any other colour at the pointer must come from the outline.
    EXPECT_NE(Snapshot(*view).pixel(At({200, 100}).x, At({200, 100}).y), QColor(Qt::white).rgb())
        << "the outline follows the pointer";

    // The page is 1728 wide, so a stamp from 1700 on does not fit and nothing is placed.
    view->ScrollToPosition({1000, 0});
    ProcessEvents();
    // The stamp is 60 wide, so from 1680 it would reach 1740, beyond the page's right edge.
    Click(*view, At({1680, 100}));
    EXPECT_TRUE(Layer().IsEmpty());
    // A refused click leaves the stamp tool chosen, so the user can try again elsewhere without
    // loading the picture once more.
    EXPECT_EQ(g_CurrentDrawShape, DrawShape::Stamp);

    // Scrolling back brings 200,100 into the window again, so that the click can land on it.
    view->ScrollToPosition({0, 0});
    ProcessEvents();
    Click(*view, At({200, 100}));
    ASSERT_EQ(Layer().GetCount(), 1);
    EXPECT_TRUE(StatusShows("Select"));
    EXPECT_EQ(Layer().GetAt(0).GetType(), AnnotType::Stamp);
    // The picture's 60 by 40 pixels become page units one for one, with the click as the top left
    // corner.
    EXPECT_EQ(Layer().GetAt(0).GetRect(), (CRect{200, 100, 260, 140}));
    EXPECT_EQ(g_CurrentDrawShape, DrawShape::Select);
    EXPECT_TRUE(Page().IsAnnotModified());
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(StampToolTest, TheStatusBarFollowsTheSelectionOfAPlacedStampAndOfThePageShown)
{
    OpenPage(false, 2);
    // The readouts checked below are in pixels, so the status bar is switched to that unit first.
    SendMessage(frame->findChild<CViewStatusBar*>(), WM_SETSTATUSUNITS, Units::Pixels);
    const QString path = ScratchPath("stamp.png");
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(path));
    // The blanks in these texts belong to the match, as the numbers are padded to a fixed width.
    const auto showsStamp = [&] {
        EXPECT_TRUE(StatusShows("Object size"));
        EXPECT_TRUE(StatusShows(" 200, 100"));
        EXPECT_TRUE(StatusShows("  60x  40"));
    };
    // A stamp is selected as soon as it is placed, without a further click, and the status bar has
    // to show it at once.
    const auto place = [&] {
        ChooseStamp(path);
        Click(*view, At({200, 100}));
        ASSERT_EQ(Selection().GetCount(), 1);
        showsStamp();
    };
    // The position and size must vanish along with the selection; a status bar that changed only
    // its first text would still show the old numbers.
    const auto showsNothing = [&] {
        EXPECT_TRUE(StatusShows("No selection"));
        EXPECT_FALSE(StatusShows(" 200, 100"));
        EXPECT_FALSE(StatusShows("  60x  40"));
    };

    place();
    // The view has to be active for the key presses that follow.
    Activate(*view);
    PressKey(*view, Qt::CTRL | Qt::Key_C);
    PressKey(*view, QKeyCombination(Qt::Key_Delete));
    EXPECT_TRUE(Layer().IsEmpty());
    showsNothing();
    // Pasted back, the stamp is selected where it was.
    PressKey(*view, Qt::CTRL | Qt::Key_V);
    ASSERT_EQ(Selection().GetCount(), 1);
    EXPECT_TRUE(StatusShows(" 200, 100"));
    EXPECT_TRUE(StatusShows("  60x  40"));
    PressKey(*view, QKeyCombination(Qt::Key_Delete));
    showsNothing();

    // A selection made by Select All, by Undo of a delete or by a right click shows as one made by a click.
    place();
    Click(*view, At({600, 600}));
    ASSERT_TRUE(Selection().IsEmpty());
    showsNothing();
    PressKey(*view, Qt::CTRL | Qt::Key_A);
    ASSERT_EQ(Selection().GetCount(), 1);
    showsStamp();
    PressKey(*view, QKeyCombination(Qt::Key_Delete));
    showsNothing();
    PressKey(*view, Qt::CTRL | Qt::Key_Z);
    ASSERT_EQ(Selection().GetCount(), 1);
    showsStamp();
    Click(*view, At({600, 600}));
    showsNothing();
    // The check runs while the menu is open, so it shows that the right click has selected the
    // stamp and updated the status bar before the menu appears.
    ExpectMenu([&](QMenu&) { showsStamp(); });
    RightClick(*view, At({230, 120}));
    ASSERT_EQ(Selection().GetCount(), 1);
    showsStamp();
    PressKey(*view, QKeyCombination(Qt::Key_Delete));

    place();
    // Selected again with a click, the stamp is shown as an object of the page that the user then leaves.
    Click(*view, At({230, 120}));
    ASSERT_EQ(Selection().GetCount(), 1);
    EXPECT_TRUE(StatusShows(" 200, 100"));
    // The placed stamp has changed the layer, so leaving the page asks about saving. Answering No
    // lets the page change go ahead without it.
    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::No);
    Command(Cmd::PageNext);
    // Pages count from 0 here, so 1 is the second of the two pages.
    ASSERT_EQ(document->GetCurrentPageNumber(), 1);
    showsNothing();
}

TEST_F(StampToolTest, TheStampCommandTakesTheStampChosenInTheDialog)
{
    OpenPage();
    const QString folder = ScratchPath("covers");
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(folder + "/sign.png"));
    // The dialog's list comes from the settings: this folder and the one entry below, which names
    // the picture in it.
    ASSERT_TRUE(g_IniFile.PutString(IniSection::Directories, IniKey::Cover, folder + '/'));
    ASSERT_TRUE(g_IniFile.PutList(IniSection::Signature, IniKey::Stamp, {"sign.png,Signature"}));

    // Cancelling has to leave the tool unchanged. The same command is then given again, this time
    // with an answer that takes the entry in row 0.
    ExpectDialog<CInsertStampDialog>([](CInsertStampDialog& dialog) { ClickButton(dialog, "Cancel"); });
    Choose(Cmd::ToolStamp);
    EXPECT_NE(g_CurrentDrawShape, DrawShape::Stamp);

    ExpectDialog<CInsertStampDialog>([](CInsertStampDialog& dialog) {
        dialog.GetList().setCurrentRow(0);
        ClickButton(dialog, "OK");
    });
    Choose(Cmd::ToolStamp);
    EXPECT_EQ(g_CurrentDrawShape, DrawShape::Stamp);
    Click(*view, At({300, 200}));
    ASSERT_EQ(Layer().GetCount(), 1);
    EXPECT_EQ(Layer().GetAt(0).GetType(), AnnotType::Stamp);
    // The picture is 30 by 20, which gives 330,220 as the far corner from a click at 300,200.
    EXPECT_EQ(Layer().GetAt(0).GetRect(), (CRect{300, 200, 330, 220}));
}

TEST_F(StampToolTest, AStampThatCannotBeReadPlacesNothing)
{
    OpenPage();
    const QString path = ScratchPath("not-a-picture.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and has a picture's suffix, but its content is plain text, so it can be
    // opened and still not be decoded.
    file.write("no picture");
    file.close();
    // The message is announced ahead of ChooseStamp, since that is where the file is loaded.
    ExpectMessageBox("Could not create image for file");
    ChooseStamp(path);
    Click(*view, At({200, 100}));
    EXPECT_TRUE(Layer().IsEmpty());
    // After the failed load the tool falls back to Select, even though ChooseStamp has captured
    // the mouse in the meantime.
    EXPECT_EQ(g_CurrentDrawShape, DrawShape::Select);
}

TEST_F(ToolTest, ADoubleClickOnAnObjectOpensItsProperties)
{
    OpenPage();
    AddObject<CBox>({100, 100, 200, 200});
    Click(*view, At({150, 150}));
    // Set inside the answer, so the test can tell that the sheet really opened and was not just
    // waited for.
    bool opened = false;
    ExpectDialog<CObjPropSheet>([&](CObjPropSheet& sheet) {
        opened = true;
        ClickButton(sheet, "Cancel");
    });
    DoubleClick(*view, At({150, 150}));
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Page().IsAnnotModified());
}

TEST_F(ToolTest, ChoosingADrawingToolEmptiesTheSelectionAndSelectKeepsIt)
{
    OpenPage();
    AddObject<CBox>({100, 100, 200, 200});
    Click(*view, At({150, 150}));
    // Choosing Select again keeps the box selected, while the line tool chosen next empties the
    // selection.
    Choose(Cmd::ToolSelect);
    EXPECT_EQ(Selection().GetCount(), 1);
    EXPECT_TRUE(view->QueryCommand(Cmd::ToolSelect).IsChecked());
    Choose(Cmd::ToolLine);
    EXPECT_TRUE(StatusShows("Line")) << "the status bar names the tool";
    EXPECT_TRUE(Selection().IsEmpty());
    EXPECT_TRUE(view->QueryCommand(Cmd::ToolLine).IsChecked());
    EXPECT_FALSE(view->QueryCommand(Cmd::ToolSelect).IsChecked());

    // Truetype and Border have no tool: the mouse does nothing.
    Choose(Cmd::ToolTruetype);
    Drag(*view, {At({300, 300}), At({400, 400})});
    // The one object is still the box from the start; the drag has drawn nothing.
    EXPECT_EQ(Layer().GetCount(), 1);
}

} // namespace
} // namespace kvx::test

namespace kvx::test {
namespace {

/// Whether the view shows the cursor of an id.
bool ShowsCursor(const QWidget& view, CursorId id)
{
    const QCursor expected = LoadCursor(id, view.devicePixelRatioF());
    const QCursor shown = view.cursor();
    if (expected.shape() != Qt::BitmapCursor)
        return shown.shape() == expected.shape();
    return shown.shape() == Qt::BitmapCursor && shown.pixmap().toImage() == expected.pixmap().toImage();
}

TEST_F(ToolTest, EachToolShowsItsCursor)
{
    OpenPage();
    // Some tools share a cursor: Polygon uses the one of Freehand, and FillBox the one of TextBox.
    const std::vector<std::pair<CommandId, CursorId>> cases{
        {Cmd::ToolSelect, CursorId::Arrow},      {Cmd::ToolLine, CursorId::Line},
        {Cmd::ToolBox, CursorId::Box},           {Cmd::ToolEllipse, CursorId::Ellipse},
        {Cmd::ToolFreehand, CursorId::Freehand}, {Cmd::ToolPolygon, CursorId::Freehand},
        {Cmd::ToolTextBox, CursorId::TextBox},   {Cmd::ToolFillBox, CursorId::TextBox},
        {Cmd::ToolGraphic, CursorId::Graphic},   {Cmd::ToolFlexiText, CursorId::IBeam},
        {Cmd::ToolZoom, CursorId::Zoom}};
    for (const auto& [tool, cursor] : cases) {
        Choose(tool);
        MouseMove(*view, At({300, 300}));
        MouseMove(*view, At({310, 305}));
        // The command's value is printed on failure, since the loop gives no other hint of which
        // tool it was at.
        EXPECT_TRUE(ShowsCursor(*view, cursor)) << tool.Value();
    }
    // Moving an object shows the cursor of moving.
    Choose(Cmd::ToolSelect);
    AddObject<CBox>({100, 100, 200, 200});
    // The button is held down while the cursor is checked, because the cursor of moving belongs to
    // the drag.
    MouseDown(*view, At({150, 150}));
    MouseMove(*view, At({170, 170}));
    EXPECT_TRUE(ShowsCursor(*view, CursorId::Move));
    MouseUp(*view, At({170, 170}));
}

} // namespace
} // namespace kvx::test

namespace kvx::test {
namespace {

TEST_F(ToolTest, APolygonInProgressEndsWithItsPage)
{
    const QString path =
        WriteFax("two.fax", {FaxPage{.pixels = PagePixels(1728, 2200)}, FaxPage{.pixels = PagePixels(1728, 2200)}});
    frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
    frame->InitialUpdateFrame(true);
    document = qobject_cast<CGroup3Doc*>(frame->GetActiveDocument());
    ASSERT_TRUE(document && document->OnOpenDocument(PathOrList(path)));
    view = document->FindView<CGroup3View>();
    ASSERT_NE(view, nullptr);
    SetClientSize({800, 600});
    Command(Cmd::View100);
    // The command switches the annotations on or off, so it is given only when they are hidden;
    // otherwise it would hide them.
    if (!view->IsAnnot())
        Command(Cmd::ViewAnnotation);

    view->OnTool(DrawShape::Polygon);
    Click(*view, At({200, 200}));
    Click(*view, At({300, 200}));
    ASSERT_EQ(Layer().GetCount(), 1);
    // The unfinished polygon counts as a change to the first page, so the page change asks about
    // it and is told No.
    ExpectMessageBox("The annotation layer has changed", BoxAnswer::No);
    document->ChangeToPage(1);
    ProcessEvents();
    ASSERT_EQ(document->GetCurrentPageNumber(), 1);

    Click(*view, At({400, 400}));
    ASSERT_EQ(Layer().GetCount(), 1) << "the click starts a polygon of the new page";
    // The polygon tool is still in use on the new page. One corner shows that it has let go of the
    // old page's polygon, which already had two.
    EXPECT_EQ(static_cast<const CPolygon&>(*Layer().GetHead()).GetPointCount(), 1);
}

} // namespace
} // namespace kvx::test
