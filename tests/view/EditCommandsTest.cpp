/*
 * Sends the editing commands to a view on a two-page fax and compares the objects on the page
 * before and after: copy and paste, Undo, grouping, layout, fill-in order, dropped files and
 * linked pictures. The fixture opens the fax, puts objects on the page as if they had been saved
 * with it, and reads the layer and the selection through the current page. The clipboard carries
 * objects from one page to the next, while layer and selection change with the page. Dialogs open
 * while a command runs, so a test registers the expected dialog or message box before it sends the
 * command.
 */
#include "annot/pictures/DrawOleObj.h"
#include "annot/pictures/PastedBitmap.h"
#include "annot/records/Archive.h"
#include "annot/shapes/Box.h"
#include "annot/shapes/Group.h"
#include "annot/shapes/Line.h"
#include "annot/shapes/Polygon.h"
#include "annot/text/FillBox.h"
#include "res/Strings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/TestFiles.h"
#include "tests/view/PageViewFixture.h"
#include "view/pictures/PictureDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

namespace kvx::test {
namespace {

/// A fax of two pages in the viewer, with the annotation layer shown, and objects put on the first page.
/// A black picture of 40 x 30, put on the clipboard as another program puts one.
QImage PutPictureOnClipboard()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::black);
    auto* data = new QMimeData;
    data->setImageData(picture);
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    return picture;
}

// Works on whichever page is current. A test that closes the window to go on with another one must
// open it again through OpenTwoPages or set the members itself.
class EditCommandsTest : public PageViewTest {
protected:
    void OpenTwoPages()
    {
        OpenPages({FaxPage{.pixels = PagePixels(1728, 2200)}, FaxPage{.pixels = PagePixels(1728, 2200)}});
        // A fatal failure inside OpenPages ends just that function, so it has to be asked for here
        // before the view is used.
        if (HasFatalFailure())
            return;
        Command(Cmd::View100);
        // OnAnnotationShow switches the layer over, shown to hidden as well as back, so it is
        // called only when the layer is hidden.
        if (!view->IsAnnot())
            view->OnAnnotationShow();
        ASSERT_TRUE(view->IsAnnot());
    }

    /// Puts the objects on the page, selected in that order, as if the page had been saved with them.
    template <class Kind = CBox>
    std::vector<std::shared_ptr<Kind>> Place(std::initializer_list<CRect> rects)
    {
        // The selection is added to, not replaced: a second call puts its objects behind those of
        // the first. Tests that depend on which object was selected first or last rely on this.
        // The returned pointers share ownership, so an object can still be looked at after a
        // command has taken it off the page.
        std::vector<std::shared_ptr<Kind>> made;
        for (const CRect& rect : rects) {
            made.push_back(std::make_shared<Kind>(rect, document.data()));
            document->AddObject(made.back());
            Page().GetSelectionList().AddTail(*made.back());
        }
        // Without the commit the objects would count as new to the page, and Undo after a drag
        // would take them away instead of moving them back. The flag is cleared so that a later
        // check sees just the change made by the test.
        Page().CommitEdits();
        Page().SetAnnotModified(false);
        return made;
    }

    // Asks for the current page on each call, so after PageNext the functions below give the lists
    // of the other page. A reference taken earlier still means the old page.
    CBasePage& Page() { return *document->GetCurrentPage(); }
    CAnnotList& Layer() { return Page().GetAnnotList(); }
    CAnnotList& Selection() { return Page().GetSelectionList(); }

    static std::vector<CRect> Rects(const CAnnotList& list)
    {
        // Copies the rectangles in list order, so comparing two results checks order as well as
        // place, and a result stays valid after the objects have changed or gone.
        std::vector<CRect> rects;
        for (const AnnotPtr& object : list)
            rects.push_back(object->GetRect());
        return rects;
    }
};

TEST_F(EditCommandsTest, CopiedObjectsKeepPlaceAndOrderOnAnotherPageAndUndoTakesThemBack)
{
    OpenTwoPages();
    Place({{100, 100, 300, 200}, {400, 120, 600, 380}, {150, 500, 250, 900}});
    const std::vector<CRect> copied = Rects(Selection());
    Command(Cmd::EditCopy);

    // Another running copy sees nothing but these bytes.
    const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data("REVODEZ5 Objects");
    const std::optional<CAnnotList> read = LoadArchive(
        ByteSpan(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(Rects(*read), copied);

    // Placing left the page unmarked and copying changes nothing on it, so no question about
    // saving is expected here.
    Command(Cmd::PageNext);
    ASSERT_EQ(document->GetCurrentPageNumber(), 1);
    ASSERT_TRUE(Layer().IsEmpty());
    Command(Cmd::EditPaste);
    EXPECT_EQ(Rects(Layer()), copied);
    // The paste also selects what it added, in the same order.
    EXPECT_EQ(Rects(Selection()), copied);
    EXPECT_TRUE(Page().IsAnnotModified());
    EXPECT_TRUE(EqualsFullRepaint(*view));

    Command(Cmd::EditUndo);
    EXPECT_TRUE(Layer().IsEmpty());
    EXPECT_TRUE(Selection().IsEmpty());

    // Dragged after the paste, they are still new to the page, and Undo takes them away.
    Command(Cmd::ToolSelect);
    Command(Cmd::EditPaste);
    // The point 200, 150 lies in the first box, which spans 100 to 300 and 100 to 200. The pasted
    // objects are all selected.
    const CPoint inside = view->DocToClient(CPoint{200, 150});
    Drag(*view, {inside, inside + CSize{30, 40}, inside + CSize{60, 80}});
    // Makes sure the drag took hold. Had nothing moved, the Undo below would say nothing about
    // dragged objects.
    ASSERT_NE(Rects(Layer()), copied);
    Command(Cmd::EditUndo);
    EXPECT_TRUE(Layer().IsEmpty());
}

TEST_F(EditCommandsTest, APictureFromAnotherProgramIsSavedWithThePage)
{
    OpenTwoPages();
    const QImage picture = PutPictureOnClipboard();

    // The same clipboard picture is pasted in two ways, which give two classes of object: the
    // plain paste makes a CDrawOleObj and the bitmap paste a CPastedBitmap. Both have to survive
    // the round trip through the file.
    Command(Cmd::EditPaste);
    ASSERT_EQ(Layer().GetCount(), 1);
    EXPECT_NE(dynamic_cast<CDrawOleObj*>(Layer().GetHead()), nullptr);
    Command(Cmd::EditPasteBitmap);
    ASSERT_EQ(Layer().GetCount(), 2);
    // The bitmap lands at a fixed place with 50 by 50, although the picture has 40 by 30 pixels.
    EXPECT_EQ(Layer().GetTail()->GetRect(), (CRect{50, 50, 100, 100}));
    ASSERT_TRUE(document->SavePageToDisk());

    ASSERT_FALSE(Page().IsAnnotModified());
    // The window is closed and a new document is opened from the same path, so what is checked
    // below was read from the file and not left over in memory.
    frame->DestroyWindow();
    ProcessEvents();
    frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
    frame->InitialUpdateFrame(true);
    // Page and Layer reach the page through this member, so it has to point to the new document
    // before they are used again.
    document = qobject_cast<CGroup3Doc*>(frame->GetActiveDocument());
    ASSERT_TRUE(document->OnOpenDocument(PathOrList(path)));
    ASSERT_EQ(Layer().GetCount(), 2);
    const auto* item = dynamic_cast<CDrawOleObj*>(Layer().GetHead());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->GetItem().GetExtent());
    const auto* bitmap = dynamic_cast<CPastedBitmap*>(Layer().GetTail());
    ASSERT_NE(bitmap, nullptr);
    const std::optional<Bytes> stored = bitmap->ReadPictureData();
    ASSERT_TRUE(stored);
    QImage back;
    ASSERT_TRUE(back.loadFromData(stored->data(), static_cast<int>(stored->size())));
    // Size is compared here, not the pixels.
    EXPECT_EQ(back.size(), picture.size());
}

TEST_F(EditCommandsTest, PicturesKeepTheirBytesThroughCopyAndPaste)
{
    OpenTwoPages();
    const QImage picture = PutPictureOnClipboard();
    Command(Cmd::EditPaste);
    Command(Cmd::EditPasteBitmap);
    ASSERT_EQ(Layer().GetCount(), 2);
    // A cast to a reference throws when the object is of another class, so the test fails here
    // rather than going on with a wrong object.
    const auto& item = dynamic_cast<CDrawOleObj&>(*Layer().GetHead());
    const auto& bitmap = dynamic_cast<CPastedBitmap&>(*Layer().GetTail());
    // The objects go with their page when it is left unsaved, so what they hold is taken now.
    const auto itemStored = item.GetItem().Store();
    const CRect itemRect = item.GetRect();
    const std::optional<Bytes> bitmapBytes = bitmap.ReadPictureData();
    ASSERT_TRUE(bitmapBytes);
    // Selects the two in layer order, item first. The copies are then found in the same order,
    // item at the head and bitmap at the tail.
    Selection().RemoveAll();
    Selection().AddTail(*Layer().GetHead());
    Selection().AddTail(*Layer().GetTail());
    Command(Cmd::EditCopy);

    // The pastes marked the first page as changed, so leaving it asks. With No the page is dropped
    // unsaved, and the two references above must not be used after this.
    ExpectMessageBox(Str::AskSaveAnnotation.Text(), BoxAnswer::No);
    Command(Cmd::PageNext);
    ASSERT_EQ(document->GetCurrentPageNumber(), 1);
    Command(Cmd::EditPaste);
    ASSERT_EQ(Layer().GetCount(), 2);
    const auto* itemCopy = dynamic_cast<CDrawOleObj*>(Layer().GetHead());
    const auto* bitmapCopy = dynamic_cast<CPastedBitmap*>(Layer().GetTail());
    ASSERT_TRUE(itemCopy && bitmapCopy);
    EXPECT_EQ(itemCopy->GetItem().Store(), itemStored);
    EXPECT_EQ(itemCopy->GetRect(), itemRect);
    EXPECT_EQ(bitmapCopy->ReadPictureData(), bitmapBytes);
}

TEST_F(EditCommandsTest, EveryChangeAsksToSaveWhenThePageIsLeft)
{
    // The commands run in order on three selected boxes, and the mark left by the last one is what
    // counts.
    struct Case {
        const char* name;
        std::vector<CommandId> commands;
    };
    // MakeGroup works both ways: on several objects it makes a group, and on a single selected
    // group it takes it apart. The copy between the two ends Undo for the grouping, so the
    // ungrouping is tried without it.
    const std::vector<Case> cases{
        {"group", {Cmd::MakeGroup}},
        {"ungroup", {Cmd::MakeGroup, Cmd::EditCopy, Cmd::MakeGroup}},
        {"align", {Cmd::AlignLeft}},
        {"same size", {Cmd::SameSize}},
        {"space", {Cmd::SpaceAcross}},
        {"delete", {Cmd::EditClear}},
        {"cut", {Cmd::EditCut}},
        {"undo of a delete", {Cmd::EditClear, Cmd::EditUndo}},
        {"paste", {Cmd::EditCopy, Cmd::EditPaste}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OpenTwoPages();
        Place({{100, 100, 300, 200}, {400, 120, 600, 380}, {150, 500, 250, 900}});
        // Each step starts from a clean page, so that the last one alone must mark it.
        for (const CommandId id : test.commands) {
            Page().SetAnnotModified(false);
            Command(id);
        }
        // Checked with ASSERT because an unmarked page would be left without a question, and the
        // box expected next would not come.
        ASSERT_TRUE(Page().IsAnnotModified());
        ExpectMessageBox(Str::AskSaveAnnotation.Text(), BoxAnswer::Cancel);
        Command(Cmd::PageNext);
        // Cancel means staying: the page number is still that of the first page.
        EXPECT_EQ(document->GetCurrentPageNumber(), 0);
        // The next round opens its own window, so this one is closed first. The page is still
        // marked as changed, but closing it this way asks nothing.
        frame->DestroyWindow();
        ProcessEvents();
    }
}

TEST_F(EditCommandsTest, UndoBringsBackWhatTheDeleteKeyTookAndCopyEndsUndo)
{
    OpenTwoPages();
    const auto boxes = Place({{100, 100, 300, 200}, {400, 120, 600, 380}});
    // The key goes to the view as keyboard input and not as a command, so the view is made active
    // first.
    Activate(*view);
    PressKey(*view, QKeyCombination(Qt::Key_Delete));
    EXPECT_TRUE(Layer().IsEmpty());
    Command(Cmd::EditUndo);
    // Undo restores the objects in their old order and selects them again.
    EXPECT_EQ(Rects(Layer()), (std::vector<CRect>{{100, 100, 300, 200}, {400, 120, 600, 380}}));
    EXPECT_EQ(Selection().GetCount(), 2);

    Selection().RemoveAll();
    // Selecting through the old pointer works because Undo put the very same objects back, not
    // copies of them.
    Selection().AddTail(*boxes[0]);
    Command(Cmd::EditClear);
    Selection().AddTail(*boxes[1]);
    Command(Cmd::EditCopy);
    // The deletion could have been undone until the copy. One box is left below, so the deleted
    // one stays gone.
    EXPECT_FALSE(view->QueryCommand(Cmd::EditUndo).IsEnabled());
    EXPECT_EQ(Layer().GetCount(), 1);
}

TEST_F(EditCommandsTest, PasteTextFileTakesTheStartOfTheFileInWindows1252)
{
    OpenTwoPages();
    const auto box = Place<CTextBox>({{100, 100, 600, 400}}).front();
    const QString path = ScratchPath("note.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Six bytes: four letters and the line end. The accented letter is the single byte e9, as
    // Windows-1252 writes it, which is not valid UTF-8 in this place.
    file.write("Caf\xe9\r\n");
    file.write(QByteArray(40000, 'x'));
    file.close();

    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(path);
        // QFileDialog makes accept protected, while QDialog has it public. The call is virtual, so
        // the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    Command(Cmd::EditPasteTextFile);
    box->HideTextControl();
    EXPECT_TRUE(box->GetText().startsWith(QString::fromUtf8("Caf\u00e9")));
    // The file has 40006 bytes and the paste takes the first 32767. Six of these are the first
    // line, which leaves 32761 times the letter x.
    EXPECT_EQ(box->GetText().count('x'), 32767 - 6);
    EXPECT_TRUE(Page().IsAnnotModified());
}

TEST_F(EditCommandsTest, EffectsFollowsTheLastSelectedAndFontTheFirst)
{
    OpenTwoPages();
    const auto line = Place<CLine>({{100, 100, 400, 100}}).front();
    // This Place adds to the selection, so the line is now the first selected and the text box the
    // last. Below, the order is turned round and both answers turn with it.
    const auto box = Place<CTextBox>({{100, 300, 400, 400}}).front();
    EXPECT_TRUE(view->QueryCommand(Cmd::FormatEffects).IsEnabled());
    EXPECT_FALSE(view->QueryCommand(Cmd::FormatFont).IsEnabled()) << "the first selected is a line";
    Selection().RemoveAll();
    Selection().AddTail(*box);
    Selection().AddTail(*line);
    EXPECT_FALSE(view->QueryCommand(Cmd::FormatEffects).IsEnabled());
    EXPECT_TRUE(view->QueryCommand(Cmd::FormatFont).IsEnabled());

    // A cancelled sheet changes nothing.
    ExpectAnyDialog([](QDialog& sheet) { ClickButton(sheet, "Cancel"); });
    Command(Cmd::FormatProperties);
    EXPECT_FALSE(Page().IsAnnotModified());
}

TEST_F(EditCommandsTest, GroupingAndUngroupingKeepTheObjects)
{
    OpenTwoPages();
    const auto boxes = Place({{100, 100, 300, 200}, {400, 120, 600, 380}, {150, 500, 250, 900}});
    Command(Cmd::MakeGroup);
    ASSERT_EQ(Layer().GetCount(), 1);
    ASSERT_EQ(Selection().GetCount(), 1);
    const auto* group = dynamic_cast<CGroup*>(Layer().GetHead());
    ASSERT_NE(group, nullptr);
    // The group spans its members: left and top 100 from the first box, right 600 from the second,
    // bottom 900 from the third.
    EXPECT_EQ(group->GetRect(), (CRect{100, 100, 600, 900}));

    // Dragged with the Select tool, the group returns whole on Undo.
    Command(Cmd::ToolSelect);
    const CPoint inside = view->DocToClient(CPoint{200, 150});
    Drag(*view, {inside, inside + CSize{30, 40}, inside + CSize{60, 80}});
    ASSERT_NE(group->GetRect(), (CRect{100, 100, 600, 900}));
    Command(Cmd::EditUndo);
    EXPECT_EQ(group->GetRect(), (CRect{100, 100, 600, 900}));
    // The members are compared one by one as well, since the group's own rectangle could return
    // while its members stay moved.
    EXPECT_EQ(Rects(group->GetMemberList()),
              (std::vector<CRect>{{100, 100, 300, 200}, {400, 120, 600, 380}, {150, 500, 250, 900}}));

    Selection().RemoveAll();
    Selection().AddTail(*Layer().GetHead());
    // With one group selected, the same command takes it apart.
    Command(Cmd::MakeGroup);
    EXPECT_EQ(Layer().GetCount(), 3);
    EXPECT_EQ(Selection().GetCount(), 3);
    // The same object is back on the layer, not a copy, and again in its first place.
    EXPECT_EQ(Layer().GetHead(), boxes[0].get());

    // A locked object is no member, and is not taken off the page either.
    boxes[1]->SetEditState(EditState::Locked);
    Command(Cmd::MakeGroup);
    // The three boxes are still selected from the ungrouping. The locked one stays at the head,
    // and the group of the other two goes behind it.
    ASSERT_EQ(Layer().GetCount(), 2);
    EXPECT_EQ(Layer().GetHead(), boxes[1].get());
    EXPECT_EQ(dynamic_cast<CGroup&>(*Layer().GetTail()).GetMemberList().GetCount(), 2);
}

TEST_F(EditCommandsTest, UndoReturnsEveryObjectOfALayoutWhole)
{
    for (const CommandId id : {Cmd::AlignLeft, Cmd::AlignRight, Cmd::AlignTop, Cmd::AlignBottom, Cmd::AlignCenter,
                               Cmd::SameWidth, Cmd::SameHeight, Cmd::SameSize, Cmd::SpaceAcross, Cmd::SpaceDown}) {
        SCOPED_TRACE(id.Value());
        OpenTwoPages();
        // A box, a polygon and a group of two boxes, aligned to the box selected last.
        auto polygon = std::make_shared<CPolygon>(CRect{}, document.data());
        for (const CPoint point : {CPoint{400, 300}, CPoint{600, 350}, CPoint{450, 500}})
            polygon->AddPoint(point);
        // The polygon was made with an empty rectangle, so its bounds have to be worked out once
        // the points are in. They run from 400 to 600 across and from 300 to 500 down.
        polygon->RecalcBounds();
        document->AddObject(polygon);
        const auto members = Place({{150, 600, 250, 700}, {180, 800, 260, 900}});
        // The polygon was added without being selected, so the group takes in just the two small
        // boxes.
        Command(Cmd::MakeGroup);
        Selection().RemoveAll();
        const auto box = Place({{100, 100, 250, 200}});
        Selection().RemoveAll();
        for (const AnnotPtr& object : Layer())
            Selection().AddTail(*object);
        // Place puts this box at the end of the selection, which makes it the one the others
        // follow. It also commits what was done so far, so Undo has the layout command alone to
        // take back.
        Place({{700, 700, 900, 1000}});

        const std::vector<CRect> before = Rects(Layer());
        const std::vector<CPoint> points = polygon->GetPoints();
        Command(id);
        // A command that moved nothing would make the comparison after Undo worthless.
        ASSERT_NE(Rects(Layer()), before);
        ASSERT_TRUE(view->QueryCommand(Cmd::EditUndo).IsEnabled());
        Command(Cmd::EditUndo);
        EXPECT_EQ(Rects(Layer()), before);
        // Equal bounds do not prove equal points, so the corners of the polygon and the members of
        // the group are checked on their own.
        EXPECT_EQ(polygon->GetPoints(), points);
        EXPECT_EQ(members[0]->GetRect(), (CRect{150, 600, 250, 700}));
        EXPECT_EQ(members[1]->GetRect(), (CRect{180, 800, 260, 900}));
        EXPECT_EQ(box[0]->GetRect(), (CRect{100, 100, 250, 200}));
        EXPECT_TRUE(EqualsFullRepaint(*view));
        frame->DestroyWindow();
        ProcessEvents();
    }
}

TEST_F(EditCommandsTest, DamagedClipboardDataAddsNothing)
{
    OpenTwoPages();
    auto* data = new QMimeData;
    // The format name is the one a real copy uses, so the paste takes these bytes for objects and
    // fails while reading them, not while looking for a format.
    data->setData("REVODEZ5 Objects", QByteArray::fromHex("0300ffff43426f78"));
    QGuiApplication::clipboard()->setMimeData(data);
    ExpectMessageBox(Str::ClipboardObjectsDamaged.Text());
    Command(Cmd::EditPaste);
    EXPECT_TRUE(Layer().IsEmpty());
    EXPECT_TRUE(Selection().IsEmpty());
    EXPECT_FALSE(Page().IsAnnotModified());
}

TEST_F(EditCommandsTest, APastedFillBoxTakesAFreeName)
{
    OpenTwoPages();
    const auto boxes = Place<CFillBox>({{100, 100, 300, 200}, {400, 100, 600, 200}});
    boxes[0]->SetFieldName("A");
    boxes[1]->SetFieldName("B");
    Command(Cmd::EditCopy);
    Command(Cmd::EditPaste);
    std::vector<QString> names;
    for (const CFillBox* box : Layer().FindAllKindOf<CFillBox>())
        names.push_back(box->GetFieldName());
    // A and B are taken by the originals. The first copy gets C, and this already counts when the
    // second is named, so that one gets D.
    EXPECT_EQ(names, (std::vector<QString>{"A", "B", "C", "D"}));
}

TEST_F(EditCommandsTest, FillInOrderExchangesPlaces)
{
    OpenTwoPages();
    const auto text = Place<CTextBox>({{50, 50, 150, 100}});
    const auto fill = Place<CFillBox>({{100, 200, 300, 300}, {100, 400, 300, 500}});
    const CAnnot* a = fill[0].get();
    const CAnnot* b = fill[1].get();
    // The layer holds the text box at 0, a at 1 and b at 2. In this mode a click gives the box the
    // next number, and it exchanges places with the fill box that stood there.
    Command(Cmd::TabOrder);
    ASSERT_TRUE(view->IsTabOrder());
    const auto clickOn = [this](const CAnnot* box) { Click(*view, view->DocToClient(box->GetRect().Center())); };

    clickOn(b);
    // As the first one clicked, b takes the place of a, and a moves to 2.
    EXPECT_EQ(Layer().IndexOf(*b), 1);
    EXPECT_EQ(Layer().IndexOf(*a), 2);
    EXPECT_TRUE(Page().IsAnnotModified());
    clickOn(b); // the current box
    EXPECT_EQ(Layer().IndexOf(*b), 1);
    clickOn(a);
    // The second number belongs to index 2, where a already is, so nothing moves.
    EXPECT_EQ(Layer().IndexOf(*a), 2);
    // Every box has its number: the next one exchanges with the last object of the layer.
    clickOn(b);
    EXPECT_EQ(Layer().IndexOf(*b), 2);
    EXPECT_EQ(Layer().IndexOf(*a), 1);
    EXPECT_TRUE(EqualsFullRepaint(*view));

    Command(Cmd::TabOrder);
    EXPECT_FALSE(view->IsTabOrder());
    // The text box has no part in the order and keeps its place at the head.
    EXPECT_EQ(text[0].get(), Layer().GetHead());
}

TEST_F(EditCommandsTest, ADroppedPictureFileBecomesAPictureWhereItWasDropped)
{
    OpenTwoPages();
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString png = ScratchPath("drop.png");
    ASSERT_TRUE(picture.save(png));

    ASSERT_TRUE(DropFiles(*view, {png}));
    ASSERT_EQ(Layer().GetCount(), 1);
    const auto* dropped = dynamic_cast<CDrawOleObj*>(Layer().GetHead());
    ASSERT_NE(dropped, nullptr);
    EXPECT_FALSE(dropped->GetItem().IsLink());
    const qreal ratio = view->devicePixelRatioF();
    const QPoint centre = view->rect().center();
    // The view works in device pixels, so the centre is multiplied by the pixel ratio. The small
    // addition keeps a product such as 249.9999999 from being rounded down to 249 instead of 250.
    EXPECT_EQ(dropped->GetRect().TopLeft(),
              view->GetLogicalMouseCoords({qFloor(centre.x() * ratio + 0.001), qFloor(centre.y() * ratio + 0.001)}));
    EXPECT_TRUE(Page().IsAnnotModified());

    // Ctrl+Shift links, and a drop never moves.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(png)});
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    const Qt::KeyboardModifiers keys = Qt::ControlModifier | Qt::ShiftModifier;
    // The view has to accept the entering drag before the drop is sent, as in a real drag.
    QDragEnterEvent enterToLink(centre, actions, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(view.data(), &enterToLink);
    ASSERT_TRUE(enterToLink.isAccepted());
    QDropEvent drop(QPointF(centre), actions, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(view.data(), &drop);
    ProcessEvents();
    EXPECT_EQ(drop.dropAction(), Qt::LinkAction);
    ASSERT_EQ(Layer().GetCount(), 2);
    EXPECT_TRUE(dynamic_cast<CDrawOleObj&>(*Layer().GetTail()).GetItem().IsLink());

    // A page file is not a picture for the page: the frame opens it.
    QMimeData fax;
    fax.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(centre), Qt::CopyAction, &fax, Qt::LeftButton, {});
    // Calling event directly asks the view alone, where sendEvent would offer a refused drag to
    // its parents. The cast is needed because QWidget makes event protected.
    static_cast<QObject*>(view.data())->event(&enter);
    EXPECT_FALSE(enter.isAccepted());

    // Pixels dropped while the layer is hidden ask for it first.
    view->OnAnnotationShow();
    ASSERT_FALSE(view->IsAnnot());
    QMimeData pixels;
    pixels.setImageData(picture);
    const auto dropPixels = [&] {
        QDragEnterEvent enterPixels(centre, Qt::CopyAction, &pixels, Qt::LeftButton, {});
        QApplication::sendEvent(view.data(), &enterPixels);
        QDropEvent dropPixels(QPointF(centre), Qt::CopyAction, &pixels, Qt::LeftButton, {});
        QApplication::sendEvent(view.data(), &dropPixels);
        ProcessEvents();
    };
    // The first line of the question is enough to recognise the box. After No the layer keeps its
    // two objects; after Yes it is shown and gets the third.
    ExpectMessageBox(Str::AskShowAnnotationsForDrop.Text().section('\n', 0, 0), BoxAnswer::No);
    dropPixels();
    EXPECT_EQ(Layer().GetCount(), 2);
    ExpectMessageBox(Str::AskShowAnnotationsForDrop.Text().section('\n', 0, 0), BoxAnswer::Yes);
    dropPixels();
    EXPECT_TRUE(view->IsAnnot());
    EXPECT_EQ(Layer().GetCount(), 3);
}

TEST_F(EditCommandsTest, InsertObjectLinksAPictureFileAndLinksBreaksIt)
{
    OpenTwoPages();
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // Browse finds the picture whatever the case of its extension.
    const QString png = ScratchPath("LINKED.PNG");
    ASSERT_TRUE(picture.save(png, "PNG"));

    // The file dialog opens from within this dialog, so its handler is registered inside the outer
    // one, before Browse is clicked. The name typed first is no existing file and is replaced by
    // the one picked.
    ExpectDialog<CInsertObjectDialog>([&](CInsertObjectDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(ScratchPath("none.png"));
        ExpectDialog<QFileDialog>([](QFileDialog& browse) {
            SelectInList(browse, "LINKED.PNG");
            ClickButton(browse, "Open");
        });
        ClickButton(dialog, "Browse...");
        EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), png);
        // The tick makes the object a link to the file, as IsLink below confirms.
        dialog.findChild<QCheckBox*>()->setChecked(true);
        ClickButton(dialog, "OK");
    });
    Command(Cmd::InsertObject);
    ASSERT_EQ(Layer().GetCount(), 1);
    auto& object = dynamic_cast<CDrawOleObj&>(*Layer().GetHead());
    EXPECT_TRUE(object.GetItem().IsLink());
    EXPECT_EQ(object.GetItem().GetLinkPath(), png);
    EXPECT_TRUE(Page().IsAnnotModified());

    // Clears the mark left by the insertion, so that breaking the link must set it anew.
    Page().CommitEdits();
    Page().SetAnnotModified(false);
    ExpectDialog<CLinksDialog>([](CLinksDialog& dialog) {
        ClickButton(dialog, "Break Link");
        ClickButton(dialog, "Close");
    });
    Command(Cmd::EditLinks);
    // Breaking the link changes the object where it is, so the reference is still good. With no
    // link left on the page, the command is disabled.
    EXPECT_FALSE(object.GetItem().IsLink());
    EXPECT_TRUE(Page().IsAnnotModified());
    EXPECT_FALSE(view->QueryCommand(Cmd::EditLinks).IsEnabled());
}

TEST_F(EditCommandsTest, PasteSpecialOffersOurObjects)
{
    OpenTwoPages();
    Place({{100, 100, 300, 200}});
    Command(Cmd::EditCopy);
    ExpectDialog<CPasteSpecialDialog>([](CPasteSpecialDialog& dialog) {
        const auto* formats = dialog.findChild<QListWidget*>();
        ASSERT_EQ(formats->count(), 1);
        EXPECT_EQ(formats->item(0)->text(), Str::ObjectsClipboardDescription.Text());
        ClickButton(dialog, "OK");
    });
    Command(Cmd::EditPasteSpecial);
    // On the same page the copy lies exactly over the original.
    EXPECT_EQ(Rects(Layer()), (std::vector<CRect>{{100, 100, 300, 200}, {100, 100, 300, 200}}));
}

} // namespace
} // namespace kvx::test
