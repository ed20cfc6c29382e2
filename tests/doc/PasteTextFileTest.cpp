/*
 * Covers pasting a text file into an edit control, from the reading of its bytes to the dialog
 * that picks and previews it. ReadTextFileStart is tried alone with awkward contents, then the
 * dialog is driven by callbacks that run while it is open. Such a callback has to be registered
 * before the call that opens the dialog, since that call returns only once the dialog is closed.
 */
#include "annot/text/RtfCtl.h"
#include "doc/dialogs/PasteTextFileDialog.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "tests/doc/DocWindows.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/Input.h"
#include "tests/support/TestFiles.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

TEST(PasteTextFile, TakesTheFileUpToTheLimitLessOnlyAFinalLineEnd)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    const QByteArray many(70000, 'm');
    // 40000 bytes in all. The cut at 32767 falls among the letters, so the line end is never
    // reached and nothing more is taken off.
    const QByteArray some = QByteArray(39998, 's') + "\r\n";
    // Only one line end goes, so two in a row leave one. A zero byte ends the text, which is why
    // that case gives its length of 5: a plain literal would already stop there.
    for (const Case& c :
         {Case{"crlf", "abcdefgh\r\n", "abcdefgh"}, Case{"lf", "two\nlines\n", "two\nlines"},
          Case{"plain", "abcdefghij", "abcdefghij"}, Case{"blank", "\r\n\r\n", "\r\n"},
          Case{"high", "caf\xe9", u"caf\u00e9"_qs}, Case{"zero", QByteArray("ab\0cd", 5), "ab"}, Case{"empty", "", ""},
          Case{"long", some, some.left(32767)}, Case{"longer", many, many.left(32767)}}) {
        const QString path = WriteTextFile(ScratchPath(c.name), c.bytes);
        EXPECT_EQ(ReadTextFileStart(path, CPasteTextFileDialog::PasteBytes, true), c.expected) << c.name;
    }
    // A file that cannot be read gives no value, unlike an empty one, which gives an empty text.
    EXPECT_EQ(ReadTextFileStart(ScratchPath("missing.txt"), 10, true), std::nullopt);
}

TEST(PasteTextFile, PutsTheChosenFileInThePlaceOfTheSelection)
{
    WriteTextFile(ScratchPath("letter.txt"), "Dear Sir,\r\n");
    DocView view;
    CRtfCtl edit(view);
    edit.LoadText("<old>");
    // Selects all five characters of the old text, so the pasted text has to replace it whole.
    edit.SetSel(0, 5);

    ExpectDialog<CPasteTextFileDialog>([](CPasteTextFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Paste Text File");
        dialog.setDirectory(ScratchPath());
        SelectInList(dialog, "letter.txt");
        ClickButton(dialog, "Open");
    });
    EXPECT_TRUE(DoPasteTextFileDialog(nullptr, edit));
    EXPECT_EQ(edit.GetText(), "Dear Sir,");

    ExpectDialog<CPasteTextFileDialog>([](CPasteTextFileDialog& dialog) { ClickButton(dialog, "Cancel"); });
    EXPECT_FALSE(DoPasteTextFileDialog(nullptr, edit));
    // Cancelling leaves the text that the first paste put there.
    EXPECT_EQ(edit.GetText(), "Dear Sir,");
}

TEST(PasteTextFile, PreviewsOnlyTheLastFileSelectedFromItsTop)
{
    for (const char letter : {'a', 'b', 'c'}) {
        QByteArray lines;
        for (int line = 0; line < 100; ++line)
            lines += QByteArray(40, letter) + "\r\n";
        WriteTextFile(ScratchPath(QString(letter) + ".txt"), lines);
    }
    ExpectDialog<CPasteTextFileDialog>([](CPasteTextFileDialog& dialog) {
        dialog.setDirectory(ScratchPath());
        QPlainTextEdit& preview = *dialog.findChild<QPlainTextEdit*>("previewText");
        SelectInList(dialog, "a.txt");
        // Scrolls the first preview to its end, so that the position of 0 checked below has to
        // come from the new selection.
        preview.verticalScrollBar()->setValue(preview.verticalScrollBar()->maximum());
        SelectInList(dialog, "b.txt");
        SelectInList(dialog, "c.txt");
        const QString shown = preview.toPlainText();
        // A line takes 40 letters and 2 bytes of line end. 512 bytes hold 12 such lines, 504
        // bytes, and 8 letters more; with one character for each line end that makes 12 * 41 + 8 =
        // 500.
        EXPECT_EQ(shown.size(), 512 - 12) << "each line end is one character there";
        // Apart from line ends all is from c.txt, so nothing of the earlier files was kept.
        EXPECT_EQ(shown.count('c'), shown.size() - shown.count('\n'));
        EXPECT_EQ(preview.verticalScrollBar()->value(), 0);

        // A pattern typed as the name selects no file, and the preview stays.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText("*.txt");
        EXPECT_EQ(preview.toPlainText(), shown);
        ClickButton(dialog, "Cancel");
    });
    CPasteTextFileDialog dialog(nullptr);
    EXPECT_FALSE(dialog.DoModal());
}

} // namespace
} // namespace kvx::test
