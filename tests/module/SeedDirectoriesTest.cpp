/*
 * Checks that seeding fills in directory settings that are still empty, then writes missing
 * dictionary descriptors into the program directory. The tests share state through g_IniFile: a
 * directory stored by one call or PutString is what later calls and the speller work from.
 */
#include "spell/SpellContext.h"
#include "support/IniFile.h"
#include "tests/support/TestFiles.h"

#include <kvxview/Settings.h>

#include <QDir>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

TEST(SeedDirectories, KeepsTheUsersDirectories)
{
    ASSERT_TRUE(g_IniFile.PutString(IniSection::Directories, IniKey::Cover, "/mine/"));
    ASSERT_TRUE(KvxSeedDirectories("/data", "/cover", nullptr));
    // The argument "/data" comes back as "/data/", so seeding adds the closing slash.
    EXPECT_EQ(GetDataDirectory(), "/data/");
    EXPECT_EQ(GetCoverDirectory(), "/mine/");
    EXPECT_EQ(GetProgramDirectory(), "");
}

TEST(SeedDirectories, PutsTheDescriptorsOfTheUsAndUkDictionariesWhereTheyAreMissing)
{
    const QString program = ScratchPath("program") + '/';
    QDir().mkpath(program);
    // Not a valid descriptor, so finding it unchanged shows that an existing file is never
    // rewritten.
    WriteTextFile(program + "UKENG.SPL", "mine");
    ASSERT_TRUE(KvxSeedDirectories(nullptr, nullptr, QFile::encodeName(program).constData()));
    EXPECT_EQ(ReadTextFile(program + "USENG.SPL"), "KVXSPELL 1\r\nLanguage=1\r\nDictionary=en_US\r\n");
    EXPECT_EQ(ReadTextFile(program + "UKENG.SPL"), "mine");

    // What is seeded opens in the speller.
    ASSERT_TRUE(QFile::remove(program + "UKENG.SPL"));
    // With null for the program, the directory stored by the first call is used, and the removed
    // UK file is written again there.
    ASSERT_TRUE(KvxSeedDirectories(nullptr, nullptr, nullptr));
    for (const int language : {1, 2}) {
        ASSERT_TRUE(g_IniFile.PutInt(IniSection::Speller, IniKey::DictionaryLanguage, language));
        CSpellContext context;
        EXPECT_EQ(context.Open(), 0) << language;
        EXPECT_EQ(context.GetMainDictionary().GetLanguage(), language);
    }

    // A folder that cannot be written is left as it is.
    const QString missing = ScratchPath("absent/folder") + '/';
    // Set directly, because seeding keeps a directory that is already stored.
    ASSERT_TRUE(g_IniFile.PutString(IniSection::Directories, IniKey::Program, missing));
    EXPECT_TRUE(KvxSeedDirectories(nullptr, nullptr, nullptr));
    EXPECT_FALSE(QFileInfo::exists(missing + "USENG.SPL"));
}

} // namespace
} // namespace kvx::test
