// The viewer's frame while its run waits for the engine: the user interface goes on, and everything that would start,
// change or end the run refuses. Each test runs again with the scripted engine, which holds the page until cancelled.

#include "ocr/engine/IcrBinding.h"
#include "platform/files/RuntimeLibrary.h"
#include "tests/ocr/OcrFrameFixture.h"

#include <kvxview/engines/OcrEngine.h>

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace kvx::test {
namespace {

bool EngineIsScripted()
{
    return QFileInfo(ModuleFolder() + OCR_ENGINE_LIBRARY_NAME).canonicalFilePath().contains("/scripted-engine");
}

/// True, having run the current test with the scripted engine in the engine's place, when this is not that place.
bool RanWithScriptedEngine()
{
    if (EngineIsScripted())
        return false;
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    RunInModuleFolder(QStringLiteral("scripted/") + test.name(),
                      {{QStringLiteral("scripted-engine/") + OCR_ENGINE_LIBRARY_NAME, OCR_ENGINE_LIBRARY_NAME}},
                      QString(test.test_suite_name()) + "." + test.name());
    return true;
}

void HoldTheNextPage()
{
    auto* script = reinterpret_cast<void (*)(const char*)>(FindIcrEntry("scripted_engine_script"));
    ASSERT_NE(script, nullptr);
    script("icr_recognize hold\n");
}

TEST_F(OcrFrameTest, DuringARunEveryEntryRefusesAndTheCloseBoxWaitsForIt)
{
    if (RanWithScriptedEngine())
        return;
    const QString output = ScratchPath("out.txt");
    StoreSettings(AfterOcrAction::SaveToFile, true, 103, output);
    Open();
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    ASSERT_EQ(frame->GetMode(), FrameMode::Region);
    HoldTheNextPage();

    QPointer<COcrFrame> open = frame;
    bool sawWait = false;
    QTimer::singleShot(150, frame, [&] {
        sawWait = true;
        EXPECT_TRUE(frame->IsJobBusy());
        for (const CommandId id :
             {Cmd::OcrCurrentPage, Cmd::OcrSelectPages, Cmd::SetupOcr, Cmd::OcrAllPages, Cmd::OcrGo, Cmd::OcrReturn,
              Cmd::OcrReturnToViewer, Cmd::OcrReturnButton, Cmd::OcrAbort, Cmd::OcrEndMode, Cmd::OcrDeleteRegion,
              Cmd::OcrSelectRegion, Cmd::OcrSelectTool, Cmd::OcrToolbars})
            EXPECT_FALSE(frame->QueryCommand(id).IsEnabled()) << id.Value();
        EXPECT_TRUE(frame->QueryCommand(Cmd::OcrCancel).IsEnabled());
        EXPECT_FALSE(viewer->OcrDocumentFile());
        EXPECT_EQ(viewer->LoadOcredFile(ScratchPath("text.txt"), QString(), true, false, 1), 0);
        // Refused before the file is looked at: a missing result would otherwise be reported.
        EXPECT_EQ(viewer->LoadOcredFile(ScratchPath("result.ocr"), true), 0);
        std::unique_ptr<IOcrJob> offered = std::make_unique<COcrJob>();
        EXPECT_EQ(viewer->LoadOcrView(offered), 0);
        EXPECT_NE(offered, nullptr) << "a refused job stays with the caller";
        EXPECT_EQ(viewer->OpenDocumentFile(InvoiceFax(), true), nullptr);
        EXPECT_FALSE(frame->QueryCommand(Cmd::ViewAnnotation).IsEnabled());
        // A drag on the page draws no region under the run, and the page shows that it waits.
        QWidget& page = *frame->GetImagePane();
        const int regions = frame->GetJob()->GetRegionCount();
        Drag(page, {{40, 40}, {120, 90}, {200, 140}});
        EXPECT_EQ(frame->GetJob()->GetRegionCount(), regions);
        MouseMove(page, {150, 100});
        EXPECT_EQ(page.cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                  Qt::WaitCursor);

        // The Close box only ends the run; the frame closes once Go has let the job go.
        ExpectMessageBox(Str::OcrInProgress.Text(), BoxAnswer::Yes);
        frame->close();
        EXPECT_FALSE(open.isNull());
        EXPECT_TRUE(frame->isVisible());
    });
    ASSERT_TRUE(frame->SendCommand(Cmd::OcrGo));
    EXPECT_TRUE(sawWait);
    EXPECT_FALSE(open.isNull()) << "the frame outlives the Go that runs on it";
    DeliverPosted();
    EXPECT_TRUE(open.isNull() || !open->isVisible());
    EXPECT_EQ(viewer->GetFrameWnd(), nullptr);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

TEST_F(OcrFrameTest, NoAtTheCloseBoxLetsTheRunGoOn)
{
    if (RanWithScriptedEngine())
        return;
    StoreSettings(AfterOcrAction::CopyToClipboard);
    Open();
    HoldTheNextPage();
    QTimer::singleShot(150, frame, [&] {
        ExpectMessageBox(Str::OcrInProgress.Text(), BoxAnswer::No);
        frame->close();
        auto* finish = reinterpret_cast<void (*)()>(FindIcrEntry("scripted_engine_finish"));
        ASSERT_NE(finish, nullptr);
        finish();
        // The scripted engine recognises no text, so there is nothing to copy; the run still reaches its end.
        ExpectMessageBox(Str::ErrorsInOcrProcessing.Text());
    });
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(frame->GetJob(), nullptr);
}

TEST_F(OcrFrameTest, WithoutTheEngineBesideTheModuleOnlyTheHostsRequestStaysEnabled)
{
    if (QFileInfo::exists(ModuleFolder() + OCR_ENGINE_LIBRARY_NAME)) {
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        RunInModuleFolder(QStringLiteral("without/") + test.name(), {},
                          QString(test.test_suite_name()) + "." + test.name());
        return;
    }
    Open();
    for (const CommandId id : {Cmd::OcrCurrentPage, Cmd::OcrSelectPages, Cmd::SetupOcr})
        EXPECT_FALSE(frame->QueryCommand(id).IsEnabled()) << id.Value();
    EXPECT_TRUE(frame->QueryCommand(Cmd::OcrAllPages).IsEnabled());
}

} // namespace
} // namespace kvx::test
