/*
 * Tests the settings file through the shared `g_IniFile` and through separate CIniFile objects:
 * defaults, stored values, malformed values and a save that fails.
 */
#include "support/IniFile.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <kvxview/Settings.h>

#include <gtest/gtest.h>

namespace kvx::test {

TEST(IniFile, ValuesOverrideDefaultsAndLandInTheSettingsFile)
{
    EXPECT_TRUE(IsAnnotationVisibleByDefault());
    ASSERT_TRUE(g_IniFile.PutBool(IniSection::DefaultViewer, IniKey::AnnotationVisible, false));
    ASSERT_TRUE(g_IniFile.PutInt(IniSection::Viewer, IniKey::PosX, -20));

    EXPECT_FALSE(IsAnnotationVisibleByDefault());
    // A second object has to find the value in the file, so this shows that it was saved. The 7
    // would come back if it was not.
    EXPECT_EQ(CIniFile().GetInt(IniSection::Viewer, IniKey::PosX, 7), -20);
    EXPECT_EQ(ReadTextFile(qEnvironmentVariable("XDG_CONFIG_HOME") + "/kelvox/kelvox.ini"),
              "[Default Viewer]\nAnnotation Visible=0\n\n[Viewer]\nPosX=-20\n");
}

TEST(IniFile, BadValuesGiveTheDefaultAndLongOnesAreCut)
{
    // "wide" is no number and 99999999999 is beyond a 32-bit int, so both give the default. The
    // empty entry is different: the key is there, so its empty text wins over "TIF".
    const CIniFile settings(WriteTextFile("a.ini", "[Viewer]\nZoom=wide\nWidth=99999999999\nExport Type=\nFaceName=" +
                                                       QByteArray(2000, 'x')));
    EXPECT_EQ(settings.GetInt(IniSection::Viewer, IniKey::Zoom, 104), 104);
    EXPECT_EQ(settings.GetInt(IniSection::Viewer, IniKey::Width, 640), 640);
    EXPECT_EQ(settings.GetString(IniSection::Viewer, IniKey::ExportType, "TIF"), "");
    EXPECT_EQ(settings.GetString(IniSection::Viewer, IniKey::FaceName).size(), 1023);
}

TEST(IniFile, AListIsReplacedWholeOrNotAtAll)
{
    // One entry with commas and a space in it, which must not come back as several.
    const QStringList stamps{"a.bmp,Paid, in full"};
    ASSERT_TRUE(g_IniFile.PutList(IniSection::Signature, IniKey::Stamp, {"x", "y"}));
    // The shorter list must leave nothing of the two entries before it.
    ASSERT_TRUE(g_IniFile.PutList(IniSection::Signature, IniKey::Stamp, stamps));

    const FileFault fault(FileOperation::Write);
    EXPECT_FALSE(g_IniFile.PutList(IniSection::Signature, IniKey::Stamp, {"z"}));
    // After the refused write the old list must still be what a reader gets, neither empty nor
    // half replaced.
    EXPECT_EQ(g_IniFile.GetList(IniSection::Signature, IniKey::Stamp), stamps);
}

} // namespace kvx::test
