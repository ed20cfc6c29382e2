/*
 * Runs kelvox with --rasterize and checks the fax it writes by pixels. The expected picture comes
 * from drawing a second cover, with the final texts already in place, in this process. That leaves
 * the field values, the token table and the fax coding as what the comparison exercises. Failing
 * runs are told apart by exit code.
 */
#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/image/MergeObj.h"
#include "pagefile/image/PageBits.h"
#include "tests/e2e/KelvoxTest.h"
#include "tests/support/CoverDocument.h"
#include "tests/support/LibTiff.h"
#include "tests/support/TestFiles.h"

#include <QFileInfo>

namespace kvx::e2e {
namespace {

using Rasterize = KelvoxTest;

constexpr CSize Page{1728, 600};

/// Saves a cover of a text box and a field with these texts, and gives its path and the page it shows.
std::pair<QString, test::PagePixels> SaveCover(const QString& name, const QString& text, const QString& field)
{
    test::CoverDocument document;
    CAnnotList layer(&document);
    layer.Emplace<CTextBox>(CRect{100, 100, 900, 200}, &document).SetText(text);
    CFillBox& box = layer.Emplace<CFillBox>(CRect{100, 300, 900, 400}, &document);
    box.SetFieldName("A");
    box.SetText(field);
    CCVPFile cover(test::ScratchPath(name));
    EXPECT_EQ(layer.SaveCover(cover, Page), PageResult::Ok);
    // The buffer starts white and holds the whole page, so one band from row 0 draws everything;
    // the drawing must come before RemoveAll empties the layer.
    Bytes bits(static_cast<std::size_t>(BytesPerRow(Page.cx) * Page.cy), WhiteByte);
    ZMergeObj(Page.cx, Page.cy, layer).MergeBand(bits.data(), 0);
    layer.RemoveAll();
    return {cover.GetFileName(), test::PagePixels(Page.cx, bits)};
}

TEST_F(Rasterize, WritesTheFilledCoverWithTheTableOfAFile)
{
    // Tokens stand in both places: "To: @R" in the cover's own text, and "Dear @R," in the value
    // that the .cvr gives field A, left empty here.
    const auto [coverPath, unused] = SaveCover("cover.cvp", "To: @R", "");
    const auto [shownPath, shown] = SaveCover("shown.cvp", "To: Jane", "Dear Jane,");
    const QByteArray data = "COVERFILE=\"" + QFile::encodeName(coverPath) + "\"\xFF\r\nA=\"Dear @R,\"\xFF\r\n";
    test::WriteTextFile("filled.cvr", data);
    // A table as a host keeps it, without the empty entry that ends it in memory.
    QByteArray table(121, '\0');
    // Each replacement is as long as what it overwrites, so the table stays 121 bytes and zeros
    // still follow both texts.
    table.replace(1, 2, "@R");
    table.replace(41, 4, "Jane");
    test::WriteTextFile("tokens.tbl", table);

    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(),
                                       QStringList{"--rasterize", "filled.cvr", "cover.fxs", "tokens.tbl"});
    ASSERT_EQ(kelvox->WaitForExit(), 0);
    const Bytes fax = test::ReadFile(test::ScratchPath("cover.fxs"));
    // The coded page is read from byte 128 on, and subspan needs at least that many bytes.
    ASSERT_GT(fax.size(), 128u);
    test::TiffDecoder decoder(ByteSpan(fax).subspan(128), CodingMode::Group3, Page.cx, Page.cy);
    EXPECT_TRUE(test::SamePixels(decoder.Page(), shown));
}

TEST_F(Rasterize, SaysWhatItCannotWriteAndLeavesNoFile)
{
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(),
                                       QStringList{"--rasterize", "missing.cvr", "cover.fxs"});
    EXPECT_EQ(kelvox->WaitForExit(), 1);
    EXPECT_TRUE(kelvox->Output().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(test::ScratchPath("cover.fxs")));

    // Without an output name the exit code is 2, not the 1 of an input that cannot be read.
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--rasterize", "only.cvr"});
    EXPECT_EQ(kelvox->WaitForExit(), 2);
}

} // namespace
} // namespace kvx::e2e
