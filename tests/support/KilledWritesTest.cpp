/*
 * Tries the kill-at-each-point check on two writers that start from the same old file, one going
 * through WriteWholeFile and one overwriting the file it has open. The first must pass, and the
 * second must be reported.
 */
#include "tests/support/KilledWrites.h"
#include "platform/files/SafeFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

// The judge of interrupted writes is itself judged: it passes a safe writer and catches one that writes in place.
namespace kvx::test {
namespace {

void OldFile(const QString& folder)
{
    WriteTextFile(folder + "/file", "OLD CONTENTS");
}

TEST(KilledWrites, PassAWriterThatPutsANewFileInPlace)
{
    ExpectOldOrNewWhereverKilled({"Safe", OldFile, [](const QString& folder, const std::function<void()>& startDying) {
                                      startDying();
                                      EXPECT_TRUE(WriteWholeFile(folder + "/file", AsBytes("new contents")));
                                  }});
}

TEST(KilledWrites, CatchAWriterThatChangesTheFileInPlace)
{
    static const KilledWrite inPlace{"InPlace", OldFile,
                                     [](const QString& folder, const std::function<void()>& startDying) {
                                         // Without O_TRUNC the old bytes stay until they are
                                         // overwritten. The file is opened before startDying, so
                                         // opening it is no part of the change under test.
                                         const int descriptor = ::open(qPrintable(folder + "/file"), O_WRONLY);
                                         ASSERT_GE(descriptor, 0);
                                         CFile file(descriptor);
                                         startDying();
                                         EXPECT_TRUE(file.Write(AsBytes("new contents")));
                                         ::close(descriptor);
                                     }};
    // The macro wants exactly one non-fatal failure containing this text. In a child process the
    // call does not return, so the macro judges only the parent's run.
    EXPECT_NONFATAL_FAILURE(ExpectOldOrNewWhereverKilled(inPlace), "file is neither the old file nor the new one");
}

} // namespace
} // namespace kvx::test
