#pragma once

#include "faxcodec/CodingMode.h"
#include "pagefile/PageResult.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "platform/files/SafeFile.h"
#include "platform/files/TempFolder.h"
#include "support/TempFile.h"
#include "tests/support/PagePixels.h"

#include <cstdlib>
#include <functional>

namespace kvx::fuzz {

inline void Require(bool holds)
{
    if (!holds)
        std::abort();
}

/// Writes the bytes as a file of that class and, if a page of it loads and `holds` for it, saves the page and requires
/// that it loads again as it was.
template <class File>
void RequireRoundTrip(const Bytes& bytes, const char* suffix,
                      const std::function<bool(File&, const CDLImageList&)>& holds = {})
{
    const TempFile path(CreateTempFile("fuzz", suffix));
    Require(WriteWholeFile(path.Path(), bytes));

    CBlockList pool;
    File file(path.Path());
    CDLImageList image;
    CodingMode coding{};
    if (file.LoadPage(pool, image, coding) != PageResult::Ok)
        return;
    Require(!holds || holds(file, image));
    const test::PagePixels before = test::PagePixels::Of(image);
    Require(file.SavePageViaTemp({image}) == PageResult::Ok);
    CDLImageList again;
    Require(file.LoadPage(pool, again, coding) == PageResult::Ok && test::PagePixels::Of(again) == before);
}

} // namespace kvx::fuzz
