// Recognition from the viewer's frame with the real engine: the pages of a run, the region and text modes, and the
// three places the text goes.

#include "ocr/dialogs/OcrSetupSheet.h"
#include "ocr/frame/OcrSelectPagesDlg.h"
#include "platform/richtext/Units.h"
#include "platform/window/Messaging.h"
#include "support/FileSet.h"
#include "tests/ocr/OcrFrameFixture.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/RunTool.h"

#include "view/frames/ButtonScrollBar.h"
#include "view/frames/DLLScrollBar.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <map>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::HasSubstr;

// With manual regions stored, the current-page command only enters region mode and leaves a job
// waiting; nothing is recognised until Go. One region is drawn around a single line of the first
// page, so the clipboard must end up with that line alone.
TEST_F(OcrFrameTest, RegionsDrawnOnTheCurrentPageGoToTheClipboard)
{
    StoreSettings(AfterOcrAction::CopyToClipboard, true);
    Open();
    // Taken before any mode change, because these are the titles that Return has to bring back at
    // the end.
    const QStringList viewerMenus = MenuTitles();

    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    EXPECT_EQ(frame->GetMode(), FrameMode::Region);
    EXPECT_THAT(MenuTitles(), testing::ElementsAre("&File", "&Edit", "&View", "&Recognize", "&Setup", "&Help"));
    EXPECT_FALSE(BarShown(Str::CommandToolbar));
    EXPECT_FALSE(BarShown(Str::UtilityToolbar));
    EXPECT_FALSE(frame->GetButtonScrollBar()->isVisibleTo(frame));
    ASSERT_NE(frame->GetJob(), nullptr);

    // The page view shows the page at its own size, so that its points are the page's.
    COcrJob& job = *frame->GetJob();
    auto* view = qobject_cast<COcrView*>(frame->GetImagePane());
    const CSize page = document->GetPage(0)->GetPageSize();
    job.SetDisplaySize(page.cx, page.cy);
    COcrJob::SetRegionTool(true);
    // Calls the job's three mouse handlers in the order of a real drag, without going through the
    // view's events. The box is therefore read in the display size set above.
    const auto drag = [&](CRect box) {
        (void)job.RegionMouseDown(box.left, box.top, view);
        job.RegionMouseMove(box.right, box.bottom, view);
        (void)job.RegionMouseUp(box.right, box.bottom, view);
    };
    const CRect line = InvoiceTextBox(1);
    drag(line);
    EXPECT_EQ(job.GetRegionCount(), 1);
    // Starts 40 right of and 10 below the first region's corner and ends 80 and 60 beyond its far
    // corner, so the two boxes cross and neither contains the other. The count must stay at 1.
    drag({line.left + 40, line.top + 10, line.right + 80, line.bottom + 60});
    EXPECT_EQ(job.GetRegionCount(), 1) << "a region may not overlap another";
    // The tool is static state of COcrJob, not of this job. Left on, it would outlast the job and
    // reach later tests in the same process.
    COcrJob::SetRegionTool(false);

    // Emptied so that text copied earlier cannot pass for the result of this run.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(Command(Cmd::OcrGo));
    // An exact match, not a search: had the rest of the page been recognised too, the text would
    // be longer than this one sentence.
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), "Please pay by Friday.");
    EXPECT_EQ(StatusText(), Str::TextCopiedToClipboard.Text());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(frame->GetJob(), nullptr);
    EXPECT_EQ(frame->GetMode(), FrameMode::Region) << "the text went elsewhere, and the mode stays";

    ASSERT_TRUE(Command(Cmd::OcrReturn));
    EXPECT_EQ(frame->GetMode(), FrameMode::Page);
    EXPECT_EQ(MenuTitles(), viewerMenus);
    EXPECT_TRUE(BarShown(Str::CommandToolbar));
    EXPECT_TRUE(frame->GetButtonScrollBar()->isVisibleTo(frame));
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

/// A program that writes the number of its arguments and each of them, one a line, into `record`.
QString RecordingProgram(const QString& record)
{
    // The braces send all the output through one redirection, which replaces an earlier record.
    // The program's own name holds a space, so starting it also tests how the command is quoted.
    // The record path stands in single quotes in the script and so must not contain one itself.
    const QString path = WriteTextFile(
        ScratchPath("bin/record args"),
        ("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + record.toUtf8() + "'\n"));
    // Adds the owner's execute bit to the permissions the file already has; without it the system
    // refuses to start the script.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

// Follows a run from the page dialog to the saved file and on to the program started with it.
// Folder, file and program names all contain spaces, so a path passed without proper quoting shows
// up in the program's record.
TEST_F(OcrFrameTest, ChosenPagesGoToAFileOnWhichTheProgramStarts)
{
    const QString record = ScratchPath("args.txt");
    const QString output = ScratchPath("out folder/my out.rtf");
    QDir().mkpath(ScratchPath("out folder"));
    StoreSettings(AfterOcrAction::SaveToFile, false, 115, output, RecordingProgram(record));
    Open();

    // The answer has to be registered before the command that brings the dialog up. Its boxes
    // count pages from 1, unlike GetPage and ChangeToPage, so 1 to 2 covers both pages of the
    // invoice.
    ExpectDialog<CSelectPagesDlg>([](CSelectPagesDlg& dialog) {
        dialog.FromBox().setText("1");
        dialog.ToBox().setText("2");
        ClickButton(dialog, "OK");
    });
    ASSERT_TRUE(Command(Cmd::OcrSelectPages));
    EXPECT_EQ(StatusText(), Str::TextSavedTo.Text() + " " + output);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record) && ReadTextFile(record).endsWith('\n'); }));
    // One argument, and it is the whole path. Split at its spaces, "out folder/my out.rtf" would
    // arrive as at least three arguments, and the first line would not be 1.
    EXPECT_EQ(ReadTextFile(record), "1\n" + QFile::encodeName(output) + "\n");
    // An independent converter reads the file back, so the check covers its format as well as its
    // words. The unrtf tool must be installed where the test runs.
    const QString text = QString::fromUtf8(RunTool("unrtf", {"--text", output}).output);
    EXPECT_THAT(text.toStdString(), HasSubstr("Invoice 4711"));
    EXPECT_THAT(text.toStdString(), HasSubstr("Second page"));
    EXPECT_EQ(frame->GetJob(), nullptr);
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

// Both cases fail only once the text is to be saved: the host is still told that the recognition
// ended, the job and its files go, and the program must not start on a file that was never
// written.
TEST_F(OcrFrameTest, AFileThatCannotBeWrittenOrHasNoNameIsReportedAndStartsNothing)
{
    const QString record = ScratchPath("args.txt");
    struct Case {
        QString output;
        StringId message;
    };
    // In the first case the name is usable but its folder does not exist, so the writing fails. In
    // the second there is no name at all, which has a message of its own.
    for (const Case& c : {Case{ScratchPath("missing/out.txt"), Str::ErrorsInOcrProcessing},
                          Case{QString(), Str::InvalidOutputFileName}}) {
        // On the first pass there is no frame yet and the settings are only saved; on the second,
        // StoreSettings also makes the open frame load them again.
        StoreSettings(AfterOcrAction::SaveToFile, false, 103, c.output, RecordingProgram(record));
        Open();
        ExpectMessageBox(c.message.Text());
        ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
        EXPECT_EQ(finished, 1) << c.message.Text().toStdString();
        EXPECT_EQ(frame->GetJob(), nullptr);
        EXPECT_NE(StatusText(), Str::TextSavedTo.Text() + " " + c.output);
        // A program started by mistake would write its record a moment later, so looking at once
        // would prove nothing.
        QTest::qWait(200);
        EXPECT_FALSE(QFile::exists(record)) << c.message.Text().toStdString();
        // A failed save must not create the missing folder on the way.
        EXPECT_FALSE(QFile::exists(ScratchPath("missing")));
        EXPECT_TRUE(TemporaryFiles().isEmpty());
        finished = 0;
        // Keeps a document still marked as changed from being asked about when the next pass opens
        // the fax again.
        document->SetModifiedFlag(false);
    }
}

// The document is already open when its file goes, so the page is still shown while the run can no
// longer read it. The run stops before any recognition ends, which is why the host's count stays
// at 0, unlike after a failed save.
TEST_F(OcrFrameTest, APageWhoseFileIsGoneStopsTheRunAndSaysWhich)
{
    StoreSettings(AfterOcrAction::CopyToClipboard);
    QDir().mkpath(ScratchPath("gone"));
    const QString fax = ScratchPath("gone/FX000125.FXS");
    ASSERT_TRUE(QFile::copy(InvoiceFax(), fax));
    Open(fax);
    ASSERT_TRUE(QFile::remove(fax));
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    EXPECT_EQ(StatusText(), fax + ": " + Str::InvalidFormat.Text()) << "the message stays";
    EXPECT_EQ(frame->GetJob(), nullptr);
    EXPECT_EQ(finished, 0);
}

// Checks what text mode sets up after a run over every page, then tries to leave it twice: first
// with the Save As cancelled, which must change nothing, then by giving the text up.
TEST_F(OcrFrameTest, TextModeShowsTheRecognisedTextUnderThePage)
{
    StoreSettings(AfterOcrAction::EditText);
    Open();
    // The plain menu of the end of a run must not stand over annotations still shown.
    ASSERT_TRUE(Command(Cmd::ViewAnnotation));
    ASSERT_TRUE(frame->IsAnnotMode());
    ASSERT_TRUE(Command(Cmd::OcrAllPages));
    EXPECT_FALSE(frame->IsAnnotMode());
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);
    EXPECT_THAT(MenuTitles(), testing::ElementsAre("&File", "&Edit", "&View", "&Text", "&Setup", "&Help"));
    EXPECT_TRUE(frame->GetSplitter()->CanDrag());
    EXPECT_EQ(frame->GetActiveView(), frame->GetTextView());
    const CRtfEdit* edit = frame->GetTextView()->GetEditControl();
    ASSERT_NE(edit, nullptr);
    const QString text = edit->toPlainText();
    EXPECT_THAT(text.toStdString(), HasSubstr("Please pay by Friday."));
    EXPECT_THAT(text.toStdString(), HasSubstr("Second page"));
    EXPECT_EQ(edit->currentFont().family(), "Courier");
    EXPECT_EQ(edit->document()->defaultFont().pointSize(), 10);
    EXPECT_EQ(StatusText(), " ");
    EXPECT_EQ(frame->GetStatusBar()->GetLayout(), CViewStatusBar::Layout::KeyState);
    EXPECT_EQ(frame->windowTitle(), frame->GetTitle() + " - " + Str::UntitledDocument.Text()) << "title in text form";
    // The line width is the result's, and no line read as one from the page breaks in the text's wider characters.
    const int resultWidth = frame->GetJob()->GetResultWidth();
    ASSERT_GT(resultWidth, 0);
    // Integer arithmetic from left to right drops the fraction of an inch, so this is a lower
    // bound. A result width of 130 gives 1040 / 1000 = 1, and at 96 pixels per inch the text must
    // be at least 96 wide, not 99.84.
    EXPECT_GE(edit->GetTargetWidth(), resultWidth * 8 / 1000 * richtext::ScreenPixelsPerInch().cx);
    // Qt keeps a block for each paragraph, and its layout counts the lines the paragraph was
    // wrapped into; a count of 2 would mean that a recognised line broke.
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();

    // Every change of size gives the page a third of the height again, even after the user dragged the bar.
    CMySplitterWnd& rows = *frame->GetSplitter();
    // Stands in for the user's drag: the page is squeezed to about 10 pixels, far from a third, so
    // the check below cannot pass by chance.
    rows.setSizes({10, rows.height() - 10});
    frame->resize(1000, 1100);
    ProcessEvents();
    EXPECT_EQ(rows.sizes().at(0), rows.height() / 3);
    // Shows that the rows grew with the frame. At the 800 pixels set by Open a third is at most
    // 266; more than 300 needs rows at least 903 high.
    EXPECT_GT(rows.sizes().at(0), 300);

    // A text that was never saved is asked about. Yes with its Save As cancelled keeps it, and the mode.
    ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::Yes);
    ExpectDialog<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    // The result says that the command was carried out, not that the mode was left, so it is true
    // although the user kept the text.
    EXPECT_TRUE(Command(Cmd::OcrReturn));
    EXPECT_EQ(frame->GetMode(), FrameMode::Text);
    EXPECT_EQ(edit->toPlainText(), text);
    ASSERT_NE(frame->GetJob(), nullptr);

    // No: the text goes, and the job's files with it.
    ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::No);
    ASSERT_TRUE(Command(Cmd::OcrReturn));
    EXPECT_EQ(frame->GetMode(), FrameMode::Page);
    EXPECT_FALSE(frame->GetSplitter()->CanDrag());
    // The control goes with the mode, so the pointer held in edit must not be used from here on.
    EXPECT_EQ(frame->GetTextView()->GetEditControl(), nullptr);
    EXPECT_EQ(frame->GetJob(), nullptr);
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

/// The room in the rows of bars docked at the top that show: before the first bar of a row, and after each bar
/// beyond what it needs, which is where a bar dragged along its row leaves its room.
std::vector<int> TopRowGaps(COcrFrame& frame)
{
    // Bars with the same top edge form one row. They arrive in the order in which they were found
    // as children, hence the sort by x before measuring.
    std::map<int, std::vector<const QToolBar*>> rows;
    for (const QToolBar* bar : frame.findChildren<QToolBar*>()) {
        // Visibility is asked relative to the frame, so the answer does not depend on whether the
        // frame itself is on screen.
        if (bar->isVisibleTo(&frame) && !bar->isFloating() && frame.toolBarArea(bar) == Qt::TopToolBarArea)
            rows[bar->y()].push_back(bar);
    }
    std::vector<int> gaps;
    for (auto& [top, bars] : rows) {
        std::sort(bars.begin(), bars.end(), [](const QToolBar* a, const QToolBar* b) { return a->x() < b->x(); });
        // Each gap runs from where the previous bar could end, by its size hint, to where the next
        // begins. Bars at x 0 and 150, the first needing 120, give 0 and 30, whether the first was
        // stretched or the second moved. Room after the last bar of a row is not counted.
        int edge = 0;
        for (const QToolBar* bar : bars) {
            gaps.push_back(bar->x() - edge);
            edge = bar->x() + bar->sizeHint().width();
        }
    }
    return gaps;
}

// Measures the rows after each way into a mode: from the viewer, from region mode straight into
// text mode, and into text mode again after a return.
TEST_F(OcrFrameTest, TheBarsOfEachModeStandFromTheLeft)
{
    const auto packed = [this](const char* step) {
        const std::vector<int> gaps = TopRowGaps(*frame);
        // Each(0) also holds for an empty list, so without this check a frame showing no bars at
        // the top would pass.
        EXPECT_FALSE(gaps.empty()) << step;
        EXPECT_THAT(gaps, testing::Each(0)) << step;
    };
    StoreSettings(AfterOcrAction::EditText, true);
    Open();
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    ASSERT_EQ(frame->GetMode(), FrameMode::Region);
    packed("region mode, the viewer's bars hidden");
    // Go takes the page whole; the manual-select bar, between the exit bar and the text's bars, hides.
    ASSERT_TRUE(Command(Cmd::OcrGo));
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);
    packed("text mode after region mode");
    ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::No);
    ASSERT_TRUE(Command(Cmd::OcrReturn));
    StoreSettings(AfterOcrAction::EditText);
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);
    packed("text mode, the bars restored as saved");
    // A recognised text that was never saved counts as changed. Clearing the mark lets the test
    // end without a question that nobody answers.
    frame->GetTextView()->GetEditControl()->SetModify(false);
}

// One frame passes through all the steps, each starting from the mode the previous one left:
// region mode, back to the page, text mode, a preview over it, a cancelled close, and End OCR
// Mode.
TEST_F(OcrFrameTest, TheCloseBoxAndTheEngineNoticesEndTheModesButNotTheFrame)
{
    StoreSettings(AfterOcrAction::EditText, true);
    Open();
    const QStringList viewerMenus = MenuTitles();
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    ASSERT_EQ(frame->GetMode(), FrameMode::Region);
    const COcrJob* job = frame->GetJob();
    ASSERT_NE(job, nullptr);
    // Only a cancellation ends the job, and outside Go at once.
    for (const OcrEngineNotice notice :
         {OcrEngineNotice::RecognitionStarted, OcrEngineNotice::ImageAccepted, OcrEngineNotice::ImageRead,
          OcrEngineNotice::Progress, OcrEngineNotice::PageRecognised, OcrEngineNotice::Failed})
        (void)SendMessage(frame, WM_OCRENGINESTATUS, notice, 0);
    // Compares with the pointer kept from before the notices, so a job that was replaced would
    // fail as well as one that ended.
    EXPECT_EQ(frame->GetJob(), job);
    (void)SendMessage(frame, WM_OCRENGINESTATUS, OcrEngineNotice::Cancelled, 0);
    DeliverPosted();
    EXPECT_EQ(frame->GetJob(), nullptr);
    EXPECT_EQ(frame->GetMode(), FrameMode::Region);
    EXPECT_TRUE(frame->isVisible());

    // In region mode the Close box is Return to Viewer.
    frame->close();
    DeliverPosted();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->GetMode(), FrameMode::Page);
    EXPECT_EQ(MenuTitles(), viewerMenus);

    // In text mode it asks about the changed text first; Cancel keeps both.
    StoreSettings(AfterOcrAction::EditText);
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);
    // Kept for two later checks: the end of the preview must restore these titles, and End OCR
    // Mode must leave them.
    const QStringList textMenus = MenuTitles();
    // During a print preview, started from the page above the text, the Close box ends the preview alone, asking
    // nothing, and the mode stays.
    frame->SetActiveView(frame->GetImagePane());
    // Without a printer the preview first asks for one, to a file here.
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
        SelectPrintToFile(dialog, ScratchPath("preview.pdf"));
        PrintFrom(dialog);
    });
    ASSERT_TRUE(Command(Cmd::FilePrintPreview));
    ASSERT_TRUE(frame->IsInPreviewMode());
    // QWidget::close returns false when the close event is refused: the frame spends the request
    // on ending the preview.
    EXPECT_FALSE(frame->close());
    DeliverPosted();
    EXPECT_FALSE(frame->IsInPreviewMode());
    EXPECT_EQ(frame->GetMode(), FrameMode::Text);
    EXPECT_EQ(MenuTitles(), textMenus);
    // The page's scroll bars, which text mode puts away, stay away.
    EXPECT_FALSE(frame->GetButtonScrollBar()->isVisibleTo(frame));
    EXPECT_FALSE(frame->GetDLLScrollBar()->isVisibleTo(frame));
    ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::Cancel);
    frame->close();
    DeliverPosted();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->GetMode(), FrameMode::Text);

    // End OCR Mode: the bars saved and gone, the job aborted, the page alone; the menus stay as they are.
    ASSERT_TRUE(Command(Cmd::OcrEndMode));
    EXPECT_EQ(frame->GetMode(), FrameMode::Page);
    EXPECT_EQ(frame->GetOcrToolBarArray(), nullptr);
    // Must be gone, not merely hidden: BarShown would be false in both cases, a null bar only in
    // the first.
    EXPECT_EQ(frame->FindToolBar(Str::ExitToolbar), nullptr);
    // Return lets the job go, while End OCR Mode leaves it with the frame, stopped. Code that runs
    // after this command cannot take page mode to mean that there is no job.
    ASSERT_NE(frame->GetJob(), nullptr);
    EXPECT_FALSE(frame->GetJob()->IsRecognizing());
    EXPECT_EQ(MenuTitles(), textMenus);
    EXPECT_EQ(frame->GetActiveView(), frame->GetImagePane());
    // The text control outlives End OCR Mode too, with its unsaved text, so its mark is cleared
    // before the frame is closed.
    frame->GetTextView()->GetEditControl()->SetModify(false);
}

// Goes through the viewer's own entry instead of a menu command, and so must deliver the posted
// messages itself, which Command does elsewhere.
TEST_F(OcrFrameTest, TheHostsRequestRecognisesEveryPage)
{
    StoreSettings(AfterOcrAction::CopyToClipboard);
    Open();
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(viewer->OcrDocumentFile());
    DeliverPosted();
    EXPECT_EQ(finished, 1);
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_THAT(text, HasSubstr("Please pay by Friday."));
    EXPECT_THAT(text, HasSubstr("Second page"));
    EXPECT_EQ(frame->GetJob(), nullptr);
}

// Region mode has no text to lose and gives way without a question. Changed text is asked about:
// Cancel keeps document, mode and text, and No lets the other file in. Each outcome is tried for a
// file opened through the viewer and for one dropped on the page.
TEST_F(OcrFrameTest, AnotherDocumentLeavesRegionAndChangedTextModesOnlyWhenTheUserLetsIt)
{
    const QString other = LongFax();
    struct Case {
        const char* name;
        bool manualRegions;
        bool drop;
        BoxAnswer answer; // Ok: nothing is asked
    };
    const Case cases[] = {
        {"region mode, opened", true, false, BoxAnswer::Ok},
        {"region mode, dropped", true, true, BoxAnswer::Ok},
        {"text mode, opened, Cancel", false, false, BoxAnswer::Cancel},
        {"text mode, dropped, Cancel", false, true, BoxAnswer::Cancel},
        {"text mode, opened, No", false, false, BoxAnswer::No},
        {"text mode, dropped, No", false, true, BoxAnswer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreSettings(AfterOcrAction::EditText, c.manualRegions);
        Open();
        // Read only in page mode. If an earlier pass had left another mode behind, the list stays
        // empty and the comparison below fails instead of accepting that mode's menus.
        const QStringList viewerMenus = frame->GetMode() == FrameMode::Page ? MenuTitles() : QStringList();
        ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
        const FrameMode mode = frame->GetMode();
        ASSERT_EQ(mode, c.manualRegions ? FrameMode::Region : FrameMode::Text);
        // Region mode has no text control, so the pointer may be null here and the text is then
        // taken as empty.
        const CRtfEdit* edit = frame->GetTextView()->GetEditControl();
        const QString text = edit ? edit->toPlainText() : QString();
        const QString shown = document->GetPathName();

        if (c.answer != BoxAnswer::Ok)
            ExpectMessageBox(Str::SaveChangesToDocument.Text(), c.answer);
        if (c.drop)
            EXPECT_TRUE(DropFiles(*frame->GetImagePane(), {other}));
        else
            (void)viewer->OpenDocumentFile(other, true);
        DeliverPosted();

        if (c.answer == BoxAnswer::Cancel) {
            EXPECT_EQ(document->GetPathName(), shown);
            EXPECT_EQ(frame->GetMode(), mode);
            EXPECT_EQ(frame->GetTextView()->GetEditControl()->toPlainText(), text);
            // After Cancel the frame is still in text mode; giving the text up here puts it back
            // on the page, where the next case has to start.
            ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::No);
            ASSERT_TRUE(Command(Cmd::OcrReturn));
            continue;
        }
        EXPECT_EQ(frame->GetMode(), FrameMode::Page);
        EXPECT_EQ(MenuTitles(), viewerMenus);
        EXPECT_EQ(frame->GetJob(), nullptr);
        // Asks the frame for its document, because the other file may be shown by a different
        // object from the one in the fixture's pointer, which is not used after the switch.
        const auto* open = dynamic_cast<const CBaseDoc*>(frame->GetActiveDocument());
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(QFileInfo(open->GetPathName()).fileName(), QFileInfo(other).fileName());
    }
}

// Loads hand-made results, so no engine run is needed and the stored width can be chosen freely.
// Whatever it is, the control must be wide enough for the text in its own font.
TEST_F(OcrFrameTest, ALineOfTheResultStaysOneLineInTheText)
{
    // LoadOcredFile works on an open frame, whatever document it shows; the result does not have
    // to belong to the fax.
    Open();
    // The page's characters are narrow, the text's Courier is not; a stored width may be anything.
    const QByteArray line(100, 'n');
    const struct {
        const char* name;
        // Becomes the first field of the y record that closes the line. The second value is the
        // largest 32-bit signed integer, so even a small multiplication in int would overflow; the
        // target width must still come out positive.
        const char* right;
    } results[] = {{"narrow page font", "600"}, {"largest width", "2147483647"}};
    for (const auto& result : results) {
        const QString path =
            WriteFile("narrow.ocr", AsBytes("[f;0;\"<DEFAULT>\";0;0;500][p;1000][g;1000;0;0;1728;2200][s;0;0;40;500]" +
                                            line + "[y;" + result.right + ";0;0;1]"));
        // The answer is 1 when the text is shown and 0 when the result is refused.
        ASSERT_EQ(frame->LoadOcredFile(path, true), 1) << result.name;
        const CRtfEdit* edit = frame->GetTextView()->GetEditControl();
        ASSERT_NE(edit, nullptr);
        EXPECT_GT(edit->GetTargetWidth(), 0) << result.name;
        EXPECT_THAT(edit->toPlainText().toStdString(), HasSubstr(line.toStdString()));
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
            EXPECT_EQ(block.layout()->lineCount(), 1) << result.name;
        // A text loaded from a stored result counts as unchanged, so Return asks nothing and the
        // next result starts from the page.
        ASSERT_TRUE(Command(Cmd::OcrReturn));
    }
}

// Needs the moment between the end of the run and the showing of its text. SendCommand is
// therefore called directly: Command would deliver the posted step at once and leave no time to
// spoil the file.
TEST_F(OcrFrameTest, ATextThatCannotBeLoadedAfterARunIsReportedAndEndsTheJob)
{
    StoreSettings(AfterOcrAction::EditText);
    Open();
    const QStringList viewerMenus = MenuTitles();
    // The first removes the text; the second puts a folder in its place, so that the path still
    // exists but cannot be read as a file. A mere test for existence would miss the second.
    const std::function<void(const QString&)> spoilers[] = {
        [](const QString& text) { ASSERT_TRUE(QFile::remove(text)); },
        [](const QString& text) { ASSERT_TRUE(QFile::remove(text) && QDir().mkpath(text)); },
    };
    for (const auto& spoil : spoilers) {
        finished = 0;
        // The run has finished; the text is yet to be shown, which the frame has posted.
        ASSERT_TRUE(frame->SendCommand(Cmd::OcrCurrentPage));
        ASSERT_NE(frame->GetJob(), nullptr);
        const QString text = frame->GetJob()->GetResultName();
        ASSERT_TRUE(QFileInfo::exists(text)) << text.toStdString();
        spoil(text);
        ExpectMessageBox(Str::ErrorsInOcrProcessing.Text());
        DeliverPosted();
        EXPECT_EQ(frame->GetMode(), FrameMode::Page);
        EXPECT_EQ(MenuTitles(), viewerMenus);
        EXPECT_EQ(frame->GetJob(), nullptr);
        EXPECT_EQ(frame->GetTextView()->GetEditControl(), nullptr);
        // The recognition itself did end, so the host is told once even though its text could not
        // be shown.
        EXPECT_EQ(finished, 1);
        (void)QDir(text).removeRecursively();
        EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(' ').toStdString();
    }
}

// Unlike StoreSettings, the test never makes the frame load its settings again: pressing OK in the
// sheet has to be enough for the next run to use them.
TEST_F(OcrFrameTest, TheSettingsChangedInThePropertiesSheetHoldForTheNextRun)
{
    StoreSettings(AfterOcrAction::EditText);
    Open();
    ExpectDialog<COcrSetupSheet>([](COcrSetupSheet& sheet) {
        // The sheet must open on the stored choice, which shows that the click below really
        // changes it.
        EXPECT_EQ(sheet.AfterOcrPage().EditButton().isChecked(), true);
        ClickTab(sheet, "After Recognition");
        sheet.AfterOcrPage().ClipboardButton().click();
        ClickButton(sheet, "OK");
    });
    ASSERT_TRUE(Command(Cmd::SetupOcr));
    EXPECT_EQ(frame->GetSettings().m_afterOcrAction, static_cast<std::uint16_t>(AfterOcrAction::CopyToClipboard));

    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    // Under the earlier setting this run would have ended in text mode.
    EXPECT_EQ(frame->GetMode(), FrameMode::Page);
    EXPECT_THAT(QGuiApplication::clipboard()->text().toStdString(), HasSubstr("Please pay by Friday."));
}

TEST_F(OcrFrameTest, EachPageComesFromItsOwnFile)
{
    // Two files of two pages: the third page of the set is the first of the second file.
    QDir().mkpath(ScratchPath("second"));
    const QString second = ScratchPath("second/FX000124.FXS");
    ASSERT_TRUE(QFile::copy(InvoiceFax(), second));
    StoreSettings(AfterOcrAction::CopyToClipboard);
    document = dynamic_cast<CGroup3Doc*>(
        viewer->OpenDocumentFile(FileSet{{FileSetType::Fax, InvoiceFax()}, {FileSetType::LaterFax, second}}, true));
    ASSERT_NE(document, nullptr);
    frame = dynamic_cast<COcrFrame*>(document->GetMyDangFrame());
    ASSERT_EQ(document->GetTotalPages(), 4);

    QGuiApplication::clipboard()->clear();
    // Counts from 1 across the whole set: the first file holds pages 1 and 2, so 3 is page 3 - 2 =
    // 1 of the second file, where GetPage would take index 2.
    frame->RecognizePages(3, 3);
    DeliverPosted();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_THAT(text.toStdString(), HasSubstr("Invoice 4711"));
    EXPECT_THAT(text.toStdString(), testing::Not(HasSubstr("Second page")));
}

} // namespace
} // namespace kvx::test
