// The word-processor formats: rich text, PostScript, Windows Write and WordPerfect.

#include "Bytes.h"
#include "Writers.h"

#include <cstdio>

namespace kvxocrconvert {
namespace {

std::string Hex(unsigned char byte)
{
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", byte);
    return digits;
}

std::string Octal(unsigned char byte)
{
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03o", byte);
    return digits;
}

/// The text of a line as a word processor takes it: its indentation as blanks.
std::u32string Indented(const Line& line)
{
    return std::u32string(line.indent, U' ') + line.text;
}

} // namespace

std::string WriteRtf(const Pages& pages)
{
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}"
                      "\\pard\\plain\\f0\\fs20\r\n";
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            out += "\\page\r\n";
        for (const Line& line : pages[p]) {
            for (char c : Encode(Indented(line), Charset::Windows1252)) {
                const auto byte = static_cast<unsigned char>(c);
                if (c == '\\' || c == '{' || c == '}')
                    out += std::string("\\") + c;
                else if (c == '\t')
                    out += "\\tab ";
                else if (byte > 127)
                    out += "\\'" + Hex(byte);
                else
                    out += c;
            }
            out += "\\par\r\n";
        }
    }
    out += "}\r\n";
    return out;
}

std::string WritePostScript(const Pages& pages)
{
    // A4 with margins of three quarters of an inch: Courier 10 points is 6 points wide, on a line pitch of 12.
    constexpr int Width = 595;
    constexpr int Height = 842;
    constexpr int Margin = 54;
    constexpr int Pitch = 12;
    constexpr std::size_t LinesPerSheet = (Height - 2 * Margin) / Pitch;

    // Each page is a sheet, and a page too long for one goes on to the next.
    std::vector<std::vector<std::string>> sheets;
    for (const Page& page : pages) {
        sheets.emplace_back();
        for (const Line& line : page) {
            if (sheets.back().size() == LinesPerSheet)
                sheets.emplace_back();
            std::string text;
            for (char c : Encode(ExpandTabs(Indented(line)), Charset::Latin1)) {
                const auto byte = static_cast<unsigned char>(c);
                if (c == '(' || c == ')' || c == '\\')
                    text += std::string("\\") + c;
                else if (byte > 126 || byte < 32)
                    text += "\\" + Octal(byte);
                else
                    text += c;
            }
            sheets.back().push_back(std::move(text));
        }
    }
    if (sheets.empty())
        sheets.emplace_back();

    std::string out = "%!PS-Adobe-3.0\n"
                      "%%Creator: kvxocrconvert\n"
                      "%%BoundingBox: 0 0 " +
                      std::to_string(Width) + " " + std::to_string(Height) +
                      "\n"
                      "%%DocumentNeededResources: font Courier\n"
                      "%%DocumentMedia: A4 595 842 0 () ()\n"
                      "%%Pages: " +
                      std::to_string(sheets.size()) +
                      "\n"
                      "%%EndComments\n"
                      "%%BeginProlog\n"
                      // ISO Latin-1, with the plain apostrophe, grave and hyphen where ISOLatin1Encoding has quotes
                      // and a minus.
                      "/KvxLatin1 ISOLatin1Encoding 256 array copy def\n"
                      "KvxLatin1 39 /quotesingle put KvxLatin1 96 /grave put KvxLatin1 45 /hyphen put\n"
                      "/Courier findfont dup length dict begin\n"
                      "  { 1 index /FID ne { def } { pop pop } ifelse } forall\n"
                      "  /Encoding KvxLatin1 def currentdict end\n"
                      "/Courier-KvxLatin1 exch definefont pop\n"
                      "/L { 3 1 roll moveto show } bind def\n"
                      "%%EndProlog\n"
                      "%%BeginSetup\n"
                      "%%IncludeResource: font Courier\n"
                      "%%EndSetup\n";
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const std::string number = std::to_string(s + 1);
        out.append("%%Page: ").append(number).append(" ").append(number).append("\n");
        out += "%%BeginPageSetup\n/Courier-KvxLatin1 findfont 10 scalefont setfont\n%%EndPageSetup\n";
        int y = Height - Margin - 10;
        for (const std::string& text : sheets[s]) {
            if (!text.empty())
                out += std::to_string(Margin) + " " + std::to_string(y) + " (" + text + ") L\n";
            y -= Pitch;
        }
        out += "showpage\n";
    }
    out += "%%Trailer\n%%EOF\n";
    return out;
}

std::string WriteWindowsWrite(const Pages& pages)
{
    // The text starts after the header page; paragraphs end with CR LF, a form feed breaks the page.
    constexpr std::uint32_t PageSize = 128;
    std::string text;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            text += '\f';
        for (const Line& line : pages[p])
            text += Encode(Indented(line), Charset::Windows1252) + "\r\n";
    }
    const auto textEnd = static_cast<std::uint32_t>(PageSize + text.size());
    const std::uint32_t characterPage = (textEnd + PageSize - 1) / PageSize;
    const std::uint32_t paragraphPage = characterPage + 1;
    const std::uint32_t pageCount = paragraphPage + 1;

    ByteWriter out;
    out.U16(0xBE31); // a Write 3.0 document without pictures
    out.U16(0);
    out.U16(0xAB00);
    out.Zeros(8);
    out.U32(textEnd);
    out.U16(paragraphPage);
    // No footnote, section, page or font table: each starts where the file ends.
    for (int table = 0; table < 5; ++table)
        out.U16(pageCount);
    out.Zeros(96 - out.Size());
    out.U16(pageCount);
    out.Zeros(PageSize - out.Size());
    out.Text(text);
    out.Zeros(characterPage * PageSize - out.Size());
    // One run of the default character properties, then one of the default paragraph properties, over all the text.
    for (int propertyPage = 0; propertyPage < 2; ++propertyPage) {
        const std::size_t start = out.Size();
        out.U32(PageSize);
        out.U32(textEnd);
        out.U16(0xFFFF);
        out.Zeros(start + PageSize - 1 - out.Size());
        out.U8(1);
    }
    return out.Take();
}

std::string WriteWordPerfect(const Pages& pages, int version)
{
    ByteWriter out;
    if (version == 42) {
        // No prefix; the reader takes a file for this version only by a function code, so one comes first.
        out.U8(0x80);
    } else {
        const bool six = version != 5;
        out.Text("\xFFWPC");
        const std::size_t documentStart = out.Size();
        out.U32(0);
        out.U8(1);  // WordPerfect
        out.U8(10); // a document
        out.U8(six ? 2 : 0);
        out.U8(six ? (version == 61 ? 1 : 0) : 1);
        out.U16(0); // not encrypted
        if (six) {
            // An empty index header at 16: its flags, no index, the file's size.
            out.U16(16);
            out.U16(2);
            out.U16(0);
            out.Zeros(10);
        } else {
            out.U16(0);
        }
        out.Put32(documentStart, static_cast<std::uint32_t>(out.Size()));
    }
    const bool six = version == 60 || version == 61;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            out.U8(six ? 0xC7 : 0x0C); // hard page
        for (const Line& line : pages[p]) {
            for (char32_t c : Indented(line)) {
                if (c == U'\t') {
                    if (version == 42) {
                        out.U8(0x09);
                    } else if (version == 5) {
                        out.U8(0xC1); // tab, of fixed length
                        out.Zeros(7);
                        out.U8(0xC1);
                    } else {
                        out.Text("\xE0\x11"); // left tab, a group of no data
                        out.U16(10);
                        out.U8(0);
                        out.U16(0);
                        out.U16(10);
                        out.U8(0xE0);
                    }
                    continue;
                }
                if (six && c == U' ') {
                    out.U8(0x80);
                    continue;
                }
                const WordPerfectCharacter character =
                    version == 42 ? WordPerfectCharacter{0, static_cast<std::uint8_t>(c < 0x80 ? c : Missing)}
                                  : ToWordPerfect(c);
                if (character.set == 0) {
                    out.U8(character.number >= 0x20 && character.number < 0x7F ? character.number : Missing);
                } else {
                    const std::uint32_t code = six ? 0xF0 : 0xC0; // an extended character
                    out.U8(code);
                    out.U8(character.number);
                    out.U8(character.set);
                    out.U8(code);
                }
            }
            out.U8(six ? 0xCC : 0x0A); // hard return
        }
    }
    if (version == 60 || version == 61)
        out.Put32(20, static_cast<std::uint32_t>(out.Size()));
    return out.Take();
}

} // namespace kvxocrconvert
