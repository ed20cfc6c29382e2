/*
 * Feeds CGrphImage files of many formats, from Qt, from Netpbm and from the fax writer, and
 * compares the decoded pixels with the picture they were made from. Pictures enter by path through
 * Open or from memory through OpenData, and a refused one must leave the object empty.
 * CImagingLink is tested for the decoded pixels it shares while connected and for its file filter.
 * The remaining tests draw: first for place and transparency on colour bitmaps, then for tone on
 * one-bit pages, where lightness can only be judged as the share of black dots in an area.
 */
#include "pagefile/graphic/GrphImage.h"
#include "pagefile/graphic/ImagingLink.h"
#include "pagefile/pcx/PcxHeader.h"
#include "platform/gdi/DC.h"
#include "platform/memory/ByteWriter.h"
#include "support/PathUtilities.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Pictures.h"
#include "tests/support/PrintGeometry.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kvx::test {
namespace {

CGrphImage Opened(const QImage& image)
{
    CGrphImage graphic;
    EXPECT_TRUE(graphic.OpenData(PictureBytes(image)));
    return graphic;
}

// Writes the picture as PPM to the standard input of ppmtopcx and returns what the tool prints, so
// the PCX reader is tested against files from a foreign writer.
Bytes PcxByNetpbm(const QImage& image, const QStringList& options = {})
{
    return ToBytes(AsBytes(RunTool("ppmtopcx", options, AsChars(PictureBytes(image, "ppm")).toByteArray()).output));
}

TEST(GraphicImport, TellsFormatsByContent)
{
    const QImage picture = MottledPicture({37, 21}, 200);
    for (const char* extension : {"bmp", "png", "tif", "jpg"}) {
        CGrphImage graphic;
        // The name says GIF whatever the content is, so an extension taken from the name would
        // fail the check on the image type below.
        ASSERT_TRUE(graphic.Open(WriteFile("misnamed.gif", PictureBytes(picture, extension)))) << extension;
        EXPECT_EQ(graphic.GetSize(), (CSize{37, 21}));
        EXPECT_EQ(graphic.GetImageType().extensions.front(), extension);
        // JPEG loses detail, so its colours cannot be compared exactly; for it the size and the
        // type have to do.
        EXPECT_TRUE(SameColors(graphic.GetImage(), picture) || graphic.GetImageType().name == "JPEG") << extension;
    }

    CGrphImage drawing;
    EXPECT_TRUE(drawing.OpenData(AsBytes("<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'/>")));
    EXPECT_EQ(drawing.GetSize(), (CSize{30, 20}));
}

TEST(GraphicImport, ReadsEveryKindOfPcxThatNetpbmWrites)
{
    // The number is how many colours the picture has, which together with the options decides the
    // layout that ppmtopcx writes. The -xpos and -ypos options move the picture's window away from
    // the origin, and its size must still come out as 43 by 29.
    const std::pair<int, QStringList> cases[] = {
        {2, {}},   {4, {}},           {4, {"-packed"}},
        {8, {}},   {16, {}},          {16, {"-packed"}},
        {200, {}}, {700, {"-24bit"}}, {200, {"-xpos=5", "-ypos=9"}},
    };
    for (const auto& [colors, options] : cases) {
        SCOPED_TRACE(std::to_string(colors) + options.join(' ').toStdString());
        const QImage picture = MottledPicture({43, 29}, colors);
        Bytes file = PcxByNetpbm(picture, options);
        CGrphImage graphic;
        ASSERT_TRUE(graphic.OpenData(file));
        EXPECT_TRUE(SameColors(graphic.GetImage(), picture));

        // A PCX header takes 128 bytes, so only 12 are left for the 29 rows. A file cut short must
        // be refused, not shown in part.
        file.resize(140);
        EXPECT_FALSE(graphic.OpenData(file));
    }
}

TEST(GraphicImport, ShowsTheFirstPageOfAFaxFile)
{
    const PagePixels page = PagePixels::Sample(3, 1728, 300);
    const QString path = WriteFax("two.fxs", {{.pixels = page, .fine = false}, {}});
    CGrphImage graphic;
    ASSERT_TRUE(graphic.Open(path));
    // With fine off, the page must come back as page.Doubled(), while the same pixels in the DCX
    // below must come back as they are.
    EXPECT_TRUE(SamePixels(PagePixels::Of(graphic.GetImage()), page.Doubled()));

    // A fax page's PCX header names no colours: a set bit is white.
    ByteWriter dcx;
    dcx.Write(Hex("B1 68 DE 3A  0C 00 00 00  00 00 00 00"));
    // The edges are inclusive: right = 1727 means 1728 pixels, which take 1728 / 8 = 216 bytes a
    // line, and bottom = 299 means 300 lines. The header follows straight after the twelve bytes
    // above.
    dcx.Write(PcxHeader{.right = 1727, .bottom = 299, .bytesPerLine = 216}.ToBytes());
    dcx.Write(Encode(page, CodingMode::Pcx));
    ASSERT_TRUE(graphic.OpenData(dcx.Data()));
    EXPECT_TRUE(SamePixels(PagePixels::Of(graphic.GetImage()), page));
}

TEST(GraphicImport, RefusesWhatIsNoPicture)
{
    Bytes huge = PictureBytes(PlainPicture({8, 8}, Color::Red), "bmp");
    // Changes the second byte of the width and of the height, so 8 becomes 0x3F08 = 16136 each
    // way. The file then claims about 260 million pixels but holds 64.
    huge[19] = huge[23] = 0x3F;
    // Opening a pipe that has no writer normally blocks, so a reader that does not look at the
    // kind of file first would hang here. /dev/zero is a like case: reading it to the end would
    // never finish.
    ASSERT_EQ(mkfifo(qPrintable(ScratchPath("pipe.png")), 0600), 0);

    for (const QString& path :
         {ScratchPath("missing.png"), ScratchPath(), ScratchPath("pipe.png"), QString("/dev/zero"),
          WriteFile("empty.png", {}), WriteFile("huge.bmp", huge),
          WriteFile("logo.wmf", Hex("D7 CD C6 9A 00 00 00 00 00 00 10 00 10 00 60 00 00 00 00 00 71 57"))}) {
        // A picture is loaded first, so the empty size afterwards shows that a failed Open clears
        // the old one.
        CGrphImage graphic = Opened(PlainPicture({8, 8}, Color::Red));
        EXPECT_FALSE(graphic.Open(path)) << qPrintable(path);
        EXPECT_EQ(graphic.GetSize(), CSize{});
    }
}

TEST(GraphicImport, SharesPixelsUntilTheLastUserClosesTheLink)
{
    const Bytes file = PictureBytes(MottledPicture({20, 20}, 9));
    CImagingLink link;
    // Equal cache keys mean that both images use the same pixel data. Two null images would have
    // equal keys as well, so a false result cannot come from two failed opens.
    const auto shares = [&] { return link.OpenImage(file).image.cacheKey() == link.OpenImage(file).image.cacheKey(); };

    // A Close without an Open must not count: if it took the count below zero, the two Opens and
    // one Close that follow would leave the link unconnected.
    link.Close();
    link.Open();
    link.Open();
    link.Close();
    EXPECT_TRUE(link.IsConnected());
    EXPECT_TRUE(shares());
    link.Close();
    EXPECT_FALSE(link.IsConnected());
    EXPECT_FALSE(shares());
}

TEST(GraphicImport, FilterHasAnEntryForAllFormatsAndOneForEach)
{
    const QString text = CImagingLink::GetFileFilter();
    const std::vector<FileFilter> filters = SplitFilterString(text);
    for (const QString extension : {"BMP", "PCX", "DCX", "FXS", "PNG", "JPG", "GIF", "TIF", "SVG"}) {
        // Counts an extension only straight after a bar, where a pattern list begins, so one
        // further along in a list does not count. The list may end there with a bar or go on after
        // a semicolon, and the two counts together must be 1.
        EXPECT_EQ(text.count("|*." + extension + '|') + text.count("|*." + extension + ';'), 1);
        EXPECT_TRUE(filters.front().Matches("a." + extension));
    }
    EXPECT_FALSE(filters.front().Matches("a.txt"));
}

TEST(GraphicImport, PreviewIsFittedAndCentred)
{
    // The longer side fills the window and the other is centred: 400 by 100 shrinks to 200 by 50,
    // with (200 - 50) / 2 = 75 above it. At 1000 by 1 the height would be 0.2 pixels, but one row
    // must remain visible.
    const std::pair<CSize, CRect> cases[] = {
        {{400, 100}, {0, 75, 200, 125}}, {{100, 400}, {75, 0, 125, 200}}, {{1000, 1}, {0, 99, 200, 100}}};
    for (const auto& [size, expected] : cases) {
        CBitmap window = CBitmap::Colored({200, 200});
        CDC dc(window);
        Opened(PlainPicture(size, Color::Red)).DrawPreview(dc, {0, 0, 200, 200});
        EXPECT_EQ(BoundsOfColor(window, Color::Red), expected);
    }
}

TEST(GraphicImport, TransparentDrawingShowsWhatLiesBeneathTheBackground)
{
    // Three pixels for three cases: opaque white, a colour, and one that is fully transparent in
    // the picture itself.
    QImage picture = PlainPicture({3, 1}, qRgba(0, 0, 0, 0));
    picture.setPixel(0, 0, Color::White);
    picture.setPixel(1, 0, Color::Red);

    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_Indexed8}) {
        CGrphImage graphic = Opened(picture.convertToFormat(format));
        const auto drawn = [&] {
            CBitmap page = CBitmap::Colored({3, 1});
            CDC dc(page);
            dc.FillSolidRect({0, 0, 3, 1}, Color::Green);
            graphic.Draw(dc, {0, 0, 3, 1}, Scaling::None);
            return std::array{page.Pixel(0, 0), page.Pixel(1, 0), page.Pixel(2, 0)};
        };
        graphic.SetTransparent(true);
        // White counts as background here, so the green page shows through it as it does through
        // the transparent pixel. With transparency off, white is drawn as white and the
        // transparent pixel takes the back colour.
        EXPECT_EQ(drawn(), (std::array{Color::Green, Color::Red, Color::Green}));
        graphic.SetTransparent(false);
        graphic.SetBackColor(Color::Black);
        EXPECT_EQ(drawn(), (std::array{Color::White, Color::Red, Color::Black}));
    }
}

TEST(GraphicImport, TonesSurviveOnPageBits)
{
    constexpr int Patch = 64;
    const QRgb colors[] = {Color::Black, qRgb(20, 40, 160), Color::Red, Color::Grey, qRgb(250, 220, 90), Color::White};
    for (const QRgb color : colors) {
        CBitmap page = CBitmap::Mono({Patch, Patch});
        CDC dc(page);
        Opened(PlainPicture({150, 150}, color)).Draw(dc, {0, 0, Patch, Patch}, Scaling::Fit);
        const double black = PagePixels::Of(page.ToImage()).CountBlack() / double{Patch * Patch};
        // The share of black must match the darkness of the colour. For qRgb(20, 40, 160), qGray
        // gives 51, so 1 - 51 / 255 = 0.8 of the 4096 dots should be black, with 0.74 to 0.86
        // accepted.
        EXPECT_NEAR(black, 1 - qGray(color) / 255.0, 0.06) << std::hex << color;
    }
}

/// A landscape in soft colours: sky, sun, hills, a house and a tree, with the noise of a camera.
QImage Photograph(CSize size)
{
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at 60 per cent of the height, and below that its last colour continues.
    // Filling the whole image first matters, because a new QImage of a given size has undefined
    // pixels.
    QLinearGradient sky(0, 0, 0, size.cy * 0.6);
    sky.setColorAt(0, qRgb(40, 90, 200));
    sky.setColorAt(1, qRgb(200, 225, 250));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 220, 60));
    painter.drawEllipse(QPointF(size.cx * 0.8, size.cy * 0.18), size.cx * 0.08, size.cx * 0.08);
    painter.setBrush(QColor(60, 140, 50));
    painter.drawEllipse(QPointF(size.cx * 0.25, size.cy * 1.1), size.cx * 0.6, size.cy * 0.55);
    painter.setBrush(QColor(30, 90, 30));
    painter.drawEllipse(QPointF(size.cx * 0.9, size.cy * 1.15), size.cx * 0.5, size.cy * 0.5);
    const QRectF house(size.cx * 0.4, size.cy * 0.5, size.cx * 0.22, size.cy * 0.25);
    painter.setBrush(QColor(230, 210, 180));
    painter.drawRect(house);
    painter.setBrush(QColor(170, 40, 30));
    painter.drawPolygon(QPolygonF{{house.left() - 10, house.top()},
                                  {house.center().x(), house.top() - house.height() * 0.6},
                                  {house.right() + 10, house.top()}});
    painter.setBrush(QColor(70, 50, 30));
    painter.drawRect(
        QRectF(house.center().x() - 12, house.bottom() - house.height() * 0.45, 24, house.height() * 0.45));
    painter.drawRect(QRectF(size.cx * 0.15, size.cy * 0.45, 16, size.cy * 0.3));
    painter.setBrush(QColor(20, 70, 20));
    painter.drawEllipse(QPointF(size.cx * 0.15 + 8, size.cy * 0.42), size.cx * 0.08, size.cy * 0.12);
    // Painting has to end before the loop below reads and sets pixels directly.
    painter.end();
    // A fixed start value gives the same noise in every run, so the error measured in the test
    // does not vary.
    std::uint32_t seed = 7;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            seed = seed * 1103515245 + 12345;
            // The top five bits give 0 to 31, so the noise lies between -16 and 15. All three
            // channels get the same amount, which changes the lightness; the clamp stops a channel
            // from running over into its neighbour.
            const int noise = static_cast<int>(seed >> 27) - 16;
            const QRgb pixel = image.pixel(x, y);
            image.setPixel(x, y,
                           qRgb(std::clamp(qRed(pixel) + noise, 0, 255), std::clamp(qGreen(pixel) + noise, 0, 255),
                                std::clamp(qBlue(pixel) + noise, 0, 255)));
        }
    }
    return image;
}

TEST(GraphicImport, PhotographIsRecognisableOnPageBits)
{
    // Stretched from a JPEG file onto a page at twice its size, as a graphic box draws it.
    const QImage photograph = Photograph({400, 300});
    CGrphImage graphic;
    ASSERT_TRUE(graphic.OpenData(PictureBytes(photograph, "jpg")));
    CBitmap page = CBitmap::Mono({800, 600});
    CDC dc(page);
    graphic.Draw(dc, {0, 0, 800, 600}, Scaling::Fit);

    // What the eye sees from afar: the lightness of each patch, in the photograph and in the dots.
    constexpr int Side = 20;
    // The reference is made from the photograph before JPEG coding, so the measured error covers
    // decoding, scaling and dithering together.
    const QImage grey = photograph.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const PagePixels dots = PagePixels::Of(page.ToImage());
    double error = 0;
    int patches = 0;
    for (int top = 0; top < 600; top += Side) {
        for (int left = 0; left < 800; left += Side) {
            double dark = 0;
            for (int y = top; y < top + Side; ++y) {
                for (int x = left; x < left + Side; ++x)
                    dark += 1 - qGray(grey.pixel(x, y)) / 255.0;
            }
            const int black = dots.CountBlack({left, top, left + Side, top + Side});
            // Compares the sum of darkness with the count of dots over the 400 pixels of a patch,
            // so it does not matter where in the patch the dots lie. A patch that should hold 200
            // black dots and holds 220 adds 20 / 400 = 0.05, which is the limit for the mean of
            // the 1200 patches.
            error += std::abs(dark - black) / (Side * Side);
            ++patches;
        }
    }
    EXPECT_LT(error / patches, 0.05);
}

} // namespace
} // namespace kvx::test
