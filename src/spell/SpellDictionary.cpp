/*
 * Opens and closes the engine's dictionaries, and keeps in each object an open flag that decides
 * whether later calls reach the engine. The main dictionary holds its engine block itself, while a
 * user dictionary works on a record that its caller lends and that has to outlive its use. Opening
 * either kind first closes what the object had open, then makes sure that the speller is loaded.
 */
#include "spell/SpellDictionary.h"

#include "platform/files/Paths.h"

namespace kvx {
std::int32_t CSpellDictionary::Open(const QString&)
{
    return SPELLER_OK;
}

std::int32_t CSpellMainDictionary::Open(const QString& path)
{
    Close();
    // The wrappers answer 0 without the plug-in; a dictionary that no engine opened must not count as open.
    if (!LoadSpeller()) {
        m_lastCode = SPELLER_INVALID_FORMAT;
        return m_lastCode;
    }
    const QByteArray resolved = PathToNative(ResolvePath(path));
    std::int32_t info = 0;
    m_lastCode = speller::VerifyMainDictionary(resolved.constData(), &info);
    // A failure here or in the opening call returns with m_open still false, so Close() later
    // makes no engine call for a block that was not opened.
    if (m_lastCode != SPELLER_OK)
        return m_lastCode;
    m_lastCode = speller::OpenMainDictionary(&m_block, resolved.constData(), m_parameter);
    if (m_lastCode != SPELLER_OK)
        return m_lastCode;
    m_path = path;
    m_open = true;
    (void)speller::SetSpellerCharMap(&m_block, &g_SpellerCharMap);
    (void)speller::GetLeadingPunctuation(&m_block, m_leading.data());
    (void)speller::GetTrailingPunctuation(&m_block, m_trailing.data());
    (void)speller::SetSpellerAccess(&m_block, 0xF00);
    return SPELLER_OK;
}

void CSpellMainDictionary::Close()
{
    if (m_open)
        speller::CloseMainDictionary(&m_block);
    // Clearing the block keeps the closed dictionary's data from reaching the next open. The
    // folder is left alone, so it survives a close.
    m_block = {};
    m_open = false;
}

int CSpellMainDictionary::GetLanguage() const
{
    constexpr int LastLanguage = 37;
    return m_open && m_block.language >= 0 && m_block.language <= LastLanguage ? m_block.language : 0;
}

std::int32_t CSpellUserDictionary::OpenOrCreate(const QString& path, SpellerSlotRecord* record, std::int32_t type)
{
    // Closing has to come before the new record is stored, because Close() hands the engine the
    // record of the previous open.
    Close();
    m_record = record;
    m_type = type;
    m_path.clear();
    if (!LoadSpeller() || record == nullptr) {
        m_lastCode = SPELLER_INVALID_FORMAT;
        return m_lastCode;
    }
    // Types other than the word list are created each time, with no attempt to open. For a word
    // list whose file is missing, opening fails, creation follows, and m_lastCode ends up with the
    // creation's code.
    if (type != SPELLER_WORD_LIST) {
        m_lastCode = speller::CreateUserDictionary(record, PathToNative(ResolveTargetPath(path)).constData(), type,
                                                   &g_SpellerCharMap);
    } else {
        m_lastCode =
            speller::OpenUserDictionary(record, PathToNative(ResolvePath(path)).constData(), &g_SpellerCharMap);
        if (m_lastCode != SPELLER_OK)
            m_lastCode = speller::CreateUserDictionary(record, PathToNative(ResolveTargetPath(path)).constData(),
                                                       SPELLER_WORD_LIST, &g_SpellerCharMap);
    }
    m_open = m_lastCode == SPELLER_OK;
    if (m_open)
        m_path = path;
    return m_lastCode;
}

void CSpellUserDictionary::Close()
{
    if (m_open && m_record != nullptr)
        (void)speller::CloseUserDictionary(m_record);
    // The record pointer and the type stay as they were; the cleared flag is what makes GetWord(),
    // AddWord() and DeleteWord() answer -1 from here on.
    m_open = false;
    m_path.clear();
}

std::int32_t CSpellUserDictionary::GetWord(std::int32_t* index, char* word, std::int32_t* first, std::int32_t* second,
                                           std::int32_t* third) const
{
    return m_open ? speller::GetUserWord(m_record, index, word, first, second, third) : -1;
}

std::int32_t CSpellUserDictionary::AddWord(const char* word, std::int32_t reserved, std::int32_t skip,
                                           const char* replacement) const
{
    return m_open ? speller::AddUserWord(m_record, word, reserved, skip, replacement) : -1;
}

std::int32_t CSpellUserDictionary::DeleteWord(const char* word) const
{
    return m_open ? speller::DeleteUserWord(m_record, word) : -1;
}

} // namespace kvx
