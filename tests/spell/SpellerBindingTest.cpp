/*
 * Calls the speller plug-in through its binding and checks the plain results: which entries exist,
 * which word of a text is flagged, which alternates come back, and how dictionary files are
 * judged. Texts and words are passed as bytes in the Windows character set, and the last case
 * checks the conversion between these and the widgets' UTF-16 text. Offsets and lengths in the
 * flags count those bytes, so they fit the widget's text only while one unit becomes one byte.
 */
#include "platform/files/RuntimeLibrary.h"
#include "spell/SpellContext.h"
#include "tests/spell/OpenContext.h"
#include "tests/support/Dictionaries.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

using Flag = OpenContext::Flag;

TEST(SpellerBinding, ThePlugInLiesInTheModulesFolderAndExportsTheEntriesCalled)
{
    // The entries can be looked up only once the library is loaded, so a failure here ends the
    // test.
    ASSERT_TRUE(LoadSpeller());
    EXPECT_TRUE(QFileInfo::exists(ModuleFolder() + SPELLER_LIBRARY_NAME));
    // The two name lists together must account for 33 entries, so a name may move between them but
    // not get lost.
    EXPECT_EQ(SpellerCalledEntries.size() + SpellerUncalledEntries.size(), 33u);
    for (const char* name : SpellerCalledEntries)
        EXPECT_NE(FindSpellerEntry(name), nullptr) << name;
    for (const char* name : SpellerUncalledEntries)
        EXPECT_EQ(FindSpellerEntry(name), nullptr) << name;
    // An entry that the plug-in lacks answers 0 without calling anything.
    std::int32_t version = -1;
    // The answer 0 is also the code for success, so only the untouched -1 shows that nothing was
    // written.
    EXPECT_EQ(speller::GetSpellerVersion(&version), 0);
    EXPECT_EQ(version, -1);
}

TEST(SpellerBinding, FlagsTheFirstWordThatDoesNotPassFromTheStartOfTheText)
{
    const QByteArray longWord(64, 'a');
    // A flag holds code, offset and length, and a text that passes gives 0, its length and 0. Code
    // 8 is an unknown word, 24 one that is too long and 26 a repeated one. Repetition ignores case
    // and line breaks, but a comma between the words ends it.
    const struct {
        int language;
        QByteArray text;
        Flag flag;
    } cases[] = {
        {1, "isn\x92t", {0, 5, 0}},
        {1, "O'Brien's", {0, 9, 0}},
        {1, "dogs' bone", {0, 10, 0}},
        {1, "'quoted' wrods", {8, 9, 5}},
        {1, "e.g.", {0, 4, 0}},
        {1, "4711", {0, 4, 0}},
        {1, "A4", {8, 0, 2}},
        {1, "x " + longWord, {24, 2, 64}},
        {1, "The the", {26, 4, 3}},
        {1, "the\r\nthe", {26, 5, 3}},
        {1, "the, the", {0, 8, 0}},
        {1, "I recieve", {8, 2, 7}},
        {1, "caf\xE9", {8, 0, 4}},
        {2, "caf\xE9", {0, 4, 0}},
        {2, "colour", {0, 6, 0}},
        {2, "color", {8, 0, 5}},
        {1, "", {0, 0, 0}},
    };
    // Both contexts stay open together, so the "colour" and "color" rows also show that each keeps
    // to its own dictionary.
    OpenContext us(1);
    OpenContext uk(2);
    for (const auto& row : cases)
        EXPECT_EQ((row.language == 1 ? us : uk).Check(row.text), row.flag) << row.text.constData();
}

TEST(SpellerBinding, GivesAlternatesOneACallThenSaysThereAreNoMore)
{
    OpenContext open;
    const auto recieve = open.Alternates("recieve");
    // Three alternates with code 15, then the closing entry with 16.
    ASSERT_EQ(recieve.size(), 4u);
    EXPECT_EQ(recieve[0], std::pair(15, QByteArray("receive")));
    EXPECT_EQ(recieve[1].first, 15);
    EXPECT_EQ(recieve[2].first, 15);
    EXPECT_EQ(recieve[3].first, 16);

    // A word that passes comes first, so that Always suggest leaves a repeated word as it is.
    const auto the = open.Alternates("the");
    ASSERT_GT(the.size(), 1u);
    EXPECT_EQ(the[0].second, "the");
    for (const QByteArray& word : {QByteArray("the"), QByteArray("supercalifragilistic"), QByteArray("caf\xE9")}) {
        for (const auto& [code, alternate] : open.Alternates(word))
            EXPECT_LE(alternate.size(), SPELLER_MAX_ALTERNATE);
    }
    // A word beyond the length limit gets the closing code at once, with no alternate before it.
    EXPECT_EQ(open.Alternates(QByteArray(64, 'a')), (std::vector{std::pair(16, QByteArray())}));
}

TEST(SpellerBinding, TellsAMissingDictionaryFromOneThatIsNone)
{
    const QString folder = UseProgramDirectoryWithDictionaries();
    // Code 1 means that the descriptor or the Hunspell dictionary it names is absent, 12 that the
    // descriptor is malformed. Language 37 is accepted while 38 and -1 are not, bare line feeds
    // will do, and the dictionary must be a plain name without a path. The row with a zero byte
    // gives its length, since QByteArray would otherwise stop at that byte.
    const struct {
        const char* name;
        QByteArray bytes;
        std::int32_t code;
    } cases[] = {
        {"good.SPL", "KVXSPELL 1\nLanguage=37\nDictionary=en_US\n", 0},
        {"absent.SPL", {}, 1},
        {"nohunspell.SPL", "KVXSPELL 1\r\nLanguage=1\r\nDictionary=xx_XX\r\n", 1},
        {"text.SPL", "Dictionary of my own words\r\n", 12},
        {"language.SPL", "KVXSPELL 1\r\nLanguage=38\r\nDictionary=en_US\r\n", 12},
        {"negative.SPL", "KVXSPELL 1\r\nLanguage=-1\r\nDictionary=en_US\r\n", 12},
        {"folder.SPL", "KVXSPELL 1\r\nLanguage=1\r\nDictionary=../hunspell/en_US\r\n", 12},
        {"zero.SPL", QByteArray("KVXSPELL 1\r\nLanguage=1\0\r\nDictionary=en_US\r\n", 41), 12},
    };
    for (const auto& row : cases) {
        // The absent row has a null array, so no file is written for it.
        if (!row.bytes.isNull())
            WriteTextFile(folder + row.name, row.bytes);
        std::int32_t info = 0;
        EXPECT_EQ(speller::VerifyMainDictionary(QFile::encodeName(folder + row.name).constData(), &info), row.code)
            << row.name;
        // The class must judge each file as the bare function does, and be open after code 0
        // alone.
        CSpellMainDictionary dictionary;
        EXPECT_EQ(dictionary.Open(folder + row.name), row.code) << row.name;
        EXPECT_EQ(dictionary.IsOpen(), row.code == 0) << row.name;
    }
}

TEST(SpellerBinding, HandsTheCheckOneBytePerUnitOfTheWidgetsText)
{
    // The emoji is two UTF-16 units and becomes two question marks, so the 10 units give 10 bytes
    // and offsets stay valid. The euro sign has a byte of its own, the omega has none.
    EXPECT_EQ(ToSpellerText(QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80x\xCE\xA9")),
              QByteArray("caf\xE9 \x80??x?"));
    // A zero unit is replaced too, as it would end the text early for a reader of C strings.
    EXPECT_EQ(ToSpellerText(QString(QChar(0)) + "a"), "?a");
    EXPECT_EQ(FromSpellerText("isn\x92t"), QString::fromUtf8("isn\xE2\x80\x99t"));
}

} // namespace
} // namespace kvx::test
