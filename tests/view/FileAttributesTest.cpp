/*
 * Checks what the file attributes sheet shows for a page loaded from a fax file and for a page
 * with no file behind it. Both tests go through WithAttributes, which opens the sheet, runs the
 * test's checks on it and cancels it.
 */
#include "view/sheets/FileAttributesPage.h"

#include "annot/shapes/Box.h"
#include "doc/BaseDoc.h"
#include "doc/pages/Page.h"
#include "pagefile/image/Image.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace kvx::test {
namespace {

/// Shows the page's sheet and hands over its page while it is open.
void WithAttributes(CBasePage& page, const std::function<void(const RFileAttributes&)>& check)
{
    // The handler is set up before the sheet is shown and holds check by reference, so the sheet
    // has to open and close within the ShowFileAttributes call below.
    ExpectAnyDialog([&](QDialog& sheet) {
        const auto* attributes = sheet.findChild<RFileAttributes*>();
        ASSERT_NE(attributes, nullptr);
        check(*attributes);
        ClickButton(sheet, "Cancel");
    });
    ShowFileAttributes(page, nullptr);
}

TEST(FileAttributes, ANativeFileShowsItsHeaderAndItsReadOnlyMark)
{
    const QString path =
        WriteFax("attributes.fxs",
                 {{.pixels = PagePixels::Sample(0, 1728, 200), .fine = false, .description = "From the office"}});
    // Leaves the owner only the right to read, which the sheet must report as "Read Only, ". Each
    // expected attribute text ends in a comma and a space.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    CBaseDoc document;
    CBlockList pool;
    CPage page(document, path, 0, FileKind::Native);
    ASSERT_TRUE(page.LoadPage(pool, true));
    page.GetAnnotList().Emplace<CBox>(CRect{1, 1, 9, 9}, &document);

    WithAttributes(page, [&](const RFileAttributes& shown) {
        EXPECT_EQ(shown.GetField("File name"), path);
        EXPECT_EQ(shown.GetField("Description"), "From the office");
        EXPECT_EQ(shown.GetField("File size"), QString::number(QFileInfo(path).size()));
        EXPECT_EQ(shown.GetField("File attribute"), "Read Only, ");
        EXPECT_EQ(shown.GetField("Width"), "1728");
        EXPECT_EQ(shown.GetField("Data type"), "FXS (Kelvox Format), Group 3 - 1d");
        EXPECT_EQ(shown.GetField("Resolution"), "Low Resolution");
        EXPECT_EQ(shown.GetField("Pages"), "1");
        EXPECT_EQ(shown.GetField("Annotation objects"), "1");
        EXPECT_FALSE(shown.GetField("Date created").isEmpty());
    });
    // Giving back the write permission turns the text into "Normal, " and leaves the file writable
    // again after the test.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(RFileAttributes::AttributeText(path), "Normal, ");
}

TEST(FileAttributes, APageWithoutAFileSaysSoAndNothingElse)
{
    CBaseDoc document;
    // Without a path the page has nothing to describe, so the other fields are empty and not zero.
    CPage page(document);
    WithAttributes(page, [](const RFileAttributes& shown) {
        EXPECT_EQ(shown.GetField("File name"), "No file");
        EXPECT_EQ(shown.GetField("Data type"), "");
        EXPECT_EQ(shown.GetField("Pages"), "");
    });
}

} // namespace
} // namespace kvx::test
