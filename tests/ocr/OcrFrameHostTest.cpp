// What a host hands the viewer's frame: a result stored by an earlier request, and a run that it has just finished.

#include "tests/ocr/OcrFrameFixture.h"

#include <kvxview/Ocr.h>
#include <kvxview/Print.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::HasSubstr;

class OcrFrameHostTest : public OcrFrameTest {
protected:
    OcrFrameHostTest()
    {
        QDir().mkpath(ScratchPath("fax"));
        fax = ScratchPath("fax/FX000123.FXS");
        EXPECT_TRUE(QFile::rename(InvoiceFax(), fax));
        textItem = WriteTextFile(ScratchPath("fax/note.txt"), "A note");
    }

    /// Asks for the fax, and the text item after it, with the view flag or with the format alone.
    BOOL Request(int format, bool view, bool withTextItem = false)
    {
        const HGLOBAL records = PEHandle_New(0, QFile::encodeName(fax).constData(), 14);
        if (withTextItem) {
            EXPECT_TRUE(PEHandle_Add(records, 0, QFile::encodeName(textItem).constData(), 5));
        }
        const BOOL answer = KVXVIEW_OcrFaxEvent(records, nullptr, format, nullptr, FALSE, view ? TRUE : FALSE);
        PEHandle_Delete(records);
        DeliverPosted();
        if (CFrameWnd* shown = viewer->GetFrameWnd()) {
            frame = dynamic_cast<COcrFrame*>(shown);
            document = dynamic_cast<CGroup3Doc*>(shown->GetActiveDocument());
        }
        return answer;
    }

    [[nodiscard]] QString Text() const
    {
        const CRtfEdit* edit = frame->GetTextView()->GetEditControl();
        return edit ? edit->toPlainText() : QString();
    }

    QString fax;
    QString textItem;
};

TEST_F(OcrFrameHostTest, AStoredResultShowsAsTextAndIsAskedAboutOnceEdited)
{
    // A request with format 0 keeps the engine's result beside the fax.
    ASSERT_TRUE(Request(0, false));
    const QString stored = ScratchPath("fax/FX000120.ocr");
    ASSERT_TRUE(QFile::exists(stored));
    const QDateTime storedAt = QFileInfo(stored).lastModified();

    ASSERT_TRUE(Request(115, true, true));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(QFileInfo(stored).lastModified(), storedAt) << "nothing is recognised again";
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);
    EXPECT_THAT(MenuTitles(), testing::ElementsAre("&File", "&Edit", "&View", "&Text", "&Setup", "&Help"));
    EXPECT_THAT(Text().toStdString(), HasSubstr("Please pay by Friday."));
    EXPECT_THAT(Text().toStdString(), HasSubstr("Second page"));
    EXPECT_TRUE(QFile::exists(ScratchPath("fax/FX000120.@tx")));

    CRtfEdit& edit = *frame->GetTextView()->GetEditControl();
    edit.moveCursor(QTextCursor::End);
    edit.insertPlainText("Corrected.");
    ASSERT_TRUE(edit.GetModify());

    // The text item would take the pane: the user keeps the text, and the page with it.
    document->ChangeToPage(1);
    ProcessEvents();
    ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::Cancel);
    ASSERT_TRUE(Command(Cmd::PageNext));
    EXPECT_EQ(document->GetCurrentPageNumber(), 1);
    EXPECT_EQ(frame->GetMode(), FrameMode::Text);
    EXPECT_THAT(Text().toStdString(), HasSubstr("Corrected."));

    // No: the text made from the stored result goes, the stored result stays.
    ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::No);
    ASSERT_TRUE(Command(Cmd::OcrReturn));
    EXPECT_EQ(frame->GetMode(), FrameMode::Page);
    EXPECT_FALSE(QFile::exists(ScratchPath("fax/FX000120.@tx")));
    EXPECT_TRUE(QFile::exists(stored));
    EXPECT_TRUE(BarShown(Str::CommandToolbar));
    EXPECT_TRUE(TemporaryFiles().isEmpty());

    // Now the text item shows in the pane alone, with nothing to ask.
    document->ChangeToPage(1);
    ASSERT_TRUE(Command(Cmd::PageNext));
    EXPECT_EQ(document->GetCurrentPageNumber(), 2);
    EXPECT_EQ(frame->GetMode(), FrameMode::TextOnly);
    EXPECT_EQ(Text(), "A note");
    EXPECT_FALSE(frame->QueryCommand(Cmd::OcrCurrentPage).IsEnabled()) << "no run over a page that is hidden";
}

TEST_F(OcrFrameHostTest, ARunHandedOverIsTheFramesAndLeavesNothingBehind)
{
    ASSERT_TRUE(Request(115, true));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetJob(), nullptr);
    EXPECT_EQ(frame->GetJob()->GetLinePage(frame->GetJob()->GetLineCount() - 1), 1);
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);
    EXPECT_THAT(Text().toStdString(), HasSubstr("Invoice 4711"));
    EXPECT_THAT(Text().toStdString(), HasSubstr("Second page"));

    // The text, loaded from the file beside the fax, is not changed: nothing is asked.
    ASSERT_TRUE(Command(Cmd::OcrReturn));
    EXPECT_EQ(frame->GetMode(), FrameMode::Page);
    EXPECT_EQ(frame->GetJob(), nullptr);
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

} // namespace
} // namespace kvx::test
