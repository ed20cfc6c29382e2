#pragma once

#include "pagefile/FileKind.h"
#include "pagefile/PageResult.h"
#include "platform/Geometry.h"

#include <QString>

namespace kvx {

class CDLImageList;

/// Writes an area of the image as a new file of one page: Native, Pcx, Bmp or Tiff. The area is clipped to the image
/// and cut at whole bytes; a native page has it at the left of 1728 pixels. Asks before it overwrites a file.
///
/// Gives NothingToDo for an empty area, Declined, SetUpFailed, CreateFailed or WriteFailed, and then has changed no
/// file.
PageResult ExportArea(const QString& path, FileKind kind, CRect area, const CDLImageList& image);

/// Whether a file at `path` stands in the way of an export. With `ask`, it does not when the user agrees to lose it.
[[nodiscard]] bool FileExistsNoOverwrite(const QString& path, bool ask);

/// The bytes of each row that an export of the pixels from `left` up to `right` takes.
struct ExportByteSpan {
    int firstByte = 0;
    int bytesPerRow = 0; ///< 0 or less when there are none.
};

/// An area that starts less than half a byte before a byte boundary gains that byte, and one that ends more than half
/// a byte after one gains the byte that it reaches into. Nothing beyond `stride` is taken.
[[nodiscard]] ExportByteSpan GetExportByteSpan(int left, int right, int stride);

} // namespace kvx
