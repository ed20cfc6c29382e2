#include "ocr/engine/IcrBinding.h"
#include "ocr/engine/OcrEngine.h"
#include "tests/ocr/OcrPages.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <algorithm>

namespace kvx::test {
namespace {

using ::testing::ElementsAre;

struct ResultLine {
    int left;
    int top;
    QString text;
};

/// The lines of a result file's zones, with their left edges and tops, in the order they stand.
std::vector<ResultLine> ResultLines(const QByteArray& file)
{
    static const QRegularExpression line(R"(\[s;0;-?(\d+);(\d+);(\d+)\](.*?)\[y;)",
                                         QRegularExpression::DotMatchesEverythingOption);
    std::vector<ResultLine> lines;
    for (const QRegularExpressionMatch& match : line.globalMatch(QString::fromLatin1(file)))
        lines.push_back({match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4)});
    return lines;
}

/// Opens a connection for `owner` with the options that the job gives it, and starts a document.
void Start(COcrEngine& engine, QWidget* owner, std::int32_t kind)
{
    engine.SetOwner(owner);
    ASSERT_TRUE(engine.Open());
    engine.SetOptions(kind, OCR_LANGUAGE_ENGLISH, u'~');
    ASSERT_TRUE(engine.StartMemoryDocument());
}

TEST(OcrConnection, APageGoesThroughWithItsNoticesInOrder)
{
    CNoticeWindow owner;
    COcrEngine engine;
    Start(engine, &owner, OCR_OUTPUT_RESULT);
    // 2 and 3 are posted, the others sent. 3 is posted when the image is read, before the sent 1: it has not arrived
    // when 1 does, and comes in the wait that follows.
    std::vector<int> atStart;
    owner.onNotice = [&](const CNoticeWindow::Notice& notice) {
        if (notice.code == OcrEngineNotice::RecognitionStarted)
            atStart = owner.Codes();
    };
    EXPECT_TRUE(engine.RecognizeDib(InvoicePage()));
    EXPECT_THAT(atStart, ElementsAre(2, 1));
    // The sent ones are all there when the call returns, before anything posted is handed over.
    const std::vector<int> atReturn = owner.Codes();
    ASSERT_FALSE(atReturn.empty());
    EXPECT_EQ(atReturn.back(), 5);
    EXPECT_GE(std::count(atReturn.begin(), atReturn.end(), 4), 1);
    EXPECT_EQ(engine.GetStatus(), OcrStatus::Completed);
    EXPECT_TRUE(engine.Finish());
    DeliverPosted();
    EXPECT_EQ(owner.Codes(), atReturn) << "nothing posted after the page was recognised";

    const std::vector<int> codes = owner.Codes();
    ASSERT_GE(codes.size(), 4U);
    EXPECT_THAT(std::vector<int>(codes.begin(), codes.begin() + 3), ElementsAre(2, 1, 3));
    EXPECT_EQ(codes.back(), 5);
    int percent = 0;
    for (std::size_t i = 3; i + 1 < codes.size(); ++i) {
        ASSERT_EQ(codes[i], 4) << i;
        EXPECT_GE(owner.notices[i].value, percent) << "progress fell back";
        percent = owner.notices[i].value;
    }
    EXPECT_LE(percent, 100);

    QString path;
    ASSERT_TRUE(engine.GetOutputPath(path));
    EXPECT_TRUE(path.endsWith(".xdc")) << path.toStdString();
    const QByteArray file = ReadTextFile(path);
    EXPECT_TRUE(file.startsWith("[a;\"XDOC\"]")) << file.left(40).toStdString();
    // A "[" of the text cannot open a tag.
    EXPECT_TRUE(file.contains("[[\nnet]")) << file.toStdString();
    EXPECT_TRUE(file.contains("caf\xE9")) << "not in Windows-1252: " << file.toStdString();

    const std::vector<ResultLine> lines = ResultLines(file);
    std::vector<QString> texts;
    for (const ResultLine& line : lines)
        if (!line.text.isEmpty())
            texts.push_back(line.text);
    ASSERT_EQ(texts.size(), 3U) << file.toStdString();
    EXPECT_TRUE(texts[0].startsWith("Invoice 4711 [[\nnet]")) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains("Please pay the caf")) << texts[1].toStdString();
    EXPECT_EQ(texts[2], "Paper A4\t10\t4.50");
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_GT(lines[i].top, lines[i - 1].top) << "tops in order and unique";
    // The zone ends with an empty line at the bottom of its last one, so that it can be clicked.
    EXPECT_TRUE(lines.back().text.isEmpty());
}

TEST(OcrConnection, TheLibraryIsReleasedWithTheLastConnectionAndLoadedAgain)
{
    // Released means the module lets go of the library and looks every entry up again in the next load. The engine
    // is linked so that the process keeps its code mapped (Tesseract's libraries cannot be unloaded cleanly): a
    // second run proves the lookup and the engine's state are fresh, not that the file was read again.
    for (int run = 0; run < 2; ++run) {
        {
            COcrEngine engine;
            Start(engine, nullptr, OCR_OUTPUT_PLAIN_TEXT);
            EXPECT_TRUE(IsIcrLibraryLoaded()) << run;
            EXPECT_TRUE(engine.RecognizeDib(InvoicePage())) << run;
            engine.Finish();
            QString path;
            ASSERT_TRUE(engine.GetOutputPath(path));
            EXPECT_TRUE(ReadTextFile(path).contains("Invoice 4711")) << run;
            engine.Close();
        }
        EXPECT_FALSE(IsIcrLibraryLoaded()) << "released with the last connection, run " << run;
    }

    // A job keeps its connection after its run; another connection's end must not take the engine from under it.
    COcrEngine kept;
    Start(kept, nullptr, OCR_OUTPUT_PLAIN_TEXT);
    {
        COcrEngine other;
        ASSERT_TRUE(other.Open());
    }
    EXPECT_TRUE(IsIcrLibraryLoaded());
    EXPECT_TRUE(kept.RecognizeDib(InvoicePage()));
    EXPECT_EQ(kept.GetStatus(), OcrStatus::Completed);
}

/// The texts of each zone of a result file, by the zone's number, in the order they stand.
std::vector<std::pair<int, QStringList>> ResultZones(const QByteArray& file)
{
    static const QRegularExpression zone(R"(\[p;(\d+)\])");
    std::vector<std::pair<int, QStringList>> zones;
    const QString text = QString::fromLatin1(file);
    const auto matches = zone.globalMatch(text);
    std::vector<QRegularExpressionMatch> starts;
    for (const QRegularExpressionMatch& match : matches)
        starts.push_back(match);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1].capturedStart() : text.size();
        QStringList texts;
        for (const ResultLine& line :
             ResultLines(text.mid(starts[i].capturedStart(), end - starts[i].capturedStart()).toLatin1()))
            if (!line.text.isEmpty())
                texts += line.text;
        zones.emplace_back(starts[i].captured(1).toInt(), texts);
    }
    return zones;
}

TEST(OcrConnection, RegionsAreRecognisedEachInItsOwnZoneInTheirOrder)
{
    const CRect second = InvoiceLine(1);
    const CRect pastTheEdge{-50, second.top, -50 + second.Width(), second.bottom};
    struct Case {
        const char* name;
        std::vector<CRect> regions;
        std::vector<std::pair<int, QStringList>> zones;
    };
    const QString please = u"Please pay the caf\u00E9 by Friday."_qs;
    for (const Case& c : {
             Case{"the second line", {second}, {{1000, {}}, {1001, {please}}}},
             Case{"past the left edge", {pastTheEdge}, {{1000, {}}, {1001, {please}}}},
             // An empty region is skipped.
             Case{"outside the page", {{1800, 0, 1900, 100}}, {{1000, {}}}},
             Case{"the lower first",
                  {InvoiceLine(2), InvoiceLine(0)},
                  {{1000, {}}, {1001, {"Paper A4\t10\t4.50"}}, {1002, {"Invoice 4711 [[\nnet] due Friday"}}}},
         }) {
        std::vector<COcrZone> zones;
        for (const CRect& rect : c.regions)
            zones.emplace_back(rect, 1, COcrZone::JobValue, COcrZone::GeneralType);
        COcrEngine engine;
        Start(engine, nullptr, OCR_OUTPUT_RESULT);
        engine.SetRegions(&zones);
        EXPECT_TRUE(engine.RecognizeDib(InvoicePage())) << c.name;
        engine.Finish();
        QString path;
        ASSERT_TRUE(engine.GetOutputPath(path));
        EXPECT_EQ(ResultZones(ReadTextFile(path)), c.zones) << c.name << "\n" << ReadTextFile(path).toStdString();
    }
}

/// The names of this process's threads.
QStringList ThreadNames()
{
    QStringList names;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        names += QString::fromLatin1(ReadTextFile("/proc/self/task/" + task + "/comm")).trimmed();
    return names;
}

TEST(OcrConnection, EscapeCancelsALongPageAndClosingEndsTheEnginesThread)
{
    CNoticeWindow owner;
    owner.onNotice = [&owner, pressed = false](const CNoticeWindow::Notice& notice) mutable {
        if (notice.code == OcrEngineNotice::Progress && !pressed) {
            pressed = true;
            QCoreApplication::postEvent(&owner, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
    };
    COcrEngine engine;
    Start(engine, &owner, OCR_OUTPUT_PLAIN_TEXT);
    EXPECT_FALSE(engine.RecognizeDib(LongPage()));
    EXPECT_TRUE(ThreadNames().contains("kvxocr")) << ThreadNames().join(' ').toStdString();
    EXPECT_EQ(engine.GetStatus(), OcrStatus::Cancelled);
    engine.Finish();
    DeliverPosted();
    EXPECT_EQ(owner.Count(OcrEngineNotice::Cancelled), 2);
    EXPECT_EQ(owner.Count(OcrEngineNotice::PageRecognised), 0);
    QString path;
    ASSERT_TRUE(engine.GetOutputPath(path));
    EXPECT_FALSE(ReadTextFile(path).contains("long page")) << ReadTextFile(path).toStdString();

    engine.Close();
    EXPECT_FALSE(ThreadNames().contains("kvxocr")) << ThreadNames().join(' ').toStdString();
}

} // namespace
} // namespace kvx::test
