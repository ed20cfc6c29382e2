#include "ocr/engine/IcrBinding.h"
#include "ocr/engine/OcrEngine.h"
#include "pagefile/graphic/Dib.h"
#include "platform/files/Paths.h"
#include "platform/files/RuntimeLibrary.h"
#include "platform/gdi/Bitmap.h"
#include "tests/ocr/OcrPages.h"
#include "tests/support/Dialogs.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// What the real engine never does, asked of the scripted one in its place. Each test runs again in a copy of the test
// program whose module folder holds the scripted engine under the engine's name.
namespace kvx::test {
namespace {

bool EngineIsScripted()
{
    return QFileInfo(ModuleFolder() + OCR_ENGINE_LIBRARY_NAME).canonicalFilePath().contains("/scripted-engine");
}

/// True, having run the current test in the scripted engine's place, when this is not that place.
bool RanWithScriptedEngine(const char* build = "scripted-engine")
{
    if (EngineIsScripted())
        return false;
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    RunInModuleFolder(QStringLiteral("scripted/") + test.name(),
                      {{QString(build) + "/" + OCR_ENGINE_LIBRARY_NAME, OCR_ENGINE_LIBRARY_NAME}},
                      QString(test.test_suite_name()) + "." + test.name());
    return true;
}

template <class Function>
Function ScriptedEntry(const char* name)
{
    auto* function = reinterpret_cast<Function>(FindIcrEntry(name));
    EXPECT_NE(function, nullptr) << name;
    return function;
}

/// A fresh script for the engine, which is loaded for it and stays loaded while a connection lives.
void Script(const char* text)
{
    ScriptedEntry<void (*)(const char*)>("scripted_engine_script")(text);
}

std::string Log()
{
    return ScriptedEntry<const char* (*)()>("scripted_engine_log")();
}

/// How often the log holds `call`.
int Calls(const std::string& call)
{
    const std::string log = Log();
    int count = 0;
    for (std::size_t at = log.find(call); at != std::string::npos; at = log.find(call, at + call.size()))
        ++count;
    return count;
}

/// A small white page.
const Bytes& Page()
{
    static const Bytes page = [] {
        CDib dib;
        EXPECT_TRUE(dib.CreateFromBitmap(CBitmap::Mono({64, 32})));
        return dib.GetBlock();
    }();
    return page;
}

void Start(COcrEngine& engine, QWidget* owner, std::int32_t kind = OCR_OUTPUT_RESULT)
{
    engine.SetOwner(owner);
    ASSERT_TRUE(engine.Open()) << Log();
    engine.SetOptions(kind, OCR_LANGUAGE_ENGLISH, u'~');
    ASSERT_TRUE(engine.StartMemoryDocument()) << Log();
}

/// Presses Escape in `window` when the engine first reports progress, as a user does while it works.
void PressEscapeOnProgress(CNoticeWindow& window)
{
    window.onNotice = [&window, pressed = false](const CNoticeWindow::Notice& notice) mutable {
        if (notice.code == OcrEngineNotice::Progress && !pressed) {
            pressed = true;
            QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
    };
}

TEST(OcrScripted, OnlyVersionThreeOneOpens)
{
    if (RanWithScriptedEngine())
        return;
    struct Case {
        const char* version;
        bool opens;
    };
    for (const Case& c : {Case{"3.1 (scripted)", true}, Case{"Engine 3.1", true}, Case{"3.0", false},
                          Case{"4.1", false}, Case{"3", false}, Case{"none", false}, Case{"-", false}}) {
        Script(("swapi_get_verstr " + std::string(c.version)).c_str());
        COcrEngine engine;
        EXPECT_EQ(engine.Open(), c.opens) << c.version;
        EXPECT_EQ(Log().find("icr_initialize") != std::string::npos, c.opens) << c.version;
    }
}

TEST(OcrScripted, AnEngineWithoutTheTextSinkFailsThatCallAlone)
{
    if (RanWithScriptedEngine("scripted-engine-without-text-sink"))
        return;
    Script("");
    CNoticeWindow owner;
    COcrEngine engine;
    Start(engine, &owner);
    EXPECT_FALSE(engine.RecognizeDib(Page()));
    // The image was read; the recognition never started.
    EXPECT_EQ(engine.GetStatus(), OcrStatus::Completed);
    EXPECT_NE(Log().find("icr_set_value(1, 10, 2)"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("icr_recognize"), std::string::npos) << Log();
    EXPECT_TRUE(engine.Finish());
    engine.Close();
    EXPECT_NE(Log().find("icr_end_document(1)\n"), std::string::npos) << Log();
    EXPECT_NE(Log().find("icr_destroy(1)\n"), std::string::npos) << Log();
}

TEST(OcrScripted, ARefusedCancelEndsTheWaitQuietly)
{
    if (RanWithScriptedEngine())
        return;
    Script("icr_recognize hold\nicr_cancel 1\n");
    CNoticeWindow owner;
    COcrEngine engine;
    Start(engine, &owner);
    PressEscapeOnProgress(owner);
    (void)engine.RecognizeDib(Page());
    DeliverPosted();
    EXPECT_EQ(engine.GetStatus(), OcrStatus::CancelRefused);
    EXPECT_EQ(owner.Count(OcrEngineNotice::Cancelled), 0);
    EXPECT_EQ(owner.Count(OcrEngineNotice::Failed), 0);
    EXPECT_NE(Log().find("icr_cancel(1)\n"), std::string::npos) << Log();
}

TEST(OcrScripted, ARefusedCancelIsAskedAgainWhileTheEngineHoldsIt)
{
    if (RanWithScriptedEngine())
        return;
    // The Escape is taken in the pause after the first busy poll of the recognition; the next poll reports the words
    // of the refused cancel.
    struct Case {
        const char* words; ///< at offsets 16 and 20
        int cancels;
    };
    for (const Case& c : {Case{"0 0", 1}, Case{"1 0", 2}, Case{"0 1", 2}}) {
        Script(("icr_recognize hold\nicr_cancel 1\nicr_cancel 1\nicr_get_status 0\nicr_get_status 1\n"
                "icr_get_status 2\nicr_get_status 2 0 0 " +
                std::string(c.words) + "\n")
                   .c_str());
        CNoticeWindow owner;
        COcrEngine engine;
        Start(engine, &owner);
        PressEscapeOnProgress(owner);
        (void)engine.RecognizeDib(Page());
        DeliverPosted();
        EXPECT_EQ(engine.GetStatus(), OcrStatus::CancelRefused) << c.words;
        EXPECT_EQ(Calls("icr_cancel(1)\n"), c.cancels) << c.words << Log();
        EXPECT_EQ(owner.Count(OcrEngineNotice::Cancelled), 0) << c.words;
    }
}

TEST(OcrScripted, AnEngineThatCannotBeMadeReadyDoesNotOpen)
{
    if (RanWithScriptedEngine())
        return;
    struct Case {
        const char* script;
        bool destroyed; ///< an engine that was made is let go again
    };
    for (const Case& c : {Case{"icr_initialize 0\n", false}, Case{"icr_initialize -1\n", false},
                          Case{"icr_load_language -1\n", true}, Case{"icr_get_status 3 4\n", true}}) {
        Script(c.script);
        COcrEngine engine;
        EXPECT_FALSE(engine.Open()) << c.script;
        EXPECT_EQ(Log().find("icr_set_value") != std::string::npos, c.destroyed) << c.script << Log();
        EXPECT_EQ(Calls("icr_destroy(1)\n"), c.destroyed ? 1 : 0) << c.script << Log();
        // Nothing is left to close.
        engine.Close();
        EXPECT_EQ(Calls("icr_destroy("), c.destroyed ? 1 : 0) << c.script << Log();
    }
}

TEST(OcrScripted, FinishingAConverterResultSavesTheStyleBesideIt)
{
    if (RanWithScriptedEngine())
        return;
    // The waits of opening, feeding and recognising, then what the engine says after icr_save_style: the connection
    // asks again only while it is busy, so that an engine in any other state cannot hold it for ever.
    struct Case {
        const char* afterSave;
        int polls;
    };
    for (const Case& c : {Case{"", 1}, Case{"icr_get_status 2\nicr_get_status 2\n", 3}, Case{"icr_get_status 3 4\n", 1},
                          Case{"icr_get_status 0\n", 1}, Case{"icr_get_status 2 = -1\n", 1}}) {
        Script(("icr_get_status 0\nicr_get_status 1\nicr_get_status 1\n" + std::string(c.afterSave)).c_str());
        COcrEngine engine;
        Start(engine, nullptr, OCR_OUTPUT_RESULT_FOR_CONVERTER);
        ASSERT_TRUE(engine.RecognizeDib(Page())) << Log();
        QString output;
        ASSERT_TRUE(engine.GetOutputPath(output));
        ASSERT_TRUE(output.endsWith(".@dc"));
        const std::size_t before = Log().size();
        EXPECT_TRUE(engine.Finish());
        const std::string finish = Log().substr(before);
        const std::string style = "\"" + output.chopped(3).toStdString() + "@fa\"";
        const std::string expected = "icr_make_io_token(1, 4, " + style + ")\nicr_save_style(1, 3)\n";
        EXPECT_EQ(finish.find(expected), 0u) << c.afterSave << finish;
        int polls = 0;
        for (std::size_t at = finish.find("icr_get_status"); at != std::string::npos;
             at = finish.find("icr_get_status", at + 1))
            ++polls;
        EXPECT_EQ(polls, c.polls) << c.afterSave << finish;
        EXPECT_NE(finish.find("icr_free_token(1, 3)\n"), std::string::npos) << finish;
        engine.Close();
    }
}

TEST(OcrScripted, TheResolutionComesFromThePagesHeader)
{
    if (RanWithScriptedEngine())
        return;
    Script("");
    COcrEngine engine;
    Start(engine, nullptr);
    struct Case {
        std::int32_t xPixelsPerMetre;
        std::int32_t yPixelsPerMetre;
        const char* logged;
    };
    // Without a resolution in the header the page is taken as a fax's; a resolution of under one dot per inch is
    // handed on as it comes out.
    for (const Case& c : {Case{0, 0, "icr_image_dflts(1, 200, 200, 64, 32)\n"},
                          Case{11811, 3937, "icr_image_dflts(1, 300, 100, 64, 32)\n"},
                          Case{-5, 7874, "icr_image_dflts(1, 200, 200, 64, 32)\n"},
                          Case{39, 0, "icr_image_dflts(1, 0, 200, 64, 32)\n"}}) {
        Bytes dib = Page();
        for (int byte = 0; byte < 4; ++byte) {
            dib[24 + byte] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(c.xPixelsPerMetre) >> (8 * byte));
            dib[28 + byte] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(c.yPixelsPerMetre) >> (8 * byte));
        }
        const std::size_t before = Log().size();
        EXPECT_TRUE(engine.RecognizeDib(dib)) << Log();
        EXPECT_NE(Log().find(c.logged, before), std::string::npos) << c.logged << Log().substr(before);
    }
}

TEST(OcrScripted, AnAcceptedCancelEndsThePage)
{
    if (RanWithScriptedEngine())
        return;
    Script("icr_recognize hold\n");
    CNoticeWindow owner;
    COcrEngine engine;
    Start(engine, &owner);
    PressEscapeOnProgress(owner);
    EXPECT_FALSE(engine.RecognizeDib(Page()));
    DeliverPosted();
    EXPECT_EQ(engine.GetStatus(), OcrStatus::Cancelled);
    // Once by the engine's own report of the cancel, once at the end of the wait.
    EXPECT_EQ(owner.Count(OcrEngineNotice::Cancelled), 2);
    EXPECT_EQ(owner.Count(OcrEngineNotice::PageRecognised), 0);
    // A cancelled connection takes no more pages or documents.
    const std::size_t calls = Log().size();
    EXPECT_FALSE(engine.RecognizeDib(Page()));
    EXPECT_FALSE(engine.StartMemoryDocument());
    EXPECT_EQ(Log().size(), calls) << Log();
}

TEST(OcrScripted, WhatTheEngineAsksForIsAnsweredOrEndsThePage)
{
    if (RanWithScriptedEngine())
        return;
    struct Case {
        const char* script; ///< The waits of opening, of feeding the image, and of recognising, in turn.
        OcrStatus status;
        const char* expected;   ///< A call that must be in the log.
        const char* unexpected; ///< One that must not.
    };
    for (const Case& c : {
             // More data for the image: the connection says there is none.
             Case{"icr_get_status 0\nicr_get_status 3 0\n", OcrStatus::Completed, "icr_set_data(1, 1, 0, 0)\n",
                  "icr_cancel"},
             // Output offered on the way is fetched and dropped.
             Case{"icr_get_status 0\nicr_get_status 1\nicr_get_status 1 0 5\n", OcrStatus::OutputDrained,
                  "icr_get_data(1, 2, *, 5)\n", "icr_cancel"},
             // An error with nothing left running is not cancelled; another is.
             Case{"icr_get_status 0\nicr_get_status 1\nicr_get_status 3 4\nicr_get_errno 667\n", OcrStatus::Error,
                  "icr_get_errno(1)\n", "icr_cancel"},
             Case{"icr_get_status 0\nicr_get_status 1\nicr_get_status 3 4\nicr_get_errno 683\n", OcrStatus::Error,
                  "icr_get_errno(1)\n", "icr_cancel"},
             Case{"icr_get_status 0\nicr_get_status 1\nicr_get_status 3 4\nicr_get_errno 12\n", OcrStatus::Error,
                  "icr_cancel(1)\n", "icr_get_data"},
             // A busy engine that answers non-zero is asked again at once, with no progress in between.
             Case{"icr_get_status 0\nicr_get_status 1\nicr_get_status 2 = 1\n", OcrStatus::Completed,
                  "icr_recognize(1)\nicr_get_status(1, *)\nicr_get_status(1, *)\n", "icr_get_percent_recognized"},
             // Data wanted while recognising, or a question the connection does not know.
             Case{"icr_get_status 0\nicr_get_status 1\nicr_get_status 3 0\n", OcrStatus::NeedsInput,
                  "icr_recognize(1)\n", "icr_cancel"},
             Case{"icr_get_status 0\nicr_get_status 1\nicr_get_status 3 9\n", OcrStatus::NeedsInput,
                  "icr_recognize(1)\n", "icr_cancel"},
         }) {
        Script(c.script);
        CNoticeWindow owner;
        COcrEngine engine;
        Start(engine, &owner);
        const bool failing = c.status == OcrStatus::Error || c.status == OcrStatus::NeedsInput;
        if (failing)
            ExpectMessageBox("Errors in OCR processing.");
        EXPECT_EQ(engine.RecognizeDib(Page()), c.status != OcrStatus::Error) << c.script;
        DeliverPosted();
        EXPECT_EQ(engine.GetStatus(), c.status) << c.script;
        EXPECT_EQ(owner.Count(OcrEngineNotice::Failed), failing ? 1 : 0) << c.script;
        EXPECT_NE(Log().find(c.expected), std::string::npos) << c.script << Log();
        EXPECT_EQ(Log().find(c.unexpected), std::string::npos) << c.script << Log();
    }
}

TEST(OcrScripted, APageThatIsNoUncompressedOneBitDibReachesNoEngine)
{
    if (RanWithScriptedEngine())
        return;
    Script("");
    COcrEngine engine;
    Start(engine, nullptr);

    CDib colour;
    ASSERT_TRUE(colour.CreateFromBitmap(CBitmap::Mono({64, 32}), 24));
    Bytes compressed = Page();
    compressed[16] = 1;
    Bytes topDown = Page();
    topDown[11] = 0xFF; // A negative height.
    const Bytes& whole = Page();
    const Bytes truncated(whole.begin(), whole.end() - 4);
    const std::size_t calls = Log().size();
    for (const Bytes& dib : {colour.GetBlock(), compressed, topDown, truncated, Bytes(20, 0)})
        EXPECT_FALSE(engine.RecognizeDib(dib)) << dib.size();
    EXPECT_EQ(Log().size(), calls) << Log().substr(calls);

    EXPECT_TRUE(engine.RecognizeDib(whole)) << Log();
}

TEST(OcrScripted, AnOutputKindWithoutAFileEndsTheDocumentItStarted)
{
    if (RanWithScriptedEngine())
        return;
    Script("");
    COcrEngine engine;
    ASSERT_TRUE(engine.Open());
    engine.SetOptions(7, OCR_LANGUAGE_ENGLISH, u'~');
    EXPECT_FALSE(engine.StartMemoryDocument());
    const std::string log = Log();
    EXPECT_NE(log.find("icr_start_document(1, 7, \"\")\nicr_make_io_token(1, 2, \"\")\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("icr_make_io_token(1, 4"), std::string::npos) << log;
    QString path;
    EXPECT_FALSE(engine.GetOutputPath(path));
    engine.Close();
    EXPECT_NE(Log().find("icr_end_document(1)\n"), std::string::npos) << Log();
}

TEST(OcrScripted, AnEngineInAFolderNamedInAnotherEncodingOpensAndRecognises)
{
    // The module's folder, as the system names it, holds a Latin-1 byte.
    const QString folder = PathFromNative("engine-in-\xFC");
    if (!ModuleFolder().contains(u"/engine-in-")) {
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        RunInModuleFolder(folder,
                          {{QStringLiteral("scripted-engine/") + OCR_ENGINE_LIBRARY_NAME, OCR_ENGINE_LIBRARY_NAME}},
                          QString(test.test_suite_name()) + "." + test.name());
        // Out of the reach of the scratch folder's own cleaning, which goes by names.
        std::filesystem::remove_all(PathToNative(ScratchPath(folder)).toStdString());
        return;
    }
    EXPECT_TRUE(ModuleFolder().endsWith(folder + u'/')) << ModuleFolder().toStdString();
    COcrEngine engine;
    ASSERT_TRUE(engine.Open());
    Script("");
    engine.SetOptions(OCR_OUTPUT_RESULT, OCR_LANGUAGE_ENGLISH, u'~');
    ASSERT_TRUE(engine.StartMemoryDocument()) << Log();
    EXPECT_TRUE(engine.RecognizeDib(Page())) << Log();
    EXPECT_TRUE(engine.Finish());
    engine.Close();
}

} // namespace
} // namespace kvx::test
