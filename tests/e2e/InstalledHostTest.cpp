#include "tests/ocr/OcrJobFiles.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintServer.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/RunTool.h"
#include "tests/support/Spawn.h"
#include "tests/support/TestFiles.h"

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The module as a host gets it: installed into a prefix of its own, with the example host of docs/ built against
// that copy alone, recognising through the installed engine and printing through the installed library.
namespace kvx::test {
namespace {

using testing::HasSubstr;

constexpr int BuildMs = 240'000;
constexpr int RunMs = 120'000;

/// Runs a step of the build, failing the test with what it said unless it succeeds.
bool Step(const QString& program, const QStringList& arguments, int timeoutMs = BuildMs)
{
    const SpawnResult run = Spawn(program, arguments, ScratchPath(), {}, timeoutMs);
    EXPECT_TRUE(run.finished && run.exitCode == 0)
        << qPrintable(program) << ' ' << qPrintable(arguments.join(' ')) << ":\n"
        << run.output.constData() << run.errors.constData();
    return run.finished && run.exitCode == 0;
}

TEST(InstalledHost, RecognisesAPageAndPrintsItThroughTheInstalledModule)
{
    PrintServer& server = PrintServer::Get();
    ASSERT_TRUE(server.AddQueue("office"));
    ASSERT_TRUE(server.SetDefault("office"));

    const QString prefix = ScratchPath("prefix");
    const QString build = ScratchPath("embed");
    ASSERT_TRUE(Step(CMakeProgram(), {"--install", BuildPath(""), "--prefix", prefix}));
    ASSERT_TRUE(Step(CMakeProgram(),
                     QStringList{"-S", SourcePath("docs/examples/embed"), "-B", build, "-DCMAKE_PREFIX_PATH=" + prefix}
                         << HostConfigureArguments()));
    ASSERT_TRUE(Step(CMakeProgram(), {"--build", build}));

    // The example links the installed library alone, and finds the engines beside it.
    qputenv("LD_LIBRARY_PATH", {});
    const ToolResult libraries = RunTool("ldd", {build + "/embed-example"});
    EXPECT_TRUE(libraries.output.contains((prefix + "/lib/libkvxview.so.7 ").toUtf8()) ||
                libraries.output.contains((prefix + "/lib64/libkvxview.so.7 ").toUtf8()))
        << libraries.output.constData();
    const QString fax = ScratchPath("fax/FX000123.FXS");
    QDir().mkpath(ScratchPath("fax"));
    ASSERT_TRUE(QFile::rename(InvoiceFax(), fax));
    qputenv("LSAN_OPTIONS", "suppressions=" + SourcePath("tests/e2e/leaks.supp").toLocal8Bit());
    const SpawnResult run = Spawn(build + "/embed-example", {"--recognise", "--print", fax}, ScratchPath(), {}, RunMs);
    ASSERT_TRUE(run.finished) << "it hung";
    EXPECT_EQ(run.exitCode, 0) << run.errors.constData();

    EXPECT_THAT(run.output.toStdString(), HasSubstr("Invoice 4711 [net]"));
    EXPECT_THAT(run.output.toStdString(), HasSubstr("Please pay by Friday."));
    EXPECT_THAT(run.output.toStdString(), HasSubstr("Second page"));
    EXPECT_TRUE(QFile::exists(ScratchPath("fax/FX000120.txt")));

    ASSERT_TRUE(server.WaitForJobs("office", 1));
    const QString pdf = server.OutputPdf("office");
    EXPECT_EQ(ReadPdfInfo(pdf).pages, 2);
    const QString text = ReadPdfText(pdf);
    EXPECT_TRUE(text.contains("FX000123.FXS - sheet 1")) << qPrintable(text);
    EXPECT_TRUE(text.contains("FX000123.FXS - sheet 2")) << qPrintable(text);
}

} // namespace
} // namespace kvx::test
