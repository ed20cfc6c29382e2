// The recognition engine plug-in through its own entries, on pages that Ghostscript renders.

#include "tests/support/ProjectPaths.h"
#include "tests/support/RunTool.h"

#include <kvxview/engines/OcrEngine.h>

#include <CodePages.h>
#include <ResultWriter.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

namespace kvx::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The engine's entries, looked up in the built plug-in.
class CEnginePlugin {
public:
// The list gives each entry with its result and parameters; here it becomes one function pointer
// per entry, named like the entry, so that a call reads like a call to the engine itself. The same
// list is expanded again to look the entries up and to check them, so an entry added to it needs
// no change in this class.
#define KVX_ENGINE_ENTRY(name, result, parameters) result(*name) parameters = nullptr;
    OCR_ENGINE_CALLED_ENTRIES(KVX_ENGINE_ENTRY)
#undef KVX_ENGINE_ENTRY

    CEnginePlugin()
    {
        // RTLD_NOW makes an unresolved symbol fail the load here and not at some later call.
        // RTLD_LOCAL keeps the plug-in's symbols from serving libraries loaded after it.
        m_library = dlopen(QFile::encodeName(BuildPath(OCR_ENGINE_LIBRARY_NAME)).constData(), RTLD_NOW | RTLD_LOCAL);
        // The pointers stay null after a failed load, and IsComplete tells the test.
        if (m_library == nullptr)
            return;
// The name serves twice: as the member to fill and, made into a string, as the symbol to look up.
// The lookup gives null for a symbol that is not there.
#define KVX_ENGINE_ENTRY(name, result, parameters) name = reinterpret_cast<decltype(name)>(dlsym(m_library, #name));
        OCR_ENGINE_CALLED_ENTRIES(KVX_ENGINE_ENTRY)
#undef KVX_ENGINE_ENTRY
    }
    ~CEnginePlugin()
    {
        if (m_library != nullptr)
            dlclose(m_library);
    }
    // A copy would call dlclose a second time for a single dlopen.
    CEnginePlugin(const CEnginePlugin&) = delete;
    CEnginePlugin& operator=(const CEnginePlugin&) = delete;

    // Has to be asked before any entry is called, since a missing entry is a null pointer. One
    // missing entry is enough to make the result false.
    [[nodiscard]] bool IsComplete() const
    {
        bool complete = m_library != nullptr;
#define KVX_ENGINE_ENTRY(name, result, parameters) complete = complete && name != nullptr;
        OCR_ENGINE_CALLED_ENTRIES(KVX_ENGINE_ENTRY)
#undef KVX_ENGINE_ENTRY
        return complete;
    }

private:
    void* m_library = nullptr;
};

/// A page as the module hands it over: rows bottom first, padded to 32 bits, a set bit white.
struct EnginePage {
    int width = 0;
    int height = 0;
    // A multiple of 4: a width of 1728 needs exactly 216 bytes, while a width of 100 needs 13 and
    // takes 16.
    int bytesPerRow = 0;
    std::vector<unsigned char> bits;
};

/// Reads a raw PBM, whose header may hold comments, into the module's layout.
EnginePage FromPbm(const QByteArray& file)
{
    EnginePage page;
    // Behind the two characters of the file mark, which is checked before the first number is
    // read.
    int at = 2;
    // Skips blanks and comments, reads the digits and leaves `at` on the character behind them.
    // With "P4\n# made\n1728 2200\n" the first call gives 1728 and the second 2200. Where no digit
    // follows, the result is 0.
    auto number = [&]() {
        for (;;) {
            while (at < file.size() && std::isspace(static_cast<unsigned char>(file[at])))
                ++at;
            if (at < file.size() && file[at] == '#') {
                while (at < file.size() && file[at] != '\n')
                    ++at;
                // More blanks or another comment may follow this one, so the search starts over.
                continue;
            }
            break;
        }
        int value = 0;
        while (at < file.size() && std::isdigit(static_cast<unsigned char>(file[at])))
            value = value * 10 + (file[at++] - '0');
        return value;
    };
    if (!file.startsWith("P4"))
        return page;
    page.width = number();
    page.height = number();
    // Skipping every blank here would be wrong, because the first byte of the pixels may itself
    // have the value of a blank.
    ++at; // the one blank after the height
    // The file pads its rows to whole bytes, the module to 4 bytes: a width of 1729 takes 217
    // bytes there and 220 here.
    const int pbmRow = (page.width + 7) / 8;
    page.bytesPerRow = (page.width + 31) / 32 * 4;
    // A file that ends early gives an empty page, so the copying below never reads past its end.
    if (file.size() < at + pbmRow * page.height)
        return {};
    // The loop below fills only the bytes that the file has for a row; the padding behind them
    // stays white.
    page.bits.assign(static_cast<std::size_t>(page.bytesPerRow) * page.height, 0xFF);
    for (int y = 0; y < page.height; ++y) {
        const char* source = file.constData() + at + y * pbmRow;
        // The file begins with the top row and the module's page with the bottom one, so row 0 of
        // 2200 goes to row 2199.
        unsigned char* row = page.bits.data() + static_cast<std::size_t>(page.height - 1 - y) * page.bytesPerRow;
        // A set bit is black in a PBM and white in the module, so each byte is inverted.
        for (int x = 0; x < pbmRow; ++x)
            row[x] = static_cast<unsigned char>(~source[x]);
    }
    return page;
}

/// A PostScript page rendered at 200 dots per inch on a fax page.
EnginePage Render(const QByteArray& postScript)
{
    // The folder lasts until the program ends, and the counter gives each page its own files, so
    // no page overwrites another.
    static QTemporaryDir folder;
    static int count = 0;
    const QString name = folder.filePath(QString::number(++count));
    QFile source(name + u".ps"_qs);
    EXPECT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(postScript);
    source.close();
    const ToolResult run =
        RunTool(u"gs"_qs, {u"-q"_qs, u"-dSAFER"_qs, u"-dBATCH"_qs, u"-dNOPAUSE"_qs, u"-sDEVICE=pbmraw"_qs, u"-r200"_qs,
                           u"-g1728x2200"_qs, u"-sOutputFile="_qs + name + u".pbm"_qs, name + u".ps"_qs});
    // The test goes on after a failed rendering; with no file to read, FromPbm returns a page of
    // size 0.
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QFile pbm(name + u".pbm"_qs);
    EXPECT_TRUE(pbm.open(QIODevice::ReadOnly));
    return FromPbm(pbm.readAll());
}

// The usual encoding of these fonts has no accented letters. The prologue copies a font without
// its FID entry, which a new font may not bring along, and gives the copy the Latin-1 encoding.
// The octal 351 in a page then prints an e with an acute accent, and the tests expect it back as
// the byte 0xE9.
constexpr const char* kLatinFonts = "%!PS\n"
                                    "/latin { findfont dup length dict begin { 1 index /FID ne { def } { pop pop } "
                                    "ifelse } forall /Encoding ISOLatin1Encoding def currentdict end definefont pop } "
                                    "def\n"
                                    "/Helvetica-Latin1 /Helvetica latin /Times-Latin1 /Times-Roman latin\n";

/// The page of the invoice: a heading with brackets, a sentence with an accent, and a row of three columns 2.5 inches
/// apart, one and a half lines apart. Their baselines lie 255, 322 and 389 pixels down.
const EnginePage& InvoicePage()
{
    // Rendered at the first call and shared from then on, since the tests only read it. A point is
    // 200 / 72 pixels: x = 72 falls on column 200, and the baseline at y = 700 lies 2200 - 1944 =
    // 256 pixels down, to the nearest pixel.
    static const EnginePage page =
        Render(QByteArray(kLatinFonts) + "/Helvetica-Latin1 findfont 14 scalefont setfont\n"
                                         "72 700 moveto (Invoice 4711 [net] due Friday) show\n"
                                         "/Times-Latin1 findfont 12 scalefont setfont\n"
                                         "72 676 moveto (Please pay the caf\\351 by Friday.) show\n"
                                         "/Helvetica-Latin1 findfont 12 scalefont setfont\n"
                                         "72 652 moveto (Paper A4) show 252 652 moveto (10) show\n"
                                         "432 652 moveto (4.50) show\nshowpage\n");
    return page;
}

/// A full page of 45 lines of 12-point text.
const EnginePage& LongPage()
{
    static const EnginePage page = [] {
        QByteArray postScript = QByteArray(kLatinFonts) + "/Times-Latin1 findfont 12 scalefont setfont\n";
        for (int line = 0; line < 45; ++line) {
            // The baselines run from 740 points down to 740 - 44 * 15 = 80, so all lines fit on
            // the page.
            postScript += "72 " + QByteArray::number(740 - line * 15) + " moveto (Line " +
                          QByteArray::number(line + 1) +
                          " of the long page: the quick brown fox jumps over the lazy dog again) show\n";
        }
        return Render(postScript + "showpage\n");
    }();
    return page;
}

// In pixels from the top left corner of the page, and it may reach past the page. It holds a size,
// whereas the result file names the edges: a left of 150 and a width of 1200 appear there as 150
// and 1350.
struct Region {
    int left, top, width, height;
};

/// One run of the engine as the module drives it.
struct Run {
    int32_t outputKind = OCR_OUTPUT_RESULT;
    // With no regions the page is recognised as a whole.
    std::vector<Region> regions;
    // The same page is handed over this many times, numbered from 1, within one document.
    int pages = 1;
};

struct RunResult {
    // True only when each page ended in the ready state with nothing pending.
    bool recognised = false;
    IcrStatusRecord status{};
    // One reading for each poll that found the engine busy, and one more after each page.
    std::vector<int> percents;
    QByteArray output;
};

/// Polls as the module does until the engine leaves the busy state; fails the test when it never does.
IcrStatusRecord WaitWhileBusy(const CEnginePlugin& engine, int32_t handle, std::vector<int>* percents = nullptr)
{
    IcrStatusRecord status{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // A failing status call ends the wait as well. The deadline turns an engine that hangs into a
    // failed test instead of a test run that never ends.
    while (engine.icr_get_status(handle, &status) == 0 && status.state == OCR_STATE_BUSY &&
           std::chrono::steady_clock::now() < deadline) {
        if (percents != nullptr)
            percents->push_back(engine.icr_get_percent_recognized(handle));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(status.state, OCR_STATE_BUSY) << "the page never finished";
    return status;
}

/// Opens the engine and starts a document whose output is `path`; the handle, or -1.
int32_t OpenDocument(const CEnginePlugin& engine, int32_t outputKind, const QString& path, int32_t* input,
                     int32_t* output)
{
    const IcrInitRecord init{0, nullptr, OCR_INIT_MESSAGE_BASE, OCR_INIT_TIMEOUT, OCR_INIT_MODE, OCR_INIT_EVENT_MASK,
                             0};
    const int32_t handle = engine.icr_initialize(&init);
    // The chain stops at the first call that fails, so the document is started only on an engine
    // that has its language.
    if (handle <= 0 || engine.icr_set_value(handle, OCR_VALUE_NOTIFY, OCR_VALUE_NOTIFY_DEFAULT) < 0 ||
        engine.icr_load_language(handle, OCR_LANGUAGE_ENGLISH) < 0 ||
        engine.icr_start_document(handle, outputKind, "") < 0)
        return -1;
    *input = engine.icr_make_io_token(handle, OCR_TOKEN_MEMORY_INPUT, "");
    *output = engine.icr_make_io_token(handle, OCR_TOKEN_OUTPUT_FILE, QFile::encodeName(path).constData());
    // A token is good above 0, unlike the calls before, which fail below 0.
    return *input > 0 && *output > 0 ? handle : -1;
}

/// Hands the page over and starts its recognition; false when a step fails.
bool StartPage(const CEnginePlugin& engine, int32_t handle, int32_t input, int32_t output, const EnginePage& page,
               int number, const std::vector<Region>& regions)
{
    // The row length and the height must agree with the data handed over below, because the engine
    // refuses an image whose length is not their product. The rows run from the bottom up, as
    // FromPbm lays them out.
    const IcrImageDefaults defaults{
        0, 0, 200, 200, page.width, page.height, page.bytesPerRow, page.height, 1, 1, OCR_ROWS_BOTTOM_UP};
    IcrStatusRecord status{};
    // The order counts: data is refused until an image is being read. The status is asked after
    // the data, and recognition is set up only once the engine is ready and nothing is pending.
    // The first step that fails ends the chain.
    if (engine.icr_image_dflts(handle, &defaults) < 0 ||
        engine.icr_set_preprocessing(handle, regions.empty() ? OCR_PREPROCESS_PAGE : OCR_PREPROCESS_REGIONS) < 0 ||
        engine.icr_image_source(handle, OCR_IMAGE_MEMORY, input, OCR_IMAGE_SOURCE_PARAMETER) < 0 ||
        engine.icr_read_image(handle, 0, number) < 0 ||
        engine.icr_set_data(handle, input, page.bits.data(), static_cast<int32_t>(page.bits.size())) < 0 ||
        engine.icr_get_status(handle, &status) != 0 || status.state != OCR_STATE_READY || status.pending != 0 ||
        engine.icr_set_value(handle, OCR_VALUE_RECOGNITION, OCR_VALUE_RECOGNITION_DEFAULT) < 0 ||
        engine.icr_text_sink(handle, output) < 0)
        return false;
    engine.icr_reset_region_index(handle, OCR_REGION_INDEX);
    // Regions of an earlier page may still be on the list and would be recognised again. Each call
    // takes one off and returns 0; with the list empty it returns 1, which ends the loop.
    while (engine.icr_clear_region(handle, OCR_REGION_INDEX) == 0) {
    }
    for (const Region& region : regions) {
        // A region takes two steps: the polygon is made and gets a number above 0, then that
        // number is put on the list. The order of the list decides the zone numbers in the result.
        const int32_t polygon = engine.icr_make_pgon(handle, region.left, region.top, region.width, region.height);
        if (polygon <= 0 || engine.icr_set_region(handle, OCR_REGION_TYPE, 0, 0, polygon) < 0)
            return false;
    }
    // This only starts the work, which goes on in a thread of the engine; the caller has to poll
    // until the busy state ends.
    return engine.icr_recognize(handle) == 0;
}

// Takes a page through a whole document: opens it, starts and awaits each page, closes everything
// and reads the output back. A page that fails ends the loop, but the tokens, the document and the
// engine are still released. The output is read last, after the engine is gone, and so it is
// filled even when a page failed.
RunResult Recognise(const CEnginePlugin& engine, const EnginePage& page, const Run& run = {})
{
    static QTemporaryDir folder;
    static int count = 0;
    const QString path = folder.filePath(QString::number(++count) + u".out"_qs);
    RunResult result;
    int32_t input = -1;
    int32_t output = -1;
    const int32_t handle = OpenDocument(engine, run.outputKind, path, &input, &output);
    EXPECT_GT(handle, 0);
    if (handle <= 0)
        return result;
    result.recognised = true;
    for (int number = 1; number <= run.pages && result.recognised; ++number) {
        result.recognised = StartPage(engine, handle, input, output, page, number, run.regions);
        if (result.recognised) {
            result.status = WaitWhileBusy(engine, handle, &result.percents);
            // The polls read the percentage only while the engine is busy, so the final 100 has to
            // be fetched here.
            result.percents.push_back(engine.icr_get_percent_recognized(handle));
            result.recognised = result.status.state == OCR_STATE_READY && result.status.pending == 0;
        }
    }
    engine.icr_free_token(handle, input);
    engine.icr_free_token(handle, output);
    engine.icr_end_document(handle);
    engine.icr_destroy(handle);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    result.output = file.readAll();
    return result;
}

/// A line of a zone of the result file.
struct ResultLine {
    int zone = 0;
    // The engine writes the negative of `start` here: a line that begins at 200 has an indent of
    // -200, and the two add up to 0.
    int indent = 0;
    int start = 0;
    int top = 0;
    QByteArray text; ///< with its escapes
};

/// The lines of a tagged result file; empty lines have no text and a start of 0.
std::vector<ResultLine> Lines(const QByteArray& file)
{
    std::vector<ResultLine> lines;
    int zone = 0;
    qsizetype at = 0;
    // Goes from tag to tag. A "p" tag sets the zone for the lines that follow it, an "s" tag with
    // five fields opens a line, and other tags are passed over.
    while ((at = file.indexOf('[', at)) >= 0) {
        const qsizetype end = file.indexOf(']', at);
        if (end < 0)
            break;
        const QList<QByteArray> fields = file.mid(at + 1, end - at - 1).split(';');
        at = end + 1;
        if (fields[0] == "p") {
            // For a tag without a second field, value() gives an empty array, which becomes zone
            // 0; the index operator may not be used past the end.
            zone = fields.value(1).toInt();
        } else if (fields[0] == "s" && fields.size() == 5) {
            // The text runs to the closing tag; "[[" stands for a bracket.
            const qsizetype close = file.indexOf("[y;", at);
            lines.push_back({zone, fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), file.mid(at, close - at)});
            // Goes on at the closing tag, so that brackets inside the text are not taken for tags.
            at = close;
        }
    }
    return lines;
}

// The texts of one zone in file order. Lines without text, such as the closing one, are left out,
// so the result can be compared directly with the lines printed on the page.
std::vector<QByteArray> Texts(const std::vector<ResultLine>& lines, int zone)
{
    std::vector<QByteArray> texts;
    for (const ResultLine& line : lines) {
        if (line.zone == zone && !line.text.isEmpty())
            texts.push_back(line.text);
    }
    return texts;
}

// Linux has a folder here for each thread of the process, with the thread's name in `comm`. The
// name ends in a line feed, hence the trimming. A thread that ends between the listing and the
// opening is passed over.
bool ThreadNamed(const char* name)
{
    for (const QString& task : QDir(u"/proc/self/task"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(u"/proc/self/task/"_qs + task + u"/comm"_qs);
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return true;
    }
    return false;
}

TEST(OcrEnginePlugin, ExportsEveryEntryThatTheModuleCalls)
{
    const CEnginePlugin engine;
    ASSERT_TRUE(engine.IsComplete()) << dlerror();
    EXPECT_STREQ(engine.swapi_get_verstr(), "3.1 (Tesseract 5.3)");
}

TEST(OcrEnginePlugin, RecognisesAPageIntoTheResultFile)
{
    const CEnginePlugin engine;
    ASSERT_TRUE(engine.IsComplete());
    const RunResult run = Recognise(engine, InvoicePage());
    ASSERT_TRUE(run.recognised) << run.status.state << " " << run.status.subCode;

    EXPECT_THAT(run.output.toStdString(), StartsWith("[a;\"XDOC\"][f;0;\"<DEFAULT>\";0;0;"));
    // The zone of a whole page is 1000 times the page number, and its regions count on from there,
    // starting with 1001 on page 1. The geometry ends with the left, top, right and bottom edges.
    EXPECT_THAT(run.output.toStdString(), HasSubstr("[p;1000][g;0;0;0;1728;2200]"));
    const std::vector<ResultLine> lines = Lines(run.output);
    const std::vector<QByteArray> texts = Texts(lines, 1000);
    ASSERT_EQ(texts.size(), 3u) << run.output.toStdString();
    // The bracket is doubled and followed by a line feed, so that it cannot open a tag.
    EXPECT_EQ(texts[0], "Invoice 4711 [[\nnet] due Friday");
    EXPECT_EQ(texts[1], "Please pay the caf\xE9 by Friday.");
    // The columns begin 180 points apart, which is 500 pixels, and still make one line, with a tab
    // for each gap.
    EXPECT_EQ(texts[2], "Paper A4\t10\t4.50");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].indent + lines[i].start, 0) << "a line starts at 0 in its zone";
        if (i > 0) {
            EXPECT_GT(lines[i].top, lines[i - 1].top) << "tops ascend and are unique";
        }
    }
    // The lines begin one inch into the page, the first one inch down.
    EXPECT_NEAR(lines.front().start, 200, 15);
    // The heading's baseline is about 255 pixels down and its 14-point capitals are nearly 30
    // pixels high, which puts the top near 225.
    EXPECT_NEAR(lines.front().top, 225, 15);
    // The closing line sits at the last line's bottom and holds no text.
    EXPECT_TRUE(lines.back().text.isEmpty());
    EXPECT_GT(lines.back().top, lines[lines.size() - 2].top);
    EXPECT_THAT(run.output.toStdString(), testing::EndsWith("[y;0;0;0;1]\n"));

    ASSERT_FALSE(run.percents.empty());
    EXPECT_TRUE(std::is_sorted(run.percents.begin(), run.percents.end())) << "the percentage never falls";
    EXPECT_EQ(run.percents.back(), 100);
    // The last reading is left out of the range, as it was taken after the page was done.
    EXPECT_LE(*std::max_element(run.percents.begin(), run.percents.end() - 1), 99) << "100 only once the page is done";
}

TEST(OcrEnginePlugin, WritesPlainTextWithAFormFeedBetweenPages)
{
    const CEnginePlugin engine;
    ASSERT_TRUE(engine.IsComplete());
    const RunResult run = Recognise(engine, InvoicePage(), {OCR_OUTPUT_PLAIN_TEXT, {}, 2});
    ASSERT_TRUE(run.recognised);
    // Plain text has no tags, so the bracket stays single here, and each line ends with a carriage
    // return and a line feed.
    const QByteArray page =
        "Invoice 4711 [net] due Friday\r\nPlease pay the caf\xE9 by Friday.\r\nPaper A4\t10\t4.50\r\n";
    EXPECT_EQ(run.output, page + '\f' + page);
}

TEST(OcrEnginePlugin, RecognisesEachRegionClippedToThePageInListOrder)
{
    const CEnginePlugin engine;
    ASSERT_TRUE(engine.IsComplete());
    // The second line lies between about 297 and 331 pixels down, the row between 364 and 395.
    const Region second{150, 285, 1200, 55};
    // From 352 to 407 it encloses the row and stays clear of the sentence above, which ends at
    // about 331.
    const Region row{150, 352, 1400, 55};
    const struct {
        const char* name;
        std::vector<Region> regions;
        std::vector<std::pair<int, std::vector<QByteArray>>> zones; ///< zone number, its lines
        const char* geometry;                                       ///< of the first region, when it has a zone
    } cases[] = {
        {"around the second line",
         {second},
         {{1001, {"Please pay the caf\xE9 by Friday."}}},
         "[p;1001][g;0;150;285;1350;340]"},
        {"50 pixels past the left edge",
         {{-50, second.top, second.width + 200, second.height}},
         {{1001, {"Please pay the caf\xE9 by Friday."}}},
         "[p;1001][g;0;0;285;1350;340]"},
        {"wholly outside", {{1800, 100, 300, 300}}, {}, nullptr},
        {"the lower first",
         {row, second},
         {{1001, {"Paper A4\t10\t4.50"}}, {1002, {"Please pay the caf\xE9 by Friday."}}},
         "[p;1001][g;0;150;352;1550;407]"},
    };
    // The region at -50 is 1400 wide and so ends at 1350; its left edge is cut to 0. The region at
    // 1800 begins beyond the page's width of 1728: it gets no zone, yet the run still succeeds.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const RunResult run = Recognise(engine, InvoicePage(), {OCR_OUTPUT_RESULT, test.regions, 1});
        ASSERT_TRUE(run.recognised);
        const std::vector<ResultLine> lines = Lines(run.output);
        EXPECT_TRUE(Texts(lines, 1000).empty()) << "the page zone has no lines with regions";
        EXPECT_THAT(run.output.toStdString(), HasSubstr("[p;1000][g;0;0;0;1728;2200]"));
        if (test.geometry != nullptr) {
            EXPECT_THAT(run.output.toStdString(), HasSubstr(test.geometry));
        }
        // Notes a zone whenever it differs from the one before. A zone whose lines were split by
        // another zone would appear twice and upset the count.
        std::vector<int> zones;
        for (const ResultLine& line : lines) {
            if (zones.empty() || zones.back() != line.zone)
                zones.push_back(line.zone);
        }
        // Has to stop the test on a difference, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(zones.size(), test.zones.size()) << run.output.toStdString();
        for (std::size_t k = 0; k < test.zones.size(); ++k) {
            EXPECT_EQ(zones[k], test.zones[k].first) << "each region follows in list order";
            EXPECT_EQ(Texts(lines, test.zones[k].first), test.zones[k].second) << run.output.toStdString();
        }
        // The lines are placed on the page, not in the region.
        for (const ResultLine& line : lines) {
            // Zone 1001 belongs to the first region. For the region outside the page there are no
            // lines, so nothing is looked up.
            const Region& region = test.regions[line.zone - 1001];
            EXPECT_GE(line.top, region.top);
            EXPECT_LT(line.top, region.top + region.height);
            if (!line.text.isEmpty()) {
                EXPECT_NEAR(line.start, 200, 15) << "the text begins an inch into the page";
            }
        }
    }
}

TEST(OcrEnginePlugin, CancelDropsThePageAndDestroyEndsTheThread)
{
    const CEnginePlugin engine;
    ASSERT_TRUE(engine.IsComplete());
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"cancelled.xdc"_qs);
    int32_t input = -1;
    int32_t output = -1;
    const int32_t handle = OpenDocument(engine, OCR_OUTPUT_RESULT, path, &input, &output);
    ASSERT_GT(handle, 0);
    // The long page keeps the engine at work long enough for the cancel to meet it in the middle.
    ASSERT_TRUE(StartPage(engine, handle, input, output, LongPage(), 1, {}));
    IcrStatusRecord status{};
    EXPECT_EQ(engine.icr_get_status(handle, &status), 0) << "a busy engine asks for the pause between polls";
    EXPECT_EQ(status.state, OCR_STATE_BUSY) << "a full page takes seconds";
    EXPECT_TRUE(ThreadNamed("kvxocr"));

    EXPECT_EQ(engine.icr_cancel(handle), 0);
    // The cancelled state shows at the very next status call, without waiting for the thread.
    ASSERT_EQ(engine.icr_get_status(handle, &status), 0);
    EXPECT_EQ(status.state, OCR_STATE_CANCELLED);
    // The state stays until the next image, whatever the thread does meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(engine.icr_get_status(handle, &status), 0);
    EXPECT_EQ(status.state, OCR_STATE_CANCELLED);

    engine.icr_free_token(handle, input);
    engine.icr_free_token(handle, output);
    engine.icr_end_document(handle);
    EXPECT_EQ(engine.icr_destroy(handle), 0);
    // The thread runs code of the plug-in, so it must have ended before `engine` goes out of scope
    // and closes the library.
    EXPECT_FALSE(ThreadNamed("kvxocr")) << "destroy joins the recognising thread";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The opening tag is there from the start of the document, before any page is recognised.
    EXPECT_EQ(file.readAll(), "[a;\"XDOC\"]") << "no line of the cancelled page is kept";
}

TEST(OcrEnginePlugin, ACancelAfterThePageIsDoneTakesItsLinesBack)
{
    // The cancel may come after the thread wrote the page and before the module saw it done: the connection then
    // reports the page cancelled, so its lines must not stay in the file. The pages before it stay.
    const CEnginePlugin engine;
    ASSERT_TRUE(engine.IsComplete());
    // Both kinds are tried because they separate their pages differently: by zone numbers in the
    // tagged file and by a form feed in plain text.
    for (const int32_t kind : {OCR_OUTPUT_RESULT, OCR_OUTPUT_PLAIN_TEXT}) {
        SCOPED_TRACE(kind);
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"late.out"_qs);
        int32_t input = -1;
        int32_t output = -1;
        const int32_t handle = OpenDocument(engine, kind, path, &input, &output);
        ASSERT_GT(handle, 0);
        // Opens the file anew at each call, so it shows what has been written so far while the
        // document is still open. The word for a failure keeps a file that cannot be opened from
        // passing as an empty one.
        const auto contents = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        };
        ASSERT_TRUE(StartPage(engine, handle, input, output, InvoicePage(), 1, {}));
        ASSERT_EQ(WaitWhileBusy(engine, handle).state, OCR_STATE_READY);
        const QByteArray firstPage = contents();

        ASSERT_TRUE(StartPage(engine, handle, input, output, InvoicePage(), 2, {}));
        ASSERT_EQ(WaitWhileBusy(engine, handle).state, OCR_STATE_READY);
        // Makes sure that the second page has reached the file; otherwise the cancel would have
        // nothing to take back and the checks below would prove nothing.
        ASSERT_GT(contents().size(), firstPage.size());
        EXPECT_EQ(engine.icr_cancel(handle), 0);
        IcrStatusRecord status{};
        ASSERT_EQ(engine.icr_get_status(handle, &status), 0);
        EXPECT_EQ(status.state, OCR_STATE_CANCELLED);
        EXPECT_EQ(contents(), firstPage) << "the cancelled page's lines are gone";
        EXPECT_EQ(engine.icr_cancel(handle), 0);
        EXPECT_EQ(contents(), firstPage) << "a second cancel takes no page before it";

        // The next page follows the first as if the cancelled one had never been.
        ASSERT_TRUE(StartPage(engine, handle, input, output, InvoicePage(), 3, {}));
        ASSERT_EQ(WaitWhileBusy(engine, handle).state, OCR_STATE_READY);
        const QByteArray after = contents();
        EXPECT_TRUE(after.startsWith(firstPage));
        if (kind == OCR_OUTPUT_PLAIN_TEXT) {
            // A single form feed: the one that came with the cancelled page must have gone with
            // it.
            EXPECT_EQ(after, firstPage + '\f' + firstPage);
        } else {
            // The zone follows the number given to the page, here 3, and not the count of pages
            // that were kept.
            EXPECT_THAT(after.toStdString(), HasSubstr("[p;3000]"));
            EXPECT_THAT(after.toStdString(), Not(HasSubstr("[p;2000]")));
        }
        engine.icr_free_token(handle, input);
        engine.icr_free_token(handle, output);
        engine.icr_end_document(handle);
        engine.icr_destroy(handle);
    }
}

TEST(OcrEnginePlugin, FailsToLoadEnglishFromAnEmptyDataFolder)
{
    const CEnginePlugin engine;
    ASSERT_TRUE(engine.IsComplete());
    const QTemporaryDir empty;
    const QByteArray previous = qgetenv("TESSDATA_PREFIX");
    // A variable that is unset and one that is empty both read as an empty array, so this has to
    // be asked separately to restore the right one.
    const bool hadPrevious = qEnvironmentVariableIsSet("TESSDATA_PREFIX");
    // Tesseract looks for its language data in the folder named by this variable. It is set before
    // the engine is initialised, and it holds for the whole process, so the test puts the earlier
    // value back at the end.
    qputenv("TESSDATA_PREFIX", QFile::encodeName(empty.path() + u'/'));
    const IcrInitRecord init{};
    const int32_t handle = engine.icr_initialize(&init);
    EXPECT_GT(handle, 0);
    EXPECT_LT(engine.icr_load_language(handle, OCR_LANGUAGE_ENGLISH), 0);
    const int32_t error = engine.icr_get_errno(handle);
    EXPECT_NE(error, 0);
    EXPECT_NE(error, OCR_ERRNO_CANCELLED);
    EXPECT_NE(error, OCR_ERRNO_NOT_RUNNING);
    // An engine that could not load its language must still be destroyed properly.
    EXPECT_EQ(engine.icr_destroy(handle), 0);
    if (hadPrevious)
        qputenv("TESSDATA_PREFIX", previous);
    else
        qunsetenv("TESSDATA_PREFIX");
}

TEST(OcrEnginePlugin, RefusesWhatItCannotDo)
{
    const CEnginePlugin engine;
    ASSERT_TRUE(engine.IsComplete());
    const QTemporaryDir folder;
    int32_t input = -1;
    int32_t output = -1;
    const int32_t handle = OpenDocument(engine, OCR_OUTPUT_RESULT, folder.filePath(u"out.xdc"_qs), &input, &output);
    ASSERT_GT(handle, 0);
    // A width of 100 needs 13 bytes a row, padded to 16, so the 10 rows make 160 bytes.
    const IcrImageDefaults defaults{0, 0, 200, 200, 100, 10, 16, 10, 1, 1, OCR_ROWS_BOTTOM_UP};
    IcrImageDefaults eightBits = defaults;
    eightBits.bitsPerSample = 8;
    IcrImageDefaults narrowRows = defaults;
    // 12 bytes hold 96 pixels, 4 fewer than the width.
    narrowRows.bytesPerRow = 12;
    // One byte more than the image has, so the call that passes a length of 161 still stays within
    // the buffer.
    const std::vector<unsigned char> bits(16 * 10 + 1, 0xFF);
    IcrStatusRecord status{};

    // The calls run from top to bottom while the array is filled; the loop afterwards only
    // compares their results. Their order matters, since each call meets the engine as the ones
    // before left it: no image has been read when data is handed over or recognition is asked for.
    const struct {
        const char* call;
        int32_t result;
    } refusals[] = {
        {"an unknown handle", engine.icr_set_value(handle + 1, OCR_VALUE_NOTIFY, 16)},
        {"another language", engine.icr_load_language(handle, OCR_LANGUAGE_SECOND)},
        {"output kind 7", engine.icr_start_document(handle, 7, "")},
        {"an output in a missing folder",
         engine.icr_make_io_token(handle, OCR_TOKEN_OUTPUT_FILE,
                                  QFile::encodeName(folder.filePath(u"missing/out.xdc"_qs)).constData())},
        {"a token of no kind", engine.icr_make_io_token(handle, 3, "")},
        {"eight bits a pixel", engine.icr_image_dflts(handle, &eightBits)},
        {"rows narrower than the width", engine.icr_image_dflts(handle, &narrowRows)},
        {"data before an image is read", engine.icr_set_data(handle, input, bits.data(), 160)},
        {"the output as image source", engine.icr_image_source(handle, OCR_IMAGE_MEMORY, output, 100)},
        {"a file image source", engine.icr_image_source(handle, 1, input, 100)},
        {"recognising with no image", engine.icr_recognize(handle)},
        {"an unknown polygon", engine.icr_set_region(handle, OCR_REGION_TYPE, 0, 0, 99)},
        {"a status of an unknown handle", engine.icr_get_status(handle + 1, &status)},
        {"cancelling an unknown handle", engine.icr_cancel(handle + 1)},
        {"destroying an unknown handle", engine.icr_destroy(handle + 1)},
    };
    for (const auto& refusal : refusals) {
        EXPECT_EQ(refusal.result, -1) << refusal.call;
    }
    // The refusals leave an error that can still be read from the valid handle afterwards.
    const int32_t error = engine.icr_get_errno(handle);
    EXPECT_GT(error, 0);
    EXPECT_NE(error, OCR_ERRNO_CANCELLED);

    // The image's length must be the rows' bytes times the height of the last defaults.
    ASSERT_EQ(engine.icr_image_dflts(handle, &defaults), 0);
    ASSERT_EQ(engine.icr_image_source(handle, OCR_IMAGE_MEMORY, input, 100), 0);
    ASSERT_EQ(engine.icr_read_image(handle, 0, 1), 0);
    // The refused length must not use up the image that is being read: the right length is
    // accepted straight after it.
    EXPECT_EQ(engine.icr_set_data(handle, input, bits.data(), 161), -1);
    EXPECT_EQ(engine.icr_set_data(handle, input, bits.data(), 160), 0);
    // Regions come off the list one by one until none is left.
    EXPECT_EQ(engine.icr_make_pgon(handle, 0, 0, 10, 10), 1);
    // Polygons are numbered from 1 in the order they are made, and the calls below put them on the
    // list by these numbers.
    EXPECT_EQ(engine.icr_make_pgon(handle, 5, 5, 10, 10), 2);
    EXPECT_EQ(engine.icr_set_region(handle, OCR_REGION_TYPE, 0, 0, 1), 0);
    EXPECT_EQ(engine.icr_set_region(handle, OCR_REGION_TYPE, 0, 0, 2), 0);
    EXPECT_EQ(engine.icr_clear_region(handle, OCR_REGION_INDEX), 0);
    EXPECT_EQ(engine.icr_clear_region(handle, OCR_REGION_INDEX), 0);
    // The 1 means that the list is empty, which is what ends the clearing loop in StartPage.
    EXPECT_EQ(engine.icr_clear_region(handle, OCR_REGION_INDEX), 1);
    EXPECT_EQ(engine.icr_make_pgon(handle + 1, 0, 0, 10, 10), 0) << "a polygon's failure is 0";
    EXPECT_EQ(engine.icr_destroy(handle), 0);
    EXPECT_EQ(engine.icr_initialize(nullptr), -1);
}

TEST(OcrEnginePlugin, ReportsAnOutputThatCannotBeWrittenAsAFailure)
{
    const CEnginePlugin engine;
    ASSERT_TRUE(engine.IsComplete());
    // Plain text has no first tag, so the full device takes the token and refuses the page.
    int32_t input = -1;
    int32_t output = -1;
    // On Linux this device opens like a file, but each write to it fails as on a full disk.
    const int32_t handle = OpenDocument(engine, OCR_OUTPUT_PLAIN_TEXT, u"/dev/full"_qs, &input, &output);
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(StartPage(engine, handle, input, output, InvoicePage(), 1, {}));
    const IcrStatusRecord status = WaitWhileBusy(engine, handle);
    // The engine has to leave the busy state when writing fails, or the wait would run to its
    // deadline.
    EXPECT_EQ(status.state, OCR_STATE_ATTENTION);
    EXPECT_EQ(status.subCode, OCR_SUB_ERROR);
    const int32_t error = engine.icr_get_errno(handle);
    EXPECT_GT(error, 0);
    EXPECT_NE(error, OCR_ERRNO_CANCELLED);
    EXPECT_NE(error, OCR_ERRNO_NOT_RUNNING);
    // Saving the style ends in state 1 all the same, or the module would poll for ever.
    const int32_t style = engine.icr_make_io_token(handle, OCR_TOKEN_OUTPUT_FILE, "/proc/no-style.@fa");
    engine.icr_save_style(handle, style);
    IcrStatusRecord after{};
    ASSERT_EQ(engine.icr_get_status(handle, &after), 0);
    EXPECT_EQ(after.state, OCR_STATE_READY);
    EXPECT_EQ(engine.icr_destroy(handle), 0);
}

TEST(OcrEnginePlugin, WritesTheStyleFileEmpty)
{
    const CEnginePlugin engine;
    ASSERT_TRUE(engine.IsComplete());
    const QTemporaryDir folder;
    int32_t input = -1;
    int32_t output = -1;
    const int32_t handle =
        OpenDocument(engine, OCR_OUTPUT_RESULT_FOR_CONVERTER, folder.filePath(u"text.@dc"_qs), &input, &output);
    ASSERT_GT(handle, 0);
    const QString stylePath = folder.filePath(u"text.@fa"_qs);
    // The style goes through a second output token, made while the document's own output is still
    // open.
    const int32_t style =
        engine.icr_make_io_token(handle, OCR_TOKEN_OUTPUT_FILE, QFile::encodeName(stylePath).constData());
    ASSERT_GT(style, 0);
    EXPECT_EQ(engine.icr_save_style(handle, style), 0);
    IcrStatusRecord status{};
    ASSERT_EQ(engine.icr_get_status(handle, &status), 0);
    EXPECT_EQ(status.state, OCR_STATE_READY);
    EXPECT_EQ(engine.icr_free_token(handle, style), 0);
    // The engine is destroyed with the document not ended and its two tokens not freed; both files
    // must be in order all the same.
    EXPECT_EQ(engine.icr_destroy(handle), 0);
    EXPECT_TRUE(QFile::exists(stylePath));
    EXPECT_EQ(QFileInfo(stylePath).size(), 0);
    QFile result(folder.filePath(u"text.@dc"_qs));
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), "[a;\"XDOC\"]") << "a result with no page still loads";
}

TEST(OcrEnginePlugin, RecognisesAgainAfterTheLibraryIsReloaded)
{
    // Each round has its own plug-in object, whose destructor closes the library before the next
    // round opens it again. Recognition in the second round must not depend on anything left by
    // the first.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        const CEnginePlugin engine;
        ASSERT_TRUE(engine.IsComplete());
        // The region encloses only the row of three columns, so a single line is expected, also in
        // plain text.
        const RunResult run = Recognise(engine, InvoicePage(), {OCR_OUTPUT_PLAIN_TEXT, {{150, 352, 1400, 55}}, 1});
        ASSERT_TRUE(run.recognised);
        EXPECT_EQ(run.output, "Paper A4\t10\t4.50\r\n");
    }
}

} // namespace
} // namespace kvx::test
