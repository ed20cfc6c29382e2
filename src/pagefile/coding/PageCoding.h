#pragma once

#include "pagefile/PageContent.h"
#include "pagefile/coding/CodecStream.h"

namespace kvx {

/// Makes `image` the page that the next `length` bytes of `file` hold. Gives InvalidWidth, SetUpFailed or NoLines when
/// there is none.
PageResult DecodePage(CFile& file, const CodedFormat& format, std::int64_t length, CBlockList& pool,
                      CDLImageList& image);

/// Writes the page's bits, merged if it says so, in its coding mode at the file's position, and shows them to `icon`.
/// Gives NothingToDo for an image without bands, SetUpFailed, or WriteFailed.
PageResult EncodePage(const PageContent& page, CFile& file, IconReducer* icon = nullptr);

} // namespace kvx
