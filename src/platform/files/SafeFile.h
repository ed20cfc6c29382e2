#pragma once

#include "platform/files/File.h"

#include <QByteArray>

namespace kvx {

/// The one way to make or change a user's file: write beside it, flush, rename over it.
///
/// Between Begin() and Commit() this is an ordinary file, open for reading and writing. Until Commit() succeeds the
/// target is untouched, and without it nothing is left behind. The target keeps its permissions, and a symbolic link
/// stays a link to the new bytes.
class SafeFile : public CFile {
public:
    SafeFile() = default;
    ~SafeFile() override;

    /// Starts an empty file that is to become `target` (see ResolveTargetPath()). Fails when the target is read-only or
    /// not a regular file.
    [[nodiscard]] bool Begin(const QString& target);
    /// Starts from a copy of the existing `target`, positioned at its start: for changing a few of its bytes.
    [[nodiscard]] bool BeginWithCopy(const QString& target);
    /// Puts the file in place and closes it. Fails when any write has failed, whether or not the writer noticed.
    [[nodiscard]] bool Commit();

protected:
    /// Closes the file and deletes the draft, if there is one.
    void Discard();

    using CFile::Attach;
    using CFile::Close;
    using CFile::Open;

private:
    bool CreateDraft(unsigned permissions);

    QByteArray m_target;
    QByteArray m_draft;
};

/// Makes `bytes` the contents of the file at `path`, through a SafeFile.
[[nodiscard]] bool WriteWholeFile(const QString& path, ByteSpan bytes);

} // namespace kvx
