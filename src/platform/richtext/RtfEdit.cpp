/*
 * Gives a QTextEdit the manner of a rich edit control: positions and lines as numbers, formats as
 * records in twips, and files as rich text or Windows-1252. A getter gathers the selection into
 * one record whose mask tells which fields are alike throughout, and its matching setter applies
 * just the fields whose mask bits are set. Small setters such as SetFaceName or SetTabStops fill a
 * record with one bit and hand it on. Loading, saving and pasting convert between bytes and the
 * QTextDocument, which holds the text and its formats.
 */
#include "platform/richtext/RtfEdit.h"

#include "platform/files/File.h"
#include "platform/files/SafeFile.h"
#include "platform/memory/Windows1252.h"
#include "platform/richtext/Rtf.h"
#include "platform/richtext/Units.h"
#include "platform/window/Modal.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>

namespace kvx {

using namespace richtext;

namespace {

// Must stand before the list below, which copies it: objects of one source file are initialised in
// the order of their definitions.
const QString MimeRtf = QStringLiteral("text/rtf");

// The order in which rich text is taken from the clipboard, before plain text.
const QStringList RtfMimeTypes{MimeRtf, QStringLiteral("application/rtf"), QStringLiteral("text/richtext")};

// Every character format of the selection, in order; the one typed next when nothing is selected.
std::vector<QTextCharFormat> SelectedCharFormats(const QTextCursor& cursor)
{
    // Never returned empty, which lets GetSelectionCharFormat take the front element without a
    // check.
    std::vector<QTextCharFormat> formats;
    if (cursor.hasSelection()) {
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        const QTextDocument& document = *cursor.document();
        for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Both ranges are half open, so a run that only touches the selection is left out.
                // With 5 to 8 selected, a run at 0 of length 5 fails the first test, because 0 + 5
                // is not greater than 5.
                if (fragment.position() + fragment.length() > start && fragment.position() < end)
                    formats.push_back(fragment.charFormat());
            }
        }
    }
    // Reached with no selection, and also when the selection covers no text run, such as a single
    // paragraph break between empty paragraphs.
    if (formats.empty())
        formats.push_back(cursor.charFormat());
    return formats;
}

std::vector<QTextBlock> SelectedBlocks(const QTextCursor& cursor)
{
    // Holds at least the caret's paragraph, since a text document always has a block;
    // GetSelectionParaFormat relies on that for its first element.
    std::vector<QTextBlock> blocks;
    const QTextDocument& document = *cursor.document();
    // The paragraph in which the selection ends counts even if none of its characters is selected.
    // In "ab", break, "cd", the selection 0 to 3 ends at the start of "cd" and gives both
    // paragraphs.
    const QTextBlock last = document.findBlock(cursor.selectionEnd());
    for (QTextBlock block = document.findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        blocks.push_back(block);
        if (block == last)
            break;
    }
    return blocks;
}

QFont ResolvedFont(const QTextCharFormat& format, const QFont& base)
{
    // The run's format carries only the font properties set on it; resolving fills in the others
    // from the base font.
    return format.font().resolve(base);
}

std::uint32_t EffectsOf(const QTextCharFormat& format, const QFont& base)
{
    const QFont font = ResolvedFont(format, base);
    std::uint32_t effects = 0;
    // Heavier weights than Bold count as bold too, while a demi-bold one does not.
    if (font.weight() >= QFont::Bold)
        effects |= CharFormat::Bold;
    if (font.italic())
        effects |= CharFormat::Italic;
    if (font.underline())
        effects |= CharFormat::Underline;
    // Automatic colour means that the run has no foreground of its own, whatever colour it is
    // shown in.
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        effects |= CharFormat::AutoColor;
    return effects;
}

int TwipsOfPoints(qreal points)
{
    // Rounds, so that fractional sizes survive: a point is 20 twips, and 10.5 points give 210.
    return static_cast<int>(std::lround(points * TwipsPerPoint));
}

int TwipsOfInches(float inches)
{
    // The cast drops the fraction of a twip. An inch is 1440 twips, so 0.5 gives 720.
    return static_cast<int>(inches * TwipsPerInch);
}

Qt::Alignment QtAlignment(ParaAlignment alignment)
{
    switch (alignment) {
    case ParaAlignment::Right:
        return Qt::AlignRight;
    case ParaAlignment::Center:
        return Qt::AlignHCenter;
    case ParaAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

ParaAlignment AlignmentOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return ParaAlignment::Center;
    if (alignment & Qt::AlignRight)
        return ParaAlignment::Right;
    // Justified paragraphs end here as well, since the test above knows just centre and right.
    return ParaAlignment::Left;
}

ParaFormat ParaFormatOf(const QTextBlockFormat& format, int pixelsPerInch)
{
    ParaFormat result;
    // The first line starts at the left margin plus the text indent; the lines after it at the left margin.
    const int left = TwipsOfPixels(format.leftMargin(), pixelsPerInch);
    // Negative for a hanging indent. At 96 pixels per inch, a left margin of 72 and a text indent
    // of -24 are 1080 and -360 twips, which give a start indent of 720 and an offset of 360.
    // SetSelectionParaFormat does the reverse.
    const int first = TwipsOfPixels(format.textIndent(), pixelsPerInch);
    result.startIndent = left + first;
    result.offset = -first;
    result.rightIndent = TwipsOfPixels(format.rightMargin(), pixelsPerInch);
    result.alignment = AlignmentOf(format.alignment());
    for (const QTextOption::Tab& tab : format.tabPositions())
        result.tabStops.push_back(TwipsOfPixels(tab.position, pixelsPerInch));
    return result;
}

} // namespace

CRtfEdit::CRtfEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

CRtfEdit::~CRtfEdit() = default;

bool CRtfEdit::Create(QWidget* parent)
{
    setParent(parent);
    ApplyTargetWidth();
    // Qt hides a widget when its parent is set, even one that was visible, so it has to be shown
    // again afterwards.
    show();
    return true;
}

void CRtfEdit::SetSel(long start, long end, bool noScroll)
{
    // The character count includes the paragraph mark that closes every document, where no caret
    // can go beyond. "abc" counts 4, so the last position is 3 and SetSel(0, -1) selects 0 to 3.
    const int length = document()->characterCount() - 1;
    // A negative end, as the control takes it, selects to the end of the text.
    const auto clamp = [length](long position) {
        return position < 0 ? length : static_cast<int>(std::min<long>(position, length));
    };
    QTextCursor cursor(document());
    cursor.setPosition(clamp(start));
    // The start becomes the anchor and the end the caret, so a start greater than the end makes a
    // selection that runs backwards.
    cursor.setPosition(clamp(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    if (!noScroll)
        ensureCursorVisible();
}

void CRtfEdit::GetSel(long& start, long& end) const
{
    const QTextCursor cursor = textCursor();
    // The smaller position comes first whichever way the selection was made; the side the caret is
    // on is lost.
    start = cursor.selectionStart();
    end = cursor.selectionEnd();
}

void CRtfEdit::SetText(const QString& text)
{
    // The new text has the control's default format, not the format at the old caret.
    document()->clear();
    setCurrentCharFormat({});
    setPlainText(text);
}

QString CRtfEdit::GetText() const
{
    return toPlainText();
}

long CRtfEdit::GetTextLength() const
{
    return document()->characterCount() - 1;
}

int CRtfEdit::GetLineCount() const
{
    // Lines are paragraphs in this and the next three methods: a long paragraph that wraps on the
    // screen is still one line.
    return document()->blockCount();
}

long CRtfEdit::LineIndex(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line);
    // Gives the position of the paragraph's first character, or -1 for a line number that does not
    // exist.
    return block.isValid() ? block.position() : -1;
}

int CRtfEdit::LineFromChar(long position) const
{
    const QTextBlock block = document()->findBlock(static_cast<int>(position));
    // A position outside the text belongs to no block and is answered with the last line, not with
    // an error.
    return block.isValid() ? block.blockNumber() : document()->blockCount() - 1;
}

int CRtfEdit::LineLength(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line);
    // A block's length counts its paragraph mark, which is taken off here; an empty line thus
    // gives 0, as does a line that does not exist.
    return block.isValid() ? block.length() - 1 : 0;
}

bool CRtfEdit::GetModify() const
{
    return document()->isModified();
}

void CRtfEdit::SetModify(bool modified)
{
    document()->setModified(modified);
}

void CRtfEdit::Cut()
{
    cut();
}

void CRtfEdit::Copy()
{
    copy();
}

void CRtfEdit::Paste()
{
    paste();
}

bool CRtfEdit::CanPaste() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard may have no data object, and the check below reads its argument without
    // testing it.
    return data && canInsertFromMimeData(data);
}

bool CRtfEdit::canInsertFromMimeData(const QMimeData* source) const
{
    if (source->hasText() || source->hasHtml())
        return true;
    return std::ranges::any_of(RtfMimeTypes, [source](const QString& type) { return source->hasFormat(type); });
}

QMimeData* CRtfEdit::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    const QTextDocumentFragment fragment = textCursor().selection();
    data->setText(fragment.toPlainText());
    // WriteRtf takes a whole document, so the selection is first copied into a temporary one. The
    // returned object passes to the caller, as Qt expects of this override.
    QTextDocument selection;
    selection.setDefaultFont(document()->defaultFont());
    QTextCursor(&selection).insertFragment(fragment);
    data->setData(MimeRtf, WriteRtf(selection));
    return data;
}

void CRtfEdit::insertFromMimeData(const QMimeData* source)
{
    QTextCursor cursor = textCursor();
    // Makes the removal of the selection and the insertion one step for undo.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // The search goes through the list in its order, so text/rtf wins when the source offers
    // several rich types. Plain text comes next, and HTML serves last, reduced to its plain text.
    const auto rtf =
        std::ranges::find_if(RtfMimeTypes, [source](const QString& type) { return source->hasFormat(type); });
    if (rtf != RtfMimeTypes.end())
        InsertRtf(cursor, AsBytes(source->data(*rtf)));
    else if (source->hasText())
        cursor.insertText(source->text());
    else if (source->hasHtml())
        cursor.insertText(QTextDocumentFragment::fromHtml(source->html()).toPlainText());
    cursor.endEditBlock();
    // The edits were made through a copy of the widget's cursor; setting it back puts the caret
    // behind what was inserted.
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool CRtfEdit::IsFormat(int code) const
{
    // Codes 1 to 3 ask for character effects and 4 to 6 for alignments. A selection that is mixed
    // in what is asked answers false, and so does an unknown code.
    switch (code) {
    case 1:
        return HasEffect(CharFormat::MaskBold, CharFormat::Bold);
    case 2:
        return HasEffect(CharFormat::MaskItalic, CharFormat::Italic);
    case 3:
        return HasEffect(CharFormat::MaskUnderline, CharFormat::Underline);
    case 4:
        return IsAlignment(ParaAlignment::Left);
    case 5:
        return IsAlignment(ParaAlignment::Center);
    case 6:
        return IsAlignment(ParaAlignment::Right);
    default:
        return false;
    }
}

bool CRtfEdit::HasEffect(std::uint32_t mask, std::uint32_t effect) const
{
    const CharFormat format = GetSelectionCharFormat();
    // Both bits are needed: the mask bit says that the selection is uniform in this effect, the
    // effect bit that it is on.
    return (format.mask & mask) && (format.effects & effect);
}

void CRtfEdit::ToggleEffect(std::uint32_t mask, std::uint32_t effect)
{
    CharFormat format = GetSelectionCharFormat();
    // Narrows the record to the one effect. The other fields still hold the first run's values,
    // and with their mask bits set they would be written over the whole selection.
    format.mask = mask;
    format.effects ^= effect;
    SetSelectionCharFormat(format);
}

void CRtfEdit::SetBold()
{
    // A partly bold selection reads as not bold, with its effect bit cleared, so the toggle turns
    // bold on for all of it. The italic and underline setters work alike.
    if (!HasEffect(CharFormat::MaskBold, CharFormat::Bold))
        ToggleEffect(CharFormat::MaskBold, CharFormat::Bold);
}

void CRtfEdit::ClearBold()
{
    if (HasEffect(CharFormat::MaskBold, CharFormat::Bold))
        ToggleEffect(CharFormat::MaskBold, CharFormat::Bold);
}

void CRtfEdit::SetItalic()
{
    if (!HasEffect(CharFormat::MaskItalic, CharFormat::Italic))
        ToggleEffect(CharFormat::MaskItalic, CharFormat::Italic);
}

void CRtfEdit::ClearItalic()
{
    if (HasEffect(CharFormat::MaskItalic, CharFormat::Italic))
        ToggleEffect(CharFormat::MaskItalic, CharFormat::Italic);
}

void CRtfEdit::SetUnderline()
{
    if (!HasEffect(CharFormat::MaskUnderline, CharFormat::Underline))
        ToggleEffect(CharFormat::MaskUnderline, CharFormat::Underline);
}

void CRtfEdit::ClearUnderline()
{
    if (HasEffect(CharFormat::MaskUnderline, CharFormat::Underline))
        ToggleEffect(CharFormat::MaskUnderline, CharFormat::Underline);
}

CharFormat CRtfEdit::GetSelectionCharFormat() const
{
    const QFont base = document()->defaultFont();
    const std::vector<QTextCharFormat> formats = SelectedCharFormats(textCursor());
    // The first run is the reference for all the others; where a field differs, the record keeps
    // the first run's value but loses the mask bit, apart from the effects cleared further down.
    const QTextCharFormat& first = formats.front();
    const QFont firstFont = ResolvedFont(first, base);

    CharFormat result;
    result.effects = EffectsOf(first, base);
    result.height = TwipsOfPoints(firstFont.pointSizeF());
    result.offset = 0;
    result.face = firstFont.family();
    // Cuts off the alpha byte, so that colours compare by red, green and blue alone.
    result.color = first.foreground().color().rgb() & RGB_MASK;
    result.mask = CharFormat::MaskBold | CharFormat::MaskItalic | CharFormat::MaskUnderline | CharFormat::MaskColor |
                  CharFormat::MaskFace | CharFormat::MaskSize | CharFormat::MaskOffset;
    for (const QTextCharFormat& format : formats) {
        const QFont font = ResolvedFont(format, base);
        // Exclusive or leaves just the bits in which this run differs from the first. For a bold
        // run followed by a plain one of the same size and face, only Bold remains, so MaskBold
        // goes while MaskSize and MaskFace stay.
        const std::uint32_t differ = EffectsOf(format, base) ^ result.effects;
        if (differ & CharFormat::Bold)
            result.mask &= ~CharFormat::MaskBold;
        if (differ & CharFormat::Italic)
            result.mask &= ~CharFormat::MaskItalic;
        if (differ & CharFormat::Underline)
            result.mask &= ~CharFormat::MaskUnderline;
        // A run without a foreground reads as black from an empty brush, so the RGB value cannot
        // tell automatic colour from a black set on the run; the AutoColor bit does.
        if ((differ & CharFormat::AutoColor) || (format.foreground().color().rgb() & RGB_MASK) != result.color)
            result.mask &= ~CharFormat::MaskColor;
        if (font.family() != result.face)
            result.mask &= ~CharFormat::MaskFace;
        if (TwipsOfPoints(font.pointSizeF()) != result.height)
            result.mask &= ~CharFormat::MaskSize;
    }
    // An effect that is not alike over the selection is not set, so that setting it takes the whole selection.
    const std::pair<std::uint32_t, std::uint32_t> effects[] = {{CharFormat::MaskBold, CharFormat::Bold},
                                                               {CharFormat::MaskItalic, CharFormat::Italic},
                                                               {CharFormat::MaskUnderline, CharFormat::Underline}};
    for (const auto& [mask, effect] : effects) {
        if (!(result.mask & mask))
            result.effects &= ~effect;
    }
    result.charSet = LogFont::DefaultCharSet;
    result.pitchAndFamily = PitchAndFamilyOf(result.face);
    return result;
}

void CRtfEdit::SetSelectionCharFormat(const CharFormat& format)
{
    // Starts with no properties at all. Merging touches only those set below, so whatever the mask
    // leaves out stays as each run has it.
    QTextCharFormat change;
    // Normal is written explicitly when the effect is off, because a property left out would not
    // take bold away from a run.
    if (format.mask & CharFormat::MaskBold)
        change.setFontWeight((format.effects & CharFormat::Bold) ? QFont::Bold : QFont::Normal);
    if (format.mask & CharFormat::MaskItalic)
        change.setFontItalic(format.effects & CharFormat::Italic);
    if (format.mask & CharFormat::MaskUnderline)
        change.setFontUnderline(format.effects & CharFormat::Underline);
    // An empty face or a height of zero or less is passed over even when its mask bit is set.
    if ((format.mask & CharFormat::MaskFace) && !format.face.isEmpty())
        change.setFontFamilies({format.face});
    if ((format.mask & CharFormat::MaskSize) && format.height > 0)
        change.setFontPointSize(qreal(format.height) / TwipsPerPoint);
    if ((format.mask & CharFormat::MaskColor) && !(format.effects & CharFormat::AutoColor))
        change.setForeground(QColor(format.color));
    QTextCursor cursor = textCursor();
    if ((format.mask & CharFormat::MaskColor) && (format.effects & CharFormat::AutoColor)) {
        // The default colour is no colour of the run's own, which merging cannot take away.
        cursor.beginEditBlock();
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        for (int position = start; position < end; ++position) {
            QTextCursor one(document());
            one.setPosition(position);
            one.setPosition(position + 1, QTextCursor::KeepAnchor);
            QTextCharFormat f = one.charFormat();
            f.clearForeground();
            one.setCharFormat(f);
        }
        QTextCharFormat typed = currentCharFormat();
        typed.clearForeground();
        setCurrentCharFormat(typed);
        cursor.endEditBlock();
    }
    // Applied to the selection, or to what is typed next when there is none.
    mergeCurrentCharFormat(change);
}

QString CRtfEdit::GetFaceName() const
{
    return GetSelectionCharFormat().face;
}

int CRtfEdit::GetFontSize() const
{
    // Whole points only: 210 twips, which is 10.5 points, give 10. With mixed sizes this is the
    // size of the first run.
    return GetSelectionCharFormat().height / TwipsPerPoint;
}

void CRtfEdit::SetFaceName(const QString& face)
{
    CharFormat format;
    format.mask = CharFormat::MaskFace;
    format.face = face;
    SetSelectionCharFormat(format);
}

void CRtfEdit::SetFontSize(int points)
{
    CharFormat format;
    format.mask = CharFormat::MaskSize;
    format.height = points * TwipsPerPoint;
    SetSelectionCharFormat(format);
}

void CRtfEdit::SetDefaultFormat(const LogFont& font, QRgb color)
{
    // Changes the default font and the palette, not the runs, so text with a font or colour of its
    // own keeps it. Fields not set below stay as the default font had them.
    QFont base = document()->defaultFont();
    if (!font.face.isEmpty())
        base.setFamilies({font.face});
    // The height is in screen pixels; the size is the nearest whole point, as the height was made from one.
    if (font.height != 0) {
        // At least 1, as it is the divisor of the next line.
        const std::int64_t pixelsPerInch = std::max(1, richtext::ScreenPixelsPerInch().cy);
        // Adding half the divisor rounds to the nearest: 13 pixels at 96 per inch give (936 + 48)
        // / 96, which is 10. The sign of the height is dropped, and widening to 64 bits first
        // keeps the absolute value and the product from overflowing.
        const std::int64_t points = (std::abs(std::int64_t{font.height}) * 72 + pixelsPerInch / 2) / pixelsPerInch;
        base.setPointSize(static_cast<int>(std::clamp<std::int64_t>(points, 1, 1638)));
    }
    base.setWeight(font.weight == LogFont::BoldWeight ? QFont::Bold : QFont::Normal);
    base.setItalic(font.italic);
    base.setUnderline(font.underline);
    // The low two bits are the pitch, with 1 for fixed; the bits above them are the family.
    if ((font.pitchAndFamily & 0x3) == 1)
        base.setFixedPitch(true);
    document()->setDefaultFont(base);
    // The palette's text colour is what runs without a foreground are drawn in, so this is the
    // colour that AutoColor stands for.
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor(color));
    setPalette(colours);
}

void CRtfEdit::ChooseFont()
{
    const CharFormat current = GetSelectionCharFormat();
    QFont initial = document()->defaultFont();
    initial.setFamilies({current.face});
    // Qt gives a point size of -1 for a font sized in pixels, which makes the height negative; the
    // dialog then starts with the default font's size.
    if (current.height > 0)
        initial.setPointSizeF(qreal(current.height) / TwipsPerPoint);
    initial.setBold(current.effects & CharFormat::Bold);
    initial.setItalic(current.effects & CharFormat::Italic);
    initial.setUnderline(current.effects & CharFormat::Underline);
    // Like every dialog of the module, with no Qt parent and its own modal loop.
    QFontDialog dialog(initial);
    // Cancelling returns before anything is applied.
    if (RunModalDialog(dialog) != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();
    CharFormat format;
    // Colour is left out, so the runs keep theirs. The other properties are written over the whole
    // selection, including those that were mixed before.
    format.mask = CharFormat::MaskSize | CharFormat::MaskFace | CharFormat::MaskBold | CharFormat::MaskItalic |
                  CharFormat::MaskUnderline;
    format.height = TwipsOfPoints(chosen.pointSizeF());
    format.face = chosen.family();
    const auto effect = [](bool on, std::uint32_t bit) { return on ? bit : 0u; };
    format.effects = effect(chosen.bold(), CharFormat::Bold) | effect(chosen.italic(), CharFormat::Italic) |
                     effect(chosen.underline(), CharFormat::Underline);
    SetSelectionCharFormat(format);
}

void CRtfEdit::FormatToLogFont(LogFont& out, const CharFormat& in)
{
    out = {};
    // The height comes out negative and in whole points: 240 twips give -12, and 250 give -12 too,
    // as the division drops the rest.
    out.height = in.height / -TwipsPerPoint;
    out.weight = (in.effects & CharFormat::Bold) ? LogFont::BoldWeight : LogFont::Normal;
    out.italic = in.effects & CharFormat::Italic;
    out.underline = in.effects & CharFormat::Underline;
    out.charSet = LogFont::DefaultCharSet;
    out.quality = 0;
    out.pitchAndFamily = in.pitchAndFamily;
    out.face = in.face;
}

void CRtfEdit::SetColor(QRgb color, bool background)
{
    if (background) {
        // The background belongs to the whole control through its palette; neither the selection
        // nor the document is changed.
        QPalette colours = palette();
        colours.setColor(QPalette::Base, QColor(color));
        setPalette(colours);
        return;
    }
    CharFormat format;
    format.mask = CharFormat::MaskColor;
    format.color = color;
    SetSelectionCharFormat(format);
}

void CRtfEdit::SetBackgroundColor(QRgb color)
{
    SetColor(color, true);
}

void CRtfEdit::SetTextWhite()
{
    SetColor(qRgb(255, 255, 255), false);
}

void CRtfEdit::SetTextBlack()
{
    SetColor(qRgb(0, 0, 0), false);
}

bool CRtfEdit::IsAlignment(ParaAlignment alignment) const
{
    const ParaFormat format = GetSelectionParaFormat();
    // Paragraphs of different alignment clear the mask bit, so a mixed selection matches none of
    // the three.
    return (format.mask & ParaFormat::MaskAlignment) && format.alignment == alignment;
}

void CRtfEdit::SetAlignment(ParaAlignment alignment)
{
    ParaFormat format;
    format.mask = ParaFormat::MaskAlignment;
    format.alignment = alignment;
    SetSelectionParaFormat(format);
}

ParaFormat CRtfEdit::GetSelectionParaFormat() const
{
    const int dpi = ScreenPixelsPerInch().cx;
    const std::vector<QTextBlock> blocks = SelectedBlocks(textCursor());
    // As with character formats, the first paragraph is the reference, and each paragraph that
    // differs in a field clears that field's mask bit.
    ParaFormat result = ParaFormatOf(blocks.front().blockFormat(), dpi);
    result.mask = ParaFormat::MaskStartIndent | ParaFormat::MaskRightIndent | ParaFormat::MaskOffset |
                  ParaFormat::MaskAlignment | ParaFormat::MaskTabStops;
    for (const QTextBlock& block : blocks) {
        const ParaFormat other = ParaFormatOf(block.blockFormat(), dpi);
        if (other.startIndent != result.startIndent)
            result.mask &= ~ParaFormat::MaskStartIndent;
        if (other.rightIndent != result.rightIndent)
            result.mask &= ~ParaFormat::MaskRightIndent;
        if (other.offset != result.offset)
            result.mask &= ~ParaFormat::MaskOffset;
        if (other.alignment != result.alignment)
            result.mask &= ~ParaFormat::MaskAlignment;
        // Lists are compared as a whole: a different number of stops or a different order counts
        // as a difference.
        if (other.tabStops != result.tabStops)
            result.mask &= ~ParaFormat::MaskTabStops;
    }
    return result;
}

void CRtfEdit::SetSelectionParaFormat(const ParaFormat& format)
{
    const int dpi = ScreenPixelsPerInch().cx;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    for (const QTextBlock& block : SelectedBlocks(cursor)) {
        // Each paragraph starts from its own values, and the mask decides which are replaced.
        // Setting one field over mixed paragraphs therefore leaves their other indents as
        // different as they were.
        ParaFormat merged = ParaFormatOf(block.blockFormat(), dpi);
        if (format.mask & ParaFormat::MaskStartIndent)
            merged.startIndent = format.startIndent;
        if (format.mask & ParaFormat::MaskRightIndent)
            merged.rightIndent = format.rightIndent;
        if (format.mask & ParaFormat::MaskOffset)
            merged.offset = format.offset;
        if (format.mask & ParaFormat::MaskAlignment)
            merged.alignment = format.alignment;
        if (format.mask & ParaFormat::MaskTabStops)
            merged.tabStops.assign(format.tabStops.begin(),
                                   format.tabStops.begin() +
                                       std::min<std::size_t>(format.tabStops.size(), ParaFormat::MaxTabStops));
        // Setting a block format replaces the old one entirely; starting from a copy keeps
        // properties that ParaFormat has no field for, such as line spacing.
        QTextBlockFormat change = block.blockFormat();
        // The offset is that of the later lines from the first. A start of 720 and an offset of
        // 360 twips at 96 pixels per inch give a left margin of 72 and a text indent of -24, so
        // the first line begins at 48. A new start indent alone thus moves all lines, a new offset
        // alone only the later ones.
        change.setLeftMargin(PixelsOfTwips(merged.startIndent + merged.offset, dpi));
        change.setTextIndent(PixelsOfTwips(-merged.offset, dpi));
        change.setRightMargin(PixelsOfTwips(merged.rightIndent, dpi));
        change.setAlignment(QtAlignment(merged.alignment));
        QList<QTextOption::Tab> tabs;
        for (int twips : merged.tabStops)
            tabs.append(QTextOption::Tab(PixelsOfTwips(twips, dpi), QTextOption::LeftTab));
        change.setTabPositions(tabs);
        QTextCursor at(block);
        at.setBlockFormat(change);
    }
    cursor.endEditBlock();
}

void CRtfEdit::SetParaFormat(float startIndent, float rightIndent, float offset, ParaAlignment alignment)
{
    ParaFormat format;
    // Tab stops are not in the mask, so the paragraphs keep theirs.
    format.mask =
        ParaFormat::MaskStartIndent | ParaFormat::MaskRightIndent | ParaFormat::MaskOffset | ParaFormat::MaskAlignment;
    format.startIndent = TwipsOfInches(startIndent);
    format.rightIndent = TwipsOfInches(rightIndent);
    format.offset = TwipsOfInches(offset);
    format.alignment = alignment;
    SetSelectionParaFormat(format);
}

void CRtfEdit::SetTabStops(std::span<const float> inches)
{
    ParaFormat format;
    format.mask = ParaFormat::MaskTabStops;
    // Stops beyond MaxTabStops are dropped. An empty span still has its mask bit set and so
    // removes the stops of the selected paragraphs.
    for (float stop : inches.first(std::min<std::size_t>(inches.size(), ParaFormat::MaxTabStops)))
        format.tabStops.push_back(TwipsOfInches(stop));
    SetSelectionParaFormat(format);
}

void CRtfEdit::SetIndent(Indent which, float inches)
{
    ParaFormat format;
    // The values of Indent serve directly as ParaFormat mask bits and must stay equal to them. All
    // three fields get the number, and the mask picks the one that is applied.
    format.mask = static_cast<std::uint32_t>(which);
    format.startIndent = format.rightIndent = format.offset = TwipsOfInches(inches);
    SetSelectionParaFormat(format);
}

void CRtfEdit::SetStartIndent(float inches)
{
    SetIndent(Indent::Start, inches);
}

void CRtfEdit::SetRightIndent(float inches)
{
    SetIndent(Indent::Right, inches);
}

void CRtfEdit::SetOffset(float inches)
{
    SetIndent(Indent::Offset, inches);
}

void CRtfEdit::SetTargetWidth(int pixels)
{
    // Zero, which negative widths become as well, means no fixed width: the text then wraps at the
    // widget's edge.
    m_targetWidth = std::max(0, pixels);
    ApplyTargetWidth();
}

int CRtfEdit::GetTargetWidth() const
{
    return m_targetWidth;
}

void CRtfEdit::ApplyTargetWidth()
{
    if (m_targetWidth > 0) {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(m_targetWidth);
    } else {
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

bool CRtfEdit::StreamIn(CFile& file, StreamFormat format)
{
    if (!file.IsOpen())
        return false;
    // Read before the document is touched, so a failed read leaves the old text in place.
    const std::optional<Bytes> bytes = file.ReadBytes(file.GetRemaining());
    if (!bytes)
        return false;
    QTextDocument& text = *document();
    // A load is not undone: the document keeps no steps of it, as the plain text setter keeps none.
    text.setUndoRedoEnabled(false);
    text.clear();
    setCurrentCharFormat({});
    QTextCursor cursor(&text);
    // Rich text is asked for but not taken for granted: bytes without its opening are inserted as
    // Windows-1252 text.
    if (format == StreamFormat::Rtf && IsRtf(*bytes))
        InsertRtf(cursor, *bytes);
    else
        cursor.insertText(FromCrLf(FromWindows1252(*bytes)));
    // A fresh cursor stands at position 0, so a loaded text shows from its beginning with nothing
    // selected.
    setTextCursor(QTextCursor(&text));
    text.setUndoRedoEnabled(true);
    // Has to follow the insertion, which marks the document as modified.
    text.setModified(false);
    return true;
}

QByteArray CRtfEdit::ToBytes(StreamFormat format) const
{
    if (format == StreamFormat::Rtf)
        return WriteRtf(*document());
    // The raw text keeps no-break spaces, which plain text would turn into spaces.
    QString text = document()->toRawText();
    // Raw text separates paragraphs and line breaks within them by two different characters; both
    // become a newline before the line ends are converted and the text is encoded.
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    const Bytes bytes = ToWindows1252(ToCrLf(text));
    // This constructor copies the bytes, which is needed as the local buffer ends with the
    // function.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

bool CRtfEdit::StreamOut(CFile& file, StreamFormat format)
{
    if (!file.IsOpen())
        return false;
    // The modified flag is left as it was, here and in SaveFile, even after a successful write.
    return file.Write(AsBytes(ToBytes(format)));
}

bool CRtfEdit::LoadFile(const QString& path, StreamFormat format)
{
    if (path.isEmpty())
        return false;
    CFile file;
    if (!file.Open(path))
        return false;
    return StreamIn(file, format);
}

bool CRtfEdit::SaveFile(const QString& path, StreamFormat format, FileError* cause)
{
    // Gives every failure a cause: if the file reports None, the caller gets Generic, so None
    // stands for success alone. A null pointer means that the caller does not want the cause.
    const auto fail = [cause](FileError error) {
        if (cause)
            *cause = error == FileError::None ? FileError::Generic : error;
        return false;
    };
    if (path.isEmpty())
        return fail(FileError::BadPath);
    SafeFile file;
    if (!file.Begin(path))
        return fail(file.GetError());
    // Commit runs only after everything was written; a failed write goes straight to the error.
    if (!StreamOut(file, format) || !file.Commit())
        return fail(file.GetError());
    if (cause)
        *cause = FileError::None;
    return true;
}

long CRtfEdit::InsertFile(const QString& path, StreamFormat format)
{
    const std::optional<Bytes> bytes = ReadWholeFile(path);
    // The result 0 covers both a file that cannot be read and a paste into existing text; 1 is
    // returned just for an insertion into an empty document.
    if (!bytes)
        return 0;
    if (document()->isEmpty()) {
        // Unlike StreamIn, this leaves undo switched on and the document marked as modified.
        QTextCursor cursor(document());
        if (format == StreamFormat::Rtf && IsRtf(*bytes))
            InsertRtf(cursor, *bytes);
        else
            cursor.insertText(FromCrLf(FromWindows1252(*bytes)));
        return 1;
    }
    auto* data = new QMimeData;
    if (format == StreamFormat::Rtf)
        data->setData(MimeRtf, AsChars(*bytes).toByteArray());
    else
        data->setText(FromCrLf(FromWindows1252(*bytes)));
    // The clipboard takes ownership of the data, and what it held before is replaced. The paste
    // that follows comes back through insertFromMimeData, so the file takes the place of the
    // current selection.
    QGuiApplication::clipboard()->setMimeData(data);
    Paste();
    return 0;
}

long CRtfEdit::InsertTextFile(const QString& path)
{
    return InsertFile(path, StreamFormat::Text);
}

long CRtfEdit::InsertRtfFile(const QString& path)
{
    return InsertFile(path, StreamFormat::Rtf);
}

} // namespace kvx
