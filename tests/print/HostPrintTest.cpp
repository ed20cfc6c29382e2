/*
 * Runs print jobs through the exported calls and judges them from two sides: the notifications
 * that a NotifyWindow receives, and the PDF or job count at the test's print server. The usual
 * path is to write input files, build a record list and a header, start the job, wait for its end
 * message, make the done call, and then wait for the server before its output is read. The done
 * call is part of the protocol, since a queued job starts only after the job before it was ended.
 * The helpers at the top write the input files and sort the PDF's words and images by page. One
 * test passes the queue by and runs a print handler of its own.
 */
#include "annot/AnnotList.h"
#include "annot/text/TextBox.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/pcx/PcxHeader.h"
#include "platform/files/Paths.h"
#include "platform/files/TempFolder.h"
#include "platform/memory/ByteWriter.h"
#include "platform/window/GuiThread.h"
#include "print/PrinterDefaults.h"
#include "print/PrintingDialog.h"
#include "print/host/HostPrintHandler.h"
#include "print/host/HostPrintItems.h"
#include "print/host/HostPrintQueue.h"
#include "res/Strings.h"
#include "support/TextUtilities.h"
#include "tests/print/HostJobs.h"
#include "tests/print/PrintRuns.h"
#include "tests/support/Coding.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintServer.h"
#include "tests/support/TestFiles.h"

#include <kvxview/GlobalMemory.h>
#include <kvxview/Print.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QTest>

#include <gmock/gmock.h>

#include <cstring>
#include <limits.h>
#include <mutex>
#include <sys/inotify.h>
#include <unistd.h>

// The host's print services, driven as a host drives them: jobs of record lists and print headers, WM_PRINTNOTIFY
// and the done calls. Jobs print on the test's own queue "fax", the default; the threaded ones also run under
// ThreadSanitizer.
namespace kvx::test {
namespace {

using testing::ElementsAre;

/// A PCX page of fax width, as a scanner writes one.
QString WritePcx(const QString& name, const PagePixels& page)
{
    PcxHeader header;
    // The corner is inclusive, so a page 1728 pixels wide and 1100 high gets 1727 and 1099.
    header.right = static_cast<std::uint16_t>(page.Width() - 1);
    header.bottom = static_cast<std::uint16_t>(page.Height() - 1);
    header.bytesPerLine = static_cast<std::uint16_t>(PcxHeader::RowBytesFor(page.Width()));
    ByteWriter file;
    file.Write(header.ToBytes());
    file.Write(Encode(page, CodingMode::Pcx));
    return WriteFile(name, file.Data());
}

/// A DCX file of one page, which host jobs do not print.
QString WriteDcx(const QString& name)
{
    const PagePixels page = PagePixels::Sample(1, 1728, 300);
    ByteWriter file;
    file.Write(Hex("B1 68 DE 3A  0C 00 00 00  00 00 00 00"));
    // The corner of the 1728 × 300 sample page is inclusive again, 1727 and 299, and a row of 1728
    // pixels at one bit each takes 1728 / 8 = 216 bytes. These values are fixed, so they must
    // change together with the sample's size.
    file.Write(PcxHeader{.right = 1727, .bottom = 299, .bytesPerLine = 216}.ToBytes());
    file.Write(Encode(page, CodingMode::Pcx));
    return WriteFile(name, file.Data());
}

/// The words of one page of the PDF, in reading order, with the page's text.
std::vector<PdfWord> WordsOnPage(const std::vector<PdfWord>& words, int page)
{
    std::vector<PdfWord> found;
    std::copy_if(words.begin(), words.end(), std::back_inserter(found),
                 [page](const PdfWord& word) { return word.page == page; });
    return found;
}

// Counts the images by page, with page 1 at index 0: images on pages 1, 1 and 3 of three give {2,
// 0, 1}. An image whose page lies outside 1 to pages is left out, so a test checks the page count
// on its own.
std::vector<int> ImagesPerPage(const std::vector<PdfImage>& images, int pages)
{
    std::vector<int> counts(static_cast<std::size_t>(pages));
    for (const PdfImage& image : images) {
        if (image.page >= 1 && image.page <= pages)
            ++counts[static_cast<std::size_t>(image.page - 1)];
    }
    return counts;
}

/// A cover file of one text box, written as the cover designer writes one, with no template.
QString WriteCover(const QString& name, const QString& text)
{
    CAnnotList objects;
    auto box = std::make_shared<CTextBox>(CRect{200, 400, 1500, 700});
    box->SetText(text);
    objects.AddTail(box);
    CCVPFile file(ScratchPath(name));
    // An ASSERT cannot stand in a function that returns a value. After a failed save the path is
    // therefore still returned, and the test goes on with whatever is there.
    EXPECT_EQ(objects.SaveCover(file, {1728, 2000}), PageResult::Ok);
    return file.GetFileName();
}

/// A cover text as the host writes one: scrambled.
QString WriteCoverText(const QString& name, const QByteArray& text)
{
    Bytes bytes = ToBytes(AsBytes(text));
    // Used here in the opposite direction: the routine turns the plain text into the stored form,
    // and the same step applied once more gives the plain text back.
    UnscrambleText(bytes);
    return WriteFile(name, bytes);
}

/// Keeps what Qt says meanwhile, and says it on.
class QtMessages {
public:
    // Only one object may live at a time, because the previous handler is kept in a static. A
    // second one would get Keep itself as the previous handler, and Keep would then call itself
    // without end.
    QtMessages() { s_previous = qInstallMessageHandler(&Keep); }
    ~QtMessages() { qInstallMessageHandler(s_previous); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    // Returns a copy made under the lock, so the caller can walk through it while other threads
    // still log. The list is static and is not emptied, so it would also hold what an earlier
    // object had kept.
    [[nodiscard]] static QStringList Taken()
    {
        const std::lock_guard lock(s_mutex);
        return s_messages;
    }

private:
    // Static because Qt takes a plain function pointer. Qt calls it on whichever thread logs, the
    // print worker included, which is why the list needs a lock.
    static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        {
            // The lock covers just the append. It is released before the previous handler runs, so
            // that a slow handler does not hold up other threads that log or read the list.
            const std::lock_guard lock(s_mutex);
            s_messages.push_back(text);
        }
        s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline QStringList s_messages;
};

using HostPrint = HostJobTest;

// Two columns and one row put two pages on a sheet. Group 0 has 3 + 1 = 4 pages and fills sheets 1
// and 2; group 1 has one page and must start sheet 3, under its own header. That gives five page
// messages but three sheets, with 2, 2 and 1 images.
TEST_F(HostPrint, GroupsShareSheetsUnderTheirOwnHeadersWithTheSheetNumberAtTheRight)
{
    const QString three = WriteSampleFax("three.fxs", 3);
    const QString pcx = WritePcx("scan.pcx", PagePixels::Sample(4, 1728, 1100));
    const QString single = WriteSampleFax("single.fxs", 1);
    // The owner may read this file but not write it, so the job succeeds only if it can open its
    // items without asking for write access.
    ASSERT_TRUE(QFile::setPermissions(single, QFile::ReadOwner));
    // The bytes before the job, compared again at the end: printing must leave the host's files as
    // they were.
    const std::vector<Bytes> before{ReadFile(three), ReadFile(pcx), ReadFile(single)};

    PrintHeader* header = MakeHeader({{"To:\nAnn & Co", 2, 1}, {"To:\nBob", 2, 1}});
    const HGLOBAL items = MakeItems({{0, three}, {0, pcx}, {1, single}});
    ASSERT_TRUE(KVXVIEW_PrintFaxExt(items, 5, FALSE, 2, 1, header, "Sheet @P", &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 5, PrintNotify::Done));
    KVXVIEW_PrintFaxExtDone();

    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    const QString pdf = server.OutputPdf("fax");
    const PdfInfo info = ReadPdfInfo(pdf);
    ASSERT_EQ(info.pages, 3);
    EXPECT_THAT(ImagesPerPage(ReadPdfImages(pdf), 3), ElementsAre(2, 2, 1));
    const QStringList sheets = ReadPdfText(pdf).split(u'\f');
    // At least three, not exactly three, since a form feed after the last page leaves one more
    // piece behind it. The exact number of sheets is checked above from the PDF's own page count.
    ASSERT_GE(sheets.size(), 3);
    EXPECT_TRUE(sheets[0].contains("Ann & Co")) << qPrintable(sheets[0]);
    EXPECT_TRUE(sheets[1].contains("Ann & Co")) << qPrintable(sheets[1]);
    EXPECT_TRUE(sheets[2].contains("Bob")) << qPrintable(sheets[2]);
    EXPECT_FALSE(sheets[2].contains("Ann")) << qPrintable(sheets[2]);

    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    for (int sheet = 1; sheet <= 3; ++sheet) {
        const std::vector<PdfWord> onSheet = WordsOnPage(words, sheet);
        const auto number = std::find_if(onSheet.begin(), onSheet.end(),
                                         [&](const PdfWord& word) { return word.text == QString::number(sheet); });
        const auto label =
            std::find_if(onSheet.begin(), onSheet.end(), [](const PdfWord& word) { return word.text == "Sheet"; });
        ASSERT_TRUE(number != onSheet.end() && label != onSheet.end()) << "no footer on sheet " << sheet;
        // The label must begin in the right half of the sheet, and the gap from the label to the
        // number must be smaller than the label is wide. The second check ties the number to the
        // label, so that a digit elsewhere on the sheet does not pass for it.
        EXPECT_GT(label->box.left(), info.pageSize.width() / 2) << "on sheet " << sheet;
        EXPECT_LT(number->box.left() - label->box.right(), label->box.width()) << "on sheet " << sheet;
    }
    EXPECT_EQ((std::vector<Bytes>{ReadFile(three), ReadFile(pcx), ReadFile(single)}), before);
}

TEST_F(HostPrint, GroupNoneSelectsNoHeaderFirstAndKeepsTheHeaderBeforeItLater)
{
    constexpr int None = 0xFFFF;
    const QString fax = WriteSampleFax("one.fxs", 1);
    // The three items are the same one-page fax, so only the group differs from sheet to sheet.
    // The first comes before any header was selected and prints without one, the second selects
    // Ann's, and the third selects nothing and so keeps Ann's.
    const HGLOBAL items = MakeItems({{None, fax}, {0, fax}, {None, fax}});
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(items, 3, FALSE, MakeHeader({{"To:\nAnn", 2, 1}}), nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 3, PrintNotify::Done));
    KVXVIEW_PrintFaxEventDone();
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    const QStringList sheets = ReadPdfText(server.OutputPdf("fax")).split(u'\f');
    ASSERT_GE(sheets.size(), 3);
    EXPECT_FALSE(sheets[0].contains("Ann")) << qPrintable(sheets[0]);
    EXPECT_TRUE(sheets[1].contains("Ann")) << qPrintable(sheets[1]);
    EXPECT_TRUE(sheets[2].contains("Ann")) << qPrintable(sheets[2]);
}

TEST_F(HostPrint, CoverPagesDrawTheirObjectsEachInItsOwnCellBelowTheHeader)
{
    // Must exist before the job starts. Qt reports the use of an object on the wrong thread as a
    // log message and not as an error, and this job draws on a worker, so the messages are
    // collected and searched at the end.
    const QtMessages messages;
    const HGLOBAL items = MakeItems({{0, WriteCover("left.cvp", "LEFT"), 5}, {0, WriteCover("right.cvp", "RIGHT"), 5}});
    ASSERT_TRUE(KVXVIEW_PrintFaxExt(items, 2, FALSE, 2, 1, MakeHeader({{"To:\nAnn", 2, 1}}), nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 2, PrintNotify::Done));
    KVXVIEW_PrintFaxEventDone();

    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    const QString pdf = server.OutputPdf("fax");
    const PdfInfo info = ReadPdfInfo(pdf);
    ASSERT_EQ(info.pages, 1);
    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    // Finds the first word that equals the text, or the end. All three results are checked before
    // one of them is used.
    const auto find = [&](const QString& text) {
        return std::find_if(words.begin(), words.end(), [&](const PdfWord& word) { return word.text == text; });
    };
    const auto ann = find("Ann");
    const auto left = find("LEFT");
    const auto right = find("RIGHT");
    ASSERT_TRUE(ann != words.end() && left != words.end() && right != words.end()) << qPrintable(ReadPdfText(pdf));
    const double middle = info.pageSize.width() / 2;
    EXPECT_LT(left->box.right(), middle);
    EXPECT_GT(right->box.left(), middle);
    // The boxes are measured from the top of the page downwards, so a top greater than the
    // header's bottom means that the cover's text lies below the header.
    EXPECT_GT(left->box.top(), ann->box.bottom());
    EXPECT_GT(right->box.top(), ann->box.bottom());
    for (const QString& message : QtMessages::Taken())
        EXPECT_FALSE(message.contains("thread", Qt::CaseInsensitive)) << qPrintable(message);
}

TEST_F(HostPrint, CoverTextsAndConvertedDocumentsPrintTheirPages)
{
    QImage picture(400, 500, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so nothing paints on the picture
    // any more when it is saved.
    QPainter(&picture).fillRect(50, 50, 300, 100, Qt::black);
    const QString png = ScratchPath("picture.png");
    ASSERT_TRUE(picture.save(png));
    const HGLOBAL items =
        MakeItems({{0, "a companion text", 15}, {0, png, 2}, {0, WriteCoverText("note.cvr", "HELLO\tTHERE"), 5}});
    // Three records but two pages: the companion text of type 15 makes no page of its own and must
    // not disturb the count. The picture gives the first sheet with its one image, and the cover
    // text gives the second, which has words and no image.
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(items, 2, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 2, PrintNotify::Done));
    KVXVIEW_PrintFaxEventDone();

    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    const QString pdf = server.OutputPdf("fax");
    ASSERT_EQ(ReadPdfInfo(pdf).pages, 2);
    // The cover text is drawn as text, so its sheet holds no image, while the converted picture
    // arrives as one.
    EXPECT_THAT(ImagesPerPage(ReadPdfImages(pdf), 2), ElementsAre(1, 0));
    const QStringList sheets = ReadPdfText(pdf).split(u'\f');
    ASSERT_GE(sheets.size(), 2);
    EXPECT_TRUE(sheets[1].contains("HELLO")) << qPrintable(sheets[1]);
    EXPECT_TRUE(sheets[1].contains("THERE")) << qPrintable(sheets[1]);
    // The converted page was a file of its own, which is gone.
    EXPECT_EQ(ListFolder(), (QStringList{"note.cvr", "picture.png"}));
}

TEST_F(HostPrint, AnItemThatCannotBeReadFailsTheRunAndTheNextItemStillPrints)
{
    // The first record's head no longer matches its check value.
    Bytes damaged = ReadFile(WriteCover("cover.cvp", "LOST"));
    // The offset skips 128 bytes and two more to reach into the record's head. The XOR turns over
    // every bit of the byte, so it changes whatever its value was, and at() throws if the file
    // should be shorter than that.
    damaged.at(128 + 2) ^= 0xFF;
    // In each case the first item gives no page and a good fax follows it. The box is the message
    // that the run is expected to show; where it is empty, no box is announced to the test.
    const struct {
        const char* what;
        HostItem item;
        QString box;
    } cases[] = {
        {"a document that converts into no page", {0, WriteTextFile("plain.txt", "no picture"), 2}, {}},
        {"a cover text that is not there", {0, ScratchPath("missing.cvr"), 5}, {}},
        {"a damaged cover", {0, WriteFile("damaged.cvp", damaged), 5}, "Error reading annotation."},
        {"a path too long for the host's buffer", {0, ScratchPath(QString(260, u'x')), 0}, {}},
        {"a companion text too long for the host's buffer", {0, QString(260, u'x'), 15}, {}},
    };
    for (const auto& [what, item, box] : cases) {
        SCOPED_TRACE(what);
        // The cases share the fixture's window, so what the case before left in it must go first.
        window.received.clear();
        if (!box.isEmpty())
            ExpectMessageBox(box);
        const HGLOBAL items = MakeItems({item, {0, WriteSampleFax("after.fxs", 1)}});
        ASSERT_TRUE(KVXVIEW_PrintFaxEvent(items, 2, FALSE, nullptr, nullptr, &window));
        ASSERT_TRUE(window.WaitForEnd());
        // The good page is reported as page 1 although it is the second item: the number counts
        // the pages that printed, not the records. The run still ends as failed, because one item
        // was lost.
        EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Failed));
        KVXVIEW_PrintFaxEventDone();
    }
}

TEST_F(HostPrint, AFailedPageLeavesItsSheetToTheNextPageOfItsGroupAndTheRunFails)
{
    // The second page's header says that the file goes on, and it does not: its sheet has been started when it fails.
    Bytes cut = BuildFax({{}, {}});
    const QString good = WriteSampleFax("good.fxs", 1);
    const Bytes whole = ReadFile(WriteFax("whole.fxs", {{}, {}}));
    // Cuts 4000 bytes off the end of a fax of two pages. The first page stays whole, while the
    // second has its header and too little data behind it.
    cut.resize(whole.size() - 4000);
    const QString damaged = WriteFile("cut.fxs", cut);
    // The group is that of the good item. The images and the headers are given by sheet, so their
    // lengths also set the number of sheets that is expected.
    const struct {
        int group;
        std::vector<int> images;
        QStringList headers;
    } cases[] = {
        // The next page takes the free cell of the sheet.
        {0, {1, 1}, {"Ann", "Ann"}},
        // Another group ends that sheet, as begun, and starts its own under its own header.
        {1, {1, 0, 1}, {"Ann", "Ann", "Bob"}},
    };
    // The server's count goes on through both cases, so the first round waits for one job and the
    // second for two. Waiting for one each time would let the second round read the PDF of the
    // first.
    int jobs = 0;
    for (const auto& [group, images, headers] : cases) {
        SCOPED_TRACE(testing::Message() << "the next item in group " << group);
        window.received.clear();
        const HGLOBAL items = MakeItems({{0, damaged}, {group, good}});
        ASSERT_TRUE(KVXVIEW_PrintFaxEvent(items, 2, FALSE, MakeHeader({{"To:\nAnn", 2, 1}, {"To:\nBob", 2, 1}}),
                                          nullptr, &window));
        ASSERT_TRUE(window.WaitForEnd());
        // Two pages are reported in both cases: the first page of the damaged fax and the good
        // one. The page that failed gets no number, even where its sheet is printed empty.
        EXPECT_EQ(window.received, PagesThen(1, 2, PrintNotify::Failed));
        KVXVIEW_PrintFaxEventDone();
        ASSERT_TRUE(server.WaitForJobs("fax", ++jobs));
        const QString pdf = server.OutputPdf("fax");
        const auto sheets = static_cast<int>(images.size());
        ASSERT_EQ(ReadPdfInfo(pdf).pages, sheets);
        // With the next item in the same group the good page lands on the sheet already begun,
        // which gives {1, 1}. With the other group that sheet comes out with its header and no
        // image, which gives {1, 0, 1}.
        EXPECT_EQ(ImagesPerPage(ReadPdfImages(pdf), sheets), images);
        const QStringList texts = ReadPdfText(pdf).split(u'\f');
        ASSERT_GE(texts.size(), sheets);
        for (int sheet = 0; sheet < sheets; ++sheet) {
            // The other header's name is looked for too, since a sheet that carried both headers
            // would pass a check for its own alone.
            const QString other = headers[sheet] == "Ann" ? "Bob" : "Ann";
            EXPECT_TRUE(texts[sheet].contains(headers[sheet]) && !texts[sheet].contains(other))
                << "sheet " << sheet + 1 << ": " << qPrintable(texts[sheet]);
        }
    }
}

TEST_F(HostPrint, AListThatCountsMoreRecordsThanItHoldsPrintsThoseItHoldsAndFails)
{
    const QString fax = WriteSampleFax("one.fxs", 1);
    const HGLOBAL items = MakeItems({{0, fax}, {0, fax}});
    // The record count starts four bytes into the block. The check that its first byte is 2 proves
    // the place before it is overwritten: should the layout change, the test stops here and does
    // not damage some other field.
    auto* count = static_cast<std::uint8_t*>(KvxGlobalLock(items)) + 4;
    ASSERT_EQ(count[0], 2);
    count[0] = 4;
    KvxGlobalUnlock(items);
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(items, 4, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    // The two records that are there print as pages 1 and 2. The missing ones do not stop them,
    // but the run has to end as failed.
    EXPECT_EQ(window.received, PagesThen(1, 2, PrintNotify::Failed));
    KVXVIEW_PrintFaxEventDone();
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 2);
}

TEST_F(HostPrint, AnItemPathIsTheFileSystemsBytesEvenWhenTheyAreNotUtf8)
{
    // A name that a Windows host wrote, with a u umlaut of its own code page.
    const QString path = PathFromNative(ScratchPath().toUtf8() + "/M\xFCller.fxs");
    // The fax is written under a plain name and then renamed, so only the move and the print job
    // handle the odd name. The single byte FC is not valid UTF-8, and MakeItems has to turn the
    // path back into that same byte for the file to be found.
    ASSERT_TRUE(RenameFile(WriteSampleFax("plain.fxs", 1), path));
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(MakeItems({{0, path}}), 1, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done));
    KVXVIEW_PrintFaxEventDone();
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(ReadPdfImages(server.OutputPdf("fax")).size(), 1U);
}

TEST_F(HostPrint, AQueuedJobWaitsForTheDoneCallAndKeepsTheFooterItWasGiven)
{
    // The host ends each job as soon as it hears that the job has ended; the job behind it has said nothing yet.
    NotifyWindow first;
    NotifyWindow second;
    // Makes a message handler that passes over page messages. At the end message it checks that
    // the next window has heard nothing yet, and only then makes the done call that lets the next
    // job start. The handler holds a reference, so the next window must stay alive while messages
    // can still arrive.
    const auto endBefore = [](const NotifyWindow& next) {
        return [&next](Notification message) {
            if (message.first == PrintNotify::PagePrinted)
                return;
            EXPECT_TRUE(next.received.empty());
            KVXVIEW_PrintFaxEventDone();
        };
    };
    first.onMessage = endBefore(second);
    second.onMessage = endBefore(window);
    // An array and not a literal, because it is overwritten after the call. Both texts have nine
    // characters, so the new one fits into the ten bytes with its closing zero.
    char footer[] = "Second @P";
    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("one.fxs", 1)}}), 1, FALSE, nullptr, "First", &first));
    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("two.fxs", 2)}}), 2, FALSE, nullptr, footer, &second));
    // The host may reuse its footer once the call returns.
    std::strcpy(footer, "Reused!!!");
    // No footer of its own: the batch's last one stays.
    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("three.fxs", 1)}}), 1, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(first.WaitForEnd());
    EXPECT_EQ(first.received, PagesThen(1, 1, PrintNotify::Done));
    ASSERT_TRUE(second.WaitForEnd());
    EXPECT_EQ(second.received, PagesThen(1, 2, PrintNotify::Done));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done));
    // This window has no handler that ends its job, so the last done call is made here.
    KVXVIEW_PrintFaxEventDone();

    ASSERT_TRUE(server.WaitForJobs("fax", 3));
    // The queue's log goes on from the tests before: these jobs are its last.
    const std::vector<PrintedJob> jobs = server.PrintedJobs("fax");
    ASSERT_GE(jobs.size(), 3U);
    // Counted from the end, the third job is the last and the second the one before it. A check on
    // the first entries would read jobs of earlier tests.
    const QString secondText = ReadPdfText(server.SubmittedDocument(jobs[jobs.size() - 2].id));
    EXPECT_TRUE(secondText.contains("Second 1")) << qPrintable(secondText);
    EXPECT_TRUE(secondText.contains("Second 2")) << qPrintable(secondText);
    const QString thirdText = ReadPdfText(server.SubmittedDocument(jobs.back().id));
    // The third job was given no footer and still prints the one of the second, with its sheet
    // number starting at 1 again. The text is the one from before the buffer was overwritten, so
    // the job must have kept a copy.
    EXPECT_TRUE(thirdText.contains("Second 1")) << qPrintable(thirdText);
}

TEST_F(HostPrint, DoneCallsAsEachJobEndsStartTheNextOnlyOnceTheWorkerBeforeHasEnded)
{
    // Heard as the end is posted, the done call finds the worker between its last post and its end, again and again.
    constexpr int Jobs = 50;
    const QString fax = WriteSampleFax("one.fxs", 1);
    int ended = 0;
    int mostRunning = 0;
    // The running workers are counted when a message arrives and again right after the done call,
    // which starts the next job before it returns. If the next worker were started while the last
    // one was still finishing, the second count would be 2.
    window.onMessage = [&](Notification message) {
        mostRunning = std::max(mostRunning, CWorker::CountRunning());
        if (message.first == PrintNotify::PagePrinted)
            return;
        ++ended;
        KVXVIEW_PrintFaxEventDone();
        // The next job has started, on a worker of its own.
        mostRunning = std::max(mostRunning, CWorker::CountRunning());
    };
    for (int job = 0; job < Jobs; ++job)
        ASSERT_TRUE(KVXVIEW_PrintFaxEvent(MakeItems({{0, fax}}), 1, FALSE, nullptr, nullptr, &window));
    // The wait handles events, and through them the handler above runs. WaitForEnd does not fit
    // here, since this one window hears the ends of all fifty jobs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended == Jobs; }, PatienceMilliseconds));
    // The handler refers to locals of this test, while the window belongs to the fixture and
    // outlives them, so the handler is taken off before the test returns.
    window.onMessage = {};

    std::vector<Notification> expected;
    for (int job = 0; job < Jobs; ++job)
        std::ranges::copy(PagesThen(1, 1, PrintNotify::Done), std::back_inserter(expected));
    // Each job must report its page 1 and then its end, before anything of the next job. One lost,
    // doubled or swapped message anywhere in the fifty runs breaks the comparison.
    EXPECT_EQ(window.received, expected);
    // Exactly 1: a 2 would mean that two workers overlapped, and a 0 that no worker was ever seen,
    // in which case the test would have proved nothing.
    EXPECT_EQ(mostRunning, 1);
    EXPECT_EQ(CWorker::CountRunning(), 0);
    ASSERT_TRUE(server.WaitForJobs("fax", Jobs));
    EXPECT_EQ(server.JobCount("fax"), Jobs);
}

TEST_F(HostPrint, AResetDuringAThreadedJobReturnsWithItsWorkerGoneAndTheNextJobPrints)
{
    // The box of the item after the pages holds a worker that gets there first; the stop closes it.
    AnswerUnannounced([](QWidget&) {});
    NotifyWindow stopped;
    const HGLOBAL items = MakeItems({{0, WriteSampleFax("thirty.fxs", 30)}, {0, WriteDcx("after.dcx")}});
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(items, 31, FALSE, nullptr, nullptr, &stopped));
    // Waits for the first page message only, so that the reset strikes while the job is under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stopped.received.empty(); }, PatienceMilliseconds));
    ASSERT_EQ(CWorker::CountRunning(), 1);
    KVXVIEW_ResetPrint();
    EXPECT_EQ(CWorker::CountRunning(), 0) << "the reset returned before the worker had ended";
    // A copy, because the window must be compared with it later: messages that the stopped job had
    // still on their way would arrive while the next job is waited for.
    const std::vector<Notification> heard = stopped.received;
    ASSERT_FALSE(heard.empty());
    // The last message is a page and not an end: a job that was reset does not report Done or
    // Failed to its host.
    EXPECT_EQ(heard.back().first, PrintNotify::PagePrinted);
    AnswerUnannounced({});

    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("next.fxs", 1)}}), 1, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done));
    KVXVIEW_PrintFaxEventDone();
    EXPECT_EQ(stopped.received, heard) << "the stopped job went on posting";
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    // One job only, that of the next fax. The thirty pages of the stopped job must not reach the
    // queue, not even in part.
    EXPECT_EQ(server.JobCount("fax"), 1);
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 1);
}

TEST_F(HostPrint, AResetDuringTheConversionOfALongDocumentStopsItAtTheNextPage)
{
    constexpr int Pages = 60;
    const QString document = WriteSampleFax("long.fxs", Pages);
    // The converter's page files; the engine's own drafts are hidden.
    const auto pageFiles = [] { return QDir(PrivateTempFolder()).entryList({"*.tmp"}, QDir::Files); };
    // The folder may already hold files from elsewhere, so the test looks at the difference from
    // this list and not at an empty folder.
    const QStringList before = pageFiles();
    NotifyWindow stopped;
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(MakeItems({{0, document, 2}}), Pages, FALSE, nullptr, nullptr, &stopped));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stopped.received.empty(); }, PatienceMilliseconds));
    // Its pages are converted as they print: the first has printed, and the rest are not yet made.
    QStringList made = pageFiles();
    made.removeIf([&](const QString& name) { return before.contains(name); });
    // One file at most may be there, the page that the converter is working on. Had the whole
    // document been converted first, up to sixty would be found.
    EXPECT_LE(made.size(), 1) << qPrintable(made.join(u' '));
    ASSERT_EQ(CWorker::CountRunning(), 1);
    KVXVIEW_ResetPrint();
    EXPECT_EQ(CWorker::CountRunning(), 0) << "the reset returned before the worker had ended";
    const std::vector<Notification> heard = stopped.received;
    // Fewer than sixty pages were reported, so the run was really cut short and did not just
    // finish before the reset.
    EXPECT_LT(heard.size(), std::size_t{Pages});
    EXPECT_EQ(heard.back().first, PrintNotify::PagePrinted);
    // The reset has to remove the page file in work as well. The folder is compared with the list
    // from before the job, at a time when no worker runs that could still change it.
    EXPECT_EQ(pageFiles(), before) << "a converted page was left behind";

    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("next.fxs", 1)}}), 1, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    KVXVIEW_PrintFaxEventDone();
    EXPECT_EQ(stopped.received, heard) << "the stopped job went on posting";
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(server.JobCount("fax"), 1) << "the stopped job printed";
}

TEST_F(HostPrint, ADoneCallFromABoxOfTheWorkerStopsItsJobAndTheJobsBehindItPrint)
{
    // A host that ends a job early may do so while the job's worker has a box open on this thread; the job stops
    // there, and each job behind it starts once, when the box has gone.
    const auto endOnce = [](Notification message) {
        if (message.first != PrintNotify::PagePrinted)
            KVXVIEW_PrintFaxEventDone();
    };
    NotifyWindow first;
    NotifyWindow second;
    // The first window gets no handler, as its job is ended from the box and must not post
    // anything. The two jobs behind it end themselves when their end message comes.
    second.onMessage = endOnce;
    window.onMessage = endOnce;
    bool boxSeen = false;
    // The exchange gives back the old value, so the done call is made the first time only, even if
    // this is called again for the same box. One more done call would count against a job that
    // waits behind.
    AnswerUnannounced([&](QWidget&) {
        if (!std::exchange(boxSeen, true))
            KVXVIEW_PrintFaxEventDone();
    });
    const HGLOBAL stopped = MakeItems({{0, WriteDcx("one.dcx")}, {0, WriteSampleFax("one.fxs", 1)}});
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(stopped, 2, FALSE, nullptr, nullptr, &first));
    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("two.fxs", 2)}}), 2, FALSE, nullptr, nullptr, &second));
    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("three.fxs", 1)}}), 1, FALSE, nullptr, nullptr, &window));

    ASSERT_TRUE(second.WaitForEnd());
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_TRUE(boxSeen);
    // The first job stops at the box of its first item. It reports neither a page nor an end, and
    // the good fax behind that item is not printed, so the server gets two jobs and not three.
    EXPECT_TRUE(first.received.empty());
    EXPECT_EQ(second.received, PagesThen(1, 2, PrintNotify::Done));
    EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done));
    ASSERT_TRUE(server.WaitForJobs("fax", 2));
    EXPECT_EQ(server.JobCount("fax"), 2);
}

TEST_F(HostPrint, AStoppedRunOpensNoLaterDocument)
{
    QImage picture(40, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString png = ScratchPath("later.png");
    ASSERT_TRUE(picture.save(png));
    // Whoever opens the document from now on is seen.
    const int watcher = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watcher, 0);
    // The watch is set after the picture was saved, so the save's own opening of the file is not
    // recorded. From here on only the print run has a reason to open it.
    ASSERT_GE(inotify_add_watch(watcher, QFile::encodeName(png).constData(), IN_OPEN), 0);

    bool boxSeen = false;
    AnswerUnannounced([&](QWidget&) {
        // The flag is set before the reset is called. The wait below runs on this same thread,
        // though, and can look at the flag only when this call has returned, and with it the
        // reset.
        if (!std::exchange(boxSeen, true))
            KVXVIEW_ResetPrint();
    });
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteDcx("first.dcx")}, {0, png, 2}}), 2, FALSE, nullptr, nullptr,
                                      &window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxSeen; }, PatienceMilliseconds));
    // The reset has returned with the worker gone, so the run has gone as far as it will.
    alignas(inotify_event) char events[sizeof(inotify_event) + NAME_MAX + 1];
    // The descriptor does not block, so with no event waiting the read returns -1 at once. The
    // buffer has to hold one event with the longest name: a buffer that is too small makes the
    // read fail with -1 too, and the test would pass even if the document had been opened.
    EXPECT_EQ(read(watcher, events, sizeof(events)), -1) << "the stopped run opened the document";
    close(watcher);
    EXPECT_EQ(server.JobCount("fax"), 0);
}

TEST_F(HostPrint, APrinterChosenForABatchHoldsUntilTheQueueRunsEmpty)
{
    ASSERT_TRUE(server.AddQueue("chosen"));
    ASSERT_TRUE(KVXVIEW_SetPrinter("chosen", nullptr, nullptr, TRUE));
    NotifyWindow first;
    // Ends the first job as soon as it reports its end. The second is already in the queue by
    // then, so the queue does not run empty between the two and the chosen printer stays.
    first.onMessage = [](Notification message) {
        if (message.first != PrintNotify::PagePrinted)
            KVXVIEW_PrintFaxEventDone();
    };
    const QString fax = WriteSampleFax("one.fxs", 1);
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(MakeItems({{0, fax}}), 1, FALSE, nullptr, nullptr, &first));
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(MakeItems({{0, fax}}), 1, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    // This done call ends the last job of the batch, and with it the choice of the printer.
    KVXVIEW_PrintFaxEventDone();
    EXPECT_TRUE(server.WaitForJobs("chosen", 2));

    // The batch has ended: the next job prints on the default printer.
    window.received.clear();
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(MakeItems({{0, fax}}), 1, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    KVXVIEW_PrintFaxEventDone();
    EXPECT_TRUE(server.WaitForJobs("fax", 1));
    // Still the two jobs of the batch: the third went to "fax" and to that queue alone.
    EXPECT_EQ(server.JobCount("chosen"), 2);
}

TEST_F(HostPrint, AJobWithoutItemsPrintsItsHeaderOnlySheetNumberedOne)
{
    // An item handle of 0 means no items, and the page count is 0 to match. The header and the
    // footer are then all there is to print; the sheet they make is reported as page 1, and @P
    // becomes 1.
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(0, 0, FALSE, MakeHeader({{"To:\nAnn", 2, 1}}), "Sheet @P", &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done));
    KVXVIEW_PrintFaxEventDone();
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    const QString text = ReadPdfText(server.OutputPdf("fax"));
    EXPECT_TRUE(text.contains("Ann")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Sheet 1")) << qPrintable(text);
}

TEST_F(HostPrint, AJobWithNothingToPrintFailsAndPrintsNothing)
{
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(0, 0, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    // Without items, header and footer there is no sheet to make. A count of 0 expects no page
    // message, just the end, and that end is a failure.
    EXPECT_EQ(window.received, PagesThen(1, 0, PrintNotify::Failed));
    KVXVIEW_PrintFaxEventDone();
    EXPECT_EQ(server.JobCount("fax"), 0);
}

TEST_F(HostPrint, AnItemHandleThatIsNoRecordListFailsTheRunEvenWithAFooter)
{
    // No handle at all would print the footer's sheet; a handle to something else is a list that cannot be read.
    const HGLOBAL notAList = KvxGlobalAlloc(16);
    // A failed allocation would give the handle 0, which stands for no items. The job would then
    // print the footer's sheet, and the test would check another case than the one it is for.
    ASSERT_NE(notAList, HGLOBAL{});
    char footer[] = "Sheet @P";
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(notAList, 1, FALSE, nullptr, footer, &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 0, PrintNotify::Failed));
    KVXVIEW_PrintFaxEventDone();
    EXPECT_EQ(server.JobCount("fax"), 0);
}

TEST_F(HostPrint, ADcxItemGetsOneUnknownFormatBoxAndCountsAsPrinted)
{
    // Announced before the job starts, since the box comes up while the test waits for the end.
    ExpectMessageBox(Str::UnknownFormat.Text());
    ASSERT_TRUE(KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteDcx("one.dcx")}}), 1, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    // Unlike an unreadable cover or a missing file, a format that the run does not print leaves
    // its result at Done, and the item is reported as page 1.
    EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done));
    KVXVIEW_PrintFaxEventDone();
}

TEST_F(HostPrint, AQueueThatRejectsTheJobGivesTheFailedStartBoxAndFails)
{
    ASSERT_TRUE(server.RejectJobs("fax"));
    ExpectMessageBox(Str::FailedToStartPrint.Text());
    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("one.fxs", 1)}}), 1, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    // The job fails as it starts, so no page is reported. The done call is due all the same, as
    // after a job that printed.
    EXPECT_EQ(window.received, PagesThen(1, 0, PrintNotify::Failed));
    KVXVIEW_PrintFaxEventDone();
    EXPECT_FALSE(QFile::exists(server.OutputPdf("fax")));
}

TEST_F(HostPrint, NoColumnsOrRowsCountAsOneAndHugeOnesShareOneSheet)
{
    const QString fax = WriteSampleFax("two.fxs", 2);
    const QString note = WriteCoverText("note.cvr", "NOTE");
    struct Case {
        int columns;
        int rows;
        std::vector<HostItem> items;
        int sheets;
    };
    // The cells of the largest grid that a host can ask for are too small to show a fax page, but a cover text is
    // set in any cell, and the grid holds both: its count of cells is no 32-bit product, which would come to 1.
    const std::vector<Case> cases{{0, -1, {{0, fax}}, 2}, {INT_MAX, INT_MAX, {{0, note, 5}, {0, note, 5}}, 1}};
    int jobs = 0;
    for (const Case& shape : cases) {
        SCOPED_TRACE(testing::Message() << shape.columns << " × " << shape.rows);
        // The header's record asks for 0 columns and 0 rows as well, so a job has to cope with
        // that in both places at once.
        PrintHeader* header = MakeHeader({{"To:\nAnn", 0, 0}});
        ASSERT_TRUE(
            KVXVIEW_PrintFaxExt(MakeItems(shape.items), 2, FALSE, shape.columns, shape.rows, header, nullptr, &window));
        ASSERT_TRUE(window.WaitForEnd());
        KVXVIEW_PrintFaxEventDone();
        ASSERT_TRUE(server.WaitForJobs("fax", ++jobs));
        EXPECT_EQ(window.received, PagesThen(1, 2, PrintNotify::Done));
        EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, shape.sheets);
        window.received.clear();
    }
}

TEST_F(HostPrint, APageTallerThanItsCellKeepsItsProportions)
{
    // Fine lines, three times as many as the page is wide: in a cell of a quarter sheet it must be made smaller.
    const QString tall = WriteFax("tall.fxs", {{.pixels = PagePixels::Sample(2, 1728, 5184)}});
    ASSERT_TRUE(KVXVIEW_PrintFaxExt(MakeItems({{0, tall}}), 1, FALSE, 2, 2, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done));
    KVXVIEW_PrintFaxEventDone();
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    const std::vector<PdfImage> images = ReadPdfImages(server.OutputPdf("fax"));
    ASSERT_EQ(images.size(), 1U);
    const double proportions = double(images[0].size.height()) / images[0].size.width();
    // 5184 / 1728 = 3, and the printed image must keep that ratio to within 0.1. If only the
    // height were pressed into the cell, the ratio would come out smaller.
    EXPECT_NEAR(proportions, 3.0, 0.1) << images[0].size.width() << " × " << images[0].size.height();
}

/// Prints page files as the converter writes them, one into each cell of a single sheet, as a run prints a converted
/// document's pages.
class PageFilesHandler : public CHostPrintHandler {
public:
    explicit PageFilesHandler(std::vector<QString> paths) : m_paths(std::move(paths)) {}

    // Prints each page file into its own cell of one sheet and stops at the first that fails. If
    // StartDoc fails, no document is open, so the method leaves at once without ending one.
    bool PrintPages(const QString& documentName) override
    {
        if (!m_job.StartDoc(documentName, m_hWndNotify))
            return false;
        m_job.SetMapping(MappingToPrintableArea, FaxPageSize);
        bool printed = m_job.StartPage();
        for (std::size_t cell = 0; printed && cell < m_paths.size(); ++cell)
            printed = PrintPageFileWithAnnotations(m_paths[cell],
                                                   GetCellRect(static_cast<int>(cell), m_job.GetRect(JobRect::Body)));
        // The call stands before the flag on purpose of order: with printed first, && would skip
        // EndPage after a failed cell and leave the sheet open. EndDoc below is placed in the same
        // way.
        printed = m_job.EndPage() && printed;
        return m_job.EndDoc() && printed;
    }

private:
    std::vector<QString> m_paths;
};

TEST_F(HostPrint, AConvertedPagesObjectsLieOnItsPixelsWhereverTheBitmapPutsThem)
{
    // Standard resolution, half a fax wide: the page's bitmap is made fax-wide with its pixels at the left, so it has
    // other proportions than the page. A black block with a text box on it, in page pixels with rows doubled.
    const CRect block{400, 1000, 864, 2000};
    CAnnotList objects;
    // The text box lies wholly inside the block, 480 to 820 within 400 to 864 across and 1250 to
    // 1750 within 1000 to 2000 down. It has no border and no fill, so the letters are all that it
    // adds.
    objects.Emplace<CTextBox>(CRect{480, 1250, 820, 1750}, nullptr, LineCode::Single, Border::None, Shade::Transparent)
        .SetText("MARK");
    PagePixels pixels(864, 1000);
    // The page has 1000 rows of standard resolution, while the block is given in doubled rows, so
    // its top and bottom are halved: 1000 to 2000 becomes rows 500 to 1000, down to the last row
    // of the page.
    pixels.Fill({block.left, block.top / 2, block.right, block.bottom / 2});
    const QString page =
        WriteFax("narrow.fxs",
                 {{.pixels = pixels, .fine = false, .recordCount = objects.GetCount(), .records = RecordsOf(objects)}});

    // The same page twice, for the two columns set below, so the placing is checked both in the
    // first cell and in one that does not start at the sheet's left edge.
    PageFilesHandler handler({page, page});
    handler.m_bUsePrintDialog = false;
    CPrintTool tool;
    // The name is qualified because the test class has a SetUp member of its own, which would hide
    // the free function.
    test::SetUp(tool, handler, 2);
    tool.SetPrinter("fax");
    tool.m_nColumns = 2;
    ASSERT_TRUE(tool.Run(&window, "Pages", &handler, false));
    ASSERT_TRUE(window.WaitForEnd());
    // Only the end arrives, since this handler posts no page messages of its own.
    EXPECT_THAT(window.received, ElementsAre(Notification{PrintNotify::Done, 0}));

    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    const QString pdf = server.OutputPdf("fax");
    constexpr int PixelsPerInch = 50;
    const QImage sheet = RenderPdfPage(pdf, 1, PixelsPerInch);
    ASSERT_FALSE(sheet.isNull());
    std::vector<PdfWord> marks = ReadPdfWords(pdf);
    std::erase_if(marks, [](const PdfWord& word) { return word.text != "MARK"; });
    ASSERT_EQ(marks.size(), 2U);
    for (const PdfWord& mark : marks) {
        // The PDF's boxes are in points, 72 to the inch, and the picture has 50 pixels to the
        // inch, so a position of 360 points becomes pixel 250.
        const QRectF box(mark.box.topLeft() * PixelsPerInch / 72, mark.box.size() * PixelsPerInch / 72);
        // The block's ink in the half of the sheet where the word is, the word's own letters left out.
        const bool left = box.center().x() < sheet.width() / 2.0;
        QRect ink;
        for (int y = 0; y < sheet.height(); ++y) {
            for (int x = left ? 0 : sheet.width() / 2; x < (left ? sheet.width() / 2 : sheet.width()); ++x) {
                // The word's box, widened by two pixels, is left out of the search. Otherwise the
                // letters' own ink would stretch the rectangle around them, and a word printed
                // beside its block would still seem to lie inside it.
                if (IsInk(sheet, x, y) && !box.adjusted(-2, -2, 2, 2).contains(QPointF(x, y)))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // One pixel of slack on every side takes up the rounding of the rendered picture.
        EXPECT_TRUE(QRectF(ink).adjusted(-1, -1, 1, 1).contains(box))
            << "MARK at " << box.x() << ", " << box.y() << " " << box.width() << " × " << box.height()
            << ", its block at " << ink.x() << ", " << ink.y() << " " << ink.width() << " × " << ink.height();
    }
}

TEST_F(HostPrint, AnInlineJobShowsItsPageInThePrintingDialogWithTheHostDisabled)
{
    QString line;
    // Starts as true, so the check below fails if the handler never ran, and not only if the
    // window stayed enabled.
    bool enabled = true;
    window.onMessage = [&](Notification message) {
        if (message != Notification(PrintNotify::PagePrinted, 1))
            return;
        // The host is given no pointer to the dialog, so it is looked up among the visible
        // top-level windows while the run is under way.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CPrintingDialog*>(widget); dialog && dialog->isVisible())
                line = dialog->StatusText();
        }
        enabled = window.isEnabled();
    };
    window.show();
    ExpectSelfClosingDialog([](QDialog& dialog) { EXPECT_NE(qobject_cast<CPrintingDialog*>(&dialog), nullptr); });
    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("three.fxs", 3)}}), 3, TRUE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 3, PrintNotify::Done));
    // Heard at the message that page 1 has printed, when the dialog already names the page that
    // comes next.
    EXPECT_EQ(line, "Printing page 2");
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(window.isEnabled());
    KVXVIEW_PrintFaxEventDone();
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 3);
}

TEST_F(HostPrint, AnInlineJobCancelledInThePrintingDialogPrintsNothing)
{
    ExpectDialog<CPrintingDialog>([](CPrintingDialog& dialog) { ClickButton(dialog, "Cancel"); });
    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("three.fxs", 3)}}), 3, TRUE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    // Only the last message is compared, because pages may have been reported before the cancel
    // took effect. Whatever was reported, the server must have received no job.
    EXPECT_EQ(window.received.back(), Notification(PrintNotify::Failed, 0));
    KVXVIEW_PrintFaxEventDone();
    EXPECT_EQ(server.JobCount("fax"), 0);
}

TEST_F(HostPrint, ADoneCallOrTheApplicationsEndFromTheEventsOfAnInlineRunTakesEffectWhenTheRunHasReturned)
{
    // Counts the jobs that the server should have by now. The stopped jobs add nothing to it:
    // after the stop the count is 0 in the first round and 1 in the second.
    int printed = 0;
    for (void (*stop)() : {&KVXVIEW_ResetPrint, &ShutDownHostPrinting}) {
        SCOPED_TRACE(stop == &KVXVIEW_ResetPrint ? "a done call" : "the application's end");
        // Calls the stop from within a message of the job that it stops, while the inline run is
        // still on the call stack.
        window.onMessage = [stop](Notification message) {
            if (message == Notification(PrintNotify::PagePrinted, 1))
                stop();
        };
        ExpectSelfClosingDialog([](QDialog&) {});
        // An inline call returns when the run is over, so there is no end to wait for here. It
        // reports success even though the job was stopped on its way.
        ASSERT_TRUE(
            KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("five.fxs", 5)}}), 5, TRUE, nullptr, nullptr, &window));
        window.onMessage = {};
        // Stopped, the job's notifier was closed: its end does not reach the host, which has moved on.
        EXPECT_EQ(window.received, (std::vector<Notification>{{PrintNotify::PagePrinted, 1}}));
        EXPECT_EQ(server.JobCount("fax"), printed);

        // Nothing of the stopped job is left to hold the next one back.
        window.received.clear();
        // A threaded job must start normally after either kind of stop, so shutting down host
        // printing has to leave it usable.
        ASSERT_TRUE(
            KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("one.fxs", 1)}}), 1, FALSE, nullptr, nullptr, &window));
        ASSERT_TRUE(window.WaitForEnd());
        EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done));
        KVXVIEW_PrintFaxEventDone();
        // Its sheet reaches the queue late; the next round's count, and the next test's queue, are not to get it.
        ASSERT_TRUE(server.WaitForJobs("fax", ++printed));
        EXPECT_EQ(server.JobCount("fax"), printed);
        window.received.clear();
    }
}

/// No queue at all: neither printer defaults nor a printer of the host's.
class HostPrintWithoutQueues : public testing::Test {
protected:
    // The server object is fetched for the effect of the call alone, and its result is dropped.
    // The printer defaults are cleared after that, so that the job finds no printer and has to
    // ask.
    void SetUp() override
    {
        (void)PrintServer::Get();
        ResetPrinterDefaults();
    }
    void TearDown() override
    {
        // Jobs are ended before the defaults are cleared. Clearing them here again keeps what this
        // test chose away from the tests that follow.
        ShutDownHostPrinting();
        ResetPrinterDefaults();
    }

    NotifyWindow window;
};

TEST_F(HostPrintWithoutQueues, ASilentThreadedJobAsksForItsPrinterOnTheUserInterfaceThread)
{
    const QString path = ScratchPath("chosen.pdf");
    // The job runs on a worker, but Qt allows widgets only on the user interface thread, so the
    // worker has to pass its question over and wait for the answer. The dialog is expected before
    // the job starts, as it opens while the test waits for the end.
    ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        EXPECT_TRUE(IsGuiThread());
        SelectPrintToFile(dialog, path);
        PrintFrom(dialog);
    });
    ASSERT_TRUE(
        KVXVIEW_PrintFaxEvent(MakeItems({{0, WriteSampleFax("two.fxs", 2)}}), 2, FALSE, nullptr, nullptr, &window));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_EQ(window.received, PagesThen(1, 2, PrintNotify::Done));
    KVXVIEW_PrintFaxEventDone();
    // The output goes to a file and not to a queue, so there is no server to wait for before it is
    // read.
    EXPECT_EQ(ReadPdfInfo(path).pages, 2);
}

} // namespace
} // namespace kvx::test
