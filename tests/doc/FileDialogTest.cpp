/*
 * Drives the file dialogs as a user would: a test announces a dialog, runs it, and a callback then
 * selects files, types and clicks while it is open. Checks fall in two places, on the widgets
 * inside the callback and on what the dialog hands back once closed. Files to preview are written
 * to the scratch folder first, and the dialog is pointed there before one is selected. The export
 * tests share a fixture that asks about five pages, and one test follows the export command of an
 * open document through to the files written. Pages count from one in the dialog but from zero in
 * the request.
 */
#include "doc/dialogs/ExportFileDialog.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "tests/doc/Group3DocTest.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// The upper case extension of notes.TXT must still count as a text file, and its CRLF line ends
// come out as single newlines in the pane.
TEST(TextFileDialog, PreviewsTheBeginningOfATextFileOnly)
{
    const QByteArray longText(10000, 'x');
    WriteTextFile(ScratchPath("notes.TXT"), "first line\r\nsecond line\r\n");
    WriteTextFile(ScratchPath("long.txt"), longText);
    WriteTextFile(ScratchPath("notes.doc"), "not shown");

    CTextFileDialog dialog(true, Str::PasteTextFileFilter, nullptr, "Choose");
    ExpectDialog<CTextFileDialog>([&](CTextFileDialog& shown) {
        shown.setDirectory(ScratchPath());
        QPlainTextEdit& text = *shown.findChild<QPlainTextEdit*>("previewText");
        QLabel& information = *shown.findChild<QLabel*>("information");
        ASSERT_TRUE(shown.findChild<QCheckBox*>("preview")->isChecked());

        SelectInList(shown, "notes.TXT");
        EXPECT_TRUE(text.isVisible());
        EXPECT_EQ(text.toPlainText(), "first line\nsecond line\n");
        EXPECT_EQ(information.text(), ScratchPath("notes.TXT"));

        SelectInList(shown, "long.txt");
        // Of the 10000 characters in the file, the pane holds exactly PreviewBytes, so a huge file
        // costs no more to preview than a small one.
        EXPECT_EQ(text.toPlainText().size(), CTextFileDialog::PreviewBytes);

        // The file notes.doc has to be listed before it can be selected, hence the change to the
        // last filter. Being listed does not make it a text file: the pane hides and the path is
        // cleared.
        shown.selectNameFilter(shown.nameFilters().last());
        SelectInList(shown, "notes.doc");
        EXPECT_FALSE(text.isVisible());
        EXPECT_EQ(information.text(), "");

        // Unticked, the preview stays hidden whatever is selected.
        ClickButton(shown, "Preview");
        SelectInList(shown, "notes.TXT");
        EXPECT_FALSE(text.isVisible());
        shown.reject();
    });
    // The callback rejected the dialog, so DoModal gives false.
    EXPECT_FALSE(dialog.DoModal());
}

TEST(ImportImageFileDialog, ConvertsPixelsToEachUnitInHundredths)
{
    struct Case {
        int pixels;
        Units units;
        Measure expected;
    };
    for (const Case& c :
         {Case{392, Units::Inches, {2, 0}}, Case{391, Units::Inches, {1, 99}}, Case{196, Units::Millimetres, {25, 40}},
          Case{196, Units::Centimetres, {2, 54}}, Case{17, Units::Pixels, {17, 0}}, Case{98, Units::Picas, {3, 0}},
          Case{1, Units::Millimetres, {0, 13}}}) {
        EXPECT_EQ(CImportImageFileDialog::ConvertMeasure(c.pixels, c.units), c.expected)
            << c.pixels << " in units " << static_cast<int>(c.units);
    }
}

// A graphic of 392 by 196 pixels measures 2 by 1 inches, or 50.80 by 25.40 mm. Code 9 stands for
// no known unit and falls back to inches.
TEST(ImportImageFileDialog, ShowsTheGraphicAndItsSizeInTheUnitsGiven)
{
    QImage wide(392, 196, QImage::Format_RGB32);
    wide.fill(Qt::black);
    WritePicture(ScratchPath("wide.png"), wide);
    WriteTextFile(ScratchPath("broken.png"), "no picture");

    for (const auto& [code, text] :
         {std::pair{0, "width: 2.00  height: 1.00 inches"}, std::pair{1, "width: 50.80  height: 25.40 mm"},
          std::pair{9, "width: 2.00  height: 1.00 inches"}}) {
        CImportImageFileDialog dialog(true, {}, nullptr, "Graphic");
        dialog.SetUnits(code);
        // The init-capture gives the lambda a plain variable instead of the structured binding,
        // which not every compiler lets a lambda capture.
        ExpectDialog<CImportImageFileDialog>([&, text = text](CImportImageFileDialog& shown) {
            shown.setDirectory(ScratchPath());
            SelectInList(shown, "wide.png");
            EXPECT_EQ(shown.findChild<QLabel*>("information")->text().trimmed(), text);
            // The picture fills the width of its area and is black in the middle.
            const QImage picture = shown.findChild<QLabel*>("picture")->pixmap().toImage();
            EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), qRgb(0, 0, 0));
            // The graphic is twice as wide as it is high, so a strip of the grey background stays
            // visible above it.
            EXPECT_EQ(picture.pixel(picture.width() / 2, 1), qRgb(192, 192, 192));

            // A file that has the right extension but does not decode must clear the size left by
            // the graphic selected before it.
            SelectInList(shown, "broken.png");
            EXPECT_EQ(shown.findChild<QLabel*>("information")->text(), "");
            shown.reject();
        });
        EXPECT_FALSE(dialog.DoModal());
    }
}

// An empty description keeps the dialog open and puts the focus where the user has to type. A long
// one is no error: the field stops taking characters at MaxDescription, so the text comes back as
// its first 24.
TEST(NewStampFileDialog, RefusesAnEmptyDescription)
{
    QImage stamp(50, 20, QImage::Format_RGB32);
    stamp.fill(Qt::white);
    const QString path = WritePicture(ScratchPath("stamp.png"), stamp);

    CNewStampFileDialog dialog(true, {}, nullptr, "New Stamp");
    ExpectDialog<CNewStampFileDialog>([&](CNewStampFileDialog& shown) {
        shown.setDirectory(ScratchPath());
        SelectInList(shown, "stamp.png");
        QLineEdit& description = *shown.findChild<QLineEdit*>("description");
        // The box is announced before the click because it comes up while the click is still being
        // handled.
        ExpectMessageBox(Str::DescriptionBlank);
        ClickButton(shown, "Open");
        ASSERT_TRUE(shown.isVisible());
        EXPECT_EQ(shown.focusWidget(), &description);

        TypeText(description, "A description far too long for it");
        EXPECT_EQ(description.text().size(), CNewStampFileDialog::MaxDescription);
        // This second click finds a description, so it closes the dialog and lets DoModal return
        // true.
        ClickButton(shown, "Open");
    });
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_EQ(dialog.GetPathName(), path);
    EXPECT_EQ(dialog.GetDescription(), "A description far too lo");
}

/// Runs the export dialog for five pages, of which the second is shown.
class ExportDialog : public testing::Test {
protected:
    // The expectation has to be in place before AskForExport, which returns only when the dialog
    // has closed. For that reason the callback must end by closing it. The 1 passed for the shown
    // page is an index from zero, so the dialog offers page 2.
    std::optional<ExportRequest> Run(std::optional<CRect> area, const std::function<void(CExportFileDialog&)>& use)
    {
        ExpectDialog<CExportFileDialog>([&](CExportFileDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Export");
            use(dialog);
        });
        return AskForExport(nullptr, 5, 1, area, ScratchPath());
    }

    static QLineEdit& Field(QWidget& dialog, const char* name) { return *dialog.findChild<QLineEdit*>(name); }

    // Removes the old text with its own key press instead of typing over the selection, as an
    // empty new text types nothing and would leave the old one standing.
    static void Retype(QLineEdit& field, const QString& text)
    {
        field.selectAll();
        PressKey(field, Qt::Key_Backspace);
        TypeText(field, text);
    }
};

// Without a selected area that choice is disabled, and the page range is preset to the shown page
// at both ends. Page 2 in the fields comes back as index 1 in the request.
TEST_F(ExportDialog, ExportsTheCurrentPageUnlessToldOtherwise)
{
    const std::optional<ExportRequest> request = Run(std::nullopt, [](CExportFileDialog& dialog) {
        EXPECT_EQ(Field(dialog, "from").text(), "2");
        EXPECT_EQ(Field(dialog, "to").text(), "2");
        EXPECT_TRUE(dialog.findChild<QRadioButton*>()->isVisible());
        for (const QRadioButton* choice : dialog.findChildren<QRadioButton*>()) {
            const QString text = choice->text();
            EXPECT_EQ(choice->isChecked(), text == "F&rom page") << qPrintable(text);
            EXPECT_EQ(choice->isEnabled(), text != "&Selected area") << qPrintable(text);
        }
        EXPECT_EQ(dialog.findChild<QComboBox*>("format")->currentText(), "TIFF (G3 Compressed)");
        EXPECT_EQ(Field(dialog, "extension").text(), "TIF");
        // The name field of Qt's own file dialog stays hidden, as file names are built from the
        // prefix and the extension.
        EXPECT_FALSE(dialog.findChild<QLineEdit*>("fileNameEdit")->isVisible());
        // Keyboard shortcuts go to the active window, so the dialog is activated before Alt+P is
        // pressed to move the focus to the prefix.
        Activate(dialog);
        PressKey(dialog, Qt::ALT | Qt::Key_P);
        ASSERT_EQ(dialog.focusWidget(), &Field(dialog, "prefix"));
        TypeText(*dialog.focusWidget(), "PAGES");
        ClickButton(dialog, "Export");
    });
    ASSERT_TRUE(request);
    EXPECT_EQ(request->directory, ScratchPath());
    EXPECT_EQ(request->prefix, "PAGES");
    EXPECT_EQ(request->extension, "TIF");
    EXPECT_EQ(request->format, FileKind::Tiff);
    EXPECT_EQ(request->firstPage, 1);
    EXPECT_EQ(request->lastPage, 1);
    EXPECT_FALSE(request->area);
}

// The cases are a range that runs backwards, one that starts below page 1, one that ends past page
// 5, and a blank start. After the refusal the same dialog must still accept a good range, so 3 to
// 5 gives the indices 2 to 4.
TEST_F(ExportDialog, RefusesAPageRangeThatIsNoneOfTheDocument)
{
    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case& range : {Case{"3", "2"}, Case{"0", "1"}, Case{"4", "6"}, Case{"", "2"}}) {
        const std::optional<ExportRequest> request = Run(std::nullopt, [&](CExportFileDialog& dialog) {
            TypeText(Field(dialog, "prefix"), "P");
            Retype(Field(dialog, "from"), range.from);
            Retype(Field(dialog, "to"), range.to);
            ClickButton(dialog, "Export");
            EXPECT_TRUE(dialog.isVisible()) << range.from << " to " << range.to;
            EXPECT_EQ(dialog.focusWidget(), &Field(dialog, "from"));

            Retype(Field(dialog, "from"), "3");
            Retype(Field(dialog, "to"), "5");
            ClickButton(dialog, "Export");
        });
        ASSERT_TRUE(request);
        EXPECT_EQ(request->firstPage, 2);
        EXPECT_EQ(request->lastPage, 4);
    }
}

// The first click on Export meets an empty prefix, which is refused with the focus set on that
// field. Typing ten characters then leaves the first five, and all five pages become the indices 0
// to 4.
TEST_F(ExportDialog, NeedsAPrefixOfAtMostFiveCharacters)
{
    const std::optional<ExportRequest> request = Run(std::nullopt, [](CExportFileDialog& dialog) {
        ClickButton(dialog, "Export");
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), &Field(dialog, "prefix"));
        TypeText(Field(dialog, "prefix"), "LONGPREFIX");
        ClickButton(dialog, "All pages");
        ClickButton(dialog, "Export");
    });
    ASSERT_TRUE(request);
    EXPECT_EQ(request->prefix, "LONGP");
    EXPECT_EQ(request->firstPage, 0);
    EXPECT_EQ(request->lastPage, 4);
}

// With an area given, the page range and the merge box are disabled, since the area choice is
// already active. The request carries the rectangle back unchanged.
TEST_F(ExportDialog, OffersTheSelectedAreaFirstWhenThereIsOne)
{
    const CRect area{10, 20, 300, 400};
    const std::optional<ExportRequest> request = Run(area, [](CExportFileDialog& dialog) {
        EXPECT_FALSE(Field(dialog, "from").isEnabled());
        EXPECT_FALSE(Field(dialog, "to").isEnabled());
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("merge")->isEnabled());
        TypeText(Field(dialog, "prefix"), "AREA");
        ClickButton(dialog, "Export");
    });
    ASSERT_TRUE(request);
    EXPECT_EQ(request->area, area);
}

TEST_F(ExportDialog, TakesTheFormatThatTheSettingsNameAndAnotherExtension)
{
    // The setting is stored before the dialog is created, because it decides the format that the
    // dialog starts with.
    ASSERT_TRUE(g_IniFile.PutString(IniSection::Viewer, IniKey::ExportType, "bm"));
    const std::optional<ExportRequest> request = Run(std::nullopt, [](CExportFileDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox*>("format")->currentText(), "BMP");
        EXPECT_EQ(Field(dialog, "extension").text(), "BMP");
        TypeText(Field(dialog, "prefix"), "P");
        // The extension is limited to three characters, so DIBS ends as DIB. Changing it leaves
        // the format at BMP.
        Retype(Field(dialog, "extension"), "DIBS");
        ClickButton(dialog, "Merge annotation");
        ClickButton(dialog, "Export");
    });
    ASSERT_TRUE(request);
    EXPECT_EQ(request->format, FileKind::Bmp);
    EXPECT_EQ(request->extension, "DIB");
    EXPECT_TRUE(request->merge);
}

using DialogExport = FaxDocTest;

// Pages 2 and 3 are chosen, yet the files are PAGE001 and PAGE002: numbering follows the place in
// the exported range, not the page number in the fax.
TEST_F(DialogExport, PagesChosenInTheDialogAreThoseWritten)
{
    CGroup3Doc& document = Open(WriteSampleFax("three.fxs", 3));
    const QString folder = ScratchPath("out");
    QDir().mkpath(folder);
    ExpectDialog<CExportFileDialog>([&](CExportFileDialog& dialog) {
        dialog.setDirectory(folder);
        TypeText(*dialog.findChild<QLineEdit*>("prefix"), "PAGE");
        QLineEdit& from = *dialog.findChild<QLineEdit*>("from");
        // Selecting the preset number first makes the typed digit replace it instead of being
        // added to it.
        from.selectAll();
        TypeText(from, "2");
        QLineEdit& to = *dialog.findChild<QLineEdit*>("to");
        to.selectAll();
        TypeText(to, "3");
        ClickButton(dialog, "Export");
    });
    ASSERT_TRUE(document.SendCommand(Cmd::FileExport));
    EXPECT_EQ(ListFolder(folder), (QStringList{"PAGE001.TIF", "PAGE002.TIF"}));
}

// A cancelled dialog yields an empty optional, which a caller must tell apart from a request.
TEST_F(ExportDialog, CancelExportsNothing)
{
    EXPECT_FALSE(Run(std::nullopt, [](CExportFileDialog& dialog) { ClickButton(dialog, "Cancel"); }));
}

} // namespace
} // namespace kvx::test
