#include "annot/shapes/Box.h"
#include "annot/text/TextBox.h"
#include "cover/CoverFrame.h"
#include "cover/CoverView.h"
#include "doc/BaseDoc.h"
#include "doc/MutantDocTemplate.h"
#include "platform/docview/Application.h"
#include "platform/gdi/TextLayout.h"
#include "platform/print/PrinterDC.h"
#include "print/PrintPreview.h"
#include "print/PrinterDefaults.h"
#include "print/setup/FooterPage.h"
#include "print/setup/HeaderFieldGrid.h"
#include "print/setup/HeaderPage.h"
#include "print/setup/PageSetupSheet.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/cover/CoverFiles.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/PrintServer.h"
#include "tests/support/TestFiles.h"

#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

constexpr int HalfPage = 1078;

/// The words of a printed sheet, found by their text.
class Words {
public:
    explicit Words(const QString& pdf) : m_words(ReadPdfWords(pdf)), m_page(ReadPdfInfo(pdf).pageSize) {}

    [[nodiscard]] QRectF Box(const QString& text) const
    {
        for (const PdfWord& word : m_words) {
            if (word.text == text)
                return word.box;
        }
        ADD_FAILURE() << "no word " << qPrintable(text) << " among " << qPrintable(Texts().join(' '));
        return {};
    }
    [[nodiscard]] QStringList Texts() const
    {
        QStringList texts;
        for (const PdfWord& word : m_words)
            texts << word.text;
        return texts;
    }
    /// Where the top of a word stands, as a share of the sheet's height.
    [[nodiscard]] double Top(const QString& text) const { return Box(text).top() / m_page.height(); }

private:
    std::vector<PdfWord> m_words;
    QSizeF m_page;
};

/// The designer as a host has it, printing to a Letter queue "designer" of the test's own, the default one.
class CoverPrint : public testing::Test {
protected:
    CoverPrint()
    {
        InstallCommandTable();
        auto owned = std::make_unique<CMutantDocTemplate>(Str::CoverTemplate,
                                                          DocClasses::Of<CBaseDoc, CCoverFrame, CCoverView>());
        designer = owned.get();
        AddDocTemplate(std::move(owned));
    }

    void SetUp() override
    {
        ASSERT_TRUE(server.AddQueue("designer", "Letter"));
        ASSERT_TRUE(server.SetDefault("designer"));
        ResetPrinterDefaults();
    }

    void TearDown() override
    {
        if (view)
            view->GetDocument()->SetModifiedFlag(false);
        ResetPrinterDefaults();
    }

    /// A cover of `height` lines with a word near its top and one near its bottom, open in the designer. With
    /// `edges`, black bars along its top and its bottom edge, from side to side, show where the cover lies.
    void OpenCover(int height = CoverPage.cy, bool edges = false)
    {
        CoverBuilder cover;
        cover.AddText({200, 20, 1500, 140}, "Northward");
        cover.AddText({200, height - 160, 1500, height - 40}, "Southward");
        if (edges) {
            for (const CRect& bar : {CRect{0, 0, 1728, 10}, CRect{0, height - 10, 1728, height}})
                cover.layer.Emplace<CBox>(bar, &cover.document, LineCode::Single, Border::Square, Shade::Black);
        }
        Open(cover, height);
    }

    /// The cover of `height` lines that `cover` holds, open in the designer.
    void Open(const CoverBuilder& cover, int height = CoverPage.cy)
    {
        auto* document =
            dynamic_cast<CBaseDoc*>(designer->OpenDocumentFile(cover.Save("cover.cvp", {1728, height}), true));
        ASSERT_NE(document, nullptr);
        frame = dynamic_cast<CCoverFrame*>(document->GetMyDangFrame());
        view = document->FindView<CCoverView>();
        ASSERT_TRUE(frame && view);
        ProcessEvents();
    }

    /// File Print, answered with the queue; the words of the sheet that the queue printed.
    [[nodiscard]] Words Print()
    {
        ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
            SelectPrinter(dialog, "designer");
            PrintFrom(dialog);
        });
        EXPECT_TRUE(view->SendCommand(Cmd::FilePrint));
        return PrintedSheet();
    }

    /// The queue's next job, which must be one sheet.
    [[nodiscard]] Words PrintedSheet()
    {
        ++jobs;
        EXPECT_TRUE(server.WaitForJobs("designer", jobs));
        const QString pdf = server.OutputPdf("designer");
        EXPECT_EQ(ReadPdfInfo(pdf).pages, 1);
        return Words(pdf);
    }

    /// Page Setup with the header's To field "Ann" and the footer "Page @P", then OK.
    void SetUpToAnnAndPageNumber()
    {
        ExpectDialog<CPrintPageSetupSheet>([](CPrintPageSetupSheet& sheet) {
            ProcessEvents();
            EXPECT_EQ(Tabs(sheet), (QStringList{"Header", "Footer"}));
            ClickTab(sheet, "Header");
            ClickButton(*sheet.HeaderPage(), "Default");
            CHeaderFieldGrid* grid = sheet.HeaderPage()->FieldGrid();
            ASSERT_NE(grid, nullptr);
            const CRect to = grid->GetFieldCell(1).value();
            DoubleClick(*grid, {to.right - grid->ToDevice(8), to.Center().y});
            ASSERT_NE(grid->ActiveEditor(), nullptr);
            TypeText(*grid->ActiveEditor(), "Ann");
            ClickTab(sheet, "Footer");
            ClickButton(*sheet.FooterPage(), "Customize");
            TypeText(*sheet.FooterPage()->CustomEdit(), "Page @P");
            ClickButton(sheet, "OK");
        });
        ASSERT_TRUE(view->SendCommand(Cmd::FilePageSetup));
    }

    static QStringList Tabs(CPrintPageSetupSheet& sheet)
    {
        QStringList titles;
        const QTabWidget& tabs = *sheet.findChild<QTabWidget*>();
        for (int tab = 0; tab < tabs.count(); ++tab)
            titles << tabs.tabText(tab);
        return titles;
    }

    /// Print Preview's sheet, as its preview draws it, recorded in a PDF of Letter paper; the preview ends after.
    [[nodiscard]] Words PreviewSheet()
    {
        const QString pdf = ScratchPath("preview.pdf");
        EXPECT_TRUE(view->SendCommand(Cmd::FilePrintPreview));
        ProcessEvents();
        if (!Preview())
            return Words(pdf);
        EXPECT_EQ(Preview()->GetSheetCount(), 1);
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setResolution(PrinterPixelsPerInch);
            // What the widget shows is drawn by the preview on whatever printer it is handed.
            emit Preview()->GetPreviewWidget()->paintRequested(&printer);
        }
        ClickButton(*frame, "Close");
        EXPECT_EQ(frame->GetActiveView(), view.data());
        return Words(pdf);
    }

    /// Where the queue's sheet can print, in pixels at `pixelsPerInch`, as the queue's printer gives it.
    [[nodiscard]] static QRect PrintableArea(int pixelsPerInch, const QString& queue = "designer",
                                             QPageSize::PageSizeId paper = QPageSize::Letter)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue);
        printer.setFullPage(false);
        printer.setPageSize(QPageSize(paper));
        const QRectF points = printer.pageRect(QPrinter::Point);
        const double scale = pixelsPerInch / 72.0;
        return QRectF(points.topLeft() * scale, points.size() * scale).toRect();
    }

    /// The smallest rectangle around all ink of a rendered sheet.
    [[nodiscard]] static QRect InkBox(const QImage& sheet)
    {
        QRect box;
        for (int y = 0; y < sheet.height(); ++y) {
            for (int x = 0; x < sheet.width(); ++x) {
                if (IsInk(sheet, x, y))
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    [[nodiscard]] CPrintPreviewView* Preview() const
    {
        return qobject_cast<CPrintPreviewView*>(frame->GetActiveView());
    }

    PrintServer& server = PrintServer::Get();
    CWinApp app;
    CMutantDocTemplate* designer = nullptr;
    QPointer<CCoverFrame> frame;
    QPointer<CCoverView> view;
    int jobs = 0;
};

TEST_F(CoverPrint, WithoutHeaderOrFooterTheCoverAloneFillsTheSheetAndAShortOneKeepsItsSize)
{
    constexpr int PixelsPerInch = 50;
    const QRect area = PrintableArea(PixelsPerInch);
    ASSERT_FALSE(area.isEmpty());
    const struct {
        const char* name;
        int height;
        double southTop;
        double inkHeight; ///< As a share of the printable area's.
    } cases[] = {
        // Scaled to the sheet's 2175 lines, the cover spans the printable area from top to bottom.
        {"Letter", CoverPage.cy, (CoverPage.cy - 160.0) / 2175, 1},
        // At its own size in the upper part of the sheet, the bottom word stands above the middle.
        {"Half Page", HalfPage, (HalfPage - 160.0) / 2175, HalfPage / 2175.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenCover(c.height, true);
        const Words printed = Print();
        // On paper the cover's bars are all the ink there is: at the printable area's top, sides and, scaled, bottom.
        const QImage sheet = RenderPdfPage(server.OutputPdf("designer"), 1, PixelsPerInch);
        ASSERT_FALSE(sheet.isNull());
        const QRect ink = InkBox(sheet);
        EXPECT_NEAR(ink.left(), area.left(), 1);
        EXPECT_NEAR(ink.right(), area.right(), 1);
        EXPECT_NEAR(ink.top(), area.top(), 1);
        EXPECT_NEAR(ink.height(), area.height() * c.inkHeight, 2);

        // The preview shows the sheet as it prints.
        const Words sheets[] = {printed, PreviewSheet()};
        for (const Words& words : sheets) {
            EXPECT_EQ(words.Texts(), (QStringList{"Northward", "Southward"}));
            EXPECT_LT(words.Top("Northward"), 0.06);
            // The sheet's margins take a little of the paper.
            EXPECT_NEAR(words.Top("Southward"), c.southTop, 0.05);
        }
        view->GetDocument()->SetModifiedFlag(false);
        frame->DestroyWindow();
        ProcessEvents();
    }
}

TEST_F(CoverPrint, PageSetupGivesTheViewTheBandsWhichPrintAroundTheCoverWithItsPageNumber)
{
    OpenCover();
    EXPECT_TRUE(view->m_strHeader.isEmpty());
    EXPECT_EQ(view->m_nHeaderAlign, AlignLeft);
    EXPECT_EQ(view->m_nFooterAlign, AlignLeft);

    SetUpToAnnAndPageNumber();
    EXPECT_EQ(view->m_strHeader, view->m_layout.m_strHeader);
    EXPECT_TRUE(view->m_strHeader.startsWith("To:\nAnn\nFrom:")) << qPrintable(view->m_strHeader);
    EXPECT_EQ(view->m_strFooter, "Page @P");
    EXPECT_EQ(view->m_strFooter, view->m_layout.m_strFooter);
    EXPECT_EQ(view->m_nHeaderAlign, view->m_layout.m_nHeaderAlign);
    EXPECT_EQ(view->m_nFooterAlign, view->m_layout.m_nFooterAlign);

    // Cancel leaves all four as they were, whatever was changed in the sheet.
    ExpectDialog<CPrintPageSetupSheet>([](CPrintPageSetupSheet& sheet) {
        ProcessEvents();
        ClickTab(sheet, "Footer");
        ClickButton(*sheet.FooterPage(), "No footer");
        ClickTab(sheet, "Header");
        ClickButton(*sheet.HeaderPage(), "No header");
        ClickButton(sheet, "Cancel");
    });
    ASSERT_TRUE(view->SendCommand(Cmd::FilePageSetup));
    EXPECT_EQ(view->m_strHeader, view->m_layout.m_strHeader);
    EXPECT_EQ(view->m_strFooter, "Page @P");

    const Words words = Print();
    // The band of labels and values stands at the top, the cover below it and the footer below the cover.
    const QRectF to = words.Box("To:");
    const QRectF ann = words.Box("Ann");
    EXPECT_LT(words.Top("To:"), 0.06);
    EXPECT_NEAR(ann.center().y(), to.center().y(), 2);
    EXPECT_GT(ann.left(), to.right());
    EXPECT_GT(words.Box("Northward").top(), words.Box("Subject:").bottom());
    const QRectF page = words.Box("Page");
    EXPECT_GT(page.top(), words.Box("Southward").bottom());
    EXPECT_GT(words.Top("Page"), 0.9);
    EXPECT_GT(words.Box("1").left(), page.right());
    EXPECT_FALSE(words.Texts().contains("@P"));
}

TEST_F(CoverPrint, ACoverOfLessThanHalfTheAreaBetweenTheBandsKeepsItsSizeAtTheAreasTopOnPaperAndInThePreview)
{
    constexpr int Short = 400;
    OpenCover(Short);
    SetUpToAnnAndPageNumber();
    const Words sheets[] = {Print(), PreviewSheet()};
    for (const Words& sheet : sheets) {
        EXPECT_GT(sheet.Box("Northward").top(), sheet.Box("Subject:").bottom());
        EXPECT_LT(sheet.Top("Northward") - sheet.Top("Subject:"), 0.07);
        EXPECT_NEAR(sheet.Top("Southward") - sheet.Top("Northward"), (Short - 180.0) / 2175, 0.02);
    }
}

TEST_F(CoverPrint, ATextThatFillsItsBoxStaysInItOnPaperWhoseScalesDiffer)
{
    // As the Text tool makes it: the box as wide as its line and its two margins.
    const QString line = "Northward and southward again";
    CoverBuilder cover;
    CTextBox& box = cover.AddText({200, 300, 1700, 400}, line);
    const CSize extent = CTextLayout::Measure(line, box.GetFormat().Layout(), 1500);
    box.SetRect(200, 300, 200 + extent.cx + 2 * CTextBox::TextMargin, 300 + extent.cy + 2 * CTextBox::TextMargin);
    Open(cover);

    // The cover's 1728 by 2175 lines fill the printable area of an A4 sheet, which is taller for its width than
    // they are.
    ASSERT_TRUE(server.AddQueue("tall", "A4"));
    const QRect area = PrintableArea(72, "tall", QPageSize::A4);
    const double across = area.width() / 1728.0;
    ASSERT_GT(area.height() / 2175.0, across * 1.05);
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
        SelectPrinter(dialog, "tall");
        PrintFrom(dialog);
    });
    EXPECT_TRUE(view->SendCommand(Cmd::FilePrint));
    ASSERT_TRUE(server.WaitForJobs("tall", 1));
    const Words printed(server.OutputPdf("tall"));
    EXPECT_GE(printed.Box("Northward").left(), area.left() + box.GetRect().left * across);
    EXPECT_LE(printed.Box("again").right(), area.left() + box.GetRect().right * across);
}

TEST_F(CoverPrint, ThePreviewShowsOneSheetWithItsPageNumberPrintsFromItsButtonAndEndsAtTheCloseBox)
{
    OpenCover();
    SetUpToAnnAndPageNumber();

    const Words sheet = PreviewSheet();
    // In the preview the header is its text as it stands, line by line.
    EXPECT_LT(sheet.Top("To:"), 0.06);
    EXPECT_GT(sheet.Box("Ann").top(), sheet.Box("To:").bottom() - 1);
    EXPECT_GT(sheet.Box("Northward").top(), sheet.Box("Subject:").bottom());
    const QRectF page = sheet.Box("Page");
    EXPECT_GT(page.top(), sheet.Box("Southward").bottom());
    EXPECT_GT(sheet.Top("Page"), 0.9);
    EXPECT_GT(sheet.Box("1").left(), page.right());
    EXPECT_NEAR(sheet.Box("1").center().y(), page.center().y(), 2);
    EXPECT_FALSE(sheet.Texts().contains("@P"));

    // The close box ends the preview, and the designer stays with its view.
    ASSERT_TRUE(view->SendCommand(Cmd::FilePrintPreview));
    ProcessEvents();
    ASSERT_NE(Preview(), nullptr);
    EXPECT_FALSE(frame->close());
    ProcessEvents();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->GetActiveView(), view.data());
    EXPECT_FALSE(frame->IsInPreviewMode());

    // The preview's Print button closes it and prints the sheet as File Print does.
    ASSERT_TRUE(view->SendCommand(Cmd::FilePrintPreview));
    ProcessEvents();
    ASSERT_NE(Preview(), nullptr);
    bool previewWasClosed = false;
    ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        previewWasClosed = !frame->IsInPreviewMode() && frame->GetActiveView() == view.data();
        SelectPrinter(dialog, "designer");
        PrintFrom(dialog);
    });
    ClickButton(*frame, "Print");
    ProcessEvents();
    EXPECT_TRUE(previewWasClosed);
    const Words printed = PrintedSheet();
    EXPECT_EQ(frame->GetActiveView(), view.data());
    EXPECT_NEAR(printed.Box("Ann").center().y(), printed.Box("To:").center().y(), 2);
    EXPECT_GT(printed.Top("Page"), 0.9);
    EXPECT_GT(printed.Box("1").left(), printed.Box("Page").right());
}

} // namespace
} // namespace kvx::test
