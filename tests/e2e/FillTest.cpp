/*
 * Drives the filler through --fill with a cover to read and a data file to write. The fixture
 * saves a cover with two fields, the tests type into them through the X display, and the outcome
 * is checked twice: in the printed lines and in the data file. Both sending and cancelling exit
 * with 0, so only these tell them apart.
 */
#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "pagefile/cover/CVPFile.h"
#include "tests/e2e/KelvoxTest.h"
#include "tests/support/CoverDocument.h"

#include <QFile>

namespace kvx::e2e {
namespace {

const QString FillerTitle = "^Corvane Kelvox ZUL Filler$";

class Fill : public KelvoxTest {
protected:
    void SetUp() override
    {
        KelvoxTest::SetUp();
        test::CoverDocument document;
        CAnnotList layer(&document);
        // Box A spans rows 200 to 350 and box B rows 600 to 750, so they do not overlap.
        for (const auto& [name, top] : {std::pair{"A", 200}, std::pair{"B", 600}}) {
            layer.Emplace<CFillBox>(CRect{100, top, 900, top + 150}, &document).SetFieldName(name);
        }
        CCVPFile file(cover);
        ASSERT_EQ(layer.SaveCover(file, {1728, 2156}), PageResult::Ok);
        layer.RemoveAll();
    }

    [[nodiscard]] QByteArray Data() const
    {
        // A file that cannot be opened reads as empty, so the cancelling test asks for its
        // existence instead.
        QFile file(data);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const QString cover = test::ScratchPath("cover.cvp");
    const QString data = test::ScratchPath("filled.cvr");
};

TEST_F(Fill, SendsWhatTheUserTypedAndTellsOfItsTokens)
{
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--fill", cover, data});
    frame = kelvox->WaitForWindow(FillerTitle);
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(display.Focus(frame));
    display.Type("Dear Bo");
    // Tab takes the typing from field A to field B.
    display.Keys({"Tab"});
    display.Type("@D");
    display.Keys({"alt+f", "s"});
    ASSERT_EQ(kelvox->WaitForExit(), 0);
    EXPECT_EQ(kelvox->Output(), "sent\nfield tokens: yes\n");
    // The cover's path comes first, then the fields, each record ending in the byte 0xFF and a
    // line break. The token @D arrives as typed, not replaced by a value.
    EXPECT_EQ(Data(), "COVERFILE=\"" + QFile::encodeName(cover) + "\"\xFF\r\nA=\"Dear Bo\"\xFF\r\nB=\"@D\"\xFF\r\n");
}

TEST_F(Fill, CancelledAfterTheUserAgrees)
{
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--fill", cover, data});
    frame = kelvox->WaitForWindow(FillerTitle);
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(display.Focus(frame));
    display.Type("dropped");
    display.Keys({"alt+f", "a"});
    const unsigned long question = display.WaitForNewWindow(display.FindWindows(FillerTitle));
    ASSERT_NE(question, 0u);
    ASSERT_TRUE(display.Focus(question));
    ASSERT_TRUE(display.WaitForStill(question));
    display.Keys({"alt+y"});
    ASSERT_EQ(kelvox->WaitForExit(), 0);
    EXPECT_EQ(kelvox->Output(), "cancelled\nfield tokens: no\n");
    EXPECT_FALSE(QFile::exists(data));
}

} // namespace
} // namespace kvx::e2e
