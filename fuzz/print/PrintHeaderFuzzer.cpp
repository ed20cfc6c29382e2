#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/GlobalBlock.h"
#include "print/HeaderBand.h"
#include "print/host/HostPrintHandler.h"
#include "support/RecordList.h"

#include <kvxview/Print.h>

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

using namespace kvx;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

/// What the system's own libraries leak is no finding; LeakSanitizer asks the program for it.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    // Qt's font fallback leaves fontconfig's match patterns unfreed, one for each face that it had to stand in for.
    // Their stacks end in fontconfig, which keeps no frame pointers, so the library is all that names them.
    return "leak:libfontconfig.so\n";
}

// Takes any bytes for a host's print header: two for its point size, one each for the lengths of its face and its
// title, those texts, written into their fields without a zero when they fill them, and after them the bytes of its
// record list. Reading keeps each text within its field and gives one group for each record that can be read; every
// group's band is built, measured and drawn as a host job's sheet does it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication application(argc, argv);

    ByteReader reader({data, size});
    PrintHeader header{};
    header.nPointSize = reader.I16();
    const std::size_t faceSize = reader.U8() % (KVX_PRINT_HEADER_FACE_SIZE + 1);
    const std::size_t titleSize = reader.U8();
    const ByteSpan face = reader.Take(std::min(faceSize, reader.Remaining()));
    const ByteSpan title = reader.Take(std::min(titleSize, reader.Remaining()));
    std::memcpy(header.szFaceName, face.data(), face.size());
    std::memcpy(header.szTitle, title.data(), title.size());
    const ByteSpan list = reader.Take(reader.Remaining());
    header.hRecords = list.empty() ? 0 : MakeGlobalBlock(list);

    const std::optional<HostPrintHeader> read = ReadPrintHeader(&header);
    Require(read && read->faceName.size() < KVX_PRINT_HEADER_FACE_SIZE &&
            read->title.size() < KVX_PRINT_HEADER_TITLE_SIZE);
    Require(read->groups.size() == ReadRecordList(header.hRecords).value_or(ListRecords{}).size());

    CBitmap sheet = CBitmap::Mono({1700, 600});
    CDC dc(sheet);
    CHostPrintHandler handler;
    for (int group = 0; group <= static_cast<int>(std::min<std::size_t>(read->groups.size(), 3)); ++group) {
        handler.SelectHeaderGroup(read, group);
        if (!handler.BuildHeaderBand(&dc))
            continue;
        Require(handler.m_pHeaderBand->GetHeight(dc) >= 0);
        (void)handler.m_pHeaderBand->Draw(dc, {0, 0, sheet.Width(), sheet.Height()});
    }
    PEHandle_Delete(header.hRecords);
    return 0;
}
