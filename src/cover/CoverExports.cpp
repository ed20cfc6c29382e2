// The host's cover services that need no window of the module.

#include "cover/CoverRasterizer.h"
#include "cover/CoverServices.h"
#include "platform/files/Paths.h"
#include "platform/memory/Windows1252.h"

#include <kvxview/Cover.h>

#include <cstring>

using namespace kvx;

namespace {

QString HostPath(const char* path)
{
    return path ? PathFromNative(path) : QString();
}

} // namespace

int FillFieldsInCover(const char* coverPath)
{
    return CountCoverFields(HostPath(coverPath));
}

// On FALSE none of the host's variables is written. Each of the three may be null when the host
// does not want it.
BOOL GetFirstFillableFieldAttribs(const char* coverPath, KvxRect* rect, KvxLogFont* font, char* text)
{
    const std::optional<FirstFieldAttributes> first = DescribeFirstField(HostPath(coverPath));
    if (!first)
        return FALSE;
    if (rect)
        *rect = first->rect;
    if (font)
        *font = first->font;
    // An empty text leaves the host's buffer as it was. Otherwise the terminator goes behind the
    // converted bytes: "Name" takes five.
    if (text && !first->text.isEmpty()) {
        const Bytes bytes = ToWindows1252(first->text);
        std::memcpy(text, bytes.data(), bytes.size());
        text[bytes.size()] = '\0';
    }
    return TRUE;
}

int CoverFillInvisible(const char* coverPath, const char* inputDataPath, const char* outputDataPath,
                       BOOL* hasFieldTokens, const KvxTokenEntry* table, const char* firstFieldText)
{
    // Must outlive the call below, as the fill holds only a pointer to it. A null table from the
    // host is passed on as null, not as a table without entries.
    const CTokenTable tokens = CTokenTable::FromHost(table);
    InvisibleFill fill{
        .coverPath = HostPath(coverPath),
        .inputDataPath = HostPath(inputDataPath),
        .outputDataPath = HostPath(outputDataPath),
        .table = table ? &tokens : nullptr,
    };
    if (firstFieldText)
        fill.firstFieldText = FromWindows1252(AsBytes(firstFieldText));
    const bool hasTokens = FillCoverInvisibly(fill);
    if (hasFieldTokens)
        *hasFieldTokens = hasTokens ? TRUE : FALSE;
    // The result does not depend on the fill; the token flag carries its answer.
    return 0;
}

BOOL rasterize_cover(HWND, const char* dataPath, const char* faxPath, DWORD, const KvxTokenEntry* table)
{
    const CTokenTable tokens = CTokenTable::FromHost(table);
    // A failure of any cause reaches the host as the same FALSE.
    return RasterizeCover(HostPath(dataPath), HostPath(faxPath), table ? &tokens : nullptr) ? TRUE : FALSE;
}
