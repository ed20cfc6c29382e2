/*
 * Adds words to a user's list, takes them out again and compares the answer codes with the bytes
 * of the list on disk. Most cases get their context from OpenContext. Those that need a list with
 * given contents prepare the program directory and write user.DCT first, since the context opens
 * the list together with the main dictionary. Contexts find their folder through the settings in
 * g_IniFile, so two of them in one test work on the same file. One case also runs child processes
 * on a shared list, and another has the write cut short at different places.
 */
#include "spell/SpellContext.h"
#include "support/IniFile.h"
#include "tests/spell/OpenContext.h"
#include "tests/support/Dictionaries.h"
#include "tests/support/FileFault.h"
#include "tests/support/KilledWrites.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kvx::test {
namespace {

using Flag = OpenContext::Flag;
constexpr int UserList = CSpellContext::UserListSlot;

// Returns the speller's code untouched, so that callers can tell the outcomes apart: 0 for an
// added word, 27 for one already listed, 25 for one that cannot be a list word and 3 for a full
// list.
std::int32_t Add(CSpellContext& context, const QByteArray& word)
{
    return context.AddUserWordAt(UserList, word.constData(), 0, 1, nullptr);
}

std::vector<QByteArray> Words(CSpellContext& context, int slot = UserList)
{
    std::vector<QByteArray> words;
    // Passed by address and set to 0 just once: the calls themselves move it on from word to word.
    std::int32_t index = 0;
    std::array<char, SPELLER_WORD_BUFFER> word{};
    std::int32_t first = 0, second = 0, third = 0;
    std::int32_t code = 0;
    // The call comes before the size test, so a list of exactly 100 words still gets the call that
    // answers 16. With 101 words the loop stops on code 0 and the expectation below fails, instead
    // of the loop running on without end.
    while ((code = context.GetUserWordAt(slot, &index, word.data(), &first, &second, &third)) == 0 &&
           words.size() < 100)
        words.emplace_back(word.data());
    EXPECT_EQ(code, 16);
    return words;
}

TEST(SpellWordLists, TwoContextsAddToOneListAndNeitherLosesTheOthersWords)
{
    {
        OpenContext first;
        OpenContext second;
        EXPECT_EQ(Add(first.context, "Kelvox"), 0);
        // The second context opened the list while it was still empty. Writing back what it knew
        // from then would drop Kelvox.
        EXPECT_EQ(Add(second.context, "kvxmail"), 0);
        // The first context must notice a word that came in through the second. A text that passes
        // gives code 0 and its own length as the offset, here 7.
        EXPECT_EQ(first.Check("kvxmail"), (Flag{0, 7, 0}));
        EXPECT_EQ(ReadTextFile(first.folder + "user.DCT"), "Kelvox\r\nkvxmail\r\n");
        EXPECT_EQ(Words(second.context), (std::vector<QByteArray>{"Kelvox", "kvxmail"}));
    }
    // The list outlives every context that had it open.
    OpenContext again;
    EXPECT_EQ(again.Check("Kelvox"), (Flag{0, 6, 0}));
    // Words of the user's list are offered as alternates as well; 15 is the code that comes with
    // an alternate.
    EXPECT_THAT(again.Alternates("Kelvx"), testing::Contains(std::pair(15, QByteArray("Kelvox"))));
}

// The test program runs itself twice more, at once, and each adds its own words to the parent's list.
constexpr const char* WordsOfVariable = "KVX_TEST_ADD_WORDS_OF";
constexpr const char* FolderVariable = "KVX_TEST_ADD_WORDS_TO";
// More than 26, so that the first of the two letters in NthWord changes too.
constexpr int WordsEach = 30;

// Counts in two letters: 0 gives "aa", 25 "az", 26 "ba" and 29 "bd". The words stay distinct for n
// below 676.
QByteArray NthWord(const QByteArray& prefix, int n)
{
    return prefix + static_cast<char>('a' + n / 26) + static_cast<char>('a' + n % 26);
}

TEST(SpellWordLists, TwoProcessesAddToOneListAndNeitherLosesAWord)
{
    // The variable is set just for the children. This branch has to return before the part below,
    // or each child would start children of its own.
    if (qEnvironmentVariableIsSet(WordsOfVariable)) {
        const QString folder = qEnvironmentVariable(FolderVariable);
        // Folder and language go into the child's settings before Open, so that it opens the
        // parent's list and not one of its own.
        ASSERT_TRUE(g_IniFile.PutString(IniSection::Speller, IniKey::DictionaryFolder, folder));
        ASSERT_TRUE(g_IniFile.PutInt(IniSection::Speller, IniKey::DictionaryLanguage, 1));
        CSpellContext context;
        ASSERT_EQ(context.Open(), 0);
        const QByteArray prefix = qgetenv(WordsOfVariable);
        for (int n = 0; n < WordsEach; ++n)
            EXPECT_EQ(Add(context, NthWord(prefix, n)), 0) << n;
        return;
    }

    const QString folder = UseProgramDirectoryWithDictionaries();
    // The list already holds a word, which has to survive both writers as well.
    WriteTextFile(folder + "user.DCT", "Kelvox\r\n");
    std::vector<std::unique_ptr<QProcess>> children;
    for (const char* prefix : {"kvxone", "kvxtwo"}) {
        // A QProcess can be neither copied nor moved, so the vector holds pointers.
        auto& child = children.emplace_back(std::make_unique<QProcess>());
        // Starts from the parent's environment, because setProcessEnvironment replaces the whole
        // of it and the child may need the rest to run.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(WordsOfVariable, prefix);
        environment.insert(FolderVariable, folder);
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::MergedChannels);
        // start does not wait for the child to end, so both run side by side; the waiting is left
        // to the next loop. The filter repeats this test's name and must change with it, or the
        // children would run no test.
        child->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=SpellWordLists.TwoProcessesAddToOneListAndNeitherLosesAWord"});
    }
    for (const auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(120'000));
        EXPECT_EQ(child->exitCode(), 0) << child->readAll().constData();
    }
    // Splitting at the line feed leaves the carriage return on each line, which is why the words
    // are looked up with '\r' at the end.
    const QList<QByteArray> lines = ReadTextFile(folder + "user.DCT").split('\n');
    EXPECT_TRUE(lines.contains("Kelvox\r"));
    for (const QByteArray prefix : {"kvxone", "kvxtwo"}) {
        for (int n = 0; n < WordsEach; ++n)
            EXPECT_TRUE(lines.contains(NthWord(prefix, n) + '\r')) << NthWord(prefix, n).constData();
    }
    // 62 pieces: 2 * 30 added words, Kelvox, and the empty piece behind the last line end. A
    // doubled or torn line would change the count.
    EXPECT_EQ(lines.size(), 2 * WordsEach + 2);
}

TEST(SpellWordLists, AListKeptThroughALinkIsWrittenWhereItLiesWithItsOwnerAndMode)
{
    const QString folder = UseProgramDirectoryWithDictionaries();
    const QString elsewhere = ScratchPath("elsewhere") + '/';
    QDir().mkpath(elsewhere);
    WriteTextFile(elsewhere + "words.DCT", "Kelvox\r\n");
    const QByteArray kept = QFile::encodeName(elsewhere + "words.DCT");
    // A mode other than the 0644 that new files get under the common umask 022, so a list replaced
    // by a new file without its mode would show.
    ASSERT_EQ(::chmod(kept.constData(), 0640), 0);
    // Only the superuser can hand a file to another owner; anyone else keeps the mode alone.
    const bool otherOwner = ::geteuid() == 0;
    if (otherOwner) {
        ASSERT_EQ(::chown(kept.constData(), 4321, 4321), 0);
    }
    ASSERT_TRUE(QFile::link(elsewhere + "words.DCT", folder + "user.DCT"));

    {
        OpenContext open;
        ASSERT_EQ(Add(open.context, "kvxmail"), 0);
    }
    // Still a link to the same place: a new file renamed over user.DCT itself would have taken the
    // link's place and left words.DCT without the word.
    EXPECT_EQ(QFileInfo(folder + "user.DCT").symLinkTarget(), elsewhere + "words.DCT");
    EXPECT_EQ(ReadTextFile(elsewhere + "words.DCT"), "Kelvox\r\nkvxmail\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(kept.constData(), &status), 0);
    // The mask drops the file type bits, which stat reports in the same field.
    EXPECT_EQ(status.st_mode & 07777, 0640U);
    if (otherOwner) {
        EXPECT_EQ(status.st_uid, 4321U);
        EXPECT_EQ(status.st_gid, 4321U);
    }
    // No draft is left beside either.
    EXPECT_THAT(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("words.DCT"));
}

TEST(SpellWordLists, AWriteOrFlushThatASignalInterruptsIsTriedAgain)
{
    OpenContext open;
    const std::pair<FileOperation, QByteArray> cases[] = {{FileOperation::Write, "kvxone"},
                                                          {FileOperation::Flush, "kvxtwo"}};
    for (const auto& [operation, word] : cases) {
        // The fault lives for one turn of the loop, so each word meets one kind of interruption.
        const FileFault interrupted(operation, 1, EINTR);
        EXPECT_EQ(Add(open.context, word), 0) << word.constData();
        // Shows that the addition really met the fault; otherwise a list that is never flushed
        // would pass as well.
        EXPECT_TRUE(interrupted.Triggered()) << word.constData();
    }
    EXPECT_EQ(ReadTextFile(open.folder + "user.DCT"), "kvxone\r\nkvxtwo\r\n");
    // Names with a leading dot are listed only with QDir::Hidden, without which this would hold
    // whatever was left behind.
    EXPECT_THAT(QDir(open.folder).entryList({".kvx-*"}, QDir::Files | QDir::Hidden), testing::IsEmpty());
}

TEST(SpellWordLists, AWordInSmallLettersPassesCapitalisedAndInCapitalsToo)
{
    OpenContext open;
    ASSERT_EQ(Add(open.context, "kvxmail"), 0);
    ASSERT_EQ(Add(open.context, "Brnox"), 0);
    // Capitals may be added to a listed word but not taken away: kvxmail covers Kvxmail and
    // KVXMAIL, while Brnox does not cover brnox. Capitals in the middle, as in kvxMail, match
    // neither form.
    const struct {
        const char* text;
        std::int32_t code;
    } cases[] = {{"kvxmail", 0}, {"Kvxmail", 0}, {"KVXMAIL", 0}, {"kvxMail", 8},
                 {"Brnox", 0},   {"BRNOX", 0},   {"brnox", 8}};
    for (const auto& row : cases)
        EXPECT_EQ(open.Check(row.text).code, row.code) << row.text;
}

TEST(SpellWordLists, ChangesGiveTheirCodes)
{
    OpenContext open;
    ASSERT_EQ(Add(open.context, "Kelvox"), 0);
    // An apostrophe is accepted inside a word but not at its start, and 64 letters are already too
    // many.
    const struct {
        QByteArray word;
        std::int32_t code;
    } additions[] = {{"Kelvox", 27}, {"", 25},       {QByteArray(64, 'k'), 25}, {"two words", 25}, {"'tis", 25},
                     {"O'Brien", 0}, {"caf\xE9s", 0}};
    for (const auto& row : additions)
        EXPECT_EQ(Add(open.context, row.word), row.code) << row.word.constData();
    // Removing a word that is not in the list answers 5.
    EXPECT_EQ(open.context.DeleteUserWordAt(UserList, "Kelvin"), 5);
    EXPECT_EQ(open.context.DeleteUserWordAt(UserList, "O'Brien"), 0);
    // The refused words left nothing behind, and the removal kept the order of the others.
    EXPECT_EQ(Words(open.context), (std::vector<QByteArray>{"Kelvox", "caf\xE9s"}));

    // A closed record, and a slot that is not open.
    SpellerSlotRecord closed{};
    // Adding to a closed record is an error, closing it once more is not.
    EXPECT_EQ(speller::AddUserWord(&closed, "word", 0, 1, nullptr), 6);
    EXPECT_EQ(speller::CloseUserDictionary(&closed), 0);
    EXPECT_EQ(open.context.AddUserWordAt(5, "word", 0, 1, nullptr), -1);
    EXPECT_EQ(open.context.AddUserWordAt(10, "word", 0, 1, nullptr), -1);
}

TEST(SpellWordLists, AFullListTakesNoMoreWords)
{
    const QString folder = UseProgramDirectoryWithDictionaries();
    QByteArray full;
    for (int i = 0; i < SPELLER_MAX_USER_WORDS; ++i)
        full += "w" + QByteArray::number(i) + "\r\n";
    WriteTextFile(folder + "user.DCT", full);
    OpenContext open;
    // The limit counts words held, so removing one makes room for exactly this addition.
    EXPECT_EQ(Add(open.context, "Kelvox"), 3);
    EXPECT_EQ(open.context.DeleteUserWordAt(UserList, "w7"), 0);
    EXPECT_EQ(Add(open.context, "Kelvox"), 0);
}

TEST(SpellWordLists, RemovingAWordLeavesHunspellsOwnCorrect)
{
    OpenContext open;
    // The main dictionary knows this word too, yet adding it gives 0 and not 27, which is kept for
    // words of the list itself.
    ASSERT_EQ(Add(open.context, "receive"), 0);
    ASSERT_EQ(open.context.DeleteUserWordAt(UserList, "receive"), 0);
    EXPECT_EQ(open.Check("receive").code, 0);
    EXPECT_EQ(ReadTextFile(open.folder + "user.DCT"), "");
}

TEST(SpellWordLists, AFileThatIsNoListIsLeftAsItIs)
{
    const QString folder = UseProgramDirectoryWithDictionaries();
    QByteArray random;
    // 7919 is odd, so each run of 256 turns yields every byte value once, zero included, and the
    // file is the same on each run.
    for (int i = 0; i < 600; ++i)
        random += static_cast<char>((i * 7919 + 13) % 256);
    WriteTextFile(folder + "user.DCT", random);
    WriteTextFile(folder + "long.DCT", QByteArray(256, 'a') + "\r\n");
    WriteTextFile(folder + "kept.DCT", "ok\r\n12 monkeys\r\n\r\n");

    // Three answers are told apart: 12 for a file that is no word list, 0 for a list and 1 for a
    // file that is not there.
    EXPECT_EQ(speller::VerifyUserDictionary(QFile::encodeName(folder + "user.DCT").constData()), 12);
    EXPECT_EQ(speller::VerifyUserDictionary(QFile::encodeName(folder + "long.DCT").constData()), 12);
    EXPECT_EQ(speller::VerifyUserDictionary(QFile::encodeName(folder + "kept.DCT").constData()), 0);
    EXPECT_EQ(speller::VerifyUserDictionary(QFile::encodeName(folder + "none.DCT").constData()), 1);

    OpenContext open;
    EXPECT_FALSE(open.context.IsUserDictionaryOpen(UserList));
    EXPECT_EQ(CSpellContext::GetErrorText(Add(open.context, "Kelvox")), "Unknown error.");
    // The last argument is the slot, the same 3 that the later AddUserWordAt names.
    EXPECT_EQ(open.context.OpenUserDictionaryAt(folder + "user.DCT", SPELLER_WORD_LIST, 3), 12);
    EXPECT_EQ(ReadTextFile(folder + "user.DCT"), random);
    // Something that is there but cannot be read as a file is not made anew over: a list that could not be opened
    // would lose its words so.
    const QString pipe = folder + "pipe.DCT";
    // Opening a pipe for reading in the usual way waits for a writer, so the speller has to turn
    // it down without blocking.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(open.context.OpenUserDictionaryAt(pipe, SPELLER_WORD_LIST, 3), 12);
    // Together with the next check this tells that the pipe was neither replaced by a regular file
    // nor removed.
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_TRUE(QFileInfo::exists(pipe));

    // Creating a list that is there opens it, and lines no check can meet stay.
    EXPECT_EQ(open.context.OpenUserDictionaryAt(folder + "kept.DCT", SPELLER_WORD_LIST, 3), 0);
    EXPECT_EQ(open.context.AddUserWordAt(3, "Kelvox", 0, 1, nullptr), 0);
    EXPECT_EQ(ReadTextFile(folder + "kept.DCT"), "ok\r\n12 monkeys\r\n\r\nKelvox\r\n");
}

TEST(SpellWordLists, IgnoreAllPassesAWordAndChangeAllKeepsItFlaggedWithItsReplacementFirst)
{
    {
        OpenContext open;
        EXPECT_EQ(open.context.AddToSkipList("recieve"), 0);
        EXPECT_EQ(open.context.AddChangePair("teh", "the"), 0);
        // "recieve" at offset 2 is skipped, so the first flag falls on "teh" at offset 10, with
        // length 3. A change pair does not make its word pass.
        EXPECT_EQ(open.Check("I recieve teh fax"), (Flag{8, 10, 3}));
        EXPECT_EQ(open.Alternates("teh").at(0).second, "the");
        EXPECT_FALSE(QFileInfo::exists(open.folder + "SKIPLIST.DCT"));
    }
    // Both lists belong to the context that was closed above, so a new one flags the word again.
    OpenContext fresh;
    EXPECT_EQ(fresh.Check("I recieve").code, 8);
}

TEST(SpellWordLists, AWriteKilledAnywhereLeavesTheOldListOrTheNew)
{
    ExpectOldOrNewWhereverKilled(
        KilledWrite{"add a word to the user's list",
                    [](const QString& folder) {
                        // The folder comes without a separator at its end, so it is added here and
                        // in the setting below.
                        WriteTextFile(folder + "/USENG.SPL", "KVXSPELL 1\r\nLanguage=1\r\nDictionary=en_US\r\n");
                        WriteTextFile(folder + "/user.DCT", "Kelvox\r\n");
                        WriteTextFile(folder + "/USENG.DCT", "");
                    },
                    [](const QString& folder, const std::function<void()>& startDying) {
                        ASSERT_TRUE(g_IniFile.PutString(IniSection::Speller, IniKey::DictionaryFolder, folder + '/'));
                        ASSERT_TRUE(g_IniFile.PutInt(IniSection::Speller, IniKey::DictionaryLanguage, 1));
                        CSpellContext context;
                        ASSERT_EQ(context.Open(), 0);
                        // Called after Open, so that the kills fall into the addition and not into
                        // the opening of the dictionaries.
                        startDying();
                        EXPECT_EQ(context.AddUserWordAt(UserList, "kvxmail", 0, 1, nullptr), 0);
                    }});
}

} // namespace
} // namespace kvx::test
