/*
 * Drives the in-place text editor of a text box with keys, mouse, clipboard and input method, and
 * checks the stored text, the format and the pixels that result. The fixture puts one box on a
 * document and shows it in a small view; Edit() fills the box and opens it, and the control it
 * returns then receives the events. Results are read from the box, which takes edits while the
 * control is still open, from the view's list of events and from the document's modified flag.
 * Positions count stored characters, so a line end \r\n counts as two.
 */
#include "annot/text/RtfCtl.h"

#include "annot/text/TextBox.h"
#include "platform/QtGeometry.h"
#include "tests/annot/PlainView.h"
#include "tests/support/Input.h"
#include "tests/support/PrintGeometry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::Contains;

// The document is declared first because the view and the box are both initialised from it, and
// members are built in order of declaration. The box lives in the document's layer and the fixture
// holds a mere reference, which must not be used once the layer has been emptied.
class RtfCtl : public testing::Test {
protected:
    RtfCtl() { Activate(view.window); }

    CRtfCtl& Edit(const QString& text = {})
    {
        box.SetText(text);
        box.BeginEdit(view);
        return Control();
    }

    // Dereferences the control without a check, so the box must have one: call Edit(), BeginEdit()
    // or CreateTextControl() first.
    CRtfCtl& Control() { return *box.GetTextControl(); }

    void Press(std::initializer_list<QKeyCombination> keys)
    {
        for (const QKeyCombination key : keys)
            PressKey(Control(), key);
    }

    // Delivers the text as an input method commits it, in one event and without any key press.
    void Compose(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&Control(), &event);
    }

    /// The client point of the caret before `position`.
    CPoint PointOf(int position)
    {
        // Works out the caret from a layout of its own, built from the box's text, format and
        // inner width, so that it does not depend on the control. Page units become client units
        // by dividing by the reduction and then taking off the scroll: with reduction 2 and a
        // scroll of 7, page x 100 becomes 100 / 2 - 7 = 43.
        const CRect text = box.GetRect().Inflated(-CTextBox::TextMargin, -CTextBox::TextMargin);
        const CPoint caret =
            CTextLayout(box.GetText(), box.GetFormat().Layout(), text.Width()).GetCaretRect(position).Center();
        return CPoint{(text.left + caret.x) / view.reduction, (text.top + caret.y) / view.reduction} - view.scroll;
    }

    CPoint InControl(CPoint clientPoint) { return clientPoint - CSize{Control().x(), Control().y()}; }

    PlainDocument document;
    PlainView view{document};
    CTextBox& box = document.layer.Emplace<CTextBox>(CRect{19, 19, 381, 221}, &document, LineCode::Single,
                                                     Border::Square, Shade::White);
};

TEST_F(RtfCtl, KeysEditTheTextOfTheBox)
{
    struct Case {
        std::vector<QKeyCombination> keys;
        const char* text; ///< After these keys in "one two|\r\nx\r\nthree four", and an asterisk.
    };
    // The two presses of Down show that the column is remembered: from column 7 the caret is held
    // at the end of the short line "x", yet lands after the seventh character of "three four".
    // Shift with Down selects "\r\nx", which the asterisk then replaces. Escape, Alt+F and Ctrl+G
    // put nothing into the text.
    const Case cases[] = {
        {{Qt::Key_Return, Qt::Key_Tab}, "one two\r\n\t*\r\nx\r\nthree four"},
        {{Qt::Key_Delete}, "one two*x\r\nthree four"},
        {{Qt::Key_Right, Qt::Key_Backspace, Qt::Key_Backspace}, "one tw*x\r\nthree four"},
        {{Qt::CTRL | Qt::Key_Backspace}, "one *\r\nx\r\nthree four"},
        {{Qt::Key_Down, Qt::Key_Down}, "one two\r\nx\r\nthree f*our"},
        {{Qt::SHIFT | Qt::Key_Down}, "one two*\r\nthree four"},
        {{Qt::SHIFT | Qt::Key_Home, Qt::Key_Right}, "one two*\r\nx\r\nthree four"},
        {{Qt::CTRL | Qt::Key_End, Qt::Key_Delete}, "one two\r\nx\r\nthree four*"},
        {{Qt::CTRL | Qt::Key_A}, "*"},
        {{Qt::Key_Escape, Qt::ALT | Qt::Key_F, Qt::CTRL | Qt::Key_G}, "one two*\r\nx\r\nthree four"},
    };
    // Letters of equal width make the same column lie at the same x in each line, which the cases
    // with Down rely on.
    box.SetFaceName("Liberation Mono");
    for (const Case& c : cases) {
        Edit("one two\r\nx\r\nthree four").SetSel(7, 7);
        for (const QKeyCombination key : c.keys)
            Press({key});
        TypeText(Control(), "*");
        EXPECT_EQ(box.GetText().toStdString(), c.text);
    }
}

TEST_F(RtfCtl, LookingAtATextChangesNothing)
{
    // A lone \n, a lone \r and a control character would not survive a paste unchanged, so any
    // write-back of the control's own version of the text would show up here.
    const QString odd = "a\nb\rc\x01";
    Edit(odd);
    // Backspace at the start has nothing to delete and Ctrl+Z nothing to undo; the other keys just
    // move, select and copy.
    Press({Qt::Key_Backspace, Qt::CTRL | Qt::Key_Z, Qt::Key_Down, Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C});
    box.HideTextControl();
    EXPECT_EQ(box.GetText(), odd);
    EXPECT_FALSE(document.modified);
    EXPECT_THAT(view.events, Contains("text changed"));
}

TEST_F(RtfCtl, ItsKeysComeBeforeTheAcceleratorsOfTheFrame)
{
    QStringList fired;
    // Delete and A are also keys the editor uses, so their window actions must stay silent, while
    // Ctrl+S has to get through to the frame.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_A), QKeySequence("Ctrl+S")})
        view.window.addAction({}, key, [&fired, key] { fired << key.toString(); });
    Edit("xy");
    Press({Qt::Key_Delete, Qt::Key_A, Qt::CTRL | Qt::Key_S});
    // Delete takes the x, then the typed a lands before the y.
    EXPECT_EQ(box.GetText(), "ay");
    EXPECT_EQ(fired, QStringList{"Ctrl+S"});
}

TEST_F(RtfCtl, TabGoesToAnotherFieldWhereTheViewWantsIt)
{
    // Without this flag Tab puts a tab character into the text, as the first case of the key test
    // shows.
    view.takesTab = true;
    Edit();
    Press({Qt::Key_Tab, Qt::SHIFT | Qt::Key_Backtab});
    EXPECT_THAT(view.events, testing::ElementsAre("next field", "previous field"));
    EXPECT_EQ(box.GetText(), "");
}

TEST_F(RtfCtl, UndoTakesBackRunsOfTypingButNotAReplacedSelection)
{
    CRtfCtl& control = Edit("old");
    control.SetSel(0, -1);
    TypeText(control, "new text");
    Press({Qt::Key_Home});
    TypeText(control, "a ");
    // Home separates the two runs of typing, so the first undo removes "a " alone. The second
    // takes back "new text" together with the deletion of the selected "old", as one step.
    control.Undo();
    EXPECT_EQ(box.GetText(), "new text");
    control.Undo();
    EXPECT_EQ(box.GetText(), "old");
    EXPECT_FALSE(control.CanUndo());
    Press({Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
    EXPECT_EQ(box.GetText(), "new text");

    control.SetSel(0, 3);
    // A replacement made through ReplaceSel() leaves nothing to undo, not even the typing before
    // it.
    control.ReplaceSel("@D");
    EXPECT_EQ(box.GetText(), "@D text");
    EXPECT_FALSE(control.CanUndo());
}

TEST_F(RtfCtl, PositionsCountLineEndsAndTabs)
{
    CRtfCtl& control = Edit("a\r\n\tbad c");
    // The a, \r, \n and tab take positions 0 to 3, so 4 to 7 is "bad". After the replacement the
    // caret stands at 4 + 4 = 8.
    control.SetSel(4, 7, true);
    control.ReplaceSel("good");
    EXPECT_EQ(control.GetText(), "a\r\n\tgood c");
    EXPECT_EQ(control.GetSel(), (TextRange{8, 8}));
    // 999 is cut to the text length of 10. Position 2 would fall between \r and \n and moves back
    // to 1, and the range comes out in ascending order.
    control.SetSel(999, 2);
    EXPECT_EQ(control.GetSel(), (TextRange{1, 10}));
    // A start of -1 drops the selection and leaves the caret at 1 instead of moving it to 0.
    control.SetSel(-1, 0);
    EXPECT_EQ(control.GetSel(), (TextRange{1, 1}));
}

TEST_F(RtfCtl, TakesOnlyWhatCanBeStored)
{
    CRtfCtl& control = Edit();
    // The paste loses the byte order mark and the control character, turns \n into \r\n and joins
    // e with its accent into one é. The Cyrillic letter becomes a question mark when pasted, but
    // is left out altogether when the input method commits it.
    QApplication::clipboard()->setText(QString::fromUtf8("\uFEFF5€\ne\u0301\x07 Ж"));
    control.Paste();
    Compose("ü");
    Compose("Ж");
    EXPECT_EQ(box.GetText(), "5€\r\né ?ü");

    Press({Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X});
    // On the clipboard a line end is a plain \n again.
    EXPECT_EQ(QApplication::clipboard()->text(), "5€\né ?ü");
    EXPECT_EQ(box.GetText(), "");

    // One letter and n line ends take 1 + 2n characters, an odd number, so the last place below
    // the even limit stays empty.
    control.ReplaceSel("x" + QString(MaxTextLength, u'\n'));
    EXPECT_EQ(box.GetTextLength(), MaxTextLength - 1) << "half a line end is not kept";
}

TEST_F(RtfCtl, FormatPassesBetweenControlAndBoxAtOnce)
{
    CRtfCtl& control = Edit("Hi");
    box.SetItalic(true);
    EXPECT_TRUE(control.HasStyle(TextStyle::Italic));
    EXPECT_FALSE(document.modified);

    // Changes made through the control mark the document modified, whereas the box's own setter
    // above did not. The italic set there must still be in the format compared below.
    control.SetBold();
    control.AlignCenter();
    control.SetPointSize(12);
    control.SetFaceName("Courier New");
    control.SetWhiteText();
    EXPECT_EQ(box.GetFormat(), (TextFormat{"Courier New", 12, true, true, false, Alignment::Centre, TextColor::White}));
    EXPECT_TRUE(document.modified);
    EXPECT_THAT(view.events, Contains("text changed"));
}

TEST_F(RtfCtl, TheMousePlacesTheCaretAndSelectsWhenZoomedAndScrolled)
{
    view.reduction = 2;
    view.scroll = {7, 4};
    box.SetText("first line\r\nsecond line");
    // The second line starts at 12, after ten letters and the line end, so 15 is the place after
    // "sec".
    box.BeginEditAt(view, PointOf(15));
    EXPECT_EQ(Control().GetSel(), (TextRange{15, 15}));
    EXPECT_TRUE(Control().hasFocus());

    // Dragging backwards from 14 to 2 still reports the lower end first.
    Drag(Control(), {InControl(PointOf(14)), InControl(PointOf(2))});
    EXPECT_EQ(Control().GetSel(), (TextRange{2, 14}));
    DoubleClick(Control(), InControl(PointOf(8)));
    EXPECT_EQ(Control().GetSel(), (TextRange{6, 10}));

    // With this scroll and reduction the client origin is page point (14, 8), above and left of
    // the box's corner at (19, 19), so the caret goes to the start.
    box.BeginEditAt(view, {0, 0});
    EXPECT_EQ(Control().GetSel(), (TextRange{0, 0}));
}

TEST_F(RtfCtl, ShowsTheVeryPixelsOfTheBoxAtEveryZoom)
{
    box.SetUnderline(true);
    box.SetPtSize(10);
    box.SetText("The quick brown fox jumps over the lazy dog.\r\n\tWaffle office");
    for (const int reduction : {1, 2, 4}) {
        view.reduction = reduction;
        // The control must be gone before the page picture is taken, so that the picture holds the
        // box's own drawing and not the editor's.
        box.HideTextControl();
        const QImage page = view.FreshPicture();
        CRect place;
        view.WithPageDC([&](CDC& dc) { place = box.GetControlDeviceRect(dc); });

        box.BeginEdit(view);
        // Focus is given up so that no caret can make the grab differ from the page.
        Control().clearFocus();
        // The widget's position is in logical units and the box's place in device pixels; scaling
        // the position lets the grab be cut to exactly the same pixels.
        const QPoint corner = Control().pos() * Control().devicePixelRatio();
        QImage editor = Control().grab().toImage().copy(ToQt(place).translated(-corner)).convertedTo(page.format());
        editor.setDevicePixelRatio(1);
        EXPECT_EQ(editor, page.copy(ToQt(place))) << "reduced by " << reduction;
    }
}

TEST(RtfCtlOnADenseScreen, ShowsTheVeryPixelsOfTheBox)
{
    // Qt reads the scale factor when the application starts, so the pixel test has to run again in
    // a new process. The filter does not match this test, which therefore cannot start itself, and
    // the expected "1 test" also fails if the filter matches nothing.
    QProcess run;
    run.setEnvironment(QProcess::systemEnvironment() << "QT_SCALE_FACTOR=2");
    run.start(QApplication::applicationFilePath(), {"--gtest_filter=RtfCtl.ShowsTheVeryPixels*"});
    ASSERT_TRUE(run.waitForFinished());
    EXPECT_THAT(run.readAll().toStdString(), testing::HasSubstr("[  PASSED  ] 1 test"));
}

TEST_F(RtfCtl, OnlyItsOwnWindowLeavesTheTextOut)
{
    const auto drawn = [this](const QWidget* window) {
        CBitmap bitmap = CBitmap::Mono(PlainView::Size);
        CDC dc(bitmap);
        box.Draw(dc, window, {});
        return bitmap.ToImage();
    };
    Edit();
    // Taken while the text is empty. After typing, a drawing for the box's own window must still
    // equal this one, because the open control shows the text there; another window, or none as in
    // printing, gets frame and text.
    const QImage frameOnly = drawn(&view.window);
    TypeText(Control(), "Hi");
    const QWidget otherView;
    const QImage printed = drawn(nullptr);
    EXPECT_EQ(drawn(&view.window), frameOnly);
    EXPECT_EQ(drawn(&otherView), printed);

    box.HideTextControl();
    EXPECT_EQ(drawn(&view.window), printed);
    EXPECT_NE(printed, frameOnly);
}

TEST_F(RtfCtl, AFlexibleBoxFollowsItsTextUntilItIsResized)
{
    // These bounds limit how far the box may grow from its fixed top left corner: "world" wraps at
    // the right edge of 300, and longer text stops at the bottom edge of 200.
    box.SetControlBounds(CRect{0, 0, 300, 200});
    TypeText(Edit(), "Hello ");
    EXPECT_EQ(box.GetRect(), CRect::FromSize({19, 19}, box.MeasureText("Hello ")));
    Control().SetPointSize(16);
    EXPECT_EQ(box.GetRect().Size(), box.MeasureText("Hello "));

    TypeText(Control(), "wide world");
    EXPECT_EQ(box.GetRect().Size(), box.MeasureText("Hello wide \nworld"));
    EXPECT_EQ(FromQt(Control().geometry()), box.GetRect().Inflated(-5, -5));
    TypeText(Control(), " and on and on and on and on");
    EXPECT_EQ(box.GetRect().bottom, 200);
    EXPECT_LE(box.GetRect().right, 300);

    box.HideTextControl();
    // An explicit SetRect() ends the growing, so typing afterwards leaves the rectangle alone.
    box.SetRect(19, 19, 150, 100);
    TypeText(Edit(), "x");
    EXPECT_EQ(box.GetRect(), (CRect{19, 19, 150, 100}));
}

TEST_F(RtfCtl, TheCaretStaysInSight)
{
    const auto caret = [this] { return Control().inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
    Edit();
    Control().ReplaceSel(QString(20, u'\n'));
    EXPECT_TRUE(Control().rect().contains(caret())) << "a box of fixed size scrolls its text";

    box.SetRect(19, 19, 1500, 100);
    Edit();
    // The limit of 50 letters ends the loop even if the view never scrolls.
    while (view.scroll == CSize{} && box.GetTextLength() < 50)
        TypeText(Control(), "w");
    // The control's text starts at page x 24, the box's left edge of 19 plus 5, so this is how far
    // the caret passed the right edge of the view.
    const int overshoot = 24 + caret().left() - PlainView::Size.cx;
    EXPECT_GT(overshoot, 0);
    // Scrolling by two thirds of the width more than the overshoot brings the caret to one third
    // of the view. Were the view 600 wide and the overshoot 9, the scroll would be 409 and the
    // caret at 609 - 409 = 200.
    EXPECT_EQ(view.scroll, (CSize{2 * PlainView::Size.cx / 3 + overshoot, 0}));
    EXPECT_EQ(Control().x(), 24 - view.scroll.cx);
    Press({Qt::Key_Home});
    EXPECT_EQ(view.scroll, CSize{});
}

TEST_F(RtfCtl, ASelectedBoxTakesTextWithoutBeingOpened)
{
    // The control serves here as the way in for text, and the box does not count as being edited.
    box.CreateTextControl(view).ReplaceSel("from\na file");
    EXPECT_EQ(box.GetText(), "from\r\na file");
    EXPECT_FALSE(box.IsEditing());
    EXPECT_TRUE(document.modified);
    EXPECT_THAT(document.invalidated, Contains(&box));
}

TEST_F(RtfCtl, BoxAndViewMayGoInEitherOrder)
{
    {
        // This view is destroyed at the end of the block while the box is still open in it; the
        // box must leave editing and keep its text.
        PlainView other(document);
        box.BeginEdit(other);
        Control().ReplaceSel("kept");
    }
    EXPECT_FALSE(box.IsEditing());
    box.BeginEdit(view);
    EXPECT_EQ(Control().GetText(), "kept");

    // A second widget that could take the focus, so that the check below proves the focus goes to
    // the window and not to a neighbour.
    auto* fontList = new QLineEdit(&view.window);
    fontList->show();
    const QPointer<CRtfCtl> control = &Control();
    // The control outlives its box until pending events are processed, so a late edit must do no
    // harm in between. The QPointer turns null once the control is deleted.
    document.layer.RemoveAll();
    EXPECT_TRUE(view.window.hasFocus());
    control->ReplaceSel("too late");
    ProcessEvents();
    EXPECT_TRUE(control.isNull());
}

} // namespace
} // namespace kvx::test
