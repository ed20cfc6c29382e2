#include "WordList.h"

#include <kvxview/engines/SpellerEngine.h>

#include "NativeFile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <map>

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <tuple>
#include <vector>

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

constexpr int MaxLinkDepth = 40;

/// The file at the end of a chain of symbolic links, whether or not it is there: a list kept elsewhere through a
/// link is written where it lies, and the link stays.
QByteArray FollowLinks(const QByteArray& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path followed = fs::absolute(path.constData(), error);
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const fs::path next = fs::read_symlink(followed, error);
        if (error)
            break;
        followed = followed.parent_path() / next;
    }
    return QByteArray(followed.c_str());
}

/// Hands on the old file's owner, group, mode and access list, as far as this user and the file system allow.
void InheritPermissions(int descriptor, const QByteArray& oldPath, const struct stat& old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        std::ignore = ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    std::ignore = ::fchmod(descriptor, old.st_mode & 07777);
    constexpr const char* AccessList = "system.posix_acl_access";
    std::vector<char> list(XATTR_SIZE_MAX);
    const ssize_t size = ::getxattr(oldPath.constData(), AccessList, list.data(), list.size());
    if (size > 0)
        std::ignore = ::fsetxattr(descriptor, AccessList, list.data(), static_cast<std::size_t>(size), 0);
}

/// How a finished draft takes the file's place.
enum class Replace { Always, OnlyWhenMissing };

/// Writes `bytes` in place of the file at `path`, through its links: a draft beside the file, flushed, then renamed
/// over it, so that a write cut short anywhere leaves the old list or the new one. The draft is named as the module
/// names its own, hidden and with no extension, so that nothing takes it for a list should it be left behind.
/// OnlyWhenMissing leaves a file that another process has made meanwhile as it is, and counts that as done.
bool ReplaceFile(const QByteArray& path, const QByteArray& bytes, Replace replace = Replace::Always)
{
    const QByteArray target = FollowLinks(path);
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    std::vector<char> draft;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        const QByteArray name = folder + ".kvx-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        draft.assign(name.begin(), name.end());
        draft.push_back('\0');
        descriptor = ::open(draft.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno != EEXIST)
            return false;
    }
    if (descriptor < 0)
        return false;
    struct stat old {};
    if (::stat(target.constData(), &old) == 0)
        InheritPermissions(descriptor, target, old);
    else
        std::ignore = ::fchmod(descriptor, NewListMode() & ~CurrentUmask());
    bool written = true;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        written = count > 0;
        done += written ? count : 0;
    }
    written = written && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (replace == Replace::Always) {
        written = written && ::rename(draft.data(), target.constData()) == 0;
        if (!written)
            ::unlink(draft.data());
        return written;
    }
    if (written && ::link(draft.data(), target.constData()) != 0) {
        // A file system without hard links has only the rename, which is as good while the file is still missing.
        const bool noLinks = errno == EPERM || errno == EOPNOTSUPP;
        written = errno == EEXIST || (noLinks && ::access(target.constData(), F_OK) != 0 &&
                                      ::rename(draft.data(), target.constData()) == 0);
    }
    ::unlink(draft.data());
    return written;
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
