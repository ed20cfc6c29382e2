/*
 * Connects the module to the speller engine: it opens a main dictionary with its user lists,
 * converts text to and from the engine's bytes, and forwards checks, searches for alternates and
 * word list edits. The engine works on the main dictionary's block and on the array of slot
 * records, which the checking calls hand over together. A context is built closed, and Open() has
 * to succeed before CheckText() reaches the engine. Settings are read at construction and again in
 * Open(), and are written back by SaveSettings(). A document can keep one context, which
 * OfDocument() makes on demand.
 */
#include "spell/SpellContext.h"

#include "doc/BaseDoc.h"
#include "doc/dialogs/BaseFileDialog.h"
#include "platform/files/Paths.h"
#include "platform/window/MessageBox.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "support/PathUtilities.h"

#include <QStringDecoder>

#include <cstring>
#include <limits>

namespace kvx {
namespace {

constexpr int LastLanguage = 37;

// The result indexes the name and file tables without a further check, so both need entries for 0
// to 37. A stored setting of 38 or -1 turns into 0.
int ValidLanguage(int language)
{
    return language >= 0 && language <= LastLanguage ? language : 0;
}

} // namespace

QString SpellerLanguageName(int language)
{
    return Str::SpellerLanguageNames[static_cast<std::size_t>(ValidLanguage(language))];
}

QString SpellerLanguageFile(int language)
{
    return Str::SpellerLanguageFiles[static_cast<std::size_t>(ValidLanguage(language))];
}

QByteArray ToSpellerText(QStringView text)
{
    // The characters of Windows-1252 at 0x80-0x9F; elsewhere it is Latin-1. 0 where the code page has none.
    static constexpr std::array<char16_t, 32> upper{0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0000, 0x017D, 0x0000,
                                                    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178};
    // One byte per UTF-16 unit, so that a surrogate pair keeps its two positions.
    QByteArray bytes(text.size(), '?');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A zero keeps its "?", since the overload of CheckText() that takes a plain pointer
        // measures with strlen and would stop there.
        if (unit == 0)
            continue;
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            bytes[i] = static_cast<char>(unit);
            continue;
        }
        // The index in the table is the distance from 0x80: U+20AC is entry 0 and gives 0x80,
        // U+2019 is entry 18 and gives 0x92. A unit without an entry, the control codes 0x80 to
        // 0x9F included, keeps the "?" that the array was filled with.
        for (std::size_t j = 0; j < upper.size(); ++j) {
            if (upper[j] != 0 && upper[j] == unit)
                bytes[i] = static_cast<char>(0x80 + j);
        }
    }
    return bytes;
}

QString FromSpellerText(const char* text)
{
    if (text == nullptr)
        return {};
    QStringDecoder decoder("windows-1252");
    return decoder(QByteArrayView(text, static_cast<qsizetype>(std::strlen(text))));
}

CSpellContext::CSpellContext(QWidget* owner) : m_owner(owner)
{
    Init();
}

CSpellContext::~CSpellContext()
{
    (void)SaveSettings();
    // Saving comes first because SaveSettings() writes the folder and language only while the main
    // dictionary is open; after Close() the user's choice would be left out.
    Close();
}

void CSpellContext::Init()
{
    m_records = {};
    m_request = {};
    // The request holds a raw pointer into this object's own array, so a copied context would
    // point into the one it was copied from; the class therefore has to stay uncopyable.
    m_request.buffer = m_alternate.data();
    m_request.style = 32;
    m_request.limit = 126;
    m_request.correctionMethods = g_IniFile.GetInt(IniSection::Speller, IniKey::CorrectionMethods, 0);
    m_request.accessMask = 0;
    m_alwaysSuggest = g_IniFile.GetInt(IniSection::Speller, IniKey::AlwaysSuggest, 0) != 0;
}

// Open() calls this, so values set through SetCorrectionMethods() or SetAlwaysSuggest() and not
// yet saved give way to the stored ones.
void CSpellContext::ReadSettings()
{
    m_request.correctionMethods = g_IniFile.GetInt(IniSection::Speller, IniKey::CorrectionMethods, 0);
    m_alwaysSuggest = g_IniFile.GetInt(IniSection::Speller, IniKey::AlwaysSuggest, 0) != 0;
}

bool CSpellContext::SaveSettings() const
{
    std::vector<std::pair<IniKey, QString>> values{
        {IniKey::CorrectionMethods, QString::number(m_request.correctionMethods)},
        {IniKey::AlwaysSuggest, QString::number(m_alwaysSuggest ? 1 : 0)},
    };
    // Only an open dictionary says which one the user works with: a context that never opened one, as without the
    // plug-in, must not put language 0 over the user's choice.
    if (m_main.IsOpen()) {
        values.emplace_back(IniKey::DictionaryFolder, m_main.GetFolder());
        values.emplace_back(IniKey::DictionaryLanguage, QString::number(m_main.GetLanguage()));
    }
    return g_IniFile.PutStrings(IniSection::Speller, values);
}

// Tries the dictionary that the settings name and falls back to a file dialog. The user lists come
// after the main dictionary because their folder and the language list's name are taken from it. A
// cancelled dialog or an unusable choice leaves the main dictionary closed.
std::int32_t CSpellContext::Open()
{
    if (m_main.IsOpen())
        Close();
    const QString folder = g_IniFile.GetString(IniSection::Speller, IniKey::DictionaryFolder, GetProgramDirectory());
    const int language = ValidLanguage(g_IniFile.GetInt(IniSection::Speller, IniKey::DictionaryLanguage, 0));
    ReadSettings();

    const QString candidate =
        folder.isEmpty() ? QString() : AddTrailingBackslash(folder) + SpellerLanguageFile(language) + ".SPL";
    // An empty folder gives an empty candidate and leads directly to the file dialog. Otherwise
    // the language's file name gets the suffix, so UKENG is sought as UKENG.SPL in that folder.
    if (!candidate.isEmpty() && m_main.Open(candidate) == SPELLER_OK) {
        m_main.SetFolder(AddTrailingBackslash(folder));
        m_main.SetPath(candidate);
    } else {
        const QString start = folder.isEmpty() ? GetProgramDirectory() : AddTrailingBackslash(folder);
        CBaseFileDialog dialog(true, Str::DictionaryFilter, m_owner, {});
        dialog.setDefaultSuffix(QStringLiteral("spl"));
        if (!start.isEmpty())
            dialog.setDirectory(start);
        // The name box starts as the folder and the descriptors' pattern, which the list then shows.
        dialog.selectFile(start + QStringLiteral("*.SPL"));
        const BoxStyle style{.buttons = BoxButtons::Ok, .owner = m_owner};
        if (!dialog.DoModal()) {
            (void)MessageBox(Str::SelectValidDictionary, style);
            m_main.SetFolder(folder);
            return SPELLER_INVALID_FORMAT;
        }
        const QString chosen = dialog.GetPathName();
        // A file that verifies but will not open is no more usable than one that does not verify.
        std::int32_t info = 0;
        // LoadSpeller() has to come first: without the plug-in the verifying call would answer 0,
        // and any file would seem to pass.
        const bool verifies =
            LoadSpeller() && speller::VerifyMainDictionary(PathToNative(ResolvePath(chosen)).constData(), &info) == 0;
        if (!verifies || m_main.Open(chosen) != SPELLER_OK) {
            (void)MessageBox(GetErrorText(SPELLER_INVALID_FORMAT) + "  " + Str::SelectValidDictionary.Text(), style);
            m_main.SetFolder(folder);
            return SPELLER_INVALID_FORMAT;
        }
        // The chosen file's folder replaces the one from the settings, so the user lists are
        // looked for beside it and SaveSettings() records it for the next Open().
        m_main.SetFolder(GetDirectoryPrefix(chosen));
        m_main.SetPath(chosen);
    }
    if (m_main.IsOpen())
        (void)OpenUserDictionaries();
    return m_main.GetLastCode();
}

// The code returned is the main dictionary's, so a list that fails to open does not show in it;
// IsUserDictionaryOpen() tells that for a single slot.
std::int32_t CSpellContext::OpenUserDictionaries()
{
    const QString folder =
        m_main.GetFolder().isEmpty() ? QStringLiteral("/") : AddTrailingBackslash(m_main.GetFolder());
    (void)OpenUserDictionaryAt(folder + "SKIPLIST.DCT", SPELLER_SKIP_LIST, SkipListSlot);
    // OpenOrCreate() has by then tried both to open and to create the list. A failure gets one
    // more round, and after that slot 1 stays closed while the language list is still attempted.
    if (OpenUserDictionaryAt(folder + "user.DCT", SPELLER_WORD_LIST, UserListSlot) != SPELLER_OK)
        (void)OpenUserDictionaryAt(folder + "user.DCT", SPELLER_WORD_LIST, UserListSlot);
    (void)OpenUserDictionaryAt(folder + SpellerLanguageFile(m_main.GetLanguage()) + ".DCT", SPELLER_WORD_LIST,
                               LanguageListSlot);
    // Init() leaves the request's mask at 0; from here on, searches for alternates carry the same
    // mask as the main dictionary's block.
    m_request.accessMask = AccessMask;
    (void)speller::SetSpellerAccess(m_main.GetEngineRecord(), AccessMask);
    return m_main.GetLastCode();
}

std::int32_t CSpellContext::OpenUserDictionaryAt(const QString& path, std::int32_t type, int slot)
{
    if (slot < 0 || slot >= UsableSlots)
        return -1;
    // The dictionary object and its record share the slot number. The object keeps a pointer into
    // m_records, so the array must stay in place as long as the slot is in use.
    return m_dictionaries[static_cast<std::size_t>(slot)].OpenOrCreate(path, &m_records[static_cast<std::size_t>(slot)],
                                                                       type);
}

// Can be called on a closed context, because the dictionaries make no engine call for what is not
// open. Slot 10 lies outside the usable slots and is not touched.
void CSpellContext::Close()
{
    if (m_main.IsOpen())
        m_main.Close();
    for (int slot = 0; slot < UsableSlots; ++slot)
        m_dictionaries[static_cast<std::size_t>(slot)].Close();
}

std::int32_t CSpellContext::CheckText(const char* text, std::int32_t* offset, std::int32_t* length, std::int32_t* third)
{
    // Null text is no error: with an open dictionary it counts as checked to its end, and the
    // three outputs keep their values.
    if (text == nullptr)
        return m_main.IsOpen() ? SPELLER_OK : SPELLER_INVALID_FORMAT;
    return CheckText(QByteArrayView(text, static_cast<qsizetype>(std::strlen(text))), offset, length, third);
}

// Offsets count from the start of the block passed in, so a caller that checks the rest of a text
// has to add the position where that rest begins.
std::int32_t CSpellContext::CheckText(QByteArrayView block, std::int32_t* offset, std::int32_t* length,
                                      std::int32_t* third)
{
    if (!m_main.IsOpen())
        return SPELLER_INVALID_FORMAT;
    // The engine takes a 32-bit length, so a longer block is cut at 2147483647 bytes instead of
    // wrapping to a wrong size.
    const qsizetype size = std::min<qsizetype>(block.size(), std::numeric_limits<std::int32_t>::max());
    return speller::SpellTextBlock(m_main.GetEngineRecord(), block.data(), static_cast<std::int32_t>(size), offset,
                                   length, third, m_records.data());
}

// This call and GetNextAlternate() hand over the same m_request, so an alternate has to be read
// with GetAlternate() before the next one is asked for.
std::int32_t CSpellContext::GetFirstAlternate(const char* word)
{
    return speller::GetFirstAlternate(m_main.GetEngineRecord(), word, &m_request, m_records.data());
}

std::int32_t CSpellContext::GetNextAlternate(const char* word)
{
    return speller::GetNextAlternate(m_main.GetEngineRecord(), word, &m_request, m_records.data());
}

QString CSpellContext::GetAlternate() const
{
    return FromSpellerText(m_request.alternate);
}

QString CSpellContext::GetErrorText(std::int32_t code)
{
    // A negative code, such as the -1 of a closed slot, has to be caught before the cast, which
    // would turn it into a huge index.
    if (code < 0 || code >= static_cast<std::int32_t>(Str::SpellerCodes.size()))
        return Str::SpellerUnknownError;
    return Str::SpellerCodes[static_cast<std::size_t>(code)];
}

std::int32_t CSpellContext::AddToSkipList(const char* word)
{
    // Slots start out with the word list type, so this answers -1 until one has been given another
    // type, as OpenUserDictionaries() does with slot 0.
    for (int slot = 0; slot < UsableSlots; ++slot) {
        const CSpellUserDictionary& dictionary = m_dictionaries[static_cast<std::size_t>(slot)];
        if (dictionary.GetType() != SPELLER_WORD_LIST)
            return speller::AddUserWord(&m_records[static_cast<std::size_t>(slot)], word, 0, 1, nullptr);
    }
    return -1;
}

std::int32_t CSpellContext::AddChangePair(const char* word, const char* replacement)
{
    for (int slot = 0; slot < UsableSlots; ++slot) {
        const CSpellUserDictionary& dictionary = m_dictionaries[static_cast<std::size_t>(slot)];
        // The slot is chosen as in AddToSkipList(), so both kinds of entry share one list; here
        // the skip argument is 0 and a replacement goes along.
        if (dictionary.GetType() != SPELLER_WORD_LIST)
            return speller::AddUserWord(&m_records[static_cast<std::size_t>(slot)], word, 0, 0, replacement);
    }
    return -1;
}

std::int32_t CSpellContext::AddUserWordAt(int slot, const char* word, std::int32_t reserved, std::int32_t skip,
                                          const char* replacement)
{
    // The open test covers the range too, which keeps the index below within the array. Slot 10
    // exists there but is refused with -1.
    if (!IsUserDictionaryOpen(slot))
        return -1;
    return m_dictionaries[static_cast<std::size_t>(slot)].AddWord(word, reserved, skip, replacement);
}

std::int32_t CSpellContext::GetUserWordAt(int slot, std::int32_t* index, char* word, std::int32_t* first,
                                          std::int32_t* second, std::int32_t* third)
{
    if (!IsUserDictionaryOpen(slot))
        return -1;
    return m_dictionaries[static_cast<std::size_t>(slot)].GetWord(index, word, first, second, third);
}

std::int32_t CSpellContext::DeleteUserWordAt(int slot, const char* word)
{
    if (!IsUserDictionaryOpen(slot))
        return -1;
    return m_dictionaries[static_cast<std::size_t>(slot)].DeleteWord(word);
}

// When OpenUserDictionaries() succeeds with its three lists on a closed context, the count is 3.
int CSpellContext::CountOpenUserDictionaries() const
{
    int count = 0;
    for (int slot = 0; slot < UsableSlots; ++slot)
        count += m_dictionaries[static_cast<std::size_t>(slot)].IsOpen() ? 1 : 0;
    return count;
}

bool CSpellContext::IsUserDictionaryOpen(int slot) const
{
    // The range tests must stay ahead of the array access, since they stop the evaluation for a
    // slot such as -1.
    return slot >= 0 && slot < UsableSlots && m_dictionaries[static_cast<std::size_t>(slot)].IsOpen();
}

// The owner matters only when the context is made; a later call with another owner gets the
// existing context unchanged. A new context is still closed, so the caller has to open it.
CSpellContext& CSpellContext::OfDocument(CBaseDoc& document, QWidget* owner)
{
    if (CSpellContext* context = FindOfDocument(document))
        return *context;
    auto context = std::make_unique<CSpellContext>(owner);
    // The reference is taken before the move, which leaves the local pointer null.
    CSpellContext& made = *context;
    document.SetSpellerContext(std::move(context));
    return made;
}

CSpellContext* CSpellContext::FindOfDocument(const CBaseDoc& document)
{
    // The document stores the interface type, so the cast gives null both when it has no context
    // and when the context is of another class.
    return dynamic_cast<CSpellContext*>(document.GetSpellerContext());
}

} // namespace kvx
