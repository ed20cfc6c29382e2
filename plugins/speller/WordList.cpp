#include "WordList.h"

#include <SafeReplace.h>
#include <kvxview/engines/SpellerEngine.h>

#include "NativeFile.h"

#include <algorithm>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace kvxspell {

namespace {

constexpr qsizetype LongestLine = 255;
// The largest list that can be valid: every word at its longest, with its line end.
constexpr qint64 LargestList = SPELLER_MAX_USER_WORDS * (LongestLine + 2) + 2;

/// The lists that some record holds, by path. A list goes with its last record.
std::map<QByteArray, std::weak_ptr<SharedWordList>>& OpenLists()
{
    static std::map<QByteArray, std::weak_ptr<SharedWordList>> lists;
    return lists;
}

/// One key for one file, however the path was spelt.
QByteArray ListKey(const QByteArray& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(path.constData(), error);
    if (!error)
        return QByteArray(canonical.c_str());
    return QByteArray(std::filesystem::absolute(path.constData(), error).lexically_normal().c_str());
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

std::int32_t ReadWordListFile(const QByteArray& path, Words* words)
{
    if (!Exists(path))
        return SPELLER_CANNOT_FIND_DICTIONARY;
    // A list that is there but cannot be read is no list to use, and stays as it is: taken for a missing one, it
    // would be made anew, empty, over the user's words.
    const std::optional<QByteArray> bytes = ReadFileStart(path, LargestList + 1);
    if (!bytes || bytes->size() > LargestList)
        return SPELLER_INVALID_FORMAT;
    std::optional<Words> read = ParseWordList(*bytes);
    if (!read)
        return SPELLER_INVALID_FORMAT;
    if (words != nullptr)
        *words = std::move(*read);
    return SPELLER_OK;
}

std::int32_t SharedWordList::Open(const QByteArray& path, std::shared_ptr<SharedWordList>* list)
{
    const QByteArray key = ListKey(path);
    std::shared_ptr<SharedWordList> held = OpenLists()[key].lock();
    if (held && IsFile(path)) {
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

using kvxsafe::Replace;

/// Writes `bytes` in place of the list at `path`, through its links, so that a write cut short anywhere leaves the old
/// list or the new one.
bool ReplaceFile(const QByteArray& path, const QByteArray& bytes, Replace replace = Replace::Always)
{
    return kvxsafe::ReplaceFile(path.toStdString(),
                                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), replace);
}

/// Keeps other processes from changing the list between its reading and its replacing. The lock is the file's own:
/// one that finds the file replaced once it holds the lock takes the new one's, so a writer that waited reads what
/// the one before it wrote. Without a file there is nothing to hold.
class ListLock {
public:
    explicit ListLock(const QByteArray& native)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int descriptor = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
            if (descriptor < 0)
                return;
            struct stat held {};
            struct stat now {};
            int locked = 0;
            while ((locked = ::flock(descriptor, LOCK_EX)) != 0 && errno == EINTR) {
            }
            if (locked == 0 && ::fstat(descriptor, &held) == 0 && ::stat(native.constData(), &now) == 0 &&
                held.st_dev == now.st_dev && held.st_ino == now.st_ino) {
                m_descriptor = descriptor;
                return;
            }
            ::close(descriptor);
            if (locked != 0)
                return;
        }
    }
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;
    ~ListLock()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

private:
    int m_descriptor = -1;
};

} // namespace

std::int32_t SharedWordList::CreateFile(const QByteArray& path)
{
    // Two processes may both find the list missing: the second must not empty what the first has begun to fill.
    return ReplaceFile(path, {}, Replace::OnlyWhenMissing) ? SPELLER_OK : SPELLER_CANNOT_WRITE;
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
    if (!Exists(m_path))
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
    const ListLock lock(m_path);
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
    const ListLock lock(m_path);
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
