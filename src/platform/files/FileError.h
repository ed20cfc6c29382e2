#pragma once

namespace kvx {

/// Why a file operation failed.
enum class FileError {
    None = 0,
    Generic = 1,
    FileNotFound = 2,
    BadPath = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidFile = 6, ///< Not open, or not open for this.
    DirectoryFull = 8,
    BadSeek = 9,
    HardIO = 10,
    SharingViolation = 11,
    LockViolation = 12,
    DiskFull = 13,
    EndOfFile = 14,
};

/// The cause that the system's error number stands for.
FileError FileErrorFromErrno(int number);

} // namespace kvx
