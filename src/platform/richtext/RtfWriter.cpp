/*
 * Turns a QTextDocument into RTF bytes. WriteRtf makes a Writer for a single call; it walks the
 * document's blocks and each block's fragments, appending control words and escaped text to a body
 * buffer. Fonts and colours are looked up in two lists that grow on first use, and the position
 * found there is the number written into the body. The header with both tables is therefore
 * composed last and put in front. PitchAndFamilyOf classes a face by Qt's font database and by its
 * name.
 */
#include "platform/memory/Windows1252.h"
#include "platform/richtext/Rtf.h"
#include "platform/richtext/Units.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextDocument>

#include <vector>

namespace kvx {

namespace {

// The font table's family word and pitch of a face.
QByteArray FamilyOf(const QString& face)
{
    // The high four bits choose the family word and the low two bits the pitch: 0x31 gives
    // \fmodern\fprq1, 0x12 gives \froman\fprq2.
    const std::uint8_t pitchAndFamily = PitchAndFamilyOf(face);
    const QByteArray family = (pitchAndFamily & 0xF0) == 0x30   ? "\\fmodern"
                              : (pitchAndFamily & 0xF0) == 0x10 ? "\\froman"
                                                                : "\\fswiss";
    return family + "\\fprq" + QByteArray::number(pitchAndFamily & 0x3);
}

class Writer {
public:
    explicit Writer(const QTextDocument& document)
        : m_document(document), m_pixelsPerInch(richtext::ScreenPixelsPerInch().cx),
          m_defaultFont(document.defaultFont())
    {
        // Gives the default face index 0 before any run asks for one, because the header names
        // \deff0. It also keeps the font table from being empty when the document has no text.
        FontIndex(m_defaultFont.family());
    }

    QByteArray Write()
    {
        // The body first, so that the tables hold what it uses.
        QByteArray body;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
            Paragraph(body, block);

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        for (std::size_t i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f" + QByteArray::number(qsizetype(i)) + FamilyOf(m_fonts[i]) + ' ';
            Text(out, m_fonts[i]);
            out += ";}";
        }
        // The lone semicolon is the empty entry for colour 0, so the first colour in m_colors is
        // number 1 in the body.
        out += "}\r\n{\\colortbl;";
        for (QRgb color : m_colors)
            out += "\\red" + QByteArray::number(qRed(color)) + "\\green" + QByteArray::number(qGreen(color)) +
                   "\\blue" + QByteArray::number(qBlue(color)) + ';';
        out += "}\r\n";
        out += body;
        out += "}\r\n";
        return out;
    }

private:
    // Indexes already written into the body must stay valid, so the list is only appended to and
    // never sorted or pruned.
    int FontIndex(const QString& face)
    {
        for (std::size_t i = 0; i < m_fonts.size(); ++i)
            if (m_fonts[i] == face)
                return static_cast<int>(i);
        m_fonts.push_back(face);
        return static_cast<int>(m_fonts.size() - 1);
    }

    // Colour 0 is the automatic colour.
    int ColorIndex(QRgb color)
    {
        for (std::size_t i = 0; i < m_colors.size(); ++i)
            if (m_colors[i] == color)
                return static_cast<int>(i + 1);
        m_colors.push_back(color);
        return static_cast<int>(m_colors.size());
    }

    void Paragraph(QByteArray& out, const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        // \pard resets the paragraph properties that the block before has set, which is why
        // lengths of zero can be left out below.
        out += "\\pard";
        const Qt::Alignment alignment = format.alignment();
        out += (alignment & Qt::AlignHCenter) ? "\\qc" : (alignment & Qt::AlignRight) ? "\\qr" : "\\ql";
        const auto length = [&](const char* word, qreal pixels) {
            // A margin of 40 pixels at 96 to the inch becomes 40 * 1440 / 96 = 600 twips.
            const int twips = richtext::TwipsOfPixels(pixels, m_pixelsPerInch);
            if (twips != 0)
                out += word + QByteArray::number(twips);
        };
        length("\\li", format.leftMargin());
        length("\\ri", format.rightMargin());
        length("\\fi", format.textIndent());
        for (const QTextOption::Tab& tab : format.tabPositions())
            out += "\\tx" + QByteArray::number(richtext::TwipsOfPixels(tab.position, m_pixelsPerInch));
        // The space ends the last control word, so that text after it is not read as part of the
        // word.
        out += ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                Run(out, fragment);
        }
        // Written for an empty block too, so blank lines are kept.
        out += "\\par\r\n";
    }

    void Run(QByteArray& out, const QTextFragment& fragment)
    {
        const QTextCharFormat format = fragment.charFormat();
        // Properties that the fragment leaves unset come from the document's default font.
        const QFont font = format.font().resolve(m_defaultFont);
        // The braces confine the formatting to this run, so nothing has to be switched off for the
        // next one.
        out += "{\\f" + QByteArray::number(FontIndex(font.family()));
        // \fs counts half points: 10.5 points become \fs21.
        out += "\\fs" + QByteArray::number(qRound(font.pointSizeF() * 2));
        if (font.weight() >= QFont::Bold)
            out += "\\b";
        if (font.italic())
            out += "\\i";
        if (font.underline())
            out += "\\ul";
        // A run without a foreground of its own names no colour and stays automatic. The mask
        // drops alpha, so colours that differ only in alpha share one table entry.
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            out += "\\cf" + QByteArray::number(ColorIndex(format.foreground().color().rgb() & RGB_MASK));
        out += ' ';
        Text(out, fragment.text());
        out += '}';
    }

    // Characters as rich text: ASCII as it is, the rest of Windows-1252 as \'hh, any other as \uN with "?" for a
    // reader that knows no Unicode.
    static void Text(QByteArray& out, const QString& text)
    {
        for (const QChar character : text) {
            const char16_t unit = character.unicode();
            // These three are RTF syntax and need a backslash to stand for themselves.
            if (unit == u'\\' || unit == u'{' || unit == u'}') {
                out += '\\';
                out += static_cast<char>(unit);
            } else if (unit == u'\t') {
                out += "\\tab ";
            } else if (unit == QChar::LineSeparator) {
                out += "\\line ";
            } else if (unit == QChar::ObjectReplacementCharacter || unit == QChar::ParagraphSeparator) {
                continue;
            } else if (unit >= 0x20 && unit < 0x80) {
                out += static_cast<char>(unit);
            } else if (unit < 0x20) {
                continue;
            } else if (FitsWindows1252(QStringView(&character, 1))) {
                const Bytes byte = ToWindows1252(QStringView(&character, 1));
                out += "\\'" + QByteArray::number(byte.front(), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(static_cast<std::int16_t>(unit)) + '?';
            }
        }
    }

    // Only a reference, so the document must outlive the writer.
    const QTextDocument& m_document;
    int m_pixelsPerInch;
    QFont m_defaultFont;
    std::vector<QString> m_fonts;
    std::vector<QRgb> m_colors;
};

} // namespace

std::uint8_t PitchAndFamilyOf(const QString& face)
{
    // Tested before the name, so a fixed-pitch face counts as modern even with "Serif" in its
    // name. Below, "Sans" rules out names such as "Sans Serif".
    if (QFontDatabase::isFixedPitch(face))
        return 0x31;
    if (face.contains(QLatin1String("Times"), Qt::CaseInsensitive) ||
        (face.contains(QLatin1String("Serif"), Qt::CaseInsensitive) &&
         !face.contains(QLatin1String("Sans"), Qt::CaseInsensitive)))
        return 0x12;
    return 0x22;
}

QByteArray WriteRtf(const QTextDocument& document)
{
    return Writer(document).Write();
}

} // namespace kvx
