#include "WordList.h"

#include <kvxview/engines/SpellerEngine.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kvxspell {

namespace {

constexpr qsizetype LongestLine = 255;
// The largest list that can be valid: every word at its longest, with its line end.
constexpr qint64 LargestList = SPELLER_MAX_USER_WORDS * (LongestLine + 2) + 2;

/// The lists that some record holds, by path. A list goes with its last record.
std::map<QString, std::weak_ptr<SharedWordList>>& OpenLists()
{
    static std::map<QString, std::weak_ptr<SharedWordList>> lists;
    return lists;
}

/// What a new list gets, less the user's umask.
mode_t NewListMode()
{
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

/// One key for one file, however the path was spelt.
QString ListKey(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

} // namespace

std::optional<Words> ParseWordList(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    Words words;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        qsizetype length = end - start;
        if (length > 0 && bytes[end - 1] == '\r')
            --length;
        if (length > LongestLine)
            return std::nullopt;
        words.push_back(bytes.mid(start, length));
        start = next;
    }
    return words;
}

QByteArray WriteWordList(const Words& words)
{
    QByteArray bytes;
    for (const QByteArray& word : words) {
        bytes += word;
        bytes += "\r\n";
    }
    return bytes;
}

std::int32_t ReadWordListFile(const QString& path, Words* words)
{
    QFile file(path);
    if (!QFileInfo::exists(path))
        return SPELLER_CANNOT_FIND_DICTIONARY;
    // A list that is there but cannot be read is no list to use, and stays as it is: taken for a missing one, it
    // would be made anew, empty, over the user's words.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return SPELLER_INVALID_FORMAT;
    const QByteArray bytes = file.read(LargestList + 1);
    if (bytes.size() > LargestList)
        return SPELLER_INVALID_FORMAT;
    std::optional<Words> read = ParseWordList(bytes);
    if (!read)
        return SPELLER_INVALID_FORMAT;
    if (words != nullptr)
        *words = std::move(*read);
    return SPELLER_OK;
}

std::int32_t SharedWordList::Open(const QString& path, std::shared_ptr<SharedWordList>* list)
{
    const QString key = ListKey(path);
    std::shared_ptr<SharedWordList> held = OpenLists()[key].lock();
    if (held && QFileInfo(path).isFile()) {
        const std::int32_t code = held->Reload();
        if (code != SPELLER_OK)
            return code;
        *list = std::move(held);
        return SPELLER_OK;
    }
    Words words;
    const std::int32_t code = ReadWordListFile(path, &words);
    if (code != SPELLER_OK)
        return code;
    *list = std::make_shared<SharedWordList>(path, std::move(words));
    OpenLists()[key] = *list;
    return SPELLER_OK;
}

namespace {

bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    // A draft beside the file, flushed, then renamed over the file: a write cut short anywhere leaves the old list or
    // the new one. QSaveFile's draft would show beside the list, named for it, where the system makes no unnamed file.
    // The draft is named as the module names its own, hidden and with no extension.
    const QFileInfo target(path);
    std::vector<char> draft;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        const QByteArray name = QFile::encodeName(target.absolutePath() + QStringLiteral("/.kvx-") +
                                                  QString::number(QRandomGenerator::global()->generate64(), 16));
        draft.assign(name.begin(), name.end());
        draft.push_back('\0');
        descriptor = ::open(draft.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno != EEXIST)
            return false;
    }
    if (descriptor < 0)
        return false;
    struct stat status {};
    const QByteArray native = QFile::encodeName(path);
    const mode_t mode =
        ::stat(native.constData(), &status) == 0 ? status.st_mode & 07777 : NewListMode() & ~CurrentUmask();
    bool written = ::fchmod(descriptor, mode) == 0;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        written = count > 0;
        done += written ? count : 0;
    }
    written = written && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    written = written && ::rename(draft.data(), native.constData()) == 0;
    if (!written)
        ::unlink(draft.data());
    return written;
}

} // namespace

std::int32_t SharedWordList::CreateFile(const QString& path)
{
    return ReplaceFile(path, {}) ? SPELLER_OK : SPELLER_CANNOT_WRITE;
}

bool SharedWordList::Contains(const QByteArray& word) const
{
    return m_index.contains(word);
}

void SharedWordList::Take(Words words)
{
    m_words = std::move(words);
    m_index = QSet<QByteArray>(m_words.begin(), m_words.end());
}

std::int32_t SharedWordList::Reload()
{
    if (!QFileInfo(m_path).exists())
        return SPELLER_OK;
    Words words;
    const std::int32_t code = ReadWordListFile(m_path, &words);
    if (code == SPELLER_OK)
        Take(std::move(words));
    return code;
}

std::int32_t SharedWordList::Save(const Words& words)
{
    if (!ReplaceFile(m_path, WriteWordList(words)))
        return SPELLER_CANNOT_WRITE;
    Take(words);
    return SPELLER_OK;
}

std::int32_t SharedWordList::Add(const QByteArray& word)
{
    if (const std::int32_t code = Reload(); code != SPELLER_OK)
        return code;
    if (Contains(word))
        return SPELLER_WORD_EXISTS;
    if (m_words.size() >= SPELLER_MAX_USER_WORDS)
        return SPELLER_USER_DICTIONARY_FULL;
    Words changed = m_words;
    changed.push_back(word);
    return Save(changed);
}

std::int32_t SharedWordList::Remove(const QByteArray& word)
{
    if (const std::int32_t code = Reload(); code != SPELLER_OK)
        return code;
    Words changed = m_words;
    const auto found = std::find(changed.begin(), changed.end(), word);
    if (found == changed.end())
        return SPELLER_CANNOT_DELETE;
    changed.erase(found);
    return Save(changed);
}

} // namespace kvxspell
