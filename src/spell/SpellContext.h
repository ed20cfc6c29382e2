#pragma once

#include "doc/SpellerContext.h"
#include "spell/SpellDictionary.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

namespace kvx {

class CBaseDoc;

/// The module's working connection to the speller: one main dictionary, eleven user dictionary slots (0 the skip
/// list, 1 the user's own word list, 2 the list of the dictionary's language), the correction settings. It reads the
/// settings of section Speller when it is built and opened, and writes them when it goes.
class CSpellContext : public ISpellerContext {
public:
    static constexpr int SlotCount = SPELLER_SLOTS;
    /// Slots that the operations taking a slot number accept: 0 to 9.
    static constexpr int UsableSlots = 10;
    static constexpr int SkipListSlot = 0;
    static constexpr int UserListSlot = 1;
    static constexpr int LanguageListSlot = 2;
    static constexpr std::int32_t AccessMask = 0xF00;

    /// A closed context; the owner, which may be null, parents its message boxes and file dialog.
    explicit CSpellContext(QWidget* owner = nullptr);
    ~CSpellContext() override;
    CSpellContext(const CSpellContext&) = delete;
    CSpellContext& operator=(const CSpellContext&) = delete;

    /// Whether the main dictionary is open: only then is a spelling dialog shown.
    [[nodiscard]] bool IsOpen() const { return m_main.IsOpen(); }
    /// Opens the main dictionary of the settings, asking the user for one when it is missing, and then the user
    /// dictionaries. 0, an engine code, or 12 when no usable dictionary was opened or chosen.
    std::int32_t Open();
    /// Opens slots 0 to 2 in the main dictionary's folder; the main dictionary's last code.
    std::int32_t OpenUserDictionaries();
    /// Opens (or creates) `path` in `slot` with that type; the engine's code, -1 for a slot outside 0-9.
    std::int32_t OpenUserDictionaryAt(const QString& path, std::int32_t type, int slot);
    /// Closes the main dictionary and the user dictionaries of slots 0 to 9.
    void Close();

    /// Checks the whole zero-terminated `text` from its start: 0 at its end, else the flag's code with the word's
    /// byte offset and length. 12 when the main dictionary is not open.
    std::int32_t CheckText(const char* text, std::int32_t* offset, std::int32_t* length, std::int32_t* third);
    /// The same for a block whose length is known and that holds no zero (as ToSpellerText() makes them), such as the
    /// rest of a text after a flag: a walk from flag to flag then costs the words it passes, not the length of the
    /// text at each step.
    std::int32_t CheckText(QByteArrayView block, std::int32_t* offset, std::int32_t* length, std::int32_t* third);
    /// The first alternate of `word` (the call that builds the list) or the next one: 15 with one placed in the
    /// alternate request (GetAlternate()), 16 when there are no more.
    std::int32_t GetFirstAlternate(const char* word);
    std::int32_t GetNextAlternate(const char* word);
    /// The text of the alternate that the last call placed.
    [[nodiscard]] QString GetAlternate() const;

    /// The message of an engine code; "Unknown error." for any code it does not know, -1 included.
    [[nodiscard]] static QString GetErrorText(std::int32_t code);

    /// Ignore All and Change All for the life of the context, on the first slot whose type is not 0; -1 without one.
    std::int32_t AddToSkipList(const char* word);
    std::int32_t AddChangePair(const char* word, const char* replacement);

    // A slot's word list; -1 when the slot is closed or outside 0-9.
    std::int32_t AddUserWordAt(int slot, const char* word, std::int32_t reserved, std::int32_t skip,
                               const char* replacement);
    std::int32_t GetUserWordAt(int slot, std::int32_t* index, char* word, std::int32_t* first, std::int32_t* second,
                               std::int32_t* third);
    std::int32_t DeleteUserWordAt(int slot, const char* word);

    [[nodiscard]] int CountOpenUserDictionaries() const;
    /// False outside 0-9.
    [[nodiscard]] bool IsUserDictionaryOpen(int slot) const;

    [[nodiscard]] CSpellMainDictionary& GetMainDictionary() { return m_main; }
    /// Slot 0 to 10.
    [[nodiscard]] CSpellUserDictionary& GetUserDictionary(int slot) { return m_dictionaries.at(slot); }
    [[nodiscard]] AlternateRequest* GetAlternateRequest() { return &m_request; }

    /// The correction method bits of Spelling Options: kept, passed and saved, with no effect on the suggestions.
    [[nodiscard]] std::int32_t GetCorrectionMethods() const { return m_request.correctionMethods; }
    void SetCorrectionMethods(std::int32_t bits) { m_request.correctionMethods = bits; }
    [[nodiscard]] bool GetAlwaysSuggest() const { return m_alwaysSuggest; }
    void SetAlwaysSuggest(bool always) { m_alwaysSuggest = always; }

    [[nodiscard]] QWidget* GetOwner() const { return m_owner; }

    /// The document's context, made on first use with `owner`; the document keeps it.
    [[nodiscard]] static CSpellContext& OfDocument(CBaseDoc& document, QWidget* owner);
    /// The document's context when it has one.
    [[nodiscard]] static CSpellContext* FindOfDocument(const CBaseDoc& document);

    /// Writes the dictionary chosen, the correction methods and whether to suggest always, in one write; false, with
    /// the settings as they were, when that fails. Closing the context saves them too.
    [[nodiscard]] bool SaveSettings() const;

private:
    void Init();
    void ReadSettings();

    QPointer<QWidget> m_owner;
    CSpellMainDictionary m_main;
    std::array<SpellerSlotRecord, SlotCount> m_records{};
    std::array<CSpellUserDictionary, SlotCount> m_dictionaries;
    AlternateRequest m_request{};
    std::array<char, 128> m_alternate{};
    bool m_alwaysSuggest = false;
};

/// The bytes that the speller checks for a widget's text: Windows-1252, one byte per UTF-16 unit, so that offsets
/// in the block are positions in the text. A unit the code page lacks, and a zero, become "?".
[[nodiscard]] QByteArray ToSpellerText(QStringView text);
/// A word of the speller as text.
[[nodiscard]] QString FromSpellerText(const char* text);

/// The name of a language code ("UK English"), and the file name of its dictionary and word list ("UKENG"); a code
/// outside 0-37 counts as 0.
[[nodiscard]] QString SpellerLanguageName(int language);
[[nodiscard]] QString SpellerLanguageFile(int language);

} // namespace kvx
