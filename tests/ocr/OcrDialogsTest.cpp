/*
 * Checks the dialogs around an OCR run: one shows the engine's notices as text and a bar while
 * handing them on to its parent, the other asks where the text goes and in which format. Notices
 * are sent synchronously, so the dialog's state can be read right after each one; a real two-page
 * job is watched through what gets painted. For the setup dialog a callback is announced before
 * DoModal, which returns only once that callback has closed it, and the getters are read
 * afterwards.
 */
#include "ocr/dialogs/OcrProgressDlg.h"
#include "ocr/dialogs/RecognizeSetupDlg.h"
#include "ocr/job/OcrJob.h"

#include "platform/window/Messaging.h"
#include "tests/ocr/OcrJobFiles.h"
#include "tests/ocr/OcrPages.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/TestFiles.h"

#include <kvxview/engines/OcrEngine.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::ElementsAre;

// QDialogButtonBox returns null for a button it was not given, so ask only for one that the dialog
// has.
QPushButton& ButtonOf(QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    QPushButton* button = dialog.findChild<QDialogButtonBox*>()->button(which);
    EXPECT_NE(button, nullptr);
    return *button;
}

/// Clicks near the left end, where a radio button that its layout stretches has its mark.
void ClickButton(QAbstractButton& button)
{
    // A radio button ignores clicks beyond its mark and label, so the middle of a stretched one
    // may miss. With a width of 200 the click lands at x = 8, with a width of 10 at x = 5.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(std::min(8, button.width() / 2), button.height() / 2));
}

TEST(OcrProgressDialog, ShowsEachNoticeAndPassesItOnUnchanged)
{
    // Held by pointer so that the test can destroy the parent while the dialog lives on.
    auto parent = std::make_unique<CNoticeWindow>();
    COcrProgressDlg dialog(parent.get());
    EXPECT_EQ(dialog.windowTitle(), "Kelvox ZUL OCR");
    EXPECT_EQ(dialog.GetStatusText(), "Do...");
    // The bar has two steps for each percent.
    EXPECT_EQ(dialog.GetProgressMaximum(), 200);
    // Above its parent, but not held by it: a parent that closes during the run cannot delete it under the job.
    EXPECT_EQ(dialog.parentWidget(), nullptr);

    using enum OcrEngineNotice;
    struct Step {
        OcrEngineNotice code;
        int value;
        QString status;
        int position;
    };
    // The rows build on each other, as text and position carry over. A value of 30 gives position
    // 60, while 150 would give 300 and is held at 200. Each RecognitionStarted raises the page
    // number and empties the bar. Cancelled and the unknown code 99 change nothing on display.
    const Step steps[] = {
        {RecognitionStarted, 0, "Recognizing page... 1...", 0},
        {ImageAccepted, 0, "Reading image...", 0},
        {Progress, 30, "Reading image...", 60},
        {Progress, 150, "Reading image...", 200},
        {ImageRead, 0, "Reading image...", 200},
        // A page that never said it was done still counts.
        {RecognitionStarted, 0, "Recognizing page... 2...", 0},
        {Progress, 80, "Recognizing page... 2...", 160},
        {PageRecognised, 0, "OCR page 2 Completed", 0},
        {Cancelled, 0, "OCR page 2 Completed", 0},
        {Failed, 0, "Errors in OCR processing.", 0},
        {static_cast<OcrEngineNotice>(99), 5, "Errors in OCR processing.", 0},
    };
    std::vector<CNoticeWindow::Notice> sent;
    for (const Step& step : steps) {
        EXPECT_EQ(SendMessage(&dialog, WM_OCRENGINESTATUS, step.code, step.value), 0);
        sent.push_back({step.code, step.value});
        EXPECT_EQ(dialog.GetStatusText(), step.status) << static_cast<int>(step.code);
        EXPECT_EQ(dialog.GetProgressPosition(), step.position) << static_cast<int>(step.code);
    }
    // The parent gets the raw values, 150 and not the capped position, and also the codes that the
    // dialog itself does not show.
    EXPECT_EQ(parent->notices, sent);

    // Once the parent is gone the notices stop at the dialog.
    parent.reset();
    // The dialog has to notice that its parent was deleted, or it would pass this notice to a dead
    // window. Its page count still goes on from 2 to 3.
    EXPECT_EQ(SendMessage(&dialog, WM_OCRENGINESTATUS, RecognitionStarted, 0), 0);
    EXPECT_EQ(dialog.GetStatusText(), "Recognizing page... 3...");
}

TEST(OcrProgressDialog, ShowsALongStatusWhole)
{
    COcrProgressDlg dialog(nullptr);
    // Ten digits make the text far longer than the initial "Do...". PageRecognised shows the
    // counter as it stands, without raising it.
    dialog.SetPageCounter(1234567890);
    dialog.ShowNow();
    SendMessage(&dialog, WM_OCRENGINESTATUS, OcrEngineNotice::PageRecognised, 0);
    // The new text changes the label's size hint, and the layout follows only when events are
    // processed.
    ProcessEvents();
    const QLabel* status = dialog.findChild<QLabel*>();
    ASSERT_EQ(status->text(), "OCR page 1234567890 Completed");
    // A label at least as wide as its hint shows the text uncut, and the next check keeps it
    // inside the dialog.
    EXPECT_GE(status->width(), status->sizeHint().width());
    EXPECT_TRUE(dialog.rect().contains(status->geometry()));
}

TEST(OcrProgressDialog, CancelWithoutAJobOnlyClosesIt)
{
    COcrProgressDlg dialog(nullptr);
    dialog.ShowNow();
    ClickButton(ButtonOf(dialog, QDialogButtonBox::Cancel));
    EXPECT_FALSE(dialog.isVisible());
    // With no job to cancel, the button hides the dialog and leaves the text alone.
    EXPECT_EQ(dialog.GetStatusText(), "Do...");
}

/// The texts that the progress dialog's status line showed, in order, each once.
class StatusRecorder : public QObject {
public:
    // A filter on the application sees the events of widgets that do not exist yet, so the
    // recorder can be made before the job creates its dialog. The destructor takes it off again,
    // and copying is barred because the registration belongs to this one object.
    StatusRecorder() { qApp->installEventFilter(this); }
    ~StatusRecorder() override { qApp->removeEventFilter(this); }
    StatusRecorder(const StatusRecorder&) = delete;
    StatusRecorder& operator=(const StatusRecorder&) = delete;

    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = qobject_cast<QLabel*>(watched);
        // Only painted text counts, so a status replaced before it reached the screen is not
        // recorded. Repaints of the same text are dropped, but a text that returns after another
        // is added again, as "Reading image..." may be for each page.
        if (event->type() == QEvent::Paint && label && qobject_cast<COcrProgressDlg*>(label->window()) &&
            (shown.isEmpty() || shown.back() != label->text()))
            shown.append(label->text());
        // False lets the event go on, so the label is still painted.
        return false;
    }
};

TEST(OcrProgressDialog, ARunShowsEveryStepAndItsParentHearsEveryNotice)
{
    const QString fax = InvoiceFax();
    CNoticeWindow owner;
    // Made before the job so that the very first status is caught.
    StatusRecorder recorder;
    COcrJob job;
    job.SetShowProgress(true);
    job.SetOutput(OCR_OUTPUT_RESULT_FOR_CONVERTER, 0, u'~');
    for (int page = 0; page < 2; ++page) {
        // Input page and page number count from 0 here, while the status line counts from 1.
        job.SetInputFile(fax, static_cast<int>(OcrInputKind::FilePage), 0);
        job.SetInputPage(page);
        job.SetPageNumber(page);
        ASSERT_TRUE(job.RecognizePage(&owner)) << page;
    }
    job.Finish();
    // The dialog stays up between the pages and after Finish; the job takes it down only here.
    job.HideProgress();

    const QStringList steps{"Initializing OCR engine...",
                            "Reading image...",
                            "Recognizing page... 1...",
                            "OCR page 1 Completed",
                            "Preparing to recognize next page...",
                            "Recognizing page... 2...",
                            "OCR page 2 Completed"};
    // Looks for the steps as a subsequence: other texts may stand between them, but a step that is
    // missing or out of order stops the count. Without "Reading image...", for example, it would
    // stay at 1 instead of reaching 7.
    qsizetype next = 0;
    for (const QString& text : recorder.shown) {
        if (next < steps.size() && text == steps[next])
            ++next;
    }
    EXPECT_EQ(next, steps.size()) << recorder.shown.join(" | ").toStdString();
    EXPECT_EQ(owner.Count(OcrEngineNotice::RecognitionStarted), 2);
    EXPECT_EQ(owner.Count(OcrEngineNotice::PageRecognised), 2);
    // A lower bound only, since the number of progress notices depends on the engine.
    EXPECT_GE(owner.Count(OcrEngineNotice::Progress), 2);
}

TEST(RecognizeSetup, StoringInTheLogDisablesTheFileControlsAndGivesFormatZero)
{
    CRecognizeSetupDlg dialog;
    dialog.SetSaveChoice(0);
    dialog.SetFormatCode(114);
    dialog.SetPath("/old");
    ExpectDialog<CRecognizeSetupDlg>([](CRecognizeSetupDlg& shown) {
        EXPECT_EQ(shown.windowTitle(), "Recognize Setup");
        EXPECT_TRUE(shown.StoreButton().isChecked());
        // The file controls are disabled, yet they keep showing the stored format and path.
        EXPECT_FALSE(shown.FormatBox().isEnabled());
        EXPECT_FALSE(shown.PathField().isEnabled());
        EXPECT_FALSE(shown.SelectButton().isEnabled());
        EXPECT_EQ(shown.FormatBox().count(), 20);
        EXPECT_EQ(shown.FormatBox().currentText(), "Excel 4.0 (*.xls)");
        EXPECT_EQ(shown.PathField().text(), "/old");
        // A disabled field can still be set from code, which shows that OK takes over the path
        // even when the text goes to the log.
        shown.PathField().setText("/new");
        ClickButton(ButtonOf(shown, QDialogButtonBox::Ok));
    });
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_EQ(dialog.GetSaveChoice(), 0);
    // The box still stood on 114; the choice of the log turns it into 0.
    EXPECT_EQ(dialog.GetFormatCode(), 0);
    EXPECT_EQ(dialog.GetPath(), "/new");
}

TEST(RecognizeSetup, SavingToAFileTakesTheFormatAndTheFolderPicked)
{
    const QString folder = ScratchPath("out");
    QDir().mkpath(folder);
    CRecognizeSetupDlg dialog;
    dialog.SetFormatCode(103);
    ExpectDialog<CRecognizeSetupDlg>([&](CRecognizeSetupDlg& shown) {
        // Choosing the file must enable the controls at once, before OK.
        ClickButton(shown.SaveButton());
        EXPECT_TRUE(shown.FormatBox().isEnabled());
        EXPECT_TRUE(shown.PathField().isEnabled());
        shown.FormatBox().setCurrentIndex(shown.FormatBox().findText("Excel 4.0 (*.xls)"));
        // Announced before the click on the select button, because the picker runs inside that
        // click.
        ExpectDialog<QFileDialog>([&](QFileDialog& picker) {
            EXPECT_EQ(picker.fileMode(), QFileDialog::Directory);
            picker.findChild<QLineEdit*>()->setText(folder);
            // accept is protected in QFileDialog but public in QDialog; being virtual, it still
            // runs the picker's own version through the cast.
            static_cast<QDialog&>(picker).accept();
        });
        ClickButton(shown.SelectButton());
        EXPECT_EQ(shown.PathField().text(), folder);
        // Only OK takes the field.
        EXPECT_EQ(shown.GetPath(), "");
        ClickButton(ButtonOf(shown, QDialogButtonBox::Ok));
    });
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_EQ(dialog.GetSaveChoice(), 1);
    // 114 is the code of the row picked by its text, in place of the 103 set at the start.
    EXPECT_EQ(dialog.GetFormatCode(), 114);
    EXPECT_EQ(dialog.GetPath(), folder);
}

TEST(RecognizeSetup, AFormatOutsideTheTableSelectsTheFirstRow)
{
    CRecognizeSetupDlg dialog;
    dialog.SetSaveChoice(1);
    dialog.SetFormatCode(999);
    ExpectDialog<CRecognizeSetupDlg>([](CRecognizeSetupDlg& shown) {
        EXPECT_TRUE(shown.SaveButton().isChecked());
        EXPECT_TRUE(shown.SelectButton().isEnabled());
        // No row has code 999, so the box falls back to row 0, whose code is 101.
        EXPECT_EQ(shown.FormatBox().currentIndex(), 0);
        EXPECT_EQ(shown.FormatBox().currentData().toInt(), 101);
        // Switching back to the log disables the file controls again without OK.
        ClickButton(shown.StoreButton());
        EXPECT_FALSE(shown.SelectButton().isEnabled());
        ClickButton(ButtonOf(shown, QDialogButtonBox::Cancel));
    });
    EXPECT_FALSE(dialog.DoModal());
    // Cancel writes nothing back: the caller keeps its 999, not the 101 that the box was showing.
    EXPECT_EQ(dialog.GetFormatCode(), 999);
}

} // namespace
} // namespace kvx::test
