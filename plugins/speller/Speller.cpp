// The entries of the speller: main dictionaries over Hunspell, word lists and skip lists of our own.

#include "Descriptor.h"
#include "WordList.h"

#include <kvxview/engines/SpellerEngine.h>

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kvxspell {
namespace {

/// Objects behind the 32-bit handles of records: index + 1, 0 for none.
template <class T>
class HandleTable {
public:
    // Takes the first free slot before growing, so a removed handle is soon given out again: with
    // slots 1 to 3 in use, Remove(2) and then Add give 2. Whoever holds a handle must therefore
    // set it to 0 on removal, or it would lead to another's object.
    std::uint32_t Add(std::unique_ptr<T> item)
    {
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (!m_items[i]) {
                m_items[i] = std::move(item);
                return static_cast<std::uint32_t>(i + 1);
            }
        }
        m_items.push_back(std::move(item));
        return static_cast<std::uint32_t>(m_items.size());
    }
    // Null for 0, for a handle past the end and for a removed one. The object itself does not move
    // when the table grows, so the pointer holds until Remove is called for its handle.
    T* Find(std::uint32_t handle) const
    {
        return handle != 0 && handle <= m_items.size() ? m_items[handle - 1].get() : nullptr;
    }
    // Only empties the slot; erasing it would shift the later items and break their handles. 0 and
    // unknown handles do nothing, so closing twice is harmless.
    void Remove(std::uint32_t handle)
    {
        if (handle != 0 && handle <= m_items.size())
            m_items[handle - 1].reset();
    }

private:
    std::vector<std::unique_ptr<T>> m_items;
};

using WordCharacters = std::array<unsigned char, 256>;

// The Latin letters and digits of Windows-1252. 0xD7 and 0xF7, the signs for times and divide, sit
// among the letters and are left out. Apostrophes are not in the table either: whether one belongs
// to a word depends on its neighbours, which the callers check.
WordCharacters DefaultWordCharacters()
{
    WordCharacters table{};
    for (int c = 0; c < 256; ++c)
        table[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xAA ||
                   c == 0xB5 || (c >= 0xC0 && c <= 0xF6) || c >= 0xF8;
    return table;
}

/// Hunspell's name of an encoding as Qt's converters know it.
QByteArray ConverterName(const std::string& hunspellName)
{
    // "microsoft-cp1251" becomes "windows-1251" and "ISO8859-15" becomes "ISO-8859-15"; any other
    // name goes through as it is, trimmed.
    QByteArray name = QByteArray::fromStdString(hunspellName).trimmed();
    if (name.startsWith("microsoft-cp"))
        name = "windows-" + name.mid(12);
    else if (name.startsWith("ISO8859-"))
        name = "ISO-8859-" + name.mid(8);
    return name;
}

/// A loaded Hunspell dictionary, shared by the main dictionaries opened on the same files.
struct Engine {
    std::unique_ptr<Hunspell> hunspell;
    QByteArray encoding;
    bool utf8 = false;
    /// For another encoding, kept from word to word.
    std::unique_ptr<QStringEncoder> encoder;
    std::unique_ptr<QStringDecoder> decoder;
};

// Keyed by the common path of the .aff and .dic without the extension. The pointers are weak, so
// an engine goes with the last main dictionary that uses it; the expired entry stays and is filled
// again by the next open of the same files.
std::map<QByteArray, std::weak_ptr<Engine>>& Engines()
{
    static std::map<QByteArray, std::weak_ptr<Engine>> engines;
    return engines;
}

// What one block has opened. The engine may be shared with other blocks, but the character table
// belongs to this one alone, so changing it does not touch the others.
struct MainDictionary {
    std::shared_ptr<Engine> engine;
    WordCharacters wordCharacters = DefaultWordCharacters();
    std::int32_t access = 0;
};

/// An open user dictionary: a word list of a file, or a skip list in memory.
struct UserRecord {
    // The type decides which members are in use: a word list has `list` set and leaves the two
    // containers empty, while any other type has no `list` and keeps its words in `accepted` and
    // `changes`.
    std::int32_t type = SPELLER_WORD_LIST;
    WordCharacters wordCharacters = DefaultWordCharacters();
    std::shared_ptr<SharedWordList> list;
    std::set<QByteArray> accepted;
    std::map<QByteArray, QByteArray> changes;
};

// The entries share these tables, and the engines with their converters, without a lock, so calls
// must not overlap.
HandleTable<MainDictionary> g_dictionaries;
HandleTable<UserRecord> g_records;
HandleTable<std::vector<QByteArray>> g_alternates;

// The plain one and 0x92, the typographic one of Windows-1252.
bool IsApostrophe(char c)
{
    return c == '\'' || static_cast<unsigned char>(c) == 0x92;
}

// What may stand between two words for the second to count as a repeat. A no-break space (0xA0) is
// not among them.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The characters of Windows-1252 at 0x80-0x9F, 0 where it has none; elsewhere it is Latin-1. Converting by table
// keeps a check of each word from making a converter.
constexpr std::array<char16_t, 32> AnsiUpper{0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0000, 0x017D, 0x0000,
                                             0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178};

// One byte gives one character, so positions and lengths stay the same. A byte that the code page
// leaves free, such as 0x81, keeps its number as its character.
QString FromAnsi(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const char16_t upper = c >= 0x80 && c < 0xA0 ? AnsiUpper[c - 0x80] : 0;
        text[i] = QChar(upper != 0 ? upper : c);
    }
    return text;
}

/// The word in Windows-1252, or nothing when the code page cannot hold it.
std::optional<QByteArray> ToAnsi(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A zero byte would end the word early for whoever reads it as a C string.
        if (unit == 0)
            return std::nullopt;
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            bytes[i] = static_cast<char>(unit);
            continue;
        }
        // The place in the table gives the byte: U+0160 is at index 10, so it becomes 0x8A.
        const auto found = std::find(AnsiUpper.begin(), AnsiUpper.end(), unit);
        if (found == AnsiUpper.end())
            return std::nullopt;
        bytes[i] = static_cast<char>(0x80 + (found - AnsiUpper.begin()));
    }
    return bytes;
}

// A word that has no letters with case, such as "123", counts as Lower, as that is tested first.
enum class Case { Lower, Capitalised, Upper, Mixed };

// The order of the tests matters. An empty word equals its small form and returns before front()
// is called, and a single capital such as "A" is Upper, not Capitalised.
Case CaseOf(const QString& word)
{
    if (word == word.toLower())
        return Case::Lower;
    if (word == word.toUpper())
        return Case::Upper;
    if (word.front().isUpper() && word.mid(1) == word.mid(1).toLower())
        return Case::Capitalised;
    return Case::Mixed;
}

// Expects the word in small letters already; the rest is not changed.
QString Capitalise(const QString& lower)
{
    return lower.left(1).toUpper() + lower.mid(1);
}

/// The spellings of a word that a list entry accepts: a word in small letters also capitalised and in capitals, a
/// capitalised one also in capitals.
bool ListAccepts(const SharedWordList& list, const QByteArray& word)
{
    if (list.GetWords().empty())
        return false;
    // The exact form comes first, and it is the only way for a word in small letters or of mixed
    // case: an entry "Paris" does not accept "paris".
    if (list.Contains(word))
        return true;
    const QString text = FromAnsi(word);
    const QString lower = text.toLower();
    const Case kind = CaseOf(text);
    std::vector<QString> entries;
    // The table runs backwards, from the word to the entries that could allow it: "Paris" looks
    // for "paris", and "PARIS" looks for "paris" and "Paris".
    if (kind == Case::Capitalised)
        entries = {lower};
    else if (kind == Case::Upper)
        entries = {lower, Capitalise(lower)};
    for (const QString& entry : entries) {
        const std::optional<QByteArray> bytes = ToAnsi(entry);
        if (bytes && list.Contains(*bytes))
            return true;
    }
    return false;
}

// Slots with 0 or a closed handle are skipped, and null gives no records. The pointers belong to
// g_records and are good only until a record is closed, so they must not be kept beyond the call.
std::vector<UserRecord*> OpenRecords(const SpellerSlotRecord* slotRecords)
{
    std::vector<UserRecord*> records;
    if (slotRecords == nullptr)
        return records;
    for (int i = 0; i < SPELLER_SLOTS; ++i) {
        if (UserRecord* record = g_records.Find(slotRecords[i].list))
            records.push_back(record);
    }
    return records;
}

/// Hunspell's word for ours: its encoding, the typographic apostrophe as the plain one.
std::optional<std::string> ToEngine(const Engine& engine, QByteArrayView word)
{
    // Most words are plain ASCII, which every encoding of Hunspell's holds as it is.
    if (std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(word.data(), static_cast<std::size_t>(word.size()));
    QByteArray plain = word.toByteArray();
    // 0x92 is replaced while the word is still in Windows-1252, so both ways of encoding below see
    // the plain apostrophe.
    std::replace(plain.begin(), plain.end(), '\x92', '\'');
    if (engine.utf8)
        return FromAnsi(plain).toUtf8().toStdString();
    // The encoder is used for word after word; without the reset, an error from an earlier word
    // would still be reported for this one.
    engine.encoder->resetState();
    const QByteArray bytes = (*engine.encoder)(FromAnsi(plain));
    if (engine.encoder->hasError())
        return std::nullopt;
    return bytes.toStdString();
}

// User records are asked first, so a word they hold passes whatever Hunspell says. `accepted`
// wants the exact bytes, case included, while a word list also allows the forms of ListAccepts. A
// word in `changes` is not let through by that, and one that the engine's encoding cannot hold
// fails.
bool Passes(const MainDictionary& dictionary, const std::vector<UserRecord*>& records, QByteArrayView word)
{
    for (const UserRecord* record : records) {
        if (!record->accepted.empty() && record->accepted.count(word.toByteArray()) != 0)
            return true;
        if (record->list && !record->list->GetWords().empty() && ListAccepts(*record->list, word.toByteArray()))
            return true;
    }
    const std::optional<std::string> engineWord = ToEngine(*dictionary.engine, word);
    return engineWord && dictionary.engine->hunspell->spell(*engineWord);
}

/// A Windows-1252 letter in small letters.
unsigned char Lower(unsigned char c)
{
    // Capitals lie 0x20 below their small letters, 0xC9 going to 0xE9. 0xD7 is the times sign in
    // the middle of that range and has no small form.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    // The letters outside Latin-1 follow other steps: 0x8A, 0x8C and 0x8E lie 0x10 below their
    // small forms, and the small form of 0x9F is 0xFF.
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<unsigned char>(c + 0x10);
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

// Works on the bytes without converting, as it runs for neighbouring words of a text. The two
// kinds of apostrophe count as different here.
bool SameIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (Lower(static_cast<unsigned char>(a[i])) != Lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

/// Edits that turn one word into the other, letters swapped side by side counting one; the case is ignored.
int Distance(const QString& a, const QString& b)
{
    const QString x = a.toLower();
    const QString y = b.toLower();
    const qsizetype n = x.size();
    const qsizetype m = y.size();
    // d[i][j] is the distance between the first i letters of x and the first j of y; the first row
    // and column stand for the empty word, reached by i or j single edits.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = static_cast<int>(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = x[i - 1] == y[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // The last two letters of both are the same pair swapped. For "teh" and "the", d[3][3]
            // becomes d[1][1] + 1 = 1, where plain edits would give 2.
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

bool IsWordCharacter(const WordCharacters& table, char c)
{
    // char may be signed, so a byte such as 0xE9 would be a negative index without the cast.
    return table[static_cast<unsigned char>(c)] != 0;
}

/// Whether a user word can be met by a check: characters of words, with apostrophes only between two of them.
bool IsValidUserWord(const WordCharacters& table, const QByteArray& word)
{
    // The limit is the one that SpellTextBlock sets for a word; a longer one is reported there
    // before any list is asked.
    if (word.isEmpty() || word.size() > SPELLER_MAX_WORD)
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (IsWordCharacter(table, word[i]))
            continue;
        // "don't" is accepted, while "'tis", "dogs'" and a word with two apostrophes in a row are
        // not. SpellTextBlock cuts words by the same rule, so such an entry could never match. The
        // tests for the first and last place come before the neighbours are read.
        if (!IsApostrophe(word[i]) || i == 0 || i + 1 == word.size() || !IsWordCharacter(table, word[i - 1]) ||
            !IsWordCharacter(table, word[i + 1]))
            return false;
    }
    return true;
}

void Clear(SpellerSlotRecord* record)
{
    record->list = 0;
}

// Opens a record for all types. The record's handle must be 0 or one given out here, because
// whatever it leads to is closed first. The path is used for word lists only; a list of any other
// type starts empty in memory.
std::int32_t OpenRecord(SpellerSlotRecord* record, const QByteArray& path, std::int32_t type, const SpellerCharMap* map,
                        bool create)
{
    if (record == nullptr)
        return SPELLER_INVALID_USER_DICTIONARY;
    // The old object goes and the handle is zeroed before anything can fail, so every error below
    // leaves the record closed, not tied to its former list.
    g_records.Remove(record->list);
    Clear(record);
    record->type = type;
    auto opened = std::make_unique<UserRecord>();
    opened->type = type;
    // Copied, so the caller's map is not needed after the call; without one the default table
    // stays.
    if (map != nullptr)
        std::copy(std::begin(map->wordCharacter), std::end(map->wordCharacter), opened->wordCharacters.begin());
    if (type == SPELLER_WORD_LIST) {
        if (path.isEmpty())
            return SPELLER_CANNOT_FIND_DICTIONARY;
        std::int32_t code = SharedWordList::Open(path, &opened->list);
        // A file is made only when there is none: an existing list is opened with its words kept,
        // and any other error is handed back as it is.
        if (code == SPELLER_CANNOT_FIND_DICTIONARY && create) {
            code = SharedWordList::CreateFile(path);
            if (code == SPELLER_OK)
                code = SharedWordList::Open(path, &opened->list);
        }
        if (code != SPELLER_OK)
            return code;
    }
    record->list = g_records.Add(std::move(opened));
    return SPELLER_OK;
}

// Null becomes the empty path, which OpenRecord refuses for a word list.
QByteArray PathOf(const char* path)
{
    return path == nullptr ? QByteArray() : QByteArray(path);
}

} // namespace
} // namespace kvxspell

using namespace kvxspell;

SPELLER_BEGIN_C

int32_t VerifyMainDictionary(const char* path, int32_t* info)
{
    // Set before any check, so that a failed call leaves 0 and no old value.
    if (info != nullptr)
        *info = 0;
    if (path == nullptr)
        return SPELLER_CANNOT_FIND_DICTIONARY;
    Descriptor descriptor;
    // Checks the descriptor and that both Hunspell files are there, without loading them.
    const std::int32_t code = VerifyDescriptor(PathOf(path), &descriptor, nullptr);
    if (code == SPELLER_OK && info != nullptr)
        *info = descriptor.language;
    return code;
}

int32_t OpenMainDictionary(SpellerBlock* block, const char* path, int32_t)
{
    if (block == nullptr || path == nullptr)
        return SPELLER_CANNOT_FIND_DICTIONARY;
    // Closed before the new path is checked, so a failed open leaves the block with no dictionary.
    // If the block was the last user of an engine, reopening the same files loads them again.
    CloseMainDictionary(block);
    Descriptor descriptor;
    QByteArray base;
    // Hunspell reports no missing file, and rejects every word then: so everything is checked before it loads.
    if (const std::int32_t code = VerifyDescriptor(PathOf(path), &descriptor, &base); code != SPELLER_OK)
        return code;
    // A block that opens files already in use by another takes over the loaded engine; loading is
    // done only when no block holds it.
    std::shared_ptr<Engine> engine = Engines()[base].lock();
    if (!engine) {
        engine = std::make_shared<Engine>();
        engine->hunspell =
            std::make_unique<Hunspell>(QByteArray(base + ".aff").constData(), QByteArray(base + ".dic").constData());
        engine->encoding = ConverterName(engine->hunspell->get_dict_encoding());
        engine->utf8 = engine->encoding.compare("UTF-8", Qt::CaseInsensitive) == 0;
        engine->encoder = std::make_unique<QStringEncoder>(engine->encoding.constData());
        engine->decoder = std::make_unique<QStringDecoder>(engine->encoding.constData());
        // Returns before the engine is entered in the table, so one whose encoding Qt cannot
        // convert is never shared and goes at once.
        if (!engine->encoder->isValid() || !engine->decoder->isValid())
            return SPELLER_INVALID_FORMAT;
        Engines()[base] = engine;
    }
    auto dictionary = std::make_unique<MainDictionary>();
    dictionary->engine = std::move(engine);
    block->dictionary = g_dictionaries.Add(std::move(dictionary));
    block->language = descriptor.language;
    return SPELLER_OK;
}

void CloseMainDictionary(SpellerBlock* block)
{
    if (block == nullptr)
        return;
    // Drops this block's hold on the engine, which is freed with the last one. The zero makes a
    // second close do nothing and keeps the block from reaching a dictionary that later gets the
    // same handle.
    g_dictionaries.Remove(block->dictionary);
    block->dictionary = 0;
}

int32_t SetSpellerCharMap(SpellerBlock* block, const SpellerCharMap* map)
{
    MainDictionary* dictionary = block != nullptr ? g_dictionaries.Find(block->dictionary) : nullptr;
    if (dictionary == nullptr || map == nullptr)
        return SPELLER_INVALID_FORMAT;
    // Changes how SpellTextBlock cuts words for this block. Open user records keep the table that
    // they were opened with and test new words against that, so both should be given the same map,
    // or a word may be added that no check ever meets.
    std::copy(std::begin(map->wordCharacter), std::end(map->wordCharacter), dictionary->wordCharacters.begin());
    return SPELLER_OK;
}

int32_t GetLeadingPunctuation(SpellerBlock*, char* buffer)
{
    // Words are split by the character map alone, so no punctuation is special.
    if (buffer != nullptr)
        buffer[0] = '\0';
    return SPELLER_OK;
}

int32_t GetTrailingPunctuation(SpellerBlock* block, char* buffer)
{
    return GetLeadingPunctuation(block, buffer);
}

int32_t SetSpellerAccess(SpellerBlock* block, int32_t mask)
{
    MainDictionary* dictionary = block != nullptr ? g_dictionaries.Find(block->dictionary) : nullptr;
    if (dictionary == nullptr)
        return SPELLER_INVALID_FORMAT;
    dictionary->access = mask;
    return SPELLER_OK;
}

int32_t VerifyUserDictionary(const char* path)
{
    // Tests the file itself and opens no record; null for the second argument asks for no words
    // back.
    if (path == nullptr)
        return SPELLER_CANNOT_FIND_DICTIONARY;
    return ReadWordListFile(PathOf(path), nullptr);
}

int32_t CreateUserDictionary(SpellerSlotRecord* record, const char* path, int32_t type, const SpellerCharMap* map)
{
    // The only entry that passes on a type, and so the only way to a list in memory. For a word
    // list, `true` allows a missing file to be made.
    return OpenRecord(record, PathOf(path), type, map, true);
}

int32_t OpenUserDictionary(SpellerSlotRecord* record, const char* path, const SpellerCharMap* map)
{
    // Never makes a file: a missing one is reported as an error.
    return OpenRecord(record, PathOf(path), SPELLER_WORD_LIST, map, false);
}

int32_t CloseUserDictionary(SpellerSlotRecord* record)
{
    if (record == nullptr)
        return SPELLER_INVALID_USER_DICTIONARY;
    g_records.Remove(record->list);
    Clear(record);
    return SPELLER_OK;
}

int32_t AddUserWord(SpellerSlotRecord* record, const char* word, int32_t, int32_t skip, const char* replacement)
{
    UserRecord* open = record != nullptr ? g_records.Find(record->list) : nullptr;
    if (open == nullptr)
        return SPELLER_INVALID_USER_DICTIONARY;
    const QByteArray text = word != nullptr ? QByteArray(word) : QByteArray();
    // Tested with the table of this record, for both kinds of list, before anything is stored.
    if (!IsValidUserWord(open->wordCharacters, text))
        return SPELLER_INVALID_USER_WORD;
    if (open->type != SPELLER_WORD_LIST) {
        // With a skip flag or no replacement the word is accepted from now on; otherwise it stays
        // a fault for the check, and GetFirstAlternate offers the replacement first.
        if (skip != 0 || replacement == nullptr) {
            open->accepted.insert(text);
        } else {
            const QByteArray change(replacement);
            if (change.size() > SPELLER_MAX_ALTERNATE)
                return SPELLER_INVALID_USER_WORD;
            // A second replacement for the same word takes the place of the first.
            open->changes[text] = change;
        }
        return SPELLER_OK;
    }
    return open->list->Add(text);
}

int32_t DeleteUserWord(SpellerSlotRecord* record, const char* word)
{
    UserRecord* open = record != nullptr ? g_records.Find(record->list) : nullptr;
    if (open == nullptr)
        return SPELLER_INVALID_USER_DICTIONARY;
    const QByteArray text = word != nullptr ? QByteArray(word) : QByteArray();
    if (open->type != SPELLER_WORD_LIST) {
        // Joined by + and not by ||, so that both erasures run: a word may be in both containers,
        // and || would leave it in the second once the first had it.
        const bool removed = open->accepted.erase(text) + open->changes.erase(text) != 0;
        return removed ? SPELLER_OK : SPELLER_CANNOT_DELETE;
    }
    return open->list->Remove(text);
}

// Steps through the words of a record: the caller starts with *index at 0 and calls until
// SPELLER_NO_MORE_ALTERNATES. The place is a plain position in the current words, so adding or
// deleting between calls can make it skip or repeat one.
int32_t GetUserWord(SpellerSlotRecord* record, int32_t* index, char* word, int32_t* first, int32_t* second,
                    int32_t* third)
{
    for (int32_t* value : {first, second, third}) {
        if (value != nullptr)
            *value = 0;
    }
    UserRecord* open = record != nullptr ? g_records.Find(record->list) : nullptr;
    if (open == nullptr)
        return SPELLER_INVALID_USER_DICTIONARY;
    if (index == nullptr || word == nullptr)
        return SPELLER_INVALID_USER_WORD;
    std::vector<QByteArray> words;
    // A list in memory gives its accepted words, in byte order; words with a replacement are not
    // among them.
    if (open->list)
        words = open->list->GetWords();
    else
        words.assign(open->accepted.begin(), open->accepted.end());
    if (*index < 0 || static_cast<std::size_t>(*index) >= words.size())
        return SPELLER_NO_MORE_ALTERNATES;
    const QByteArray& found = words[static_cast<std::size_t>(*index)];
    // The one byte more is the closing zero, which QByteArray keeps after its data; the buffer
    // must have room for it.
    std::memcpy(word, found.constData(), static_cast<std::size_t>(found.size()) + 1);
    ++*index;
    return SPELLER_OK;
}

// Goes through the text word by word and returns at the first fault, with its place counted from
// the start of `text`. When nothing is wrong, the place is the end of the text with length 0. An
// empty or null text returns SPELLER_OK with both left untouched.
int32_t SpellTextBlock(SpellerBlock* block, const char* text, int32_t length, int32_t* offset, int32_t* wordLength,
                       int32_t* third, SpellerSlotRecord* slotRecords)
{
    if (third != nullptr)
        *third = 0;
    MainDictionary* dictionary = block != nullptr ? g_dictionaries.Find(block->dictionary) : nullptr;
    if (dictionary == nullptr || offset == nullptr || wordLength == nullptr)
        return SPELLER_INVALID_FORMAT;
    if (text == nullptr || length <= 0)
        return SPELLER_OK;
    // Looked up once for the whole text, not for each word.
    const std::vector<UserRecord*> records = OpenRecords(slotRecords);
    const WordCharacters& table = dictionary->wordCharacters;
    QByteArrayView previous;
    // False at the start, so the first word is never a repeat. Nothing is carried over from an
    // earlier call: a repeat is seen only when both words are in the same text.
    bool onlyBlanksSincePrevious = false;
    int32_t i = 0;
    while (i < length) {
        if (!IsWordCharacter(table, text[i])) {
            // Anything but a blank between two words ends the chance of a repeat: "the  the" is
            // one, "the, the" is not.
            onlyBlanksSincePrevious = onlyBlanksSincePrevious && IsBlank(text[i]);
            ++i;
            continue;
        }
        const int32_t start = i;
        // An apostrophe is taken only when a word character follows: "don't" is one word, while
        // "dogs' tails" gives "dogs". The bound is tested before text[i + 1] is read, as the text
        // need not end in a zero.
        while (i < length && (IsWordCharacter(table, text[i]) ||
                              (IsApostrophe(text[i]) && i + 1 < length && IsWordCharacter(table, text[i + 1]))))
            ++i;
        const QByteArrayView word(text + start, i - start);
        *offset = start;
        *wordLength = i - start;
        // Comes after the place is set, so the caller learns where the long word is, and before
        // the lists and Hunspell are asked.
        if (word.size() > SPELLER_MAX_WORD)
            return SPELLER_WORD_TOO_LONG;
        if (onlyBlanksSincePrevious && SameIgnoringCase(word, previous))
            return SPELLER_REPEATED_WORD;
        if (!Passes(*dictionary, records, word))
            return SPELLER_WORD_NOT_FOUND;
        previous = word;
        onlyBlanksSincePrevious = true;
    }
    *offset = length;
    *wordLength = 0;
    return SPELLER_OK;
}

int32_t GetFirstAlternate(SpellerBlock* block, const char* word, AlternateRequest* request,
                          SpellerSlotRecord* slotRecords)
{
    MainDictionary* dictionary = block != nullptr ? g_dictionaries.Find(block->dictionary) : nullptr;
    if (request == nullptr)
        return SPELLER_NO_MORE_ALTERNATES;
    // Frees the list of an earlier search with the same request, so the cursor must be 0 or one
    // that these entries have set. It is done before the other checks, so a failed call leaves no
    // old list to step through.
    g_alternates.Remove(request->cursor);
    request->cursor = 0;
    request->next = 0;
    if (dictionary == nullptr || word == nullptr)
        return SPELLER_NO_MORE_ALTERNATES;
    const QByteArray text(word);
    if (text.isEmpty() || text.size() > SPELLER_MAX_WORD)
        return SPELLER_NO_MORE_ALTERNATES;

    const std::vector<UserRecord*> records = OpenRecords(slotRecords);
    auto alternates = std::make_unique<std::vector<QByteArray>>();
    // Keeps the order in which alternates come and drops doubles, so the earlier source decides
    // the place. The size limit also bounds what GetNextAlternate copies into the caller's buffer.
    const auto offer = [&alternates](const QByteArray& alternate) {
        if (!alternate.isEmpty() && alternate.size() <= SPELLER_MAX_ALTERNATE &&
            std::find(alternates->begin(), alternates->end(), alternate) == alternates->end())
            alternates->push_back(alternate);
    };
    // Replacements the user has set come before all else; the word must match byte for byte.
    for (const UserRecord* record : records) {
        if (const auto change = record->changes.find(text); change != record->changes.end())
            offer(change->second);
    }
    // A word that passes comes first, or Always suggest would change a repeated "the" into "he".
    if (Passes(*dictionary, records, text))
        offer(text);
    if (const std::optional<std::string> engineWord = ToEngine(*dictionary->engine, text)) {
        Engine& engine = *dictionary->engine;
        for (const std::string& suggestion : engine.hunspell->suggest(*engineWord)) {
            // As with the encoder, nothing of an earlier suggestion may carry over into this one.
            engine.decoder->resetState();
            const QString decoded = engine.utf8 ? QString::fromStdString(suggestion)
                                                : (*engine.decoder)(QByteArray::fromStdString(suggestion));
            // A suggestion with a character outside Windows-1252 is left out, as the caller could
            // not be given it.
            if (const std::optional<QByteArray> bytes = ToAnsi(decoded))
                offer(*bytes);
        }
    }
    const QString wanted = FromAnsi(text);
    for (const UserRecord* record : records) {
        if (!record->list)
            continue;
        for (const QByteArray& listed : record->list->GetWords()) {
            const QString entry = FromAnsi(listed);
            // Two edits are allowed only when both words have at least five letters: with 5 and 4
            // the shorter counts, so one is allowed. In short words two edits would reach nearly
            // anything.
            const int allowed = std::min<qsizetype>(wanted.size(), entry.size()) > 4 ? 2 : 1;
            if (!entry.isEmpty() && Distance(wanted, entry) <= allowed)
                offer(listed);
        }
    }
    if (alternates->empty())
        return SPELLER_NO_MORE_ALTERNATES;
    // `next` is still 0, so the call below hands out the first alternate, and the later ones
    // follow through the same cursor.
    request->cursor = g_alternates.Add(std::move(alternates));
    return GetNextAlternate(block, word, request, slotRecords);
}

int32_t GetNextAlternate(SpellerBlock*, const char*, AlternateRequest* request, SpellerSlotRecord*)
{
    if (request == nullptr)
        return SPELLER_NO_MORE_ALTERNATES;
    std::vector<QByteArray>* alternates = g_alternates.Find(request->cursor);
    // Past the end the list is freed and the cursor set to 0, so further calls find nothing and
    // give the same answer.
    if (alternates == nullptr || request->next < 0 || static_cast<std::size_t>(request->next) >= alternates->size()) {
        g_alternates.Remove(request->cursor);
        request->cursor = 0;
        return SPELLER_NO_MORE_ALTERNATES;
    }
    const QByteArray& alternate = (*alternates)[static_cast<std::size_t>(request->next++)];
    // With a buffer the alternate is copied with its closing zero. Without one the caller gets a
    // pointer into the list, good only until the list is freed: by the call that runs past the
    // end, or by the next GetFirstAlternate with this request.
    if (request->buffer != nullptr) {
        std::memcpy(request->buffer, alternate.constData(), static_cast<std::size_t>(alternate.size()) + 1);
        request->alternate = request->buffer;
    } else {
        request->alternate = alternate.constData();
    }
    return SPELLER_ALTERNATE_RETURNED;
}

SPELLER_END_C
