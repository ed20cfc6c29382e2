/*
 * Makes input files for the page file tests and reads results back with other programs' code.
 * Pages go out as portable bitmaps piped through a netpbm program, or as a PCX built row by row;
 * TIFF files come back through libtiff into PagePixels, the form in which the tests compare.
 * Trouble is reported as a non-fatal test failure, so the helpers still return a value and the
 * calling test runs on.
 */
#include "tests/pagefile/formats/ForeignFiles.h"

#include "pagefile/pcx/PCXFile.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <tiffio.h>

namespace kvx::test {

Bytes PbmOf(const PagePixels& page)
{
    const QByteArray head =
        QByteArray("P4\n") + QByteArray::number(page.Width()) + ' ' + QByteArray::number(page.Height()) + '\n';
    Bytes bytes(head.begin(), head.end());
    // In a portable bitmap a set bit is black.
    for (const std::uint8_t byte : page.Bits())
        bytes.push_back(static_cast<std::uint8_t>(~byte));
    return bytes;
}

namespace {

// A failed program marks the test as failed, but its output, even if empty, is still written and
// the path returned. ASSERT_EQ could not be used here, as it needs a function that returns void.
QString WriteThroughNetpbm(const QString& program, const QStringList& arguments, const QByteArray& input,
                           const QString& path)
{
    const ToolResult result = RunTool(program, arguments, input);
    EXPECT_EQ(result.exitCode, 0) << program.toStdString() << ": " << result.errors.toStdString();
    return WriteFile(path, AsBytes(result.output));
}

} // namespace

QString WriteWithNetpbm(const QString& program, const PagePixels& page, const QString& path,
                        const QStringList& arguments)
{
    const Bytes pbm = PbmOf(page);
    // The length is passed along because the bitmap holds zero bytes, at which a plain C string
    // would end.
    return WriteThroughNetpbm(program, arguments, QByteArray(AsChars(pbm).data(), std::ssize(pbm)), path);
}

QString WriteColorWithNetpbm(const QString& program, const QString& path)
{
    constexpr int Width = 1728;
    constexpr int Height = 16;
    QByteArray ppm = "P6\n" + QByteArray::number(Width) + ' ' + QByteArray::number(Height) + "\n255\n";
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Stripes of 216 pixels give colours 0 to 7 over the width of 1728. The bits 1, 2 and
            // 4 switch red, green and blue: stripe 3 is 255, 255, 0, which is yellow.
            const int color = x / 216;
            for (const int channel : {1, 2, 4})
                ppm.append(static_cast<char>(color & channel ? 255 : 0));
        }
    }
    return WriteThroughNetpbm(program, {}, ppm, path);
}

Bytes PaddedPcx(const PagePixels& page, int pad)
{
    PcxHeader header;
    header.SetWidth(page.Width());
    header.SetLines(page.Height());
    header.bytesPerLine = static_cast<std::uint16_t>(page.Stride() + pad);
    Bytes file = header.ToBytes();
    Bytes row;
    for (int y = 0; y < page.Height(); ++y) {
        const auto start = page.Bits().begin() + static_cast<std::ptrdiff_t>(y) * page.Stride();
        // Assigning drops the last round's padding, so each row is again the page's bytes plus
        // `pad`. For 1728 pixels and a pad of 2 that is 218 bytes, the length given in the header.
        row.assign(start, start + page.Stride());
        row.resize(row.size() + static_cast<std::size_t>(pad), BlackByte);
        PcxEncodeRow(row, file);
    }
    return file;
}

namespace {

void Complain(const char* module, const char* format, va_list arguments)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    ADD_FAILURE() << "libtiff " << (module ? module : "") << ": " << text;
}

} // namespace

PagePixels ReadWithLibtiff(const QString& path)
{
    // libtiff keeps its handlers for the whole process. With both set, a mere warning fails the
    // test too.
    TIFFSetErrorHandler(Complain);
    TIFFSetWarningHandler(Complain);
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path.toLocal8Bit().constData(), "r"), TIFFClose);
    if (!tiff) {
        ADD_FAILURE() << "libtiff cannot open " << path.toStdString();
        return PagePixels(1, 0);
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // TIFFGetField writes through untyped pointers, so the widths of these variables must match
    // the tags: 32 bits for the sizes, 16 for the photometric value. A missing tag leaves the
    // zero.
    std::uint16_t photometric = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    EXPECT_EQ(TIFFNumberOfDirectories(tiff.get()), 1);
    PagePixels page(static_cast<int>(width), static_cast<int>(height));
    Bytes row(static_cast<std::size_t>(TIFFScanlineSize(tiff.get())));
    for (std::uint32_t y = 0; y < height; ++y) {
        if (TIFFReadScanline(tiff.get(), row.data(), y) < 0) {
            ADD_FAILURE() << "libtiff cannot read row " << y;
            break;
        }
        for (std::uint32_t x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: pixel 10 is bit 5 of byte 1. Set takes true
            // for black, which is a set bit when the file says that zero is white and a clear bit
            // otherwise.
            const bool set = (row[x / 8] >> (7 - x % 8)) & 1;
            page.Set(static_cast<int>(x), static_cast<int>(y), set == (photometric == PHOTOMETRIC_MINISWHITE));
        }
    }
    return page;
}

PagePixels LoadPage(FXFile& file, PageResult& result)
{
    // The pool is declared before the image and so outlives it; the pixels are taken out before
    // both go.
    CBlockList pool;
    CDLImageList image;
    CodingMode coding{};
    result = file.LoadPage(pool, image, coding);
    return result == PageResult::Ok ? PagePixels::Of(image) : PagePixels(1, 0);
}

PageResult LoadResult(FXFile& file)
{
    PageResult result{};
    LoadPage(file, result);
    return result;
}

} // namespace kvx::test
