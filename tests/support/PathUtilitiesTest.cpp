/*
 * Checks the helpers that take paths apart, shorten them for storing, find them again and match
 * them to file filters. The second test stores a cover directory in the shared g_IniFile, while
 * the third expects the results for when none is set. Files are written first where the outcome
 * depends on what exists on disk.
 */
#include "support/PathUtilities.h"
#include "support/IniFile.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kvx::test {

TEST(PathUtilities, TakingPathsApart)
{
    // Both kinds of slash part a path, and a dot in a folder's name starts no extension:
    // "C:\a.b\c" becomes "C:\a.b\c.BK1". A bare "C:" gets no slash added.
    const struct {
        const char *path, *prefix, *directory, *asFolder, *asBackup;
    } cases[] = {
        {"/a/b.fxs", "/a/", "/a", "/a/b.fxs/", "/a/b.BK1"},
        {"C:\\a.b\\c", "C:\\a.b\\", "C:\\a.b", "C:\\a.b\\c/", "C:\\a.b\\c.BK1"},
        {"10:30.x.fxs", "", "", "10:30.x.fxs/", "10:30.x.BK1"},
        {" a/", " a/", "a", " a/", " a/.BK1"},
        {"C:", "C:", "", "C:", "C:.BK1"},
        {"", "", "", "", ".BK1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        EXPECT_EQ(GetDirectoryPrefix(each.path), each.prefix);
        EXPECT_EQ(GetPathDirectory(each.path), each.directory);
        EXPECT_EQ(AddTrailingBackslash(each.path), each.asFolder);
        EXPECT_EQ(ChangeFileExtension(each.path, "BK1"), each.asBackup);
    }
}

TEST(PathUtilities, AStrippedNameLeadsBackToTheSameFile)
{
    const QString reference = ScratchPath("faxes/in.fxs");
    // A null second member means that the path must be stored whole. The order matters:
    // cover/logo.bmp exists by the time faxes/logo.bmp is tried, so the bare name would no longer
    // tell the two apart.
    const std::pair<const char*, const char*> cases[] = {
        {"cover/logo.bmp", "logo.bmp"}, {"faxes/photo.bmp", "photo.bmp"}, {"faxes/logo.bmp", nullptr},
        {"cover/sub/a.bmp", nullptr},   {"COVER/other.bmp", nullptr},     {"elsewhere/a.bmp", nullptr},
    };
    ASSERT_TRUE(g_IniFile.PutString(IniSection::Directories, IniKey::Cover, ScratchPath("cover")));
    for (const auto& [name, bare] : cases) {
        const QString path = WriteTextFile(name, "");
        const QString stored = StripBaseDirectory(path, reference);
        EXPECT_EQ(stored, bare ? bare : path) << name;
        EXPECT_EQ(ResolveBasePath(stored, reference), path) << name;
    }
    EXPECT_EQ(StripBaseDirectory(ScratchPath("cover\\logo.bmp"), reference), "logo.bmp");
}

TEST(PathUtilities, WithoutACoverDirectoryNothingIsStripped)
{
    // The picture lies beside the reference, yet its path stays whole.
    EXPECT_EQ(StripBaseDirectory("/faxes/a.bmp", "/faxes/in.fxs"), "/faxes/a.bmp");
    EXPECT_EQ(ResolveBasePath("a.bmp", "in.fxs"), "a.bmp");

    // Nor is a bare name taken from the current folder.
    const QString here = QDir::currentPath();
    // A real a.bmp is put in the current folder, to show that the reference's folder still wins.
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(WriteTextFile("a.bmp", "")).path()));
    EXPECT_EQ(ResolveBasePath("a.bmp", "/faxes/in.fxs"), "/faxes/a.bmp");
    // The current folder belongs to the whole process, so it is put back.
    ASSERT_TRUE(QDir::setCurrent(here));
}

TEST(PathUtilities, FiltersMatchExtensionsIgnoringCase)
{
    const auto filters = SplitFilterString("Text|*.txt|Faxes (*.FX?)|*.FX?; *.dcx|All|*.*||");
    ASSERT_EQ(filters.size(), 3U);
    EXPECT_TRUE(filters[1].Matches("/a/b.fxr"));
    EXPECT_TRUE(filters[2].Matches("no-extension"));
    // Indexes count from 1. "bmp" falls through to *.* at 3, and an empty extension gives 1.
    for (const auto& [extension, index] : {std::pair{"fxs", 2}, {".DCX", 2}, {"bmp", 3}, {"", 1}})
        EXPECT_EQ(FindFilterIndex(filters, extension), index) << extension;
    // With no *.* in the list, an extension that nothing matches gives the first filter.
    EXPECT_EQ(FindFilterIndex({filters[1], filters[0]}, "bmp"), 1);
}

} // namespace kvx::test
