#include "pagefile/icons/FileIcons.h"
#include "pagefile/native/FXFile.h"
#include "platform/files/TempFolder.h"
#include "platform/gdi/DC.h"
#include "support/TempFile.h"
#include "tests/support/PagePixels.h"

#include <cstdlib>
#include <tuple>

namespace {

using namespace kvx;

constexpr int PagesTried = 3;
constexpr int LargestPageSaved = 1 << 22;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

/// Makes the bytes a chain of pages with headers that lead on, which chance alone would seldom find.
void MendChain(Bytes& bytes)
{
    for (std::int64_t start = 0; start + CFaxPageHeader::Size <= std::ssize(bytes);) {
        const auto place = MutableByteSpan(bytes).subspan(start).first<CFaxPageHeader::Size>();
        place[0] = 0x0B;
        place[1] = 0x23;
        CFaxPageHeader header;
        header.SetBytes(place);
        header.SetWidth(header.GetWidth() % 4096);
        header.SetDataOffset(start + CFaxPageHeader::Size);
        header.SetDataLength(header.GetDataLength() % 256);
        header.SetAnnotationInfo(header.GetAnnotationCount(), header.GetAnnotationOffset() % 1024,
                                 header.GetAnnotationLength() % 32);
        std::ranges::copy(header.GetBytes(), place.begin());
        start = header.GetNextPageOffset();
    }
}

/// What each of the first pages shows; nothing for one that does not load or is very large.
std::vector<std::optional<test::PagePixels>> LoadPages(FXFile& file, CBlockList& pool)
{
    std::vector<std::optional<test::PagePixels>> pages(PagesTried);
    for (int index = 0; index < PagesTried; ++index) {
        file.SetCurrentPage(index);
        CDLImageList image;
        CodingMode coding{};
        if (file.LoadPage(pool, image, coding) == PageResult::Ok &&
            std::int64_t{image.GetWidth()} * image.GetHeight() <= LargestPageSaved)
            pages[index] = test::PagePixels::Of(image);
    }
    return pages;
}

} // namespace

// Takes any bytes for a native or an older fax file, loads its pages, draws its icon and changes it. Beyond not
// crashing, no change may alter what a page shows in a file whose headers lead from each page to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int form = data[0] % 3;
    const int change = data[1] % 5;
    const int index = data[1] / 5 % PagesTried;
    Bytes bytes(data + 2, data + size);
    if (form == 1)
        MendChain(bytes);
    if (form == 2)
        bytes.insert(bytes.begin(), {'K', 'E', 'L', 'V', 'O', 'X'});

    const TempFile fax(CreateTempFile("fuzz", ".fxs"));
    CFile writer;
    Require(writer.Open(fax.Path(), FileMode::Create) && writer.Write(bytes) && writer.Close());

    CBlockList pool;
    FXFile file(fax.Path());
    Require(file.GetPageCount() >= 1);
    const auto before = LoadPages(file, pool);
    CBitmap list = CBitmap::Colored({120, 200});
    CDC dc(list);
    DrawPageIcon(dc, file, {0, 0, 120, 200}, true);
    file.SetCurrentPage(index);
    std::ignore = file.GetPageIcon();
    std::ignore = file.GetFileDescription();

    if (change == 0)
        std::ignore = file.AppendPageIcon();
    else if (change == 1)
        std::ignore = file.RemoveAnnotations();
    else if (change == 2)
        std::ignore = file.ToGroup4();
    else if (change == 3)
        std::ignore = file.ToGroup3();
    else if (before[index])
        std::ignore = file.ReplacePageViaTemp({before[index]->ToBands(pool)});

    const auto after = LoadPages(file, pool);
    for (int page = 0; page < PagesTried; ++page)
        Require(form == 0 || !before[page] || after[page] == before[page]);
    return 0;
}
