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
#include <optional>
#include <vector>

namespace kvx {

bool IsRtf(ByteSpan bytes)
{
    return AsChars(bytes).startsWith("{\\rtf");
}

namespace {

// Deeper groups than this share their parent's state, so that nesting costs no memory.
constexpr std::size_t MaxDepth = 256;
// Tab stops a paragraph keeps.
constexpr std::size_t MaxTabStops = 32;

enum class Destination : std::uint8_t { Text, Skip, FontTable, ColorTable };

struct CharState {
    int font = -1;      // -1: the document's default font
    int halfPoints = 0; // 0: the control's default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = 0; // 0: the automatic colour

    bool operator==(const CharState&) const = default;
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int first = 0;
    std::vector<int> tabs;
};

struct State {
    Destination destination = Destination::Text;
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;
};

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
    return unit != QChar::ParagraphSeparator && unit != QChar::ObjectReplacementCharacter && unit != 0xFDD0 &&
           unit != 0xFDD1 && unit != 0xFFFF;
}

QStringDecoder DecoderFor(int codePage)
{
    for (const QString& name : {QStringLiteral("windows-%1").arg(codePage), QStringLiteral("CP%1").arg(codePage)}) {
        QStringDecoder decoder(name.toLatin1().constData());
        if (decoder.isValid())
            return decoder;
    }
    return {};
}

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
        m_cursor.beginEditBlock();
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
                Byte(byte);
                break;
            }
            if (m_ended)
                break;
        }
        FlushRun();
        if (!m_pendingBreak)
            ApplyBlockFormat();
        m_cursor.endEditBlock();
    }

private:
    State& Current() { return m_stack.back(); }

    void OpenGroup()
    {
        m_skipping = 0;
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
        m_skipping = 0;
        m_groupStart = false;
        if (m_excessDepth > 0) {
            --m_excessDepth;
            return;
        }
        if (Current().destination == Destination::FontTable)
            EndFontEntry();
        // A brace that closes nothing is ignored.
        if (m_stack.size() <= 1)
            return;
        m_stack.pop_back();
        // The document's own group has closed: what follows is not part of it.
        m_ended = m_stack.size() == 1;
    }

    void ControlWord()
    {
        if (m_at >= m_bytes.size())
            return;
        const std::uint8_t first = m_bytes[m_at];
        if (!std::isalpha(first)) {
            ++m_at;
            ControlSymbol(first);
            m_groupStart = false;
            return;
        }
        const std::size_t start = m_at;
        while (m_at < m_bytes.size() && m_at - start < 32 && std::isalpha(m_bytes[m_at]))
            ++m_at;
        Word word{AsChars(m_bytes.subspan(start, m_at - start)), std::nullopt};
        const bool negative = m_at < m_bytes.size() && m_bytes[m_at] == '-';
        std::size_t digits = m_at + (negative ? 1 : 0);
        if (digits < m_bytes.size() && std::isdigit(m_bytes[digits])) {
            long long value = 0;
            m_at = digits;
            while (m_at < m_bytes.size() && std::isdigit(m_bytes[m_at])) {
                if (value < 100000000000LL)
                    value = value * 10 + (m_bytes[m_at] - '0');
                ++m_at;
            }
            value = std::min<long long>(value, 0x7fffffff);
            word.parameter = static_cast<int>(negative ? -value : value);
        }
        if (m_at < m_bytes.size() && m_bytes[m_at] == ' ')
            ++m_at;
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        if (m_skipping > 0 && word.name != "bin" && word.name != "u") {
            --m_skipping;
            return;
        }
        Keyword(word, groupStart);
    }

    void ControlSymbol(std::uint8_t symbol)
    {
        switch (symbol) {
        case '\'': {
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
                return;
            }
            m_at += 2;
            Byte(static_cast<std::uint8_t>(high * 16 + low));
            return;
        }
        case '*':
            // An optional destination: none of them is one of ours.
            Current().destination = Destination::Skip;
            return;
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
            if (m_skipping > 0)
                --m_skipping;
            return;
        }
    }

    bool Skipped() { return Current().destination == Destination::Skip || m_skipping > 0; }

    void Keyword(const Word& word, bool groupStart)
    {
        State& state = Current();
        const QByteArrayView name = word.name;
        const int value = word.parameter.value_or(1);

        if (name == "bin") {
            // Raw bytes, whatever they look like.
            const std::size_t count = static_cast<std::size_t>(std::max(0, word.parameter.value_or(0)));
            m_at += std::min(count, m_bytes.size() - m_at);
            return;
        }
        if (state.destination == Destination::Skip)
            return;

        static const std::array skipped{QByteArrayView("stylesheet"),
                                        QByteArrayView("info"),
                                        QByteArrayView("pict"),
                                        QByteArrayView("object"),
                                        QByteArrayView("header"),
                                        QByteArrayView("headerl"),
                                        QByteArrayView("headerr"),
                                        QByteArrayView("headerf"),
                                        QByteArrayView("footer"),
                                        QByteArrayView("footerl"),
                                        QByteArrayView("footerr"),
                                        QByteArrayView("footerf"),
                                        QByteArrayView("footnote"),
                                        QByteArrayView("listtable"),
                                        QByteArrayView("listoverridetable"),
                                        QByteArrayView("revtbl"),
                                        QByteArrayView("rsidtbl"),
                                        QByteArrayView("filetbl"),
                                        QByteArrayView("annotation"),
                                        QByteArrayView("atnid"),
                                        QByteArrayView("author"),
                                        QByteArrayView("operator"),
                                        QByteArrayView("title"),
                                        QByteArrayView("subject"),
                                        QByteArrayView("keywords"),
                                        QByteArrayView("comment"),
                                        QByteArrayView("doccomm"),
                                        QByteArrayView("xe"),
                                        QByteArrayView("tc"),
                                        QByteArrayView("fldinst"),
                                        QByteArrayView("themedata"),
                                        QByteArrayView("colorschememapping"),
                                        QByteArrayView("datastore"),
                                        QByteArrayView("latentstyles")};
        if (groupStart && std::ranges::find(skipped, name) != skipped.end()) {
            FlushRun();
            state.destination = Destination::Skip;
            return;
        }

        if (state.destination == Destination::FontTable) {
            FontTableWord(name, value);
            return;
        }
        if (state.destination == Destination::ColorTable) {
            ColorTableWord(name, value);
            return;
        }

        if (name == "fonttbl") {
            state.destination = Destination::FontTable;
        } else if (name == "colortbl") {
            state.destination = Destination::ColorTable;
            m_colors.clear();
            m_pendingColor = {};
        } else if (name == "ansicpg") {
            FlushBytes();
            m_decoder = value == 1252 ? QStringDecoder() : DecoderFor(value);
        } else if (name == "deff") {
            m_defaultFont = value;
        } else if (name == "uc") {
            state.unicodeSkip = std::clamp(value, 0, 16);
        } else if (name == "u") {
            // A code unit, written as a signed 16-bit number by most writers.
            if (value >= -32768 && value <= 65535)
                Character(QChar(static_cast<char16_t>(value < 0 ? value + 65536 : value)));
            m_skipping = state.unicodeSkip;
        } else if (name == "par") {
            Paragraph();
        } else if (name == "line") {
            Character(QChar::LineSeparator);
        } else if (name == "tab") {
            Character(QChar(u'\t'));
        } else if (name == "lquote") {
            Character(QChar(0x2018));
        } else if (name == "rquote") {
            Character(QChar(0x2019));
        } else if (name == "ldblquote") {
            Character(QChar(0x201C));
        } else if (name == "rdblquote") {
            Character(QChar(0x201D));
        } else if (name == "emdash") {
            Character(QChar(0x2014));
        } else if (name == "endash") {
            Character(QChar(0x2013));
        } else if (name == "bullet") {
            Character(QChar(0x2022));
        } else if (name == "emspace") {
            Character(QChar(0x2003));
        } else if (name == "enspace") {
            Character(QChar(0x2002));
        } else if (name == "plain") {
            state.chars = CharState{};
        } else if (name == "b") {
            state.chars.bold = value != 0;
        } else if (name == "i") {
            state.chars.italic = value != 0;
        } else if (name == "ul" || name == "uld" || name == "uldb" || name == "ulw" || name == "uldash" ||
                   name == "ulth") {
            state.chars.underline = value != 0;
        } else if (name == "ulnone") {
            state.chars.underline = false;
        } else if (name == "f") {
            state.chars.font = value;
        } else if (name == "fs") {
            state.chars.halfPoints = std::clamp(value, 0, 3276);
        } else if (name == "cf") {
            state.chars.color = std::max(0, value);
        } else if (name == "pard") {
            state.para = ParaState{};
        } else if (name == "ql" || name == "qj") {
            state.para.alignment = Qt::AlignLeft;
        } else if (name == "qc") {
            state.para.alignment = Qt::AlignHCenter;
        } else if (name == "qr") {
            state.para.alignment = Qt::AlignRight;
        } else if (name == "li") {
            state.para.left = ClampTwips(value);
        } else if (name == "ri") {
            state.para.right = ClampTwips(value);
        } else if (name == "fi") {
            state.para.first = ClampTwips(value);
        } else if (name == "tx") {
            if (state.para.tabs.size() < MaxTabStops)
                state.para.tabs.push_back(ClampTwips(value));
        }
        // Any other word is ignored.
    }

    static int ClampTwips(int value) { return std::clamp(value, -31680, 31680); }

    void FontTableWord(QByteArrayView name, int value)
    {
        if (name == "f") {
            EndFontEntry();
            m_fontNumber = value;
            m_fontName.clear();
        }
        // Families, pitches and character sets are the font's own business.
    }

    void EndFontEntry()
    {
        if (m_fontNumber) {
            QString name = FromWindows1252(AsBytes(m_fontName)).trimmed();
            if (!name.isEmpty() && !m_fonts.contains(*m_fontNumber))
                m_fonts.emplace(*m_fontNumber, name);
        }
        m_fontNumber.reset();
        m_fontName.clear();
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
            else if (m_fontName.size() < 256)
                m_fontName.append(static_cast<char>(byte));
            return;
        case Destination::ColorTable:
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
        m_bytesPending.append(static_cast<char>(byte));
    }

    void Character(QChar character)
    {
        if (Skipped() || !IsTextCharacter(character))
            return;
        StartText();
        FlushBytes();
        m_run.append(character);
    }

    // Text in the present character state is to follow: a run in another state ends first.
    void StartText()
    {
        if (m_pendingBreak)
            InsertBreak();
        if (m_runChars != Current().chars) {
            FlushRun();
            m_runChars = Current().chars;
        }
        m_para = Current().para;
    }

    void FlushBytes()
    {
        if (m_bytesPending.isEmpty())
            return;
        if (m_decoder.isValid())
            m_run.append(m_decoder.decode(m_bytesPending));
        else
            m_run.append(FromWindows1252(AsBytes(m_bytesPending)));
        m_bytesPending.clear();
    }

    void FlushRun()
    {
        FlushBytes();
        if (m_run.isEmpty())
            return;
        m_cursor.insertText(m_run, CharFormatOf(m_runChars));
        m_run.clear();
    }

    QTextCharFormat CharFormatOf(const CharState& chars) const
    {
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
        if (chars.color > 0 && static_cast<std::size_t>(chars.color) < m_colors.size() && m_colors[chars.color])
            format.setForeground(QColor(*m_colors[chars.color]));
        return format;
    }

    void ApplyBlockFormat()
    {
        if (m_keepFirstBlockFormat) {
            m_keepFirstBlockFormat = false;
            return;
        }
        QTextBlockFormat format = m_cursor.blockFormat();
        format.setAlignment(m_para.alignment);
        format.setLeftMargin(richtext::PixelsOfTwips(m_para.left, m_pixelsPerInch));
        format.setRightMargin(richtext::PixelsOfTwips(m_para.right, m_pixelsPerInch));
        format.setTextIndent(richtext::PixelsOfTwips(m_para.first, m_pixelsPerInch));
        QList<QTextOption::Tab> tabs;
        for (int twips : m_para.tabs)
            tabs.append(QTextOption::Tab(richtext::PixelsOfTwips(twips, m_pixelsPerInch), QTextOption::LeftTab));
        format.setTabPositions(tabs);
        m_cursor.setBlockFormat(format);
    }

    // The last paragraph mark of a text ends its last paragraph and begins none, so a break waits for what follows.
    void Paragraph()
    {
        FlushRun();
        if (m_pendingBreak)
            InsertBreak();
        m_para = Current().para;
        ApplyBlockFormat();
        m_pendingBreak = true;
    }

    void InsertBreak()
    {
        m_cursor.insertBlock(QTextBlockFormat(), CharFormatOf(Current().chars));
        m_pendingBreak = false;
    }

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
    bool m_groupStart = false;

    std::vector<State> m_stack{State{}};
    std::size_t m_excessDepth = 0;
    int m_skipping = 0;

    std::map<int, QString> m_fonts;
    int m_defaultFont = 0;
    std::optional<int> m_fontNumber;
    QByteArray m_fontName;
    std::vector<std::optional<QRgb>> m_colors;
    PendingColor m_pendingColor;

    QStringDecoder m_decoder;
    QByteArray m_bytesPending;
    QString m_run;
    CharState m_runChars;
    ParaState m_para;
};

} // namespace

void InsertRtf(QTextCursor& cursor, ByteSpan bytes)
{
    Reader(cursor, bytes).Run();
}

} // namespace kvx
