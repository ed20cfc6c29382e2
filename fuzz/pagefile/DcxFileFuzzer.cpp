#include <kvxview/DcxConversion.h>

#include "pagefile/pcx/DCXFile.h"
#include "platform/files/Paths.h"
#include "platform/files/TempFolder.h"
#include "support/TempFile.h"
#include "tests/support/PagePixels.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <tuple>

namespace {

using namespace kvx;

constexpr int PagesTried = 3;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

/// Points the table at PCX headers that the loader accepts, spread over the bytes, which chance would seldom find.
void MendTable(Bytes& bytes, int pages)
{
    bytes.insert(bytes.begin(), DcxTable::Size, 0);
    DcxTable table;
    const std::size_t step = std::max<std::size_t>((bytes.size() - DcxTable::Size) / pages, PcxHeader::Size);
    for (std::size_t offset = DcxTable::Size; offset + PcxHeader::Size <= bytes.size() && pages-- > 0; offset += step) {
        PcxHeader header;
        header.SetWidth(FaxWidth);
        header.SetLines(bytes[offset] + 1);
        const Bytes head = header.ToBytes();
        std::ranges::copy(head, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        table.offsets.push_back(static_cast<std::uint32_t>(offset));
    }
    const Bytes head = table.ToBytes();
    std::ranges::copy(head, bytes.begin());
}

std::vector<std::optional<test::PagePixels>> LoadPages(DCXFile& file, CBlockList& pool)
{
    std::vector<std::optional<test::PagePixels>> pages(PagesTried);
    for (int index = 0; index < PagesTried; ++index) {
        file.SetCurrentPage(index);
        CDLImageList image;
        CodingMode coding{};
        if (file.LoadPage(pool, image, coding) == PageResult::Ok)
            pages[index] = test::PagePixels::Of(image);
    }
    return pages;
}

/// A page that loads converts to the same native page, and one that does not converts to none or to one that loads.
void ConvertPage(const QString& dcxPath, int index, const std::optional<test::PagePixels>& loaded)
{
    const int descriptor = ::open(PathToNative(dcxPath).constData(), O_RDONLY | O_CLOEXEC);
    Require(descriptor >= 0);
    const TempFile native(CreateTempFile("fuzz", ".fxs"));
    const bool converted = KVXVIEWConvertDCXtoFXS(descriptor, PathToNative(native.Path()).constData(), index + 1, 0);
    ::close(descriptor);
    if (!converted)
        return;
    CBlockList pool;
    CDLImageList image;
    CodingMode coding{};
    Require(FXFile(native.Path()).LoadPage(pool, image, coding) == PageResult::Ok);
    Require(!loaded || test::PagePixels::Of(image) == *loaded);
}

} // namespace

// Takes any bytes for a DCX file, or for pages behind a table that leads to them. A page converts to a native one as it
// loads, and saving a page that loads may change no other page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int pages = data[0] % 4;
    const int index = data[0] / 4 % PagesTried;
    Bytes bytes(data + 1, data + size);
    if (pages > 0)
        MendTable(bytes, pages);
    const TempFile dcx(CreateTempFile("fuzz", ".dcx"));
    Require(WriteWholeFile(dcx.Path(), bytes));

    CBlockList pool;
    DCXFile file(dcx.Path());
    Require(file.GetPageCount() >= 1 && file.GetPageCount() <= DcxTable::MaxPages);
    const auto before = LoadPages(file, pool);
    ConvertPage(dcx.Path(), index, before[index]);
    if (!before[index])
        return 0;
    file.SetCurrentPage(index);
    std::ignore = file.SavePageViaTemp({before[index]->ToBands(pool)});
    const auto after = LoadPages(file, pool);
    for (int page = 0; page < PagesTried; ++page)
        Require(!before[page] || after[page] == before[page]);
    return 0;
}
