#include "annot/AnnotDocument.h"
#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "pagefile/cover/CVPFile.h"
#include "tests/e2e/KelvoxTest.h"

namespace kvx::e2e {
namespace {

const QString DesignerTitle = "^Corvane Kelvox ZUL Cover Page Designer";

/// A cover's objects, which belong to no document that shows them.
class NoDocument final : public IAnnotDocument {
public:
    bool IsFaxDocument() const override { return false; }
    QString GetDocumentPath() const override { return {}; }
    void InvalidateObject(const CAnnot&) override {}
    void OnObjectModified(const CAnnot&) override {}
};

using Design = KelvoxTest;

TEST_F(Design, ANewCoverUntilTheDesignerCloses)
{
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--design"});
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
    NoDocument document;
    CAnnotList layer(&document);
    layer.Emplace<CFillBox>(CRect{100, 200, 900, 350}, &document).SetFieldName("A");
    CCVPFile file(cover);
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
