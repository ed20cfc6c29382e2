/*
 * Drives the editing of a page's image through commands, menus and pointer drags, and checks it in
 * three places: the pixels in memory, the screen and the saved file. Tests give points in page
 * pixels and Client turns them into view pixels, so the same coordinates serve at any zoom and
 * scroll position. An area is marked first and the edit command then works on it or on the block
 * lifted from it. Corners of an area are inclusive, while Fill and CountBlack stop before the
 * right and bottom values, which explains the differences of one in the numbers. Handlers for
 * dialogs, menus and message boxes are registered before the command that opens them.
 */
#include "annot/shapes/Box.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "res/Strings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"
#include "tests/view/PageViewFixture.h"
#include "view/sheets/StampDialog.h"
#include "view/views/CleanupDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace kvx::test {
namespace {

/// The page image with its editing commands, driven by the mouse and the menus as a user drives them.
class PageImageTest : public PageViewTest {
protected:
    /// The client pixel that shows a page point.
    CPoint Client(CPoint page) const { return view->DocToClient(page) - (view->GetScrollPosition() - CPoint{0, 0}); }

    // Fetched from the document on every call, because opening a file or changing the page puts
    // another image in its place.
    CDLImageList& Image() { return document->GetCurrentPage()->GetImageList(); }
    PagePixels Pixels() { return PagePixels::Of(Image()); }

    /// Marks an area with the image area tool.
    void SelectArea(CPoint from, CPoint to)
    {
        Command(Cmd::PageSelectArea);
        // The halfway point gives the drag a move between its ends, as a real pointer would.
        Drag(*view, {Client(from), Client({(from.x + to.x) / 2, (from.y + to.y) / 2}), Client(to)});
        ProcessEvents();
        // Ends only this helper when no area was made; the calling test goes on.
        ASSERT_NE(view->GetBitBox(), nullptr);
    }

    /// The smallest rectangle around the black pixels.
    static CRect BlackBounds(const PagePixels& pixels)
    {
        // Starts empty and grows by one pixel's rectangle at a time, so the right and bottom lie
        // one past the last black pixel. A white page gives the empty rectangle.
        CRect bounds;
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x)
                if (pixels.IsBlack(x, y))
                    bounds = bounds.United({x, y, x + 1, y + 1});
        return bounds;
    }
};

PagePixels Black(int width = 1728, int height = 2175)
{
    // The right and bottom of Fill are exclusive, so this covers the page to its last pixel.
    return PagePixels(width, height).Fill({0, 0, width, height});
}

TEST_F(PageImageTest, AnAreaCopiesWithItsEdgesClearsWithoutThemAndUndoRestoresEveryByte)
{
    Open(Black());
    Command(Cmd::View100);
    SelectArea({10, 10}, {20, 20});
    EXPECT_EQ(view->GetBitBox()->GetRect(), (CRect{10, 10, 20, 20}));
    const PagePixels before = Pixels();

    Command(Cmd::EditCopy);
    const QImage copied = QGuiApplication::clipboard()->image();
    // Columns 10 to 20 are copied with both ends, which makes 11.
    EXPECT_EQ(copied.size(), QSize(11, 11));
    // The last row and column of the copy are black like the page, not an unfilled border.
    EXPECT_LT(qGray(copied.pixel(10, 10)), 128);
    ASSERT_NE(view->GetBitBox(), nullptr);

    Command(Cmd::EditClear);
    // Clearing stops before row and column 20, so 10 by 10 pixels turn white. The fill is made on
    // a copy, as `before` is needed again for the undo.
    EXPECT_TRUE(SamePixels(Pixels(), PagePixels(before).Fill({10, 10, 20, 20}, false)));
    EXPECT_EQ(view->GetBitBox(), nullptr);
    EXPECT_TRUE(document->GetCurrentPage()->IsImageModified());
    EXPECT_GT(GreyAt(Client({15, 15})), 128);
    EXPECT_TRUE(EqualsFullRepaint(*view));

    Command(Cmd::EditUndo);
    EXPECT_TRUE(SamePixels(Pixels(), before));
    // The edit took up one undo step, and nothing is left after it.
    EXPECT_FALSE(Image().HasUndo());
}

TEST_F(PageImageTest, InvertAndACutOfDraggedBitsChangeThePlaceThatTheUserSees)
{
    Open(PagePixels(1728, 2175).Fill({100, 100, 150, 150}));
    Command(Cmd::View100);
    // The inclusive corners 100 and 149 enclose exactly the square of 50 by 50 pixels.
    SelectArea({100, 100}, {149, 149});
    // Lift the square and drop it 200 pixels to the right.
    Drag(*view, {Client({120, 120}), Client({220, 120}), Client({320, 120})});
    ProcessEvents();
    EXPECT_GT(GreyAt(Client({120, 120})), 128) << "the lifted place shows white";
    EXPECT_LT(GreyAt(Client({320, 120})), 128);
    EXPECT_TRUE(document->GetCurrentPage()->IsImageModified());

    Command(Cmd::EditInvert);
    // The block went down first, then its place was inverted, all but the area's right column and bottom row.
    const PagePixels after = Pixels();
    EXPECT_EQ(after.CountBlack({100, 100, 150, 150}), 0);
    EXPECT_EQ(after.CountBlack({300, 100, 349, 149}), 0);
    // The moved square has 2500 black pixels, and inverting 49 by 49 of them whitens 2401. The 99
    // left are the right column of 50 and the rest of the bottom row.
    EXPECT_EQ(after.CountBlack(), 99);
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(PageImageTest, ARightClickInTheAreaOffersItsEditsAndOutsideItTheZoomMenu)
{
    Open(PagePixels(1728, 2175).Fill({100, 100, 150, 150}));
    Command(Cmd::View100);
    SelectArea({100, 100}, {149, 149});
    const auto texts = [](const QMenu& menu) {
        QStringList shown;
        for (const QAction* action : menu.actions())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text().section(u'\t', 0, 0));
        return shown;
    };

    QStringList shown;
    ExpectMenu([&](QMenu& menu) {
        shown = texts(menu);
        // Chosen while the menu is open, so that one right click tests both the list of items and
        // the command behind one of them.
        ChooseMenuItem(menu, "Invert");
    });
    RightClick(*view, Client({120, 120}));
    EXPECT_EQ(shown, (QStringList{"Cu&t", "&Copy", "&Paste", "&Delete", "-", "Du&plicate", "&Invert", "C&leanup..."}));
    // The edges at 149 are left out of the count, since Invert does not reach them.
    EXPECT_EQ(Pixels().CountBlack({100, 100, 149, 149}), 0) << "the menu's Invert inverted the area";
    EXPECT_TRUE(document->GetCurrentPage()->IsImageModified());

    // The second half needs a marked area again, to show that a click beside it is judged by its
    // place.
    SelectArea({100, 100}, {149, 149});
    ExpectMenu([&](QMenu& menu) { shown = texts(menu); });
    RightClick(*view, Client({400, 400}));
    // value() gives an empty string for an empty list, so a missing menu fails the check instead
    // of stopping the program.
    EXPECT_EQ(shown.value(0), "&100%") << "outside the area the view's own menu opens";
}

TEST_F(PageImageTest, AMovedBlockLeavesNothingOfItsOldPlaceInTheSavedPage)
{
    // The block is black to its edges, so that a row or a column left behind shows.
    const CRect area{200, 200, 299, 299};
    // The same 100 by 100 pixels twice: `area` with inclusive corners for marking, `block` with
    // exclusive ones for filling and counting.
    const CRect block{200, 200, 300, 300};
    struct Case {
        const char* name;
        CSize by;
    };
    for (const Case& test :
         {Case{"apart", {300, 200}}, Case{"down and right, overlapping", {40, 30}},
          Case{"up and left, overlapping", {-40, -30}}, Case{"right only", {50, 0}}, Case{"down only", {0, 50}}}) {
        SCOPED_TRACE(test.name);
        Open(PagePixels(1728, 2175).Fill(block));
        Command(Cmd::View100);
        SelectArea(area.TopLeft(), area.BottomRight());
        const CPoint grab{250, 250};
        Drag(*view, {Client(grab), Client(grab + CSize{test.by.cx / 2, test.by.cy / 2}), Client(grab + test.by)});
        // The screen distance must come out as the same distance in page pixels, or the counts
        // below would look in the wrong place.
        ASSERT_EQ(view->GetBitBox()->GetRect(), area + test.by);
        EXPECT_TRUE(EqualsFullRepaint(*view));
        // Looks at a corner that the block has left. A move right or down uncovers the top left; a
        // move by (-40, -30) covers columns 160 to 259 and so uncovers the bottom right at 299.
        EXPECT_GT(GreyAt(Client(test.by.cx >= 0 ? area.TopLeft() : area.BottomRight())), 128)
            << "the screen shows the old corner white";

        ASSERT_TRUE(document->SendCommand(Cmd::FileSave));
        const PagePixels saved = ReadFax(document->GetCurrentPage()->GetFileName()).at(0).pixels;
        EXPECT_EQ(saved.CountBlack(), 100 * 100);
        // The total and the count at the new place are both 10000, so no black pixel can be
        // anywhere else. With the move by (40, 30) the two places share 60 by 70 pixels, which
        // must neither be lost nor left behind.
        EXPECT_EQ(saved.CountBlack(block + test.by), 100 * 100);
        EXPECT_TRUE(SamePixels(Pixels(), saved));
        // Closes the document so that the next case starts from its own page.
        document->OnCloseDocument();
        ProcessEvents();
    }
}

TEST_F(PageImageTest, AFastEraserStrokeClearsItsWholeWayAndUndoesInOneStep)
{
    Open(Black());
    Command(Cmd::View100);
    Command(Cmd::EraserWidth2);
    // Three pointer reports, far apart: across, then down and to the left at 45 degrees, across two bands.
    const CPoint start{100, 100};
    const CPoint turn{400, 100};
    const CPoint end{300, 200};
    Drag(*view, {Client(start), Client(turn), Client(end)});
    ProcessEvents();

    // What a square of 5 pixels a side whitens when it is set down on every pixel of the way.
    PagePixels expected = Black();
    const auto erase = [&expected](CPoint centre) {
        // Two pixels to each side of the centre and the centre itself: for 100 this fills 98 to
        // 102.
        expected.Fill({centre.x - 2, centre.y - 2, centre.x + 3, centre.y + 3}, false);
    };
    for (int x = start.x; x <= turn.x; ++x)
        erase({x, start.y});
    // The way from (400, 100) to (300, 200) goes one pixel left and one down at each step, so 101
    // squares cover it without a gap.
    for (int step = 0; step <= turn.x - end.x; ++step)
        erase({turn.x - step, turn.y + step});
    // The pointer was reported at three places only, so equality shows that the stroke was filled
    // in between them.
    EXPECT_TRUE(SamePixels(Pixels(), expected));
    EXPECT_TRUE(document->GetCurrentPage()->IsImageModified());
    EXPECT_TRUE(EqualsFullRepaint(*view));

    Command(Cmd::EditUndo);
    EXPECT_TRUE(SamePixels(Pixels(), Black()));
    // Both legs belong to one drag, and a single Undo has to leave nothing more to undo.
    EXPECT_FALSE(view->QueryCommand(Cmd::EditUndo).IsEnabled());
}

TEST_F(PageImageTest, ABlockDraggedOffAnyEdgeStopsThereAndLosesNoPixel)
{
    const CSize page{1728, 2175};
    const CRect square{800, 1000, 900, 1100};
    for (int edge = 0; edge < 4; ++edge) {
        Open(PagePixels(page.cx, page.cy).Fill(square));
        Command(Cmd::ViewWholePage);
        // The margin of about 10 pixels makes the area larger than the square, so the area's edge,
        // not the black, is what meets the edge of the page.
        SelectArea({790, 990}, {910, 1110});
        // Read back instead of assumed: with the whole page in view, one screen pixel stands for
        // several page pixels and the corners are rounded.
        const CRect selected = view->GetBitBox()->GetRect();
        const CPoint grab = Client({850, 1050});
        // One target for each edge, far outside the page: left, right, top, bottom. The distances
        // in `reached` stand in the same order, so one index serves both.
        const CPoint off[] = {{-400, grab.y}, {1400, grab.y}, {grab.x, -400}, {grab.x, 1400}};
        Drag(*view, {grab, grab + CSize{3, 3}, off[edge]});
        const CRect dropped = view->GetBitBox()->GetRect();
        // The area's right and bottom are inclusive, so it touches the page's edge at 1727 or
        // 2174.
        const int reached[] = {dropped.left, page.cx - 1 - dropped.right, dropped.top, page.cy - 1 - dropped.bottom};
        EXPECT_EQ(reached[edge], 0) << edge;
        EXPECT_EQ(dropped.Size(), selected.Size()) << edge;
        EXPECT_TRUE(EqualsFullRepaint(*view)) << edge;

        // The block floats until it is put down; only then do the page's pixels contain it.
        view->FinishEdits();
        const PagePixels after = Pixels();
        EXPECT_EQ(after.CountBlack(), 100 * 100) << edge;
        // The square has to move by exactly as much as the area around it, so that the block is
        // neither shifted nor cut within its frame.
        EXPECT_EQ(BlackBounds(after), square + (dropped.TopLeft() - selected.TopLeft())) << edge;
        document->OnCloseDocument();
        ProcessEvents();
    }
}

TEST_F(PageImageTest, ABitmapPastedWhileScrolledIsSavedWithoutADrag)
{
    Open(PagePixels(1728, 2175));
    Command(Cmd::View100);
    view->OnScroll(Qt::Vertical, ScrollCode::PageDown);
    view->OnScroll(Qt::Horizontal, ScrollCode::PageDown);
    const CPoint at = view->ScrollPositionInPage();
    // Ensures that the view has really scrolled; at the top of the page a paste at a fixed corner
    // would pass as well.
    ASSERT_GT(at.y, 0);

    // A coloured picture with a transparent margin: the margin counts as white, everything else as black.
    QImage picture(300, 200, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // An opaque part of 200 by 100 pixels, starting 50 pixels in from the left and the top.
    for (int y = 50; y < 150; ++y)
        for (int x = 50; x < 250; ++x)
            picture.setPixel(x, y, qRgb(200, 0, 0));
    QGuiApplication::clipboard()->setImage(picture);
    Command(Cmd::EditPaste);
    ASSERT_NE(view->GetBitBox(), nullptr);
    // The block lands in the top left corner of what is visible. Its 300 by 200 pixels end at +299
    // and +199, as corners are inclusive.
    EXPECT_EQ(view->GetBitBox()->GetRect(), (CRect{at.x, at.y, at.x + 299, at.y + 199}));
    // The paste alone has to mark the document; otherwise the save below might have nothing to
    // write.
    EXPECT_TRUE(document->IsModified());
    // The first point lies in the red part and the second in the transparent margin.
    EXPECT_LT(GreyAt(Client(at + CSize{100, 100})), 128);
    EXPECT_GT(GreyAt(Client(at + CSize{20, 20})), 128);

    ASSERT_TRUE(document->SendCommand(Cmd::FileSave));
    const PagePixels saved = ReadFax(document->GetCurrentPage()->GetFileName()).at(0).pixels;
    EXPECT_EQ(saved.CountBlack(), 200 * 100);
    EXPECT_EQ(saved.CountBlack({at.x + 50, at.y + 50, at.x + 250, at.y + 150}), 200 * 100);
}

TEST_F(PageImageTest, TheEraserWhitensWhereThePointerIsOnATurnedPageAndInTheSavedFile)
{
    Open(Black());
    // A black page looks the same when turned, so the white spot alone tells whether the pointer's
    // place was turned along with the image.
    ASSERT_TRUE(document->SendCommand(Cmd::Rotate180));
    Command(Cmd::View100);
    // The spot lies near the foot of the page and has to be in view before it can be clicked.
    view->OnScroll(Qt::Vertical, ScrollCode::Bottom);
    Command(Cmd::EraserWidth8);
    // In the last band, which holds rows 2112 to 2174.
    const CPoint spot{300, 2150};
    Click(*view, Client(spot));
    ProcessEvents();

    const auto check = [&](const PagePixels& pixels) {
        // Eight pixels to each side of the centre make 17 by 17. The total in the next check makes
        // sure that nothing else was whitened, such as the place opposite on the turned page.
        EXPECT_EQ(pixels.CountBlack({spot.x - 8, spot.y - 8, spot.x + 9, spot.y + 9}), 0);
        EXPECT_EQ(pixels.CountBlack(), 1728 * 2175 - 17 * 17);
    };
    check(Pixels());
    EXPECT_GT(GreyAt(Client(spot)), 128);
    EXPECT_GT(GreyAt(Client(spot + CSize{8, 8})), 128);
    // Column +8 is the last one erased, and +9 is black again.
    EXPECT_LT(GreyAt(Client(spot + CSize{9, 0})), 128);
    EXPECT_TRUE(document->IsModified());

    ASSERT_TRUE(document->SendCommand(Cmd::FileSave));
    // The saved file has to agree with the memory, so turning the page for the file must not move
    // the spot.
    check(ReadFax(document->GetCurrentPage()->GetFileName()).at(0).pixels);

    // The saved page is no longer turned; the pointer still says where.
    const CPoint next{500, 2100};
    Click(*view, Client(next));
    ProcessEvents();
    EXPECT_EQ(Pixels().CountBlack({next.x - 8, next.y - 8, next.x + 9, next.y + 9}), 0);
    // The second spot is 200 columns away from the first, so the two do not overlap and their
    // pixels add up.
    EXPECT_EQ(Pixels().CountBlack(), 1728 * 2175 - 2 * 17 * 17);
    EXPECT_GT(GreyAt(Client(next)), 128);
    ASSERT_TRUE(document->SendCommand(Cmd::FileSave));
    const PagePixels twice = ReadFax(document->GetCurrentPage()->GetFileName()).at(0).pixels;
    EXPECT_EQ(twice.CountBlack({next.x - 8, next.y - 8, next.x + 9, next.y + 9}), 0);
    EXPECT_EQ(twice.CountBlack(), 1728 * 2175 - 2 * 17 * 17);
}

TEST_F(PageImageTest, AClearedAreaIsGoneFromTheSavedPageAndFromItsIcon)
{
    Open(Black());
    Command(Cmd::View100);
    SelectArea({100, 100}, {700, 500});
    Command(Cmd::EditClear);
    ASSERT_TRUE(document->SendCommand(Cmd::FileSave));

    const FaxPage saved = ReadFax(document->GetCurrentPage()->GetFileName()).at(0);
    // Covers the cleared 600 by 400 pixels exactly; the total after it shows that the rest of the
    // page is still black.
    EXPECT_EQ(saved.pixels.CountBlack({100, 100, 700, 500}), 0);
    EXPECT_EQ(saved.pixels.CountBlack(), 1728 * 2175 - 600 * 400);
    // The icon, some 15 times smaller, shows the white area and the black around it.
    ASSERT_FALSE(saved.icon.IsEmpty());
    // The icon stores bytes per row, and each byte holds eight pixels.
    const PagePixels icon(saved.icon.bytesPerRow * 8, saved.icon.bits);
    // The area from 100 to 700 shrinks to about 7 to 47 across and, from 500, to about 33 down.
    // The rectangle checked stays inside that, clear of rounding at the edges.
    EXPECT_EQ(icon.CountBlack({10, 10, 40, 28}), 0);
    // Only a quarter of the pixels has to be black, since the reduction need not keep a solid area
    // solid.
    EXPECT_GT(icon.CountBlack({60, 60, 100, 120}), 40 * 60 / 4);
}

TEST_F(PageImageTest, PencilStrokesCrossBandsAndAClickSetsADotAsWideAsThePen)
{
    Open(PagePixels(1728, 2175));
    Command(Cmd::View100);
    Command(Cmd::PencilWidth3);
    EXPECT_TRUE(view->QueryCommand(Cmd::PencilWidth3).IsChecked());
    EXPECT_FALSE(view->QueryCommand(Cmd::PencilWidth2).IsChecked());
    // A straight stroke down, reported at three points; the rows between them have to be filled.
    Drag(*view, {Client({100, 90}), Client({100, 95}), Client({100, 100})});
    Click(*view, Client({300, 300}));
    ProcessEvents();
    const PagePixels pixels = Pixels();
    // Four pixels wide, down across the edge between bands 0 and 1.
    for (int y = 90; y < 100; ++y)
        EXPECT_EQ(pixels.CountBlack({96, y, 106, y + 1}), 4) << y;
    // A click without a move still sets a dot of four by four pixels.
    EXPECT_EQ(pixels.CountBlack({290, 290, 310, 310}), 16);
    EXPECT_TRUE(document->GetCurrentPage()->IsImageModified());
    EXPECT_TRUE(EqualsFullRepaint(*view));

    // One Undo takes back both the stroke and the dot, though they were drawn with separate
    // presses.
    Command(Cmd::EditUndo);
    EXPECT_EQ(Pixels().CountBlack(), 0);
}

TEST_F(PageImageTest, SixLightCleanupsStopAtLevelZeroAndKeepASolidSquare)
{
    // A solid square of 40 by 40 and two single pixels, which are what a cleanup is to remove.
    Open(PagePixels(1728, 2175).Fill({400, 400, 440, 440}).Set(100, 100).Set(1000, 1500));
    const auto cleanup = [&](const QString& degree) {
        ExpectDialog<CCleanupDlg>([&](CCleanupDlg& dialog) {
            // The handler serves one dialog, so it is registered anew for each pass.
            ClickButton(dialog, degree);
            ClickButton(dialog, "OK");
        });
        Command(Cmd::Cleanup);
    };
    // Without an image area the whole page is offered, and the area is not.
    ExpectDialog<CCleanupDlg>([&](CCleanupDlg& dialog) {
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
            const QString text = button->text();
            EXPECT_EQ(button->isEnabled(), text != "&Selected area") << qPrintable(text);
            // The dialog opens with one choice in each of its two questions, the place and the
            // degree.
            EXPECT_EQ(button->isChecked(), text == "&Entire page" || text == "&Medium") << qPrintable(text);
        }
        ClickButton(dialog, "Light");
        ClickButton(dialog, "OK");
    });
    Command(Cmd::Cleanup);
    EXPECT_FALSE(Pixels().IsBlack(100, 100));
    EXPECT_FALSE(Pixels().IsBlack(1000, 1500));
    EXPECT_EQ(document->GetCurrentPage()->GetCleanupDegree(), 4);
    // The speck has to come back, so the later passes have something to clean again.
    Command(Cmd::EditUndo);
    EXPECT_TRUE(Pixels().IsBlack(100, 100));

    // Down to level 0 and no further: the sixth pass changes nothing and the square's inside stays black.
    for (int pass = 2; pass <= 5; ++pass)
        cleanup("Light");
    // Taken after the fifth pass, counting the undone one as the first, to compare with the sixth.
    const PagePixels beforeLast = Pixels();
    cleanup("Light");
    EXPECT_EQ(document->GetCurrentPage()->GetCleanupDegree(), 0);
    EXPECT_TRUE(SamePixels(Pixels(), beforeLast));
    // Two pixels at each edge of the square are left out of the count, so this checks the inside
    // only, 36 by 36.
    EXPECT_EQ(Pixels().CountBlack({402, 402, 438, 438}), 36 * 36);
    EXPECT_TRUE(document->GetCurrentPage()->IsImageModified());
}

TEST_F(PageImageTest, CleanupIsOffOnAPageWhoseFileCannotBeReadAndChangesNothingThere)
{
    Open(PagePixels(1728, 2175).Set(100, 100));
    EXPECT_TRUE(view->QueryCommand(Cmd::Cleanup).IsEnabled());
    const QString fax = document->GetCurrentPage()->GetFileName();
    // Plain text under a fax file's name, so that reading it as an image fails.
    const QString damaged = WriteTextFile("damaged.fxs", "plain words, no fax");
    ASSERT_TRUE(
        document->OnOpenDocument(PathOrList(FileSet{{FileSetType::Fax, fax}, {FileSetType::LaterFax, damaged}})));
    ProcessEvents();
    ASSERT_EQ(document->GetTotalPages(), 2);
    // The damaged page is read only when it is turned to, so the message is expected there and not
    // when the files are opened.
    ExpectMessageBox("Error reading image file.");
    Command(Cmd::PageNext);
    // Pages count from 0, so this is the second one, which has become current although it has no
    // image.
    ASSERT_EQ(document->GetCurrentPageNumber(), 1);
    ASSERT_FALSE(document->GetCurrentPage()->HasImage());

    EXPECT_FALSE(view->QueryCommand(Cmd::Cleanup).IsEnabled());
    // Even when it comes another way, a pass with nothing to clean marks nothing, so leaving asks nothing, and the
    // degree that the next pass starts from stays.
    const int degree = document->GetCurrentPage()->GetCleanupDegree();
    ExpectDialog<CCleanupDlg>([](CCleanupDlg& dialog) {
        ClickButton(dialog, "Heavy");
        ClickButton(dialog, "OK");
    });
    // Calls the handler itself, since the command is disabled on this page.
    view->OnEditCleanup();
    EXPECT_FALSE(document->GetCurrentPage()->IsModified());
    EXPECT_EQ(document->GetCurrentPage()->GetCleanupDegree(), degree);
    // No message box is registered here, because leaving a page that was not changed must not ask
    // about saving.
    Command(Cmd::PagePrevious);
    EXPECT_EQ(document->GetCurrentPageNumber(), 0);
    EXPECT_TRUE(Pixels().IsBlack(100, 100));
}

TEST_F(PageImageTest, TheVisiblePortionIsWhereThePageIsScrolledTo)
{
    // A speck at the top of the page and one on each 100th row below 1500, where the view is scrolled to.
    PagePixels pixels(1728, 2175);
    pixels.Set(300, 100);
    // Seven specks, in the rows 1500 to 2100. The last ones are in view once the page is scrolled
    // to its end.
    for (int y = 1500; y < 2175; y += 100)
        pixels.Set(300, y);
    Open(pixels);
    Command(Cmd::View100);
    view->OnScroll(Qt::Vertical, ScrollCode::Bottom);
    ProcessEvents();
    const CPoint at = view->ScrollPositionInPage();
    // Makes sure that the speck in row 100 is well above the visible part; otherwise the test
    // would prove nothing.
    ASSERT_GT(at.y, 1000);
    ExpectDialog<CCleanupDlg>([&](CCleanupDlg& dialog) {
        ClickButton(dialog, "Visible portion");
        ClickButton(dialog, "OK");
    });
    Command(Cmd::Cleanup);
    EXPECT_TRUE(Pixels().IsBlack(300, 100)) << "above the view";
    // Counts from the first visible row down, so specks that have scrolled out above it do not
    // matter.
    EXPECT_EQ(Pixels().CountBlack({0, at.y, 1728, 2175}), 0) << "in the view";
}

TEST_F(PageImageTest, AMergedObjectIsInThePageAndNoLongerAnObjectAfterReopening)
{
    Open(PagePixels(1728, 2175));
    Command(Cmd::View50);
    view->OnAnnotationShow();
    document->AddObject(std::make_shared<CBox>(CRect{100, 100, 400, 300}, document.data()));
    ExpectMessageBox("Merging places objects", BoxAnswer::Yes);
    Command(Cmd::FileMerge);
    EXPECT_TRUE(document->GetCurrentPage()->GetAnnotList().IsEmpty());
    // Merging saves the page itself, so nothing is left to be saved.
    EXPECT_FALSE(document->IsModified());

    const std::vector<FaxPage> saved = ReadFax(document->GetCurrentPage()->GetFileName());
    // The file holds no record of an object; the box exists only as pixels.
    EXPECT_EQ(saved.at(0).recordCount, 0);
    // The count reaches 5 pixels beyond the box for the width of its line. The next one takes the
    // inside, which stays white because the box has no fill.
    EXPECT_GT(saved.at(0).pixels.CountBlack({95, 95, 405, 305}), 0);
    EXPECT_EQ(saved.at(0).pixels.CountBlack({150, 150, 350, 250}), 0);
}

class StampFromAreaTest : public PageImageTest {
protected:
    /// Saves the area as a stamp under `name` in the scratch folder, expecting a message box after the dialog when
    /// `refusal` is given.
    void MakeStamp(const QString& name, const QString& refusal = {})
    {
        // Both the dialog and the message box open within the one command at the end, so both are
        // registered before it.
        ExpectDialog<CNewStampFileDialog>([&](CNewStampFileDialog& dialog) {
            // Keeps the stamp in the scratch folder, wherever the dialog would start by itself.
            dialog.setDirectory(ScratchPath());
            auto* file = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(file, nullptr);
            file->setText(name);
            TypeText(*dialog.findChild<QLineEdit*>("description"), "Signed");
            ClickButton(dialog, "Save");
        });
        if (!refusal.isEmpty())
            ExpectMessageBox(refusal);
        Command(Cmd::EditMakeStamp);
    }
};

TEST_F(StampFromAreaTest, AnAreaBecomesABitmapFileAndAnEntryOfTheStampList)
{
    Open(PagePixels(1728, 2175).Fill({40, 40, 60, 50}));
    Command(Cmd::View100);
    // Inclusive corners give 40 by 30 pixels, with the black 20 by 10 inside.
    SelectArea({30, 30}, {69, 59});
    // The list may already hold entries, so only the growth by one is checked.
    const std::size_t before = LoadStampList().size();
    MakeStamp("signature");

    // The name was typed without an extension; the file gets .bmp.
    const QString path = ScratchPath("signature.bmp");
    const QImage stamp(path, "BMP");
    ASSERT_FALSE(stamp.isNull());
    EXPECT_EQ(stamp.size(), QSize(40, 30));
    EXPECT_EQ(PagePixels::Of(stamp).CountBlack(), 20 * 10);
    const std::vector<StampEntry> stamps = LoadStampList();
    ASSERT_EQ(stamps.size(), before + 1);
    // The new entry is the last one, with the description typed in the dialog and the full path.
    EXPECT_EQ(stamps.back(), (StampEntry{"Signed", path}));
    EXPECT_NE(view->GetBitBox(), nullptr) << "the area stays";
}

TEST_F(StampFromAreaTest, ANameWithACommaIsRefusedAndAddsNoEntry)
{
    Open(PagePixels(1728, 2175).Fill({40, 40, 60, 50}));
    Command(Cmd::View100);
    SelectArea({30, 30}, {69, 59});
    const std::size_t before = LoadStampList().size();
    MakeStamp("one,two", "Cannot save stamp.");
    // A refusal must leave neither an entry without a file nor a file without an entry.
    EXPECT_EQ(LoadStampList().size(), before);
    EXPECT_FALSE(QFile::exists(ScratchPath("one,two.bmp")));
}

TEST_F(StampFromAreaTest, AStampThatCannotBeWrittenIsToldAndAddsNoEntry)
{
    Open(PagePixels(1728, 2175).Fill({40, 40, 60, 50}));
    Command(Cmd::View100);
    SelectArea({30, 30}, {69, 59});
    const std::size_t before = LoadStampList().size();
    {
        // The fault lasts until the end of this block, so the checks after it read the list and
        // the folder without it.
        const FileFault fault(FileOperation::Write);
        MakeStamp("signature", "Error writing file to disk");
    }
    EXPECT_EQ(LoadStampList().size(), before);
    // A failed write must not leave a partial file that a later attempt would run into.
    EXPECT_FALSE(QFile::exists(ScratchPath("signature.bmp")));
}

TEST_F(PageImageTest, AFloatingBlockGoesIntoItsOwnPageAndNeverIntoAnother)
{
    Open(PagePixels(1728, 2175));
    QImage picture(100, 80, QImage::Format_Mono);
    // In a one-bit QImage the value 0 is black by default, so the block is solid.
    picture.fill(0);
    QGuiApplication::clipboard()->setImage(picture);
    Command(Cmd::EditPaste);
    ASSERT_NE(view->GetBitBox(), nullptr);

    // Opening another file drops the block with the page that it was meant for.
    const QString path =
        WriteFax("two.fax", {FaxPage{.pixels = PagePixels(1728, 2175)}, FaxPage{.pixels = PagePixels(1728, 2175)}});
    ASSERT_TRUE(document->OnOpenDocument(PathOrList(path)));
    ProcessEvents();
    EXPECT_EQ(view->GetBitBox(), nullptr);
    EXPECT_EQ(Pixels().CountBlack(), 0);

    // Leaving the page fixes the block there first, and the user is asked about that change.
    Command(Cmd::EditPaste);
    // Turning the page asks only because the block was put down before the question; the answer
    // Yes writes it to the file.
    ExpectMessageBox(Str::AskSaveImage, BoxAnswer::Yes);
    Command(Cmd::PageNext);
    EXPECT_EQ(view->GetBitBox(), nullptr);
    EXPECT_EQ(document->GetCurrentPageNumber(), 1);
    EXPECT_EQ(Pixels().CountBlack(), 0);
    const std::vector<FaxPage> saved = ReadFax(path);
    // The view was not scrolled, so the block lies in the top left corner of the first page.
    EXPECT_EQ(saved.at(0).pixels.CountBlack({0, 0, 100, 80}), 100 * 80);
    EXPECT_EQ(saved.at(1).pixels.CountBlack(), 0);
}

TEST_F(PageImageTest, MergeOnABitmapPageOfADocumentOfSeveralFilesKeepsTheBitmapFormat)
{
    Open(PagePixels(1728, 2175));
    QImage white(800, 600, QImage::Format_Mono);
    // The value 1 is white, so black found later can come only from the merged box.
    white.fill(1);
    const QString bitmap = ScratchPath("second.bmp");
    ASSERT_TRUE(white.save(bitmap, "BMP"));
    const QString fax = document->GetCurrentPage()->GetFileName();
    ASSERT_TRUE(
        document->OnOpenDocument(PathOrList(FileSet{{FileSetType::Fax, fax}, {FileSetType::LaterFax, bitmap}})));
    ProcessEvents();
    ASSERT_EQ(document->GetTotalPages(), 2);
    Command(Cmd::PageNext);
    // Confirms that the second page is the bitmap, as the merge below works on the current page.
    ASSERT_EQ(document->GetCurrentPage()->GetFileName(), bitmap);

    view->OnAnnotationShow();
    document->AddObject(std::make_shared<CBox>(CRect{100, 100, 400, 300}, document.data()));
    ExpectMessageBox("Merging places objects", BoxAnswer::Yes);
    Command(Cmd::FileMerge);
    EXPECT_TRUE(document->GetCurrentPage()->GetAnnotList().IsEmpty());

    QFile file(bitmap);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A BMP file starts with these two letters, so this checks the bytes themselves and not the
    // file's extension.
    EXPECT_EQ(file.read(2), "BM");
    const QImage merged(bitmap, "BMP");
    // The page keeps its own size and is not brought to that of the fax page before it.
    ASSERT_EQ(merged.size(), QSize(800, 600));
    const PagePixels pixels = PagePixels::Of(merged);
    EXPECT_GT(pixels.CountBlack({95, 95, 405, 305}), 0);
    EXPECT_EQ(pixels.CountBlack({150, 150, 350, 250}), 0);
    // The native file is not touched.
    EXPECT_EQ(ReadFax(fax).size(), 1U);
    EXPECT_EQ(ReadFax(fax).at(0).pixels.CountBlack(), 0);
}

TEST_F(PageImageTest, ShiftKeepsAnAreaSquareWhileItIsSized)
{
    Open(PagePixels(1728, 2175));
    Command(Cmd::View100);
    // The tool stays chosen for all three drags, also after the change of zoom.
    Command(Cmd::PageSelectArea);
    // Down and to the right, then up and to the left of the anchor.
    Drag(*view, {Client({100, 100}), Client({130, 110}), Client({160, 120})}, Qt::ShiftModifier);
    ProcessEvents();
    ASSERT_NE(view->GetBitBox(), nullptr);
    // The pointer moved 60 across and 20 down; the longer way gives the side, and the bottom
    // follows to 160.
    EXPECT_EQ(view->GetBitBox()->GetRect(), (CRect{100, 100, 160, 160}));

    Drag(*view, {Client({300, 300}), Client({280, 290}), Client({250, 290})}, Qt::ShiftModifier);
    ProcessEvents();
    ASSERT_NE(view->GetBitBox(), nullptr);
    // Here the pointer went 50 to the left and 10 up, so the square of 50 grows up and left from
    // the anchor.
    EXPECT_EQ(view->GetBitBox()->GetRect(), (CRect{250, 250, 300, 300}));

    // Near the page's edge the square shrinks to what the page holds.
    Command(Cmd::ViewWholePage);
    // The pointer goes 800 to the left, but below row 2100 only 74 rows remain, so the side is
    // about 74 and not 800.
    Drag(*view, {Client({1700, 2100}), Client({1000, 2150}), Client({900, 2170})}, Qt::ShiftModifier);
    ProcessEvents();
    ASSERT_NE(view->GetBitBox(), nullptr);
    const CRect edge = view->GetBitBox()->GetRect();
    EXPECT_EQ(edge.Width(), edge.Height());
    EXPECT_EQ(edge.bottom, 2174);
    // The anchor passes through screen pixels that each cover several page pixels, hence the
    // tolerance of 3.
    EXPECT_NEAR(edge.left, 1700 - edge.Width(), 3);
}

} // namespace
} // namespace kvx::test
