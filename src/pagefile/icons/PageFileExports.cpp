/*
 * Plain functions for a host program that report on, describe and draw fax and cover files named
 * by a path. Each call builds its own file object, so nothing is remembered between calls. Header
 * queries go through FaxHeaderOf() or CoverHeaderOf(), whose empty result becomes FALSE or 0.
 * Descriptions cross the boundary as Windows-1252 text ending in a zero byte. The drawing calls
 * choose a context in DrawInWindow() and leave the rest to the icon functions.
 */
#include <kvxview/PageFiles.h>

#include "pagefile/coding/CodecStream.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/icons/FileIcons.h"
#include "pagefile/native/FXFile.h"
#include "platform/files/Paths.h"
#include "platform/memory/Windows1252.h"
#include "platform/window/ClientDC.h"
#include "platform/window/WaitCursor.h"
#include "platform/window/Wnd.h"

#include <QPainter>

#include <algorithm>

using namespace kvx;

namespace {

// GiveDescription() is not told the size of the host's buffer, so the public sizes must leave room
// for the longest description and its final zero. A change to either side stops the build here.
static_assert(KVX_FAX_DESCRIPTION_SIZE == CFaxPageHeader::MaxDescriptionLength + 1);
static_assert(KVX_COVER_DESCRIPTION_SIZE == CCoverFileHeader::MaxDescriptionLength + 1);

// Returns a copy of the header, which therefore outlives the file object.
std::optional<CFaxPageHeader> FaxHeaderOf(const char* path)
{
    FXFile file(PathFromNative(path));
    if (!file.Open() || !file.ReadPageHeader() || !file.GetPageHeader().IsValid())
        return std::nullopt;
    return file.GetPageHeader();
}

std::optional<CCoverFileHeader> CoverHeaderOf(const char* path)
{
    CCVPFile file(PathFromNative(path));
    return file.ReadValidHeader() ? std::optional(file.GetHeader()) : std::nullopt;
}

// Packs the height into the high word and the width into the low one. The stored width counts
// bytes, hence the factor 8, and a border adds one pixel on each side. An icon of 12 bytes by 128
// rows with a border gives 130 and 98, thus 0x00820062. 0 means no valid header or no icon.
template <class Header>
DWORD IconSizeWord(const std::optional<Header>& header, bool withBorder)
{
    if (!header || !header->HasIcon())
        return 0;
    const int borders = withBorder ? 2 : 0;
    return static_cast<DWORD>((header->GetIconHeight() + borders) << 16 | (header->GetIconWidth() * 8 + borders));
}

// A null pointer makes an empty view, so it reads as empty text.
QString TextFromHost(const char* text)
{
    return FromWindows1252(AsBytes(QByteArrayView(text)));
}

/// A stored description always fits the buffer that is asked for.
bool GiveDescription(const std::optional<QString>& description, char* buffer)
{
    // On failure the buffer is left untouched, without even a final zero.
    if (!description || !buffer)
        return false;
    *std::ranges::copy(ToWindows1252(*description), buffer).out = '\0';
    return true;
}

/// Runs `draw` on the window: on the image that one of ours keeps, or on any other while it is being painted.
int DrawInWindow(QWidget* window, const std::function<int(CDC&)>& draw)
{
    // The cast gives null for a null window as well, which then falls through to the last case.
    if (auto* ours = qobject_cast<CWnd*>(window)) {
        CClientDC dc(*ours);
        return draw(dc);
    }
    // Qt lets a painter work on a widget only during its paint event, so the state is tested
    // before one is made.
    if (window && window->testAttribute(Qt::WA_WState_InPaintEvent)) {
        QPainter painter(window);
        CDC dc(painter);
        return draw(dc);
    }
    // Without a surface `draw` still runs, because the caller wants the height it returns.
    CDC nowhere;
    return draw(nowhere);
}

} // namespace

BOOL IsValidFXFile(const char* path)
{
    return FaxHeaderOf(path).has_value();
}

BOOL isg4compressed(const char* path)
{
    const std::optional<CFaxPageHeader> header = FaxHeaderOf(path);
    return header && header->IsG4();
}

BOOL JNVGetFaxLineCount(const char* path, int* lineCount)
{
    if (!lineCount)
        return FALSE;
    // The lines are counted from the coded page data, not taken from the header. If any step fails
    // the count stays empty, and the caller gets 0 and FALSE.
    FXFile file(PathFromNative(path));
    std::optional<int> lines;
    if (file.Open() && file.ReadPageHeader() && file.GetPageHeader().IsValid())
        lines = CCodecStream().CountLines(file, {file.GetCodingType(), file.GetWidth()}, file.GetPageDataSize());
    *lineCount = lines.value_or(0);
    return *lineCount > 0;
}

BOOL get_file_description(const char* path, char* description)
{
    return GiveDescription(FXFile(PathFromNative(path)).GetFileDescription(), description);
}

BOOL set_file_description(const char* path, const char* description)
{
    return FXFile(PathFromNative(path)).SetFileDescription(TextFromHost(description));
}

BOOL make_file_icon(const char* path)
{
    const CWaitCursor wait;
    // The result is dropped, so TRUE does not tell whether there is an icon now; a non-zero
    // get_file_icon_size() does.
    static_cast<void>(FXFile(PathFromNative(path)).AppendPageIcon());
    return TRUE;
}

DWORD get_file_icon_size(const char* path, BOOL withBorder)
{
    return IconSizeWord(FaxHeaderOf(path), withBorder);
}

BOOL GetCoverDescription(const char* path, char* description)
{
    return GiveDescription(CCVPFile(PathFromNative(path)).GetFileDescription(), description);
}

BOOL SetCVPDescription(const char* path, const char* description)
{
    return CCVPFile(PathFromNative(path)).SetDescription(TextFromHost(description));
}

BOOL GetCoverAttribs(const char* path, char* description, int* attributeByte, int* hasFillFields)
{
    // Only the header decides the result. Each of the three outputs is optional, and a null
    // pointer just skips it, unlike in GetCVPOleStatus(), where a null `status` fails the call.
    const std::optional<CCoverFileHeader> header = CoverHeaderOf(path);
    if (!header)
        return FALSE;
    GiveDescription(header->GetDescription(), description);
    if (attributeByte)
        *attributeByte = header->GetAttributeByte();
    if (hasFillFields)
        *hasFillFields = header->HasFillFields();
    return TRUE;
}

BOOL GetCVPOleStatus(const char* path, int* status)
{
    const std::optional<CCoverFileHeader> header = CoverHeaderOf(path);
    if (!header || !status)
        return FALSE;
    *status = header->GetOleStatus();
    return TRUE;
}

DWORD get_cover_icon_size(const char* path, BOOL withBorder)
{
    return IconSizeWord(CoverHeaderOf(path), withBorder);
}

int DisplayFileIcon(HWND window, const char* path, int left, int top, int right, int bottom, BOOL showThumbnail)
{
    FXFile file(PathFromNative(path));
    const CRect place{left, top, right, bottom};
    // The lambda can hold references to the locals because DrawInWindow() runs it before
    // returning.
    return DrawInWindow(window, [&](CDC& dc) { return DrawPageIcon(dc, file, place, showThumbnail); });
}

// Here the flag comes before the rectangle, not after it. Both orders are plain integers to the
// compiler, so a mix-up would go unnoticed.
int display_file_icon(HWND window, const char* path, BOOL showThumbnail, int left, int top, int right, int bottom)
{
    return DisplayFileIcon(window, path, left, top, right, bottom, showThumbnail);
}

int DisplayCoverIcon(HWND window, const char* path, int left, int top, int right, int bottom, BOOL showThumbnail)
{
    CCVPFile file(PathFromNative(path));
    const CRect place{left, top, right, bottom};
    return DrawInWindow(window, [&](CDC& dc) { return DrawCoverIcon(dc, file, place, showThumbnail); });
}

// Always asks for the thumbnail, so the text about disabled thumbnails cannot appear.
int display_cover_icon(HWND window, const char* path, int left, int top, int right, int bottom)
{
    return DisplayCoverIcon(window, path, left, top, right, bottom, TRUE);
}
