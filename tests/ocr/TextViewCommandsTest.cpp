/*
 * Sends commands and keys to the text view and checks the text, the paragraph formats, the command
 * states and the notices that reach the frame. The fixture opens a page and supplies the view, its
 * edit control and the recording frame. Tests place a selection, act, let pending events run and
 * then look at the result. Notices pile up in one list, so a test clears it before the step it
 * wants to measure.
 */
#include "tests/ocr/TextViewFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

namespace kvx::test {
namespace {

using testing::ElementsAre;

using TextViewCommands = TextViewTest;

/// Whether every character of the paragraph is bold, and its alignment.
struct ParagraphState {
    bool bold;
    Qt::Alignment alignment;
    bool operator==(const ParagraphState&) const = default;
};

ParagraphState StateOf(const QTextBlock& block)
{
    // Starts as true and falls at the first fragment that is not bold, so a paragraph without text
    // counts as bold.
    bool bold = true;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
        bold = bold && fragment.fragment().charFormat().fontWeight() >= QFont::Bold;
    // Masks out the vertical flags, so that the result compares equal to a plain horizontal
    // alignment.
    return {bold, block.blockFormat().alignment() & Qt::AlignHorizontal_Mask};
}

TEST_F(TextViewCommands, FormattingCommandsActOnTheSelectionAndShowItsState)
{
    struct Case {
        const char* name;
        CommandId command;
        // Positions run through the whole text and count the break as one: "one two" is 0 to 7 and
        // "three" 8 to 13. The selection 2 to 10 thus touches both paragraphs, and 9 is a caret
        // inside the second.
        long start, end; ///< The selection, with "one" of paragraph 0 bold beforehand.
        ParagraphState first, second;
        bool checked;
    };
    constexpr Qt::Alignment Left = Qt::AlignLeft;
    const Case cases[] = {
        {"bold on a mixed selection", Cmd::TextViewBold, 0, 7, {true, Left}, {false, Left}, true},
        {"bold on an all-bold one", Cmd::TextViewBold, 0, 3, {false, Left}, {false, Left}, false},
        {"the bar's bold", Cmd::TextBold, 0, 7, {true, Left}, {false, Left}, true},
        {"centre on two paragraphs",
         Cmd::TextViewCenter,
         2,
         10,
         {false, Qt::AlignHCenter},
         {false, Qt::AlignHCenter},
         true},
        {"right on the caret's paragraph", Cmd::TextViewRight, 9, 9, {false, Left}, {false, Qt::AlignRight}, true},
    };
    Open("one two\r\nthree\r\n");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Sets the text anew because the expected states count on no bold or alignment left over
        // from the case before.
        edit->SetText("one two\nthree");
        Select(0, 3);
        edit->SetBold();
        Select(each.start, each.end);
        Command(each.command);
        EXPECT_EQ(StateOf(Paragraph(0)), each.first);
        EXPECT_EQ(StateOf(Paragraph(1)), each.second);
        EXPECT_EQ(Checked(each.command), each.checked);
        EXPECT_EQ(edit->GetText(), "one two\nthree");
    }
}

TEST_F(TextViewCommands, EditingCommandsNeedASelectionAndPasteWantsText)
{
    Open("one two\r\n");
    Select(4, 4);
    for (CommandId id : {Cmd::EditCut, Cmd::EditCopy, Cmd::EditClear})
        EXPECT_FALSE(Enabled(id)) << id.Value();
    // Selects "two", so clearing it leaves "one " with its blank. The line break that ends the
    // file adds nothing to the text.
    Select(4, 7);
    for (CommandId id : {Cmd::EditCut, Cmd::EditCopy, Cmd::EditClear})
        EXPECT_TRUE(Enabled(id)) << id.Value();
    Command(Cmd::EditClear);
    EXPECT_EQ(edit->GetText(), "one ");
    EXPECT_TRUE(Enabled(Cmd::EditUndo));

    struct Offer {
        const char* name;
        // A function rather than an object, because the clipboard takes ownership of the data it
        // is given.
        std::function<QMimeData*()> make;
        bool enabled;
    };
    const Offer offers[] = {
        {"text",
         [] {
             auto* data = new QMimeData;
             data->setText("x");
             return data;
         },
         true},
        {"rich text alone",
         [] {
             auto* data = new QMimeData;
             data->setData("text/rtf", "{\\rtf1 x}");
             return data;
         },
         true},
        {"a picture alone",
         [] {
             auto* data = new QMimeData;
             data->setImageData(QImage(4, 4, QImage::Format_RGB32));
             return data;
         },
         false},
    };
    for (const Offer& offer : offers) {
        QApplication::clipboard()->setMimeData(offer.make());
        EXPECT_EQ(Enabled(Cmd::EditPaste), offer.enabled) << offer.name;
    }
}

TEST_F(TextViewCommands, KeysTheControlHandlesStayItsOwn)
{
    Open("abc\r\n");
    Select(0, 0);
    PressKey(*edit, Qt::Key_Delete);
    EXPECT_EQ(edit->GetText(), "bc");
    PressKey(*edit, Qt::CTRL | Qt::Key_A);
    // Start from -1, so that the checks below fail if GetSel leaves them unset.
    long start = -1;
    long end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);
    PressKey(*edit, Qt::CTRL | Qt::Key_C);
    // Drops the selection and puts the caret behind "c"; otherwise the paste would replace "bc"
    // with itself.
    PressKey(*edit, Qt::Key_End);
    PressKey(*edit, Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(edit->GetText(), "bcbc");
    // One undo takes back the whole paste and leaves the earlier deletion of "a" in place.
    PressKey(*edit, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(edit->GetText(), "bc");
    // The document's page is untouched: Del was no command of the page's.
    EXPECT_EQ(frame->GetActiveView(), view);
}

TEST_F(TextViewCommands, CaretMovesAreReportedOncePerPlaceAndAPlacedCaretIsNot)
{
    Open("first line\r\nsecond\r\nthird\r\n");
    using N = NoticeFrame::Notice;
    constexpr TextNotice Moved = TextNotice::CaretMoved;
    constexpr TextNotice Active = TextNotice::PaneActive;
    Select(0, 0);
    // Lets the notices of the selection arrive before the list is cleared, so that the list holds
    // only those of the keys.
    ProcessEvents();
    frame->notices.clear();

    PressKey(*edit, Qt::Key_Right);
    PressKey(*edit, Qt::Key_Down);
    // Extending the selection leaves its start where it was.
    PressKey(*edit, Qt::SHIFT | Qt::Key_Right);
    PressKey(*edit, Qt::Key_Left);
    EXPECT_THAT(frame->notices, ElementsAre(N{Moved, 0, 1}, N{Active, 0, 0}, N{Moved, 1, 1}, N{Active, 0, 0},
                                            N{Active, 0, 0}, N{Active, 0, 0}));

    frame->notices.clear();
    // Column 999 is cut to the end of "second", column 6.
    ASSERT_TRUE(view->SelectLineColumn(1, 999));
    ProcessEvents();
    // The length of a block includes its separator, hence the 1 taken off.
    EXPECT_EQ(edit->textCursor().position(), Paragraph(1).position() + Paragraph(1).length() - 1);
    EXPECT_EQ(edit->textCursor().blockNumber(), 1);
    EXPECT_THAT(frame->notices, testing::Not(testing::Contains(testing::Field(&N::code, Moved))));
    EXPECT_EQ(view->GetLastLineColumn(), std::make_pair(1, 6));

    frame->notices.clear();
    PressKey(*edit, Qt::Key_Left);
    // The move is reported from the placed caret, 6 to 5, so the placing was remembered although
    // it sent no notice.
    EXPECT_THAT(frame->notices, ElementsAre(N{Moved, 1, 5}, N{Active, 0, 0}));

    // A line past the last is the last.
    ASSERT_TRUE(view->SelectLineColumn(7, 2));
    EXPECT_EQ(edit->textCursor().position(), Paragraph(2).position() + 2);

    // The focus coming back reports the pane active.
    frame->notices.clear();
    // The focus has to leave first, as setting it on a control that already has it sends no event.
    edit->clearFocus();
    edit->setFocus();
    ProcessEvents();
    EXPECT_THAT(frame->notices, testing::Contains(N{Active, 0, 0}));
}

} // namespace
} // namespace kvx::test
