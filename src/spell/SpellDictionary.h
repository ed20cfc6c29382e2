#pragma once

#include "spell/SpellerBinding.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kvx {

/// What every dictionary of a speller context has: its file, whether it is open, and the code of its last open.
class CSpellDictionary {
public:
    virtual ~CSpellDictionary() = default;

    /// The base opens nothing.
    [[nodiscard]] virtual std::int32_t Open(const QString& path);
    virtual void Close() {}

    [[nodiscard]] bool IsOpen() const { return m_open; }
    [[nodiscard]] std::int32_t GetLastCode() const { return m_lastCode; }
    /// The dictionary's file, as resolved when it opened; empty while it is closed.
    [[nodiscard]] const QString& GetPath() const { return m_path; }
    void SetPath(const QString& path) { m_path = path; }
    /// The folder that the context's word lists lie in, with its final separator (main dictionary only).
    [[nodiscard]] const QString& GetFolder() const { return m_folder; }
    void SetFolder(const QString& folder) { m_folder = folder; }

protected:
    QString m_path;
    QString m_folder;
    std::int32_t m_parameter = 0;
    bool m_open = false;
    std::int32_t m_lastCode = 0;
};

/// The dictionary of a language, which owns its speller block.
class CSpellMainDictionary : public CSpellDictionary {
public:
    ~CSpellMainDictionary() override { Close(); }

    /// Verifies, then opens; the engine's code, 12 without the plug-in.
    [[nodiscard]] std::int32_t Open(const QString& path) override;
    void Close() override;

    [[nodiscard]] SpellerBlock* GetEngineRecord() { return &m_block; }
    /// The language the engine reports for the open dictionary, 0-37; 0 while closed.
    [[nodiscard]] int GetLanguage() const;

private:
    SpellerBlock m_block{};
    std::array<char, SPELLER_PUNCTUATION_BUFFER> m_leading{};
    std::array<char, SPELLER_PUNCTUATION_BUFFER> m_trailing{};
};

/// A word list or the skip list, on a slot record that its context owns.
class CSpellUserDictionary : public CSpellDictionary {
public:
    ~CSpellUserDictionary() override { Close(); }

    /// Opens the list at `path` on `record`, creating it when it cannot be opened (the skip list is always created);
    /// the engine's code, 12 without the plug-in. The type is kept whatever the outcome.
    [[nodiscard]] std::int32_t OpenOrCreate(const QString& path, SpellerSlotRecord* record, std::int32_t type);
    void Close() override;

    [[nodiscard]] std::int32_t GetType() const { return m_type; }
    [[nodiscard]] SpellerSlotRecord* GetEngineRecord() const { return m_record; }

    // The engine's code, or -1 while closed.
    [[nodiscard]] std::int32_t GetWord(std::int32_t* index, char* word, std::int32_t* first, std::int32_t* second,
                                       std::int32_t* third) const;
    [[nodiscard]] std::int32_t AddWord(const char* word, std::int32_t reserved, std::int32_t skip,
                                       const char* replacement) const;
    [[nodiscard]] std::int32_t DeleteWord(const char* word) const;

private:
    SpellerSlotRecord* m_record = nullptr;
    std::int32_t m_type = SPELLER_WORD_LIST;
};

} // namespace kvx
