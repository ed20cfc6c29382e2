// The plain text formats, and Ami Pro's tagged text.

#include "Writers.h"

namespace kvxocrconvert {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr char FormFeed = '\f';

bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// Only the ends are cut; blanks inside the text stay. A text of nothing but blanks gives an empty
// string, since begin then meets end.
std::u32string Trimmed(const std::u32string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool IsLowerCase(char32_t c)
{
    // The second range holds the accented lower-case letters of Latin-1, with sharp s at 0xDF;
    // 0xF7 is the division sign in their midst. Letters above 0xFF do not count as lower case.
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}

} // namespace

std::string WriteStandardText(const Pages& pages, Charset charset)
{
    std::string out;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            out += FormFeed;
        for (const Line& line : pages[p]) {
            // A line without text gets no indent, so that it comes out as a bare CR LF and not as
            // trailing spaces.
            if (!line.text.empty())
                out += std::string(line.indent, ' ') + Encode(line.text, charset);
            out += LineEnd;
        }
    }
    return out;
}

std::string WriteSmartText(const Pages& pages)
{
    std::string out;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            out += FormFeed;
        // The list starts with one empty paragraph, so that back() is valid at the first line. It
        // is made anew for each page, so a paragraph does not run on across a form feed.
        std::vector<std::u32string> paragraphs(1);
        for (const Line& line : pages[p]) {
            const std::u32string text = Trimmed(line.text);
            std::u32string& paragraph = paragraphs.back();
            if (text.empty()) {
                // Several empty lines in a row end a paragraph once: the second one finds the new
                // paragraph still empty.
                if (!paragraph.empty())
                    paragraphs.emplace_back();
            } else if (paragraph.empty()) {
                paragraph = text;
            } else if (paragraph.back() == U'-' && IsLowerCase(text.front())) {
                // A word broken at the end of the line.
                paragraph.pop_back();
                // "exam-" and "ple" become "example". "Anglo-" and "Saxon" fail the lower-case
                // test and become "Anglo- Saxon" below.
                paragraph += text;
            } else {
                paragraph += U' ';
                paragraph += text;
            }
        }
        // A page that is empty or ends in an empty line leaves an unused paragraph, which would
        // add blank lines to the output.
        if (paragraphs.back().empty())
            paragraphs.pop_back();
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            if (i > 0)
                out += LineEnd;
            out += Encode(paragraphs[i], Charset::Windows1252);
            out += LineEnd;
        }
    }
    return out;
}

std::string WriteStrippedText(const Pages& pages)
{
    std::string out;
    for (const Page& page : pages) {
        for (const Line& line : page) {
            std::u32string stripped;
            // Trimmed text starts with a non-blank, so stripped has a character by the time back()
            // is called on it.
            for (char32_t c : Trimmed(line.text)) {
                if (!IsBlank(c))
                    stripped += c;
                else if (stripped.back() != U' ')
                    stripped += U' ';
            }
            if (!stripped.empty())
                out += Encode(stripped, Charset::Windows1252) + std::string(LineEnd);
        }
    }
    return out;
}

std::string WriteAmiPro(const Pages& pages, int version)
{
    // The header sections, then the text after [edoc]: a paragraph a line, each followed by an empty line. A "<",
    // which opens a code, and a "[", which opens a section, are doubled.
    std::string out = "[ver]\r\n\t" + std::to_string(version) + "\r\n[sty]\r\n\t\r\n[char]\r\n[tag]\r\n[edoc]\r\n";
    for (const Page& page : pages) {
        for (const Line& line : page) {
            std::string text = std::string(line.indent, ' ');
            // The doubling works on the encoded bytes, so it also covers a "<" or "[" that comes
            // out of Encode. "a<b" is written as "a<<b".
            for (char c : Encode(line.text, Charset::Windows1252)) {
                if (c == '<' || c == '[')
                    text += c;
                text += c;
            }
            out += text + "\r\n\r\n";
        }
    }
    return out;
}

} // namespace kvxocrconvert
