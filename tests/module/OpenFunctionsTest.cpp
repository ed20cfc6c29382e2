/*
 * Drives the open-file dialog as a user would and checks what DoOpenKVXFile makes of the answer.
 * Each test announces the dialog with a lambda first and then calls DoOpenKVXFile, which opens the
 * dialog and so runs the lambda. Afterwards the document, or the settings in g_IniFile that the
 * next dialog starts from, show the effect.
 */
#include "doc/dialogs/FaxOpenFileDialog.h"
#include "res/Settings.h"
#include "support/IniFile.h"
#include "tests/module/ViewerHost.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/Input.h"
#include "tests/support/RunTool.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using OpenFunctions = ViewerHostTest;

QImage PictureShown(QWidget& dialog)
{
    return dialog.findChild<QLabel*>("picture")->pixmap().toImage();
}

TEST_F(OpenFunctions, ThreeFilesChosenBecomeOneDocumentInTheirOrder)
{
    const QString first = WriteSampleFax("b.fxs", 1);
    const QString second = WriteSampleFax("a.fxs", 2);
    const QString third = WriteSampleFax("c.fxs", 1);

    QStringList reported;
    ExpectDialog<CFaxOpenFileDialog>([&](CFaxOpenFileDialog& dialog) {
        dialog.setDirectory(ScratchPath());
        SelectInList(dialog, "a.fxs");
        // The typed names are out of alphabetical order, so a list sorted on the way would not
        // match them by chance.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(R"("b.fxs" "a.fxs" "c.fxs")");
        reported = dialog.selectedFiles();
        ClickButton(dialog, "Open");
    });
    EXPECT_TRUE(DoOpenKVXFile());
    EXPECT_EQ(Document().GetTotalPages(), 4);
    // The order is compared with what the dialog reported, the first file as Fax and the others as
    // LaterFax. The pages add up to 1 + 2 + 1 = 4.
    EXPECT_EQ(Document().GetOpenedSource().Items(), (FileSet{{FileSetType::Fax, reported.value(0)},
                                                             {FileSetType::LaterFax, reported.value(1)},
                                                             {FileSetType::LaterFax, reported.value(2)}}));
    EXPECT_THAT(reported, testing::UnorderedElementsAre(first, second, third));
}

TEST_F(OpenFunctions, RemembersTheFolderTheFilterAndThePreview)
{
    const QString folder = ScratchPath("faxes");
    WriteSampleFax(folder + "/page.fxs");
    // All black, a page wide and 100 lines long.
    const QByteArray pbm = "P4\n1728 100\n" + QByteArray(216 * 100, '\xff');
    // A P4 row packs eight pixels in a byte, so 1728 pixels take 216 bytes, and a set bit is
    // black.
    const ToolResult pcx = RunTool("ppmtopcx", {}, pbm);
    ASSERT_EQ(pcx.exitCode, 0) << pcx.errors.toStdString();
    WriteFile(folder + "/scan.pcx", AsBytes(pcx.output));

    ExpectDialog<CFaxOpenFileDialog>([&](CFaxOpenFileDialog& dialog) {
        ASSERT_TRUE(dialog.findChild<QCheckBox*>("preview")->isChecked());
        dialog.setDirectory(folder);
        SelectInList(dialog, "page.fxs");
        // The page's icon is white paper with the sample's black text on it.
        const QImage icon = PictureShown(dialog);
        EXPECT_TRUE(icon.allGray());
        EXPECT_GT(icon.width(), 0);

        dialog.selectNameFilter(dialog.nameFilters().last());
        SelectInList(dialog, "scan.pcx");
        const QImage picture = PictureShown(dialog);
        EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), qRgb(0, 0, 0));
        // The box was ticked at the start, so this click clears it, and the second dialog must
        // open with it cleared.
        ClickButton(dialog, "Preview");
        EXPECT_FALSE(dialog.findChild<QLabel*>("picture")->isVisible());
        ClickButton(dialog, "Open");
    });
    EXPECT_TRUE(DoOpenKVXFile());
    EXPECT_EQ(g_IniFile.GetString(IniSection::Viewer, IniKey::DialogDirectory), folder);
    // The default of -1 makes a setting that was not written fail the check.
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Viewer, IniKey::DialogFilter, -1), 4);

    ExpectDialog<CFaxOpenFileDialog>([&](CFaxOpenFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath(), folder);
        EXPECT_EQ(dialog.SelectedFilterIndex(), 4);
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("preview")->isChecked());
        ClickButton(dialog, "Cancel");
    });
    EXPECT_FALSE(DoOpenKVXFile());
}

} // namespace
} // namespace kvx::test
