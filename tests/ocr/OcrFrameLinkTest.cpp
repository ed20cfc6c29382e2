// The link of the recognised text and the page in text mode: the caret shows the page it was read from, and a press
// on the page puts the caret on the text read there, at any zoom.

#include "tests/ocr/OcrFrameFixture.h"

#include <QFile>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

class OcrFrameLinkTest : public OcrFrameTest {
protected:
    /// Both pages of the invoice recognised into text mode.
    void Recognise()
    {
        StoreSettings(AfterOcrAction::EditText);
        Open();
        ASSERT_TRUE(Command(Cmd::OcrAllPages));
        ASSERT_EQ(frame->GetMode(), FrameMode::Text);
        view = qobject_cast<COcrView*>(frame->GetImagePane());
        edit = frame->GetTextView()->GetEditControl();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(edit, nullptr);
    }

    ~OcrFrameLinkTest() override
    {
        if (edit && edit->GetModify())
            edit->SetModify(false);
    }

    [[nodiscard]] int LineOf(const QString& text) const
    {
        const qsizetype at = edit->toPlainText().indexOf(text);
        EXPECT_GE(at, 0) << text.toStdString();
        return edit->LineFromChar(at);
    }
    /// The column at which `text` starts on its line: the text keeps the page's indentation.
    [[nodiscard]] int ColumnOf(const QString& text) const
    {
        const qsizetype at = edit->toPlainText().indexOf(text);
        return static_cast<int>(at - edit->LineIndex(edit->LineFromChar(at)));
    }
    [[nodiscard]] std::pair<int, int> Caret() const
    {
        long start = 0;
        long end = 0;
        edit->GetSel(start, end);
        const int line = edit->LineFromChar(start);
        return {line, static_cast<int>(start - edit->LineIndex(line))};
    }
    /// Puts the caret at the start of the text, then moves it down by key.
    void CaretDown(int lines)
    {
        edit->setFocus();
        PressKey(*edit, Qt::ControlModifier | Qt::Key_Home);
        for (int k = 0; k < lines; ++k)
            PressKey(*edit, Qt::Key_Down);
        DeliverPosted();
    }
    /// A point of the page, in page pixels, as the view shows it now; the view scrolls it into sight first.
    CPoint Shown(CPoint onPage)
    {
        const CSize page = document->GetCurrentPage()->GetPageSize();
        const CSize display = view->GetImageDisplaySize();
        const CPoint at{static_cast<int>(std::int64_t{onPage.x} * display.cx / page.cx),
                        static_cast<int>(std::int64_t{onPage.y} * display.cy / page.cy)};
        const CRect client = view->GetClientRect();
        view->ScrollToPosition({at.x - client.Width() / 2, at.y - client.Height() / 2});
        const CPoint scrolled = view->GetScrollPosition();
        return {at.x - scrolled.x, at.y - scrolled.y};
    }

    COcrView* view = nullptr;
    CRtfEdit* edit = nullptr;
};

TEST_F(OcrFrameLinkTest, ACaretMovedToAnotherPagesLineShowsThatPage)
{
    Recognise();
    EXPECT_EQ(document->GetCurrentPageNumber(), 0);
    CaretDown(LineOf("Second page"));
    EXPECT_EQ(document->GetCurrentPageNumber(), 1);
    CaretDown(LineOf("Please pay"));
    EXPECT_EQ(document->GetCurrentPageNumber(), 0);
    // A line typed after recognition was read from no page: nothing moves.
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText("\n\n\nTyped.");
    DeliverPosted();
    EXPECT_EQ(document->GetCurrentPageNumber(), 0);
}

TEST_F(OcrFrameLinkTest, ACaretMovedToAnotherPageScrollsToItsLineAtEachZoom)
{
    Recognise();
    // A low pane, so that at 100% the line's place is below half of it.
    frame->resize(1000, 420);
    ProcessEvents();
    const int line = LineOf("Second page");
    struct Case {
        CommandId zoom;
        bool xAtZero;
        bool scrolls;
    };
    for (const Case c : {Case{Cmd::View100, false, true}, Case{Cmd::View50, true, true},
                         Case{Cmd::ViewPageWidth, true, true}, Case{Cmd::ViewWholePage, true, false}}) {
        SCOPED_TRACE(c.zoom.Value());
        ASSERT_TRUE(view->SendCommand(c.zoom));
        document->ChangeToPage(0);
        ProcessEvents();
        CaretDown(0);
        ASSERT_EQ(document->GetCurrentPageNumber(), 0);
        CaretDown(line);
        ASSERT_EQ(document->GetCurrentPageNumber(), 1);
        // To the line's end, which lies right of the page's left edge.
        PressKey(*edit, Qt::Key_End);
        DeliverPosted();
        const int column = Caret().second;
        const CPoint position = view->GetScrollPosition();
        if (!c.scrolls) {
            EXPECT_EQ(position, CPoint(0, 0));
            continue;
        }
        // The line's point at the zoom, half the pane above it, within what the view can scroll to.
        const CRect page = frame->GetJob()->GetPageRect(1);
        const CPoint at = frame->GetJob()->GetLinePoint(line, column);
        const CSize shown = view->GetImageDisplaySize();
        const CRect client = view->GetClientRect();
        const CSize total = view->GetTotalSize();
        const int y = std::clamp(static_cast<int>(std::int64_t{at.y} * shown.cy / page.Height()) - client.Height() / 2,
                                 0, std::max(total.cy - client.Height(), 0));
        if (!c.xAtZero) {
            EXPECT_GT(y, 0) << "the line is centred, not merely at the top";
        }
        EXPECT_NEAR(position.y, y, 1);
        if (c.xAtZero) {
            EXPECT_EQ(position.x, 0);
        } else {
            ASSERT_LT(client.Width(), shown.cx);
            EXPECT_NEAR(position.x,
                        std::min<int>(std::int64_t{at.x} * shown.cx / page.Width(), total.cx - client.Width()), 1);
            EXPECT_GT(position.x, 0);
        }
    }
}

TEST_F(OcrFrameLinkTest, APressOnThePagePutsTheCaretOnTheTextReadThereAtAnyZoom)
{
    Recognise();
    const int please = LineOf("Please pay");
    const int pleaseColumn = ColumnOf("Please pay");
    const int second = LineOf("Second page");
    for (const CommandId zoom : {Cmd::ViewPageWidth, Cmd::View50, Cmd::View100}) {
        SCOPED_TRACE(zoom.Value());
        ASSERT_TRUE(view->SendCommand(zoom));
        ProcessEvents();

        document->ChangeToPage(0);
        ProcessEvents();
        CaretDown(0);
        Click(*view, Shown(InvoicePleaseMiddle()));
        DeliverPosted();
        const auto [line, column] = Caret();
        EXPECT_EQ(line, please) << "on the line pressed, not below it";
        EXPECT_GE(column, pleaseColumn);
        EXPECT_LT(column, pleaseColumn + 6) << "inside \"Please\"";
        EXPECT_EQ(document->GetCurrentPageNumber(), 0);

        // Below the page's last line there is no text: the caret stays.
        const CSize page = document->GetCurrentPage()->GetPageSize();
        Click(*view, Shown({page.cx / 2, page.cy - page.cy / 10}));
        DeliverPosted();
        EXPECT_EQ(Caret(), std::make_pair(line, column));

        document->ChangeToPage(1);
        ProcessEvents();
        const CRect secondLine = InvoiceTextBox(0);
        Click(*view, Shown({secondLine.left + 20, (secondLine.top + secondLine.bottom) / 2}));
        DeliverPosted();
        EXPECT_EQ(Caret().first, second);
        EXPECT_EQ(document->GetCurrentPageNumber(), 1) << "the caret the frame placed moves no page";
    }
}

TEST_F(OcrFrameLinkTest, APressWhereNothingWasReadGivesTheTitleItsPageForm)
{
    Recognise();
    Activate(*frame);
    CaretDown(LineOf("Please pay"));
    const QString textForm = frame->windowTitle();
    ASSERT_TRUE(textForm.endsWith(" - " + frame->GetTextView()->GetFileName())) << textForm.toStdString();
    const auto caret = Caret();

    const CSize page = document->GetCurrentPage()->GetPageSize();
    view->setFocus(Qt::MouseFocusReason);
    Click(*view, Shown({page.cx / 2, page.cy - page.cy / 10}));
    DeliverPosted();
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_NE(frame->windowTitle(), textForm);
    EXPECT_TRUE(frame->windowTitle().endsWith(document->GetTitle())) << frame->windowTitle().toStdString();
    EXPECT_EQ(Caret(), caret);
}

TEST_F(OcrFrameLinkTest, APageChangeThatTheUserCancelsScrollsNothing)
{
    Recognise();
    ASSERT_TRUE(view->SendCommand(Cmd::View100));
    ProcessEvents();
    CaretDown(LineOf("Second page") - 1);
    ASSERT_EQ(document->GetCurrentPageNumber(), 0);
    view->ScrollToPosition({0, 900});
    const CPoint before = view->GetScrollPosition();
    ASSERT_GT(before.y, 0);

    // The page has changes; the user keeps it.
    document->GetCurrentPage()->SetImageModified(true);
    ExpectMessageBox(Str::AskSaveImage.Text(), BoxAnswer::Cancel);
    PressKey(*edit, Qt::Key_Down);
    DeliverPosted();
    ASSERT_EQ(Caret().first, LineOf("Second page"));
    EXPECT_EQ(document->GetCurrentPageNumber(), 0);
    EXPECT_EQ(view->GetScrollPosition(), before);
    document->GetCurrentPage()->SetImageModified(false);
}

TEST_F(OcrFrameLinkTest, AResultWithAnEmptyPageRectangleLinksNothing)
{
    // A stored result, as the engine writes it, whose first page's zone is empty.
    const QString result =
        WriteFile("empty zone.ocr", AsBytes(QByteArray("[f;0;\"<DEFAULT>\";0;0;2000][p;1000][g;1000;0;0;0;0]"
                                                       "[s;0;100;40;500]Please pay[y;900;0;0;1]"
                                                       "[s;0;100;90;500]Second line[y;900;0;0;1]")));
    StoreSettings(AfterOcrAction::EditText);
    Open();
    ASSERT_EQ(frame->LoadOcredFile(result, true), 1);
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);
    view = qobject_cast<COcrView*>(frame->GetImagePane());
    edit = frame->GetTextView()->GetEditControl();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(frame->GetJob()->GetPageRect(0).Width(), 0);

    const CPoint before = view->GetScrollPosition();
    CaretDown(LineOf("Second line"));
    EXPECT_EQ(document->GetCurrentPageNumber(), 0);
    EXPECT_EQ(view->GetScrollPosition(), before);
    const auto caret = Caret();
    Click(*view, {20, 20});
    DeliverPosted();
    EXPECT_EQ(Caret(), caret);
}

} // namespace
} // namespace kvx::test
