#include "print/HeaderBand.h"

#include "platform/gdi/DC.h"
#include "print/PrintHandler.h"
#include "tests/support/Pixels.h"
#include "tests/support/PrintGeometry.h"
#include "tests/support/TestFiles.h"

#include <QPdfWriter>
#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

const QString Face = QStringLiteral("Liberation Sans");
constexpr CSize SheetSize{1600, 400};

/// A band in Liberation Sans 12 with the given items, labels first and then values in turn.
CPrintHeaderBand Band(int columns, int rows, const std::vector<QString>& items)
{
    CPrintHeaderBand band;
    band.SetFont(Face, 12);
    band.m_nColumns = columns;
    band.m_nRows = rows;
    for (std::size_t i = 0; i < items.size(); ++i)
        band.AddItem(static_cast<int>(i) % columns, static_cast<int>(i) / columns, items[i], i % 2 == 0);
    return band;
}

constexpr CRect BandRect{0, 20, SheetSize.cx, SheetSize.cy};

/// The band drawn on a page bitmap in BandRect, with the result of Draw.
std::pair<CBitmap, bool> Drawn(CPrintHeaderBand& band)
{
    CBitmap sheet = CBitmap::Mono(SheetSize);
    CDC dc(sheet);
    dc.SelectFont({.face = Face, .height = 30});
    (void)band.GetHeight(dc);
    const bool drawn = band.Draw(dc, BandRect);
    return {std::move(sheet), drawn};
}

/// The rows of the sheet in which something is drawn across most of its width: the rules.
std::vector<int> RuleRows(const CBitmap& sheet)
{
    std::vector<int> rows;
    for (int y = 0; y < sheet.Height(); ++y) {
        int black = 0;
        for (int x = 0; x < sheet.Width(); ++x)
            black += sheet.Pixel(x, y) == Color::Black ? 1 : 0;
        if (black > sheet.Width() * 9 / 10)
            rows.push_back(y);
    }
    return rows;
}

TEST(PrintHeaderBand, MeasuresGapsRowsRulesAndTitle)
{
    CBitmap page = CBitmap::Mono({10, 10});
    CDC dc(page);
    const TextMetrics regular = CFont{.face = Face, .height = CFont::HeightOfPoints(12)}.Metrics();
    const TextMetrics title = CFont{.face = Face, .height = CFont::HeightOfPoints(14), .bold = true}.Metrics();
    const int gap = regular.height / 4;
    const int row = gap + regular.externalLeading + regular.height;
    const int titleHeight = gap + title.externalLeading + title.height;

    struct Case {
        const char* what;
        int rows;
        std::uint32_t rules;
        QString title;
        int height;
    };
    for (const Case& c : {
             Case{"default", 1, 3, {}, 2 * gap + row + 2 * (gap + 4)},
             Case{"two rows", 2, 3, {}, 2 * (gap + row) + gap + 2 * (gap + 4)},
             Case{"rows 0", 0, 3, {}, gap + 2 * (gap + 4)},
             Case{"rule above only", 1, CPrintHeaderBand::RuleAbove, {}, 2 * gap + row + gap + 4},
             Case{"title", 1, 3, "Fax", 2 * gap + row + 2 * (gap + 4) + titleHeight},
             Case{"rows 0 and title", 0, 0, "Fax", gap + titleHeight},
             Case{"negative rows", -3, 0, {}, gap},
         }) {
        CPrintHeaderBand band = Band(1, c.rows, {"To:"});
        band.m_nRules = c.rules;
        band.SetTitle(c.title);
        EXPECT_EQ(band.GetHeight(dc), c.height) << c.what;
        EXPECT_EQ(band.m_nGap, gap) << c.what;
    }
}

TEST(PrintHeaderBand, DrawsItsRulesAroundTheRowsAndOnlyARuleWithoutRows)
{
    CPrintHeaderBand band = Band(1, 1, {"To:"});
    const auto [sheet, drawn] = Drawn(band);
    EXPECT_TRUE(drawn);
    const std::vector<int> rules = RuleRows(sheet);
    // Two rules 4 high, centred on the band's top and on the line below the row of text.
    ASSERT_EQ(rules.size(), 8U);
    EXPECT_EQ(rules[0], BandRect.top - 2);
    EXPECT_EQ(rules[3] - rules[0], 3);
    EXPECT_EQ(rules[7] - rules[4], 3);
    // Draw gives a row one gap fewer than GetHeight reserves for it.
    const TextMetrics regular = CFont{.face = Face, .height = CFont::HeightOfPoints(12)}.Metrics();
    const int row = regular.externalLeading + regular.height;
    EXPECT_EQ(rules[4] + 2, BandRect.top + band.m_nGap + band.m_nRuleWidth + band.m_nGap + row);
    const CRect text = InkBounds(sheet).Intersected({0, rules[3] + 1, SheetSize.cx, rules[4]});
    EXPECT_GT(text.Height(), 15);

    CPrintHeaderBand ruleOnly = Band(1, 0, {"To:"});
    const auto [alone, ruleDrawn] = Drawn(ruleOnly);
    EXPECT_TRUE(ruleDrawn);
    EXPECT_EQ(InkBounds(alone), (CRect{0, BandRect.top - 2, SheetSize.cx, BandRect.top + 2}));

    CPrintHeaderBand empty = Band(1, 1, {});
    empty.SetTitle("Fax");
    const auto [titleOnly, emptyDrawn] = Drawn(empty);
    EXPECT_FALSE(emptyDrawn);
    EXPECT_TRUE(RuleRows(titleOnly).empty());
    EXPECT_GT(CountPixels(titleOnly, Color::Black), 100);
}

TEST(PrintHeaderBand, AnEmptyTitleTakesNoRoom)
{
    CPrintHeaderBand plain = Band(2, 1, {"To:", "Ann"});
    CPrintHeaderBand titled = Band(2, 1, {"To:", "Ann"});
    titled.SetTitle({});
    EXPECT_EQ(Drawn(titled).first.ToImage(), Drawn(plain).first.ToImage());
}

/// Where the ink of the item at `index` begins, in a band whose other items are blank and whose label cells are
/// 120 wide.
CPoint ItemAt(int columns, int rows, int index)
{
    std::vector<QString> items(6, QStringLiteral(" "));
    items[static_cast<std::size_t>(index)] = QStringLiteral("HH");
    CPrintHeaderBand band = Band(columns, rows, items);
    band.m_nRules = 0;
    band.m_nLabelWidth = 120;
    return InkBounds(Drawn(band).first).TopLeft();
}

TEST(PrintHeaderBand, LabelsAndValuesAlternateThroughTheRows)
{
    // Drawn() gives the context a font whose average letter is the margin.
    const int margin = CFont{.face = Face, .height = 30}.Metrics().averageCharWidth;
    const int labelCell = 120 + margin;
    const int valueCell = (SheetSize.cx - 3 / 2 * 120) * 2 / 3;

    // Three columns: label, value, label; so the second row starts with a value.
    const CPoint label = ItemAt(3, 2, 0);
    const CPoint value = ItemAt(3, 2, 1);
    const CPoint thirdColumn = ItemAt(3, 2, 2);
    const CPoint secondRow = ItemAt(3, 2, 3);
    const CPoint secondRowLabel = ItemAt(3, 2, 4);
    EXPECT_GT(secondRow.y, label.y + 20);
    EXPECT_EQ(secondRowLabel.y, secondRow.y);
    // A value stands a margin into its cell, and a label does not.
    EXPECT_EQ(secondRow.x, value.x - labelCell);
    EXPECT_NEAR(secondRowLabel.x, label.x + margin + valueCell, 1);
    EXPECT_EQ(thirdColumn.x, secondRowLabel.x + labelCell);
}

TEST(PrintHeaderBand, CountsColumnsBelowOneAsOne)
{
    CPrintHeaderBand one = Band(1, 2, {"To:", "Ann"});
    const CBitmap expected = Drawn(one).first;
    for (const int columns : {0, -1}) {
        CPrintHeaderBand band = Band(1, 2, {"To:", "Ann"});
        band.m_nColumns = columns;
        EXPECT_EQ(Drawn(band).first.ToImage(), expected.ToImage()) << columns;
    }
}

TEST(PrintHeaderBand, KeepsItsFirstLabelWidthAndGapWhenItsItemsAreReplaced)
{
    CPrintHeaderBand band = Band(2, 1, {"To:", "Ann"});
    const CBitmap first = Drawn(band).first;
    const int labelWidth = band.m_nLabelWidth;
    const int gap = band.m_nGap;
    const CFont bold{.face = Face, .height = CFont::HeightOfPoints(12), .bold = true};
    EXPECT_EQ(labelWidth, bold.Extent("To:").cx);

    band.DeleteItems();
    EXPECT_EQ(band.GetItem(0), nullptr);
    band.AddItem(0, 0, "Subject:", true);
    band.AddItem(1, 0, "Ann", false);
    const CBitmap second = Drawn(band).first;
    EXPECT_EQ(band.m_nLabelWidth, labelWidth);
    EXPECT_EQ(band.GetItem(0)->m_strText, "Subject:");
    EXPECT_EQ(band.GetItem(2), nullptr);

    // The wider label is cut at its cell, and the value stays where it was.
    const int valueStart = labelWidth + 2 * CFont{.face = Face, .height = 30}.Metrics().averageCharWidth;
    const QRect values(valueStart, 0, SheetSize.cx - valueStart, SheetSize.cy);
    EXPECT_EQ(second.ToImage().copy(values), first.ToImage().copy(values));
    EXPECT_NE(second.ToImage(), first.ToImage());

    CBitmap page = CBitmap::Mono({10, 10});
    CDC dc(page);
    const int height = band.GetHeight(dc);
    band.SetFont(Face, 24);
    band.CreateFonts(dc);
    EXPECT_GT(band.GetHeight(dc), height);
    EXPECT_EQ(band.m_nGap, gap);
}

TEST(PrintHeaderBand, MakesFontsForTheContextItIsGiven)
{
    EXPECT_EQ(CPrintHeaderBand::MakeFont(Face, 12, CPrintHeaderBand::BoldWeight, nullptr),
              (CFont{.face = Face, .height = CFont::HeightOfPoints(12), .bold = true}));
    EXPECT_FALSE(CPrintHeaderBand::MakeFont({}, 12, CPrintHeaderBand::NormalWeight, nullptr));
    EXPECT_FALSE(CPrintHeaderBand::MakeFont(Face, 0, CPrintHeaderBand::NormalWeight, nullptr));
    // A face name is used whole, however long.
    const QString longFace = Face + QString(40, u'x');
    EXPECT_EQ(CPrintHeaderBand::MakeFont(longFace, 12, CPrintHeaderBand::NormalWeight, nullptr)->face, longFace);

    QImage paper(100, 100, QImage::Format_RGB32);
    paper.setDotsPerMeterY(static_cast<int>(std::lround(600 / 0.0254)));
    QPainter painter(&paper);
    CDC dc(painter);
    dc.SetWindowExt({1000, 1000});
    dc.SetViewportExt({2700, 2920});
    // Twelve points at 600 dots an inch are 100 dots, which this mapping makes 34 units.
    EXPECT_EQ(CPrintHeaderBand::MakeFont(Face, 12, CPrintHeaderBand::NormalWeight, &dc)->height, 34);
}

/// The box in points of the first word `text` that pdftotext finds in a PDF file, and its page.
std::pair<QRectF, int> WordBox(const QString& path, const QString& text)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", path, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished() && pdftotext.exitCode() == 0);
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto at = [&](const char* name) { return attributes.value(QLatin1StringView(name)).toDouble(); };
        page += xml.name() == QLatin1StringView("page") ? 1 : 0;
        if (xml.name() == QLatin1StringView("word") && xml.readElementText() == text)
            return {QRectF(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax"))), page};
    }
    return {};
}

TEST(PrintHeaderBand, PrintsALabelAsLargeAsTheSameWordSetInAPdf)
{
    const auto written = [](const QString& name, const std::function<void(QPainter&)>& draw) {
        const QString path = ScratchPath(name);
        {
            QPdfWriter writer(path);
            writer.setResolution(600);
            writer.setPageSize(QPageSize(QPageSize::A4));
            QPainter painter(&writer);
            draw(painter);
        }
        return path;
    };

    // The page loops map a fax page onto the printable area, with unequal scales.
    const QString band = written("band.pdf", [](QPainter& painter) {
        CDC dc(painter);
        dc.SetWindowExt({1728, 2292});
        dc.SetViewportExt({4666, 6693});
        CPrintHeaderBand header = Band(4, 2, {"To:", "Ann & Co", "From:", "Bob"});
        header.CreateFonts(dc);
        const int height = header.GetHeight(dc);
        EXPECT_TRUE(header.Draw(dc, {0, 0, 1728, height}));
    });
    const QString plain = written("plain.pdf", [](QPainter& painter) {
        QFont font(Face);
        font.setPointSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QPointF(300, 300), "To:");
    });

    const QRectF printed = WordBox(band, "To:").first;
    const QRectF expected = WordBox(plain, "To:").first;
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_NEAR(printed.width(), expected.width(), expected.width() * 0.03);
    EXPECT_NEAR(printed.height(), expected.height(), expected.height() * 0.03);
    EXPECT_EQ(WordBox(band, "&").second, 1);
}

/// What FillHeaderBand gives each cell, in the band's order.
struct FilledItem {
    int column;
    int row;
    bool bold;
    const char* text;
};

TEST(FillHeaderBand, GivesEachCellTheNextLineBoldInEvenColumnsAndNothingPastTheText)
{
    struct Case {
        int columns;
        int rows;
        const char* text;
        std::vector<FilledItem> items;
    };
    const Case cases[] = {
        {2,
         2,
         "To:\nAnn & Co\nFrom:\nBob",
         {{0, 0, true, "To:"}, {1, 0, false, "Ann & Co"}, {0, 1, true, "From:"}, {1, 1, false, "Bob"}}},
        // Three columns: the second row starts again with a bold label, and an empty line is an empty item.
        {3, 2, "A\n\nC\nD", {{0, 0, true, "A"}, {1, 0, false, ""}, {2, 0, true, "C"}, {0, 1, true, "D"}}},
        // Lines past the grid are left out; a trailing newline ends with an empty line.
        {2, 1, "To:\nAnn\nFrom:", {{0, 0, true, "To:"}, {1, 0, false, "Ann"}}},
        {1, 3, "To:\n", {{0, 0, true, "To:"}, {0, 1, true, ""}}},
        // The largest grid a host may give holds only the text's lines.
        {65536, 65536, "To:\nAnn", {{0, 0, true, "To:"}, {1, 0, false, "Ann"}}},
        {0, 1, "To:\nAnn", {{0, 0, true, "To:"}}},
        {2, 0, "To:", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << " " << c.text);
        CPrintHeaderBand band;
        ASSERT_TRUE(FillHeaderBand(QString::fromUtf8(c.text), c.columns, c.rows, band));
        EXPECT_EQ(band.m_nColumns, c.columns);
        EXPECT_EQ(band.m_nRows, c.rows);
        ASSERT_EQ(band.m_listItems.size(), c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const CPrintHeaderItem& item = band.m_listItems[i];
            EXPECT_EQ(item.m_nColumn, c.items[i].column) << i;
            EXPECT_EQ(item.m_nRow, c.items[i].row) << i;
            EXPECT_EQ(item.m_bBold, c.items[i].bold) << i;
            EXPECT_EQ(item.m_strText, QString::fromUtf8(c.items[i].text)) << i;
        }
    }
}

TEST(FillHeaderBand, LeavesTheBandAsItWasForAnEmptyText)
{
    CPrintHeaderBand band = Band(2, 1, {"To:", "Ann"});
    EXPECT_FALSE(FillHeaderBand({}, 3, 3, band));
    EXPECT_EQ(band.m_nColumns, 2);
    EXPECT_EQ(band.m_nRows, 1);
    EXPECT_EQ(band.m_listItems.size(), 2U);
}

} // namespace
} // namespace kvx::test
