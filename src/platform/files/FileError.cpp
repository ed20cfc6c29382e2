/*
 * Folds the system's error numbers into fewer causes; a number that is not listed, 0 included,
 * gives Generic, so the result is never None.
 */
#include "platform/files/FileError.h"

#include <cerrno>

namespace kvx {

FileError FileErrorFromErrno(int number)
{
    switch (number) {
    case ENOENT:
        return FileError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return FileError::BadPath;
    case EMFILE:
    case ENFILE:
        return FileError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    // CFile opens CreateNew with O_EXCL, so a name already taken ends up as AccessDenied.
    case EEXIST:
        return FileError::AccessDenied;
    case EBADF:
        return FileError::InvalidFile;
    case ESPIPE:
        return FileError::BadSeek;
    case EIO:
        return FileError::HardIO;
    case EBUSY:
    case ETXTBSY:
        return FileError::SharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull;
    default:
        return FileError::Generic;
    }
}

} // namespace kvx
