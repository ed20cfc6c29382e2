/*
 * Opens, reads and replaces real files in a scratch folder, with a pipe, links, permissions and
 * injected faults. The plain file tests look at error causes and read bounds. The safe file tests
 * go through begin, write and commit, then read the target and list its folder, to show that the
 * target changes with a successful commit only and that nothing extra stays behind.
 */
#include "platform/files/SafeFile.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kvx::test {

TEST(File, SaysWhyItCannotOpenAndNeverWaitsOnAPipe)
{
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so such
    // an open would hang the test.
    ASSERT_EQ(::mkfifo(qPrintable(ScratchPath("pipe")), S_IRWXU), 0);
    const QString readOnly = WriteTextFile("kept", "old");
    QFile::setPermissions(readOnly, QFile::ReadOwner);

    // The second path uses a file as a folder. The third has a null character inside: cut there by
    // a native call, it would name a file that exists. The fourth is the scratch folder itself.
    const std::tuple<QString, FileMode, FileError> cases[] = {
        {ScratchPath("missing"), FileMode::Read, FileError::FileNotFound},
        {ScratchPath("kept/below"), FileMode::Read, FileError::BadPath},
        {readOnly + QChar::Null + "tail", FileMode::Read, FileError::BadPath},
        {ScratchPath(), FileMode::Read, FileError::AccessDenied},
        {ScratchPath("pipe"), FileMode::Read, FileError::AccessDenied},
        {readOnly, FileMode::Create, FileError::AccessDenied},
        {readOnly, FileMode::CreateNew, FileError::AccessDenied},
    };
    for (const auto& [path, mode, cause] : cases) {
        CFile file;
        EXPECT_FALSE(file.Open(path, mode) || file.IsOpen()) << qPrintable(path);
        EXPECT_EQ(file.GetError(), cause) << qPrintable(path);
    }
    // The refused Create must not have truncated the file before it failed.
    EXPECT_EQ(ReadTextFile(readOnly), "old");
}

TEST(File, ReadsAHostsDescriptorWithinBoundsAndLeavesItOpen)
{
    QFile host(WriteFile("a", Hex("01 02 03 04")));
    // Unbuffered access keeps the descriptor's own offset in step with the seek, so reading from
    // the handle starts at the second byte.
    ASSERT_TRUE(host.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && host.seek(1));
    {
        CFile file(host.handle());
        EXPECT_EQ(file.ReadBytes(2), Hex("02 03"));
        // One byte is left after 02 03, so a huge length has to be refused, as are a negative one
        // and offsets outside the four bytes.
        EXPECT_FALSE(file.ReadBytes(INT64_MAX));
        EXPECT_FALSE(file.ReadBytes(-1));
        EXPECT_FALSE(file.ReadAt(-1, 1));
        EXPECT_FALSE(file.ReadAt(9, 1));
        EXPECT_FALSE(file.Write(Hex("00")));
    }
    // The first CFile is gone by now, so this read works only if it left the host's descriptor
    // open.
    EXPECT_EQ(CFile(host.handle()).ReadAt(3, 1), Hex("04"));
}

TEST(SafeFile, AFailureAtAnyStepLeavesTheOldFileAndNothingElse)
{
    const QString path = WriteTextFile("fax", "old");
    const std::pair<FileOperation, int> faults[] = {
        {FileOperation::Write, 1}, {FileOperation::Write, 2}, {FileOperation::Flush, 1}, {FileOperation::Rename, 1}};
    for (const auto& [operation, nth] : faults) {
        // Declared before the SafeFile, so it is destroyed after it and still stands during that
        // object's cleanup.
        const FileFault fault(operation, nth);
        SafeFile file;
        ASSERT_TRUE(file.Begin(path));
        // The results are dropped so that Commit alone has to remember and report a failed write.
        std::ignore = file.Write(AsBytes("new "));
        std::ignore = file.Write(AsBytes("bytes"));

        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.GetError(), FileError::DiskFull);
        EXPECT_EQ(ReadTextFile(path), "old");
        // The SafeFile still exists here, so a failed Commit must clean up by itself and not leave
        // that to the destructor.
        EXPECT_EQ(ListFolder(), QStringList{"fax"});
    }
}

TEST(SafeFile, NothingChangesWithoutACommitOrAfterAShortCopy)
{
    const QString path = WriteTextFile("fax", "old");
    {
        SafeFile abandoned;
        ASSERT_TRUE(abandoned.Begin(path) && abandoned.Write(AsBytes("new")));
    }
    CFile source;
    SafeFile copy;
    ASSERT_TRUE(source.Open(path) && copy.Begin(path));
    // The source holds three bytes, so a copy of four comes up short, and the Commit after it has
    // to refuse.
    EXPECT_FALSE(copy.CopyFrom(source, 4));
    EXPECT_FALSE(copy.Commit());

    EXPECT_EQ(ReadTextFile(path), "old");
    EXPECT_EQ(ListFolder(), QStringList{"fax"});
}

TEST(SafeFile, KeepsPermissionsAndLinks)
{
    const QString real = WriteTextFile("store/fax", "old");
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions before = QFile::permissions(real);
    ASSERT_TRUE(QFile::link("store/fax", ScratchPath("link")));

    SafeFile file;
    // The name differs in case from the link and is still found. The copy starts with the old text
    // and the write begins at its first byte, so "old" becomes "Old".
    ASSERT_TRUE(file.BeginWithCopy(ScratchPath("LINK")) && file.Write(AsBytes("O")) && file.Commit());

    EXPECT_EQ(ReadTextFile(real), "Old");
    EXPECT_EQ(QFile::permissions(real), before);
    // The file behind the link was replaced, not the link itself.
    EXPECT_TRUE(QFileInfo(ScratchPath("link")).isSymLink());
}

TEST(SafeFile, SparesReadOnlyFilesFoldersAndNamesakesInAnotherCase)
{
    const QString path = WriteTextFile("FAX", "old");
    // Writing "fax" creates a second file beside "FAX" instead of overwriting its namesake.
    EXPECT_TRUE(WriteWholeFile(ScratchPath("fax"), AsBytes("new")));
    QFile::setPermissions(path, QFile::ReadOwner);

    for (const QString& refused : {path, ScratchPath(), ScratchPath("no/folder"), QString()})
        EXPECT_FALSE(WriteWholeFile(refused, AsBytes("new"))) << qPrintable(refused);
    EXPECT_EQ(ReadTextFile(path), "old");
    EXPECT_EQ(ListFolder(), (QStringList{"FAX", "fax"}));
}

} // namespace kvx::test
