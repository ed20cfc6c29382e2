#include "print/PageLayout.h"

#include "platform/gdi/DC.h"
#include "res/strings/Print.h"
#include "tests/support/Pixels.h"
#include "tests/support/PrintGeometry.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

const CFont Sans{.face = "Liberation Sans", .height = 30};

/// The smallest rectangle around what is drawn within `area` of the sheet.
CRect InkIn(const CBitmap& sheet, const CRect& area)
{
    const CBitmap part = CBitmap::FromImage(sheet.ToImage().copy(area.left, area.top, area.Width(), area.Height()));
    const CRect ink = InkBounds(part);
    return ink.IsEmpty() ? ink : ink + (area.TopLeft() - CPoint{});
}

TEST(PrintPageLayout, GetTextLineSplitsAtNewlinesOnly)
{
    const QString fields = Str::DefaultHeaderText;
    struct Case {
        QString text;
        int index;
        QString line;
    };
    for (const Case& c :
         {Case{fields, 0, "To:"}, Case{fields, 2, "From:"}, Case{fields, 3, ""}, Case{fields, 8, "Subject:"},
          Case{fields, 10, ""}, Case{fields, 11, ""}, Case{"one line", 0, "one line"}, Case{"one line", 1, ""},
          Case{"", 0, ""}, Case{"a\r\nb\r\n", 0, "a\r"}, Case{"a\r\nb", 1, "b"}, Case{"a\nb", -1, "a"}}) {
        EXPECT_EQ(GetTextLine(c.text, c.index), c.line) << c.text.toStdString() << " at " << c.index;
    }
}

TEST(PrintPageLayout, ReplacesOnlyTheFirstPageNumberMarkAndToken)
{
    struct Case {
        QString text;
        int number;
        QString marked;  ///< After SubstitutePageNumber.
        QString tokened; ///< After ReplacePageNumberToken.
    };
    for (const Case& c : {
             Case{"Page #", 7, "Page 7", "Page #"},
             Case{"Page #", 12, "Page 12", "Page #"},
             Case{"Page #", -1, "Page #", "Page #"},
             Case{"Page #", -12, "Page -12", "Page #"},
             Case{"# of #", 3, "3 of #", "# of #"},
             Case{"Sheet @P of @P", 2, "Sheet @P of @P", "Sheet 2 of @P"},
             Case{"Sheet @P", -1, "Sheet @P", "Sheet -1"},
             Case{"", 5, "", ""},
         }) {
        CPrintPageLayout layout;
        layout.m_nPageNumber = c.number;
        QString marked = c.text;
        layout.SubstitutePageNumber(marked);
        EXPECT_EQ(marked, c.marked) << c.text.toStdString() << " with " << c.number;
        QString tokened = c.text;
        EXPECT_TRUE(ReplacePageNumberToken(tokened, c.number));
        EXPECT_EQ(tokened, c.tokened) << c.text.toStdString() << " with " << c.number;
    }

    QString text = "a--b--c";
    ReplaceFirst(text, "--", "+");
    EXPECT_EQ(text, "a+b--c");
    ReplaceFirst(text, "x", "+");
    ReplaceFirst(text, "", "+");
    EXPECT_EQ(text, "a+b--c");
}

TEST(PrintPageLayout, CopiesAllButThePageCountImagesAndCellSize)
{
    CPrintPageLayout master;
    master.m_nPagesPerSheet = 6;
    master.m_nPageCount = 9;
    master.m_bLandscape = true;
    master.m_nPageNumber = 3;
    master.m_nRows = 3;
    master.m_nColumns = 2;
    master.m_bBorders = false;
    master.m_bAnnotations = true;
    master.m_nHeaderMode = 2;
    master.m_strHeader = "Header";
    master.m_nHeaderColumns = 4;
    master.m_nHeaderRows = 3;
    master.m_nFooterMode = 1;
    master.m_strFooter = "@P";
    master.SetBandAlignments(2, 0);
    master.m_strFaceName = "Liberation Serif";
    master.m_nPointSize = 11;
    master.AddPageImage(std::make_shared<CBitmap>(CBitmap::Mono({8, 8})));
    master.CalcCellSize({0, 0, 100, 90});

    CPrintPageLayout copy;
    copy.CopyFrom(master);
    EXPECT_EQ(copy.m_nPageCount, 0);
    EXPECT_EQ(copy.GetPageImage(0), nullptr);
    EXPECT_EQ(copy.m_sizeCell, CSize{});
    // With what was not to be copied made equal, the two are alike in every field.
    copy.m_nPageCount = master.m_nPageCount;
    copy.m_listImages = master.m_listImages;
    copy.m_sizeCell = master.m_sizeCell;
    const auto fields = [](const CPrintPageLayout& l) {
        return std::tuple(l.m_nPagesPerSheet, l.m_bLandscape, l.m_nPageNumber, l.m_nRows, l.m_nColumns, l.m_bBorders,
                          l.m_bAnnotations, l.m_nHeaderMode, l.m_strHeader, l.m_nHeaderColumns, l.m_nHeaderRows,
                          l.m_nFooterMode, l.m_strFooter, l.m_nHeaderAlign, l.m_nFooterAlign, l.m_strFaceName,
                          l.m_nPointSize, l.m_nPageCount, l.m_listImages, l.m_sizeCell);
    };
    EXPECT_EQ(fields(copy), fields(master));
    EXPECT_EQ(std::pair(master.m_nHeaderAlign, master.m_nFooterAlign), std::pair(2, 0));
    master.SetBandAlignments(7, -1);
    EXPECT_EQ(std::pair(master.m_nHeaderAlign, master.m_nFooterAlign), std::pair(1, 1));
}

TEST(PrintPageLayout, LaysCellsRowByRowAndCountsRowsAndColumnsBelowOneAsOne)
{
    struct Case {
        int rows;
        int columns;
        int index;
        CRect cell;
    };
    const CRect area{0, 0, 1000, 800};
    for (const Case& c :
         {Case{1, 2, 1, {502, 2, 998, 798}}, Case{2, 2, 3, {502, 402, 998, 798}}, Case{3, 3, 4, {335, 268, 664, 530}},
          Case{0, 2, 1, {502, 2, 998, 798}}, Case{1, 0, 0, {2, 2, 998, 798}}, Case{-1, -1, 1, {2, 802, 998, 1598}},
          Case{2, -5, 1, {2, 402, 998, 798}}}) {
        CPrintPageLayout layout;
        layout.m_nRows = c.rows;
        layout.m_nColumns = c.columns;
        layout.CalcCellSize(area);
        EXPECT_EQ(layout.GetCellRect(area, c.index), c.cell) << c.rows << " x " << c.columns << " #" << c.index;
        EXPECT_EQ(layout.GetCellExtent(area), CRect::FromSize({}, c.cell.Size() + CSize{2, 2}))
            << c.rows << " x " << c.columns;
    }
}

/// A page image with a black column at x = 700 and a black row at y = 400.
std::shared_ptr<CBitmap> Crosshair()
{
    auto image = std::make_shared<CBitmap>(CBitmap::Mono({1000, 500}));
    CDC dc(*image);
    dc.FillSolidRect({700, 0, 701, 500}, Color::Black);
    dc.FillSolidRect({0, 400, 1000, 401}, Color::Black);
    return image;
}

TEST(PrintPageLayout, StretchesAnImageOnlyWhenItsCellDiffersByMoreThanTheTolerance)
{
    const std::shared_ptr<CBitmap> image = Crosshair();
    struct Case {
        int perSide; ///< Rows and columns.
        CSize smaller;
        bool stretched;
    };
    // The tolerance is 20 rows for one page a sheet and 2 for sixteen, eight times that across.
    for (const Case& c :
         {Case{1, {150, 10}, false}, Case{1, {170, 10}, true}, Case{1, {150, 21}, true}, Case{4, {16, 2}, false},
          Case{4, {17, 0}, true}, Case{4, {0, 3}, true}, Case{0, {150, 20}, false}, Case{10, {16, 2}, false}}) {
        CPrintPageLayout layout;
        layout.m_nRows = c.perSide;
        layout.m_nColumns = c.perSide;
        CBitmap sheet = CBitmap::Mono({1000, 500});
        CDC dc(sheet);
        EXPECT_TRUE(layout.BlitPageImage(dc, CRect::FromSize({}, image->Size() - c.smaller), {}, *image, true));
        const bool copied = sheet.Pixel(700, 100) == Color::Black && sheet.Pixel(100, 400) == Color::Black;
        EXPECT_EQ(!copied, c.stretched) << c.perSide << ": " << c.smaller.cx << " by " << c.smaller.cy;

        CBitmap unstretched = CBitmap::Mono({1000, 500});
        CDC plain(unstretched);
        EXPECT_TRUE(layout.BlitPageImage(plain, CRect::FromSize({}, image->Size() - c.smaller), {}, *image, false));
        EXPECT_EQ(unstretched.Pixel(700, 100), Color::Black);
    }
}

TEST(PrintPageLayout, DrawsAFramedCellForEachImageAndNoMore)
{
    CPrintPageLayout layout;
    layout.m_nRows = 2;
    layout.m_nColumns = 2;
    const std::shared_ptr<CBitmap> image = Crosshair();
    for (int i = 0; i < 3; ++i)
        layout.AddPageImage(image);
    EXPECT_EQ(layout.GetPageImage(2), image.get());
    EXPECT_EQ(layout.GetPageImage(3), nullptr);
    EXPECT_EQ(layout.GetPageImage(-1), nullptr);

    CBitmap sheet = CBitmap::Mono({1002, 802});
    CDC dc(sheet);
    dc.SelectBrush(CBrush::Solid(Color::White));
    layout.DrawPageImages(dc, {0, 0, 1002, 802});
    // The sheet loses a pixel all round, so the cells are 500 x 400 from (1, 1), each 2 inside its cell.
    const CRect cells[] = {{3, 3, 499, 399}, {503, 3, 999, 399}, {3, 403, 499, 799}, {503, 403, 999, 799}};
    for (int i = 0; i < 4; ++i) {
        const CRect cell = cells[i];
        const bool framed = sheet.Pixel(cell.left, cell.top + 100) == Color::Black &&
                            sheet.Pixel(cell.right - 1, cell.top + 100) == Color::Black &&
                            sheet.Pixel(cell.left + 100, cell.top) == Color::Black;
        EXPECT_EQ(framed, i < 3) << i;
    }
    EXPECT_EQ(InkBounds(sheet), (CRect{3, 3, 999, 799}));
    // Each image is stretched into the inside of its frame, 494 x 394.
    const auto inked = [&sheet](const CRect& area) { return !InkIn(sheet, area).IsEmpty(); };
    const int column = 700 * 494 / 1000;
    EXPECT_TRUE(inked({4 + column - 1, 200, 4 + column + 2, 201}));
    EXPECT_FALSE(inked({4 + column + 3, 200, 4 + column + 9, 201}));
    const int row = 400 * 394 / 500;
    EXPECT_TRUE(inked({700, 4 + row - 1, 701, 4 + row + 2}));

    layout.DeletePageImages();
    EXPECT_EQ(layout.GetPageImage(0), nullptr);
    EXPECT_EQ(image.use_count(), 1);
}

/// A layout with the given header and footer, drawn on a sheet in the Sans font.
struct DrawnBands {
    CRect header;
    CRect footer;
    CBitmap sheet;
    QString headerAfter;
    QString footerAfter;
};

DrawnBands DrawBands(const QString& header, const QString& footer, int pageNumber, int align = AlignCentre)
{
    CPrintPageLayout layout;
    layout.m_strHeader = header;
    layout.m_strFooter = footer;
    layout.m_nPageNumber = pageNumber;
    layout.SetBandAlignments(align, align);
    DrawnBands drawn{.sheet = CBitmap::Mono({800, 1000})};
    CDC dc(drawn.sheet);
    dc.SelectFont(Sans);
    const CRect page{20, 20, 780, 980};
    drawn.header = layout.GetHeaderRect(dc, page);
    drawn.footer = layout.GetFooterRect(dc, page);
    layout.DrawHeaderText(dc, drawn.header);
    layout.DrawFooterText(dc, drawn.footer);
    drawn.headerAfter = layout.m_strHeader;
    drawn.footerAfter = layout.m_strFooter;
    return drawn;
}

TEST(PrintPageLayout, HeaderAndFooterBandsAreHalfALineTallerThanTheirText)
{
    const int line = Sans.Metrics().height;
    const DrawnBands three = DrawBands("To:\nAnn & Co\nFrom:", "Sheet @P", 4);
    EXPECT_EQ(three.header, (CRect{20, 20, 780, 20 + 3 * line + line / 2}));
    EXPECT_EQ(three.footer, (CRect{20, 980 - line - line / 2, 780, 980}));

    // The header's rule lies below its text, a quarter line below the text's room; the footer's above.
    const CRect headerInk = InkIn(three.sheet, three.header.Inflated(0, line));
    const int headerRule = three.header.bottom - line / 2 + line / 4;
    EXPECT_EQ(three.sheet.Pixel(20, headerRule), Color::Black);
    EXPECT_EQ(three.sheet.Pixel(779, headerRule), Color::Black);
    EXPECT_EQ(headerInk.bottom, headerRule + 1);
    const int footerRule = three.footer.top + line / 4;
    EXPECT_EQ(three.sheet.Pixel(400, footerRule), Color::Black);
    const CRect footerText = InkIn(three.sheet, {0, footerRule + 1, 800, 1000});
    EXPECT_GT(footerText.top, footerRule + line / 4 - 2);
    EXPECT_LE(footerText.bottom, 980);

    const DrawnBands none = DrawBands({}, {}, 4);
    EXPECT_TRUE(none.header.IsEmpty());
    EXPECT_TRUE(none.footer.IsEmpty());
    EXPECT_EQ(CountPixels(none.sheet, Color::Black), 0);
}

TEST(PrintPageLayout, BandsExpandTheFirstMarkAndTokenAndAlignTheirText)
{
    struct Case {
        int number;
        QString header;
        QString footer;
    };
    for (const Case& c : {Case{7, "Page 7 of # 7", "Sheet 7 of @P 7"}, Case{12, "Page 12 of # 12", "Sheet 12 of @P 12"},
                          Case{-1, "Page # of # @P", "Sheet @P of @P #"}}) {
        const DrawnBands drawn = DrawBands("Page # of # @P", "Sheet @P of @P #", c.number, AlignRight);
        EXPECT_EQ(drawn.headerAfter, c.header) << c.number;
        EXPECT_EQ(drawn.footerAfter, c.footer) << c.number;
    }

    for (const int align : {AlignLeft, AlignCentre, AlignRight}) {
        const DrawnBands drawn = DrawBands("Ann & Co", "Sheet 1", 1, align);
        const CRect text = InkIn(drawn.sheet, {0, 0, 800, 20 + Sans.Metrics().height});
        const int width = Sans.Extent("Ann & Co").cx;
        const int left = align == AlignLeft ? 20 : align == AlignRight ? 780 - width : (20 + 780 - width) / 2;
        EXPECT_NEAR(text.left, left, 4) << align;
        EXPECT_NEAR(text.Width(), width, 4) << align;
    }
}

} // namespace
} // namespace kvx::test
