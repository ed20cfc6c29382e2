/*
 * Drives CRtfEdit through its public calls and checks what comes out on the far side: the document
 * as Described() prints it, the bytes of saved files, the clipboard and the text of printed PDFs.
 * Rich text is also handed to the unrtf tool, so that the writer is not judged by the project's
 * own reader alone. Most tests set a text, select a range by character offsets and apply a
 * command, since the commands work on the current selection. The clipboard is shared by the whole
 * process, so the tests that use it put their own contents there first.
 */
#include "platform/richtext/RtfEdit.h"
#include "platform/files/SafeFile.h"
#include "platform/print/PrinterDC.h"
#include "platform/richtext/Units.h"
#include "tests/platform/richtext/Described.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileFault.h"
#include "tests/support/Input.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintServer.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QImage>
#include <QMimeData>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// Selects start..end and applies a format, as the view's commands do.
template <class Apply>
void Format(CRtfEdit& edit, long start, long end, Apply apply)
{
    // The selection stays on start..end afterwards, so a caller that needs another one has to set
    // it again.
    edit.SetSel(start, end);
    apply();
}

// The sample of every kind of run and paragraph: bold, italic and underlined runs, two faces, 10 and 14 points,
// a red run, a centred and a right-aligned paragraph, a tab and characters inside and outside Windows-1252.
void FillSample(CRtfEdit& edit)
{
    // Each line break is one character here and one position in the control, which is why offsets
    // found in GetText() can be passed to SetSel.
    edit.SetText(QString::fromUtf16(u"Bold italic underlined\nTen and fourteen red\nCentred\tcafé €\n{x}\\y Ω right"));
    // Finds the first occurrence, so a word to be formatted must not appear earlier in the sample,
    // not even inside another word.
    const auto at = [&](const char16_t* word) { return long(edit.GetText().indexOf(QString::fromUtf16(word))); };
    // The whole text gets its face and size first; done after the single words, this would
    // overwrite the face and size of "fourteen".
    edit.SetSel(0, -1);
    edit.SetFaceName("Liberation Sans");
    edit.SetFontSize(10);
    Format(edit, at(u"Bold"), at(u"Bold") + 4, [&] { edit.SetBold(); });
    Format(edit, at(u"italic"), at(u"italic") + 6, [&] { edit.SetItalic(); });
    Format(edit, at(u"underlined"), at(u"underlined") + 10, [&] { edit.SetUnderline(); });
    Format(edit, at(u"fourteen"), at(u"fourteen") + 8, [&] {
        edit.SetFontSize(14);
        edit.SetFaceName("Liberation Serif");
    });
    Format(edit, at(u"red"), at(u"red") + 3, [&] { edit.SetColor(qRgb(255, 0, 0), false); });
    // An empty selection is enough for alignment, which applies to the whole paragraph that holds
    // the caret.
    Format(edit, at(u"Centred"), at(u"Centred"), [&] { edit.SetAlignment(ParaAlignment::Center); });
    Format(edit, at(u"right"), at(u"right"), [&] { edit.SetAlignment(ParaAlignment::Right); });
}

} // namespace

TEST(RtfEdit, RichTextSavedIsReadByUnrtfAndReadBackWithEveryFormat)
{
    CRtfEdit edit;
    FillSample(edit);
    const QStringList expected{
        "l: 'Bold'(Liberation Sans 10 b) ' '(Liberation Sans 10) 'italic'(Liberation Sans 10 i) "
        "' '(Liberation Sans 10) 'underlined'(Liberation Sans 10 u)",
        "l: 'Ten and '(Liberation Sans 10) 'fourteen'(Liberation Serif 14) ' '(Liberation Sans 10) "
        "'red'(Liberation Sans 10 #ff0000)",
        QString::fromUtf16(u"c: 'Centred\tcafé €'(Liberation Sans 10)"),
        QString::fromUtf16(u"r: '{x}\\y Ω right'(Liberation Sans 10)"),
    };
    // Checked before saving, so that a wrong sample is not mistaken for a fault of the writer or
    // the reader.
    ASSERT_EQ(Described(*edit.document()), expected);
    const QString path = ScratchPath("x.rtf");
    ASSERT_TRUE(edit.SaveFile(path, StreamFormat::Rtf));

    const ToolResult html = RunTool("unrtf", {"--html", path});
    ASSERT_EQ(html.exitCode, 0) << html.errors.constData();
    const QString shown = QString::fromUtf8(html.output);
    for (const char* part : {R"(<font face="Liberation Sans"><font size="2"><b>Bold</b>)",
                             R"(<font face="Liberation Sans"><font size="2"><i>italic</i>)",
                             R"(<font face="Liberation Sans"><font size="2"><u>underlined</u>)",
                             R"(<font face="Liberation Sans"><font size="2">Ten and </font>)",
                             R"(<font face="Liberation Serif"><font size="4">fourteen</font>)",
                             R"(<font color="#ff0000">red</font>)", R"(<center><font face="Liberation Sans">)",
                             "Centred", "caf&eacute;", "&euro;", R"(<div align="right">)", R"({x}\y &Omega; right)"})
        EXPECT_TRUE(shown.contains(QLatin1String(part))) << part << "\n" << html.output.constData();
    // Both tags must enclose the centred text. A missing "<center>" would give -1 and pass this
    // line, but the loop above has already required it.
    EXPECT_LT(shown.indexOf("<center>"), shown.indexOf("Centred"));
    EXPECT_GT(shown.indexOf("</center>"), shown.indexOf("&euro;"));

    CRtfEdit reread;
    ASSERT_TRUE(reread.LoadFile(path, StreamFormat::Rtf));
    EXPECT_EQ(Described(*reread.document()), expected);

    // Plain text is written in Windows-1252 with CR LF between paragraphs and none after the last.
    // There é is the byte E9 and € is 80, while Ω has no place in that code page and becomes "?".
    ASSERT_TRUE(edit.SaveFile(ScratchPath("x.TXT"), StreamFormat::Text));
    EXPECT_EQ(ReadTextFile(ScratchPath("x.TXT")),
              QByteArray("Bold italic underlined\r\nTen and fourteen red\r\nCentred\tcaf\xe9 \x80\r\n{x}\\y ? right"));
}

TEST(RtfEdit, FormatsTheSelectionAndReportsItsState)
{
    CRtfEdit edit;
    // One command on one selection, with the document and the IsFormat answer it must lead to.
    // Since apply is a std::function taking the control, it holds a member such as
    // &CRtfEdit::SetBold as well as a lambda.
    struct Case {
        const char* name;
        long start;
        long end;
        std::function<void(CRtfEdit&)> apply;
        QStringList expected;
        int code; // IsFormat's code, checked afterwards on the same selection
        bool checked;
    };
    // "two" is bold to begin with.
    const Case cases[] = {
        {"bold on a mixed selection makes it all bold",
         0,
         7,
         &CRtfEdit::SetBold,
         {"l: 'one two'(b)", "l: 'three'()"},
         1,
         true},
        {"bold on a mixed selection that begins bold makes it all bold",
         4,
         10,
         &CRtfEdit::SetBold,
         {"l: 'one '() 'two'(b)", "l: 'th'(b) 'ree'()"},
         1,
         true},
        {"bold on an all-bold selection changes nothing",
         4,
         7,
         &CRtfEdit::SetBold,
         {"l: 'one '() 'two'(b)", "l: 'three'()"},
         1,
         true},
        {"toggling an all-bold selection takes bold off",
         4,
         7,
         [](CRtfEdit& e) { e.ToggleEffect(CharFormat::MaskBold, CharFormat::Bold); },
         {"l: 'one two'()", "l: 'three'()"},
         1,
         false},
        {"clearing bold of a mixed selection changes nothing",
         0,
         7,
         &CRtfEdit::ClearBold,
         {"l: 'one '() 'two'(b)", "l: 'three'()"},
         1,
         false},
        {"italic and underline on a mixed selection",
         2,
         6,
         [](CRtfEdit& e) {
             // The selection 2..6 crosses the start of the bold word at 4, so the seven characters
             // fall into four runs: "on" untouched, "e " without bold, "tw" with all three effects
             // and "o" only bold.
             e.SetItalic();
             e.SetUnderline();
         },
         {"l: 'on'() 'e '(i u) 'tw'(b i u) 'o'(b)", "l: 'three'()"},
         3,
         true},
        {"centring two paragraphs centres both",
         2,
         10,
         [](CRtfEdit& e) { e.SetAlignment(ParaAlignment::Center); },
         {"c: 'one '() 'two'(b)", "c: 'three'()"},
         5,
         true},
        {"right alignment of one paragraph only",
         9,
         9,
         [](CRtfEdit& e) { e.SetAlignment(ParaAlignment::Right); },
         {"l: 'one '() 'two'(b)", "r: 'three'()"},
         6,
         true},
        {"a selection of two alignments has none",
         2,
         10,
         [](CRtfEdit& e) {
             // Position 9 lies in "three", which starts at 8, so only the second paragraph turns
             // right-aligned. The selection is then put back over both paragraphs, because
             // IsFormat is asked about whatever is selected when apply returns.
             e.SetSel(9, 9);
             e.SetAlignment(ParaAlignment::Right);
             e.SetSel(2, 10);
         },
         {"l: 'one '() 'two'(b)", "r: 'three'()"},
         4,
         false},
    };
    for (const Case& test : cases) {
        // Every case starts from the same document. SetText also drops the formats the case before
        // left behind; otherwise its bold or alignment would show up in the next result.
        edit.SetText("one two\nthree");
        edit.SetSel(4, 7);
        edit.SetBold();
        edit.SetSel(test.start, test.end);
        test.apply(edit);
        EXPECT_EQ(Described(*edit.document()), test.expected) << test.name;
        EXPECT_EQ(edit.IsFormat(test.code), test.checked) << test.name;
    }
    // A code without a format behind it answers false.
    EXPECT_FALSE(edit.IsFormat(7));
}

TEST(RtfEdit, SizesAreInTwipsAndAMixedSelectionReportsItsFirstCharacter)
{
    CRtfEdit edit;
    // The text view's default: 10 points at the screen's pixels per inch, a height of -13 at 96, which makes 200
    // twips.
    const int height = -((10 * richtext::ScreenPixelsPerInch().cy + 36) / 72);
    edit.SetDefaultFormat({height, LogFont::Normal, false, false, 0, 0, 0x22, "Liberation Mono"}, qRgb(0, 0, 0));
    edit.SetText("small large");
    edit.SetSel(0, 5);
    EXPECT_EQ(edit.GetSelectionCharFormat().height, 200);
    EXPECT_EQ(edit.GetFontSize(), 10);
    EXPECT_EQ(edit.GetFaceName(), "Liberation Mono");

    edit.SetSel(6, 11);
    edit.SetFontSize(20);
    edit.SetFaceName("Liberation Serif");
    edit.SetBold();
    edit.SetSel(0, 11);
    const CharFormat mixed = edit.GetSelectionCharFormat();
    // A mask bit is set only where the whole selection agrees. The two words differ in size, face
    // and weight, so all three bits must be clear.
    EXPECT_EQ(mixed.mask & (CharFormat::MaskSize | CharFormat::MaskFace | CharFormat::MaskBold), 0U);
    // The getters still have to give one answer for a mixed selection, and take it from the first
    // character, here the "s" of "small".
    EXPECT_EQ(edit.GetFontSize(), 10);
    EXPECT_EQ(edit.GetFaceName(), "Liberation Mono");
    // An effect counts only when the whole selection has it, which is also why toggling a mixed
    // selection can turn it on.
    EXPECT_FALSE(edit.HasEffect(CharFormat::MaskBold, CharFormat::Bold));

    edit.SetSel(6, 11);
    LogFont font;
    CRtfEdit::FormatToLogFont(font, edit.GetSelectionCharFormat());
    // The height is the size in points with a minus sign, not pixels: 20 points are 400 twips and
    // give -20, whatever the resolution of the screen.
    EXPECT_EQ(font.height, -20);
    EXPECT_EQ(font.weight, LogFont::BoldWeight);
    EXPECT_EQ(font.charSet, LogFont::DefaultCharSet);
    EXPECT_EQ(font.face, "Liberation Serif");
    // Variable pitch, roman; the fixed-pitch face is modern.
    EXPECT_EQ(font.pitchAndFamily, 0x12);
    edit.SetSel(0, 5);
    // The default font was set with 0x22, so this value cannot be that one handed back; it has to
    // come from the face.
    EXPECT_EQ(edit.GetSelectionCharFormat().pitchAndFamily, 0x31);

    // Inches become twips, truncated; at most 32 tab stops.
    edit.SetSel(0, 0);
    // The arguments are start indent, right indent and offset in inches. With 1440 twips to the
    // inch, 0.5 gives 720, 0.25 gives 360 and 0.1 gives 144.
    edit.SetParaFormat(0.5f, 0.25f, 0.1f, ParaAlignment::Right);
    std::vector<float> stops;
    // One stop more than is kept. The stops are half an inch apart, so the last one left is the
    // 32nd, at 16 inches or 23040 twips, and the 33rd is dropped.
    for (int i = 1; i <= 33; ++i)
        stops.push_back(i * 0.5f);
    edit.SetTabStops(stops);
    ParaFormat paragraph = edit.GetSelectionParaFormat();
    EXPECT_EQ(paragraph.startIndent, 720);
    EXPECT_EQ(paragraph.rightIndent, 360);
    EXPECT_EQ(paragraph.offset, 144);
    EXPECT_EQ(paragraph.alignment, ParaAlignment::Right);
    ASSERT_EQ(paragraph.tabStops.size(), 32U);
    EXPECT_EQ(paragraph.tabStops.back(), 32 * 720);
    // Each of these setters changes one value and must leave the others alone, so the start indent
    // is still 720 afterwards.
    edit.SetRightIndent(1.0f);
    edit.SetOffset(0.0f);
    paragraph = edit.GetSelectionParaFormat();
    EXPECT_EQ(paragraph.startIndent, 720);
    EXPECT_EQ(paragraph.rightIndent, 1440);
    EXPECT_EQ(paragraph.offset, 0);
}

TEST(RtfEdit, AChosenFontGoesToTheSelection)
{
    CRtfEdit edit;
    edit.SetText("a word");
    edit.SetSel(2, 6);
    // Has to be set up before ChooseFont, since that call opens the dialog to be answered.
    ExpectDialog<QFontDialog>([](QFontDialog& dialog) {
        QFont font("Liberation Serif");
        font.setPointSize(18);
        font.setItalic(true);
        dialog.setCurrentFont(font);
        ClickButton(dialog, "OK");
    });
    edit.ChooseFont();
    EXPECT_EQ(Described(*edit.document()), QStringList{"l: 'a '() 'word'(Liberation Serif 18 i)"});
}

TEST(RtfEdit, KeepsItsEditingKeysFromTheWindowsShortcutsAndLetsTheOthersThrough)
{
    QWidget window;
    // The window is the parent and deletes the control, so there is no delete here.
    auto& edit = *new CRtfEdit(&window);
    edit.resize(300, 100);
    int taken = 0;
    // These shortcuts sit on the window for keys the control needs itself. Qt first offers such a
    // key to the focused widget as a ShortcutOverride event, and only if the widget declines it
    // does the shortcut fire.
    for (const QKeyCombination key : {Qt::Key_Delete | Qt::NoModifier, Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C,
                                      Qt::Key_Left | Qt::NoModifier, Qt::CTRL | Qt::Key_Z})
        QObject::connect(new QShortcut(key, &window), &QShortcut::activated, [&taken] { ++taken; });
    int saved = 0;
    QObject::connect(new QShortcut(Qt::CTRL | Qt::Key_S, &window), &QShortcut::activated, [&saved] { ++saved; });
    window.show();
    window.activateWindow();
    // Shortcuts of a window work only while it is active. Without this wait, taken could stay 0
    // for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit.setFocus();
    edit.SetText("abcd");

    // With the caret after "a", Delete removes "b" and leaves "acd"; Left moves to the start and
    // the second Delete removes "a", which leaves "cd".
    edit.SetSel(1, 1);
    PressKey(edit, Qt::Key_Delete | Qt::NoModifier);
    PressKey(edit, Qt::Key_Left | Qt::NoModifier);
    PressKey(edit, Qt::Key_Delete | Qt::NoModifier);
    EXPECT_EQ(edit.GetText(), "cd");
    PressKey(edit, Qt::CTRL | Qt::Key_A);
    PressKey(edit, Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "cd");
    // A single undo brings back both deleted characters.
    PressKey(edit, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(edit.GetText(), "abcd");
    EXPECT_EQ(taken, 0);
    // Shows that shortcuts do reach the window from here, so the zero above means the control kept
    // its keys.
    PressKey(edit, Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(saved, 1);
}

TEST(RtfEdit, PositionsAndLinesAreThoseOfParagraphs)
{
    CRtfEdit edit;
    edit.SetText("ab\n\ncdef");
    EXPECT_EQ(edit.GetText(), "ab\n\ncdef");
    EXPECT_EQ(edit.GetTextLength(), 8);
    EXPECT_EQ(edit.GetLineCount(), 3);
    EXPECT_EQ(edit.LineIndex(2), 4);
    // Past the last line, LineIndex gives -1 but LineLength gives 0, while LineFromChar settles
    // for the last line.
    EXPECT_EQ(edit.LineIndex(3), -1);
    EXPECT_EQ(edit.LineLength(2), 4);
    EXPECT_EQ(edit.LineLength(9), 0);
    EXPECT_EQ(edit.LineFromChar(3), 1);
    EXPECT_EQ(edit.LineFromChar(99), 2);
    // One position for each character of GetText(), so its offsets select in the control.
    edit.SetSel(5, -1);
    EXPECT_EQ(edit.textCursor().selectedText(), "def");
    long start = 0;
    long end = 0;
    // The ends may come in either order and beyond the text: 99 is cut to the length 8, and GetSel
    // returns the smaller one first.
    edit.SetSel(99, 1);
    edit.GetSel(start, end);
    EXPECT_EQ(std::pair(start, end), std::pair(1L, 8L));
}

TEST(RtfEdit, LoadsPlainTextAndRichTextAndClearsTheModifiedFlagOnlyThen)
{
    CRtfEdit edit;
    edit.SetText("kept");
    edit.SetModify(true);
    // A load that fails must touch neither the text nor the modified flag, or unsaved work would
    // be lost or look saved.
    EXPECT_FALSE(edit.LoadFile(ScratchPath("missing.txt"), StreamFormat::Text));
    EXPECT_FALSE(edit.LoadFile({}, StreamFormat::Text));
    EXPECT_EQ(edit.GetText(), "kept");
    EXPECT_TRUE(edit.GetModify());

    const std::tuple<const char*, StreamFormat, QString> cases[] = {
        {"one\r\ntwo\r\n", StreamFormat::Text, "one\ntwo\n"},
        {"one\ntwo", StreamFormat::Text, "one\ntwo"},
        {"caf\xe9 \x80", StreamFormat::Text, QString::fromUtf16(u"café €")},
        // Asked for as rich text, a file that does not begin as rich text is plain text.
        {"plain {\\b text}", StreamFormat::Rtf, "plain {\\b text}"},
        {"{\\rtf1 rich {\\b text}}", StreamFormat::Rtf, "rich text"},
        {"{\\rtf1 rich}", StreamFormat::Text, "{\\rtf1 rich}"},
    };
    for (const auto& [bytes, format, text] : cases) {
        // Set again for each case, so that the false below can only come from this load.
        edit.SetModify(true);
        ASSERT_TRUE(edit.LoadFile(WriteTextFile("in", bytes), format)) << bytes;
        EXPECT_EQ(edit.GetText(), text) << bytes;
        EXPECT_FALSE(edit.GetModify()) << bytes;
    }

    // QTextDocument's toPlainText() turns a no-break space into an ordinary one, so the byte A0
    // expected below shows that saving keeps the difference.
    edit.SetText(QString::fromUtf16(u"Ω\nx\u00a0y"));
    edit.SetModify(true);
    ASSERT_TRUE(edit.SaveFile(ScratchPath("out.txt"), StreamFormat::Text));
    EXPECT_EQ(ReadTextFile(ScratchPath("out.txt")), "?\r\nx\xa0y");
    // Saving leaves the modified flag as it is; a caller that wants it cleared has to do so
    // itself.
    EXPECT_TRUE(edit.GetModify());
}

TEST(RtfEdit, AFailedSaveSaysWhyAndLeavesTheFileAsItWas)
{
    const QByteArray old = "old contents\r\n";
    CRtfEdit edit;
    edit.SetText("new text");
    edit.SetModify(true);
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush, FileOperation::Rename}) {
        for (const StreamFormat format : {StreamFormat::Text, StreamFormat::Rtf}) {
            const QString path = WriteTextFile("kept.txt", old);
            FileError cause = FileError::None;
            {
                // The fault lives only inside this block, so the checks that follow read the file
                // without it.
                FileFault fault(operation, 1);
                EXPECT_FALSE(edit.SaveFile(path, format, &cause));
                EXPECT_TRUE(fault.Triggered());
            }
            EXPECT_EQ(cause, FileError::DiskFull) << int(operation);
            EXPECT_EQ(ReadTextFile(path), old);
            // No temporary file may stay behind beside the old one.
            EXPECT_EQ(ListFolder(), QStringList{"kept.txt"});
            EXPECT_TRUE(edit.GetModify());
        }
    }
    // Reset, because the loop's variable is gone and the check below needs to start from None to
    // prove anything.
    FileError cause = FileError::None;
    EXPECT_FALSE(edit.SaveFile(ScratchPath("no/such/folder.txt"), StreamFormat::Text, &cause));
    EXPECT_NE(cause, FileError::None);
    EXPECT_FALSE(edit.SaveFile({}, StreamFormat::Text, &cause));
    EXPECT_EQ(cause, FileError::BadPath);
}

TEST(RtfEdit, CopyOffersPlainAndRichTextAndPasteKeepsTheFormat)
{
    CRtfEdit source;
    // The source gets a face of its own so that the copied run has one to carry; the target gets
    // none, and its "x" and "y" stay without attributes.
    source.SetDefaultFormat({-13, LogFont::Normal, false, false, 0, 0, 0, "Liberation Sans"}, qRgb(0, 0, 0));
    source.SetText("a bold word");
    source.SetSel(2, 6);
    source.SetBold();
    source.Copy();
    // The data belongs to the clipboard and is not deleted here. It is used only before offer()
    // replaces the contents.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->text(), "bold");
    ASSERT_TRUE(copied->hasFormat("text/rtf"));
    const QString rtf = WriteFile("copied.rtf", AsBytes(copied->data("text/rtf")));
    const ToolResult html = RunTool("unrtf", {"--html", rtf});
    EXPECT_TRUE(html.output.contains("<b>bold</b>")) << html.output.constData();

    CRtfEdit target;
    target.SetText("xy");
    target.SetSel(1, 1);
    ASSERT_TRUE(target.CanPaste());
    target.Paste();
    EXPECT_EQ(Described(*target.document()), QStringList{"l: 'x'() 'bold'(Liberation Sans 10 b) 'y'()"});

    // Rich text comes before plain text, and HTML comes as its plain text.
    const auto offer = [](std::function<void(QMimeData&)> fill) {
        // Not deleted here, because QClipboard::setMimeData takes ownership of the object.
        auto* data = new QMimeData;
        fill(*data);
        QGuiApplication::clipboard()->setMimeData(data);
    };
    // The two formats hold different words, so the result tells which one was pasted.
    offer([](QMimeData& data) {
        data.setText("plain");
        data.setData("application/rtf", "{\\rtf1 {\\i rich}}");
    });
    target.SetText("");
    target.Paste();
    EXPECT_EQ(Described(*target.document()), QStringList{"l: 'rich'(i)"});
    // Bold in the HTML must not arrive, hence the empty parentheses in the expected run.
    offer([](QMimeData& data) { data.setHtml("<p><b>marked</b> up</p>"); });
    target.SetText("");
    ASSERT_TRUE(target.CanPaste());
    target.Paste();
    EXPECT_EQ(Described(*target.document()), QStringList{"l: 'marked up'()"});

    // Text and rich text can be pasted, the latter also under the name text/richtext; a picture or
    // an empty offer cannot.
    const std::pair<std::function<void(QMimeData&)>, bool> pastable[] = {
        {[](QMimeData& data) { data.setText("t"); }, true},
        {[](QMimeData& data) { data.setData("text/richtext", "{\\rtf1 r}"); }, true},
        {[](QMimeData& data) { data.setImageData(QImage(4, 4, QImage::Format_RGB32)); }, false},
        {[](QMimeData&) {}, false},
    };
    for (const auto& [fill, expected] : pastable) {
        offer(fill);
        EXPECT_EQ(target.CanPaste(), expected);
    }
}

TEST(RtfEdit, InsertsAFileAsTheWholeTextOrThroughTheClipboard)
{
    const QString text = WriteTextFile("in.txt", "file\r\ntext");
    const QString rich = WriteTextFile("in.rtf", "{\\rtf1 {\\b strong}}");
    CRtfEdit edit;
    // The result tells the way taken, not success: 1 when the file became the whole text of an
    // empty control, 0 when it went in through the clipboard. A missing file gives 0 too.
    EXPECT_EQ(edit.InsertTextFile(text), 1);
    EXPECT_EQ(edit.GetText(), "file\ntext");

    edit.SetSel(4, 4);
    // At position 4 the file goes between "file" and its line break. The clipboard holds the
    // file's text afterwards, so what the user had there is gone.
    EXPECT_EQ(edit.InsertTextFile(text), 0);
    EXPECT_EQ(edit.GetText(), "filefile\ntext\ntext");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "file\ntext");

    edit.SetText("ab");
    edit.SetSel(1, 1);
    EXPECT_EQ(edit.InsertRtfFile(rich), 0);
    EXPECT_EQ(Described(*edit.document()), QStringList{"l: 'a'() 'strong'(b) 'b'()"});
    EXPECT_EQ(edit.InsertTextFile(ScratchPath("missing")), 0);
    EXPECT_EQ(edit.GetText(), "astrongb");
}

TEST(RtfEdit, PrintsEveryParagraphOnPagesOfTheQueue)
{
    PrintServer& server = PrintServer::Get();
    ASSERT_TRUE(server.AddQueue("Texts"));
    CRtfEdit edit;
    QStringList paragraphs;
    // Enough paragraphs to need more than one page, so that the page breaks are tested as well.
    for (int i = 1; i <= 300; ++i)
        paragraphs << QStringLiteral("Paragraph%1 of the text").arg(i);
    edit.SetText(paragraphs.join('\n'));
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForPrinter("Texts", {});
    ASSERT_TRUE(printer);
    ASSERT_TRUE(edit.Print(*printer, "Untitled"));
    ASSERT_TRUE(server.WaitForJobs("Texts", 1));

    const QString pdf = server.OutputPdf("Texts");
    EXPECT_GT(ReadPdfInfo(pdf).pages, 1);
    const QString printed = ReadPdfText(pdf);
    qsizetype from = 0;
    for (int i = 1; i <= 300; ++i) {
        // The space after the number keeps "Paragraph1 " from matching inside "Paragraph10 ".
        const QString word = QStringLiteral("Paragraph%1 ").arg(i);
        // Searching on from the last match proves the order, and the second search below proves
        // that no paragraph is printed twice, as could happen at a page break.
        const qsizetype at = printed.indexOf(word, from);
        ASSERT_GE(at, 0) << qPrintable(word) << qPrintable(printed.left(400));
        EXPECT_EQ(printed.indexOf(word, at + 1), -1) << qPrintable(word);
        from = at;
    }
    // All pages belong to one job, which carries the title given to Print.
    ASSERT_EQ(server.PrintedJobs("Texts").size(), 1U);
    EXPECT_EQ(server.PrintedJobs("Texts")[0].name, "Untitled");

    // A queue that refuses the job fails the print.
    ASSERT_TRUE(server.RejectJobs("Texts"));
    const std::unique_ptr<CPrinterDC> refusing = CPrinterDC::ForPrinter("Texts", {});
    ASSERT_TRUE(refusing);
    EXPECT_FALSE(edit.Print(*refusing, "Untitled"));
}

TEST(RtfEdit, APageTooSmallForAnyLineStillEndsAndARectangleTellsWhereItStopped)
{
    CRtfEdit edit;
    edit.SetText("first line\nsecond line\nthird line");
    edit.SetSel(0, -1);
    edit.SetFontSize(72);
    // Half an inch of paper has no room left for a line of an inch.
    const QString path = ScratchPath("tiny.pdf");
    // The paper size is in tenths of a millimetre: 127 is 12.7 mm, or half an inch.
    const std::unique_ptr<CPrinterDC> tiny = CPrinterDC::ForFile(path, {DevMode::Portrait, 0, {127, 127}, 1});
    ASSERT_TRUE(tiny);
    ASSERT_TRUE(edit.Print(*tiny, "tiny"));
    // A line that does not fit is still given a page of its own, so the three lines take at least
    // three pages. Waiting for a page with enough room would never end.
    EXPECT_GE(ReadPdfInfo(path).pages, 3);

    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const CSize dpi{96, 96};
    // At 96 pixels per inch a line of 72 points takes at least 96 pixels, so 130 hold one line but
    // not two. The result is the position to go on from, here 11, the start of "second line".
    const long next = edit.RenderToRect(painter, dpi, {0, 0, 600, 130});
    EXPECT_EQ(next, edit.LineIndex(1));
    // All three lines fit into 600 pixels, and the end of the text is returned as the sign that
    // nothing is left.
    EXPECT_EQ(edit.RenderToRect(painter, dpi, {0, 0, 600, 600}), edit.GetTextLength());
}

} // namespace kvx::test
