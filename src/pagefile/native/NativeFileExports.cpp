/*
 * Gives a host program C functions that make, stamp and check page headers in its own 128-byte
 * buffers, and that convert a file between the two codings. Header changes run on a CFaxPageHeader
 * copy that is then written back.
 */
#include <kvxview/FaxCoding.h>
#include <kvxview/FaxHeader.h>

#include "pagefile/native/FXFile.h"
#include "platform/files/Paths.h"
#include "platform/memory/Windows1252.h"

#include <algorithm>

using namespace kvx;

namespace {

static_assert(KVX_FAX_HEADER_SIZE == CFaxPageHeader::Size);

/// Lets `change` work on the host's 128 bytes as a header.
template <class Change>
void ChangeHeader(BYTE* bytes, Change change)
{
    if (!bytes)
        return;
    CFaxPageHeader header;
    header.SetBytes(std::span<const BYTE, CFaxPageHeader::Size>(bytes, CFaxPageHeader::Size));
    change(header);
    std::ranges::copy(header.GetBytes(), bytes);
}

} // namespace

void KVXmakefx3header(BYTE* header, int lines, int width, int fine, DWORD dataLength, const char* description)
{
    if (!header)
        return;
    // Reads at most 79 characters, so a longer text is cut and need not be terminated within them.
    // A null description counts as empty.
    const QByteArrayView text(description, qstrnlen(description, CFaxPageHeader::MaxDescriptionLength));
    const CFaxPageHeader made(lines, width, fine, dataLength, FromWindows1252(AsBytes(text)));
    std::ranges::copy(made.GetBytes(), header);
}

void UpdateHeaderCRC(BYTE* header)
{
    ChangeHeader(header, [](CFaxPageHeader& held) { held.UpdateCRC(); });
}

// Returns 1 in every case. The outcome shows in the buffer: if a check value does not hold, its
// last eight bytes become zeros.
int ValidateHeaderCRC(BYTE* header)
{
    ChangeHeader(header, [](CFaxPageHeader& held) {
        if (!held.HasValidCRC())
            held.ClearCheckFields();
    });
    return 1;
}

int encodeg4(const char* path)
{
    return FXFile(PathFromNative(path)).ToGroup4();
}

int decodeg4(const char* path)
{
    return FXFile(PathFromNative(path)).ToGroup3();
}
