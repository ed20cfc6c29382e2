/*
 * Tests moving a file over another and the lifetime of temporary files, on real files in the
 * scratch folder. FileFault serves both to prove that no write took place and to break a copy at
 * each of its writes in turn.
 */
#include "support/FileUtilities.h"
#include "support/TempFile.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kvx::test {

TEST(MoveFileReplace, OnOneDiskRenamesAndAcrossDisksAFailureLeavesBothFiles)
{
    const QByteArray contents(150'000, 'n');
    const QString target = WriteTextFile("target", "old");
    {
        // No byte is written on the source's own disk.
        const QString source = WriteTextFile("source", contents);
        // Every write would fail from here on, so a move that succeeds cannot have copied
        // anything.
        const FileFault fault(FileOperation::Write);
        EXPECT_TRUE(MoveFileReplace(source, target));
        EXPECT_FALSE(fault.Triggered());
    }
    EXPECT_EQ(ReadTextFile(target), contents);
    EXPECT_EQ(ListFolder(), QStringList{"target"});
    WriteTextFile("target", "old");

    // Shared memory is another disk than the scratch folder's.
    QTemporaryDir otherDisk(QStringLiteral("/dev/shm/kvx-move-XXXXXX"));
    ASSERT_TRUE(otherDisk.isValid());
    const QString source = WriteTextFile(otherDisk.filePath("source"), contents);
    // Each round lets one more write through than the last. The loop ends when the copy needs
    // fewer than `nth` writes, so that the fault never strikes and the move succeeds.
    for (int nth = 1;; ++nth) {
        const FileFault fault(FileOperation::Write, nth);
        const bool moved = MoveFileReplace(source, target);
        // The move must fail exactly when a write was refused: a false success would lose data.
        ASSERT_NE(moved, fault.Triggered());
        if (moved)
            break;
        ASSERT_EQ(ReadTextFile(source), contents);
        ASSERT_EQ(ReadTextFile(target), "old");
    }
    EXPECT_EQ(ReadTextFile(target), contents);
    // Also shows that none of the failed rounds has left a partial copy behind.
    EXPECT_EQ(ListFolder(), QStringList{"target"});
    EXPECT_FALSE(QFile::exists(source));
}

TEST(MoveFileReplace, TheOnlyCopySurvivesAMoveOntoItselfOrFromNowhere)
{
    const QString path = WriteTextFile("fax", "only");
    ASSERT_TRUE(QFile::link(path, ScratchPath("link")));

    EXPECT_TRUE(MoveFileReplace(path, path));
    // The target is a symbolic link to the source. Removing or truncating the target's file first
    // would destroy the only copy.
    EXPECT_TRUE(MoveFileReplace(path, ScratchPath("link")));
    // A missing source must be noticed before the target is touched.
    EXPECT_FALSE(MoveFileReplace(ScratchPath("missing"), path));
    EXPECT_EQ(ReadTextFile(path), "only");
}

TEST(TempFile, IsNewPrivateAndGoesWithItsOwner)
{
    TempFile file = TempFile::Create();
    const QString first = file.Path();
    ASSERT_TRUE(FileExists(first));
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith("KVX"));
    // Without search permission on the folder, group and others cannot reach the file, whatever
    // its own mode is.
    EXPECT_FALSE(QFile::permissions(QFileInfo(first).path()) & (QFile::ExeGroup | QFile::ExeOther));

    // Assigning over a TempFile must remove the file it held, not just forget its path.
    file = TempFile::Create();
    EXPECT_FALSE(FileExists(first));
    EXPECT_TRUE(FileExists(file.Path()));
}

} // namespace kvx::test
