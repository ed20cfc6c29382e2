/*
 * Tells a file's kind from its first bytes: fixed signatures are tried first, and only a start
 * that matches none is checked as a native header, whose page count then picks between the two
 * native kinds.
 */
#include "pagefile/FileKind.h"

#include "pagefile/native/FXFile.h"

#include <string_view>

namespace kvx {

namespace {

using namespace std::string_view_literals;

struct Signature {
    std::string_view bytes;
    FileKind kind;
};

// The sv suffix keeps the zero bytes: as a plain C string, the first signature would end before
// its first byte.
constexpr Signature ForeignSignatures[] = {
    {"\x00\x14\x83\x32\x00"sv, FileKind::EncodedBft},
    {"\x0A"sv, FileKind::Pcx},
    {"\xB1\x68\xDE"sv, FileKind::Dcx},
    {"BM"sv, FileKind::Bmp},
    {"II\x2A\x00"sv, FileKind::Tiff},
    {"\x0C\xBD"sv, FileKind::Cover},
};

} // namespace

FileKind FileKindOf(ByteSpan start)
{
    // Applies to the foreign kinds too: a shorter start is Unknown even if its signature fits.
    if (start.size() < CFaxPageHeader::Size)
        return FileKind::Unknown;
    for (const Signature& signature : ForeignSignatures) {
        if (AsChars(start).startsWith(QByteArrayView(signature.bytes)))
            return signature.kind;
    }
    CFaxPageHeader header;
    header.SetBytes(start.first<CFaxPageHeader::Size>());
    if (!header.IsValid())
        return FileKind::Unknown;
    return header.GetPageCount() > 1 ? FileKind::NativeMultiPage : FileKind::Native;
}

FileKind GetFileKind(const QString& path)
{
    const FileKind kind = FXFile(path).GetFileKind();
    return kind == FileKind::Cover ? FileKind::Unknown : kind;
}

} // namespace kvx
