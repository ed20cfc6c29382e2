// Makes samples/sample.fxs: a three-page fax order, as a supplier might receive it, with notes drawn on it.
//
//     make-sample OUTPUT
//
// Each page is drawn as a picture, written as a native page of its own with its objects, and the pages are then
// chained into one file.

#include "annot/AnnotList.h"
#include "annot/shapes/Box.h"
#include "annot/shapes/Ellipse.h"
#include "annot/shapes/Line.h"
#include "annot/text/TextBox.h"
#include "pagefile/PageContent.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "pagefile/native/FXFile.h"
#include "platform/files/File.h"
#include "platform/files/SafeFile.h"
#include "support/TempFile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

using namespace kvx;

// Must stay a multiple of 8: ToBands packs a row into Width / 8 = 216 bytes and leaves no room for
// a remainder.
constexpr int Width = 1728;
constexpr int Height = 2200;
// Fine resolution: 204 by 196 dots per inch, near enough square to draw with one scale.
constexpr double DotsPerPoint = 196.0 / 72.0;

struct Line {
    // Type size in points. It also sets the advance to the next line, so an entry with empty text
    // still makes a gap of its size.
    int points;
    bool bold;
    QString text;
    bool table = false; ///< In a typewriter face, so that the columns line up.
};

QImage DrawPage(const QList<Line>& lines, int pageNumber)
{
    // One byte a pixel, which is what lets ToBands index a scan line by x. A new QImage holds
    // undefined pixels, so the fill has to come before any drawing.
    QImage picture(Width, Height, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);

    // The sender's header line, as a fax machine prints it.
    QFont small("Liberation Mono");
    small.setPixelSize(static_cast<int>(8 * DotsPerPoint));
    painter.setFont(small);
    // The total is fixed in this text, as it is in the first page's wording, while main takes the
    // header's page count from the list. A change in the number of pages has to be made here too.
    painter.drawText(60, 40,
                     QString("12/03/2026 09:41  +44 1632 960 431  HARBOUR SUPPLIES LTD   P.%1/3").arg(pageNumber));

    // The baseline of the first line, not its top, since drawText at a point places the baseline
    // there.
    int y = 180;
    for (const Line& line : lines) {
        QFont font(line.table ? "Liberation Mono" : "Liberation Serif");
        font.setPixelSize(static_cast<int>(line.points * DotsPerPoint));
        font.setBold(line.bold);
        painter.setFont(font);
        painter.drawText(140, y, line.text);
        // One and a half times the type size, cut to whole pixels: 22 points advance 89, so the
        // second line of the first page stands at 269 and the rule at 205 falls between the two.
        y += static_cast<int>(line.points * DotsPerPoint * 1.5);
    }
    // A rule under the letterhead.
    painter.drawLine(140, 205, Width - 140, 205);
    return picture;
}

/// Page bits: a set bit is white, the leftmost pixel in the high bit.
CDLImageList ToBands(const QImage& picture, CBlockList& pool)
{
    CDLImageList image;
    image.SetWidth(Width);
    const int stride = Width / 8;
    // 2200 rows make 22 bands of 96 and a last one of 88 that starts at row 2112.
    for (int top = 0; top < Height; top += 96) {
        CImage& band = image.AddBand();
        band.SetLines(std::min(96, Height - top));
        std::uint8_t* bits = band.GetBlock(pool, Width)->GetBits();
        for (int row = 0; row < band.GetLines(); ++row) {
            const uchar* pixels = picture.constScanLine(top + row);
            for (int x = 0; x < Width; ++x) {
                std::uint8_t& byte = bits[row * stride + x / 8];
                // Pixel 10, for example, is in byte 1 under mask 0x20.
                const std::uint8_t mask = 0x80 >> (x % 8);
                // Antialiased text has grey edges, so 128 and lighter counts as white. Both
                // branches set the bit's final value, and every bit of the row is visited, so it
                // does not matter what the block held before.
                byte = pixels[x] < 128 ? byte & ~mask : byte | mask;
            }
        }
    }
    return image;
}

void AddNote(CAnnotList& layer, const CRect& rect, const QString& text)
{
    auto& note = layer.Emplace<CTextBox>(rect, nullptr, LineCode::Single, Border::Square, Shade::White);
    note.SetFaceName("Arial");
    note.SetPtSize(12);
    note.SetBold(true);
    note.SetText(text);
    // The CAnnot constructor sets only the current rectangle. Until the original one is made equal
    // to it, IsChanged would report the object as moved or resized.
    note.SaveOrigRect();
}

void AddCircle(CAnnotList& layer, const CRect& rect)
{
    // On the first page this rings the line with the page count, whose baseline comes out at 546,
    // between the top at 520 and the bottom at 620.
    layer.Emplace<CEllipse>(rect, nullptr, LineCode::Double, Border::Square, Shade::Transparent).SaveOrigRect();
}

void AddArrow(CAnnotList& layer, const CRect& rect)
{
    auto& arrow = layer.Emplace<CLine>(rect, nullptr, LineCode::Double, Border::Square, Shade::Transparent);
    arrow.SetArrow(Arrow::End);
    arrow.SaveOrigRect();
}

struct Page {
    QList<Line> lines;
    // Must be set for every page, if only to an empty function: WriteOnePage calls it untested,
    // and an empty std::function throws.
    std::function<void(CAnnotList&)> annotate;
};

std::vector<Page> OrderPages()
{
    return {
        {{{22, true, "HARBOUR SUPPLIES LTD"},
          {11, false, "Unit 4, Quay Street, Portwell PW3 8QX"},
          {11, false, ""},
          {14, true, "FAX - PURCHASE ORDER 2026-0318"},
          {11, false, ""},
          {11, false, "To:      Northfield Stationers, Accounts Department"},
          {11, false, "From:    M. Okafor, Purchasing"},
          {11, false, "Pages:   3 including this one"},
          {11, false, ""},
          {11, false, "Please supply the items listed overleaf at the prices agreed"},
          {11, false, "in your quotation of 2 March. Delivery to our Quay Street"},
          {11, false, "warehouse, weekday mornings only."},
          {11, false, ""},
          {11, false, "Kind regards,"},
          {11, false, "M. Okafor"}},
         [](CAnnotList& layer) {
             AddNote(layer, {1000, 300, 1600, 420}, "Received 12 March - pass to Sales");
             AddCircle(layer, {120, 520, 1000, 620});
         }},
        {{{14, true, "ORDER 2026-0318 - ITEMS"},
          {11, false, ""},
          {11, false, "Qty   Code      Description                      Price", true},
          {11, false, "40    NS-2210   A4 copier paper, 80 g, ream       3.95", true},
          {11, false, "12    NS-4105   Box files, foolscap, blue         2.40", true},
          {6, false, ""},
          {11, false, "25    NS-0730   Ballpoint pens, black, box of 50  6.10", true},
          {11, false, "8     NS-9921   Toner cartridge, type 44A        48.00", true},
          {11, false, "100   NS-1188   Envelopes, C4, window             0.12", true},
          {11, false, ""},
          {11, true, "Total before tax                                690.40", true}},
         [](CAnnotList& layer) {
             AddNote(layer, {1100, 760, 1620, 880}, "Code discontinued - offer NS-9925?");
             // Left is greater than right because the line starts at the note's lower left corner,
             // (1100, 880), and runs down to the left. Normalising the rectangle would make it
             // slope the other way.
             AddArrow(layer, {1100, 880, 900, 940});
             layer
                 .Emplace<CBox>(CRect{120, 1180, 1600, 1260}, nullptr, LineCode::Single, Border::Square,
                                Shade::Transparent)
                 .SaveOrigRect();
         }},
        {{{14, true, "TERMS"},
          {11, false, ""},
          {11, false, "Payment 30 days from invoice. Please quote the order number"},
          {11, false, "on the delivery note and on the invoice."},
          {11, false, ""},
          {11, false, "Signed: ____________________     Date: 11 March 2026"}},
         [](CAnnotList& layer) {
             AddNote(layer, {900, 560, 1600, 680}, "Checked against quotation - OK");
         }},
    };
}

/// The bytes of a file that holds `page` alone.
std::optional<Bytes> WriteOnePage(const Page& page, int number)
{
    // Declared before the image, so that it is destroyed after the bands that were given it.
    CBlockList pool;
    const CDLImageList image = ToBands(DrawPage(page.lines, number), pool);
    CAnnotList layer;
    page.annotate(layer);

    const TempFile file = TempFile::Create();
    FXFile writer(file.Path());
    // The file is tested first, so nothing is saved when no temporary file could be made.
    if (!file || writer.SavePage({image, &layer, false, CodingMode::Group3}, file.Path()) != PageResult::Ok)
        return std::nullopt;
    return ReadWholeFile(file.Path());
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before the application object, which picks its platform plugin while it is
    // constructed. With this one the program needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Tested only now because QGuiApplication takes the options it knows out of argc and argv.
    if (argc != 2) {
        std::fputs("Usage: make-sample OUTPUT\n", stderr);
        return 2;
    }

    const std::vector<Page> pages = OrderPages();
    Bytes chained;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        std::optional<Bytes> page = WriteOnePage(pages[index], static_cast<int>(index) + 1);
        // The header span and the copy of the rest below both rely on at least this many bytes.
        if (!page || page->size() < CFaxPageHeader::Size) {
            std::fprintf(stderr, "make-sample: page %zu could not be written\n", index + 1);
            return 1;
        }
        // Offsets count from the start of the file, so each page moves by what stands before it.
        CFaxPageHeader header;
        header.SetBytes(std::span<const std::uint8_t, CFaxPageHeader::Size>(page->data(), CFaxPageHeader::Size));
        // The shift is the length of all earlier pages, headers included: 0 for the first page,
        // and 5000 for the second if the first took 5000 bytes.
        header.ShiftOffsets(static_cast<std::int64_t>(chained.size()));
        header.SetPageCount(static_cast<int>(pages.size()));
        if (index == 0)
            header.SetDescription(u"Order 2026-0318 from Harbour Supplies");
        // Comes after the last setter, since the checksum has to cover the shifted offsets, the
        // page count and the description.
        header.UpdateCRC();
        const ByteSpan bytes = header.GetBytes();
        chained.insert(chained.end(), bytes.begin(), bytes.end());
        // The page's own header is left out here, as the changed one has just been added in its
        // place.
        chained.insert(chained.end(), page->begin() + CFaxPageHeader::Size, page->end());
    }
    // Written only once all pages are chained, so a page that fails leaves an existing output file
    // as it was.
    if (!WriteWholeFile(QString::fromLocal8Bit(argv[1]), chained)) {
        std::fprintf(stderr, "make-sample: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
