#include "tests/support/PdfFiles.h"

#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace kvx::test {

PdfInfo ReadPdfInfo(const QString& path)
{
    const ToolResult result = RunTool("pdfinfo", {path});
    PdfInfo info;
    if (result.exitCode != 0)
        return info;
    static const QRegularExpression size(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)",
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression pages(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption);
    static const QRegularExpression title(R"(^Title:\s+(.*)$)", QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(result.output);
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
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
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
        if (fields.size() >= 5)
            images.push_back({fields[0].toInt(), QSize(fields[3].toInt(), fields[4].toInt())});
    }
    return images;
}

QImage RenderPdfPage(const QString& path, int page, int pixelsPerInch)
{
    const QString prefix = ScratchPath("rendered-page");
    const ToolResult result =
        RunTool("pdftoppm", {"-gray", "-r", QString::number(pixelsPerInch), "-f", QString::number(page), "-l",
                             QString::number(page), "-singlefile", path, prefix});
    return result.exitCode == 0 ? QImage(prefix + ".pgm") : QImage();
}

} // namespace kvx::test
