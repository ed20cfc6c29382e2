/*
 * Checks how paths given with other case, backslashes or odd bytes lead to files on a
 * case-sensitive system, and that this leniency never makes a rename or removal hit a different
 * file.
 */
#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "tests/support/TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace kvx::test {

TEST(Paths, TheExactNameWinsThenCaseAndBackslashesAreForgiven)
{
    for (const char* name : {"Faxes/one.fxs", "Faxes/ONE.FXS", "Faxes/Two.fxs", "odd\\name/Three"})
        WriteTextFile(name, "");

    // An exact name wins over one in another case, and each folder is matched likewise. A last
    // part that does not exist stays as given below the corrected folder. A backslash that is
    // really part of a folder's name is not taken for a separator.
    const std::pair<const char*, const char*> cases[] = {
        {"Faxes/one.fxs", "Faxes/one.fxs"}, {"faxes\\one.fxs", "Faxes/one.fxs"},    {"FAXES\\TWO.FXS", "Faxes/Two.fxs"},
        {"faxes/New.fxs", "Faxes/New.fxs"}, {"odd\\name/three", "odd\\name/Three"}, {"none\\a", "none/a"},
    };
    for (const auto& [given, found] : cases)
        EXPECT_EQ(ResolvePath(ScratchPath(given)), ScratchPath(found)) << given;
}

TEST(Paths, FilesAreTheSameByIdentityAndAreNeverDestroyedByAnotherSpelling)
{
    const QString lower = WriteTextFile("a", "1");
    const QString upper = WriteTextFile("A", "2");
    ASSERT_TRUE(QFile::link(lower, ScratchPath("link")));

    EXPECT_TRUE(IsSameFile(lower, ScratchPath("LINK")));
    EXPECT_FALSE(IsSameFile(lower, upper));
    // A missing file is the same as nothing, not even itself.
    EXPECT_FALSE(IsSameFile(ScratchPath("none"), ScratchPath("none")));
    EXPECT_FALSE(RenameFile(lower, upper));
    EXPECT_TRUE(RenameFile(lower, ScratchPath("b")));
    // The file was just renamed to "b", so the forgiving lookup could only find "A", which must
    // not be removed in its place.
    EXPECT_FALSE(RemoveFile(lower));
    EXPECT_EQ(ReadTextFile(upper), "2");
}

TEST(Paths, NativeBytesSurviveEvenWhenTheyAreNotUtf8)
{
    // Includes a lone Latin-1 byte, a byte order mark that a decoder might drop, a stray
    // continuation byte and an encoded surrogate.
    for (const QByteArray bytes : {"caf\xC3\xA9", "caf\xE9", "\xEF\xBB\xBFx", "\xF0\x9F\x92\x80\x80", "\xED\xB2\x80"})
        EXPECT_EQ(PathToNative(PathFromNative(bytes)), bytes);

    const QByteArray latin = ScratchPath().toUtf8() + "/caf\xE9";
    ASSERT_TRUE(WriteWholeFile(PathFromNative(latin), {}));
    // Asks the system with the raw bytes, so a name that was re-encoded on the way would not be
    // found.
    EXPECT_EQ(::access(latin.constData(), F_OK), 0);
    EXPECT_TRUE(RemoveFile(PathFromNative(latin)));
}

TEST(Paths, APathTooLongForItsBufferIsRefusedNotCut)
{
    // Room for three bytes and the terminator: "abc" fits, while "abé" needs four bytes in UTF-8
    // and one more. A refusal leaves the buffer empty.
    char buffer[4] = "";
    EXPECT_TRUE(CopyPathToBuffer(u"abc", buffer));
    EXPECT_STREQ(buffer, "abc");
    EXPECT_FALSE(CopyPathToBuffer(u"abé", buffer));
    EXPECT_STREQ(buffer, "");
}

} // namespace kvx::test
