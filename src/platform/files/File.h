#pragma once

#include "platform/files/FileError.h"
#include "platform/memory/Bytes.h"

#include <QString>

#include <optional>

namespace kvx {

enum class FileMode {
    Read,
    Create,    ///< Made or emptied, then read and written. For temporary files.
    CreateNew, ///< As Create, but fails when the name is taken.
};

/// An unbuffered regular file. Nothing throws: a failure is a result, and GetError() has its cause.
class CFile {
public:
    CFile() = default;
    /// Works on a descriptor that stays the caller's: see Attach().
    explicit CFile(int descriptor) { Attach(descriptor); }
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    /// Opens the file that ResolvePath() finds, or creates the one that ResolveTargetPath() names. Closes any other.
    [[nodiscard]] bool Open(const QString& path, FileMode mode = FileMode::Read);
    /// Works on the host's descriptor from its present position. Close() lets go of it and leaves it open.
    void Attach(int descriptor);
    /// False when the system reports, this late, that a write failed. Closing a closed file does nothing.
    bool Close();
    bool IsOpen() const { return m_descriptor >= 0; }

    /// Reads as much as there is, up to the size of `target`, and returns the count.
    [[nodiscard]] std::size_t Read(MutableByteSpan target);
    /// Fills all of `target` or fails.
    [[nodiscard]] bool ReadExact(MutableByteSpan target);
    /// Exactly `count` bytes. The count may be untrusted: nothing is allocated for more than the file holds.
    [[nodiscard]] std::optional<Bytes> ReadBytes(std::int64_t count);
    /// Seek(), then ReadBytes().
    [[nodiscard]] std::optional<Bytes> ReadAt(std::int64_t position, std::int64_t count);

    /// Writes all of `bytes` or fails.
    [[nodiscard]] bool Write(ByteSpan bytes);
    /// Writes the next `count` bytes of `source`; fails when it has fewer.
    [[nodiscard]] bool CopyFrom(CFile& source, std::int64_t count);
    [[nodiscard]] bool SetLength(std::int64_t length);
    /// Waits until what was written is on the disk.
    [[nodiscard]] bool Flush();

    /// Moves to `position`, counted from the start.
    [[nodiscard]] bool Seek(std::int64_t position);
    [[nodiscard]] bool SeekToEnd();
    /// These three give 0 for a closed file.
    std::int64_t GetPosition() const;
    std::int64_t GetLength() const;
    std::int64_t GetRemaining() const;

    /// The cause of the last failure since the file was opened.
    FileError GetError() const { return m_error; }
    /// Whether any write has failed since the file was opened.
    bool HasWriteFailed() const { return m_writeFailed; }

protected:
    /// Takes over a descriptor, to close it in the end.
    void Adopt(int descriptor);
    int Descriptor() const { return m_descriptor; }
    /// Records the cause and returns false.
    bool Fail(FileError cause);

private:
    bool FailWrite(FileError cause);
    bool CheckOpened(FileMode mode);

    int m_descriptor = -1;
    bool m_owned = false;
    bool m_writeFailed = false;
    FileError m_error = FileError::None;
};

/// All the bytes of a file; nothing when it cannot be read or holds more than `maxSize`.
[[nodiscard]] std::optional<Bytes> ReadWholeFile(const QString& path, std::int64_t maxSize = INT32_MAX);

} // namespace kvx
