/*
 * Reads rich text in one forward pass and puts it into a text document at a cursor. Reader keeps a
 * stack with one state per open group, so a closing brace brings back the formats that held before
 * its opening one. Text bytes wait in a buffer until the code page, the format or the paragraph
 * changes, then join one long string, described by runs and paragraphs that refer to numbered
 * formats. The document is changed only at the end, in Commit(), which looks up fonts and colours
 * once their tables are complete. Input that stops early therefore still yields the text read so
 * far.
 */
#include "platform/memory/Windows1252.h"
#include "platform/richtext/Rtf.h"
#include "platform/richtext/Units.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace kvx {

bool IsRtf(ByteSpan bytes)
{
    // Only the first five bytes count: a blank or a byte order mark before the brace makes the
    // answer false, and no version number is asked for.
    return AsChars(bytes).startsWith("{\\rtf");
}

namespace {

// Deeper groups than this share their parent's state, so that nesting costs no memory.
constexpr std::size_t MaxDepth = 256;
// Tab stops a paragraph keeps.
constexpr std::size_t MaxTabStops = 32;

// Where text bytes go. A nested group starts with a copy of its parent's destination, so
// everything inside a skipped group is skipped too.
enum class Destination : std::uint8_t { Text, Skip, FontTable, ColorTable };

struct CharState {
    int font = -1;      // -1: the document's default font
    int halfPoints = 0; // 0: the control's default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = 0; // 0: the automatic colour

    // The defaulted comparison also supplies ==. Distinct needs the order for its map, and
    // StartText() needs equality to see whether a new run begins.
    auto operator<=>(const CharState&) const = default;
};

// Lengths are in twips as read; they become pixels only in BlockFormatOf().
struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int first = 0;
    std::vector<int> tabs;

    // Ties references to the members, so the result must be used while the state it came from
    // still exists.
    auto Key() const { return std::tie(left, right, first, tabs); }
    bool operator==(const ParaState& other) const { return alignment == other.alignment && Key() == other.Key(); }
    bool operator<(const ParaState& other) const
    {
        return std::pair(int(alignment), Key()) < std::pair(int(other.alignment), other.Key());
    }
};

struct State {
    Destination destination = Destination::Text;
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;
};

// The name is a view into the input bytes. A parameter that was not written stays distinct from 0,
// since "\b" turns bold on and "\b0" turns it off.
struct Word {
    QByteArrayView name;
    std::optional<int> parameter;
};

// Control characters and those a text document keeps for its own structure (paragraph and frame marks, objects)
// would change the document's shape rather than its text.
bool IsTextCharacter(QChar character)
{
    const char16_t unit = character.unicode();
    if (unit < 0x20)
        return unit == u'\t';
    // U+2028 is not in this list, so the line break that \line makes stays in the text without
    // starting a new paragraph.
    return unit != QChar::ParagraphSeparator && unit != QChar::ObjectReplacementCharacter && unit != 0xFDD0 &&
           unit != 0xFDD1 && unit != 0xFFFF;
}

constexpr bool IsLetter(std::uint8_t byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

constexpr bool IsDigit(std::uint8_t byte)
{
    return byte >= '0' && byte <= '9';
}

// Bytes from 0x80 up count as plain. A tab does not, so it takes the slower way through Byte(),
// which accepts it.
bool IsPlainTextByte(std::uint8_t byte)
{
    return byte >= 0x20 && byte != '\\' && byte != '{' && byte != '}';
}

QStringDecoder DecoderFor(int codePage)
{
    // Tries both spellings of a code page's name, for 1250 "windows-1250" and then "CP1250". When
    // neither is known the result is an invalid decoder, and FlushBytes() then reads the bytes as
    // Windows-1252.
    for (const QString& name : {QStringLiteral("windows-%1").arg(codePage), QStringLiteral("CP%1").arg(codePage)}) {
        QStringDecoder decoder(name.toLatin1().constData());
        if (decoder.isValid())
            return decoder;
    }
    return {};
}

// Good for one Run(). It keeps the cursor by reference and a view of the bytes, so both must
// outlive it.
class Reader {
public:
    Reader(QTextCursor& cursor, ByteSpan bytes)
        : m_cursor(cursor), m_bytes(bytes), m_pixelsPerInch(richtext::ScreenPixelsPerInch().cx)
    {
        // A paragraph that already holds text keeps its own format.
        m_keepFirstBlockFormat = !cursor.block().text().isEmpty();
    }

    void Run()
    {
        // The text has at most a character for each byte.
        m_text.reserve(static_cast<qsizetype>(m_bytes.size()));
        // Gives the default paragraph format the number 0, which m_paragraphs already holds for
        // the first paragraph. It has to come before any other paragraph state is numbered.
        m_paraStates.Index(ParaState{});
        while (m_at < m_bytes.size()) {
            const std::uint8_t byte = m_bytes[m_at++];
            switch (byte) {
            case '{':
                OpenGroup();
                break;
            case '}':
                CloseGroup();
                break;
            case '\\':
                ControlWord();
                break;
            case '\r':
            case '\n':
            case 0:
                break;
            default:
                // The short way is open only while nothing is being skipped, because Byte() counts
                // a fallback down one byte at a time. No plain byte can change the state, so the
                // conditions hold for the whole stretch.
                if (IsPlainTextByte(byte) && m_skipping == 0 && Current().destination == Destination::Text) {
                    // A stretch of ordinary text is taken at once.
                    const std::size_t start = m_at - 1;
                    while (m_at < m_bytes.size() && IsPlainTextByte(m_bytes[m_at]))
                        ++m_at;
                    // Must come before the append: a change of format first flushes the waiting
                    // bytes under the old format, and new bytes already in the buffer would be
                    // caught up in that.
                    StartText();
                    m_bytesPending.append(AsChars(m_bytes.subspan(start, m_at - start)));
                } else {
                    Byte(byte);
                }
                break;
            }
            if (m_ended)
                break;
        }
        // Also reached when the input ends inside open groups.
        Commit();
    }

private:
    // The stack is never empty, since CloseGroup() leaves its bottom entry. The reference lasts
    // only until the next group opens or closes.
    State& Current() { return m_stack.back(); }

    void OpenGroup()
    {
        m_stateChanged = true;
        // A brace ends a Unicode character's fallback, however many characters of it were still to
        // be dropped. CloseGroup() does the same.
        m_skipping = 0;
        // The bottom entry counts too, so 255 nested groups get a state of their own. Deeper ones
        // are only counted, which lets their closing braces be matched without popping a state
        // that belongs to an outer group.
        if (m_stack.size() >= MaxDepth) {
            ++m_excessDepth;
            return;
        }
        State copy = Current();
        m_stack.push_back(std::move(copy));
        m_groupStart = true;
    }

    void CloseGroup()
    {
        m_stateChanged = true;
        m_skipping = 0;
        m_groupStart = false;
        // The uncounted groups are the innermost, so they close before anything is popped.
        if (m_excessDepth > 0) {
            --m_excessDepth;
            return;
        }
        // Records an entry whose group closes without a semicolon. After "{\f0 Arial;}" the
        // semicolon has already recorded the name and cleared the number, so this call adds
        // nothing.
        if (Current().destination == Destination::FontTable)
            EndFontEntry();
        // A brace that closes nothing is ignored.
        if (m_stack.size() <= 1)
            return;
        m_stack.pop_back();
        // The document's own group has closed: what follows is not part of it.
        m_ended = m_stack.size() == 1;
    }

    // Called with m_at just past the backslash. Reads a name, an optional signed number and one
    // delimiting space, so "\li-360 x" gives "li" with -360 and leaves "x" as text.
    void ControlWord()
    {
        if (m_at >= m_bytes.size())
            return;
        const std::uint8_t first = m_bytes[m_at];
        if (!IsLetter(first)) {
            ++m_at;
            ControlSymbol(first);
            m_groupStart = false;
            return;
        }
        const std::size_t start = m_at;
        // A name ends after 32 letters at the latest; letters beyond that are read as text.
        while (m_at < m_bytes.size() && m_at - start < 32 && IsLetter(m_bytes[m_at]))
            ++m_at;
        Word word{AsChars(m_bytes.subspan(start, m_at - start)), std::nullopt};
        // The minus sign is consumed only when a digit follows it; otherwise it stays in the input
        // as text.
        const bool negative = m_at < m_bytes.size() && m_bytes[m_at] == '-';
        std::size_t digits = m_at + (negative ? 1 : 0);
        if (digits < m_bytes.size() && IsDigit(m_bytes[digits])) {
            long long value = 0;
            m_at = digits;
            while (m_at < m_bytes.size() && IsDigit(m_bytes[m_at])) {
                // Stops the number from growing before it could overflow: the largest value
                // reached is 999999999999, which is then cut to 2147483647. The remaining digits
                // are still consumed, or they would appear in the text.
                if (value < 100000000000LL)
                    value = value * 10 + (m_bytes[m_at] - '0');
                ++m_at;
            }
            value = std::min<long long>(value, 0x7fffffff);
            word.parameter = static_cast<int>(negative ? -value : value);
        }
        // One space belongs to the word as its delimiter; a second one is text.
        if (m_at < m_bytes.size() && m_bytes[m_at] == ' ')
            ++m_at;
        // Taken before the flag is cleared, because some words open a destination only as the
        // first thing in their group.
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        // A word inside a fallback counts as one character and has no effect. \bin must still be
        // carried out, or its raw bytes would be parsed as rich text.
        if (m_skipping > 0 && word.name != "bin" && word.name != "u") {
            --m_skipping;
            return;
        }
        Keyword(word, groupStart);
    }

    void ControlSymbol(std::uint8_t symbol)
    {
        // Every symbol counts as one character of a Unicode character's fallback; a hexadecimal byte takes its
        // digits with it first.
        if (m_skipping > 0 && symbol != '\'') {
            --m_skipping;
            return;
        }
        switch (symbol) {
        case '\'': {
            // Gives -1 for anything but a hexadecimal digit and also past the end of the input, so
            // a cut-off escape needs no check of its own.
            const auto hex = [this](std::size_t at) -> int {
                if (at >= m_bytes.size())
                    return -1;
                const char c = static_cast<char>(m_bytes[at]);
                if (c >= '0' && c <= '9')
                    return c - '0';
                if (c >= 'a' && c <= 'f')
                    return c - 'a' + 10;
                if (c >= 'A' && c <= 'F')
                    return c - 'A' + 10;
                return -1;
            };
            const int high = hex(m_at);
            const int low = high < 0 ? -1 : hex(m_at + 1);
            if (low < 0) {
                // A half-written byte is dropped with its digit.
                m_at += high < 0 ? 0 : 1;
                if (m_skipping > 0)
                    --m_skipping;
                return;
            }
            // For \'e9 the digits are 14 and 9, which makes the byte 14 * 16 + 9 = 233. It goes
            // through Byte() like a literal one, so the code page and the skipping apply to it as
            // well.
            m_at += 2;
            Byte(static_cast<std::uint8_t>(high * 16 + low));
            return;
        }
        case '*':
            // An optional destination: none of them is one of ours.
            Current().destination = Destination::Skip;
            return;
        // A backslash before a line end means \par. With CR LF the CR makes the paragraph here,
        // and Run() then ignores the LF, so only one mark results.
        case '\r':
        case '\n':
            if (!Skipped())
                Paragraph();
            return;
        case '~':
            Character(QChar(0x00A0));
            return;
        case '-':
            Character(QChar(0x00AD));
            return;
        case '_':
            Character(QChar(0x2011));
            return;
        case '\\':
        case '{':
        case '}':
            Byte(symbol);
            return;
        default:
            return;
        }
    }

    bool Skipped() { return Current().destination == Destination::Skip || m_skipping > 0; }

    enum class Op : std::uint8_t {
        Bin,
        SkipDestination,
        FontTable,
        ColorTable,
        AnsiCodePage,
        DefaultFont,
        UnicodeSkip,
        Unicode,
        Par,
        Symbol,
        Plain,
        Bold,
        Italic,
        Underline,
        UnderlineNone,
        Font,
        FontSize,
        Color,
        Pard,
        Left,
        Center,
        Right,
        LeftIndent,
        RightIndent,
        FirstIndent,
        Tab,
    };
    // `symbol` has a meaning only with Op::Symbol.
    struct Action {
        Op op;
        char16_t symbol = 0;
    };

    static const std::unordered_map<std::string_view, Action>& Words()
    {
        // Built at the first call and shared by all readers. The keys are views of string
        // literals, which last as long as the program does. Justified paragraphs (\qj) are read as
        // left-aligned ones.
        static const std::unordered_map<std::string_view, Action> words = [] {
            std::unordered_map<std::string_view, Action> table{
                {"bin", {Op::Bin}},
                {"fonttbl", {Op::FontTable}},
                {"colortbl", {Op::ColorTable}},
                {"ansicpg", {Op::AnsiCodePage}},
                {"deff", {Op::DefaultFont}},
                {"uc", {Op::UnicodeSkip}},
                {"u", {Op::Unicode}},
                {"par", {Op::Par}},
                {"line", {Op::Symbol, QChar::LineSeparator}},
                {"tab", {Op::Symbol, u'\t'}},
                {"lquote", {Op::Symbol, 0x2018}},
                {"rquote", {Op::Symbol, 0x2019}},
                {"ldblquote", {Op::Symbol, 0x201C}},
                {"rdblquote", {Op::Symbol, 0x201D}},
                {"emdash", {Op::Symbol, 0x2014}},
                {"endash", {Op::Symbol, 0x2013}},
                {"bullet", {Op::Symbol, 0x2022}},
                {"emspace", {Op::Symbol, 0x2003}},
                {"enspace", {Op::Symbol, 0x2002}},
                {"plain", {Op::Plain}},
                {"b", {Op::Bold}},
                {"i", {Op::Italic}},
                {"ulnone", {Op::UnderlineNone}},
                {"f", {Op::Font}},
                {"fs", {Op::FontSize}},
                {"cf", {Op::Color}},
                {"pard", {Op::Pard}},
                {"ql", {Op::Left}},
                {"qj", {Op::Left}},
                {"qc", {Op::Center}},
                {"qr", {Op::Right}},
                {"li", {Op::LeftIndent}},
                {"ri", {Op::RightIndent}},
                {"fi", {Op::FirstIndent}},
                {"tx", {Op::Tab}},
            };
            // Each of these underline styles becomes the one plain underline a CharState can hold.
            for (const char* underline : {"ul", "uld", "uldb", "ulw", "uldash", "ulth"})
                table.emplace(underline, Action{Op::Underline});
            // Destinations whose text is none of the document's.
            for (const char* skipped : {"stylesheet",
                                        "info",
                                        "pict",
                                        "object",
                                        "header",
                                        "headerl",
                                        "headerr",
                                        "headerf",
                                        "footer",
                                        "footerl",
                                        "footerr",
                                        "footerf",
                                        "footnote",
                                        "listtable",
                                        "listoverridetable",
                                        "revtbl",
                                        "rsidtbl",
                                        "filetbl",
                                        "annotation",
                                        "atnid",
                                        "author",
                                        "operator",
                                        "title",
                                        "subject",
                                        "keywords",
                                        "comment",
                                        "doccomm",
                                        "xe",
                                        "tc",
                                        "fldinst",
                                        "themedata",
                                        "colorschememapping",
                                        "datastore",
                                        "latentstyles"})
                table.emplace(skipped, Action{Op::SkipDestination});
            return table;
        }();
        return words;
    }

    void Keyword(const Word& word, bool groupStart)
    {
        // Set for every word, even one that changes nothing: StartText() compares the real states,
        // so a needless mark costs one comparison and starts no new run.
        m_stateChanged = true;
        // Comes before the lookup because the words for red, green and blue are not in Words().
        if (Current().destination == Destination::ColorTable) {
            ColorTableWord(word.name, word.parameter.value_or(1));
            return;
        }
        const auto& words = Words();
        const auto found = words.find(std::string_view(word.name.data(), word.name.size()));
        // Any other word is ignored, with its parameter.
        if (found == words.end())
            return;
        const Action action = found->second;
        State& state = Current();
        // A switch without a number means on, hence the 1. \bin takes 0 instead, so that without a
        // count it skips nothing.
        const int value = word.parameter.value_or(1);

        // Handled before the test for a skipped destination, because raw bytes may lie inside one,
        // such as a picture. Left to the parser, a '}' among them would close the group too early.
        if (action.op == Op::Bin) {
            // Raw bytes, whatever they look like.
            const std::size_t count = static_cast<std::size_t>(std::max(0, word.parameter.value_or(0)));
            // A count that runs past the input is cut to what is left, so m_at never exceeds the
            // size.
            m_at += std::min(count, m_bytes.size() - m_at);
            return;
        }
        if (state.destination == Destination::Skip)
            return;
        if (action.op == Op::SkipDestination) {
            // Words such as "title" or "comment" elsewhere in a group are ignored and do not hide
            // the rest of it.
            if (groupStart) {
                FlushRun();
                state.destination = Destination::Skip;
            }
            return;
        }
        // Only these three words matter in a font table. The return keeps the others, such as
        // bold, from changing the formats.
        if (state.destination == Destination::FontTable) {
            if (action.op == Op::Font)
                FontTableEntry(value);
            else if (action.op == Op::UnicodeSkip)
                state.unicodeSkip = std::clamp(value, 0, 16);
            else if (action.op == Op::Unicode)
                FontNameUnicode(value);
            return;
        }
        if (state.destination == Destination::ColorTable)
            return;

        switch (action.op) {
        case Op::FontTable:
            state.destination = Destination::FontTable;
            break;
        case Op::ColorTable:
            state.destination = Destination::ColorTable;
            // A second colour table replaces the first, also for text already read, since colours
            // are looked up in Commit().
            m_colors.clear();
            m_pendingColor = {};
            break;
        case Op::AnsiCodePage:
            // Bytes already waiting were written in the old code page and must be decoded before
            // the decoder changes.
            FlushBytes();
            m_decoder = value == 1252 ? QStringDecoder() : DecoderFor(value);
            break;
        case Op::DefaultFont:
            m_defaultFont = value;
            break;
        case Op::UnicodeSkip:
            state.unicodeSkip = std::clamp(value, 0, 16);
            break;
        case Op::Unicode:
            if (const std::optional<QChar> character = CodeUnit(value))
                Character(*character);
            m_skipping = state.unicodeSkip;
            break;
        case Op::Par:
            Paragraph();
            break;
        case Op::Symbol:
            Character(QChar(action.symbol));
            break;
        case Op::Plain:
            state.chars = CharState{};
            break;
        case Op::Bold:
            state.chars.bold = value != 0;
            break;
        case Op::Italic:
            state.chars.italic = value != 0;
            break;
        case Op::Underline:
            state.chars.underline = value != 0;
            break;
        case Op::UnderlineNone:
            state.chars.underline = false;
            break;
        case Op::Font:
            state.chars.font = value;
            break;
        case Op::FontSize:
            // Half points: \fs24 is 12 points. Zero or less means the control's default size.
            state.chars.halfPoints = std::clamp(value, 0, 3276);
            break;
        case Op::Color:
            state.chars.color = std::max(0, value);
            break;
        case Op::Pard:
            // Clears indents and tab stops along with the alignment. Without \pard the next
            // paragraph goes on with the same format.
            state.para = ParaState{};
            break;
        case Op::Left:
            state.para.alignment = Qt::AlignLeft;
            break;
        case Op::Center:
            state.para.alignment = Qt::AlignHCenter;
            break;
        case Op::Right:
            state.para.alignment = Qt::AlignRight;
            break;
        case Op::LeftIndent:
            state.para.left = ClampTwips(value);
            break;
        case Op::RightIndent:
            state.para.right = ClampTwips(value);
            break;
        case Op::FirstIndent:
            state.para.first = ClampTwips(value);
            break;
        case Op::Tab:
            // Further stops are dropped; those kept stay in the order they were read.
            if (state.para.tabs.size() < MaxTabStops)
                state.para.tabs.push_back(ClampTwips(value));
            break;
        // Both have returned above; they stand here so that the switch names every Op.
        case Op::Bin:
        case Op::SkipDestination:
            break;
        }
    }

    // 31680 twips are 22 inches at 1440 to the inch.
    static int ClampTwips(int value) { return std::clamp(value, -31680, 31680); }

    // A code unit, written as a signed 16-bit number by most writers.
    static std::optional<QChar> CodeUnit(int value)
    {
        // For example -3913 becomes -3913 + 65536 = 61623, which is U+F0B7. A character beyond
        // U+FFFF arrives as two surrogates in two words, each taken as one unit.
        if (value < -32768 || value > 65535)
            return std::nullopt;
        return QChar(static_cast<char16_t>(value < 0 ? value + 65536 : value));
    }

    // A face name may hold characters outside Windows-1252, as Unicode escapes with their fallbacks.
    void FontNameUnicode(int value)
    {
        // Bytes read before the escape must enter the name first, or its characters would change
        // order.
        FlushFontNameBytes();
        const std::optional<QChar> character = CodeUnit(value);
        if (character && m_fontName.size() < 256)
            m_fontName.append(*character);
        m_skipping = Current().unicodeSkip;
    }

    void FlushFontNameBytes()
    {
        // Names are read as Windows-1252 whatever code page the text uses.
        m_fontName += FromWindows1252(AsBytes(m_fontNameBytes));
        m_fontNameBytes.clear();
    }

    void FontTableEntry(int number)
    {
        // Families, pitches and character sets are the font's own business; only the numbers and names count.
        EndFontEntry();
        m_fontNumber = number;
        m_fontName.clear();
    }

    void EndFontEntry()
    {
        FlushFontNameBytes();
        if (m_fontNumber) {
            QString name = m_fontName.trimmed();
            // The first name given to a number stays. An empty name is not recorded, so a later
            // entry can still supply it.
            if (!name.isEmpty() && !m_fonts.contains(*m_fontNumber))
                m_fonts.emplace(*m_fontNumber, name);
        }
        m_fontNumber.reset();
        m_fontName.clear();
        m_fontNameBytes.clear();
    }

    void ColorTableWord(QByteArrayView name, int value)
    {
        const int component = std::clamp(value, 0, 255);
        if (name == "red")
            m_pendingColor.red = component;
        else if (name == "green")
            m_pendingColor.green = component;
        else if (name == "blue")
            m_pendingColor.blue = component;
        else
            return;
        // Tells an entry that names black, with all components 0, from an empty entry, which
        // stands for the automatic colour.
        m_pendingColor.given = true;
    }

    // A byte of text in the present destination.
    void Byte(std::uint8_t byte)
    {
        if (m_skipping > 0) {
            --m_skipping;
            return;
        }
        switch (Current().destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            if (byte == ';')
                EndFontEntry();
            else if (m_fontName.size() + m_fontNameBytes.size() < 256)
                m_fontNameBytes.append(static_cast<char>(byte));
            return;
        case Destination::ColorTable:
            // Each semicolon ends an entry, and its place is its number. In
            // "\colortbl;\red255\green0\blue0;" entry 0 is empty and entry 1 is red, so \cf1 gives
            // red.
            if (byte == ';' && m_colors.size() < 4096) {
                m_colors.push_back(
                    m_pendingColor.given
                        ? std::optional<QRgb>(qRgb(m_pendingColor.red, m_pendingColor.green, m_pendingColor.blue))
                        : std::nullopt);
                m_pendingColor = {};
            }
            return;
        case Destination::Text:
            break;
        }
        if (byte < 0x20 && byte != '\t')
            return;
        StartText();
        // Bytes are gathered rather than decoded singly, because in some code pages a character
        // takes two, often written as two separate escapes.
        m_bytesPending.append(static_cast<char>(byte));
    }

    void Character(QChar character)
    {
        if (Skipped() || !IsTextCharacter(character))
            return;
        StartText();
        // Bytes read earlier must be in m_text before this character is appended, to keep the
        // order of the text.
        FlushBytes();
        m_text.append(character);
    }

    // Text in the present character state is to follow: a run in another state ends first.
    void StartText()
    {
        // Paragraph() has already closed the run before the break, so moving the run's start here
        // loses nothing.
        if (m_pendingBreak)
            InsertBreak();
        if (!m_stateChanged)
            return;
        m_stateChanged = false;
        // Compares values, so "{a}{b}" in equal formats stays a single run. The old run is flushed
        // before m_runChars is overwritten, as FlushRun() files it under that state.
        if (m_runChars != Current().chars) {
            FlushRun();
            m_runChars = Current().chars;
        }
        // Remembered for a last paragraph without a mark: its group has usually closed, and its
        // state gone, by the time Commit() runs.
        m_para = Current().para;
    }

    void FlushBytes()
    {
        if (m_bytesPending.isEmpty())
            return;
        if (m_decoder.isValid()) {
            // Another code page may make characters that Windows-1252 cannot, such as a paragraph separator.
            QString decoded = m_decoder.decode(m_bytesPending);
            decoded.removeIf([](QChar character) { return !IsTextCharacter(character); });
            m_text.append(decoded);
        } else {
            static const std::array<char16_t, 256> windows1252 = [] {
                std::array<std::uint8_t, 256> bytes{};
                std::iota(bytes.begin(), bytes.end(), 0);
                // FromWindows1252() has to give exactly one character for each byte, as the result
                // fills a table of 256.
                const QString characters = FromWindows1252(bytes);
                std::array<char16_t, 256> table{};
                std::ranges::transform(characters, table.begin(), [](QChar c) { return c.unicode(); });
                return table;
            }();
            const qsizetype start = m_text.size();
            m_text.resize(start + m_bytesPending.size());
            QChar* out = m_text.data() + start;
            // The cast to an unsigned byte matters where char is signed: 0xE9 would otherwise be a
            // negative index.
            for (const char byte : std::as_const(m_bytesPending))
                *out++ = QChar(windows1252[static_cast<std::uint8_t>(byte)]);
        }
        m_bytesPending.clear();
    }

    void FlushRun()
    {
        FlushBytes();
        const qsizetype start = m_runStart;
        m_runStart = m_text.size();
        // Empty runs are left out. Those kept are in ascending order, do not overlap, and never
        // cover a paragraph separator.
        if (m_runStart > start)
            m_runs.push_back({start, m_runStart - start, m_charStates.Index(m_runChars)});
    }

    // The last paragraph mark of a text ends its last paragraph and begins none, so a break waits for what follows.
    void Paragraph()
    {
        FlushRun();
        // Two marks in a row make an empty paragraph: "a\par\par b" becomes "a", two separators
        // and "b", while a mark at the very end adds nothing.
        if (m_pendingBreak)
            InsertBreak();
        // A paragraph takes the format in force at its mark, even if its text began under another.
        m_para = Current().para;
        m_paragraphs.back() = m_paraStates.Index(m_para);
        m_pendingBreak = true;
    }

    void InsertBreak()
    {
        m_text.append(QChar::ParagraphSeparator);
        m_runStart = m_text.size();
        // The default format is a placeholder until Paragraph() or Commit() sets the real one.
        m_paragraphs.push_back(m_paraStates.Index(ParaState{}));
        m_pendingBreak = false;
    }

    // Puts what was read into the document: the whole text at once in the most frequent formats, then the runs and
    // paragraphs that differ. That is several times quicker than inserting run by run.
    void Commit()
    {
        FlushRun();
        // With a break still waiting, the last paragraph already got its format from its mark.
        // Otherwise it takes the one its last text was read in.
        if (!m_pendingBreak)
            m_paragraphs.back() = m_paraStates.Index(m_para);

        // Counts runs, not characters.
        const int commonChars = MostFrequent(m_runs, m_charStates.Size(), [](const TextRun& run) { return run.state; });
        const int commonPara = MostFrequent(m_paragraphs, m_paraStates.Size(), [](int state) { return state; });
        // One format object for each state, so that the document finds each again at once.
        std::vector<QTextCharFormat> charFormats;
        for (std::size_t i = 0; i < m_charStates.Size(); ++i)
            charFormats.push_back(CharFormatOf(m_charStates[static_cast<int>(i)]));
        std::vector<QTextBlockFormat> blockFormats;
        for (std::size_t i = 0; i < m_paraStates.Size(); ++i)
            blockFormats.push_back(BlockFormatOf(m_paraStates[static_cast<int>(i)]));
        QTextDocument& document = *m_cursor.document();
        // Each character of m_text takes one document position, so adding this turns its offsets
        // into positions: a run at 4 of length 3 with a base of 10 covers 10 + 4 = 14 up to 17.
        const int base = m_cursor.position();

        // Groups all the changes into one undo step.
        m_cursor.beginEditBlock();
        if (!m_keepFirstBlockFormat && !m_paragraphs.empty())
            m_cursor.setBlockFormat(blockFormats[commonPara]);
        // Read after the format is set: the paragraphs that insertText() makes take this one, so
        // the loop below touches only those that want another.
        const QTextBlockFormat given = m_cursor.blockFormat();
        const QTextCharFormat commonFormat =
            m_runs.empty() ? QTextCharFormat() : CharFormatOf(m_charStates[commonChars]);
        m_cursor.insertText(m_text, commonFormat);

        // One cursor for all the changes: the document updates each of its cursors at every change.
        QTextCursor range(&document);
        for (const TextRun& run : m_runs) {
            if (run.state == commonChars)
                continue;
            range.setPosition(base + static_cast<int>(run.start));
            range.setPosition(base + static_cast<int>(run.start + run.length), QTextCursor::KeepAnchor);
            // Replaces the format instead of merging it, so a plain run does not keep, say, the
            // bold of the most frequent format.
            range.setCharFormat(charFormats[run.state]);
        }
        QTextBlock block = document.findBlock(base);
        for (std::size_t i = 0; i < m_paragraphs.size() && block.isValid(); ++i, block = block.next()) {
            // The text before the cursor shares this paragraph, so its format is left alone.
            if (i == 0 && m_keepFirstBlockFormat)
                continue;
            const QTextBlockFormat& wanted = blockFormats[m_paragraphs[i]];
            if (wanted != given) {
                range.setPosition(block.position());
                range.setBlockFormat(wanted);
            }
        }
        m_cursor.endEditBlock();
    }

    template <class Item, class StateOf>
    static int MostFrequent(const std::vector<Item>& items, std::size_t states, StateOf stateOf)
    {
        std::vector<std::size_t> counts(states);
        for (const Item& item : items)
            ++counts[stateOf(item)];
        // In a tie the lowest number wins, which is the state seen first.
        return counts.empty() ? 0 : static_cast<int>(std::ranges::max_element(counts) - counts.begin());
    }

    QTextCharFormat CharFormatOf(const CharState& chars) const
    {
        // Only what the text asked for is set; the rest falls to the document's defaults. An
        // unknown font number therefore leaves the family open.
        QTextCharFormat format;
        const int font = chars.font >= 0 ? chars.font : m_defaultFont;
        if (const auto face = m_fonts.find(font); face != m_fonts.end())
            format.setFontFamilies({face->second});
        if (chars.halfPoints > 0)
            format.setFontPointSize(chars.halfPoints / 2.0);
        if (chars.bold)
            format.setFontWeight(QFont::Bold);
        if (chars.italic)
            format.setFontItalic(true);
        if (chars.underline)
            format.setFontUnderline(true);
        // Colour 0 is never looked up, even if the table gives it a value. Numbers past the table
        // and empty entries leave the text in the default colour too.
        if (chars.color > 0 && static_cast<std::size_t>(chars.color) < m_colors.size() && m_colors[chars.color])
            format.setForeground(QColor(*m_colors[chars.color]));
        return format;
    }

    QTextBlockFormat BlockFormatOf(const ParaState& para) const
    {
        QTextBlockFormat format;
        format.setAlignment(para.alignment);
        // Margins, indent and tab stops are all horizontal, so the one horizontal resolution
        // serves them all.
        format.setLeftMargin(richtext::PixelsOfTwips(para.left, m_pixelsPerInch));
        format.setRightMargin(richtext::PixelsOfTwips(para.right, m_pixelsPerInch));
        format.setTextIndent(richtext::PixelsOfTwips(para.first, m_pixelsPerInch));
        QList<QTextOption::Tab> tabs;
        for (int twips : para.tabs)
            tabs.append(QTextOption::Tab(richtext::PixelsOfTwips(twips, m_pixelsPerInch), QTextOption::LeftTab));
        format.setTabPositions(tabs);
        return format;
    }

    // Each distinct state once, by number.
    template <class T>
    class Distinct {
    public:
        int Index(const T& value)
        {
            // Neighbouring runs and paragraphs often share a state, and this answers without
            // searching the map.
            if (m_last >= 0 && m_values[m_last] == value)
                return m_last;
            // The number is the size before the value is added, hence its index in m_values.
            // Numbers never change afterwards, so runs and paragraphs can store them.
            const auto [at, added] = m_indices.try_emplace(value, static_cast<int>(m_values.size()));
            if (added)
                m_values.push_back(value);
            m_last = at->second;
            return m_last;
        }
        const T& operator[](int index) const { return m_values[index]; }
        std::size_t Size() const { return m_values.size(); }

    private:
        std::map<T, int> m_indices;
        std::vector<T> m_values;
        int m_last = -1;
    };

    // Offsets into m_text, not document positions; `state` is a number in m_charStates.
    struct TextRun {
        qsizetype start;
        qsizetype length;
        int state;
    };

    struct PendingColor {
        int red = 0;
        int green = 0;
        int blue = 0;
        bool given = false;
    };

    QTextCursor& m_cursor;
    ByteSpan m_bytes;
    std::size_t m_at = 0;
    int m_pixelsPerInch;
    bool m_keepFirstBlockFormat = false;
    bool m_ended = false;
    bool m_pendingBreak = false;
    // Whether the state may differ from the one of the text last taken.
    bool m_stateChanged = true;
    bool m_groupStart = false;

    // The bottom entry is the state outside all groups. When the stack is back to it after a pop,
    // the document has ended.
    std::vector<State> m_stack{State{}};
    std::size_t m_excessDepth = 0;
    // How many characters of a Unicode character's fallback are still to be dropped.
    int m_skipping = 0;

    std::map<int, QString> m_fonts;
    int m_defaultFont = 0;
    // Empty between entries, so a name without a number is discarded.
    std::optional<int> m_fontNumber;
    QString m_fontName;
    QByteArray m_fontNameBytes;
    std::vector<std::optional<QRgb>> m_colors;
    PendingColor m_pendingColor;

    // Invalid while the text is Windows-1252, which has its own table in FlushBytes().
    QStringDecoder m_decoder;
    QByteArray m_bytesPending;
    // The text read so far, with a paragraph separator between paragraphs, and its runs and paragraphs.
    QString m_text;
    qsizetype m_runStart = 0;
    CharState m_runChars;
    ParaState m_para;
    Distinct<CharState> m_charStates;
    Distinct<ParaState> m_paraStates;
    std::vector<TextRun> m_runs;
    // Holds one entry more than m_text has separators, which lets Commit() walk it in step with
    // the document's blocks.
    std::vector<int> m_paragraphs{0};
};

} // namespace

void InsertRtf(QTextCursor& cursor, ByteSpan bytes)
{
    // Reports no error: malformed input gives whatever text could be read. The bytes are not
    // tested with IsRtf() here.
    Reader(cursor, bytes).Run();
}

} // namespace kvx
