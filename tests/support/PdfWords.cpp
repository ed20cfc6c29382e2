/*
 * Runs pdftotext through QProcess and parses its XHTML into words with page numbers and boxes. A
 * run or parse that fails is recorded as a test failure, yet the words read so far are still
 * returned.
 */
#include "tests/support/PdfWords.h"

#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace kvx::test {

std::vector<PdfWord> PdfWords(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // This is false as well when the program could not be started.
    const bool finished = pdftotext.waitForFinished();
    EXPECT_TRUE(finished && pdftotext.exitCode() == 0) << pdftotext.readAllStandardError().toStdString();

    std::vector<PdfWord> words;
    int page = 0;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Copied before readElementText moves the reader past the element.
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto number = [&](const char* name) { return attributes.value(QLatin1StringView(name)).toDouble(); };
        if (xml.name() == QLatin1StringView("page")) {
            ++page;
        } else if (xml.name() == QLatin1StringView("word")) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            words.push_back({page, xml.readElementText(), box});
        }
    }
    // Empty or truncated output ends in a parse error, so it does not pass for a PDF without
    // words.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return words;
}

PdfWord FindPdfWord(const std::vector<PdfWord>& words, const QString& text)
{
    for (const PdfWord& word : words) {
        if (word.text == text)
            return word;
    }
    // Page 0 marks a miss too, as found words count from 1.
    return {};
}

} // namespace kvx::test
