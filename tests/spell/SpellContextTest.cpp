/*
 * Tests the life of a spelling context: which dictionary Open finds or asks for, which word lists
 * come with it, and what is written back when it ends. The settings in g_IniFile are shared by all
 * these tests, so each sets the language or folder it depends on before Open. Many contexts live
 * in an inner block because their destructor does the saving, and the checks after the block look
 * at its result. Expected dialogs are announced before the Open call that shows them.
 */
#include "spell/SpellContext.h"
#include "doc/BaseDoc.h"
#include "platform/files/RuntimeLibrary.h"
#include "support/IniFile.h"
#include "tests/spell/OpenContext.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Dictionaries.h"
#include "tests/support/NativeFiles.h"
#include "tests/support/Spawn.h"
#include "tests/support/TestFiles.h"

#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

int SavedLanguage()
{
    // The fallback of -1 is no language used here, so a missing entry cannot pass for a saved one.
    return g_IniFile.GetInt(IniSection::Speller, IniKey::DictionaryLanguage, -1);
}

QString SavedFolder()
{
    return g_IniFile.GetString(IniSection::Speller, IniKey::DictionaryFolder, "unset");
}

void SetLanguage(int language)
{
    ASSERT_TRUE(g_IniFile.PutInt(IniSection::Speller, IniKey::DictionaryLanguage, language));
}

/// The file dialog of Open, which starts in `folder`, is given `path`, or cancelled when it is empty.
void ExpectDictionaryDialog(const QString& folder, const QString& path)
{
    // Both strings are captured by value, as the callback runs during a later Open, when this
    // function has returned.
    ExpectDialog<QFileDialog>([folder, path](QFileDialog& dialog) {
        // absolutePath has no final separator, while the folders in these tests do.
        EXPECT_EQ(dialog.directory().absolutePath() + '/', folder);
        EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), "*.SPL");
        if (path.isEmpty()) {
            static_cast<QDialog&>(dialog).reject();
            return;
        }
        dialog.findChild<QLineEdit*>()->setText(path);
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
}

TEST(SpellContext, AContextThatNeverOpenedADictionaryKeepsTheUsersButSavesTheOptions)
{
    SetLanguage(5);
    ASSERT_TRUE(g_IniFile.PutString(IniSection::Speller, IniKey::DictionaryFolder, "/elsewhere/"));
    {
        CSpellContext context;
        context.SetCorrectionMethods(0x101);
        context.SetAlwaysSuggest(true);
    }
    // The destructor may write the language and folder only after a dictionary was opened.
    // Otherwise a user who merely changed an option would lose the choice of dictionary.
    EXPECT_EQ(SavedLanguage(), 5);
    EXPECT_EQ(SavedFolder(), "/elsewhere/");
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Speller, IniKey::CorrectionMethods, -1), 0x101);
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Speller, IniKey::AlwaysSuggest, -1), 1);
    // The next context starts from them.
    const CSpellContext next;
    EXPECT_EQ(next.GetCorrectionMethods(), 0x101);
    EXPECT_TRUE(next.GetAlwaysSuggest());
}

TEST(SpellContext, OpensTheDictionaryOfTheLanguageAndItsListsAndSavesThem)
{
    const QString folder = UseProgramDirectoryWithDictionaries();
    SetLanguage(2);
    {
        CSpellContext context;
        ASSERT_EQ(context.Open(), 0);
        EXPECT_EQ(context.GetMainDictionary().GetLanguage(), 2);
        EXPECT_EQ(context.CountOpenUserDictionaries(), 3);
        EXPECT_FALSE(context.IsUserDictionaryOpen(10));
        // Changed behind the open context's back. Finding 2 again below proves that the destructor
        // wrote the language of the open dictionary.
        SetLanguage(7);
    }
    EXPECT_TRUE(QFileInfo::exists(folder + "UKENG.DCT"));
    EXPECT_TRUE(QFileInfo::exists(folder + "user.DCT"));
    EXPECT_EQ(SavedLanguage(), 2);
    EXPECT_EQ(SavedFolder(), folder);
}

TEST(SpellContext, FindsItsFilesWhateverTheCaseOfTheirNames)
{
    const QString folder = UseProgramDirectoryWithDictionaries();
    // Only the case differs from the names asked for. No dialog is announced, so Open must find
    // the renamed descriptor by itself.
    ASSERT_TRUE(QFile::rename(folder + "USENG.SPL", folder + "useng.spl"));
    WriteTextFile(folder + "USER.dct", "Kelvox\r\n");
    SetLanguage(1);
    CSpellContext context;
    ASSERT_EQ(context.Open(), 0);
    std::int32_t offset = 0, length = 0, third = 0;
    // The word passes only if the existing USER.dct was read.
    EXPECT_EQ(context.CheckText("Kelvox", &offset, &length, &third), 0);
    EXPECT_EQ(context.AddUserWordAt(CSpellContext::UserListSlot, "kvxmail", 0, 1, nullptr), 0);
    // The context is still open, so the new word must reach the file at once, and the old file
    // must be used rather than a second one under the usual name.
    EXPECT_EQ(ReadTextFile(folder + "USER.dct"), "Kelvox\r\nkvxmail\r\n");
    EXPECT_FALSE(QFileInfo::exists(folder + "user.DCT"));
}

TEST(SpellContext, UsesTheDictionaryAndTheListsOfAFolderNamedInAnotherEncoding)
{
    // Latin-1 "Wörter", a sequence cut short, and a byte that never starts one.
    for (const QByteArray& name : {QByteArray("W\xF6rter"), QByteArray("words\xC3-"), QByteArray("\xFF")}) {
        const NativeFolder folder(name);
        WriteNativeFile(folder.Native("USENG.SPL"), AsBytes(DictionaryDescriptor(1, "en_US")));
        WriteNativeFile(folder.Native("user.DCT"), AsBytes("Kelvox\r\n"));
        // The folder's name has to survive the way into the settings and back to the file system.
        // A byte changed on the way would lead Open to a folder that does not exist.
        ASSERT_TRUE(g_IniFile.PutString(IniSection::Speller, IniKey::DictionaryFolder, folder.Path()));
        SetLanguage(1);
        {
            CSpellContext context;
            ASSERT_EQ(context.Open(), 0) << name.toStdString();
            std::int32_t offset = 0, length = 0, third = 0;
            EXPECT_EQ(context.CheckText("Kelvox", &offset, &length, &third), 0) << name.toStdString();
            EXPECT_EQ(context.AddUserWordAt(CSpellContext::UserListSlot, "kvxmail", 0, 1, nullptr), 0);
        }
        EXPECT_EQ(ReadNativeFile(folder.Native("user.DCT")), "Kelvox\r\nkvxmail\r\n") << name.toStdString();
    }
}

TEST(SpellContext, AsksForADictionaryWhenTheLanguagesIsMissing)
{
    const QString folder = UseProgramDirectoryWithDictionaries();
    // The folder has no descriptor for language 5, which is what makes Open ask.
    SetLanguage(5);
    {
        CSpellContext context;
        ExpectDictionaryDialog(folder, {});
        ExpectMessageBox("Select a valid dictionary.");
        EXPECT_EQ(context.Open(), 12);
        EXPECT_FALSE(context.IsOpen());

        // The name fits the dialog's filter but the content is no descriptor, so the refusal has
        // another message. The same context may try again after a failure.
        WriteTextFile(folder + "text.SPL", "my words\r\n");
        ExpectDictionaryDialog(folder, folder + "text.SPL");
        ExpectMessageBox("Invalid dictionary format.  Select a valid dictionary.");
        EXPECT_EQ(context.Open(), 12);
        EXPECT_FALSE(context.IsOpen());
    }
    // Neither failed attempt may replace the user's language.
    EXPECT_EQ(SavedLanguage(), 5);

    // A descriptor chosen from another folder brings the lists there, and the folder is saved with its separator.
    const QString other = ScratchPath("other") + '/';
    QDir().mkpath(other);
    ASSERT_TRUE(QFile::copy(folder + "UKENG.SPL", other + "UKENG.SPL"));
    {
        OpenContext::Flag flag;
        CSpellContext context;
        ExpectDictionaryDialog(folder, other + "UKENG.SPL");
        ASSERT_EQ(context.Open(), 0);
        std::int32_t third = 0;
        // "colour" is accepted and "color" gets code 8, so the chosen British dictionary is in use
        // and not merely open.
        EXPECT_EQ(context.CheckText("colour", &flag.offset, &flag.length, &third), 0);
        EXPECT_EQ(context.CheckText("color", &flag.offset, &flag.length, &third), 8);
    }
    // The language comes from the chosen descriptor and replaces the 5 that was set.
    EXPECT_EQ(SavedLanguage(), 2);
    EXPECT_EQ(SavedFolder(), other);
    EXPECT_TRUE(QFileInfo::exists(other + "UKENG.DCT"));
}

TEST(SpellContext, TheDocumentKeepsItsContextAndItsEndSavesTheSettings)
{
    const QString folder = UseProgramDirectoryWithDictionaries();
    SetLanguage(1);
    // Held by pointer so that the test can end the document at a chosen moment. The context ends
    // with it, so the reference below must not be used after the reset.
    auto document = std::make_unique<CBaseDoc>();
    CSpellContext& context = CSpellContext::OfDocument(*document, nullptr);
    EXPECT_EQ(&CSpellContext::OfDocument(*document, nullptr), &context);
    EXPECT_EQ(CSpellContext::FindOfDocument(*document), &context);
    ASSERT_EQ(context.Open(), 0);
    context.SetCorrectionMethods(0x40);
    // A wrong value for the closing context to overwrite, which shows that the end of the document
    // did the saving.
    SetLanguage(9);
    document.reset();
    EXPECT_EQ(SavedLanguage(), 1);
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Speller, IniKey::CorrectionMethods, -1), 0x40);
}

TEST(SpellContext, NamesEachCodeAndLanguage)
{
    // The rows include codes without a text of their own, such as 23, 28 and -1, which must share
    // one answer.
    const struct {
        std::int32_t code;
        const char* text;
    } codes[] = {{0, "No errors found."},       {8, "Word not found in any dictionary."},        {23, "Unknown error."},
                 {24, "The word is too long."}, {27, "Word already exists in user dictionary."}, {28, "Unknown error."},
                 {-1, "Unknown error."}};
    for (const auto& row : codes)
        EXPECT_EQ(CSpellContext::GetErrorText(row.code), row.text) << row.code;
    EXPECT_EQ(SpellerLanguageFile(12), "JAPAENSE");
    // The shown name and the file name are looked up separately: language 19 has a file name that
    // does not follow from its title.
    EXPECT_EQ(SpellerLanguageName(19), "Argentinian Spanish");
    EXPECT_EQ(SpellerLanguageFile(19), "LASPANISH");
    EXPECT_EQ(SpellerLanguageFile(38), "USENG");
    EXPECT_EQ(SpellerLanguageName(-1), "Unknown");
}

// The test program runs itself once more from a folder without the plug-in, where the part that needs it missing runs.
TEST(SpellContext, WithoutThePlugInNothingCountsAsChecked)
{
    // True in the first process only. The copy looks for the library in its own new folder, does
    // not find it and goes on below, so it cannot start another copy.
    if (QFile::exists(ModuleFolder() + SPELLER_LIBRARY_NAME)) {
        const QString folder = ScratchPath("alone") + '/';
        QDir().mkpath(folder);
        const QString program = folder + "spell_tests";
        // The link in /proc is resolved to the real path of the running program.
        ASSERT_TRUE(QFile::copy(QFileInfo("/proc/self/exe").canonicalFilePath(), program));
        const SpawnResult run =
            Spawn(program, {"--gtest_filter=SpellContext.WithoutThePlugInNothingCountsAsChecked"}, folder, {}, 120000);
        ASSERT_TRUE(run.finished) << run.output.constData() << run.errors.constData();
        EXPECT_EQ(run.exitCode, 0) << run.output.constData() << run.errors.constData();
        // GoogleTest also exits with 0 when a filter matches nothing, so the count proves that the
        // test ran. The filter repeats this test's name and must change with it.
        EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test.")) << run.output.constData();
        return;
    }

    ASSERT_FALSE(LoadSpeller());
    const QString folder = UseProgramDirectoryWithDictionaries();
    SetLanguage(1);
    {
        // The wrappers answer 0 as the engine would for success; the dictionaries do not take that for an open.
        std::int32_t info = 0;
        EXPECT_EQ(speller::VerifyMainDictionary(QFile::encodeName(folder + "USENG.SPL").constData(), &info), 0);
        CSpellMainDictionary main;
        // The descriptor is there and the wrapper reported 0, yet the dictionary must stay closed.
        EXPECT_EQ(main.Open(folder + "USENG.SPL"), 12);
        EXPECT_FALSE(main.IsOpen());
        SpellerSlotRecord record{};
        CSpellUserDictionary user;
        EXPECT_EQ(user.OpenOrCreate(folder + "user.DCT", &record, SPELLER_WORD_LIST), 12);
        EXPECT_FALSE(user.IsOpen());

        CSpellContext context;
        ExpectDictionaryDialog(folder, folder + "USENG.SPL");
        ExpectMessageBox("Invalid dictionary format.  Select a valid dictionary.");
        EXPECT_EQ(context.Open(), 12);
        EXPECT_FALSE(context.IsOpen());
        std::int32_t offset = 0, length = 0, third = 0;
        // A 0 here would tell the user that a misspelt text is correct.
        EXPECT_EQ(context.CheckText("recieve", &offset, &length, &third), 12);
        EXPECT_EQ(context.AddUserWordAt(CSpellContext::UserListSlot, "Kelvox", 0, 1, nullptr), -1);
    }
    // The failed opening must leave the setting alone and create no word list.
    EXPECT_EQ(SavedLanguage(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder + "user.DCT"));
}

} // namespace
} // namespace kvx::test
