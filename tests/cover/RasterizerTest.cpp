/*
 * Turns covers and their data files into fax files and compares them, pixel by pixel, with the
 * same layer drawn directly. A test builds a cover, has a data file written for it, rasterises
 * that and decodes the fax with libtiff through FaxPixels, while MergedPage draws the reference.
 * The fixture prepares two covers, one with a token and a field still to be filled and one that
 * already has the final text. The failure tests check that neither the old fax nor the folder has
 * changed.
 */
#include "annot/shapes/Box.h"
#include "cover/CoverRasterizer.h"
#include "doc/pages/CoverObjects.h"
#include "pagefile/image/MergeObj.h"
#include "pagefile/image/PageBits.h"
#include "pagefile/native/FaxPageHeader.h"
#include "tests/cover/CoverFiles.h"
#include "tests/support/FileFault.h"
#include "tests/support/LibTiff.h"
#include "tests/support/TestFiles.h"

#include <kvxview/Cover.h>

#include <gtest/gtest.h>

#include <cstring>

namespace kvx::test {
namespace {

// The C functions take paths as bytes in the file system's encoding. A temporary array in an
// argument list lives until the call has returned.
QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Goes from the highest byte down, shifting what it has by eight bits: the bytes C0 06 give 0x06,
// then 0x06C0, which is 1728.
int Little(const Bytes& bytes, std::size_t at, int size)
{
    int value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

/// The page of a one-page fine Group 3 fax, as libtiff decodes it. Fails the test unless the header holds.
PagePixels FaxPixels(const QString& path)
{
    const Bytes file = ReadFile(path);
    // ADD_FAILURE records the failure but does not leave the function, so a page of one pixel is
    // returned in place of the fax.
    if (file.size() < 128) {
        ADD_FAILURE() << "no fax at " << path.toStdString();
        return PagePixels(1, 1);
    }
    CFaxPageHeader header;
    header.SetBytes(ByteSpan(file).first<128>());
    EXPECT_TRUE(header.IsValid() && header.HasValidCRC());
    EXPECT_EQ(file[0], 0x0B);
    EXPECT_EQ(file[1], 0x23);
    EXPECT_NE(file[115], 0) << "fine";
    // The four bytes at 116 count the coded data without the 128 bytes of the header.
    EXPECT_EQ(Little(file, 116, 4), std::ssize(file) - 128) << "data length";
    const int width = Little(file, 3, 2);
    const int height = Little(file, 5, 2);
    const ByteSpan data = ByteSpan(file).subspan(128);
    // The data hold no row more than the header says.
    EXPECT_ANY_THROW(TiffDecoder(data, CodingMode::Group3, width, height + 1).DecodeStrip());
    return TiffDecoder(data, CodingMode::Group3, width, height).Page();
}

/// The cover's layer merged into a white page at one go.
PagePixels MergedPage(const QString& coverPath)
{
    const CCoverObjects cover(coverPath);
    EXPECT_TRUE(cover.IsLoaded());
    const CSize size = cover.GetPageSize();
    Bytes bits(static_cast<std::size_t>(BytesPerRow(size.cx) * size.cy), WhiteByte);
    // The buffer holds the whole page, so a single band from row 0 fills it and the reference has
    // no seam between bands.
    ZMergeObj(size.cx, size.cy, cover.GetAnnotList()).MergeBand(bits.data(), 0);
    return {size.cx, bits};
}

KvxTokenEntry Token(const char* name, const char* value)
{
    // Zeroed first. strncpy adds no terminator when the text fills the field, so names and values
    // must be shorter than their arrays.
    KvxTokenEntry entry{};
    std::strncpy(entry.name, name, sizeof entry.name);
    std::strncpy(entry.value, value, sizeof entry.value);
    return entry;
}

/// A cover of two fields and a text box with a token, and its data file filled in by the host.
class RasterizedCover : public testing::Test {
protected:
    RasterizedCover()
    {
        CFillBox& first = cover.AddField("A", {100, 200, 700, 300}, "x");
        first.SetBold(true);
        cover.AddField("B", {100, 400, 700, 500}, "y");
        CTextBox& to = cover.AddText({100, 600, 700, 700}, "To: @R");
        // Saved while the objects still hold their first texts; those set further down go only
        // into expected.cvp.
        coverPath = cover.Save();
        dataPath = ScratchPath("data.cvr");
        BOOL hasTokens = FALSE;
        // No table is passed, so @R is left for the rasteriser to expand. The last argument
        // replaces the text of the first field.
        EXPECT_EQ(CoverFillInvisible(Native(coverPath), "", Native(dataPath), &hasTokens, nullptr, "Dear Bo,\r\nsay"),
                  0);

        // The same cover as the fax should show it.
        first.SetText("Dear Bo,\r\nsay");
        to.SetText("To: Jane");
        expectedPath = cover.Save("expected.cvp");
    }

    CoverBuilder cover;
    QString coverPath;
    QString dataPath;
    QString expectedPath;
    // The empty second entry ends the table.
    const KvxTokenEntry table[2] = {Token("@R", "Jane"), {}};
};

TEST_F(RasterizedCover, IsOneFinePageOfTheFilledLayer)
{
    const QString faxPath = ScratchPath("cover.fxs");
    ASSERT_TRUE(rasterize_cover(nullptr, Native(dataPath), Native(faxPath), 0, table));
    const PagePixels fax = FaxPixels(faxPath);
    EXPECT_EQ(fax.Width(), 1728);
    EXPECT_EQ(fax.Height(), 2156);
    EXPECT_TRUE(SamePixels(fax, MergedPage(expectedPath)));

    BOOL hasTokens = TRUE;
    const QByteArray expectedData = Native(ScratchPath("expected.cvr"));
    // This cover already has its final text, so neither a table nor a text is passed, and its fax
    // must equal the filled one.
    EXPECT_EQ(CoverFillInvisible(Native(expectedPath), "", expectedData, &hasTokens, nullptr, nullptr), 0);
    const QString plainFax = ScratchPath("plain.fxs");
    ASSERT_TRUE(rasterize_cover(nullptr, expectedData, Native(plainFax), 0, nullptr));
    EXPECT_TRUE(SamePixels(FaxPixels(plainFax), fax));
    // Two blank boxes would also compare equal, so the token's text must have left black pixels.
    EXPECT_GT(fax.CountBlack({100, 600, 700, 700}), 0);
}

TEST(Rasterizer, BandsMeetAndTheLastColumnOfAnyWidthIsKept)
{
    // 1728 is a multiple of 8, while 1730 and 1731 leave 2 and 3 pixels over for the last byte of
    // a row.
    for (const CSize page : {CSize{1728, 2156}, CSize{1730, 200}, CSize{1731, 40}}) {
        SCOPED_TRACE(page.cx);
        CoverBuilder cover;
        cover.layer.Emplace<CBox>(CRect{10, 90, 200, 110}, &cover.document, LineCode::Single, Border::None,
                                  Shade::Black);
        cover.layer.Emplace<CBox>(CRect{page.cx - 3, 0, page.cx, 30}, &cover.document, LineCode::Single, Border::None,
                                  Shade::Black);
        const QString coverPath = cover.Save("cover.cvp", page);
        const QString dataPath = ScratchPath("data.cvr");
        ASSERT_TRUE(WriteCoverData(coverPath, dataPath, nullptr));
        const QString faxPath = ScratchPath("cover.fxs");
        ASSERT_TRUE(RasterizeCover(dataPath, faxPath, nullptr));

        const PagePixels fax = FaxPixels(faxPath);
        EXPECT_EQ(fax.Width(), page.cx);
        EXPECT_EQ(fax.Height(), page.cy);
        // The box covers columns 10 to 199, which makes 190. On the page of 40 rows it lies below
        // the end, and min makes the loop run zero times.
        for (int y = 90; y < std::min(110, page.cy); ++y)
            EXPECT_EQ(fax.CountBlack({10, y, 200, y + 1}), 190) << "row " << y;
        EXPECT_TRUE(fax.IsBlack(page.cx - 1, 20));
        EXPECT_TRUE(SamePixels(fax, MergedPage(coverPath)));
    }
}

TEST_F(RasterizedCover, TokensReachTheFaxAsTheHostGaveThemWhicheverServiceExpandedThem)
{
    cover.layer.RemoveAll();
    CFillBox& field = cover.AddField("A", {100, 200, 900, 300}, "@R");
    CTextBox& text = cover.AddText({100, 400, 900, 500}, "a@@b @Q");
    const QString tokenCover = cover.Save("tokens.cvp");
    // The token's value contains an @ that must not be expanded again. In the text box @@ becomes
    // a single @, and @Q, which the table lacks, stays.
    field.SetText("j@x.org");
    text.SetText("a@b @Q");
    const PagePixels expected = MergedPage(cover.Save("shown.cvp"));

    const KvxTokenEntry tokens[2] = {Token("@R", "j@x.org"), {}};
    const QString filled = ScratchPath("filled.cvr");
    const QString unfilled = ScratchPath("unfilled.cvr");
    BOOL hasTokens = FALSE;
    EXPECT_EQ(CoverFillInvisible(Native(tokenCover), "", Native(filled), &hasTokens, tokens, nullptr), 0);
    EXPECT_EQ(CoverFillInvisible(Native(tokenCover), "", Native(unfilled), &hasTokens, nullptr, nullptr), 0);

    // A token file is the table as it lies in memory. One copy keeps the empty end entry and the
    // other stops after the first entry.
    const Bytes tableBytes(reinterpret_cast<const std::uint8_t*>(tokens),
                           reinterpret_cast<const std::uint8_t*>(tokens) + sizeof tokens);
    const QString withEnd = WriteFile("with-end.tok", tableBytes);
    const QString withoutEnd = WriteFile("without-end.tok", ByteSpan(tableBytes).first(sizeof(KvxTokenEntry)));
    // Each run expands the tokens at one place: while filling, from a table when rasterising, or
    // from a token file.
    const struct {
        const char* what;
        std::function<bool(const QString&)> rasterize;
    } runs[] = {
        {"filled with the table", [&](const QString& fax) { return RasterizeCover(filled, fax, nullptr); }},
        {"rasterised with the table",
         [&](const QString& fax) { return rasterize_cover(nullptr, Native(unfilled), Native(fax), 0, tokens) != 0; }},
        {"a token file with its end", [&](const QString& fax) { return RasterizeCoverFiles(unfilled, fax, withEnd); }},
        {"a token file without it", [&](const QString& fax) { return RasterizeCoverFiles(unfilled, fax, withoutEnd); }},
    };
    for (const auto& [what, rasterize] : runs) {
        SCOPED_TRACE(what);
        const QString fax = ScratchPath("tokens.fxs");
        ASSERT_TRUE(rasterize(fax));
        EXPECT_TRUE(SamePixels(FaxPixels(fax), expected));
    }
    // A token file that is missing or empty fails the whole call, and no fax is left behind.
    EXPECT_FALSE(RasterizeCoverFiles(unfilled, ScratchPath("none.fxs"), ScratchPath("missing.tok")));
    EXPECT_FALSE(RasterizeCoverFiles(unfilled, ScratchPath("none.fxs"), WriteFile("empty.tok", {})));
    EXPECT_FALSE(QFileInfo::exists(ScratchPath("none.fxs")));
}

TEST_F(RasterizedCover, FailsWithNoNewFileAndTheOldOneAsItWas)
{
    Bytes damaged = ReadFile(coverPath);
    Bytes wrongCheck = damaged;
    // Changes the check value in the header while the records stay intact.
    wrongCheck[126] ^= 0x5A;
    // One byte after the first record's head.
    damaged.resize(128 + 119 + 1);
    const QString oldFax = WriteTextFile("old.fxs", "old");

    // The first two cases name an input as the output, so the refusal must come before anything is
    // written over it.
    const struct {
        const char* what;
        QString data;
        QString fax;
    } cases[] = {
        {"a fax named as the cover", dataPath, coverPath},
        {"a fax named as the data file", dataPath, dataPath},
        {"a wrong check value",
         Native(WriteFile("wrong.cvr", DataFileBytes({{"COVERFILE", Native(WriteFile("wrong.cvp", wrongCheck))}}))),
         oldFax},
        {"a cover cut inside a record",
         WriteFile("cut.cvr", DataFileBytes({{"COVERFILE", Native(WriteFile("cut.cvp", damaged))}})), oldFax},
        {"a cover that is missing", WriteFile("gone.cvr", DataFileBytes({{"COVERFILE", "gone.cvp"}})), oldFax},
        {"a missing data file", ScratchPath("missing.cvr"), oldFax},
        {"a data file cut short", WriteTextFile("short.cvr", "COVERFILE=\"cover.cvp"), oldFax},
    };
    for (const auto& [what, data, fax] : cases) {
        SCOPED_TRACE(what);
        // Taken before the call: the contents show that the old file is untouched, and the folder
        // list that no temporary file remains.
        const Bytes before = ReadFile(fax);
        const QStringList files = ListFolder();
        EXPECT_FALSE(rasterize_cover(nullptr, Native(data), Native(fax), 0, nullptr));
        EXPECT_TRUE(ReadFile(fax) == before);
        EXPECT_EQ(ListFolder(), files);
    }

    const QStringList files = ListFolder();
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush, FileOperation::Rename}) {
        const FileFault fault(operation);
        EXPECT_FALSE(rasterize_cover(nullptr, Native(dataPath), Native(oldFax), 0, nullptr));
        // Shows that the operation meant was reached and that the call did not fail earlier for
        // another reason.
        EXPECT_TRUE(fault.Triggered());
    }
    EXPECT_TRUE(ReadTextFile(oldFax) == "old");
    EXPECT_EQ(ListFolder(), files);
}

} // namespace
} // namespace kvx::test
