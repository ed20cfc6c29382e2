/*
 * Tests a printer context that records sheets first and produces output only at EndDoc, to a file
 * or to a print queue. The usual path is StartDoc, then StartPage, drawing and EndPage for each
 * sheet, then EndDoc, or AbortDoc to throw the recording away. Fidelity is tested by drawing the
 * same thing straight onto an image and comparing it pixel by pixel with the replayed sheet. Other
 * tests read the PDF that comes out, or make files, queues and stop requests fail the document.
 */
#include "platform/print/PrinterDC.h"
#include "platform/gdi/DC.h"
#include "platform/print/SheetRecording.h"
#include "platform/window/GuiThread.h"
#include "tests/support/FileFault.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintGeometry.h"
#include "tests/support/PrintServer.h"
#include "tests/support/TestFiles.h"

#include <QBitmap>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace kvx::test {
namespace {

constexpr double PointsPerInch = 72.0;
constexpr int LetterId = 1;
constexpr int A4Id = 9;

/// Two inches square at the printer's resolution: small enough to compare pixel by pixel.
constexpr CSize SheetSide{1200, 1200};
// 508 tenths of a millimetre are two inches, which at 600 pixels per inch gives the 1200 of
// SheetSide.
const DevMode SmallPaper{DevMode::Portrait, 0, {508, 508}, 1};

QImage PrinterImage()
{
    QImage image(SheetSide.cx, SheetSide.cy, QImage::Format_RGB32);
    // Fonts sized in points take their pixel size from the image's resolution, so it must match
    // the printer's: 600 / 0.0254 rounds to 23622 dots per metre. At another resolution the
    // painter's text would differ from the replay.
    const int dotsPerMetre = qRound(PrinterPixelsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

CBitmap Checkers(CSize size, bool mono)
{
    CBitmap bitmap = mono ? CBitmap::Mono(size) : CBitmap::Colored(size);
    CDC dc(bitmap);
    // Squares of 4 pixels, 8 apart. Every second row of squares starts 4 further right: y = 4
    // begins at x = 4, y = 8 at x = 0 again.
    for (int y = 0; y < size.cy; y += 4)
        for (int x = (y / 4) % 2 * 4; x < size.cx; x += 8)
            dc.FillSolidRect(CRect::FromSize({x, y}, {4, 4}), mono ? Color::Black : qRgb(200, 30, 30));
    return bitmap;
}

/// Styled lines, hatches, text, stretched and clipped bitmaps, with the painter's own drawing between them, and a
/// painter state that must hold across the context's drawing.
void DrawSample(CDC& dc, QPainter& painter)
{
    dc.SelectPen({PenStyle::Dash, 0, Color::Black});
    dc.MoveTo({20, 20});
    dc.LineTo({1100, 60});
    dc.LineTo({1100, 400});

    // This pen and the font below are used again after the context has drawn with its own, so the
    // context must not leave its pen or font behind on the painter.
    painter.setPen(QPen(Qt::blue, 6));
    painter.drawEllipse(QRect(100, 100, 300, 200));
    QFont font("Liberation Sans");
    font.setPointSize(12);
    painter.setFont(font);

    dc.SelectBrush({BrushStyle::DiagonalCross, Color::Black});
    dc.SelectPen({PenStyle::Solid, 5, Color::Black});
    dc.Rectangle({500, 150, 800, 420});
    dc.SelectFont({QStringLiteral("Liberation Sans"), 90});
    dc.SetBkMode(BkMode::Transparent);
    dc.TextOut({40, 450}, QStringLiteral("Printed & replayed"));

    // The painter goes on with the pen and font set before the context drew.
    painter.drawText(QPoint(60, 700), QStringLiteral("Through the painter"));
    painter.drawLine(50, 720, 900, 760);

    {
        const SavedDC saved(dc);
        // Set before the extents, so the clip is in device pixels. Set after them, 100 would
        // become 370.
        dc.IntersectClipRect({100, 800, 500, 1000});
        dc.SetWindowExt({10, 10});
        dc.SetViewportExt({37, 23});
        // The scales 3.7 and 2.3 turn the target into 74 to 740 across and 782 to 1058 down, so it
        // overlaps the clip on all four sides and every edge is cut.
        dc.StretchBlt({20, 340, 200, 460}, Checkers({64, 48}, true), {0, 0, 64, 48});
    }
    // The source starts and ends inside checker squares, so a replay that ignored the source
    // rectangle would show a shifted pattern.
    dc.StretchBlt({600, 800, 1150, 1150}, Checkers({40, 40}, false), {5, 5, 35, 30});
    painter.fillRect(QRect(900, 1100, 200, 60), QColor(0, 160, 0));
}

/// Where two images of one size differ.
/// The first recorded sheet replayed onto a white image, through a painter that `prepare` may transform first.
QImage Replayed(const CPrinterDC& printer, const std::function<void(QPainter&)>& prepare = {})
{
    QImage replayed = PrinterImage();
    QPainter painter(&replayed);
    if (prepare)
        prepare(painter);
    // A sheet can be replayed once EndPage has closed it, with the document still open; the
    // callers abort it only afterwards.
    printer.ReplaySheet(0, painter);
    return replayed;
}

CRect Differences(const QImage& a, const QImage& b)
{
    // A default QRect has left 0 and right -1, so equal images give {0, 0, 0, 0} after the + 1
    // below, which is what callers compare with CRect{}. Both images must have the same size, as
    // only the first one's is used for the loops.
    QRect differences;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differences |= QRect(x, y, 1, 1);
    return {differences.left(), differences.top(), differences.right() + 1, differences.bottom() + 1};
}

int CountNonWhite(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

/// Prints one sheet with `draw` on the context, and says how EndDoc went.
template <typename Draw>
bool PrintOneSheet(CPrinterDC& printer, const QString& title, const Draw& draw)
{
    // EXPECT and not ASSERT, as gtest's fatal checks work only in functions returning void; the
    // later calls therefore run even after a failure here. EndDoc's result goes to the caller,
    // since some tests want it to be false.
    EXPECT_TRUE(printer.StartDoc(title));
    EXPECT_TRUE(printer.StartPage());
    draw(printer);
    EXPECT_TRUE(printer.EndPage());
    return printer.EndDoc();
}

void DrawWord(CPrinterDC& printer)
{
    printer.DC().SelectFont({QStringLiteral("Liberation Sans"), 100});
    printer.DC().TextOut({300, 300}, QStringLiteral("Sheet"));
}

/// Records a sheet drawn with `draw`, which must mark more than `leastInk` pixels, and compares its replay with the
/// same drawing made straight onto an image.
void ExpectReplayedAsDrawnStraight(const std::function<void(CDC&, QPainter&)>& draw, int leastInk)
{
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(ScratchPath("sample.pdf"), SmallPaper);
    ASSERT_TRUE(printer);
    // The comparison is pixel by pixel, so a device of another size would make it meaningless.
    ASSERT_EQ(printer->DeviceSize(), SheetSide);
    ASSERT_TRUE(printer->StartDoc(QStringLiteral("Sample")));
    ASSERT_TRUE(printer->StartPage());
    draw(printer->DC(), printer->Painter());
    ASSERT_TRUE(printer->EndPage());

    QImage straight = PrinterImage();
    {
        // The scope ends the context first and the painter second, before the image is read.
        QPainter painter(&straight);
        CDC dc(painter);
        draw(dc, painter);
    }
    const QImage replayed = Replayed(*printer);
    // Two blank images would also be equal, so the drawing must first prove that it marks enough.
    EXPECT_GT(CountNonWhite(straight), leastInk);
    EXPECT_EQ(Differences(straight, replayed), CRect{});
    // The recording has served its purpose; aborting keeps it from being written to the file.
    printer->AbortDoc();
}

TEST(PrinterDC, ASheetReplaysAsItWasDrawnStraightOntoTheImage)
{
    ExpectReplayedAsDrawnStraight(DrawSample, 100'000);
}

/// White rows are kept as marks and the rest deflated, so a page that mixes them, with white rows first and last and
/// a width that leaves spare bits in each row, must come back byte for byte; through the painter a row of set bits
/// is black, which must come back too.
TEST(PrinterDC, BitmapsWithWhiteRowsAmongTheDrawnReplayAsDrawn)
{
    // 61 pixels leave three spare bits in the last of eight bytes. Rows 0 to 2 and row 39 stay
    // white, which puts white rows first and last.
    CBitmap page = CBitmap::Mono({61, 40});
    {
        CDC dc(page);
        dc.FillSolidRect({5, 3, 40, 6}, Color::Black);
        dc.FillSolidRect({0, 20, 61, 21}, Color::Black);
        // A single pixel in column 60, right beside the spare bits, shows whether the row's end
        // survives.
        dc.FillSolidRect({60, 38, 61, 39}, Color::Black);
    }
    QImage bands(64, 48, QImage::Format_Mono);
    bands.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Bands of six rows: 0 to 5 are clear, 6 to 11 set, and so on, with a set band last.
    for (int y = 0; y < bands.height(); ++y)
        std::memset(bands.scanLine(y), y / 6 % 2 != 0 ? 0xFF : 0x00, static_cast<std::size_t>(bands.bytesPerLine()));
    const auto draw = [&](CDC& dc, QPainter& painter) {
        // Three uses: at its own size, stretched to 1000 by 800, and then a bitmap with white rows
        // only, which leaves nothing to deflate.
        dc.StretchBlt({10, 10, 71, 50}, page, {0, 0, 61, 40});
        dc.StretchBlt({100, 100, 1100, 900}, page, {0, 0, 61, 40});
        dc.StretchBlt({0, 1000, 1200, 1200}, CBitmap::Mono({300, 20}), {0, 0, 300, 20});
        painter.drawImage(QRect(900, 20, 256, 192), bands);
    };
    ExpectReplayedAsDrawnStraight(draw, 50'000);
}

TEST(PrinterDC, TextThroughThePainterPrintsAtItsPointSize)
{
    const auto drawWord = [](QPainter& painter) {
        QFont font("Liberation Sans");
        font.setPointSize(12);
        painter.setFont(font);
        // Pixel 600 at 600 per inch is one inch, so the word should start near 72 points in the
        // PDF.
        painter.drawText(QPoint(600, 600), QStringLiteral("Measured"));
    };
    const QString printed = ScratchPath("printed.pdf");
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(printed, {});
    ASSERT_TRUE(PrintOneSheet(*printer, "Points", [&](CPrinterDC& dc) { drawWord(dc.Painter()); }));

    const QString plain = ScratchPath("plain.pdf");
    {
        // Qt's own PDF writer at the same resolution serves as the measure. The scope ends the
        // painter and then the writer, so the file is finished before it is read.
        QPdfWriter writer(plain);
        writer.setResolution(PrinterPixelsPerInch);
        QPainter painter(&writer);
        drawWord(painter);
    }
    const std::vector<PdfWord> words = ReadPdfWords(printed);
    const std::vector<PdfWord> expected = ReadPdfWords(plain);
    ASSERT_EQ(words.size(), 1U);
    ASSERT_EQ(expected.size(), 1U);
    EXPECT_EQ(words[0].text, "Measured");
    EXPECT_NEAR(words[0].box.height(), expected[0].box.height(), 0.1);
    EXPECT_NEAR(words[0].box.width(), expected[0].box.width(), 0.1);
    // 12 points at 600 dpi start 100 pixels from the printable corner, which is the paper's for a file.
    EXPECT_NEAR(words[0].box.left(), 600 * PointsPerInch / PrinterPixelsPerInch, 1.0);
}

TEST(PrinterDC, AFileIsWrittenWholeOrNotAtAll)
{
    // The parent of this path is a plain file, so no output can be created beneath it; the failure
    // shows up at EndDoc, after the sheet was accepted.
    const QString blocked = WriteTextFile("plain-file", "not a folder") + "/out.pdf";
    const std::unique_ptr<CPrinterDC> intoFile = CPrinterDC::ForFile(blocked, {});
    EXPECT_FALSE(PrintOneSheet(*intoFile, "Blocked", DrawWord));
    EXPECT_FALSE(QFile::exists(blocked));

    const QString existing = WriteTextFile("old.pdf", "old bytes");
    const std::unique_ptr<CPrinterDC> overFile = CPrinterDC::ForFile(existing, {});
    {
        // While this lives, a rename is made to fail. Triggered() confirms that EndDoc got as far
        // as the rename, so the false result does not come from some earlier step.
        const FileFault refused(FileOperation::Rename);
        EXPECT_FALSE(PrintOneSheet(*overFile, "Refused", DrawWord));
        EXPECT_TRUE(refused.Triggered());
    }
    EXPECT_EQ(ReadTextFile(existing), "old bytes");
    // The listing shows that the failed attempts left no partial or temporary file beside the old
    // one.
    EXPECT_EQ(ListFolder(), QStringList({"old.pdf", "plain-file"}));

    // The same context prints again after its failed document, this time replacing the old bytes.
    EXPECT_TRUE(PrintOneSheet(*overFile, "Written", DrawWord));
    const PdfInfo info = ReadPdfInfo(existing);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.title, "Written");
}

TEST(PrinterDC, TheDocumentCallsGiveRealResults)
{
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(ScratchPath("calls.pdf"), {});
    // Calls out of order answer false and leave the state alone: no sheet without a document, no
    // second document or sheet while one is open, no end without a start. After AbortDoc there is
    // no document left to end, yet a new one can start.
    EXPECT_FALSE(printer->StartPage());
    EXPECT_FALSE(printer->EndPage());
    EXPECT_FALSE(printer->EndDoc());
    ASSERT_TRUE(printer->StartDoc("Calls"));
    EXPECT_FALSE(printer->StartDoc("Again"));
    ASSERT_TRUE(printer->StartPage());
    EXPECT_FALSE(printer->StartPage());
    ASSERT_TRUE(printer->EndPage());
    EXPECT_FALSE(printer->EndPage());
    printer->AbortDoc();
    EXPECT_FALSE(printer->EndDoc());
    EXPECT_FALSE(QFile::exists(ScratchPath("calls.pdf")));

    // A document without a sheet succeeds and writes nothing.
    ASSERT_TRUE(printer->StartDoc("Empty"));
    EXPECT_TRUE(printer->EndDoc());
    EXPECT_FALSE(QFile::exists(ScratchPath("calls.pdf")));
}

TEST(PrinterDC, AStartedSheetKeepsTheToolsAndStartsAfreshInMappingAndClip)
{
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(ScratchPath("reset.pdf"), {});
    ASSERT_TRUE(printer->StartDoc("Reset"));
    ASSERT_TRUE(printer->StartPage());
    // This reference is used across both sheets, so the context must stay the same object when a
    // new sheet starts.
    CDC& dc = printer->DC();
    dc.SelectPen({PenStyle::Dot, 0, Color::Black});
    dc.SetWindowExt({1, 1});
    dc.SetViewportExt({3, 3});
    dc.IntersectClipRect({0, 0, 10, 10});
    ASSERT_TRUE(printer->EndPage());
    ASSERT_TRUE(printer->StartPage());
    // With the old mapping of 3 to 1 still in force, 100 would come out as 300.
    EXPECT_EQ(dc.LPtoDP(CPoint{100, 100}), (CPoint{100, 100}));
    EXPECT_EQ(dc.GetClipBox(), CRect::FromSize({}, printer->DeviceSize()));
    EXPECT_EQ(dc.GetPen().style, PenStyle::Dot);
    printer->AbortDoc();
}

TEST(PrinterDC, AQueueGetsTheJobOnlyAtEndDocWithItsTitleAndPaper)
{
    PrintServer& server = PrintServer::Get();
    ASSERT_TRUE(server.AddQueue("Letters", "Letter"));
    // An unknown queue gives a null pointer, not a context that fails later.
    EXPECT_EQ(CPrinterDC::ForPrinter("NoSuchQueue", {}), nullptr);

    // Qt's printer would start on A4 here; the device mode decides.
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForPrinter("Letters", {DevMode::Portrait, LetterId, {}, 1});
    ASSERT_TRUE(printer);
    // The driver leaves a quarter inch at the sides and half an inch at the ends of the paper.
    EXPECT_EQ(printer->PhysicalSize(), (CSize{5100, 6600}));
    EXPECT_EQ(printer->PhysicalOffset(), (CSize{150, 300}));
    // The margins count on both sides: 5100 - 2 * 150 is 4800, and 6600 - 2 * 300 is 6000.
    EXPECT_EQ(printer->DeviceSize(), (CSize{4800, 6000}));
    EXPECT_EQ(printer->PixelsPerInch(), (CSize{600, 600}));
    const std::unique_ptr<CPrinterDC> across = CPrinterDC::ForPrinter("Letters", {DevMode::Landscape, LetterId, {}, 1});
    EXPECT_EQ(across->PhysicalSize(), (CSize{6600, 5100}));

    // As long as a job's title may be.
    const QString title = QStringLiteral("Thirty-one characters of titles");
    ASSERT_EQ(title.size(), 31);
    ASSERT_TRUE(printer->StartDoc(title));
    for (int sheet = 0; sheet < 2; ++sheet) {
        ASSERT_TRUE(printer->StartPage());
        DrawWord(*printer);
        ASSERT_TRUE(printer->EndPage());
    }
    // Both sheets are complete here, yet the queue has seen nothing: the job is handed over by
    // EndDoc, and the wait below allows for the server's own pace.
    EXPECT_EQ(server.JobCount("Letters"), 0);
    ASSERT_TRUE(printer->EndDoc());
    ASSERT_TRUE(server.WaitForJobs("Letters", 1));

    const PdfInfo info = ReadPdfInfo(server.OutputPdf("Letters"));
    EXPECT_EQ(info.pages, 2);
    // Letter paper in points: 8.5 * 72 by 11 * 72.
    EXPECT_EQ(info.pageSize, QSizeF(612, 792));
    EXPECT_EQ(info.title, title);
    ASSERT_EQ(server.PrintedJobs("Letters").size(), 1U);
    EXPECT_EQ(server.PrintedJobs("Letters")[0].name, title);
}

TEST(PrinterDC, AQueueThatRejectsJobsFailsTheDocumentAndAnAbortedJobSendsNothing)
{
    PrintServer& server = PrintServer::Get();
    ASSERT_TRUE(server.AddQueue("Refusing"));
    ASSERT_TRUE(server.RejectJobs("Refusing"));
    // Making a context for a refusing queue still works; the refusal is reported by StartDoc.
    const std::unique_ptr<CPrinterDC> refusing = CPrinterDC::ForPrinter("Refusing", {DevMode::Portrait, A4Id, {}, 1});
    ASSERT_TRUE(refusing);
    // Refused before a sheet is drawn; one that begins to refuse meanwhile refuses the recorded document.
    EXPECT_FALSE(refusing->StartDoc("Refused"));
    ASSERT_TRUE(server.AddQueue("Closing"));
    const std::unique_ptr<CPrinterDC> closing = CPrinterDC::ForPrinter("Closing", {DevMode::Portrait, A4Id, {}, 1});
    ASSERT_TRUE(closing->StartDoc("Refused later"));
    ASSERT_TRUE(closing->StartPage());
    DrawWord(*closing);
    // The queue closes between StartDoc and EndDoc, so the check made at the start cannot catch
    // it.
    ASSERT_TRUE(server.RejectJobs("Closing"));
    EXPECT_FALSE(closing->EndDoc());
    EXPECT_EQ(server.JobCount("Closing"), 0);

    ASSERT_TRUE(server.AddQueue("Open"));
    const std::unique_ptr<CPrinterDC> open = CPrinterDC::ForPrinter("Open", {DevMode::Portrait, A4Id, {}, 1});
    ASSERT_TRUE(open->StartDoc("Aborted"));
    ASSERT_TRUE(open->StartPage());
    DrawWord(*open);
    // Aborted in the middle of a sheet. The same context must then print a new document, and the
    // count of one shows that the aborted one never reached the queue.
    open->AbortDoc();
    EXPECT_TRUE(PrintOneSheet(*open, "Printed", DrawWord));
    ASSERT_TRUE(server.WaitForJobs("Open", 1));
    EXPECT_EQ(server.JobCount("Open"), 1);
    EXPECT_EQ(server.PrintedJobs("Open")[0].name, "Printed");
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("Open")).pageSize, QSizeF(595, 842));
}

/// A one-bit picture of checkers in `format`, its set bits in the colour table's second entry.
QImage MonoChecks(QSize size, int square)
{
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x / square + y / square) % 2);
    return image;
}

TEST(PrinterDC, ABitmapThatCannotBeKeptFailsTheSheetAndPrintsNoOtherPagesPixels)
{
    const CSize resolution{PrinterPixelsPerInch, PrinterPixelsPerInch};
    const CRect target{0, 0, 600, 600};
    CBitmap black = CBitmap::Mono({64, 64});
    // One solid colour packs small, in contrast to the checkers recorded below.
    CDC(black).FillSolidRect({0, 0, 64, 64}, Color::Black);

    // The first sheet leaves its page decoded in the scratch buffer that the next one decodes into.
    print::SheetRecording first(SheetSide, resolution);
    print::SheetRecording* open = &first;
    CDC onFirst(std::make_unique<print::RecordingSurface>(open, SheetSide, resolution));
    onFirst.StretchBlt(target, black, {0, 0, 64, 64});
    EXPECT_FALSE(first.Failed());

    // Checkers do not shrink into 16 bytes.
    print::SheetRecording cramped(SheetSide, resolution, 16);
    open = &cramped;
    CDC onCramped(std::make_unique<print::RecordingSurface>(open, SheetSide, resolution));
    onCramped.StretchBlt(target, Checkers({64, 64}, true), {0, 0, 64, 64});
    EXPECT_TRUE(cramped.Failed());
    // The same limit of 16 bytes, reached through the painter's image drawing and not through
    // StretchBlt, must mark the sheet as failed too.
    print::SheetRecording picture(SheetSide, resolution, 16);
    open = &picture;
    picture.Painter().drawImage(QPoint(0, 0), MonoChecks({64, 64}, 4));
    EXPECT_TRUE(picture.Failed());
    picture.Close();

    // Both replays share this buffer, and their order matters: the first leaves black pixels in
    // it. If the second drew its bitmap without having decoded it, those pixels would appear on
    // its sheet.
    std::vector<std::uint8_t> scratch;
    QImage firstImage = PrinterImage();
    QImage crampedImage = PrinterImage();
    {
        QPainter painter(&firstImage);
        first.Replay(painter, scratch);
    }
    {
        QPainter painter(&crampedImage);
        cramped.Replay(painter, scratch);
    }
    // The black bitmap fills the whole target, while the failed one must leave its sheet entirely
    // white.
    EXPECT_EQ(CountNonWhite(firstImage), 600 * 600);
    EXPECT_EQ(CountNonWhite(crampedImage), 0);

    // A context whose sheet could keep everything prints; the pack limit that fails is only the test's.
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(ScratchPath("kept.pdf"), SmallPaper);
    EXPECT_TRUE(PrintOneSheet(*printer, "Kept", [&](CPrinterDC& dc) {
        dc.DC().StretchBlt(target, black, {0, 0, 64, 64});
    }));
}

TEST(PrinterDC, AStopBeforeOrBetweenSheetsOfAFileLeavesNoFile)
{
    const QString path = ScratchPath("stopped.pdf");
    const auto recordTwoSheets = [](CPrinterDC& printer) {
        ASSERT_TRUE(printer.StartDoc("Stopped"));
        for (int sheet = 0; sheet < 2; ++sheet) {
            ASSERT_TRUE(printer.StartPage());
            DrawWord(printer);
            ASSERT_TRUE(printer.EndPage());
        }
    };
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(path, SmallPaper);
    {
        std::stop_source stop;
        // Makes the token the current one until the scope ends, so the later documents on this
        // context are not stopped by it.
        const CCurrentStop current(stop.get_token());
        recordTwoSheets(*printer);
        // The stop comes after both sheets were recorded, so EndDoc itself must notice it before
        // writing.
        stop.request_stop();
        EXPECT_FALSE(printer->EndDoc());
    }
    EXPECT_FALSE(QFile::exists(path));

    // The job's own check, answered true only once the first sheet has been drawn.
    int asked = 0;
    // The first two questions get false and the third gets true. The count of exactly 3 below also
    // shows that nothing is asked again after the stop.
    printer->SetCancelCheck([&asked] { return ++asked > 2; });
    recordTwoSheets(*printer);
    EXPECT_FALSE(printer->EndDoc());
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(ListFolder(), QStringList());

    // Two pages, not four or six, show that the stopped documents left none of their sheets in the
    // recording.
    printer->SetCancelCheck([] { return false; });
    recordTwoSheets(*printer);
    EXPECT_TRUE(printer->EndDoc());
    EXPECT_EQ(ReadPdfInfo(path).pages, 2);
}

TEST(PrinterDC, OneBitPicturesThroughThePainterAreKeptCompressedAndReplayAsDrawn)
{
    // 1200 bits are 150 bytes a row, so 180 000 bytes a picture; the recording of both must stay
    // under a twentieth of their total, 18 000 bytes.
    const QImage checks = MonoChecks({1200, 1200}, 40);
    const auto draw = [&](QPainter& painter) {
        painter.drawImage(QRect(0, 0, 600, 600), checks);
        // A bitmap draws its set bits in the pen's colour.
        painter.setPen(Qt::blue);
        painter.drawPixmap(QRect(600, 600, 600, 600), QBitmap::fromImage(checks));
    };
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(ScratchPath("mono.pdf"), SmallPaper);
    ASSERT_TRUE(printer->StartDoc("Mono"));
    ASSERT_TRUE(printer->StartPage());
    draw(printer->Painter());
    ASSERT_TRUE(printer->EndPage());
    // Decoded, the two pictures take 360 000 bytes.
    EXPECT_LT(printer->RecordedBytes(), 2 * static_cast<std::size_t>(checks.sizeInBytes()) / 20);

    QImage straight = PrinterImage();
    {
        QPainter painter(&straight);
        draw(painter);
    }
    const QImage replayed = Replayed(*printer);
    // Half of each 600 by 600 picture is coloured, about 360 000 pixels together.
    EXPECT_GT(CountNonWhite(straight), 300'000);
    EXPECT_EQ(Differences(straight, replayed), CRect{});
    printer->AbortDoc();
}

TEST(PrinterDC, ASheetReplayedOnAScaledPainterDrawsThePaintersCallsScaled)
{
    const auto draw = [](QPainter& painter) {
        painter.setPen(QPen(Qt::blue, 6));
        painter.drawEllipse(QRect(100, 100, 300, 200));
        // The drawing changes the transform and clip itself, so the replay must add these to the
        // transform the target painter already has, not replace it.
        painter.translate(200, 400);
        painter.setClipRect(QRect(0, 0, 500, 300));
        // Clipped to 500 by 200, which the scaling turns into 250 by 150: these 37 500 pixels
        // alone pass the least ink asked for below.
        painter.fillRect(QRect(-50, 100, 900, 600), QColor(0, 160, 0));
        QFont font("Liberation Sans");
        font.setPointSize(12);
        painter.setFont(font);
        painter.drawText(QPoint(20, 60), QStringLiteral("Scaled"));
    };
    const auto scaled = [](QPainter& painter) {
        // The shift comes first and is not scaled itself: {100, 100} lands at 100 * 0.5 + 30 = 80
        // and 100 * 0.75 + 10 = 85.
        painter.translate(30, 10);
        painter.scale(0.5, 0.75);
    };
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(ScratchPath("scaled.pdf"), SmallPaper);
    ASSERT_TRUE(printer->StartDoc("Scaled"));
    ASSERT_TRUE(printer->StartPage());
    draw(printer->Painter());
    ASSERT_TRUE(printer->EndPage());

    QImage straight = PrinterImage();
    {
        QPainter painter(&straight);
        // Scaled before drawing, the same order in which Replayed prepares its painter and then
        // replays.
        scaled(painter);
        draw(painter);
    }
    const QImage replayed = Replayed(*printer, scaled);
    EXPECT_GT(CountNonWhite(straight), 30'000);
    EXPECT_EQ(Differences(straight, replayed), CRect{});
    printer->AbortDoc();
}

} // namespace
} // namespace kvx::test
