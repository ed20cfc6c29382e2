#pragma once

#include "faxcodec/CodingMode.h"
#include "pagefile/FileKind.h"
#include "pagefile/PageResult.h"
#include "platform/files/SafeFile.h"

#include <QString>

#include <functional>
#include <optional>

namespace kvx {

/// The step at which a file object last failed. CFile::GetError() has the system's cause.
enum class FileErrorCode {
    None = 0,
    CreateFailed = 1,
    OpenFailed = 2,
    WriteFailed = 3,
    HeaderReadFailed = 4,
    NotOpen = 6,
    SeekFailed = 7,
};

/// The base of every file class: a path, the current page in it, and what can be asked about that page.
///
/// The object is closed between operations. It never writes into the file at its path: Create() and OpenForUpdate()
/// start a replacement beside it, Commit() puts that in place, and Close() without Commit() throws it away.
class CBaseFile : public SafeFile {
public:
    CBaseFile() = default;
    /// Opens nothing.
    explicit CBaseFile(QString path) : m_path(std::move(path)) {}
    /// Works on the host's open descriptor, which stays open.
    explicit CBaseFile(int descriptor);

    /// Closes the file and forgets its path and page.
    virtual void Reset();

    [[nodiscard]] const QString& GetFileName() const { return m_path; }
    void SetFileName(const QString& path);
    [[nodiscard]] FileErrorCode GetErrorCode() const { return m_errorCode; }

    // Opening and closing

    /// Opens the file for reading.
    [[nodiscard]] bool Open();
    /// Starts an empty replacement.
    [[nodiscard]] bool Create();
    /// Starts a replacement that is a copy of the file.
    [[nodiscard]] bool OpenForUpdate();
    /// Puts the replacement in place and closes it. Fails, leaving the old file, when any write to it has failed.
    [[nodiscard]] bool Commit();
    void Close();
    /// Closes and deletes the file.
    void RemoveFile();

    // These record their failure in the error code.

    [[nodiscard]] bool SafeSeek(std::int64_t position);
    [[nodiscard]] bool SafeWrite(ByteSpan bytes);
    /// Fills all of `target` or fails.
    [[nodiscard]] bool SafeRead(MutableByteSpan target);

    // The current page

    /// Counted from 0.
    [[nodiscard]] int GetCurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int page);
    /// Where the current page's header lies; 0 until it has been found. Another object may change the file while this
    /// one is closed, so the offset is forgotten whenever the file is opened.
    [[nodiscard]] std::int64_t GetPageOffset() const { return m_pageOffset; }
    void SetPageOffset(std::int64_t offset) { m_pageOffset = offset; }

    /// Loads the current page's header and leaves the file just behind it.
    [[nodiscard]] virtual bool ReadPageHeader() { return false; }
    /// Writes the current page's header and leaves the file just behind it.
    [[nodiscard]] virtual bool WritePageHeader() { return false; }

    // These load the header first when they need it.

    [[nodiscard]] virtual bool HasAnnotations() { return false; }
    [[nodiscard]] virtual std::int64_t GetAnnotationOffset() { return 0; }
    /// The bytes that the records take, as far as they lie in the file.
    [[nodiscard]] virtual std::int64_t GetAnnotationLength() { return 0; }
    [[nodiscard]] virtual int GetAnnotationCount() { return 0; }
    [[nodiscard]] virtual int GetVersionByte() { return 0; }
    [[nodiscard]] virtual CodingMode GetCodingType() { return CodingMode::None; }
    /// 1 for fine resolution, 0 for standard, -1 for a file that holds no image.
    [[nodiscard]] virtual int GetFineResolution() { return -1; }

    // The file as a whole

    [[nodiscard]] virtual bool IsImageFile() const { return false; }
    [[nodiscard]] virtual FileKind GetFileKind() { return FileKind::None; }
    /// Nothing when the file cannot be read or is not of a kind that has one.
    [[nodiscard]] virtual std::optional<QString> GetFileDescription() { return std::nullopt; }

protected:
    /// Records the error code and returns false.
    bool SetError(FileErrorCode code);

    void SetHeaderLoaded() { m_headerLoaded = true; }
    /// Loads the current page's header unless it is loaded, opening the file for the while if it is closed.
    bool EnsurePageHeader();
    /// Seeks to `offset` and fills `header`, with the error code of a header that cannot be read.
    [[nodiscard]] bool ReadHeaderAt(std::int64_t offset, MutableByteSpan header);

    /// Has `write` fill a new file, which takes the place of `target` only when all has gone well. Gives the result of
    /// `write`, SaveCreateFailed or WriteFailed, and records a failure's cause in this object.
    PageResult WriteReplacement(const QString& target, const std::function<PageResult(CFile&)>& write);

private:
    void ForgetPage();

    QString m_path;
    FileErrorCode m_errorCode = FileErrorCode::None;
    int m_currentPage = 0;
    std::int64_t m_pageOffset = 0;
    bool m_headerLoaded = false;
};

/// Keeps a file open for reading while it lives. A file that was open already is left as it is.
class ScopedOpen {
public:
    [[nodiscard]] explicit ScopedOpen(CBaseFile& file) : m_file(file), m_opened(!file.IsOpen() && file.Open()) {}
    ScopedOpen(const ScopedOpen&) = delete;
    ScopedOpen& operator=(const ScopedOpen&) = delete;
    ~ScopedOpen()
    {
        if (m_opened)
            m_file.Close();
    }

    explicit operator bool() const { return m_file.IsOpen(); }

private:
    CBaseFile& m_file;
    bool m_opened;
};

} // namespace kvx
