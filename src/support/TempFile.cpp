/*
 * Creates, replaces, writes and deletes temporary files, with an empty path standing for no file.
 */
#include "support/TempFile.h"

#include "platform/files/File.h"
#include "platform/files/Paths.h"
#include "platform/files/TempFolder.h"
#include "res/Strings.h"

namespace kvx {

QString MakeTempFileName()
{
    return CreateTempFile(Str::TempFilePrefix, QStringLiteral(".tmp"));
}

TempFile& TempFile::operator=(TempFile&& other) noexcept
{
    // The old path moves into `replaced`, whose destructor deletes that file. On self-assignment
    // Release() empties m_path first, so nothing is deleted.
    const TempFile replaced(std::exchange(m_path, other.Release()));
    return *this;
}

TempFile::~TempFile()
{
    if (!m_path.isEmpty())
        RemoveFile(m_path);
}

bool TempFile::Write(ByteSpan bytes) const
{
    CFile file;
    return file.Open(m_path, FileMode::Create) && file.Write(bytes) && file.Close();
}

} // namespace kvx
