// The host's recognition for the viewer: stored results and finished runs go to the Viewer template's frame, and to
// no other document than the one just opened.

#include "annot/shapes/Box.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "ocr/job/OcrJob.h"
#include "platform/docview/Application.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/doc/PlainWindows.h"
#include "tests/ocr/OcrJobFiles.h"
#include "tests/support/Dialogs.h"
#include "tests/support/TestFiles.h"

#include <kvxview/Ocr.h>
#include <kvxview/Print.h>

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::UnorderedElementsAre;

/// A viewer's frame that shows recognised text: it answers as it is told and keeps what it is given.
class RecognisingFrame : public CFrameWnd, public IFaxFrame, public IOcrFrame {
public:
    RecognisingFrame()
    {
        // The command is only counted, so a test can tell whether it reached the frame without
        // starting a recognition.
        MapCommand(Cmd::OcrAllPages, [this] { ++recognizeCommands; });
    }

    void OnFrameAnnotHide() override {}
    void PreviewHideAnnot() override {}
    int LoadOcredFile(const QString&, bool) override { return 0; }
    int LoadOcredFile(const QString& textFile, const QString& resultFile, bool richTextTest, bool parse) override
    {
        stored.push_back({textFile, resultFile, richTextTest, parse});
        return answer;
    }
    // The offer is counted whatever the answer. The job is moved out of the caller's pointer only
    // on answer 1; on any other answer `offered` still owns it, so the caller decides when it
    // goes.
    int LoadOcrView(std::unique_ptr<IOcrJob>& offered) override
    {
        ++offers;
        if (answer == 1)
            job = std::move(offered);
        return answer;
    }

    // The arguments of one LoadOcredFile call, comparable as a whole, so a case can state all four
    // in one expectation.
    struct Stored {
        QString textFile;
        QString resultFile;
        bool richTextTest = false;
        bool parse = false;
        friend bool operator==(const Stored&, const Stored&) = default;
    };

    int answer = 1;
    std::vector<Stored> stored;
    int offers = 0;
    std::unique_ptr<IOcrJob> job;
    int recognizeCommands = 0;
};

class OcrHostViewer : public testing::Test {
protected:
    OcrHostViewer()
    {
        // The raw pointer is taken before the move, because `owned` gives the template away in
        // AddDocTemplate. The tests reach the frame through it, so it is valid only as long as the
        // template stays registered.
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, RecognisingFrame, PlainView>());
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
    }

    /// The viewer's frame, once it has opened something.
    RecognisingFrame& Frame() const { return dynamic_cast<RecognisingFrame&>(*viewer->GetFrameWnd()); }

    /// The invoice as `name` in the folder "fax", asked for with the view flag.
    BOOL View(const QString& name)
    {
        const QString path = ScratchPath("fax/" + name);
        // A fax that is already there is used again. Otherwise the freshly written invoice, which
        // has a fixed name in the scratch folder, is renamed into "fax", so nothing of it stays
        // behind at the old place.
        if (!QFile::exists(path)) {
            QDir().mkpath(ScratchPath("fax"));
            EXPECT_TRUE(QFile::rename(InvoiceFax(), path));
        }
        const HGLOBAL records = PEHandle_New(0, QFile::encodeName(path).constData(), 14);
        const BOOL answer = KVXVIEW_OcrFaxEvent(records, nullptr, 115, nullptr, FALSE, TRUE);
        PEHandle_Delete(records);
        return answer;
    }

    CWinApp app;
    CMutantDocTemplate* viewer;
};

TEST_F(OcrHostViewer, AStoredResultIsShownWithoutRecognising)
{
    // Results are stored under the fax's name with its last digit set to 0: FX000123.FXS looks for
    // FX000120, and FX000223.FXS further down for FX000220.
    const QString base = ScratchPath("fax/FX000120");
    struct Case {
        std::vector<std::pair<QString, QByteArray>> files;
        RecognisingFrame::Stored shown;
    };
    const QByteArray result = StoredResult();
    // The content counts as well as the extension. An .ocr file in the engine's syntax is handed
    // over as a result to parse, while one that says "notes" is shown as a text itself, with no
    // result file. With both kinds present, the rich text is shown and the result is still parsed.
    // Extensions keep the case they have on disk.
    const Case cases[] = {
        {{{"FX000120.ocr", result}}, {base + ".txt", base + ".ocr", false, true}},
        {{{"FX000120.OCR", result}}, {base + ".txt", base + ".OCR", false, true}},
        {{{"FX000120.ocr", "notes"}}, {base + ".ocr", "", false, false}},
        {{{"FX000120.TXT", "text"}}, {base + ".TXT", "", true, false}},
        {{{"FX000120.rtf", "{\\rtf1}"}}, {base + ".rtf", "", true, false}},
        {{{"FX000120.ocr", result}, {"FX000120.rtf", "{\\rtf1}"}}, {base + ".rtf", base + ".ocr", true, true}},
    };
    for (const Case& c : cases) {
        // What an earlier case stored would otherwise be found again and change the answer. The
        // fax goes too, and View puts it back.
        QDir(ScratchPath("fax")).removeRecursively();
        for (const auto& [name, bytes] : c.files)
            WriteTextFile("fax/" + name, bytes);
        EXPECT_TRUE(View("FX000123.FXS")) << c.files.front().first.toStdString();
        // Calling back() on an empty vector is undefined, so the test has to stop here if nothing
        // came. Entries of earlier cases may still be in the list, hence the comparison with the
        // last one.
        ASSERT_FALSE(Frame().stored.empty());
        EXPECT_EQ(Frame().stored.back(), c.shown) << c.files.front().first.toStdString();
        EXPECT_EQ(Frame().offers, 0);
        EXPECT_TRUE(TemporaryFiles().isEmpty());
    }
}

TEST_F(OcrHostViewer, ARunGoesToTheFrameWhichMayRefuseIt)
{
    ASSERT_TRUE(View("FX000123.FXS"));
    ASSERT_EQ(Frame().offers, 1);
    const auto* job = dynamic_cast<COcrJob*>(Frame().job.get());
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->GetState(), OcrJobState::Done);
    EXPECT_EQ(job->GetLinePage(0), 0);
    // The engine's result stays beside the fax, for the next request to show.
    EXPECT_THAT(ListFolder(ScratchPath("fax")), UnorderedElementsAre("FX000123.FXS", "FX000120.ocr", "FX000120.@tx"));
    // The job owns temporary files, so it has to go before the folder is checked for what the
    // refused run leaves.
    Frame().job.reset();

    // A frame that takes nothing leaves the job to go; the fax is open all the same.
    Frame().answer = 0;
    // Another fax is needed: the first run left FX000120.ocr, which a second request for
    // FX000123.FXS would show instead of recognising.
    ASSERT_TRUE(View("FX000223.FXS"));
    EXPECT_EQ(Frame().offers, 2);
    EXPECT_TRUE(TemporaryFiles().isEmpty());
    // The text file belongs to the job and goes with it, while the engine's result is kept even
    // though the frame refused the run.
    EXPECT_FALSE(QFile::exists(ScratchPath("fax/FX000220.@tx")));
    EXPECT_TRUE(QFile::exists(ScratchPath("fax/FX000220.ocr")));
}

TEST_F(OcrHostViewer, NothingGoesToTheDocumentShownBeforeWhenTheOpenIsCancelled)
{
    // With a stored text the first open starts no run, so `offers` is still 0 when the cancelled
    // opens are checked.
    WriteTextFile("fax/FX000120.txt", "stored text");
    ASSERT_TRUE(View("FX000123.FXS"));
    auto* shown = dynamic_cast<CGroup3Doc*>(viewer->GetFrameWnd()->GetActiveDocument());
    ASSERT_NE(shown, nullptr);
    // The new box gives the document an annotation that is not saved, which is what makes each
    // later open ask.
    shown->AddObject(
        std::make_shared<CBox>(CRect{100, 100, 400, 300}, shown, LineCode::Single, Border::Square, Shade::Transparent));
    // Forgets the first, successful open, so that any entry found later must come from a cancelled
    // one.
    Frame().stored.clear();

    // Each open asks whether to keep the note first, and the user cancels.
    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::Cancel);
    // Three ways lead to the frame and each is cancelled once: this fax has no stored result and
    // would be recognised, the next has a stored text, and the last goes through the recognise
    // command.
    EXPECT_FALSE(View("FX000223.FXS"));
    EXPECT_EQ(Frame().offers, 0);
    WriteTextFile("fax/FX000320.txt", "stored text");
    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::Cancel);
    EXPECT_FALSE(View("FX000323.FXS"));
    EXPECT_TRUE(Frame().stored.empty());
    const QByteArray path = QFile::encodeName(ScratchPath("fax/FX000223.FXS"));
    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::Cancel);
    EXPECT_EQ(KVXVIEW_OcrFaxCommand(viewer, path.constData()), 0);
    EXPECT_EQ(Frame().recognizeCommands, 0);
    EXPECT_TRUE(TemporaryFiles().isEmpty());

    // The same call with the answer No goes through, which shows that it was the cancelled
    // question that held the command back before.
    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::No);
    EXPECT_EQ(KVXVIEW_OcrFaxCommand(viewer, path.constData()), 1);
    EXPECT_EQ(Frame().recognizeCommands, 1);
}

} // namespace
} // namespace kvx::test
