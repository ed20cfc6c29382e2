#include "annot/shapes/Box.h"
#include "annot/shapes/Ellipse.h"
#include "annot/shapes/Line.h"
#include "annot/text/TextBox.h"
#include "cover/CoverData.h"
#include "cover/FillerDoc.h"
#include "cover/FillerFrame.h"
#include "doc/BaseDoc.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "doc/pages/CoverObjects.h"
#include "doc/pages/FillerPage.h"
#include "ocr/frame/OcrEditView.h"
#include "ocr/frame/OcrFrame.h"
#include "pagefile/PageFileFactory.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "platform/docview/Application.h"
#include "platform/files/Paths.h"
#include "platform/files/RuntimeLibrary.h"
#include "platform/window/CommandAction.h"
#include "platform/window/Messaging.h"
#include "print/PrintPreview.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/cover/CoverFiles.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Dictionaries.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/ModuleHost.h"
#include "tests/support/PrintServer.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/TestFiles.h"
#include "view/frames/ButtonScrollBar.h"
#include "view/frames/DLLScrollBar.h"
#include "view/frames/ViewFrame.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <kvxview/Cover.h>
#include <kvxview/Designer.h>
#include <kvxview/GlobalMemory.h>
#include <kvxview/Viewer.h>
#include <kvxview/engines/OcrEngine.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Random use of the module as a host opens it: the viewer with its recognition and print preview, the cover designer
// and the filler; commands, mouse gestures, keys and answers to whatever dialog comes up, Page Setup and Print to a
// queue of the tests' own server included, chosen by a seeded generator. The recognition engine is whichever the
// program's folder holds: the real one, or the scripted one in the copy that CMake links for it.
//
// After each step the files on disk must still be whole: faxes with all their pages, covers and fill data files that
// read to their end, and no draft of a save left beside them. A document that says it is unmodified must show what its
// file holds, a data file that the filler wrote must hold what its fields held, and the fax rasterised from it must
// read. At the end every job handed to the queue must have printed.
//
// KVX_RANDOM_SEED replays one seed instead of the fixed set, KVX_RANDOM_STEPS sets the steps of each, and
// KVX_RANDOM_HANG_SECONDS how long one step may take before the run is called hung. KVX_RANDOM_VERBOSE=1 lists the
// steps of a run that passes too.
namespace kvx::test {
namespace {

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// The queue that Print and Page Setup find as the default.
constexpr const char* Queue = "random";

std::vector<unsigned> Seeds()
{
    if (const int seed = EnvironmentNumber("KVX_RANDOM_SEED", -1); seed >= 0)
        return {static_cast<unsigned>(seed)};
    return {1, 2, 8};
}

QString WithoutMnemonic(const QString& text)
{
    return text.section(u'\t', 0, 0).remove(u'&');
}

class StepLog;
/// The log of the running seed, for a sanitizer's report.
[[maybe_unused]] StepLog* currentLog = nullptr;

/// What the steps so far were, and the alarm for a step that never ends.
class StepLog {
public:
    StepLog(unsigned seed, int hangSeconds) : m_seed(seed), m_hangSeconds(hangSeconds), m_watch([this] { Watch(); }) {}

    ~StepLog()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_watch.join();
    }

    StepLog(const StepLog&) = delete;
    StepLog& operator=(const StepLog&) = delete;

    void Begin(int step)
    {
        const std::scoped_lock lock(m_mutex);
        m_step = step;
        m_started = Clock::now();
        m_lines.push_back(std::to_string(step) + ':');
    }

    /// Adds to the current step's line.
    void Note(const QString& what)
    {
        const std::scoped_lock lock(m_mutex);
        if (m_lines.empty())
            m_lines.emplace_back();
        m_lines.back() += ' ' + what.toStdString();
    }

    [[nodiscard]] std::string Replay() const
    {
        const std::scoped_lock lock(m_mutex);
        return ReplayLocked();
    }

private:
    using Clock = std::chrono::steady_clock;

    /// For a program that is about to die, perhaps with the lock held.
    [[nodiscard]] std::string ReplayUnlocked() const { return ReplayLocked(); }

    [[nodiscard]] std::string ReplayLocked() const
    {
        std::string text = "Seed " + std::to_string(m_seed) + ", step " + std::to_string(m_step) +
                           ". Replay with KVX_RANDOM_SEED=" + std::to_string(m_seed) +
                           " KVX_RANDOM_STEPS=" + std::to_string(m_step + 1) + " random_tests. The steps:\n";
        for (const std::string& line : m_lines)
            text += "  " + line + '\n';
        return text;
    }

    void Watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            m_wake.wait_for(lock, std::chrono::seconds(1));
            if (!m_done && m_step >= 0 && Clock::now() - m_started > std::chrono::seconds(m_hangSeconds)) {
                std::fprintf(stderr, "Hung: a step has taken longer than %d s. %s", m_hangSeconds,
                             ReplayLocked().c_str());
                // Where each thread stands tells why, where a debugger is at hand; the abort's report shows only this
                // thread.
                const std::string stacks =
                    "gdb -batch -nx -p " + std::to_string(::getpid()) + " -ex 'thread apply all bt 40' >&2 2>/dev/null";
                std::fflush(stderr);
                [[maybe_unused]] const int shown = std::system(stacks.c_str());
                std::abort();
            }
        }
    }

    unsigned m_seed;
    int m_hangSeconds;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::string> m_lines;
    int m_step = -1;
    Clock::time_point m_started;
    bool m_done = false;
    std::thread m_watch;
};

/// A fax page of what the file reader makes of it.
struct StoredPage {
    PagePixels pixels;
    Bytes records;
};

/// Reads every page of the file with the page file classes; fails the test at the first that is not whole.
std::vector<StoredPage> ReadStoredPages(FileKind kind, const QString& path, IAnnotDocument* document)
{
    std::vector<StoredPage> pages;
    const std::unique_ptr<FXFile> file = MakePageFile(kind, path);
    if (!file) {
        QFile bytes(path);
        const QByteArray start = bytes.open(QIODevice::ReadOnly) ? bytes.read(16) : QByteArray();
        ADD_FAILURE() << qPrintable(path) << " cannot be read: " << bytes.size() << " bytes, starting "
                      << start.toHex(' ').toStdString();
        return pages;
    }
    const int count = file->GetPageCount();
    for (int index = 0; index < count; ++index) {
        file->SetCurrentPage(index);
        CBlockList pool;
        CDLImageList image;
        CodingMode coding = CodingMode::Group3;
        const PageResult loaded = file->LoadPage(pool, image, coding);
        if (loaded != PageResult::Ok) {
            ADD_FAILURE() << "Page " << index + 1 << " of " << qPrintable(path) << " does not decode: result "
                          << static_cast<int>(loaded);
            return pages;
        }
        CAnnotList objects(document);
        {
            const ScopedOpen open(*file);
            if (!open || !file->ReadPageHeader() || (file->HasAnnotations() && !objects.LoadRecords(*file))) {
                ADD_FAILURE() << "The objects of page " << index + 1 << " of " << qPrintable(path) << " cannot be read";
                return pages;
            }
        }
        objects.UpdateOleItemExtents();
        pages.push_back({PagePixels::Of(image), RecordsOf(objects)});
    }
    return pages;
}

/// Like ==, but says where the records part.
testing::AssertionResult SameRecords(const Bytes& shown, const Bytes& stored)
{
    if (shown == stored)
        return testing::AssertionSuccess();
    const auto [shownAt, storedAt] = std::ranges::mismatch(shown, stored);
    const auto at = shownAt - shown.begin();
    const auto around = [at](const Bytes& bytes) {
        std::string text;
        for (auto index = std::max<std::ptrdiff_t>(at - 8, 0);
             index < std::min<std::ptrdiff_t>(at + 24, static_cast<std::ptrdiff_t>(bytes.size())); ++index)
            text += QString::asprintf(" %02X", bytes[static_cast<std::size_t>(index)]).toStdString();
        return text;
    };
    return testing::AssertionFailure() << shown.size() << " bytes of records shown, " << stored.size()
                                       << " stored, first unlike at byte " << at << "; shown" << around(shown)
                                       << ", stored" << around(stored);
}

/// The records of the objects as they come out of a file of theirs beside `pagePath`: each kind of object takes only
/// the codes that apply to it, and pictures are found from the page's folder.
Bytes AsRead(const CAnnotList& objects, const QString& pagePath, IAnnotDocument* document)
{
    const QString path = QFileInfo(pagePath).dir().filePath(".objects.fxs");
    WriteFax(path,
             {FaxPage{.pixels = PagePixels(64, 8), .recordCount = objects.GetCount(), .records = RecordsOf(objects)}});
    const std::vector<StoredPage> pages = ReadStoredPages(FileKind::Native, path, document);
    QFile::remove(path);
    return pages.empty() ? Bytes() : pages.front().records;
}

CPoint Device(const QWidget& widget, QPoint logical)
{
    const QPointF scaled = QPointF(logical) * widget.devicePixelRatio();
    return {static_cast<int>(scaled.x()), static_cast<int>(scaled.y())};
}

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new ModuleHost);

/// ViewFax with a block that the host frees afterwards.
void View(const QString& path)
{
    const QByteArray bytes = path.toLocal8Bit();
    const HGLOBAL block = KvxGlobalAlloc(static_cast<std::size_t>(bytes.size()) + 1);
    std::memcpy(KvxGlobalLock(block), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    KvxGlobalUnlock(block);
    ViewFax(block);
    KvxGlobalFree(block);
}

CMutantDocTemplate& Viewer()
{
    return *GetViewTemplatePtr();
}

class RandomUse : public testing::TestWithParam<unsigned> {
protected:
    RandomUse() : m_random(GetParam()), m_log(GetParam(), EnvironmentNumber("KVX_RANDOM_HANG_SECONDS", 120)) {}

    void SetUp() override
    {
        // Whatever a dialog is given as a relative name lands in the scratch folder.
        m_oldFolder = QDir::currentPath();
        QDir::setCurrent(ScratchPath());
        (void)UseProgramDirectoryWithDictionaries();
        ASSERT_TRUE(PrintServer::Get().AddQueue(Queue));
        ASSERT_TRUE(PrintServer::Get().SetDefault(Queue));
        MakeFiles();
        AnswerUnannounced([this](QWidget& window) { AnswerWindow(window); });
    }

    void TearDown() override
    {
        // The viewer goes, and its changes with it, so that the next seed starts afresh.
        m_closing = true;
        // A close during the designer's Print Preview ends the preview alone, as the user's close box does. The
        // viewer's exit check closes the viewer in whatever state it was left.
        if (CFrameWnd* designer = Designer(); Usable(designer) && designer->findChild<CPrintPreviewView*>())
            (void)SendMessage(designer, WM_CLOSE);
        EXPECT_TRUE(ViewFaxCheckExit()) << WindowState(Frame());
        EXPECT_TRUE(DesignCoverCheckExit());
        AnswerUnannounced({});
        PrintServer& server = PrintServer::Get();
        EXPECT_TRUE(server.WaitForJobs(Queue, server.JobCount(Queue))) << "A print job has not printed";
        QDir::setCurrent(m_oldFolder);
        if (HasFailure() || EnvironmentNumber("KVX_RANDOM_VERBOSE", 0) != 0)
            std::cout << m_log.Replay();
    }

    /// What a frame that would not close was doing.
    static std::string WindowState(const CFrameWnd* frame)
    {
        if (!frame)
            return "no frame";
        const CView* view = frame->GetActiveView();
        const auto* recognising = dynamic_cast<const COcrFrame*>(frame);
        return QString("the frame is %1, %2, showing %3%4%5%6")
            .arg(frame->isVisible() ? "visible" : "hidden")
            .arg(frame->isEnabled() ? "enabled" : "disabled")
            .arg(view ? view->metaObject()->className() : "no view")
            .arg(frame->IsInPreviewMode() ? ", in print preview" : "")
            .arg(recognising && recognising->IsJobBusy() ? ", recognising" : "")
            .arg(recognising ? QString(", in mode %1").arg(static_cast<int>(recognising->GetMode())) : QString())
            .toStdString();
    }

    void Run(int steps)
    {
        const auto start = std::chrono::steady_clock::now();
        m_steps = steps;
        for (; m_step < m_steps && !HasFailure(); ++m_step) {
            m_log.Begin(m_step);
            DoStep();
            Check();
        }
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        std::cout << "Seed " << GetParam() << ": " << m_step << " steps in " << taken.count() << " s, with the engine "
                  << qPrintable(QFileInfo(ModuleFolder() + OCR_ENGINE_LIBRARY_NAME).canonicalFilePath()) << '\n';
    }

private:
    // The files

    void MakeFiles()
    {
        const auto boxes = [](int seed) {
            CAnnotList layer;
            layer.Emplace<CBox>(CRect{100 + seed * 40, 120, 500, 400}, nullptr, LineCode::Single, Border::Square,
                                Shade::Transparent);
            layer.Emplace<CEllipse>(CRect{700, 300 + seed * 30, 1100, 600}, nullptr, LineCode::Double, Border::Square,
                                    Shade::Grey);
            layer.Emplace<CLine>(CRect{200, 800, 1400, 900 + seed * 20}, nullptr);
            layer.Emplace<CTextBox>(CRect{300, 1000, 1200, 1300}, nullptr);
            FaxPage page{.pixels = PagePixels::Sample(seed, 1728, 1100)};
            page.recordCount = layer.GetCount();
            page.records = RecordsOf(layer);
            return page;
        };
        FaxPage standard{.pixels = PagePixels::Sample(7, 1728, 600), .fine = false};
        FaxPage group4{.pixels = PagePixels::Sample(8, 1728, 900), .coding = CodingMode::Group4};
        Track(WriteFax("annotated.fxs", {boxes(0), standard, boxes(1), group4}));
        Track(WriteFax("plain.fxs", {FaxPage{.pixels = PagePixels::Sample(3, 1728, 800)}, boxes(2)}));
        Track(WriteFile("sample.fxs", ReadFile(SourcePath("samples/sample.fxs"))));
        WriteTextFile("note.txt", "Dear Sir,\r\nthe fax is attached.\r\n");
        PagePixels::Sample(5, 300, 200).ToImage().save(ScratchPath("picture.png"));

        {
            CoverBuilder cover;
            cover.AddText({100, 100, 900, 200}, "To: @R");
            cover.AddField("Name", {100, 300, 900, 400}, "Dear Sir");
            cover.AddField("Note", {100, 500, 1500, 1200}, "Teh fax is is attached");
            cover.Save("letter.cvp");
        }
        {
            CoverBuilder cover;
            cover.AddField("Subject", {200, 200, 1200, 300});
            cover.layer.Emplace<CBox>(CRect{100, 100, 1600, 2000}, &cover.document, LineCode::Single, Border::Square,
                                      Shade::Transparent);
            cover.Save("memo.cvp");
        }
    }

    /// Every fax file the run has made or saved keeps at least the pages it had.
    void Track(const QString& path)
    {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        const FileKind kind = GetFileKind(absolute);
        if (m_pages.contains(absolute) || (kind != FileKind::NativeMultiPage && kind != FileKind::Native))
            return;
        m_pages[absolute] = static_cast<int>(ReadStoredPages(kind, absolute, nullptr).size());
    }

    /// Whether the file begins as a cover page does.
    [[nodiscard]] static bool IsCover(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && FileKindOf(AsBytes(file.read(128))) == FileKind::Cover;
    }

    [[nodiscard]] static std::vector<QString> Covers()
    {
        std::vector<QString> paths;
        for (const QString& name : QDir(ScratchPath()).entryList(QDir::Files))
            if (IsCover(ScratchPath(name)))
                paths.push_back(ScratchPath(name));
        return paths;
    }

    [[nodiscard]] std::vector<QString> FaxFiles() const
    {
        std::vector<QString> paths;
        for (const auto& [path, pages] : m_pages)
            paths.push_back(path);
        return paths;
    }

    // Chance

    int Pick(int count) { return std::uniform_int_distribution<int>(0, std::max(count, 1) - 1)(m_random); }
    bool Chance(int percent) { return Pick(100) < percent; }
    template <class Item>
    const Item& PickFrom(const std::vector<Item>& items)
    {
        return items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
    }

    /// A point of the widget in logical pixels, often near one used before, so that objects drawn get hit again.
    QPoint PointIn(const QWidget& widget)
    {
        if (widget.width() < 1 || widget.height() < 1)
            return {};
        if (!m_points.empty() && Chance(40)) {
            const QPoint near = PickFrom(m_points) + QPoint(Pick(21) - 10, Pick(21) - 10);
            return {std::clamp(near.x(), 0, widget.width() - 1), std::clamp(near.y(), 0, widget.height() - 1)};
        }
        const QPoint point(Pick(widget.width()), Pick(widget.height()));
        if (m_points.size() < 16)
            m_points.push_back(point);
        else
            m_points[static_cast<std::size_t>(Pick(16))] = point;
        return point;
    }

    Qt::KeyboardModifiers Modifiers()
    {
        static const std::vector<Qt::KeyboardModifiers> all{{}, {}, {}, Qt::ShiftModifier, Qt::ControlModifier};
        return PickFrom(all);
    }

    // The steps

    [[nodiscard]] static CViewFrame* Frame() { return dynamic_cast<CViewFrame*>(Viewer().GetFrameWnd()); }
    [[nodiscard]] static CGroup3Doc* Doc() { return dynamic_cast<CGroup3Doc*>(Viewer().GetFirstDocument()); }
    /// The files that the windows' documents come from, which their Save writes again.
    struct Held {
        std::set<QString> pages; ///< the viewer's pages
        std::set<QString> texts; ///< the recognised texts
        std::set<QString> cover; ///< the designer's cover
        void Merge(Held&& other)
        {
            pages.merge(other.pages);
            texts.merge(other.texts);
            cover.merge(other.cover);
        }
    };

    [[nodiscard]] static Held HeldFiles()
    {
        Held held;
        const auto add = [](std::set<QString>& files, const QString& path) {
            if (!path.isEmpty())
                files.insert(QFileInfo(path).absoluteFilePath());
        };
        if (const CGroup3Doc* document = Doc()) {
            for (const auto& page : document->GetPageList())
                add(held.pages, page->GetFileName());
        }
        if (CFrameWnd* frame = Frame()) {
            for (const COcrEditView* text : frame->findChildren<COcrEditView*>())
                add(held.texts, text->GetFileName());
        }
        const CFrameWnd* designer = Designer();
        if (const auto* cover = designer ? dynamic_cast<CBaseDoc*>(designer->GetActiveDocument()) : nullptr)
            add(held.cover, cover->GetPathName());
        return held;
    }

    [[nodiscard]] static CFrameWnd* Designer() { return GetCoverTemplatePtr()->GetFrameWnd(); }
    [[nodiscard]] static CFillerFrame* Filler()
    {
        return dynamic_cast<CFillerFrame*>(GetFillerTemplatePtr()->GetFrameWnd());
    }
    [[nodiscard]] static bool Usable(const CFrameWnd* frame)
    {
        return frame && !frame->IsDestroyed() && frame->isVisible();
    }

    /// While the filler runs, it alone takes input, as it does for a user.
    void DoStep()
    {
        std::vector<CFrameWnd*> frames;
        if (m_filling) {
            if (CFillerFrame* filler = Filler(); Usable(filler))
                frames.push_back(filler);
        } else {
            for (CFrameWnd* frame : {static_cast<CFrameWnd*>(Frame()), Designer()})
                if (Usable(frame))
                    frames.push_back(frame);
        }
        if (frames.empty() || (!m_filling && Chance(5))) {
            if (!m_filling)
                OpenWindow();
            return;
        }
        CFrameWnd& frame = *PickFrom(frames);
        const int kind = Pick(100);
        if (kind < 28)
            ChooseMenuCommand(frame);
        else if (kind < 42)
            PressToolbarButton(frame);
        else if (kind < 70)
            GestureOnView(frame);
        else if (kind < 78)
            ClickStrip(frame);
        else if (kind < 94)
            PressKeys(frame);
        else if (kind < 96)
            ResizeFrame(frame);
        else if (kind < 98)
            PrintPreview(frame);
        else
            DropFile(frame);
    }

    /// Print Preview is on no bar until the user puts it there; this is its button.
    void PrintPreview(CFrameWnd& frame)
    {
        m_log.Note("print preview");
        (void)frame.SendCommand(Cmd::FilePrintPreview);
        ProcessEvents();
    }

    /// A fax in the viewer, a cover in the designer, or a cover in the filler.
    void OpenWindow()
    {
        const std::vector<QString> covers = Covers();
        const int choice = Pick(5);
        if (choice < 3 || covers.empty()) {
            const QString path = PickFrom(FaxFiles());
            m_log.Note("open " + QFileInfo(path).fileName());
            View(path);
        } else if (choice == 3) {
            const QString path = Chance(20) ? QString() : PickFrom(covers);
            m_log.Note("design " + (path.isEmpty() ? QString("a new cover") : QFileInfo(path).fileName()));
            DesignCover(path.isEmpty() ? nullptr : QFile::encodeName(path).constData());
        } else {
            Fill(PickFrom(covers));
        }
    }

    /// Runs the filler over `cover`; its steps run inside its wait, as a user's input does.
    void Fill(const QString& cover)
    {
        const QString data = ScratchPath(QString("filled%1.cvr").arg(Pick(3)));
        QString input;
        if (QFile::exists(data) && Chance(50))
            input = data;
        m_log.Note("fill " + QFileInfo(cover).fileName() + " from \"" + QFileInfo(input).fileName() + "\" into " +
                   QFileInfo(data).fileName());
        // The host names the data file, which may have been a cover the user saved.
        m_covers.erase(data);
        m_filling = true;
        m_fillSteps = 1 + Pick(40);
        m_fillShown.reset();
        m_fillData = data;
        const int round = ++m_fillRound;
        QTimer::singleShot(0, [this, round] { FillSteps(round); });
        BOOL hasFieldTokens = FALSE;
        const BOOL sent =
            cover_fill(nullptr, QFile::encodeName(cover).constData(), QFile::encodeName(input).constData(),
                       QFile::encodeName(data).constData(), &hasFieldTokens, nullptr, nullptr);
        m_filling = false;
        m_log.Begin(m_step);
        m_log.Note(sent ? "filler sent" : "filler closed");
        if (!sent)
            return;
        // What the fields held when the user sent is what the data file holds.
        EXPECT_TRUE(QFile::exists(data)) << "The filler sent no data file";
        if (m_fillShown) {
            EXPECT_TRUE(*m_fillShown == ReadFile(data)) << "The data file differs from the filled fields";
        }
        ExpectWholeDataFile(data);
        m_dataFiles.insert(data);
        // The host writes the fax under a name that the viewer does not show, which it would not know had changed.
        const QString fax = ScratchPath(QString("rasterized%1.fxs").arg(Pick(3)));
        if (CGroup3Doc* shown = Doc()) {
            for (int each = 0; each < shown->GetTotalPages(); ++each)
                if (IsSameFile(shown->GetPage(each)->GetFileName(), fax))
                    return;
        }
        m_log.Note("rasterize into " + QFileInfo(fax).fileName());
        // The user may have saved the cover under the fax's name; its fax would take its place, which is refused.
        if (IsSameFile(cover, fax)) {
            const Bytes before = ReadFile(cover);
            EXPECT_FALSE(rasterize_cover(nullptr, QFile::encodeName(data).constData(),
                                         QFile::encodeName(fax).constData(), 0, nullptr))
                << "The fax took the place of its cover";
            EXPECT_TRUE(ReadFile(cover) == before) << "The cover changed when its fax was refused";
            return;
        }
        if (rasterize_cover(nullptr, QFile::encodeName(data).constData(), QFile::encodeName(fax).constData(), 0,
                            nullptr)) {
            m_replaceable.insert(fax);
            Track(fax);
        } else {
            ADD_FAILURE() << "The data file that the filler wrote does not rasterise";
        }
    }

    /// The filler's steps, then Send, Cancel or its close box. A message box that comes before the filler shows may
    /// run this first; then it waits for the filler.
    void FillSteps(int round)
    {
        while (m_filling && round == m_fillRound && !HasFailure()) {
            CFillerFrame* filler = Filler();
            if (!Usable(filler)) {
                QTimer::singleShot(10, [this, round] { FillSteps(round); });
                return;
            }
            ++m_step;
            m_log.Begin(m_step);
            if (m_fillSteps-- > 0 && m_step < m_steps) {
                DoStep();
            } else if (m_fillSteps > -3) {
                const CommandId command = Chance(60) ? Cmd::SendFax : Cmd::CancelFax;
                m_log.Note(command == Cmd::SendFax ? "send" : "cancel");
                (void)filler->SendCommand(command);
                ProcessEvents();
            } else {
                m_log.Note("close the filler");
                (void)SendMessage(filler, WM_CLOSE);
                ProcessEvents();
            }
            Check();
        }
    }

    /// Opens menus as a user does, down to an enabled command, and chooses it. A menu with nothing enabled in it is
    /// left for another.
    void ChooseMenuCommand(CFrameWnd& frame)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            QWidget* menu = frame.menuBar();
            QStringList path;
            while (menu) {
                if (auto* popup = qobject_cast<QMenu*>(menu))
                    emit popup->aboutToShow();
                const std::vector<QAction*> items = EnabledItems(*menu);
                if (items.empty())
                    break;
                QAction* item = PickFrom(items);
                path << WithoutMnemonic(item->text());
                if (item->menu()) {
                    menu = item->menu();
                    continue;
                }
                m_log.Note("menu " + path.join('/'));
                item->trigger();
                ProcessEvents();
                return;
            }
        }
        m_log.Note("no menu item");
    }

    static std::vector<QAction*> EnabledItems(const QWidget& menu)
    {
        std::vector<QAction*> items;
        for (QAction* action : menu.actions()) {
            const auto* command = qobject_cast<CCommandAction*>(action);
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
                !(command && IsLeftOut(command->Id())))
                items.push_back(action);
        }
        return items;
    }

    /// Printing reaches the tests' own queue, so nothing is left out.
    static bool IsLeftOut(CommandId) { return false; }

    void PressToolbarButton(CFrameWnd& frame)
    {
        frame.OnIdleUpdateCmdUI();
        std::vector<std::pair<QToolBar*, QAction*>> buttons;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || (m_filling && window != &frame))
                continue;
            for (QToolBar* bar : window->findChildren<QToolBar*>()) {
                if (!bar->isVisible())
                    continue;
                for (QAction* action : bar->actions()) {
                    const auto* command = qobject_cast<CCommandAction*>(action);
                    if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
                        !(command && IsLeftOut(command->Id())))
                        buttons.emplace_back(bar, action);
                }
            }
        }
        if (buttons.empty()) {
            m_log.Note("no button");
            return;
        }
        const auto [bar, action] = PickFrom(buttons);
        if (auto* box = qobject_cast<QComboBox*>(bar->widgetForAction(action))) {
            ChooseInBox(*box);
            return;
        }
        QWidget* button = bar->widgetForAction(action);
        QString label = WithoutMnemonic(action->text().isEmpty() ? action->toolTip() : action->text());
        if (const auto* command = qobject_cast<CCommandAction*>(action); command && label.isEmpty())
            label = QString::number(command->Id().Value());
        m_log.Note("button " + label);
        if (auto* toolButton = qobject_cast<QToolButton*>(button); toolButton && toolButton->isVisible())
            toolButton->click();
        else
            action->trigger();
        ProcessEvents();
    }

    void ChooseInBox(QComboBox& box)
    {
        if (box.isEditable() && Chance(50)) {
            const QString text = RandomText();
            m_log.Note("type \"" + text + "\" into " + box.objectName() + " box");
            box.lineEdit()->selectAll();
            TypeText(*box.lineEdit(), text);
            PressKey(*box.lineEdit(), QKeyCombination(Qt::Key_Return));
            return;
        }
        if (box.count() == 0)
            return;
        const int index = Pick(box.count());
        m_log.Note("choose \"" + box.itemText(index) + "\" in " + box.objectName() + " box");
        box.setCurrentIndex(index);
        emit box.activated(index);
        emit box.textActivated(box.itemText(index));
        ProcessEvents();
    }

    void GestureOnView(CFrameWnd& frame)
    {
        CView* view = frame.GetActiveView();
        if (!view || !view->isVisible()) {
            m_log.Note("no view");
            return;
        }
        const QPointer<QWidget> alive(view);
        const QPoint at = PointIn(*view);
        switch (Pick(6)) {
        case 0:
        case 1: {
            const Qt::KeyboardModifiers keys = Modifiers();
            m_log.Note(QString("click %1,%2 keys %3").arg(at.x()).arg(at.y()).arg(keys.toInt()));
            Click(*view, Device(*view, at), keys);
            break;
        }
        case 2:
            m_log.Note(QString("double click %1,%2").arg(at.x()).arg(at.y()));
            DoubleClick(*view, Device(*view, at));
            break;
        case 3:
            m_log.Note(QString("right click %1,%2").arg(at.x()).arg(at.y()));
            RightClick(*view, Device(*view, at));
            break;
        case 4: {
            const Qt::KeyboardModifiers keys = Modifiers();
            QString text = QString("drag keys %1 %2,%3").arg(keys.toInt()).arg(at.x()).arg(at.y());
            MouseDown(*view, Device(*view, at), keys);
            QPoint last = at;
            for (int move = Pick(4); move >= 0 && alive; --move) {
                last = PointIn(*view);
                text += QString(" %1,%2").arg(last.x()).arg(last.y());
                MouseMove(*view, Device(*view, last), keys);
            }
            m_log.Note(text);
            if (alive)
                MouseUp(*view, Device(*view, last), keys);
            break;
        }
        default: {
            const int notches = Pick(7) - 3;
            const Qt::KeyboardModifiers keys = Modifiers();
            m_log.Note(QString("wheel %1 keys %2").arg(notches).arg(keys.toInt()));
            TurnWheel(*view, notches, keys);
            break;
        }
        }
    }

    /// The strip of zoom buttons, tabs and scroll bar below the view, and the scroll bar beside it.
    void ClickStrip(CFrameWnd& window)
    {
        auto* frame = dynamic_cast<CViewFrame*>(&window);
        if (!frame) {
            m_log.Note("no strip");
            return;
        }
        std::vector<QWidget*> strips;
        if (QWidget* strip = frame->GetDLLScrollBar(); strip && strip->isVisible())
            strips.push_back(strip);
        if (QWidget* strip = frame->GetButtonScrollBar(); strip && strip->isVisible())
            strips.push_back(strip);
        if (strips.empty())
            return;
        QWidget* strip = PickFrom(strips);
        const QPoint at(Pick(strip->width()), Pick(strip->height()));
        QWidget* target = strip->childAt(at);
        if (!target)
            target = strip;
        const QPoint local = target->mapFrom(strip, at);
        const bool twice = Chance(20);
        m_log.Note(QString("%1 %2 at %3,%4")
                       .arg(twice ? "double click" : "click")
                       .arg(target->metaObject()->className())
                       .arg(local.x())
                       .arg(local.y()));
        if (twice)
            DoubleClick(*target, Device(*target, local));
        else
            Click(*target, Device(*target, local));
    }

    QString RandomText()
    {
        static const std::vector<QString> texts{"",    "0",   "1",     "3",    "12",   "-5",  "99999", "1.5",
                                                "abc", "a b", "Dear ", "Sir,", "x\ty", "...", "%s%n",  "\\"};
        if (Chance(70))
            return PickFrom(texts);
        QString word;
        for (int letter = Pick(12); letter >= 0; --letter)
            word += QChar(u'a' + Pick(26));
        return word;
    }

    void PressKeys(CFrameWnd& frame)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != &frame) {
            if (CView* view = frame.GetActiveView(); view && view->isVisible()) {
                Activate(*view);
                focus = view;
            } else {
                return;
            }
        }
        const QPointer<QWidget> target(focus);
        if (Chance(25)) {
            const QString text = RandomText();
            m_log.Note("type \"" + text + "\" into " + focus->metaObject()->className());
            TypeText(*focus, text);
            return;
        }
        const Qt::KeyboardModifier none = Qt::NoModifier;
        const Qt::KeyboardModifier shift = Qt::ShiftModifier;
        const Qt::KeyboardModifier control = Qt::ControlModifier;
        static const std::vector<std::pair<Qt::KeyboardModifier, Qt::Key>> keys{
            {none, Qt::Key_Left},   {none, Qt::Key_Right},     {none, Qt::Key_Up},     {none, Qt::Key_Down},
            {none, Qt::Key_PageUp}, {none, Qt::Key_PageDown},  {none, Qt::Key_Home},   {none, Qt::Key_End},
            {none, Qt::Key_Delete}, {none, Qt::Key_Backspace}, {none, Qt::Key_Escape}, {none, Qt::Key_Return},
            {none, Qt::Key_Tab},    {shift, Qt::Key_Tab},      {shift, Qt::Key_Left},  {shift, Qt::Key_Down},
            {control, Qt::Key_Z},   {control, Qt::Key_X},      {control, Qt::Key_C},   {control, Qt::Key_V},
            {control, Qt::Key_A},   {control, Qt::Key_T},      {control, Qt::Key_B},   {control, Qt::Key_S},
            {control, Qt::Key_O},   {none, Qt::Key_F1},        {none, Qt::Key_Space},  {none, Qt::Key_A}};
        for (int press = Pick(3); press >= 0 && target; --press) {
            const auto [modifier, code] = PickFrom(keys);
            const QKeyCombination key(modifier, code);
            m_log.Note("key " + QKeySequence(key).toString() + " to " + target->metaObject()->className());
            PressKey(*target, key);
        }
    }

    void ResizeFrame(CFrameWnd& frame)
    {
        const QSize size(200 + Pick(1200), 150 + Pick(900));
        m_log.Note(QString("resize %1x%2").arg(size.width()).arg(size.height()));
        frame.resize(size);
        ProcessEvents();
    }

    void DropFile(CFrameWnd& frame)
    {
        std::vector<QString> names = FaxFiles();
        for (const QString& cover : Covers())
            names.push_back(cover);
        names.insert(names.end(), {ScratchPath("note.txt"), ScratchPath("picture.png")});
        const QString path = PickFrom(names);
        QWidget* target = frame.GetActiveView() && Chance(50) ? static_cast<QWidget*>(frame.GetActiveView()) : &frame;
        m_log.Note("drop " + QFileInfo(path).fileName() + " on " + target->metaObject()->className());
        (void)DropFiles(*target, {path});
    }

    // Answers

    void AnswerWindow(QWidget& window)
    {
        if (auto* menu = qobject_cast<QMenu*>(&window))
            AnswerMenu(*menu);
        else if (auto* box = qobject_cast<QMessageBox*>(&window))
            AnswerMessageBox(*box);
        else if (auto* files = qobject_cast<QFileDialog*>(&window))
            AnswerFileDialog(*files);
        else if (auto* dialog = qobject_cast<QDialog*>(&window))
            AnswerDialog(*dialog);
    }

    void AnswerMenu(QMenu& menu)
    {
        QMenu* level = &menu;
        QStringList path;
        while (level && Chance(85)) {
            emit level->aboutToShow();
            const std::vector<QAction*> items = EnabledItems(*level);
            if (items.empty())
                break;
            QAction* item = PickFrom(items);
            path << WithoutMnemonic(item->text());
            if (item->menu()) {
                level = item->menu();
                continue;
            }
            m_log.Note("[menu " + path.join('/') + ']');
            menu.close();
            item->trigger();
            return;
        }
        m_log.Note("[menu closed]");
        menu.close();
    }

    void AnswerMessageBox(QMessageBox& box)
    {
        const QList<QAbstractButton*> buttons = box.buttons();
        if (buttons.isEmpty()) {
            box.reject();
            return;
        }
        QAbstractButton* button = buttons[Pick(static_cast<int>(buttons.size()))];
        if (m_closing)
            button = box.button(QMessageBox::No) ? box.button(QMessageBox::No) : buttons.front();
        m_log.Note("[\"" + box.text().left(40).replace('\n', ' ') + "\" " + WithoutMnemonic(button->text()) + ']');
        button->click();
    }

    void AnswerFileDialog(QFileDialog& dialog)
    {
        if (Chance(25)) {
            m_log.Note("[" + dialog.windowTitle() + ": cancel]");
            dialog.reject();
            return;
        }
        const QStringList filters = dialog.nameFilters();
        if (!filters.isEmpty() && Chance(50))
            dialog.selectNameFilter(filters[Pick(static_cast<int>(filters.size()))]);
        for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
            if (box->objectName() != "lookInCombo" && box->objectName() != "fileTypeCombo" && box->isVisible() &&
                box->count() > 0 && Chance(50))
                box->setCurrentIndex(Pick(box->count()));
        }
        dialog.setDirectory(ScratchPath());
        QString name;
        if (dialog.acceptMode() == QFileDialog::AcceptSave && Chance(60)) {
            static const std::vector<QString> endings{".fxs", ".fxs", ".tif", ".pcx", ".dcx",
                                                      ".bmp", ".txt", ".cvp", ".rtf", ""};
            name = QString("saved%1%2").arg(Pick(4)).arg(PickFrom(endings));
        } else {
            QStringList names = QDir(ScratchPath()).entryList(QDir::Files);
            if (names.isEmpty())
                names << "none.fxs";
            name = names[Pick(static_cast<int>(names.size()))];
            if (dialog.fileMode() == QFileDialog::ExistingFiles && Chance(30))
                name = '"' + name + "\" \"" + names[Pick(static_cast<int>(names.size()))] + '"';
        }
        m_log.Note("[" + dialog.windowTitle() + ": " + name + ']');
        // A file that the user agrees to replace may come out with fewer pages.
        if (dialog.acceptMode() == QFileDialog::AcceptSave) {
            m_replaceable.insert(QFileInfo(ScratchPath(name)).absoluteFilePath());
            // A name without an ending gets the dialog's, or the native one.
            for (const QString& ending : {dialog.defaultSuffix(), QString("fxs")})
                m_replaceable.insert(QFileInfo(ScratchPath(name + '.' + ending)).absoluteFilePath());
        }
        if (auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit"))
            edit->setText(name);
        else
            dialog.selectFile(name);
        QMetaObject::invokeMethod(&dialog, "accept");
        if (dialog.isVisible()) {
            m_log.Note("[refused, cancel]");
            dialog.reject();
        }
    }

    /// Fills some of the dialog's fields, then closes it with a button: OK, Cancel or any other.
    void AnswerDialog(QDialog& dialog)
    {
        const QPointer<QDialog> alive(&dialog);
        m_log.Note("[" + QString(dialog.metaObject()->className()) + " \"" + dialog.windowTitle() + "\":");
        for (int round = 0; round < 3 && alive && dialog.isVisible(); ++round) {
            for (int change = Pick(5); change > 0 && alive; --change)
                ChangeField(dialog);
            if (!alive)
                break;
            QPushButton* button = ChooseButton(dialog);
            if (!button)
                break;
            m_log.Note("press " + WithoutMnemonic(button->text()));
            button->click();
            ProcessEvents();
        }
        if (alive && dialog.isVisible()) {
            m_log.Note("cancel");
            dialog.reject();
        }
        m_log.Note("]");
    }

    QPushButton* ChooseButton(QDialog& dialog)
    {
        std::vector<QPushButton*> buttons;
        QPushButton* ok = nullptr;
        QPushButton* cancel = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(&dialog) || !button->isEnabled())
                continue;
            buttons.push_back(button);
            const QString text = WithoutMnemonic(button->text());
            if (text == "OK")
                ok = button;
            else if (text == "Cancel")
                cancel = button;
        }
        if (buttons.empty())
            return nullptr;
        const int choice = Pick(10);
        if (ok && choice < 5)
            return ok;
        if (cancel && choice < 7)
            return cancel;
        return PickFrom(buttons);
    }

    void ChangeField(QDialog& dialog)
    {
        std::vector<QWidget*> fields;
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&dialog) || !widget->isEnabled())
                continue;
            if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
                qobject_cast<QComboBox*>(widget) || qobject_cast<QSlider*>(widget) ||
                qobject_cast<QTabWidget*>(widget) || qobject_cast<QAbstractItemView*>(widget))
                fields.push_back(widget);
        }
        if (fields.empty())
            return;
        QWidget* field = PickFrom(fields);
        const QString name = QString(field->metaObject()->className()) + ' ' + field->objectName();
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            const QString text = RandomText();
            m_log.Note("type \"" + text + "\" into " + name);
            edit->selectAll();
            TypeText(*edit, text);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
            const int steps = Pick(21) - 10;
            m_log.Note(QString("step %1 by %2").arg(name).arg(steps));
            spin->stepBy(steps);
        } else if (auto* button = qobject_cast<QAbstractButton*>(field)) {
            m_log.Note("click " + name + " \"" + WithoutMnemonic(button->text()) + '"');
            button->click();
        } else if (auto* box = qobject_cast<QComboBox*>(field)) {
            ChooseInBox(*box);
        } else if (auto* slider = qobject_cast<QSlider*>(field)) {
            const int value = slider->minimum() + Pick(slider->maximum() - slider->minimum() + 1);
            m_log.Note(QString("slide %1 to %2").arg(name).arg(value));
            slider->setValue(value);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(field)) {
            const int tab = Pick(tabs->count());
            m_log.Note(QString("tab %1 of %2").arg(tab).arg(name));
            tabs->setCurrentIndex(tab);
        } else if (auto* list = qobject_cast<QAbstractItemView*>(field); list && list->model()) {
            const int rows = list->model()->rowCount(list->rootIndex());
            if (rows == 0)
                return;
            const QModelIndex item = list->model()->index(Pick(rows), 0, list->rootIndex());
            m_log.Note(QString("pick row %1 of %2").arg(item.row()).arg(name));
            list->setCurrentIndex(item);
            if (Chance(20))
                emit list->doubleClicked(item);
        }
        ProcessEvents();
    }

    // The checks

    /// Reads every entry of the data file, to its end; the first names the cover.
    static void ExpectWholeDataFile(const QString& path)
    {
        CCVRFile file(path);
        const ScopedOpen open(file);
        ASSERT_TRUE(open) << qPrintable(path) << " cannot be opened";
        const std::optional<CCVRFile::Entry> first = file.ReadEntry();
        ASSERT_TRUE(first) << qPrintable(path) << " has no entry";
        EXPECT_EQ(first->name, QByteArray(Str::CoverFileEntry.text)) << qPrintable(path);
        while (file.ReadEntry()) {
        }
        EXPECT_EQ(file.GetPosition(), file.GetLength()) << qPrintable(path) << " does not read to its end";
    }

    /// The records of a layer as they come out of a cover file of theirs.
    static Bytes CoverRecords(const CAnnotList& layer, CSize page)
    {
        CCVPFile copy(ScratchPath(".objects.cvp"));
        EXPECT_EQ(layer.SaveCover(copy, page), PageResult::Ok);
        const CCoverObjects read(copy.GetFileName());
        QFile::remove(copy.GetFileName());
        return read.IsLoaded() ? RecordsOf(read.GetAnnotList()) : Bytes();
    }

    void CheckCoversAndData()
    {
        const QStringList names = QDir(ScratchPath()).entryList(QDir::Files | QDir::Hidden);
        // No save leaves its draft behind.
        for (const QString& name : names)
            EXPECT_FALSE(name.startsWith(".kvx-")) << "A draft is left: " << qPrintable(name);
        for (const QString& name : names) {
            const QString path = ScratchPath(name);
            const QFileInfo info(path);
            const auto stamp = std::make_pair(info.lastModified(), info.size());
            if (name.startsWith('.') || m_otherStamps[path] == stamp)
                continue;
            m_otherStamps[path] = stamp;
            if (IsCover(path)) {
                m_covers.insert(path);
                const CCoverObjects cover(path);
                EXPECT_TRUE(cover.IsLoaded()) << qPrintable(path) << " is not a whole cover";
            } else if (m_covers.contains(path) && m_replaceable.contains(path)) {
                // The user had it replaced by a document of another kind.
                m_covers.erase(path);
            } else if (m_covers.contains(path) && m_held.pages.contains(path)) {
                // Another window put a cover where the viewer's fax came from, and the user then saved that fax in
                // the viewer: the last save holds, and it must be the whole fax.
                const FileKind kind = GetFileKind(path);
                EXPECT_TRUE(kind != FileKind::Cover && kind != FileKind::Unknown && kind != FileKind::None)
                    << qPrintable(path) << " is neither the cover nor the fax saved over it";
                EXPECT_FALSE(ReadStoredPages(kind, path, nullptr).empty()) << qPrintable(path) << " has no page";
                m_covers.erase(path);
            } else if (m_covers.contains(path) && m_held.texts.contains(path)) {
                // So with a recognised text saved again where the cover went.
                EXPECT_GT(info.size(), 0) << qPrintable(path) << " is neither the cover nor the text saved over it";
                m_covers.erase(path);
            } else if (m_covers.contains(path)) {
                ADD_FAILURE() << qPrintable(path) << " is no longer a cover";
            }
            // A data file that the filler wrote stays whole, unless the user had it replaced, or saved in the
            // designer the cover that had come from it before, which was checked as a cover above.
            if (m_dataFiles.contains(path) &&
                (m_replaceable.contains(path) || (m_held.cover.contains(path) && IsCover(path))))
                m_dataFiles.erase(path);
            else if (m_dataFiles.contains(path))
                ExpectWholeDataFile(path);
        }

        // A filler that has sent has written what its fields hold; before that, what they hold is noted.
        if (CFillerFrame* filler = Filler(); m_filling && filler && !filler->IsDestroyed()) {
            if (auto* document = qobject_cast<CFillerDoc*>(filler->GetActiveDocument())) {
                if (const CFillerPage* page = document->GetFillerPage()) {
                    const Bytes shown = FormatCoverData(page->GetFileName(), &page->GetAnnotList());
                    if (page->IsSent()) {
                        EXPECT_TRUE(shown == ReadFile(m_fillData)) << "The data file differs from the sent fields";
                    }
                    m_fillShown = shown;
                }
            }
        }

        // An unmodified cover in the designer holds what its file holds.
        const CFrameWnd* designer = Designer();
        auto* cover = designer ? dynamic_cast<CBaseDoc*>(designer->GetActiveDocument()) : nullptr;
        if (!cover || cover->IsModified() || cover->GetPathName().isEmpty() || !QFile::exists(cover->GetPathName()))
            return;
        const CBasePage* page = cover->GetCurrentPage();
        if (!page || !IsCover(cover->GetPathName()))
            return;
        const CCoverObjects stored(cover->GetPathName());
        ASSERT_TRUE(stored.IsLoaded()) << qPrintable(cover->GetPathName()) << " cannot be read";
        EXPECT_TRUE(SameRecords(CoverRecords(page->GetAnnotList(), stored.GetPageSize()),
                                CoverRecords(stored.GetAnnotList(), stored.GetPageSize())))
            << "The unmodified cover differs from its file";
    }

    void Check()
    {
        m_held.Merge(HeldFiles());
        std::vector<QString> replaced;
        for (auto& [path, least] : m_pages) {
            const QFileInfo info(path);
            const auto stamp = std::make_pair(info.lastModified(), info.size());
            if (m_stamps[path] == stamp)
                continue;
            m_stamps[path] = stamp;
            if (!info.exists()) {
                ADD_FAILURE() << qPrintable(path) << " is gone";
                continue;
            }
            const FileKind kind = GetFileKind(path);
            const bool isFax = kind == FileKind::Native || kind == FileKind::NativeMultiPage;
            // The user may have had the file replaced by a document of another kind, such as a text, or saved in
            // the designer the cover that had come from it; it is no longer followed here, unless it becomes a fax
            // again.
            if ((m_replaceable.contains(path) || (m_held.cover.contains(path) && IsCover(path))) && !isFax) {
                replaced.push_back(path);
                continue;
            }
            const auto pages = static_cast<int>(ReadStoredPages(kind, path, nullptr).size());
            if (m_replaceable.contains(path))
                least = pages;
            EXPECT_GE(pages, least) << qPrintable(path) << " has lost pages";
            least = std::max(least, pages);
        }
        for (const QString& path : replaced)
            m_pages.erase(path);
        CheckCoversAndData();
        m_replaceable.clear();
        m_held = HeldFiles();
        for (const QString& name : QDir(ScratchPath()).entryList({"*.fxs", "*.FXS"}, QDir::Files))
            Track(ScratchPath(name));

        CGroup3Doc* document = Doc();
        if (!document || document->IsModified() || document->IsEmpty())
            return;
        CPage* page = document->GetCurrentPage();
        if (!page || !page->GetPageFile() || !page->HasImage() || page->IsSwappedOut() || page->IsLayerUnread())
            return;
        const QString path = page->GetFileName();
        // Another window may have saved a document of another kind over the file, as the user agreed to.
        if (GetFileKind(path) != page->GetFileType())
            return;
        const std::vector<StoredPage> stored = ReadStoredPages(page->GetFileType(), path, document);
        const int index = page->GetFilePageIndex();
        ASSERT_LT(index, static_cast<int>(stored.size())) << "The file " << qPrintable(path) << " lacks the page shown";
        EXPECT_TRUE(SamePixels(PagePixels::Of(page->GetImageList()), stored[static_cast<std::size_t>(index)].pixels))
            << "The unmodified page " << index + 1 << " differs from its file";
        EXPECT_TRUE(
            SameRecords(AsRead(page->GetAnnotList(), path, document), stored[static_cast<std::size_t>(index)].records))
            << "The objects of unmodified page " << index + 1 << " differ from its file";

        // A file may be listed twice; each of its pages is shown at least once, and no page that it lacks.
        std::set<int> pagesOfFile;
        for (int each = 0; each < document->GetTotalPages(); ++each) {
            if (const CPage* other = document->GetPage(each); other->GetFileName() == path)
                pagesOfFile.insert(other->GetFilePageIndex());
        }
        if (page->GetFileType() == FileKind::NativeMultiPage || page->GetFileType() == FileKind::Native) {
            EXPECT_EQ(static_cast<int>(pagesOfFile.size()), static_cast<int>(stored.size()))
                << "The document shows another number of pages of " << qPrintable(path) << " than it holds";
        }
    }

    std::mt19937 m_random;
    StepLog m_log;
    Desktop m_desktop;
    QString m_oldFolder;
    std::map<QString, int> m_pages;
    std::set<QString> m_replaceable;
    /// The files of the windows' documents, before the step and after it.
    Held m_held;
    bool m_closing = false;
    std::map<QString, std::pair<QDateTime, qint64>> m_stamps;
    std::vector<QPoint> m_points;
    std::set<QString> m_covers;
    std::set<QString> m_dataFiles;
    std::map<QString, std::pair<QDateTime, qint64>> m_otherStamps;
    int m_step = 0;
    int m_steps = 0;
    bool m_filling = false;
    int m_fillSteps = 0;
    int m_fillRound = 0;
    QString m_fillData;
    std::optional<Bytes> m_fillShown;
};

TEST_P(RandomUse, KeepsEveryFileWholeAndEveryUnmodifiedPageAsStored)
{
    Run(EnvironmentNumber("KVX_RANDOM_STEPS", 300));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::ValuesIn(Seeds()));

} // namespace
} // namespace kvx::test
