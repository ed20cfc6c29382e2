/*
 * Ties a path and a current page to the safe replacement of files. Open() reads the file itself,
 * while Create() and OpenForUpdate() start a replacement that only Commit() puts in place. Each of
 * the three first closes what was open and, on success, forgets the page offset and the loaded
 * header, so a caller that still needs the offset must set it again.
 */
#include "pagefile/BaseFile.h"

#include "platform/files/Paths.h"

namespace kvx {

CBaseFile::CBaseFile(int descriptor)
{
    CFile::Attach(descriptor);
}

void CBaseFile::Reset()
{
    Close();
    m_path.clear();
    m_errorCode = FileErrorCode::None;
    SetCurrentPage(0);
}

void CBaseFile::SetFileName(const QString& path)
{
    m_path = path;
    // The page number stays; the offset and the header go, because they belonged to the file at
    // the old path.
    ForgetPage();
}

void CBaseFile::SetCurrentPage(int page)
{
    m_currentPage = page;
    ForgetPage();
}

void CBaseFile::ForgetPage()
{
    m_pageOffset = 0;
    m_headerLoaded = false;
}

bool CBaseFile::Open()
{
    Close();
    const QString found = ResolvePath(m_path);
    if (!CFile::Open(found, FileMode::Read))
        return SetError(FileErrorCode::OpenFailed);
    // A replacement must take the name that the file really has, however the path was spelt.
    m_path = found;
    ForgetPage();
    return true;
}

bool CBaseFile::Create()
{
    Close();
    if (!Begin(m_path))
        return SetError(FileErrorCode::CreateFailed);
    ForgetPage();
    return true;
}

bool CBaseFile::OpenForUpdate()
{
    Close();
    if (!BeginWithCopy(m_path))
        return SetError(FileErrorCode::OpenFailed);
    ForgetPage();
    return true;
}

bool CBaseFile::Commit()
{
    return SafeFile::Commit() || SetError(FileErrorCode::WriteFailed);
}

void CBaseFile::Close()
{
    Discard();
}

void CBaseFile::RemoveFile()
{
    Close();
    kvx::RemoveFile(m_path);
}

bool CBaseFile::SafeSeek(std::int64_t position)
{
    if (!IsOpen())
        return SetError(FileErrorCode::NotOpen);
    return Seek(position) || SetError(FileErrorCode::SeekFailed);
}

bool CBaseFile::SafeWrite(ByteSpan bytes)
{
    if (!IsOpen())
        return SetError(FileErrorCode::NotOpen);
    return Write(bytes) || SetError(FileErrorCode::WriteFailed);
}

bool CBaseFile::SafeRead(MutableByteSpan target)
{
    return IsOpen() ? ReadExact(target) : SetError(FileErrorCode::NotOpen);
}

bool CBaseFile::SetError(FileErrorCode code)
{
    // The code outlasts later successes: only Reset() sets it back to None.
    m_errorCode = code;
    return false;
}

bool CBaseFile::EnsurePageHeader()
{
    if (m_headerLoaded)
        return true;
    // Opening clears the loaded flag, so it has to come before the read. Closing does not clear
    // it: once ReadPageHeader() has called SetHeaderLoaded(), later queries need no file.
    const ScopedOpen open(*this);
    return open && ReadPageHeader();
}

bool CBaseFile::ReadHeaderAt(std::int64_t offset, MutableByteSpan header)
{
    return SafeSeek(offset) && (ReadExact(header) || SetError(FileErrorCode::HeaderReadFailed));
}

PageResult CBaseFile::WriteReplacement(const QString& target, const std::function<PageResult(CFile&)>& write)
{
    // A separate object, so that this one's page offset and loaded flag stay as they are. It ends
    // with this call, which is why Fail() takes over its system error.
    SafeFile replacement;
    if (!replacement.Begin(target)) {
        Fail(replacement.GetError());
        SetError(FileErrorCode::CreateFailed);
        return PageResult::SaveCreateFailed;
    }

    PageResult result = write(replacement);
    if (result == PageResult::Ok && !replacement.Commit())
        result = PageResult::WriteFailed;
    // A failed write and a failed commit both end here. Other results, such as NothingToDo, pass
    // through without an error code.
    if (result == PageResult::WriteFailed) {
        Fail(replacement.GetError());
        SetError(FileErrorCode::WriteFailed);
    }
    return result;
}

} // namespace kvx
