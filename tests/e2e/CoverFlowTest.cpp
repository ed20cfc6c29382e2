#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/image/MergeObj.h"
#include "pagefile/image/PageBits.h"
#include "tests/e2e/KelvoxTest.h"
#include "tests/support/CoverDocument.h"
#include "tests/support/LibTiff.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

namespace kvx::e2e {
namespace {

const QString DesignerTitle = "^Corvane Kelvox ZUL Cover Page Designer";
const QString FillerTitle = "^Corvane Kelvox ZUL Filler$";

/// Buttons of the designer's drawing bar, from the left.
enum DrawingButton { DrawTextBox = 2, DrawFillBox = 3 };

using CoverFlow = KelvoxTest;

/// The cover's objects as the designer saved them, drawn with the texts that the fax should show in them: the text
/// box's, then each field's in the order of their names.
test::PagePixels Expected(const QString& coverPath, CSize page, const QString& text, const QStringList& fields)
{
    test::CoverDocument document;
    CAnnotList layer(&document);
    CCVPFile cover(coverPath);
    EXPECT_TRUE(layer.LoadRecords(cover));
    const std::vector<CFillBox*> boxes = layer.FindAllKindOf<CFillBox>();
    EXPECT_EQ(boxes.size(), std::size_t(fields.size()));
    for (CFillBox* box : boxes)
        box->SetText(fields.value(box->GetFieldName().front().toLatin1() - 'A'));
    for (CTextBox* box : layer.FindAllKindOf<CTextBox>()) {
        if (!dynamic_cast<CFillBox*>(box))
            box->SetText(text);
    }
    Bytes bits(static_cast<std::size_t>(BytesPerRow(page.cx) * page.cy), WhiteByte);
    ZMergeObj(page.cx, page.cy, layer).MergeBand(bits.data(), 0);
    layer.RemoveAll();
    return test::PagePixels(page.cx, bits);
}

TEST_F(CoverFlow, DesignedFilledRasterisedAndViewed)
{
    // Designed: a text box with the recipient's token, and two fields below it.
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--design"});
    frame = kelvox->WaitForWindow(DesignerTitle + " - Untitled$");
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(display.Focus(frame));
    ASSERT_TRUE(WaitFor([&] { return !View().page.isEmpty(); })) << "the designer shows no page";
    static_cast<void>(Still());
    const QPoint origin = display.WindowArea(frame).topLeft();
    const auto inkIn = [&](QPoint from, QPoint to) {
        const int inset = DevicePixels(4);
        return CountDark(Shot(), QRect(from - origin, to - origin).adjusted(inset, inset, -inset, -inset));
    };
    const QPoint textFrom = OnPage(0.1, 0.1);
    const QPoint textTo = OnPage(0.7, 0.16);
    ClickButton(1, DrawTextBox);
    display.Drag({textFrom, textTo});
    display.Type("To: @R");
    ASSERT_TRUE(WaitFor([&] { return inkIn(textFrom, textTo) > 30; })) << "the text box shows no text";
    for (const double down : {0.3, 0.5}) {
        ClickButton(1, DrawFillBox);
        display.Drag({OnPage(0.1, down), OnPage(0.8, down + 0.06)});
    }
    display.Keep(frame, "designed");

    const QString cover = test::ScratchPath("letter.cvp");
    display.Keys({"ctrl+s"});
    const unsigned long saveAs = display.WaitForNewWindow(display.FindWindows(DesignerTitle));
    ASSERT_NE(saveAs, 0u);
    ASSERT_TRUE(display.Focus(saveAs));
    display.Keep(saveAs, "save-as");
    display.Type(cover);
    display.Keys({"Return"});
    ASSERT_TRUE(display.WaitForGone(saveAs));
    ASSERT_TRUE(kelvox->WaitForWindow(DesignerTitle + " - letter.cvp$") != 0u);
    display.Keys({"alt+f", "x"});
    ASSERT_EQ(kelvox->WaitForExit(), 0);
    EXPECT_EQ(kelvox->Output(), QFile::encodeName(cover) + "\n");

    // Filled: the user types into both fields.
    const QString data = test::ScratchPath("filled.cvr");
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--fill", cover, data});
    frame = kelvox->WaitForWindow(FillerTitle);
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(display.Focus(frame));
    display.Type("Kelvin 42");
    display.Keys({"Tab"});
    display.Type("Page two");
    display.Keep(frame, "filled");
    display.Keys({"alt+f", "s"});
    ASSERT_EQ(kelvox->WaitForExit(), 0);
    EXPECT_EQ(kelvox->Output(), "sent\nfield tokens: yes\n");

    // Rasterised with the host's table of tokens, as the host keeps it.
    QByteArray table(121, '\0');
    table.replace(1, 2, "@R");
    table.replace(41, 8, "Jane Doe");
    test::WriteTextFile("tokens.tbl", table);
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(),
                                       QStringList{"--rasterize", data, "cover.fxs", "tokens.tbl"});
    ASSERT_EQ(kelvox->WaitForExit(), 0);

    // The fax shows what was typed and what the token stands for, as our reader and libtiff both read it.
    const QString faxPath = test::ScratchPath("cover.fxs");
    const std::vector<test::FaxPage> pages = test::ReadFax(faxPath);
    ASSERT_EQ(pages.size(), 1u);
    const CSize page{pages[0].pixels.Width(), pages[0].pixels.Height()};
    const test::PagePixels expected = Expected(cover, page, "To: Jane Doe", {"Kelvin 42", "Page two"});
    EXPECT_NE(expected, Expected(cover, page, "To: @R", {"Kelvin 42", "Page two"})) << "the token draws as it stands";
    EXPECT_TRUE(test::SamePixels(pages[0].pixels, expected));
    const Bytes fax = test::ReadFile(faxPath);
    ASSERT_GT(fax.size(), 128u);
    test::TiffDecoder decoder(ByteSpan(fax).subspan(128), CodingMode::Group3, page.cx, page.cy);
    EXPECT_TRUE(test::SamePixels(decoder.Page(), expected));

    // Viewed: the page shows, and exported from the viewer it reads alike through libtiff's tools.
    Start({faxPath}, "Viewer - cover.fxs$");
    ASSERT_NE(frame, 0u);
    display.Keep(frame, "viewed");
    ASSERT_FALSE(Export({}, "c").isEmpty());
    const QString exported = QDir(test::ScratchPath()).filePath("c001.TIF");
    qint64 length = -1;
    ASSERT_TRUE(WaitFor([&] {
        const qint64 now = QFileInfo(exported).size();
        const bool done = now > 0 && now == length;
        length = now;
        return done;
    })) << "no export";
    EXPECT_TRUE(test::SamePixels(test::ReadWithNetpbm("tifftopnm", exported), expected));
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
}

} // namespace
} // namespace kvx::e2e
