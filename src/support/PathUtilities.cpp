/*
 * Splits, joins and compares paths as text, and parses the type lists of file dialogs. Most path
 * functions rest on LastSlash() and GetDirectoryPrefix(). ResolveBasePath() and
 * StripBaseDirectory() are a pair that also ask the settings and the disk, so a change to the
 * search order of one must be matched in the other.
 */
#include "support/PathUtilities.h"

#include "platform/files/Paths.h"
#include "support/IniFile.h"

#include <QRegularExpression>

#include <algorithm>

namespace kvx {
namespace {

// Gives -1 without a slash, so that adding 1 yields the start of the name in either case.
qsizetype LastSlash(const QString& path)
{
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

/// Whether two directory prefixes agree but for case and the kind of slash, without being two different folders.
bool IsSameDirectory(QString first, QString second)
{
    if (IsSameFile(first, second))
        return true;
    // Comparing a directory with itself serves as a test that it exists. Spelling counts only when
    // neither does, so that two real folders "Covers/" and "covers/" stay apart.
    const bool eitherExists = IsSameFile(first, first) || IsSameFile(second, second);
    return !eitherExists && first.replace(u'\\', u'/').compare(second.replace(u'\\', u'/'), Qt::CaseInsensitive) == 0;
}

} // namespace

bool HasPathSeparator(QStringView text)
{
    return text.contains(u'/') || text.contains(u'\\') || text.contains(u':');
}

bool HasWildcard(QStringView text)
{
    return text.contains(u'?') || text.contains(u'*');
}

QString GetDirectoryPrefix(const QString& path)
{
    // Anywhere but after a drive letter, a colon is an ordinary character of a name, as in "10:30.fxs".
    const qsizetype driveColon = path.indexOf(u':') == 1 && path.front().isLetter() ? 1 : -1;
    // "C:/x/a.fxs" gives "C:/x/", "C:a.fxs" gives "C:", and a bare name gives first(0), which is
    // empty.
    return path.first(std::max(LastSlash(path), driveColon) + 1);
}

QString GetPathDirectory(const QString& path)
{
    // Unlike GetDirectoryPrefix(), this drops the separator and ignores a drive's colon:
    // "C:/a.fxs" gives "C:", "C:a.fxs" nothing.
    const QString trimmed = path.trimmed();
    return trimmed.first(std::max<qsizetype>(LastSlash(trimmed), 0));
}

QString GetFileName(const QString& path)
{
    return path.sliced(LastSlash(path) + 1);
}

QString GetFileExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot in a folder's name does not count: in "a.b/c" the dot is at 1 and the slash at 3. With
    // neither, both are -1 and the result is empty.
    return dot > LastSlash(path) ? path.sliced(dot + 1) : QString();
}

QString AddTrailingBackslash(const QString& path)
{
    // A path that equals its own prefix is empty, ends in a separator or is a bare drive such as
    // "C:", and none of these gets a slash.
    return GetDirectoryPrefix(path) == path ? path : path + u'/';
}

QString ChangeFileExtension(const QString& path, const QString& extension)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot > LastSlash(path) ? path.first(dot) : path) + u'.' + extension;
}

QString PrependDirectory(const QString& name, const QString& directory)
{
    return HasPathSeparator(name) ? name : AddTrailingBackslash(directory) + name;
}

QString ResolveBasePath(const QString& name, const QString& reference)
{
    if (name.isEmpty() || HasPathSeparator(name))
        return name;
    // Without a cover directory the name alone would be looked up in whatever folder the host happens to be in.
    const QString coverDirectory = GetCoverDirectory();
    if (!coverDirectory.isEmpty() && FileExists(coverDirectory + name))
        return coverDirectory + name;
    // This is the fallback, so the file is not required to exist here.
    return GetDirectoryPrefix(reference) + name;
}

QString StripBaseDirectory(const QString& path, const QString& reference)
{
    const QString coverDirectory = GetCoverDirectory();
    const QString directory = GetDirectoryPrefix(path);
    QString name = path.sliced(directory.size());
    // A name such as "10:30.fxs" holds a colon, and ResolveBasePath() would return it without
    // looking in a folder, so the full path is kept.
    if (coverDirectory.isEmpty() || HasPathSeparator(name))
        return path;
    if (IsSameDirectory(directory, coverDirectory))
        return name;
    // A namesake in the cover directory would be found first.
    const bool isBeside = IsSameDirectory(directory, GetDirectoryPrefix(reference));
    return isBeside && !FileExists(coverDirectory + name) ? name : path;
}

bool FileFilter::Matches(const QString& fileName) const
{
    const QString name = GetFileName(fileName);
    return std::ranges::any_of(patterns, [&](const QString& pattern) {
        // As a wildcard "*.*" would demand a dot, so it is handled apart to match names without
        // one.
        return pattern == u"*.*" ||
               QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive).match(name).hasMatch();
    });
}

std::vector<FileFilter> SplitFilterString(const QString& text)
{
    const QStringList fields = text.split(u'|');
    std::vector<FileFilter> filters;
    // An empty description ends the list, as the closing "||" produces. Semicolons become spaces
    // first, so either one separates patterns.
    for (qsizetype i = 0; i + 1 < fields.size() && !fields[i].isEmpty(); i += 2)
        filters.push_back({fields[i], QString(fields[i + 1]).replace(u';', u' ').split(u' ', Qt::SkipEmptyParts)});
    return filters;
}

int FindFilterIndex(const std::vector<FileFilter>& filters, const QString& extension)
{
    const QString name = extension.startsWith(u'.') ? extension : u'.' + extension;
    const auto found = std::ranges::find_if(filters, [&](const FileFilter& filter) { return filter.Matches(name); });
    // An empty extension turns into the name ".", which a "*.*" entry would match, so it is ruled
    // out here and gives 1.
    return extension.isEmpty() || found == filters.end() ? 1 : static_cast<int>(found - filters.begin()) + 1;
}

} // namespace kvx
