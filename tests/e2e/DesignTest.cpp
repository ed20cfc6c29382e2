/*
 * Runs the program with --design on its own X display and checks what it prints after the designer
 * closes. The window is found by title, closed from the keyboard, and only then is the output
 * read. One test starts with no cover and expects an empty line; the other saves a cover first and
 * expects its path back.
 */
#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "pagefile/cover/CVPFile.h"
#include "tests/e2e/KelvoxTest.h"
#include "tests/support/CoverDocument.h"

namespace kvx::e2e {
namespace {

const QString DesignerTitle = "^Corvane Kelvox ZUL Cover Page Designer";

using Design = KelvoxTest;

TEST_F(Design, ANewCoverUntilTheDesignerCloses)
{
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--design"});
    // The title is matched as a pattern, so the closing $ rejects a window with more text after
    // the name.
    frame = kelvox->WaitForWindow(DesignerTitle + " - Untitled$");
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(display.Focus(frame));
    ASSERT_TRUE(display.WaitForStill(frame));
    display.Keep(frame, "designer");
    display.Keys({"alt+f", "x"});
    ASSERT_EQ(kelvox->WaitForExit(), 0);
    EXPECT_EQ(kelvox->Output(), "\n") << "a cover never saved has no file";
}

TEST_F(Design, TheCoverGivenAndItsFileAfterClosing)
{
    const QString cover = test::ScratchPath("letter.cvp");
    test::CoverDocument document;
    CAnnotList layer(&document);
    layer.Emplace<CFillBox>(CRect{100, 200, 900, 350}, &document).SetFieldName("A");
    CCVPFile file(cover);
    // The cover must be on disk before the program starts with its path.
    ASSERT_EQ(layer.SaveCover(file, {1728, 2156}), PageResult::Ok);
    layer.RemoveAll();

    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--design", cover});
    frame = kelvox->WaitForWindow(DesignerTitle + " - letter.cvp$");
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(display.Focus(frame));
    ASSERT_TRUE(display.WaitForStill(frame));
    display.Keys({"alt+f", "x"});
    ASSERT_EQ(kelvox->WaitForExit(), 0);
    EXPECT_EQ(kelvox->Output(), QFile::encodeName(cover) + "\n");
}

} // namespace
} // namespace kvx::e2e
