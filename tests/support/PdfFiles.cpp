/*
 * Runs poppler's command line tools on a PDF and turns what they print into plain values.
 * ReadPdfInfo and RenderPdfPage look at the exit code, while the other readers parse whatever
 * output came. A rendered page goes on to FramedPictures, which finds the rectangles drawn around
 * pictures by probing pixels with IsInk.
 */
#include "tests/support/PdfFiles.h"

#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace kvx::test {

PdfInfo ReadPdfInfo(const QString& path)
{
    const ToolResult result = RunTool("pdfinfo", {path});
    PdfInfo info;
    if (result.exitCode != 0)
        return info;
    // MultilineOption lets ^ and $ match at each line of the output, not just at its ends.
    static const QRegularExpression size(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)",
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression pages(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption);
    static const QRegularExpression title(R"(^Title:\s+(.*)$)", QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(result.output);
    // Each value is looked for on its own, so a file without a title still gives its size and
    // pages.
    if (const QRegularExpressionMatch match = size.match(text); match.hasMatch())
        info.pageSize = {match.captured(1).toDouble(), match.captured(2).toDouble()};
    if (const QRegularExpressionMatch match = pages.match(text); match.hasMatch())
        info.pages = match.captured(1).toInt();
    if (const QRegularExpressionMatch match = title.match(text); match.hasMatch())
        info.title = match.captured(1);
    return info;
}

std::vector<PdfWord> ReadPdfWords(const QString& path)
{
    const ToolResult result = RunTool("pdftotext", {"-bbox", path, "-"});
    std::vector<PdfWord> words;
    QXmlStreamReader xml(result.output);
    // Pages are counted as their elements open, and a word gets the number of the page opened
    // last.
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            // The attributes are taken first, because readElementText moves the reader on to the
            // end of the element.
            const QXmlStreamAttributes at = xml.attributes();
            const QPointF from(at.value("xMin").toDouble(), at.value("yMin").toDouble());
            const QPointF to(at.value("xMax").toDouble(), at.value("yMax").toDouble());
            words.push_back({page, xml.readElementText(), QRectF(from, to)});
        }
    }
    return words;
}

QString ReadPdfText(const QString& path)
{
    return QString::fromUtf8(RunTool("pdftotext", {"-layout", path, "-"}).output);
}

std::vector<PdfImage> ReadPdfImages(const QString& path)
{
    // After two lines of headings, a line an image: page, number, type, width, height, ...
    const QStringList lines = QString::fromUtf8(RunTool("pdfimages", {"-list", path}).output).split(u'\n');
    std::vector<PdfImage> images;
    for (qsizetype line = 2; line < lines.size(); ++line) {
        const QStringList fields = lines[line].split(u' ', Qt::SkipEmptyParts);
        // The piece after the last newline is empty and splits into no fields, so it is passed
        // over here.
        if (fields.size() >= 5)
            images.push_back({fields[0].toInt(), QSize(fields[3].toInt(), fields[4].toInt())});
    }
    return images;
}

QImage RenderPdfPage(const QString& path, int page, int pixelsPerInch, const QRect& area)
{
    const QString prefix = ScratchPath("rendered-page");
    // The same page as first and last picks just one, and -singlefile keeps the page number out of
    // the file name, which is then the prefix and ".pgm".
    QStringList arguments{
        "-gray",      "-r", QString::number(pixelsPerInch), "-f", QString::number(page), "-l", QString::number(page),
        "-singlefile"};
    // The default area is an invalid QRect, which renders the whole page.
    if (area.isValid()) {
        arguments << "-x" << QString::number(area.x()) << "-y" << QString::number(area.y()) << "-W"
                  << QString::number(area.width()) << "-H" << QString::number(area.height());
    }
    const ToolResult result = RunTool("pdftoppm", arguments << path << prefix);
    // Calls share one output name, so without the exit code a failed run could hand back the page
    // rendered before it.
    return result.exitCode == 0 ? QImage(prefix + ".pgm") : QImage();
}

bool IsInk(const QImage& image, int x, int y)
{
    // Grey runs from 0 for black to 255 for white, so mid-greys count as ink too.
    constexpr int Darkest = 200;
    return qGray(image.pixel(x, y)) < Darkest;
}

// Frames that touch share their edges at the resolutions that tests render at, so a frame is found by its corners:
// dark lines down from a dark line across.
std::vector<QRect> FramedPictures(const QImage& image, int top)
{
    // Three quarters of the pixels are enough, so that small gaps do not break a line: 75 of 100
    // pass, 74 do not.
    const auto mostlyInk = [&](QPoint from, QPoint step, int count) {
        int ink = 0;
        for (int i = 0; i < count; ++i)
            ink += IsInk(image, from.x() + step.x() * i, from.y() + step.y() * i) ? 1 : 0;
        return ink * 4 >= count * 3;
    };
    // A frame is at least a fifth of the page high. The loop's bound on y keeps the probe down
    // from a corner inside the image.
    const int shortestSide = image.height() / 5;
    std::vector<QRect> frames;
    for (int y = top; y + shortestSide < image.height(); ++y) {
        std::vector<int> sides;
        for (int x = 0; x < image.width(); ++x) {
            // The column right after a found side is skipped, so a line two pixels wide counts
            // once: after 10, column 11 is not tested but 12 is.
            if ((sides.empty() || sides.back() < x - 1) && mostlyInk({x, y}, {0, 1}, shortestSide))
                sides.push_back(x);
        }
        // A page may show lines down of its own, so the nearest side far enough on closes the frame.
        for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
            const int left = sides[i];
            // Far enough is a quarter of the width: on a page 800 wide, a side at 100 passes over
            // one at 250 and closes with the first at 300 or beyond.
            const auto closing = std::find_if(sides.begin() + static_cast<std::ptrdiff_t>(i) + 1, sides.end(),
                                              [&](int x) { return x - left >= image.width() / 4; });
            if (closing == sides.end() || !mostlyInk({left, y}, {1, 0}, *closing - left + 1))
                continue;
            const int right = *closing;
            // The search for the bottom starts a shortest side down, so the top edge is not taken
            // for it. If no line is found, bottom reaches the image's height and the frame is
            // dropped below.
            int bottom = y + shortestSide;
            while (bottom < image.height() && !mostlyInk({left, bottom}, {1, 0}, right - left + 1))
                ++bottom;
            const QRect frame(QPoint(left, y), QPoint(right, bottom));
            // A thick top edge yields the same frame again on the next rows. Shrinking the
            // candidate by 2 pixels tells that from a neighbour that merely shares an edge.
            const bool known = std::any_of(frames.begin(), frames.end(), [&](const QRect& other) {
                return other.intersects(frame.adjusted(2, 2, -2, -2));
            });
            const QRect inside = frame.adjusted(2, 2, -2, -2);
            // A frame counts only with some ink inside it. The margin of 2 pixels keeps its own
            // lines out of that search.
            bool picture = false;
            for (int row = inside.top(); row <= inside.bottom() && !picture; ++row) {
                for (int x = inside.left(); x <= inside.right() && !picture; ++x)
                    picture = IsInk(image, x, row);
            }
            if (bottom < image.height() && !known && picture)
                frames.push_back(frame);
        }
    }
    return frames;
}

} // namespace kvx::test
