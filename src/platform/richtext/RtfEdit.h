#pragma once

#include "platform/Geometry.h"
#include "platform/files/FileError.h"

#include <QRgb>
#include <QString>
#include <QTextEdit>

#include <cstdint>
#include <span>
#include <vector>

class QMimeData;
class QPainter;
class QTextCharFormat;

namespace kvx {

class CFile;
class CPrinterDC;

/// Twips are the control's unit of length: a point is 20, an inch 1440.
inline constexpr int TwipsPerPoint = 20;
inline constexpr int TwipsPerInch = 1440;

/// How a text is streamed in and out: plain Windows-1252 text with CR LF, or rich text.
enum class StreamFormat { Text = 1, Rtf = 2 };

/// A paragraph's alignment, numbered as the control's formats number it.
enum class ParaAlignment : std::uint16_t { Left = 1, Right = 2, Center = 3 };

/// A character format: what `mask` marks as valid is the same over the whole selection it was read from.
struct CharFormat {
    enum Mask : std::uint32_t {
        MaskBold = 0x1,
        MaskItalic = 0x2,
        MaskUnderline = 0x4,
        MaskOffset = 0x10000000,
        MaskFace = 0x20000000,
        MaskColor = 0x40000000,
        MaskSize = 0x80000000,
    };
    enum Effect : std::uint32_t {
        Bold = 0x1,
        Italic = 0x2,
        Underline = 0x4,
        AutoColor = 0x40000000, ///< The text has the default colour, whatever `color` says.
    };

    std::uint32_t mask = 0;
    std::uint32_t effects = 0;
    int height = 0; ///< In twips.
    int offset = 0; ///< The baseline's rise in twips.
    QRgb color = 0;
    std::uint8_t charSet = 0;
    std::uint8_t pitchAndFamily = 0;
    QString face;
};

/// A paragraph format; lengths in twips.
struct ParaFormat {
    enum Mask : std::uint32_t {
        MaskStartIndent = 0x1,
        MaskRightIndent = 0x2,
        MaskOffset = 0x4,
        MaskAlignment = 0x8,
        MaskTabStops = 0x10,
    };
    static constexpr int MaxTabStops = 32;

    std::uint32_t mask = 0;
    int startIndent = 0;
    int rightIndent = 0;
    int offset = 0; ///< Of the lines after the first, from the start indent.
    ParaAlignment alignment = ParaAlignment::Left;
    std::vector<int> tabStops;
};

/// A logical font as the font dialog and the default format take it: height in screen pixels, negative for the em
/// height.
struct LogFont {
    static constexpr int Normal = 400;
    static constexpr int BoldWeight = 700;
    static constexpr std::uint8_t DefaultCharSet = 1;

    int height = 0;
    int weight = Normal;
    bool italic = false;
    bool underline = false;
    std::uint8_t charSet = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    QString face;
};

/// Which indent SetIndent() sets.
enum class Indent : std::uint32_t { Start = 1, Right = 2, Offset = 4 };

/// The rich-edit control: a QTextEdit whose formats are set and read in twips, which streams its text as plain
/// Windows-1252 text or as rich text, offers both on the clipboard, and prints with page breaks.
///
/// A line of the control is a paragraph. Positions are QTextCursor positions, so a paragraph break counts one, and
/// GetText() has one character for each position, with "\n" between paragraphs.
class CRtfEdit : public QTextEdit {
    Q_OBJECT

public:
    /// Selection changes reach the parent through QTextEdit's own signals.
    explicit CRtfEdit(QWidget* parent = nullptr);
    ~CRtfEdit() override;

    /// Puts the control in `parent` and applies the target width; false only when the control cannot be made.
    [[nodiscard]] bool Create(QWidget* parent);

    // Text and selection

    void SetSel(long start, long end, bool noScroll = false);
    void GetSel(long& start, long& end) const;
    /// Replaces the whole text with plain text.
    void SetText(const QString& text);
    [[nodiscard]] QString GetText() const;
    [[nodiscard]] long GetTextLength() const;
    /// The number of paragraphs; an empty control has one.
    [[nodiscard]] int GetLineCount() const;
    /// The first position of paragraph `line`, or -1 when there is no such paragraph.
    [[nodiscard]] long LineIndex(int line) const;
    /// The paragraph that holds `position`.
    [[nodiscard]] int LineFromChar(long position) const;
    /// The number of characters of paragraph `line`, its break not counted; 0 when there is no such paragraph.
    [[nodiscard]] int LineLength(int line) const;
    [[nodiscard]] bool GetModify() const;
    void SetModify(bool modified);

    // Clipboard

    void Cut();
    void Copy();
    void Paste();
    /// Whether the clipboard holds text, or rich text the control can read.
    [[nodiscard]] bool CanPaste() const;

    // Character formats of the selection

    /// 1 bold, 2 italic, 3 underline, 4 left, 5 centre, 6 right; false for any other code.
    [[nodiscard]] bool IsFormat(int code) const;
    /// Whether `mask` is the same over the whole selection and `effect` is set.
    [[nodiscard]] bool HasEffect(std::uint32_t mask, std::uint32_t effect) const;
    /// Flips `effect` over the whole selection, taking the state of its first character.
    void ToggleEffect(std::uint32_t mask, std::uint32_t effect);
    void SetBold();
    void ClearBold();
    void SetItalic();
    void ClearItalic();
    void SetUnderline();
    void ClearUnderline();
    /// The selection's format; a mask bit is set when that property is alike over the whole selection. Face and size
    /// are the first character's (those of the character before the caret for an empty selection).
    [[nodiscard]] CharFormat GetSelectionCharFormat() const;
    /// Applies what `format`'s mask names to the selection, or to what is typed next when nothing is selected.
    void SetSelectionCharFormat(const CharFormat& format);
    [[nodiscard]] QString GetFaceName() const;
    /// In points, truncated.
    [[nodiscard]] int GetFontSize() const;
    void SetFaceName(const QString& face);
    void SetFontSize(int points);
    /// The control's default character format: the whole text's and what is typed into an empty control.
    void SetDefaultFormat(const LogFont& font, QRgb color);
    /// Asks for a font with the font dialog and applies it to the selection.
    void ChooseFont();
    /// The logical font of a character format.
    static void FormatToLogFont(LogFont& out, const CharFormat& in);
    /// `background`: the control's background; otherwise the selection's text colour.
    void SetColor(QRgb color, bool background);
    void SetBackgroundColor(QRgb color);
    void SetTextWhite();
    void SetTextBlack();

    // Paragraph formats of the selected paragraphs

    [[nodiscard]] bool IsAlignment(ParaAlignment alignment) const;
    void SetAlignment(ParaAlignment alignment);
    /// The first selected paragraph's format, with a mask bit set when that property is alike over them all.
    [[nodiscard]] ParaFormat GetSelectionParaFormat() const;
    /// Applies what `format`'s mask names to the selected paragraphs.
    void SetSelectionParaFormat(const ParaFormat& format);
    /// The indents in inches, truncated to twips, and the alignment.
    void SetParaFormat(float startIndent, float rightIndent, float offset, ParaAlignment alignment);
    /// Tab stops in inches, truncated to twips; at most 32 are taken.
    void SetTabStops(std::span<const float> inches);
    void SetIndent(Indent which, float inches);
    void SetStartIndent(float inches);
    void SetRightIndent(float inches);
    void SetOffset(float inches);

    /// A fixed wrap width in screen pixels; 0 wraps at the control's width. It does not follow the window.
    void SetTargetWidth(int pixels);
    [[nodiscard]] int GetTargetWidth() const;

    // Streams and files

    /// Replaces the text with the file's, from its present position to its end, and clears the modified flag. A text
    /// asked for as rich text that does not begin with "{\rtf" is read as plain text. False when the file is not open
    /// or cannot be read; the text is then unchanged.
    [[nodiscard]] bool StreamIn(CFile& file, StreamFormat format);
    /// Writes the whole text to the file; the modified flag stays as it is. False, with the file's error, when a
    /// write fails.
    [[nodiscard]] bool StreamOut(CFile& file, StreamFormat format);
    [[nodiscard]] bool LoadFile(const QString& path, StreamFormat format);
    /// Replaces the file through a draft beside it, so that a failure leaves the old bytes. `cause`, when given, is
    /// told why it failed. The modified flag stays as it is.
    [[nodiscard]] bool SaveFile(const QString& path, StreamFormat format, FileError* cause = nullptr);
    /// Inserts a plain text file: as the whole text into an empty control, otherwise through the clipboard at the
    /// caret, where the file's text is left. 1 when it became the whole text, 0 otherwise or when it cannot be read.
    long InsertTextFile(const QString& path);
    /// As InsertTextFile(), for a rich text file.
    long InsertRtfFile(const QString& path);
    /// The text's bytes in a stream format.
    [[nodiscard]] QByteArray ToBytes(StreamFormat format) const;

    // Printing, in RtfEditPrint.cpp.

    /// Prints the whole text on the printer's pages, named `docName`, with a page break wherever a page is full. The
    /// page is the printer's printable area. False when the printer fails or refuses the job.
    [[nodiscard]] bool Print(CPrinterDC& printer, const QString& docName);
    /// Renders the text from its start once into `rect`, in the painter's device pixels at `pixelsPerInch`, and
    /// returns the first position that did not fit (the text's length when all did).
    long RenderToRect(QPainter& painter, CSize pixelsPerInch, const CRect& rect);
    /// As above, on the printer's open sheet.
    long RenderToRect(CPrinterDC& printer, const CRect& rect);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    long InsertFile(const QString& path, StreamFormat format);
    void ApplyTargetWidth();

    int m_targetWidth = 0;
};

} // namespace kvx
