#pragma once

#include <QString>

#include <cerrno>

namespace kvx::test {

/// A refused close has closed the file all the same, as the system does.
enum class FileOperation { Write, Flush, Rename, Close };

/// While it lives, makes the system refuse an operation on regular files, as a full disk would. One at a time.
///
/// To try every point of failure, count `nth` up from 1 until Triggered() is false.
class FileFault {
public:
    static constexpr int Every = 0;

    /// Fails the `nth` such operation from now, counted from 1, or every one, with `error` (EINTR: as a signal that
    /// came in does, so that the next try goes through).
    explicit FileFault(FileOperation operation, int nth = Every, int error = ENOSPC);
    ~FileFault();
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    /// Whether an operation has been refused.
    bool Triggered() const;
    /// How many such operations have been asked for since then, the refused one included.
    int Calls() const;
};

/// While it lives, `folder` refuses to make, rename or remove a file in it, as a read-only folder does, even to root.
/// Files already there can still be read and written. One at a time.
///
/// The folder's mode is really made read-only for the while too, which is what stops a user who is not root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString m_folder;
    int m_permissions;
};

/// Makes this process die by SIGKILL at its `nth` write, flush or rename of a regular file from now, counted from 1.
/// A write that it dies in puts half its bytes down first. For a child process: see KilledWrites.h.
void DieAtFileOperation(int nth);

} // namespace kvx::test
