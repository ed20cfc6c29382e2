#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <vector>

// What poppler's tools read in a PDF, as a user would see it printed.
namespace kvx::test {

struct PdfInfo {
    int pages = 0;
    QSizeF pageSize; ///< Of the first page, in points.
    QString title;
};

/// pdfinfo's account of the file; no pages when it cannot be read.
[[nodiscard]] PdfInfo ReadPdfInfo(const QString& path);

struct PdfWord {
    int page = 0; ///< From 1.
    QString text;
    QRectF box; ///< In points from the page's top left corner.
};

/// The words with their boxes, as pdftotext -bbox finds them.
[[nodiscard]] std::vector<PdfWord> ReadPdfWords(const QString& path);

/// The text as pdftotext -layout sets it out, pages parted by form feeds.
[[nodiscard]] QString ReadPdfText(const QString& path);

struct PdfImage {
    int page = 0; ///< From 1.
    QSize size;   ///< In the image's own pixels.
};

/// The images that the pages show, as pdfimages -list finds them, in order.
[[nodiscard]] std::vector<PdfImage> ReadPdfImages(const QString& path);

/// One page as pdftoppm renders it at `pixelsPerInch`, in grey, or only `area` of it in those pixels when one is
/// given; null when it cannot.
[[nodiscard]] QImage RenderPdfPage(const QString& path, int page, int pixelsPerInch, const QRect& area = {});

/// Whether the pixel of a rendered page is dark enough to be ink.
[[nodiscard]] bool IsInk(const QImage& image, int x, int y);

/// The frames that a rendered page shows below `top`, each around a picture, in reading order.
[[nodiscard]] std::vector<QRect> FramedPictures(const QImage& image, int top);

} // namespace kvx::test
