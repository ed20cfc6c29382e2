#pragma once

#include "pagefile/native/FXFile.h"
#include "tests/support/Netpbm.h"
#include "tests/support/PagePixels.h"

// Other people's programs as judges of the page files in their formats.
namespace kvx::test {

/// The page as a binary portable bitmap, which every netpbm program reads.
Bytes PbmOf(const PagePixels& page);

/// Writes the page through a netpbm program that reads a portable bitmap, and returns the file's path.
QString WriteWithNetpbm(const QString& program, const PagePixels& page, const QString& path,
                        const QStringList& arguments = {});
/// The same for a picture in colour, of stripes in eight colours.
QString WriteColorWithNetpbm(const QString& program, const QString& path);

/// A PCX file of the page whose coded rows carry `pad` black bytes beyond the width, as bytes-per-line tells.
Bytes PaddedPcx(const PagePixels& page, int pad);

/// The one page of a TIFF file, as libtiff reads it. Fails the test when libtiff complains.
PagePixels ReadWithLibtiff(const QString& path);

/// Loads the file's current page. A failure gives an empty page.
PagePixels LoadPage(FXFile& file, PageResult& result);
PageResult LoadResult(FXFile& file);

} // namespace kvx::test
