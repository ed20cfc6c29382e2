/*
 * Runs the PrintHost program as a separate process against the test print server and judges it by
 * its exit code, its printed lines and the jobs that the server holds.
 */
#include "tests/print/PrintRuns.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintServer.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/Spawn.h"
#include "tests/support/TestFiles.h"

#include "pagefile/pcx/PcxHeader.h"
#include "platform/memory/ByteWriter.h"
#include "tests/support/Coding.h"

#include <gtest/gtest.h>

// The short host of tests/host, a program of its own that knows the module by its public headers alone.
namespace kvx::test {
namespace {

using HostProgram = FaxQueueTest;

SpawnResult RunHost(const QStringList& arguments)
{
    // The wait has a limit, so the tests assert finished before they look at the exit code or
    // output.
    return Spawn(BuildPath("tests/PrintHost"), arguments, ScratchPath(), {}, PatienceMilliseconds);
}

TEST_F(HostProgram, HearsEachPageAndEndsEachJobWithTheDoneCall)
{
    const SpawnResult run =
        RunHost({"--footer", "Page @P", WriteSampleFax("one.fxs", 1), WriteSampleFax("two.fxs", 2)});
    ASSERT_TRUE(run.finished) << run.errors.constData();
    EXPECT_EQ(run.exitCode, 0) << run.errors.constData();
    // Both jobs are queued before the first page is heard. Then "1 n" tells of page n and "2 0"
    // ends a job: one page for the first fax, two for the second.
    EXPECT_EQ(run.output, "queued 1\nqueued 1\n1 1\n2 0\n1 1\n1 2\n2 0\n");
    ASSERT_TRUE(server.WaitForJobs("fax", 2));
    const QString pdf = server.OutputPdf("fax");
    // Two pages mark this as the second fax's output, and its footer shows @P replaced by the page
    // number.
    EXPECT_EQ(ReadPdfInfo(pdf).pages, 2);
    EXPECT_TRUE(ReadPdfText(pdf).contains("Page 2"));
}

TEST_F(HostProgram, DestroyingTheApplicationWhileAJobWaitsOnABoxClosesTheBox)
{
    ByteWriter dcx;
    dcx.Write(Hex("B1 68 DE 3A  0C 00 00 00  00 00 00 00"));
    // The bounds are inclusive: 0 to 1727 is 1728 pixels, or 216 bytes a line, and 0 to 99 is 100
    // rows.
    dcx.Write(PcxHeader{.right = 1727, .bottom = 99, .bytesPerLine = 216}.ToBytes());
    dcx.Write(Encode(PagePixels::Sample(0, 1728, 100), CodingMode::Pcx));
    const SpawnResult run = RunHost({"--end-at-box", WriteFile("one.dcx", dcx.Data())});
    ASSERT_TRUE(run.finished) << run.errors.constData();
    EXPECT_EQ(run.exitCode, 0) << run.errors.constData();
    // The stopped job posts nothing, not even its end.
    EXPECT_EQ(run.output, "queued 1\nended with a box closed\n");
    EXPECT_EQ(server.JobCount("fax"), 0);
}

} // namespace
} // namespace kvx::test
