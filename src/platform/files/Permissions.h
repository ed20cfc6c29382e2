#pragma once

#include <sys/stat.h>

namespace kvx {

/// What a new file gets, less the user's umask.
constexpr mode_t NewFilePermissions = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

/// Whether nobody may write the file. The mark is honoured even for a user whom the system would let through.
inline bool IsMarkedReadOnly(const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace kvx
