/*
 * Flattens a QTextDocument into one string per paragraph, so that a test can compare text and
 * formatting in a single EXPECT_EQ. Blocks are walked in document order, and inside each block
 * neighbouring fragments with equal attributes are joined before they are written. A run without
 * formatting of its own gets empty parentheses.
 */
#pragma once

#include "platform/richtext/Units.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace kvx::test {

/// The document paragraph by paragraph, as "c li720: 'text'(Arial 12 b i u #ff0000) 'more'()": the alignment (l, c,
/// r), the indents and tab stops in twips that are set, then each run with what its format sets.
inline QStringList Described(const QTextDocument& document)
{
    const int dpi = richtext::ScreenPixelsPerInch().cx;
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const Qt::Alignment alignment = format.alignment();
        QString line = (alignment & Qt::AlignHCenter) ? "c" : (alignment & Qt::AlignRight) ? "r" : "l";
        // A length that comes to 0 twips is left out, so an unset indent and one set to zero look
        // the same. At 96 pixels per inch a left margin of 48 pixels is half an inch and adds "
        // li720".
        const auto length = [&](const char* name, qreal pixels) {
            if (const int twips = richtext::TwipsOfPixels(pixels, dpi))
                line += QStringLiteral(" %1%2").arg(name).arg(twips);
        };
        length("li", format.leftMargin());
        length("ri", format.rightMargin());
        length("fi", format.textIndent());
        for (const QTextOption::Tab& tab : format.tabPositions())
            line += QStringLiteral(" tx%1").arg(richtext::TwipsOfPixels(tab.position, dpi));
        line += ':';
        // Neighbouring fragments that look alike are one run.
        QString runText;
        QString runAttributes;
        // Writes the run collected so far. With no text it adds nothing, so the call at the first
        // fragment does no harm and an empty paragraph stays "l:".
        const auto endRun = [&] {
            if (!runText.isEmpty())
                line += QStringLiteral(" '%1'(%2)").arg(runText, runAttributes);
            runText.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat chars = fragment.charFormat();
            QStringList attributes;
            if (!chars.fontFamilies().toStringList().isEmpty())
                attributes << chars.fontFamilies().toStringList().front();
            if (chars.hasProperty(QTextFormat::FontPointSize))
                attributes << QString::number(chars.fontPointSize());
            if (chars.fontWeight() >= QFont::Bold)
                attributes << "b";
            if (chars.fontItalic())
                attributes << "i";
            if (chars.fontUnderline())
                attributes << "u";
            if (chars.hasProperty(QTextFormat::ForegroundBrush))
                attributes << chars.foreground().color().name();
            // Must come before the two assignments below, because endRun still needs the old
            // attributes for the old text.
            if (attributes.join(' ') != runAttributes)
                endRun();
            runAttributes = attributes.join(' ');
            runText += fragment.text();
        }
        endRun();
        paragraphs << line;
    }
    return paragraphs;
}

} // namespace kvx::test
