/*
 * Takes away what a recognition needs, one thing at a time, and checks that the engine connection
 * reports failure and leaves the user's files as they were. The engine library, the converter
 * library, the language data, a usable destination and a recognised document each go missing in
 * turn. The two suites named for a missing library cannot unload one that lies beside the module,
 * so they run themselves again in a module folder without it and return. Destinations hold known
 * text beforehand, so that a stray write shows.
 */
#include "ocr/engine/IcrBinding.h"
#include "ocr/engine/OcrEngine.h"
#include "platform/files/RuntimeLibrary.h"
#include "platform/files/TempFolder.h"
#include "tests/ocr/OcrPages.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kvx::test {
namespace {

bool InModuleFolder(const char* plugin)
{
    return QFile::exists(ModuleFolder() + plugin);
}

/// The engine's output files of this process.
QStringList EngineFiles()
{
    return QDir(PrivateTempFolder()).entryList({"~fo*"}, QDir::Files);
}

TEST(OcrWithoutEngine, EveryWrapperGivesItsFailureAndTheConnectionDoesNotOpen)
{
    // In the second run the folder gets no plug-ins, so this condition is false there and the
    // checks below are reached.
    if (InModuleFolder(OCR_ENGINE_LIBRARY_NAME)) {
        RunInModuleFolder("alone", {}, "OcrWithoutEngine.*");
        return;
    }
    const QString directory = QDir::currentPath();
    // These four report failure as 0; a wrapper with a result that is not listed must use -1.
    const std::set<std::string> givingZero{"icr_initialize", "icr_make_pgon", "icr_first_tiff_handle",
                                           "swapi_get_verstr"};
    int engineEntries = 0;
    for (const IcrWrapperRow& row : IcrWrapperRows()) {
        engineEntries += std::string(row.name).starts_with("icr_") ? 1 : 0;
        const std::intptr_t result = row.callWithZeros();
        // Without a result there is no failure value to compare, and one wrapper alone may be of
        // that kind.
        if (!row.hasResult) {
            EXPECT_STREQ(row.name, "icr_free_pgon");
            continue;
        }
        EXPECT_EQ(row.failure, givingZero.contains(row.name) ? 0 : -1) << row.name;
        EXPECT_EQ(result, row.failure) << row.name;
    }
    // Pins the size of the table, so that an engine entry dropped from it, and thereby from the
    // loop, is noticed.
    EXPECT_EQ(engineEntries, 59);
    EXPECT_EQ(QDir::currentPath(), directory);

    COcrEngine engine;
    EXPECT_FALSE(engine.Open());
    EXPECT_FALSE(engine.StartMemoryDocument());
    EXPECT_FALSE(engine.RecognizeDib(InvoicePage()));
    EXPECT_TRUE(EngineFiles().isEmpty()) << EngineFiles().join(' ').toStdString();
    EXPECT_EQ(QDir::currentPath(), directory);
}

TEST(OcrWithoutConverter, ConvertingFailsAndLeavesTheDestination)
{
    if (InModuleFolder(OCR_CONVERTER_LIBRARY_NAME)) {
        // The engine must be present here: the conversion has to fail for want of the converter,
        // after a recognition that succeeded.
        RunInModuleFolder("engine-only", {{OCR_ENGINE_LIBRARY_NAME, OCR_ENGINE_LIBRARY_NAME}}, "OcrWithoutConverter.*");
        return;
    }
    COcrEngine engine;
    ASSERT_TRUE(engine.Open());
    engine.SetOptions(OCR_OUTPUT_RESULT_FOR_CONVERTER, OCR_LANGUAGE_ENGLISH, u'~');
    ASSERT_TRUE(engine.StartMemoryDocument());
    ASSERT_TRUE(engine.RecognizeDib(InvoicePage()));
    engine.Finish();
    const QString kept = WriteTextFile("kept.txt", "the user's own words\r\n");
    EXPECT_FALSE(engine.ConvertOcrText(kept, 103));
    EXPECT_EQ(ReadTextFile(kept), "the user's own words\r\n");
}

TEST(OcrFailures, AnEngineWithoutItsLanguageDataDoesNotOpen)
{
    // Compared with the list at the end, so that files already there do not count against this
    // connection.
    const QStringList before = EngineFiles();
    const QByteArray data = qgetenv("TESSDATA_PREFIX");
    // qgetenv gives an empty array for an unset variable and for an empty one alike; this tells
    // which of the two to restore.
    const bool hadData = qEnvironmentVariableIsSet("TESSDATA_PREFIX");
    QDir().mkpath(ScratchPath("tessdata"));
    qputenv("TESSDATA_PREFIX", QFile::encodeName(ScratchPath("tessdata/")));
    {
        // The block ends the connection before the variable is restored and the files are listed
        // again.
        COcrEngine engine;
        EXPECT_FALSE(engine.Open());
        EXPECT_FALSE(engine.StartMemoryDocument());
    }
    if (hadData)
        qputenv("TESSDATA_PREFIX", data);
    else
        qunsetenv("TESSDATA_PREFIX");
    EXPECT_EQ(EngineFiles(), before);
}

TEST(OcrFailures, AConversionThatFailsSaysSoAndLeavesTheDestination)
{
    COcrEngine engine;
    ASSERT_TRUE(engine.Open());
    engine.SetOptions(OCR_OUTPUT_RESULT_FOR_CONVERTER, OCR_LANGUAGE_ENGLISH, u'~');
    ASSERT_TRUE(engine.StartMemoryDocument());
    ASSERT_TRUE(engine.RecognizeDib(InvoicePage()));
    engine.Finish();

    const QByteArray old = "the user's own words\r\n";
    const QString kept = WriteTextFile("kept.txt", old);
    struct Case {
        QString destination;
        int code;
    };
    // The first case has a good destination and fails by its code; the second has a code that
    // converts, as the last step shows, but its folder does not exist.
    for (const Case& c : {Case{kept, 107}, Case{ScratchPath("missing/out.txt"), 103}}) {
        EXPECT_FALSE(engine.ConvertOcrText(c.destination, c.code)) << c.code;
        EXPECT_EQ(ReadTextFile(kept), old) << c.code;
    }
    EXPECT_FALSE(QFile::exists(ScratchPath("missing")));
    // The pattern asks for at least one character after "kept.txt", so the destination itself does
    // not match.
    EXPECT_TRUE(QDir(ScratchPath()).entryList({"kept.txt?*", "*.tmp"}).isEmpty()) << "a file left beside";

    // What failed did so for its own reason: the same output converts.
    ASSERT_TRUE(engine.ConvertOcrText(kept, 103));
    EXPECT_TRUE(ReadTextFile(kept).contains("Invoice 4711"));
}

TEST(OcrFailures, NothingIsConvertedBeforeADocumentWasRecognised)
{
    // A result file of that name in the current folder is not this connection's output.
    const QString here = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ScratchPath()));
    WriteTextFile(OCR_CONVERTER_INPUT_EXTENSION,
                  "[a;\"XDOC\"]\n[p;1000][g;0;0;0;10;10]\n[s;0;0;0;5]stray[y;9;0;0;1]\n");
    const QString kept = WriteTextFile("kept.txt", "the user's own words\r\n");
    COcrEngine engine;
    EXPECT_FALSE(engine.ConvertOcrText(kept, 103));
    EXPECT_EQ(ReadTextFile(kept), "the user's own words\r\n");
    // The current folder belongs to the whole process, so later tests would inherit the scratch
    // folder.
    ASSERT_TRUE(QDir::setCurrent(here));
}

} // namespace
} // namespace kvx::test
