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

/// A job that is not the module's own.
class ForeignJob : public IOcrJob {};

TEST_F(OcrFrameHostTest, AResultThatCannotBeShownIsReportedAndChangesNothing)
{
    ASSERT_TRUE(Request(0, false));
    const QString stored = ScratchPath("fax/FX000120.ocr");
    ASSERT_TRUE(Request(115, true, true));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);
    const COcrJob* job = frame->GetJob();
    QString text = Text();
    const int width = frame->GetTextView()->GetEditControl()->GetTargetWidth();

    // A stored result whose text has gone since it was read.
    const auto withoutText = [&] {
        auto made = std::make_unique<COcrJob>();
        EXPECT_TRUE(made->LoadResultFile(stored, true));
        EXPECT_TRUE(QFile::remove(made->GetResultName()));
        return made;
    };
    const struct {
        const char* name;
        std::function<std::unique_ptr<IOcrJob>()> offered; // null: a stored result that is missing
    } takes[] = {
        {"missing result", {}},
        {"foreign job", [] { return std::make_unique<ForeignJob>(); }},
        {"job without its text", withoutText},
    };
    for (const FrameMode from : {FrameMode::Text, FrameMode::Page}) {
        for (const auto& take : takes) {
            ExpectMessageBox(Str::ErrorsInOcrProcessing.Text());
            if (!take.offered) {
                EXPECT_EQ(frame->LoadOcredFile(ScratchPath("fax/missing.ocr"), true), 0);
            } else {
                std::unique_ptr<IOcrJob> offered = take.offered();
                const IOcrJob* given = offered.get();
                EXPECT_EQ(frame->LoadOcrView(offered), 0) << take.name;
                EXPECT_EQ(offered.get(), given) << take.name << ": a refused job stays with the caller";
            }
            EXPECT_EQ(frame->GetMode(), from) << take.name;
            EXPECT_EQ(frame->GetJob(), job) << take.name;
            EXPECT_EQ(Text(), text) << take.name;
            const CRtfEdit* control = frame->GetTextView()->GetEditControl();
            if (from == FrameMode::Text)
                EXPECT_EQ(control ? control->GetTargetWidth() : 0, width) << take.name;
            else
                EXPECT_EQ(control, nullptr) << take.name << ": a control made for the take goes with it";
        }
        ASSERT_TRUE(Command(Cmd::OcrReturn));
        ASSERT_EQ(frame->GetMode(), FrameMode::Page);
        job = nullptr;
        text.clear();
    }

    // Over a text page of the document, nothing takes its pane, and the host's run over every page is refused.
    document->ChangeToPage(1);
    ASSERT_TRUE(Command(Cmd::PageNext));
    ASSERT_EQ(frame->GetMode(), FrameMode::TextOnly);
    EXPECT_EQ(frame->LoadOcredFile(stored, true), 0);
    std::unique_ptr<IOcrJob> finishedRun = std::make_unique<COcrJob>();
    EXPECT_TRUE(static_cast<COcrJob&>(*finishedRun).LoadResultFile(stored, true));
    EXPECT_EQ(frame->LoadOcrView(finishedRun), 0);
    EXPECT_NE(finishedRun, nullptr);
    EXPECT_FALSE(frame->QueryCommand(Cmd::OcrAllPages).IsEnabled());
    EXPECT_FALSE(viewer->OcrDocumentFile());
    EXPECT_EQ(frame->GetMode(), FrameMode::TextOnly);
    EXPECT_EQ(Text(), "A note");
    EXPECT_EQ(frame->GetJob(), nullptr);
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
