/*
 * Runs the spelling command on a text view with one misspelling that occurs twice, and corrects
 * both through Change All. The dialog handler checks the word and its selection in the editor,
 * then the test checks the text, the line count and the bold range.
 */
#include "spell/CheckReplace.h"
#include "tests/ocr/TextViewFixture.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Dictionaries.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvx::test {
namespace {

using TextViewSpelling = TextViewTest;

TEST_F(TextViewSpelling, TheRecognisedTextFormChecksInTheControlAndKeepsItsFormats)
{
    (void)UseProgramDirectoryWithDictionaries();
    Open("x\r\n");
    // The emoji takes two UTF-16 units, so a position counted in characters would miss the second
    // "recieve". The first starts at index 28 and ends at 35.
    const QString text = u"Invoice 4711\nPlease pay\nthe recieve \U0001F600 recieve"_qs;
    edit->SetText(text);
    const long bold = static_cast<long>(text.indexOf(u"Please"));
    Select(bold, bold + 10);
    edit->SetBold();
    Select(0, 0);
    const int first = static_cast<int>(text.indexOf(u"recieve"));

    ExpectDialog<RCheckReplace>([&](RCheckReplace& dialog) {
        EXPECT_EQ(dialog.WordLabel().text(), "recieve");
        EXPECT_EQ(edit->textCursor().selectionStart(), first);
        EXPECT_EQ(edit->textCursor().selectionEnd(), first + 7);
        dialog.ChangeTo().setText("receive");
        // Change All finishes the check, so the closing message has to be expected before the
        // click.
        ExpectMessageBox("The spell check is complete.");
        QPushButton* changeAll = dialog.Button("C&hange All");
        ASSERT_NE(changeAll, nullptr);
        changeAll->click();
    });
    Command(Cmd::OcrSpelling);

    EXPECT_EQ(edit->GetText(), u"Invoice 4711\nPlease pay\nthe receive \U0001F600 receive"_qs);
    EXPECT_EQ(edit->GetLineCount(), 3);
    Select(bold, bold + 10);
    EXPECT_TRUE(edit->IsFormat(1));
    Select(0, 7);
    EXPECT_FALSE(edit->IsFormat(1));
}

} // namespace
} // namespace kvx::test
