#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// These accept both '/' and '\' as separators, and write '/'.
namespace kvx {

/// Whether the text holds a slash, a backslash or a colon.
bool HasPathSeparator(QStringView text);
/// Whether the text holds a '?' or a '*'.
bool HasWildcard(QStringView text);

/// The path up to and including its last slash or backslash, or the colon of its drive; empty when it has none.
QString GetDirectoryPrefix(const QString& path);
/// The trimmed path before its last slash or backslash; empty when it has none.
QString GetPathDirectory(const QString& path);
/// The path after its last slash or backslash.
QString GetFileName(const QString& path);
/// What follows the last dot of the file's name; empty when it has none.
QString GetFileExtension(const QString& path);

/// The path with a final separator. An empty path stays empty.
[[nodiscard]] QString AddTrailingBackslash(const QString& path);
/// The path with `extension`, given without its dot, in place of its own or added.
[[nodiscard]] QString ChangeFileExtension(const QString& path, const QString& extension);
/// A bare name placed in `directory`; any other name as it is.
[[nodiscard]] QString PrependDirectory(const QString& name, const QString& directory);

/// Completes a bare name: in the cover directory when the file is there, else beside the file `reference`.
[[nodiscard]] QString ResolveBasePath(const QString& name, const QString& reference);
/// The inverse: the bare name of a file in the cover directory or beside `reference`. A path that
/// ResolveBasePath() would not find again stays as it is, and so does every path while no cover directory is set.
[[nodiscard]] QString StripBaseDirectory(const QString& path, const QString& reference);

/// One entry of a file dialog's list of types.
struct FileFilter {
    QString description;
    QStringList patterns; ///< Such as "*.fxs".

    /// Whether a pattern matches the name, ignoring case. "*.*" matches every name.
    bool Matches(const QString& fileName) const;
};

/// The entries of a text such as "Faxes|*.fxs;*.fxr|All Files|*.*||".
std::vector<FileFilter> SplitFilterString(const QString& text);
/// The first entry, counted from 1, that matches the extension (with or without its dot); 1 when none does.
int FindFilterIndex(const std::vector<FileFilter>& filters, const QString& extension);

} // namespace kvx
