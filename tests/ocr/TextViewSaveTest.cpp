/*
 * Saves the text view's contents under different names and formats and compares the files, the
 * stored name, the format and the modified flag afterwards. SaveAs answers the file dialog and
 * Type makes the text modified, so most tests alternate the two with the plain save command. The
 * view carries its name and format from one save to the next, which makes the order of the steps
 * inside each test matter.
 */
#include "doc/FileMessages.h"
#include "tests/ocr/TextViewFixture.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileFault.h"

#include <QFileDialog>
#include <QLineEdit>

namespace kvx::test {
namespace {

class TextViewSave : public TextViewTest {
protected:
    /// Save Text As, with `name` typed into the dialog; checks the dialog's start first. `failure` is the message
    /// that follows, if one is to.
    void SaveAs(const QString& path, const QString& suffix, const QString& failure = {})
    {
        // The handler holds references to the parameters of SaveAs, so it has to run before SaveAs
        // returns, while the command below is being carried out.
        ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog.defaultSuffix(), suffix);
            dialog.findChild<QLineEdit*>()->setText(path);
            // QFileDialog declares accept() protected while QDialog has it public. The cast makes
            // the call legal, and virtual dispatch still runs the file dialog's own version.
            static_cast<QDialog&>(dialog).accept();
        });
        if (!failure.isEmpty())
            ExpectMessageBox(failure);
        Command(Cmd::SaveTextAs);
    }

    void Type(const QString& text)
    {
        // Tests select text or replace it before typing, so the cursor is put at the end to add to
        // the text instead of overwriting a selection.
        edit->moveCursor(QTextCursor::End);
        TypeText(*edit, text);
    }
};

// The text and its bytes as plain text: Windows-1252 with CR LF, and "?" for what it cannot hold.
constexpr char16_t Shown[] = u"Caf\u00e9 \u20ac \u03a9\n{x}\\y";
constexpr char PlainBytes[] = "Caf\xe9 \x80 ?\r\n{x}\\y";

// The first save goes to a .TXT name and drops the bold and the omega, the second to an .rtf name
// and keeps the omega. After each one a plain save follows without a dialog, which shows that the
// format was stored along with the name.
TEST_F(TextViewSave, SaveAsStoresTheFormatItWroteForTheNextSave)
{
    Open("x\r\n");
    edit->SetText(QString::fromUtf16(Shown));
    Select(0, 4);
    edit->SetBold();

    const QString plain = ScratchPath("x.TXT");
    SaveAs(plain, "txt");
    EXPECT_EQ(ReadTextFile(plain), QByteArray(PlainBytes));
    EXPECT_EQ(view->GetFileName(), plain);
    EXPECT_FALSE(edit->GetModify());
    EXPECT_TRUE(frame->windowTitle().endsWith(" - " + plain));

    Type("!");
    EXPECT_TRUE(Enabled(Cmd::SaveText));
    Activate(*edit);
    PressKey(*edit, Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(ReadTextFile(plain), QByteArray(PlainBytes) + "!");
    EXPECT_FALSE(Enabled(Cmd::SaveText));

    const QString rich = ScratchPath("y.rtf");
    // The dialog still proposes "txt", because the stored format is that of the previous save
    // until this one succeeds.
    SaveAs(rich, "txt");
    Type("?");
    Command(Cmd::SaveText);
    const QByteArray written = ReadTextFile(rich);
    EXPECT_TRUE(written.startsWith("{\\rtf1")) << written.constData();
    EXPECT_TRUE(written.contains("\\u937?")) << written.constData();
    EXPECT_EQ(view->GetFormat(), StreamFormat::Rtf);
}

TEST_F(TextViewSave, SaveAsStartsFromTheStoredFormatAndNameAndAsksBeforeReplacing)
{
    Open("x\r\n");
    const QString existing = WriteTextFile(ScratchPath("old.rtf"), "old");
    // The rounds build on each other: each one expects the filter and name that the round before
    // it left behind, so they cannot be reordered. The second picks a file that exists, which
    // brings up the question about replacing it.
    const struct {
        const char* filter;
        QString start; // the name the dialog starts with
        QString chosen;
    } rounds[] = {
        {"Text (*.txt)", {}, ScratchPath("x.txt")},
        {"Text (*.txt)", ScratchPath("x.txt"), existing},
        {"RTF (*.rtf)", existing, ScratchPath("y.rtf")},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.chosen.toStdString());
        ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.selectedNameFilter(), round.filter);
            EXPECT_EQ(dialog.defaultSuffix(), round.filter[0] == 'T' ? "txt" : "rtf");
            // With no name to propose, the dialog may report either nothing or the folder it
            // shows, and both count as an empty start.
            if (round.start.isEmpty())
                EXPECT_TRUE(dialog.selectedFiles().value(0).isEmpty() ||
                            QFileInfo(dialog.selectedFiles().value(0)).isDir());
            else
                EXPECT_EQ(dialog.selectedFiles().value(0), round.start);
            dialog.findChild<QLineEdit*>()->setText(round.chosen);
            // The question comes up inside accept(), so its answer has to be registered first.
            if (QFile::exists(round.chosen))
                ExpectMessageBox("already exists", BoxAnswer::Yes);
            static_cast<QDialog&>(dialog).accept();
        });
        Command(Cmd::SaveTextAs);
        EXPECT_EQ(view->GetFileName(), round.chosen);
    }
    EXPECT_TRUE(ReadTextFile(existing).startsWith("{\\rtf1"));
}

// Fails a save at three stages, each time once under the current name and once under a new one.
// The file, the text, the name and the modified flag must come through all six failures.
TEST_F(TextViewSave, AFailedSaveSaysWhyAndLosesNeitherTheFileNorTheText)
{
    Open("x\r\n");
    const QString named = ScratchPath("kept.txt");
    SaveAs(named, "txt");
    const QByteArray before = ReadTextFile(named);
    Type(" more");

    for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush, FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operation));
        {
            // The inner block ends the fault's lifetime before the file is read back and compared.
            const FileFault fault(operation);
            ExpectMessageBox(FileErrorMessageText(Str::FailedToSaveDocument, FileError::DiskFull));
            Command(Cmd::SaveText);
            // Shows that the message came from the injected fault and not from some other failure.
            EXPECT_TRUE(fault.Triggered());
        }
        EXPECT_EQ(ReadTextFile(named), before);
        EXPECT_TRUE(edit->GetModify());
        EXPECT_EQ(view->GetFileName(), named);

        // Save As to a new name that cannot be written keeps the old name and format too.
        const QString other = ScratchPath("other.rtf");
        {
            const FileFault fault(operation);
            SaveAs(other, "txt", FileErrorMessageText(Str::FailedToSaveDocument, FileError::DiskFull));
        }
        EXPECT_FALSE(QFile::exists(other));
        EXPECT_TRUE(edit->GetModify());
        EXPECT_EQ(view->GetFileName(), named);
        EXPECT_EQ(view->GetFormat(), StreamFormat::Text);
    }
    Command(Cmd::SaveText);
    // The opened "x" and the typed " more" are written in full once no fault is in the way.
    EXPECT_EQ(ReadTextFile(named), "x more");
}

// The save command becomes available as soon as the text is modified, yet without a name it must
// leave the folder as it was and the text still marked as modified.
TEST_F(TextViewSave, ATextPagesTextHasNoNameAndSaveTextWritesNothing)
{
    Open("x\r\n");
    EXPECT_TRUE(view->GetFileName().isEmpty());
    EXPECT_FALSE(Enabled(Cmd::SaveText));
    Type("y");
    EXPECT_TRUE(Enabled(Cmd::SaveText));
    const QStringList before = ListFolder();
    Command(Cmd::SaveText);
    EXPECT_EQ(ListFolder(), before);
    EXPECT_TRUE(edit->GetModify());

    // The next text page's text does not take the name that Save Text As gave the last one.
    const QString named = ScratchPath("named.rtf");
    SaveAs(named, "txt");
    const QByteArray saved = ReadTextFile(named);
    view->SetText("next page");
    EXPECT_TRUE(view->GetFileName().isEmpty());
    Type("z");
    Command(Cmd::SaveText);
    EXPECT_EQ(ReadTextFile(named), saved);
    EXPECT_TRUE(edit->GetModify());
}

// A "~fo12.@tx" file shows as "Untitled" and counts as modified although nobody typed, while
// "page.@tx" becomes page.rtf in the same folder, unmodified. A load that fails leaves the name
// from the load before it.
TEST_F(TextViewSave, TheRecognitionsTextFilesAreNamedForTheUser)
{
    Open("x\r\n");
    const QString temporary = WriteTextFile(ScratchPath("~fo12.@tx"), "{\\rtf1 Recognised}");
    ASSERT_TRUE(view->LoadText(temporary, StreamFormat::Rtf));
    EXPECT_EQ(edit->GetText(), "Recognised");
    EXPECT_EQ(view->GetFileName(), "Untitled");
    EXPECT_TRUE(edit->GetModify());
    // An unnamed text is named by Save Text As, with rich text proposed.
    const QString chosen = ScratchPath("chosen.rtf");
    SaveAs(chosen, "rtf");
    EXPECT_EQ(view->GetFileName(), chosen);

    const QString kept = WriteTextFile(ScratchPath("page.@tx"), "{\\rtf1 Kept}");
    // The caller passes Text, but the file holds RTF, and the view must end up with the Rtf
    // format.
    ASSERT_TRUE(view->LoadText(kept, StreamFormat::Text));
    EXPECT_EQ(view->GetFileName(), ScratchPath("page.rtf"));
    EXPECT_EQ(view->GetFormat(), StreamFormat::Rtf);
    EXPECT_FALSE(edit->GetModify());

    EXPECT_FALSE(view->LoadText(ScratchPath("missing.txt"), StreamFormat::Text));
    EXPECT_EQ(view->GetFileName(), ScratchPath("page.rtf"));
}

} // namespace
} // namespace kvx::test
