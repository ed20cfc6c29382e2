#pragma once

#include <QByteArray>
#include <QString>

#include <QSet>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kvxspell {

/// The words of a list file, in file order. A list is Windows-1252 text, one word a line, CR LF; a file with a zero
/// byte or a line over 255 bytes is no list. Lines are kept as they stand, even those that no check can meet.
using Words = std::vector<QByteArray>;

[[nodiscard]] std::optional<Words> ParseWordList(const QByteArray& bytes);
[[nodiscard]] QByteArray WriteWordList(const Words& words);

/// 0 when the file reads as a list, 1 when it is missing, 12 when it is no list.
[[nodiscard]] std::int32_t ReadWordListFile(const QByteArray& path, Words* words);

/// One list file as the process holds it, shared by every record open on it. Each change reads the file again,
/// applies itself and replaces the file whole, so that a change of another process is never lost.
class SharedWordList {
public:
    SharedWordList(QByteArray path, Words words) : m_path(std::move(path)) { Take(std::move(words)); }

    /// The list of `path`, opened when no record holds it yet: 0, or the code of ReadWordListFile.
    [[nodiscard]] static std::int32_t Open(const QByteArray& path, std::shared_ptr<SharedWordList>* list);
    /// Writes an empty list where none is: 0, or 4 when it cannot be written.
    [[nodiscard]] static std::int32_t CreateFile(const QByteArray& path);

    [[nodiscard]] const Words& GetWords() const { return m_words; }
    [[nodiscard]] bool Contains(const QByteArray& word) const;

    /// 0, 27 when the word is there, 3 when the list is full, 4 when the file cannot be written, 12 when the file is
    /// no longer a list.
    [[nodiscard]] std::int32_t Add(const QByteArray& word);
    /// 0, 5 when the word is not there, and the codes of Add.
    [[nodiscard]] std::int32_t Remove(const QByteArray& word);

private:
    /// The file as it is now; the held words when it has gone.
    [[nodiscard]] std::int32_t Reload();
    [[nodiscard]] std::int32_t Save(const Words& words);
    void Take(Words words);

    QByteArray m_path;
    Words m_words;
    /// The same words, for the check of each word of a text.
    QSet<QByteArray> m_index;
};

} // namespace kvxspell
