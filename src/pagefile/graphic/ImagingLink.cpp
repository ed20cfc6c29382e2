/*
 * Turns the bytes of a graphic file into a picture and remembers results while at least one user
 * is connected. OpenImage() looks in the cache, otherwise tries the fax page formats and PCX, and
 * then falls back to the general picture decoder. Open() and Close() count the users, and a mutex
 * guards the count and the cache.
 */
#include "pagefile/graphic/ImagingLink.h"

#include "pagefile/FileKind.h"
#include "pagefile/graphic/PcxPicture.h"
#include "pagefile/native/FXFile.h"
#include "platform/gdi/Bitmap.h"
#include "platform/memory/ByteReader.h"
#include "support/TempFile.h"

#include <algorithm>

namespace kvx {

CImagingLink g_ImagingLink;

namespace {

PictureFormat PcxFormat()
{
    return {"PCX", {"pcx"}};
}

PictureFormat DcxFormat()
{
    return {"DCX", {"dcx"}};
}

PictureFormat NativeFormat()
{
    return {"Kelvox", {"fxs", "fxd", "fxr"}};
}

/// A DCX file begins with its mark and the offsets of its pages, each of which is a PCX image.
QImage DecodeFirstDcxPage(ByteSpan bytes)
{
    ByteReader reader(bytes);
    reader.Skip(sizeof(std::uint32_t));
    // The first offset follows the mark. Everything from there to the end is handed on, later
    // pages included.
    reader.Seek(reader.U32());
    return DecodePcxPicture(reader.Take(reader.Remaining()));
}

/// Works on a copy, which also keeps a file of the older form from being converted just by being shown.
QImage DecodeFirstNativePage(ByteSpan bytes)
{
    const TempFile copy = TempFile::Create();
    if (!copy.Write(bytes))
        return {};

    CBlockList pool;
    CDLImageList page;
    CodingMode coding{};
    // The size is checked before CopyArea(), so that an oversized page is not expanded into a
    // bitmap.
    if (FXFile(copy.Path()).LoadPage(pool, page, coding) != PageResult::Ok ||
        !IsPictureSizeAllowed({page.GetWidth(), page.GetHeight()}))
        return {};
    return page.CopyArea(page.GetBounds()).ToImage();
}

Picture DecodePageFormat(ByteSpan bytes)
{
    switch (FileKindOf(bytes)) {
    case FileKind::Native:
    case FileKind::NativeMultiPage:
        return {DecodeFirstNativePage(bytes), NativeFormat()};
    case FileKind::Dcx:
        return {DecodeFirstDcxPage(bytes), DcxFormat()};
    default:
        // Other kinds are tried as PCX too; a null image sends Decode() on to the general decoder.
        return {DecodePcxPicture(bytes), PcxFormat()};
    }
}

Picture Decode(ByteSpan bytes)
{
    Picture page = DecodePageFormat(bytes);
    return page.image.isNull() ? DecodePicture(bytes) : std::move(page);
}

} // namespace

void CImagingLink::Open()
{
    const std::scoped_lock lock(m_mutex);
    ++m_count;
}

void CImagingLink::Close()
{
    const std::scoped_lock lock(m_mutex);
    // A Close() without a matching Open() is ignored, and the count never falls below 0.
    if (m_count > 0 && --m_count == 0)
        m_decoded.clear();
}

bool CImagingLink::IsConnected() const
{
    const std::scoped_lock lock(m_mutex);
    return m_count > 0;
}

QString CImagingLink::GetFileFilter()
{
    std::vector<PictureFormat> formats = InstalledPictureFormats();
    // An installed PCX format would otherwise be listed twice, next to the one added below.
    std::erase_if(formats, [](const PictureFormat& format) { return format.name == PcxFormat().name; });
    formats.insert(formats.end(), {PcxFormat(), DcxFormat(), NativeFormat()});
    std::ranges::sort(formats, {}, &PictureFormat::name);

    QStringList allPatterns;
    QString entries;
    for (const PictureFormat& format : formats) {
        const QString patterns = "*." + format.extensions.join(";*.");
        allPatterns.append(patterns);
        // PCX, for example, becomes "PCX Files (*.pcx)|*.PCX|".
        entries += QString("%1 Files (%2)|%3|").arg(format.name, patterns, patterns.toUpper());
    }
    return "All Graphics|" + allPatterns.join(';') + '|' + entries + '|';
}

Picture CImagingLink::OpenImage(ByteSpan bytes)
{
    const QByteArray key = AsChars(bytes).toByteArray();
    std::unique_lock lock(m_mutex);
    // Copied under the lock, since another thread could evict the entry once the lock is released.
    if (const Picture* known = m_decoded.object(key))
        return *known;
    // Decoding runs unlocked so that other threads need not wait. Two of them may decode the same
    // bytes; the later insert then replaces the earlier one.
    lock.unlock();

    Picture picture = Decode(bytes);

    lock.lock();
    // Tested after locking again, because the last Close() may have come during decoding. The
    // cache owns the new object and may delete it at once if it is too large, so the local picture
    // is returned.
    if (m_count > 0)
        m_decoded.insert(key, new Picture(picture), key.size() + picture.image.sizeInBytes());
    return picture;
}

std::optional<Bytes> ReadGraphicFile(const QString& path)
{
    return ReadWholeFile(path, MaxPictureBytes);
}

} // namespace kvx
