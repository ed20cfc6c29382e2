/*
 * Turns paths between QString and the system's bytes without loss, and finds files whose names
 * come with backslashes or in another case. A path that exists as spelt is taken at once;
 * otherwise ResolveFolder() keeps the part that exists and settles the remaining folder names from
 * left to right, each looked up inside the folder found so far. The operations on files resolve
 * their paths first and pass only the result to the system. No lookup is remembered, so every call
 * asks the file system again.
 */
#include "platform/files/Paths.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvx {
namespace {

// A byte that is not UTF-8 travels as a lone low surrogate, which no real text holds.
constexpr char16_t StrayByteBase = 0xDC00;
constexpr char16_t FirstStrayByte = StrayByteBase + 0x80;
constexpr char16_t LastStrayByte = StrayByteBase + 0xFF;
constexpr qsizetype LongestUtf8Sequence = 4;

/// The length of the UTF-8 sequence that `bytes` begins with; 0 when there is none.
qsizetype SequenceLength(QByteArrayView bytes)
{
    // The shortest valid prefix is one whole character. For C3 A9 length 1 fails and length 2
    // succeeds, so the result is 2; a lone E9 fails at each length and gives 0.
    for (qsizetype length = 1; length <= std::min(bytes.size(), LongestUtf8Sequence); ++length) {
        if (bytes.first(length).isValidUtf8())
            return length;
    }
    return 0;
}

/// Qt would drop a byte order mark that comes first.
QString DecodeUtf8(QByteArrayView bytes)
{
    // The space takes the first place, so that a leading EF BB BF is decoded as a character like
    // any other; mid(1) then takes the space off.
    return QString::fromUtf8(' ' + bytes.toByteArray()).mid(1);
}

std::optional<struct stat> Status(const QString& path, int flags = 0)
{
    struct stat status {};
    // The system reads up to the first zero, so a path with a null character inside would be
    // tested as its shorter beginning.
    if (path.contains(QChar::Null) || ::fstatat(AT_FDCWD, PathToNative(path).constData(), &status, flags) != 0)
        return std::nullopt;
    return status;
}

bool IsNameTaken(const QString& path)
{
    // The link itself is asked about, so a symbolic link whose target is gone still counts as
    // taken.
    return Status(path, AT_SYMLINK_NOFOLLOW).has_value();
}

/// The spelling that `name` has in `folder`. Of several that differ in case alone, the first in code order.
QString MatchName(const QString& folder, const QString& name)
{
    if (name.isEmpty() || IsNameTaken(folder + name))
        return name;

    std::optional<QString> best;
    std::error_code error;
    // The added '.' makes an empty folder mean the current directory, and turns "sub/" into
    // "sub/.".
    std::filesystem::directory_iterator entry(PathToNative(folder + u'.').constData(), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const QString candidate = PathFromNative(entry->path().filename().c_str());
        // Keeping the smallest makes the choice independent of the order in which the system lists
        // the folder: of Readme and README it is README, as 'E' comes before 'e'.
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 && (!best || candidate < *best))
            best = candidate;
    }
    return best.value_or(name);
}

/// The length of the longest leading part of `path` that ends with '/' and exists as spelt, backslashes and all.
qsizetype ExistingFolderLength(const QString& path)
{
    qsizetype length = 0;
    for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', length)) {
        // The final '/' stays in the tested part, so a regular file does not pass for a folder,
        // while a link to a folder does.
        if (!IsNameTaken(path.first(slash + 1)))
            break;
        length = slash + 1;
    }
    return length;
}

struct SplitPath {
    QString folder; ///< Empty, or with a final '/'.
    QString name;
};

SplitPath ResolveFolder(const QString& path)
{
    const qsizetype known = ExistingFolderLength(path);
    // With "/data/" known, "/data/Sub\a.fxs" leaves the names "Sub" and "a.fxs". Splitting gives
    // at least one name, if an empty one, so takeLast() has something to take.
    QStringList names = path.sliced(known).replace(u'\\', u'/').split(u'/');
    SplitPath split{path.first(known), names.takeLast()};
    // An empty name passes through MatchName() unchanged, so a path that begins with a backslash
    // starts from "/".
    for (const QString& name : names)
        split.folder += MatchName(split.folder, name) + u'/';
    return split;
}

} // namespace

QString PathFromNative(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return DecodeUtf8(bytes);

    QString path;
    while (!bytes.isEmpty()) {
        const qsizetype length = SequenceLength(bytes);
        if (length > 0)
            path += DecodeUtf8(bytes.first(length));
        else
            path += QChar(StrayByteBase + static_cast<std::uint8_t>(bytes.front()));
        // A stray byte has length 0 but must still be stepped over, or the loop would not end. E9
        // alone becomes 0xDCE9.
        bytes = bytes.sliced(std::max<qsizetype>(length, 1));
    }
    return path;
}

QByteArray PathToNative(QStringView path)
{
    QByteArray bytes;
    qsizetype done = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t code = path[i].unicode();
        // A low surrogate after a high one is the second half of a real character and must stay
        // with it. PathFromNative() puts no high surrogate right before a stray byte, so the two
        // cases do not mix.
        if (code < FirstStrayByte || code > LastStrayByte || (i > 0 && path[i - 1].isHighSurrogate()))
            continue;
        bytes += path.sliced(done, i - done).toUtf8() + static_cast<char>(code - StrayByteBase);
        done = i + 1;
    }
    return bytes + path.sliced(done).toUtf8();
}

bool CopyPathToBuffer(QStringView path, std::span<char> buffer)
{
    const QByteArray native = PathToNative(path);
    // The strict comparison leaves room for the zero: three bytes fit a buffer of four, four do
    // not. An empty buffer fits nothing, not even an empty path.
    const bool fits = native.size() < std::ssize(buffer);
    if (!buffer.empty())
        *std::copy_n(native.begin(), fits ? native.size() : 0, buffer.begin()) = '\0';
    return fits;
}

QString ResolvePath(const QString& path)
{
    if (IsNameTaken(path))
        return path;
    const auto [folder, name] = ResolveFolder(path);
    return folder + MatchName(folder, name);
}

QString ResolveTargetPath(const QString& path)
{
    if (IsNameTaken(path))
        return path;
    const auto [folder, name] = ResolveFolder(path);
    return folder + name;
}

bool FileExists(const QString& path)
{
    const auto status = Status(ResolvePath(path));
    return status && S_ISREG(status->st_mode);
}

bool IsSameFile(const QString& first, const QString& second)
{
    const auto a = Status(ResolvePath(first));
    const auto b = Status(ResolvePath(second));
    // Inode numbers are unique only within one device, so both must agree. Two missing files are
    // not the same file.
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

bool RemoveFile(const QString& path)
{
    const QString target = ResolveTargetPath(path);
    // IsNameTaken() also turns away a path with a null character, which unlink() would cut short
    // and so delete another file.
    return IsNameTaken(target) && ::unlink(PathToNative(target).constData()) == 0;
}

bool RenameFile(const QString& oldPath, const QString& newPath)
{
    const QString source = ResolvePath(oldPath);
    const QString target = ResolveTargetPath(newPath);
    // For a target with a null character IsNameTaken() says false, just as for a free name, so
    // that case needs its own test.
    if (!IsNameTaken(source) || IsNameTaken(target) || target.contains(QChar::Null))
        return false;
    return ::rename(PathToNative(source).constData(), PathToNative(target).constData()) == 0;
}

} // namespace kvx
