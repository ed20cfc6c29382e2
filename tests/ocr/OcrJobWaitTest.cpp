#include "ocr/engine/IcrBinding.h"
#include "ocr/job/OcrJob.h"
#include "platform/files/RuntimeLibrary.h"
#include "tests/ocr/OcrJobFiles.h"
#include "tests/ocr/OcrPages.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/TestFiles.h"

#include <kvxview/engines/OcrEngine.h>

#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

// What reaches a job while the engine works on its page: the connection keeps the user interface going, so the
// driver's Abort, the job's deletion and another run can all come in the middle of RecognizePage.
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

/// A page that the scripted engine holds busy until the test lets it go, or a cancel comes. Loads the engine, which
/// stays loaded for the connection that comes next.
void HoldTheNextPage()
{
    auto* script = reinterpret_cast<void (*)(const char*)>(FindIcrEntry("scripted_engine_script"));
    ASSERT_NE(script, nullptr);
    script("icr_recognize hold\n");
}

void SetPage(COcrJob& job, const QString& fax)
{
    job.SetOutput(OCR_OUTPUT_RESULT, 0, u'~');
    job.SetInputFile(fax, static_cast<int>(OcrInputKind::FilePage), 0);
    job.SetInputPage(0);
    job.SetPageNumber(0);
}

/// What the test saw from inside the wait.
struct InsideTheWait {
    bool ran = false;
    bool recognizing = false;
    bool secondRefused = false;
    bool engineAfterAbort = false;
    bool recognizingAfterAbort = false;
};

/// Runs `job`'s page with, once the engine works on it, a second job that tries to start and then the job's Abort.
InsideTheWait AbortDuringThePage(COcrJob& job, const QString& fax, std::chrono::milliseconds delay)
{
    InsideTheWait seen;
    COcrJob second;
    SetPage(second, fax);
    QTimer::singleShot(delay, [&] {
        seen.ran = true;
        seen.recognizing = job.IsRecognizing() && COcrJob::IsAnyRecognizing();
        seen.secondRefused = !second.RecognizePage(nullptr) && !second.IsRecognizing() && !second.HasEngine();
        EXPECT_TRUE(job.Abort());
        seen.engineAfterAbort = job.HasEngine();
        seen.recognizingAfterAbort = job.IsRecognizing();
    });
    EXPECT_FALSE(job.RecognizePage(nullptr));
    return seen;
}

TEST(OcrJobWait, AbortDuringAFullPageTakesEffectWhenThePageReturns)
{
    const QStringList before = TemporaryFiles();
    COcrJob job;
    SetPage(job, LongFax());
    const InsideTheWait seen = AbortDuringThePage(job, LongFax(), std::chrono::milliseconds(300));
    ASSERT_TRUE(seen.ran);
    EXPECT_TRUE(seen.recognizing);
    EXPECT_TRUE(seen.secondRefused);
    EXPECT_TRUE(seen.engineAfterAbort);
    EXPECT_TRUE(seen.recognizingAfterAbort);
    EXPECT_FALSE(job.HasEngine());
    EXPECT_FALSE(job.IsRecognizing());
    EXPECT_FALSE(COcrJob::IsAnyRecognizing());
    EXPECT_TRUE(job.IsCancelled());
    EXPECT_EQ(TemporaryFiles(), before);
    // A cancelled job starts no further page.
    EXPECT_FALSE(job.RecognizePage(nullptr));
    EXPECT_FALSE(job.HasEngine());
}

TEST(OcrJobWait, AbortDuringAHeldPageTakesEffectWhenThePageReturns)
{
    if (RanWithScriptedEngine())
        return;
    const QString fax = WriteSampleFax("held.fxs");
    const QStringList before = TemporaryFiles();
    COcrJob job;
    SetPage(job, fax);
    HoldTheNextPage();
    const InsideTheWait seen = AbortDuringThePage(job, fax, std::chrono::milliseconds(600));
    ASSERT_TRUE(seen.ran);
    EXPECT_TRUE(seen.recognizing);
    EXPECT_TRUE(seen.secondRefused);
    EXPECT_TRUE(seen.engineAfterAbort);
    EXPECT_FALSE(job.HasEngine());
    EXPECT_EQ(TemporaryFiles(), before);
}

TEST(OcrJobWait, AJobDeletedDuringItsPageGoesWhenThePageReturns)
{
    if (RanWithScriptedEngine())
        return;
    const QString fax = WriteSampleFax("held.fxs");
    const QStringList before = TemporaryFiles();
    auto job = std::make_unique<COcrJob>();
    SetPage(*job, fax);
    HoldTheNextPage();
    bool deleted = false;
    QTimer::singleShot(std::chrono::milliseconds(600), [&] {
        ASSERT_TRUE(job->IsRecognizing());
        job.reset();
        deleted = true;
        // The engine is still in its wait, and the module still busy with it.
        EXPECT_TRUE(COcrJob::IsAnyRecognizing());
    });
    COcrJob* running = job.get();
    EXPECT_FALSE(running->RecognizePage(nullptr));
    ASSERT_TRUE(deleted);
    EXPECT_FALSE(COcrJob::IsAnyRecognizing());
    EXPECT_EQ(TemporaryFiles(), before);
}

} // namespace
} // namespace kvx::test
