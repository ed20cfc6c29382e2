#include "ocr/engine/OcrEngine.h"
#include "ocr/host/OcrHostPaths.h"
#include "ocr/job/OcrJob.h"
#include "platform/files/RuntimeLibrary.h"
#include "tests/ocr/OcrJobFiles.h"
#include "tests/ocr/OcrPages.h"
#include "tests/support/NativeFiles.h"
#include "tests/support/TestFiles.h"

#include <kvxview/engines/OcrConverter.h>
#include <kvxview/engines/OcrEngine.h>

#include <QFile>

#include <unistd.h>

#include <gtest/gtest.h>

// Folders whose names are not UTF-8, as a fax system of another locale makes them: each path that leads there reaches
// the engine, the converter and the files with its bytes unchanged. The files are made and judged by their bytes.
namespace kvx::test {
namespace {

TEST(OcrForeignPaths, APageInAFolderNamedInAnotherEncodingIsRecognisedAndKeptThere)
{
    // Latin-1 "Grün", a sequence cut short, and a byte that never starts one.
    for (const QByteArray& name : {QByteArray("Gr\xFCn"), QByteArray("fax\xC3-"), QByteArray("\xFF")}) {
        const NativeFolder folder(name);
        WriteNativeFile(folder.Native("FX000120.fxs"), ReadFile(InvoiceFax()));

        auto job = std::make_unique<COcrJob>();
        job->SetKeepResultFile(folder.Path("FX000120.ocr"));
        job->SetOutput(OCR_OUTPUT_RESULT, 0, u'~');
        job->SetInputFile(folder.Path("FX000120.fxs"), static_cast<int>(OcrInputKind::FilePage), 0);
        ASSERT_TRUE(job->RecognizePage(nullptr)) << name.toStdString();
        job->Finish();
        EXPECT_GT(job->GetLineCount(), 0) << name.toStdString();
        job.reset();
        EXPECT_TRUE(ReadNativeFile(folder.Native("FX000120.ocr")).contains("Invoice 4711")) << name.toStdString();
        EXPECT_EQ(FindOcrResultFile(folder.Path("FX000120"), StoredOcrKind::Ocr), StoredOcrResult::ResultFile)
            << name.toStdString();

        // The converter writes there too; a plug-in kept there opens.
        COcrEngine engine;
        ASSERT_TRUE(engine.Open());
        engine.SetOptions(OCR_OUTPUT_RESULT_FOR_CONVERTER, OCR_LANGUAGE_ENGLISH, u'~');
        ASSERT_TRUE(engine.StartMemoryDocument());
        ASSERT_TRUE(engine.RecognizeDib(InvoicePage()));
        EXPECT_TRUE(engine.Finish());
        EXPECT_TRUE(engine.ConvertOcrText(folder.Path("FX000120.txt"), 103)) << name.toStdString();
        EXPECT_TRUE(ReadNativeFile(folder.Native("FX000120.txt")).contains("Invoice 4711")) << name.toStdString();
        engine.Close();

        const QByteArray plugin = QFile::encodeName(ModuleFolder()) + OCR_CONVERTER_LIBRARY_NAME;
        ASSERT_EQ(::symlink(plugin.constData(), folder.Native("converter.so").constData()), 0);
        CRuntimeLibrary library;
        EXPECT_TRUE(library.OpenPath(folder.Path("converter.so"))) << library.Error().toStdString();
    }
}

} // namespace
} // namespace kvx::test
