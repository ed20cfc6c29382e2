/*
 * Exercises CBaseDoc through saving, opening, formatting commands and messages, checking the files
 * on disk as well as the document in memory. In the designer tests Open loads the next file into
 * the same document, so references to it stay good while its pages are replaced. Dialogs are
 * modal: a test announces the box it expects and then calls what opens it. FileFault makes a
 * chosen file operation fail for as long as it lives. Much turns on the modified state, which
 * tests reset by hand where they need to see what sets it.
 */
#include "annot/shapes/Box.h"
#include "annot/shapes/Line.h"
#include "annot/text/TextBox.h"
#include "res/Commands.h"
#include "support/IniFile.h"
#include "tests/doc/DocWindows.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileFault.h"
#include "tests/support/Input.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include <gmock/gmock.h>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// A designer with a saved cover of one box open, in which a second box has been drawn.
class EditedCover : public CoverDesigner {
protected:
    // The cover is saved with one box and the file then opened afresh. The second box exists only
    // in memory, so disk and document differ by exactly one object.
    EditedCover()
    {
        CBaseDoc& fresh = Open();
        fresh.AddObject(std::make_shared<CBox>(CRect{100, 100, 300, 200}, &fresh));
        EXPECT_TRUE(fresh.DoSave(path));
        // Kept byte for byte, so that a failed save can be shown to have left the file alone.
        saved = ReadFile(path);
        document = &Open(PathOrList(path));
        document->AddObject(std::make_shared<CBox>(CRect{400, 400, 500, 500}, document));
    }

    // Reads the file with a document of its own, so the count comes from the disk and not from the
    // page being edited.
    [[nodiscard]] int StoredObjects() const
    {
        CBaseDoc reader;
        (void)reader.OnOpenDocument(PathOrList(path));
        return reader.GetCurrentPage()->GetAnnotList().GetCount();
    }

    const QString path = ScratchPath("cover.cvp");
    Bytes saved;
    CBaseDoc* document = nullptr;
};

TEST_F(EditedCover, TheSavePromptDoesWhatTheAnswerSays)
{
    ASSERT_TRUE(document->IsModified());
    struct Case {
        BoxAnswer answer;
        bool mayLeave;
        bool modifiedAfter;
        int stored;
    };
    // Yes comes last because it writes the second box to the file: the stored counts are 1, 1 and
    // 2.
    for (const Case& c : {Case{BoxAnswer::Cancel, false, true, 1}, Case{BoxAnswer::No, true, false, 1},
                          Case{BoxAnswer::Yes, true, false, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The answer No clears the modified state but keeps the second box, so the state is set
        // again for the next question.
        document->GetCurrentPage()->SetAnnotModified(true);
        ExpectMessageBox("The cover page has changed.\nSave changes before exiting?", c.answer);
        BoxAnswer answer{};
        EXPECT_EQ(document->PromptForPageChange(answer), c.mayLeave);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(document->IsModified(), c.modifiedAfter);
        EXPECT_EQ(StoredObjects(), c.stored);
    }
}

TEST_F(EditedCover, AFailedSaveIsReportedAndKeepsTheChangesAndTheFile)
{
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush, FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operation));
        // Stays in force to the end of the round, so both the command and the save on closing meet
        // it.
        const FileFault fault(operation);
        ExpectMessageBox("Error writing file to disk.");
        // SendCommand tells whether the command was taken, not whether the file was written, so
        // its result counts as success only together with a cleared modified state.
        EXPECT_FALSE(document->SendCommand(Cmd::FileSave) && !document->IsModified());
        EXPECT_TRUE(document->IsModified());
        EXPECT_TRUE(document->GetCurrentPage()->IsModified());

        // Asked on closing, Yes must not let the changes go.
        ExpectMessageBox("The cover page has changed.", BoxAnswer::Yes);
        // Announced in the order in which they open: the question, then the error.
        ExpectMessageBox("Error writing file to disk.");
        EXPECT_FALSE(document->SaveModified());
        EXPECT_EQ(ReadFile(path), saved);
    }
    // A temporary file left by one of the failed saves would show here.
    EXPECT_EQ(ListFolder(), QStringList{"cover.cvp"});
}

TEST_F(EditedCover, AFailedSaveAsCreatesNothingAndKeepsTheOldName)
{
    const QString other = ScratchPath("other.cvp");
    {
        // Ends with the block, so the second DoSave below works normally.
        const FileFault fault(FileOperation::Rename);
        ExpectMessageBox("Error writing file to disk.");
        EXPECT_FALSE(document->DoSave(other));
    }
    EXPECT_EQ(ListFolder(), QStringList{"cover.cvp"});
    // The page and the document each keep the name; the two must agree, and change only after a
    // save that worked.
    EXPECT_EQ(document->GetCurrentPage()->GetFileName(), path);
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_TRUE(document->IsModified());

    EXPECT_TRUE(document->DoSave(other));
    EXPECT_EQ(document->GetCurrentPage()->GetFileName(), other);
    EXPECT_EQ(document->GetPathName(), other);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(ReadFile(path), saved);
}

TEST_F(EditedCover, ACoverThatCannotBeReadIsToldAndOpensAsFarAsItCan)
{
    // Stores the second box too, so the file has an intact record after the one damaged below.
    ASSERT_TRUE(document->SavePageToDisk());
    // The first record's head no longer matches its check value.
    Bytes damaged = ReadFile(path);
    // Offset 128 skips the file header. The layer must then come out empty although the other
    // record is intact, so reading stops at the first bad one.
    damaged.at(128 + 2) ^= 0xFF;
    struct Case {
        QString path;
        const char* message;
    };
    // The cases fail at three depths: opening the file, its header, and the first record.
    for (const Case& c : {Case{ScratchPath("missing.cvp"), "Error opening file.\nFile not found."},
                          Case{WriteTextFile("foreign.cvp", "no cover at all"), "Error reading file header."},
                          Case{WriteFile("damaged.cvp", damaged), "Error reading annotation."}}) {
        SCOPED_TRACE(c.message);
        ExpectMessageBox(c.message);
        CBaseDoc& opened = Open(PathOrList(c.path));
        // The path is taken even though the file could not be read, and the empty page counts as
        // unchanged.
        EXPECT_EQ(opened.GetPathName(), c.path);
        EXPECT_TRUE(opened.GetCurrentPage()->GetAnnotList().IsEmpty());
        EXPECT_FALSE(opened.IsModified());
    }
}

TEST_F(CoverDesigner, ANewCoverIsSavedUnderTheNameChosenAndOpensAgain)
{
    CBaseDoc& document = Open();
    document.AddObject(std::make_shared<CBox>(CRect{10, 20, 30, 40}, &document));
    const QString path = ScratchPath("new.cvp");
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save As");
        EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), "Untitled.cvp");
        dialog.findChild<QLineEdit*>()->setText(path);
        // QFileDialog makes accept() protected, while it is public in QDialog. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_TRUE(document.SendCommand(Cmd::FileSave));
    EXPECT_EQ(document.GetPathName(), path);
    EXPECT_FALSE(document.IsModified());

    CBaseDoc& again = Open(PathOrList(path));
    EXPECT_EQ(&again, &document);
    // A count of 1 shows that the file's page replaced the old one and was not added to it.
    ASSERT_EQ(again.GetCurrentPage()->GetAnnotList().GetCount(), 1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(again.GetCurrentPage()->GetAnnotList().GetAt(0).GetRect(), (CRect{10, 20, 30, 40}));
}

TEST_F(EditedCover, SaveAsStartsBesideAFileOpenedByARelativePath)
{
    // As a file named on the command line is, from a working folder above the file's own.
    const QString relative = QDir::current().relativeFilePath(path);
    // A bare file name would not show whether the folder in the path is resolved against the
    // working one.
    ASSERT_TRUE(relative.contains(u'/'));
    document->SetPathName(relative);
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath(), QFileInfo(path).absolutePath());
        EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), "cover.cvp");
        dialog.reject();
    });
    // An empty name asks for the dialog, and rejecting that makes the save return false.
    EXPECT_FALSE(document->DoSave({}));
}

TEST_F(CoverDesigner, SaveAsProposesTheTitleUpToTheFirstCharacterThatNoNameShouldHave)
{
    CBaseDoc& document = Open();
    // A space, # or ; ends the name, and at most eight characters are kept: "abcdefghij" gives
    // "abcdefgh", while "abcdefg;h" stops at seven.
    for (const auto& [title, proposed] : {std::pair{"Untitled", "Untitled.cvp"},
                                          {"My Cover", "My.cvp"},
                                          {"a#b%c", "a.cvp"},
                                          {"abcdefghij", "abcdefgh.cvp"},
                                          {"abcdefg;h", "abcdefg.cvp"}}) {
        document.SetTitle(title);
        ExpectDialog<QFileDialog>([proposed = proposed](QFileDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), proposed);
            dialog.reject();
        });
        EXPECT_FALSE(document.DoSave({}));
    }
    EXPECT_TRUE(ListFolder().isEmpty());
}

TEST_F(CoverDesigner, WhileAFileIsBeingReadOnlyItsOwnPageIsCurrent)
{
    CBaseDoc& document = Open();
    document.AddObject(std::make_shared<CBox>(CRect{10, 10, 200, 100}, &document));
    // Leaves nothing unsaved, as the one dialog answered below must be that for the missing file.
    document.GetCurrentPage()->SetAnnotModified(false);
    const QString missing = ScratchPath("missing.cvp");

    // The message box runs the event loop, in which anything may look at the document.
    ExpectAnyDialog([&](QDialog& box) {
        EXPECT_THAT(dynamic_cast<QMessageBox&>(box).text().toStdString(), testing::HasSubstr("File not found."));
        // While the box is open, the page with the drawn object must already have given way to the
        // empty one, which is also page 0.
        const CBasePage* current = document.GetCurrentPage();
        ASSERT_EQ(document.GetTotalPages(), 1);
        EXPECT_EQ(current, document.GetPage(0));
        EXPECT_TRUE(current->GetAnnotList().IsEmpty());
        ClickButton(box, "OK");
    });
    EXPECT_EQ(&Open(PathOrList(missing)), &document);
    EXPECT_EQ(document.GetPathName(), missing);
    EXPECT_EQ(document.FindView<DocView>()->danglingPagesSeen, 0);
}

TEST_F(CoverDesigner, FormattingChangesTheSelectionOrElseTheDefaultsForNewObjects)
{
    CBaseDoc& document = Open();
    // With nothing selected the command toggles the default for new objects and leaves the
    // document unmodified.
    EXPECT_TRUE(document.SendCommand(Cmd::TextBold));
    EXPECT_TRUE(document.GetGlobalBold());
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.SendCommand(Cmd::BorderRound));
    EXPECT_EQ(document.GetGlobalBorder(), Border::Round);

    auto box = std::make_shared<CTextBox>(CRect{10, 10, 200, 100}, &document);
    document.GetGlobalAttributes().ApplyTo(*box);
    EXPECT_TRUE(box->GetBold());
    document.AddObject(box);
    document.GetCurrentPage()->SetAnnotModified(false);
    document.GetCurrentPage()->GetSelectionList().AddTail(*box);
    EXPECT_TRUE(document.QueryCommand(Cmd::TextBold).IsChecked());

    // The default and the box are both bold; with the box selected, the toggle turns off the box
    // and leaves the default.
    EXPECT_TRUE(document.SendCommand(Cmd::TextBold));
    EXPECT_FALSE(box->GetBold());
    EXPECT_TRUE(document.GetGlobalBold());
    EXPECT_TRUE(document.IsModified());

    // A line has no border, so its border commands are disabled; without a selection they are not.
    document.GetCurrentPage()->GetSelectionList().RemoveAll();
    auto line = std::make_shared<CLine>(CRect{0, 0, 50, 50}, &document);
    document.AddObject(line);
    EXPECT_TRUE(document.QueryCommand(Cmd::BorderNone).IsEnabled());
    document.GetCurrentPage()->GetSelectionList().AddTail(*line);
    EXPECT_FALSE(document.QueryCommand(Cmd::BorderNone).IsEnabled());
    EXPECT_TRUE(document.QueryCommand(Cmd::BringToFront).IsEnabled());
    // BringToFront needs a single object: it is enabled with the line alone and disabled once the
    // box joins the selection.
    document.GetCurrentPage()->GetSelectionList().AddTail(*box);
    EXPECT_FALSE(document.QueryCommand(Cmd::BringToFront).IsEnabled());
}

TEST_F(CoverDesigner, FontChangesMarkThePageOnlyWhenTheyChangeABox)
{
    CBaseDoc& document = Open();
    auto box = std::make_shared<CTextBox>(CRect{10, 10, 200, 100}, &document);
    box->SetFormat({.faceName = "Arial", .pointSize = 14});
    document.AddObject(box);
    document.GetCurrentPage()->GetSelectionList().AddTail(*box);
    document.GetCurrentPage()->SetAnnotModified(false);

    document.ChangePtSize(14);
    // Face names are compared without regard to case, so "arial" is no change to "Arial", just as
    // 14 is none to 14.
    document.ChangeFaceName("arial");
    EXPECT_FALSE(document.IsModified());

    document.ChangePtSize(20);
    EXPECT_EQ(box->GetPtSize(), 20);
    EXPECT_TRUE(document.IsModified());

    document.GetCurrentPage()->SetAnnotModified(false);
    document.ChangeFaceName("Courier");
    EXPECT_EQ(box->GetFaceName(), "Courier");
    EXPECT_TRUE(document.IsModified());
    // Changes to a selected box leave the default size as it was.
    EXPECT_EQ(document.GetGlobalPtSize(), 14);
}

TEST_F(CoverDesigner, InsertedFieldsGoBelowTheTextBoxesAndMarkThePage)
{
    CBaseDoc& document = Open();
    EXPECT_TRUE(document.SendCommand(Cmd::FieldDate));
    EXPECT_TRUE(document.IsModified());
    const CAnnotList& layer = document.GetCurrentPage()->GetAnnotList();
    ASSERT_EQ(layer.GetCount(), 1);
    const auto& date = dynamic_cast<const CTextBox&>(layer.GetAt(0));
    EXPECT_EQ(date.GetText(), "Date : @D");
    EXPECT_EQ(date.GetRect().left, 20);
    EXPECT_EQ(date.GetRect().top, 52);
    // The next field starts 2 below the bottom of this one, so the step is worked out from the
    // first box and not written down as a number.
    const int height = date.GetRect().bottom + 2 - date.GetRect().top;

    EXPECT_TRUE(document.SendCommand(Cmd::FieldRecipientAddress1));
    ASSERT_EQ(layer.GetCount(), 2);
    const CRect address = layer.GetAt(1).GetRect();
    EXPECT_EQ(address.top, 52 + height);
    // On a page 1728 wide this leaves 20 at the right, as much as at the left.
    EXPECT_EQ(address.right, 1708);
    // The new field is the selection.
    EXPECT_EQ(document.GetCurrentPage()->GetSelectionList().GetHead(), &layer.GetAt(1));
}

TEST(BaseDocCommands, ADocumentWithoutAPageBearsEveryCommand)
{
    CBaseDoc document;
    ASSERT_EQ(document.GetCurrentPage(), nullptr);
    EXPECT_EQ(document.GetDocSize(), DefaultPageSize);
    for (const CommandId id : {Cmd::FileSave, Cmd::FileSaveAs, Cmd::FileNew, Cmd::SetupPreferences, Cmd::BorderNone,
                               Cmd::ShadeBlack, Cmd::LineDashed, Cmd::ArrowBoth, Cmd::ScalingFit, Cmd::TextWhite,
                               Cmd::TextLeft, Cmd::TextBold, Cmd::TextNormal, Cmd::BringToFront, Cmd::SendToBack,
                               Cmd::EditSelectAll, Cmd::FormatGraphic, Cmd::FieldDate}) {
        SCOPED_TRACE(id.Value());
        // Asked before sending, since a command may change its own state. SendCommand must then
        // take exactly the commands that were enabled.
        const bool enabled = document.QueryCommand(id).IsEnabled();
        EXPECT_EQ(document.SendCommand(id), enabled);
    }
    EXPECT_EQ(document.GetCurrentPage(), nullptr);
    EXPECT_FALSE(document.IsModified());
}

TEST(BaseDocSettings, TheTextDefaultsComeFromTheSettings)
{
    struct Case {
        int alignment;
        int color;
        int pointSize;
        Alignment justify;
        TextColor textColor;
        std::uint16_t size;
    };
    // The alignment 7 and the sizes 0 and -3 are not usable and fall back to left and 14. The
    // colours 1 and 620 are both read as white, and 612 as black.
    for (const Case& c : {Case{2, 1, 20, Alignment::Right, TextColor::White, 20},
                          Case{1, 620, 0, Alignment::Centre, TextColor::White, 14},
                          Case{7, 612, -3, Alignment::Left, TextColor::Black, 14}}) {
        SCOPED_TRACE(c.alignment);
        // Written before the document is built, because it takes its text defaults from the
        // settings when constructed.
        ASSERT_TRUE(g_IniFile.PutInt(IniSection::DefaultCover, IniKey::Alignment, c.alignment));
        ASSERT_TRUE(g_IniFile.PutInt(IniSection::DefaultCover, IniKey::TextColor, c.color));
        ASSERT_TRUE(g_IniFile.PutInt(IniSection::DefaultCover, IniKey::PtSize, c.pointSize));
        ASSERT_TRUE(g_IniFile.PutBool(IniSection::DefaultCover, IniKey::Italic, true));
        const CBaseDoc document;
        EXPECT_EQ(document.GetGlobalJustify(), c.justify);
        EXPECT_EQ(document.GetGlobalTextColor(), c.textColor);
        EXPECT_EQ(document.GetGlobalPtSize(), c.size);
        EXPECT_TRUE(document.GetGlobalItalic());
        // The test stores neither bold nor a face name, so these are the values used without a
        // setting.
        EXPECT_FALSE(document.GetGlobalBold());
        EXPECT_EQ(document.GetGlobalFaceName(), "Arial");
    }
}

TEST(BaseDocMessages, FailuresAreToldWithTheirCauseAndPath)
{
    const CBaseDoc document;
    // A path, when given, follows in brackets on a line of its own.
    ExpectMessageBox("The header does not appear to be from a Kelvox file\n[/tmp/a.fxs]");
    document.VERRErrorMessage(PageResult::NotNative, "/tmp/a.fxs");
    ExpectMessageBox("Unknown error.");
    document.VERRErrorMessage(PageResult::SetUpFailed);
    ExpectMessageBox("Error opening file.\nFile not found.");
    // The string passed in comes first, and the cause taken from the FileError follows on the next
    // line.
    document.FileErrorMessage(FileError::FileNotFound, Str::ErrorOpeningFile);
}

} // namespace
} // namespace kvx::test
