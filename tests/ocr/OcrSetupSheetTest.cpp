/*
 * Drives the OCR properties sheet as a user would and compares the settings it leaves in memory
 * and on disk with what is expected. The main test is a table: a case supplies the stored
 * settings, the steps that end in OK or Cancel, and the change those steps should make. Dialog
 * handlers and expected message boxes are registered before the call or click that opens them,
 * since that call runs until the dialog closes. Two further tests cover the file dialogs behind
 * the Select buttons and a settings file that cannot be written.
 */
#include "ocr/dialogs/OcrSetupSheet.h"
#include "ocr/job/OcrJob.h"
#include "ocr/settings/OcrSettings.h"

#include "support/IniFile.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileFault.h"
#include "tests/support/Input.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace kvx::test {
namespace {

// Compares member by member, so a failure names the setting that differs and the trace says which
// copy was wrong. A setting added to COcrSettings goes unnoticed by these tests until it is
// compared here too.
void ExpectSameSettings(const COcrSettings& actual, const COcrSettings& expected, const char* where)
{
    SCOPED_TRACE(where);
    EXPECT_EQ(actual.m_manualSelect, expected.m_manualSelect);
    EXPECT_EQ(actual.m_applyAreasToAllPages, expected.m_applyAreasToAllPages);
    EXPECT_EQ(actual.m_language, expected.m_language);
    EXPECT_EQ(actual.m_rejectCharacter, expected.m_rejectCharacter);
    EXPECT_EQ(actual.m_afterOcrAction, expected.m_afterOcrAction);
    EXPECT_EQ(actual.m_outputFormat, expected.m_outputFormat);
    EXPECT_EQ(actual.m_outputFile, expected.m_outputFile);
    EXPECT_EQ(actual.m_runProgram, expected.m_runProgram);
}

/// Replaces the text of a box as a user does: all of it selected, then typed over or deleted.
void Retype(QLineEdit& field, const QString& text)
{
    field.setFocus();
    field.selectAll();
    // There is no key to type for an empty text, so the selection is deleted instead.
    if (text.isEmpty())
        PressKey(field, Qt::Key_Delete);
    else
        TypeText(field, text);
    // Confirms that the box took the whole text. A length limit on the field would show up here,
    // before the sheet is closed.
    EXPECT_EQ(field.text(), text);
}

// Gives settings that save to the file in the format; the remaining members keep their defaults,
// among them an empty program.
COcrSettings SavingTo(const QString& file, int format)
{
    COcrSettings settings;
    settings.m_afterOcrAction = static_cast<std::uint16_t>(AfterOcrAction::SaveToFile);
    settings.m_outputFormat = static_cast<std::uint16_t>(format);
    settings.SetOutputFile(file);
    return settings;
}

/// For the two buttons that read "Select...".
void Press(QAbstractButton& button)
{
    // A click on a disabled button does nothing, and the test would then go on to blame the field.
    // The assertion ends only this function, not the calling test.
    ASSERT_TRUE(button.isEnabled());
    button.click();
    ProcessEvents();
}

// Looks the button up by its standard role, so its caption does not matter. The sheet must have a
// button box that holds an Apply button.
QPushButton& ApplyButton(QDialog& sheet)
{
    return *sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply);
}

TEST(OcrSetupSheet, StoresWhatTheUserChoseOnOkAndNothingElse)
{
    // The 9 stands for the five characters of "/out/" and the four of ".rtf", which makes 300 in
    // all.
    const QString longName = "/out/" + QString(300 - 9, u'n') + ".rtf";
    ASSERT_EQ(longName.size(), 300);
    const QString longProgram = "/bin/" + QString(300 - 5, u'p');
    // Here "/bin/" takes five characters and " --new" six, so 289 letters fill the text up to 300.
    const QString otherLongProgram = "/bin/" + QString(300 - 11, u'q') + " --new";
    ASSERT_EQ(otherLongProgram.size(), 300);

    // A null change and a change that does nothing are different expectations. Null means that
    // ShowProperties returns false; an empty function means that it returns true although the
    // settings come out the same.
    struct Case {
        const char* name;
        COcrSettings stored;
        /// The user's part, which ends with OK or Cancel.
        std::function<void(COcrSetupSheet&)> steps;
        /// What the stored settings become; nothing for a sheet that must end without a change.
        std::function<void(COcrSettings&)> change;
    };
    // Returns a pointer because a lambda with a deduced return type would drop the reference and
    // try to copy the page.
    const auto afterTab = [](COcrSetupSheet& sheet) {
        ClickTab(sheet, "After Recognition");
        return &sheet.AfterOcrPage();
    };
    const std::vector<Case> cases{
        {"a file format switched to the clipboard becomes the row it shows", SavingTo("/out/sheet.xls", 113),
         [&](COcrSetupSheet& sheet) {
             // Format 113 is not among the two that the clipboard offers, so the box moves to
             // ASCII Standard. OK stores the code of the row then shown, which turns 113 into 103.
             COcrSetupAfterOcrPage& page = *afterTab(sheet);
             EXPECT_EQ(page.FormatBox().currentText(), "Excel 3.0 (*.xls)");
             ClickButton(sheet, "Copy text to Clipboard");
             EXPECT_EQ(page.FormatBox().count(), 2);
             EXPECT_EQ(page.FormatBox().currentText(), "ASCII Standard (*.txt)");
             EXPECT_FALSE(page.FileField().isEnabled());
             EXPECT_FALSE(page.ProgramSelectButton().isEnabled());
             EXPECT_TRUE(page.FormatBox().isEnabled());
             ClickButton(sheet, "OK");
         },
         // The file stays: it is written only when saving.
         [](COcrSettings& s) {
             s.m_afterOcrAction = 1;
             s.m_outputFormat = 103;
         }},
        {"the file and program of another action are not shown, and are kept",
         [] {
             // SavingTo sets the action to saving; the next line makes it the clipboard, so the
             // file and program belong to an action that is not active. Format 129 is one the
             // clipboard offers, so its row stays selected.
             COcrSettings s = SavingTo("/kept/out.txt", 129);
             s.m_afterOcrAction = 1;
             s.SetRunProgram("/usr/bin/kept");
             return s;
         }(),
         [&](COcrSetupSheet& sheet) {
             COcrSetupAfterOcrPage& page = *afterTab(sheet);
             EXPECT_TRUE(page.ClipboardButton().isChecked());
             EXPECT_EQ(page.FormatBox().currentText(), "RTF for Word 6.0 (*.rtf)");
             EXPECT_EQ(page.FileField().text(), GetDataDirectory());
             EXPECT_EQ(page.ProgramField().text(), "");
             ClickButton(sheet, "OK");
         },
         [](COcrSettings&) {}},
        {"an empty file name is refused and the sheet stays open", SavingTo("/out/a.txt", 103),
         [&](COcrSetupSheet& sheet) {
             Retype(afterTab(sheet)->FileField(), "");
             // Has to come before the click on OK, which brings the message up.
             ExpectMessageBox("Invalid output file name.");
             ClickButton(sheet, "OK");
             // The refusal leaves the sheet running, so the steps still have to close it. They do
             // so with Cancel, which is why this case has no change.
             EXPECT_TRUE(sheet.isVisible());
             ClickButton(sheet, "Cancel");
         },
         nullptr},
        {"a name whose extension differs in case gets the format's", SavingTo("/out/a.txt", 103),
         [&](COcrSetupSheet& sheet) {
             // The extension is compared with case, so "TXT" does not count as the format's "txt"
             // and the name becomes "/out/A.TXT.txt".
             Retype(afterTab(sheet)->FileField(), "/out/A.TXT");
             ClickButton(sheet, "OK");
         },
         [](COcrSettings& s) { s.m_outputFile = "/out/A.TXT.txt"; }},
        {"a name without an extension gets the format's", SavingTo("/out/a.txt", 103),
         [&](COcrSetupSheet& sheet) {
             COcrSetupAfterOcrPage& page = *afterTab(sheet);
             // The extension follows the format selected when OK is pressed: with the RTF row
             // chosen, "/out/report" is stored as "/out/report.rtf" and not with the "txt" of the
             // stored format.
             page.FormatBox().setCurrentIndex(page.FormatBox().findText("RTF (*.rtf)"));
             Retype(page.FileField(), "/out/report");
             ClickButton(sheet, "OK");
         },
         [](COcrSettings& s) {
             s.m_outputFile = "/out/report.rtf";
             s.m_outputFormat = 115;
         }},
        {"a 300-character name and program are shown and stored whole",
         [&] {
             COcrSettings s = SavingTo("/out/a.rtf", 115);
             s.SetRunProgram(longProgram);
             // Checks the setter on its own, so that a program cut short there is not mistaken for
             // a fault of the sheet.
             EXPECT_EQ(s.m_runProgram, longProgram);
             return s;
         }(),
         [&](COcrSetupSheet& sheet) {
             COcrSetupAfterOcrPage& page = *afterTab(sheet);
             EXPECT_EQ(page.ProgramField().text(), longProgram);
             // The name already ends in the extension of format 115, so OK adds nothing and the
             // length stays 300.
             Retype(page.FileField(), longName);
             Retype(page.ProgramField(), otherLongProgram);
             ClickButton(sheet, "OK");
         },
         [&](COcrSettings& s) {
             s.m_outputFile = longName;
             s.m_runProgram = otherLongProgram;
         }},
        {"an empty program box clears the program",
         [] {
             COcrSettings s = SavingTo("/out/a.txt", 103);
             s.SetRunProgram("/usr/bin/viewer --new");
             return s;
         }(),
         [&](COcrSetupSheet& sheet) {
             COcrSetupAfterOcrPage& page = *afterTab(sheet);
             EXPECT_EQ(page.ProgramField().text(), "/usr/bin/viewer --new");
             // Unlike an empty file name, an empty program is accepted and simply clears the
             // setting.
             Retype(page.ProgramField(), "");
             ClickButton(sheet, "OK");
         },
         [](COcrSettings& s) { s.m_runProgram.clear(); }},
        {"saving chosen after editing offers the data directory", COcrSettings(),
         [&](COcrSetupSheet& sheet) {
             COcrSetupAfterOcrPage& page = *afterTab(sheet);
             // Default settings have action 0, text edit, for which neither a format nor a file
             // can be chosen.
             EXPECT_FALSE(page.FormatBox().isEnabled());
             EXPECT_FALSE(page.FileSelectButton().isEnabled());
             ClickButton(sheet, "Save text to file");
             EXPECT_TRUE(page.FileSelectButton().isEnabled());
             EXPECT_TRUE(page.ProgramField().isEnabled());
             // Saving offers the whole format table, against the two rows of the clipboard. The
             // row selected is the one for the stored format 103, not the first.
             EXPECT_EQ(page.FormatBox().count(), 20);
             EXPECT_EQ(page.FormatBox().itemText(0), "Ami Pro 2.0 (*.sam)");
             EXPECT_EQ(page.FormatBox().currentText(), "ASCII Standard (*.txt)");
             // The box holds the bare data directory, without a closing slash. The name added ends
             // in "txt", as the format wants, so it is stored unchanged.
             Retype(page.FileField(), page.FileField().text() + "/fax.txt");
             ClickButton(sheet, "OK");
         },
         [](COcrSettings& s) {
             s.m_afterOcrAction = 2;
             s.m_outputFile = GetDataDirectory() + "/fax.txt";
         }},
        {"the reject character box takes its first character", COcrSettings(),
         [](COcrSetupSheet& sheet) {
             EXPECT_EQ(sheet.OptionPage().RejectField().text(), "~");
             Retype(sheet.OptionPage().RejectField(), "#");
             ClickButton(sheet, "OK");
         },
         [](COcrSettings& s) { s.m_rejectCharacter = u'#'; }},
        {"an empty reject character box gives the default",
         [] {
             COcrSettings s;
             s.m_rejectCharacter = u'#';
             return s;
         }(),
         [](COcrSetupSheet& sheet) {
             // Shows that the box began with the stored character, so the "~" stored at the end
             // comes from the emptied box.
             EXPECT_EQ(sheet.OptionPage().RejectField().text(), "#");
             Retype(sheet.OptionPage().RejectField(), "");
             ClickButton(sheet, "OK");
         },
         [](COcrSettings& s) { s.m_rejectCharacter = u'~'; }},
        {"manual areas bring back the stored choice for all pages",
         [] {
             COcrSettings s;
             s.m_applyAreasToAllPages = 1;
             return s;
         }(),
         [](COcrSetupSheet& sheet) {
             COcrSetupOptionPage& page = sheet.OptionPage();
             EXPECT_TRUE(page.AutomaticButton().isChecked());
             // With automatic recognition the box is disabled although the stored choice is 1;
             // choosing manual areas enables it with that choice checked.
             EXPECT_FALSE(page.AllPagesBox().isEnabled());
             EXPECT_EQ(page.LanguageBox().currentText(), "English");
             ClickButton(sheet, "Manually select areas");
             EXPECT_TRUE(page.AllPagesBox().isEnabled());
             EXPECT_TRUE(page.AllPagesBox().isChecked());
             // The box is checked at this point, so one click unchecks it. Both settings therefore
             // end up opposite to what was stored.
             ClickButton(sheet, "Apply selected areas to all pages");
             EXPECT_FALSE(page.AllPagesBox().isChecked());
             ClickButton(sheet, "OK");
         },
         [](COcrSettings& s) {
             s.m_manualSelect = 1;
             s.m_applyAreasToAllPages = 0;
         }},
        {"automatic after manual disables the all-pages box and keeps its check",
         [] {
             COcrSettings s;
             s.m_manualSelect = 1;
             s.m_applyAreasToAllPages = 1;
             return s;
         }(),
         [](COcrSetupSheet& sheet) {
             COcrSetupOptionPage& page = sheet.OptionPage();
             EXPECT_TRUE(page.AllPagesBox().isEnabled());
             ClickButton(sheet, "Automatic recognition");
             EXPECT_FALSE(page.AllPagesBox().isEnabled());
             // A disabled box still counts: its check is stored on OK, so only the manual setting
             // changes and the choice for all pages stays 1.
             EXPECT_TRUE(page.AllPagesBox().isChecked());
             ClickButton(sheet, "OK");
         },
         [](COcrSettings& s) { s.m_manualSelect = 0; }},
        {"text edit after saving disables the file and format controls", SavingTo("/out/a.txt", 103),
         [&](COcrSetupSheet& sheet) {
             COcrSetupAfterOcrPage& page = *afterTab(sheet);
             ASSERT_TRUE(page.FileButton().isChecked());
             ClickButton(sheet, "Interactive text edit");
             // The list type is spelled out because pointers to different control classes would
             // give the compiler no common type to deduce.
             for (const QWidget* control : std::initializer_list<const QWidget*>{
                      &page.FileField(), &page.FileSelectButton(), &page.ProgramField(), &page.ProgramSelectButton(),
                      &page.FormatBox()})
                 EXPECT_FALSE(control->isEnabled()) << qPrintable(control->objectName());
             // The file and format stay stored although their controls are disabled; only the
             // action becomes 0.
             ClickButton(sheet, "OK");
         },
         [](COcrSettings& s) { s.m_afterOcrAction = 0; }},
        {"Cancel changes nothing", SavingTo("/out/a.txt", 103),
         [&](COcrSetupSheet& sheet) {
             // Changes something on both pages, so that Cancel is seen to drop the edits of the
             // page in front as well as those of the other.
             ClickButton(sheet, "Manually select areas");
             Retype(sheet.OptionPage().RejectField(), "#");
             ClickButton(*afterTab(sheet), "Copy text to Clipboard");
             ClickButton(sheet, "Cancel");
         },
         nullptr},
        {"Apply Now only disables itself", SavingTo("/out/a.txt", 103),
         [&](COcrSetupSheet& sheet) {
             EXPECT_FALSE(ApplyButton(sheet).isEnabled());
             ClickButton(sheet, "Manually select areas");
             ClickButton(sheet, "Apply");
             EXPECT_FALSE(ApplyButton(sheet).isEnabled());
             EXPECT_TRUE(sheet.isVisible());
             // Reads the file while the sheet is still open: the 0 shows that Apply did not write
             // the manual choice made just before.
             COcrSettings onDisk;
             onDisk.Load();
             EXPECT_EQ(onDisk.m_manualSelect, 0);
             ClickButton(sheet, "Cancel");
         },
         nullptr},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the file in line with the case, replacing whatever the case before left there.
        // Without this, a sheet that ends in Cancel would be compared with old contents.
        ASSERT_TRUE(c.stored.Save());
        // The sheet works on a copy, because the stored settings are needed again as the base of
        // the expected ones.
        COcrSettings settings = c.stored;
        ExpectDialog<COcrSetupSheet>([&](COcrSetupSheet& sheet) {
            EXPECT_EQ(sheet.windowTitle(), "OCR Properties");
            // Every opening starts on the option page, so steps that concern the other page must
            // click its tab first.
            EXPECT_EQ(sheet.GetActivePage(), &sheet.OptionPage());
            c.steps(sheet);
        });
        EXPECT_EQ(COcrJob::ShowProperties(nullptr, settings), c.change != nullptr);

        COcrSettings expected = c.stored;
        if (c.change)
            c.change(expected);
        ExpectSameSettings(settings, expected, "in memory");
        // On OK the file must agree with memory; on Cancel it must still hold what was saved
        // before the sheet opened.
        COcrSettings saved;
        saved.Load();
        ExpectSameSettings(saved, expected, "in the settings file");
    }
}

TEST(OcrSetupSheet, SelectOffersTheFormatsFilesAndPrograms)
{
    const QString folder = ScratchPath("out folder");
    const QString program = ScratchPath("open text");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        // Creates an empty file to choose, as an open dialog accepts only files that exist. The
        // block closes it again before the dialog looks at it.
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    COcrSettings settings = SavingTo("/out/a.rtf", 115);

    // Sets up the answer to the next file dialog and must run before the button that opens it is
    // pressed. The dialog is checked for its mode, filter and suffix, then given the name.
    const auto choose = [](const QString& name, QFileDialog::AcceptMode mode, const QString& filter,
                           const QString& suffix) {
        // Captures by value, since the handler runs after this function has returned and its
        // parameters are gone.
        ExpectDialog<QFileDialog>([=](QFileDialog& picker) {
            EXPECT_EQ(picker.acceptMode(), mode);
            EXPECT_TRUE(picker.selectedNameFilter().startsWith(filter)) << qPrintable(picker.selectedNameFilter());
            EXPECT_EQ(picker.defaultSuffix(), suffix);
            // This is the object name of the edit in Qt's own file dialog; a native dialog of the
            // platform has no such child.
            picker.findChild<QLineEdit*>("fileNameEdit")->setText(name);
            // QFileDialog makes accept() protected, while QDialog has it public. The call is
            // virtual and so still runs the file dialog's version.
            static_cast<QDialog&>(picker).accept();
        });
    };
    ExpectDialog<COcrSetupSheet>([&](COcrSetupSheet& sheet) {
        ClickTab(sheet, "After Recognition");
        COcrSetupAfterOcrPage& page = sheet.AfterOcrPage();
        // The name is given without an extension, and the default suffix "rtf" completes it to
        // "report.rtf".
        choose(folder + "/report", QFileDialog::AcceptSave, "RTF File(*.rtf)", "rtf");
        Press(page.FileSelectButton());
        EXPECT_EQ(page.FileField().text(), folder + "/report.rtf");

        // A chosen name in the format's extension stays as it is, capitals and all.
        page.FormatBox().setCurrentIndex(page.FormatBox().findText("ASCII Smart (*.txt)"));
        choose(folder + "/NOTES.TXT", QFileDialog::AcceptSave, "Text Files (*.txt)", "txt");
        Press(page.FileSelectButton());
        EXPECT_EQ(page.FileField().text(), folder + "/NOTES.TXT");

        choose(program, QFileDialog::AcceptOpen, "App Files (*.exe)", "");
        Press(page.ProgramSelectButton());
        EXPECT_EQ(page.ProgramField().text(), program);

        // A format whose extension has no row of its own offers all files.
        page.FormatBox().setCurrentIndex(page.FormatBox().findText("Excel 3.0 (*.xls)"));
        choose(folder + "/sheet.xls", QFileDialog::AcceptSave, "All Files", "xls");
        Press(page.FileSelectButton());
        EXPECT_EQ(page.FileField().text(), folder + "/sheet.xls");
        page.FormatBox().setCurrentIndex(page.FormatBox().findText("ASCII Smart (*.txt)"));
        // The Excel step replaced the name, so the earlier format and name are put back for the
        // checks that follow.
        page.FileField().setText(folder + "/NOTES.TXT");

        // Cancel in the file dialog leaves the box.
        ExpectDialog<QFileDialog>([](QFileDialog& picker) { picker.reject(); });
        Press(page.FileSelectButton());
        EXPECT_EQ(page.FileField().text(), folder + "/NOTES.TXT");
        ClickButton(sheet, "OK");
    });
    ASSERT_TRUE(COcrJob::ShowProperties(nullptr, settings));
    // The page's own check keeps case, so the capital extension gets the format's.
    EXPECT_EQ(settings.m_outputFile, folder + "/NOTES.TXT.txt");
    // Code 104 is the ASCII Smart row chosen last in the sheet, in place of the stored 115.
    EXPECT_EQ(settings.m_outputFormat, 104);
    EXPECT_EQ(settings.m_runProgram, program);
}

TEST(OcrSetupSheet, ASettingsFileThatCannotBeWrittenIsToldAndTheChoiceHoldsForNow)
{
    COcrSettings settings;
    ExpectDialog<COcrSetupSheet>([](COcrSetupSheet& sheet) {
        ClickButton(sheet, "Manually select areas");
        ClickButton(sheet, "OK");
    });
    ExpectMessageBox("Error writing file to disk.");
    // Must live until ShowProperties has returned, because the save happens inside that call.
    const FileFault fault(FileOperation::Write);
    // The result is true even though the save fails: it tells that the user chose OK, not that the
    // file was written.
    EXPECT_TRUE(COcrJob::ShowProperties(nullptr, settings));
    EXPECT_TRUE(fault.Triggered());
    EXPECT_EQ(settings.m_manualSelect, 1);
}

} // namespace
} // namespace kvx::test
