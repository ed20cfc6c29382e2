/*
 * Opens the file, reads the current page's header and decodes the page into an image.
 * OpenNativePage() finds out whether the header is native, and has a file of the older form
 * converted before it tries once more. It leaves the file open for its callers, whereas LoadPage()
 * closes it on success and failure alike.
 */
#include "pagefile/native/FXFile.h"

#include "pagefile/coding/PageCoding.h"
#include "pagefile/older/OlderFaxFile.h"

namespace kvx {

PageResult FXFile::OpenNativePage()
{
    const auto open = [this] {
        if (!Open())
            return PageResult::OpenFailed;
        if (!FXFile::ReadPageHeader())
            return PageResult::ReadFailed;
        if (m_pageHeader.IsValid())
            return PageResult::Ok;
        switch (FileKindOf(m_pageHeader.GetBytes())) {
        case FileKind::EncodedBft:
            return PageResult::EncodedBft;
        case FileKind::Pcx:
            return PageResult::InvalidData;
        default:
            return PageResult::NotNative;
        }
    };

    PageResult result = open();
    // A short page in the older form is smaller than a native header.
    const bool mayBeOlder = result == PageResult::NotNative || result == PageResult::ReadFailed;
    // The kind is taken from the start of the file, because m_pageHeader may be a later page's or
    // may not have been read. If the conversion fails, the first result stands.
    if (mayBeOlder && FXFile::GetFileKind() == FileKind::Unknown &&
        ConvertOlderFaxFile(GetFileName(), true) == PageResult::Ok)
        result = open();
    return result;
}

PageResult FXFile::LoadPage(CBlockList& pool, CDLImageList& image, CodingMode& codingMode)
{
    // The caller gets this value when the page fails before its own mode is known.
    codingMode = CodingMode::Group3;
    const auto decode = [&] {
        if (m_pageHeader.GetWidth() == 0)
            return PageResult::InvalidWidth;
        if (m_pageHeader.GetDataLength() == 0)
            return PageResult::NoData;
        codingMode = m_pageHeader.GetCodingMode();
        const CodedFormat format{codingMode, m_pageHeader.GetWidth(), 0, m_pageHeader.GetFine() == 0};
        return DecodePage(*this, format, m_pageHeader.GetDataLength(), pool, image);
    };

    PageResult result = OpenNativePage();
    if (result == PageResult::Ok)
        result = decode();
    // The decoded height replaces the line count in memory only; the file keeps its own.
    if (result == PageResult::Ok)
        m_pageHeader.SetLines(image.GetHeight());
    Close();
    return result;
}

} // namespace kvx
