#pragma once

#include <QRectF>
#include <QString>

#include <vector>

namespace kvx::test {

/// A word that pdftotext finds on a page, with its box in points.
struct PdfWord {
    int page = 0; ///< From 1.
    QString text;
    QRectF box;
};

/// The words of a PDF file as `pdftotext -bbox` reads them, in reading order. Fails the test when it cannot run.
[[nodiscard]] std::vector<PdfWord> PdfWords(const QString& path);

/// The first word with this text, or a word with an empty box.
[[nodiscard]] PdfWord FindPdfWord(const std::vector<PdfWord>& words, const QString& text);

} // namespace kvx::test
