#pragma once

#include "platform/files/FileError.h"
#include "res/StringId.h"

#include <QString>

namespace kvx {

/// The cause of a file's failure, as the user is told it.
StringId FileErrorText(FileError cause);

/// The message, and below that the cause: what a document tells of a file that failed.
QString FileErrorMessageText(StringId message, FileError cause);

} // namespace kvx
