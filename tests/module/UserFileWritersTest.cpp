#include "annot/shapes/Box.h"
#include "annot/text/FillBox.h"
#include "annot/text/TextBox.h"
#include "cover/FillerDoc.h"
#include "doc/BaseDoc.h"
#include "doc/fax/ExportRequest.h"
#include "doc/fax/Group3Doc.h"
#include "doc/pages/FillerPage.h"
#include "ocr/settings/OcrSettings.h"
#include "pagefile/bmp/BMPFile.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/graphic/Dib.h"
#include "pagefile/pcx/PCXFile.h"
#include "pagefile/tiff/TIFFile.h"
#include "platform/files/IniStore.h"
#include "platform/print/PrinterDC.h"
#include "platform/richtext/RtfEdit.h"
#include "res/Commands.h"
#include "res/Settings.h"
#include "res/Strings.h"
#include "spell/SpellContext.h"
#include "spell/SpellOptions.h"
#include "support/IniFile.h"
#include "tests/module/ViewerHost.h"
#include "tests/pagefile/BoxLayer.h"
#include "tests/support/Charts.h"
#include "tests/support/Coding.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileFault.h"
#include "tests/support/Input.h"
#include "tests/support/KilledWrites.h"
#include "tests/support/OcrConversions.h"
#include "tests/support/PagePixels.h"
#include "tests/support/TestFiles.h"
#include "view/toolbars/BarLayout.h"

#include <kvxview/Cover.h>
#include <kvxview/DcxConversion.h>
#include <kvxview/FaxCoding.h>
#include <kvxview/FileSet.h>
#include <kvxview/OlderFaxFile.h>
#include <kvxview/PageFiles.h>
#include <kvxview/engines/OcrConverter.h>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>

#include <climits>
#include <csignal>

#include <sys/resource.h>

#include <fcntl.h>
#include <unistd.h>

// Every operation that writes a user's file leaves each file it writes old or new and whole, whether the process is
// killed at any of its writes, flushes and renames, the disk fills at any write, a flush, rename or close fails, no
// file may grow or the folder is read-only; and a process that lives on tells the user or its caller.
namespace kvx::test {
namespace {

using Arm = std::function<void()>;

class UserFileWriters : public ViewerHostTest {
public:
    using ViewerHostTest::Document;
    using ViewerHostTest::View;
};

QString In(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

/// The pages of a native file, one part each, for operations that rewrite a file page by page.
std::vector<Bytes> FaxPages(const QString& path)
{
    std::vector<Bytes> parts;
    for (const FaxPage& page : ReadFax(path))
        parts.push_back(BuildFax({page}));
    return parts;
}

void Draw(CGroup3Doc& document)
{
    document.AddObject(
        std::make_shared<CBox>(CRect{50, 50, 250, 250}, &document, LineCode::Single, Border::Square, Shade::White));
}

/// Lays out a fax of three pages.
void ThreePages(const QString& folder)
{
    WriteSampleFax(In(folder, "fax.fxs"), 3);
}

/// The older form: a header of 80 bytes that starts with the tag, then one page of Group 3 lines.
void OlderForm(const QString& folder)
{
    Bytes file = ToBytes(AsBytes(QByteArray("KELVOX")));
    file.resize(80);
    const Bytes data = Encode(Chart(1), CodingMode::Group3);
    file.insert(file.end(), data.begin(), data.end());
    WriteFile(In(folder, "old.fxs"), file);
}

/// Lays out three files of one page.
void ThreeFiles(const QString& folder)
{
    for (int page = 0; page < 3; ++page)
        WriteFax(In(folder, QString("fax%1.fxs").arg(page)), {{.pixels = PagePixels::Sample(page)}});
}

/// Lays out a file of one page in another format.
template <class Format>
void ForeignPage(const QString& folder, const QString& name)
{
    CBlockList pool;
    const CDLImageList image = PagePixels::Sample().ToBands(pool);
    EXPECT_EQ(Format(In(folder, name)).CreateWithPage({image}), PageResult::Ok);
}

void TiffPage(const QString& folder)
{
    ForeignPage<TIFFile>(folder, "fax.tif");
}

void PcxPage(const QString& folder)
{
    ForeignPage<PCXFile>(folder, "fax.pcx");
}

void BmpPage(const QString& folder)
{
    ForeignPage<BMPFile>(folder, "fax.bmp");
}

void Cover(const QString& folder)
{
    CCoverFileHeader header;
    header.SetWidth(1728);
    header.SetHeight(2175);
    header.SetDescription(u"old");
    EXPECT_EQ(CCVPFile(In(folder, "a.cvp")).Save(header, BoxLayer({BoxLayer::Box{{0, 0, 64, 64}}})), PageResult::Ok);
}

void ThreePagesAndDcx(const QString& folder)
{
    ThreePages(folder);
    EXPECT_TRUE(KVXVIEWConvertFXStoDCX(Native(In(folder, "fax.fxs")), Native(In(folder, "fax.dcx")), 1, 0, nullptr, 0));
}

/// Runs `operation` in the folder and tells whether it succeeded; it calls `arm` just before it writes.
using Operation = std::function<bool(const QString& folder, const Arm& arm)>;

/// An operation that writes a user's file.
struct Writer {
    QString name;
    std::function<void(const QString& folder)> prepare;
    Operation operation;
    /// What a message box says when the disk is full and when the folder is read-only; empty where only the caller
    /// learns of the failure.
    QString diskFull;
    QString readOnly;
    FileParts parts = {};
    /// Whether the operation's result tells a failure, beside any message box.
    bool returnsFailure = true;
    /// Whether the operation puts one file or page in place after the other, so that a failure keeps those before.
    bool pageByPage = false;
};

/// Opens files of the folder in the viewer: one file, or a list of them when there are more.
void View(const QString& folder, const QStringList& names)
{
    if (names.size() == 1)
        return UserFileWriters::View(In(folder, names.front()));
    const HGLOBAL list = FSHandleCreate(Native(In(folder, names.front())), 14);
    for (const QString& name : names.sliced(1))
        EXPECT_TRUE(FSHandleAdd(list, Native(In(folder, name)), 1));
    ViewFax(list);
    FSHandleDelete(list);
}

/// Opens the fax in the viewer, changes it as `change` does, and arms before `write`.
Operation InViewer(const std::function<void(CGroup3Doc&)>& change,
                   const std::function<bool(CGroup3Doc&, const QString&)>& write,
                   const QStringList& names = {"fax.fxs"})
{
    return [=](const QString& folder, const Arm& arm) {
        View(folder, names);
        CGroup3Doc& document = UserFileWriters::Document();
        if (change)
            change(document);
        const bool modified = document.IsModified();
        const QString name = document.GetPathName();
        arm();
        const bool written = write(document, folder);
        if (!written) {
            EXPECT_EQ(document.IsModified(), modified) << "the changes are kept for another try";
            EXPECT_EQ(document.GetPathName(), name);
        }
        // The next case starts without a viewer, and no question about this one.
        document.SetModifiedFlag(false);
        EXPECT_TRUE(ViewFaxCheckExit());
        return written;
    };
}

std::function<bool(CGroup3Doc&, const QString&)> ExportTo(FileKind format, const QString& extension,
                                                          std::optional<CRect> area = {})
{
    return [=](CGroup3Doc& document, const QString& folder) {
        return document.Export({.directory = folder,
                                .prefix = "PAGE",
                                .extension = extension,
                                .format = format,
                                .firstPage = 0,
                                .lastPage = 2,
                                .area = area});
    };
}

/// An operation that needs no preparation after the folder's files.
Operation Call(std::function<bool(const QString& folder)> call)
{
    return [call = std::move(call)](const QString& folder, const Arm& arm) {
        arm();
        return call(folder);
    };
}

/// The settings of a process that keeps them in the folder.
Operation WithSettingsIn(Operation operation)
{
    return [operation = std::move(operation)](const QString& folder, const Arm& arm) {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
        return operation(folder, arm);
    };
}

/// Changes the image of a page that has another behind it, which must move.
void TurnMiddlePage(CGroup3Doc& document)
{
    document.ChangeToPage(1);
    document.RotateCurrentPage(PageTurn::Angle::Quarter);
}

bool SavePage(CGroup3Doc& document, const QString&)
{
    return document.SavePageToDisk();
}

bool Merge(CGroup3Doc& document, const QString&)
{
    return document.MergeCurrentPage();
}

bool SaveAs(CGroup3Doc& document, const QString& folder)
{
    return document.OnSaveDocument(In(folder, "copy.fxs"));
}

const QString WriteError = Str::ErrorWritingFile.Text();
const QString CreateError = Str::CannotCreateDataFile.Text();

std::vector<Writer> SavesAndMerges()
{
    return {
        {"SavePage", ThreePages, InViewer(Draw, SavePage), WriteError, CreateError},
        {"SaveAsChanged", ThreePages, InViewer(Draw, SaveAs), WriteError, CreateError},
        {"SaveAsCopy", ThreePages, InViewer({}, SaveAs), WriteError, CreateError},
        // The view that asks for a merge tells of its failure.
        {"Merge", ThreePages, InViewer(Draw, Merge)},
        {"MergeTiffPage", TiffPage, InViewer(Draw, Merge, {"fax.tif"})},
        {"MergePcxPage", PcxPage, InViewer(Draw, Merge, {"fax.pcx"})},
        {"MergeBmpPage", BmpPage, InViewer(Draw, Merge, {"fax.bmp"})},
        {"MergeDcxPage", ThreePagesAndDcx, InViewer(Draw, Merge, {"fax.dcx"})},
    };
}

std::vector<Writer> Turns()
{
    return {
        {"SaveTurnedMiddlePage", ThreePages, InViewer(TurnMiddlePage, SavePage), WriteError, CreateError},
        {"RotateAll", ThreePages,
         InViewer({}, [](CGroup3Doc& document, const QString&) { return document.SendCommand(Cmd::RotateAll180); }),
         WriteError, CreateError, FaxPages, false, true},
        {"RotateAllOfThreeFiles",
         ThreeFiles,
         InViewer({}, [](CGroup3Doc& document, const QString&) { return document.SendCommand(Cmd::RotateAllRight); },
                  {"fax0.fxs", "fax1.fxs", "fax2.fxs"}),
         WriteError,
         CreateError,
         {},
         false,
         true},
    };
}

std::vector<Writer> Exports()
{
    return {
        {"ExportTiff",
         ThreePages,
         InViewer(Draw, ExportTo(FileKind::Tiff, "TIF")),
         WriteError,
         CreateError,
         {},
         true,
         true},
        {"ExportPcx",
         ThreePages,
         InViewer(Draw, ExportTo(FileKind::Pcx, "PCX")),
         WriteError,
         CreateError,
         {},
         true,
         true},
        {"ExportBmp",
         ThreePages,
         InViewer(Draw, ExportTo(FileKind::Bmp, "BMP")),
         WriteError,
         CreateError,
         {},
         true,
         true},
        {"ExportNative",
         ThreePages,
         InViewer(Draw, ExportTo(FileKind::Native, "FXS")),
         WriteError,
         CreateError,
         {},
         true,
         true},
        {"ExportArea", ThreePages, InViewer(Draw, ExportTo(FileKind::Tiff, "TIF", CRect{0, 0, 800, 600})), WriteError,
         CreateError},
    };
}

std::vector<Writer> ExportedFunctions()
{
    const QString dcxError = Str::ErrorOpeningDcx.Text();
    return {
        {"Description", ThreePages,
         Call([](const QString& folder) { return set_file_description(Native(In(folder, "fax.fxs")), "new"); })},
        {"Icon", ThreePages, Call([](const QString& folder) {
             std::ignore = make_file_icon(Native(In(folder, "fax.fxs")));
             return get_file_icon_size(Native(In(folder, "fax.fxs")), false) != 0;
         })},
        {"Coding", ThreePages,
         Call([](const QString& folder) { return encodeg4(Native(In(folder, "fax.fxs"))) == 1; })},
        {"OlderForm", OlderForm,
         Call([](const QString& folder) { return ConvertVornToFX3(Native(In(folder, "old.fxs")), 1) == 1; })},
        {"DcxNew", ThreePages, Call([](const QString& folder) {
             return KVXVIEWConvertFXStoDCX(Native(In(folder, "fax.fxs")), Native(In(folder, "fax.dcx")), 1, 0, nullptr,
                                           0) != 0;
         }),
         WriteError, dcxError},
        {"DcxAppend", ThreePagesAndDcx, Call([](const QString& folder) {
             return KVXVIEWConvertFXStoDCX(Native(In(folder, "fax.fxs")), Native(In(folder, "fax.dcx")), 2, 0, nullptr,
                                           0) != 0;
         }),
         WriteError, dcxError},
        {"DcxToNative", ThreePagesAndDcx,
         [](const QString& folder, const Arm& arm) {
             const int dcx = ::open(Native(In(folder, "fax.dcx")), O_RDONLY);
             arm();
             const bool converted = KVXVIEWConvertDCXtoFXS(dcx, Native(In(folder, "fax.fxs")), 1, 0) != 0;
             ::close(dcx);
             return converted;
         },
         WriteError, Str::ErrorOpeningFxs.Text()},
        {"CoverSave", Cover, Call([](const QString& folder) {
             CCVPFile cover(In(folder, "a.cvp"));
             CCoverFileHeader header;
             header.SetWidth(1728);
             header.SetHeight(2175);
             return cover.Save(header, BoxLayer({{{0, 0, 64, 64}}, {{100, 100, 300, 200}}})) == PageResult::Ok;
         })},
        {"CoverDescription", Cover,
         Call([](const QString& folder) { return SetCVPDescription(Native(In(folder, "a.cvp")), "new") != 0; })},
    };
}

void OldSettings(const QString& folder)
{
    WriteTextFile(In(folder, "kelvox/kelvox.ini"), "[Kept]\nkey=old\n");
    WriteTextFile(In(folder, "kelvox/registry.ini"), "[Kept]\nkey=old\n");
}

std::vector<Writer> SettingsAndStamps()
{
    return {
        {"Settings", OldSettings, WithSettingsIn(Call([](const QString&) {
             return g_IniFile.PutList(IniSection::Signature, IniKey::Stamp, {"first", "second"});
         }))},
        {"ToolbarLayout", OldSettings,
         WithSettingsIn(Call([](const QString&) { return SaveBarLayout(RegistryStore(), "Bars", BarLayout{}); }))},
        {"StampFile", [](const QString& folder) { WriteTextFile(In(folder, "stamp.bmp"), "old"); },
         [](const QString& folder, const Arm& arm) {
             CDib stamp;
             EXPECT_TRUE(stamp.CreateFromBitmap(CBitmap::Mono({64, 32}), 1));
             arm();
             return stamp.SaveToFile(In(folder, "stamp.bmp"));
         },
         WriteError, "Cannot open file to save"},
    };
}

/// A cover with a fill box "A" and a text box "To: @R", a data file of it as the filler wrote it before, and a fax of
/// one page made from it before.
void FilledCover(const QString& folder)
{
    CBaseDoc cover;
    EXPECT_TRUE(cover.OnNewDocument());
    auto field = std::make_shared<CFillBox>(CRect{100, 400, 900, 500}, &cover);
    field->SetFieldName("A");
    field->SetText("old text");
    cover.AddObject(field);
    auto to = std::make_shared<CTextBox>(CRect{100, 700, 900, 800}, &cover);
    to->SetText("To: @R");
    cover.AddObject(to);
    EXPECT_TRUE(cover.DoSave(In(folder, "a.cvp")));
    EXPECT_EQ(
        CoverFillInvisible(Native(In(folder, "a.cvp")), "", Native(In(folder, "a.cvr")), nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(rasterize_cover(nullptr, Native(In(folder, "a.cvr")), Native(In(folder, "fax.fxs")), 0, nullptr));
}

std::vector<Writer> CoversAndFills()
{
    return {
        {"CoverDesigned", Cover,
         [](const QString& folder, const Arm& arm) {
             CBaseDoc cover;
             EXPECT_TRUE(cover.OnOpenDocument(PathOrList(In(folder, "a.cvp"))));
             cover.AddObject(std::make_shared<CBox>(CRect{100, 100, 300, 200}, &cover));
             arm();
             return cover.DoSave(In(folder, "a.cvp"));
         },
         WriteError, Str::ErrorOpeningFile.Text()},
        // The host has its answer, 0, either way; the user is told.
        {"FillData",
         FilledCover,
         Call([](const QString& folder) {
             return CoverFillInvisible(Native(In(folder, "a.cvp")), "", Native(In(folder, "a.cvr")), nullptr, nullptr,
                                       "typed") == 0;
         }),
         CreateError,
         CreateError,
         {},
         false},
        // A send that fails keeps the filler open with the texts, and the user cancels. The filler has been open once
        // before, so that its closing finds its own settings as it leaves them and writes nothing more.
        {"FillerSend", FilledCover,
         [](const QString& folder, const Arm& arm) {
             ExpectModalFrame([](CFrameWnd& frame) { ASSERT_TRUE(frame.SendCommand(Cmd::SendFax)); });
             EXPECT_TRUE(cover_fill(nullptr, Native(In(folder, "a.cvp")), "", Native(ScratchPath("filled before.cvr")),
                                    nullptr, nullptr, nullptr));
             ExpectModalFrame([&arm](CFrameWnd& frame) {
                 CFillerPage& page = *dynamic_cast<CFillerDoc&>(*frame.GetActiveDocument()).GetFillerPage();
                 for (CFillBox* field : page.GetAnnotList().FindAllKindOf<CFillBox>())
                     field->SetText("typed");
                 arm();
                 ASSERT_TRUE(frame.SendCommand(Cmd::SendFax));
                 if (!page.IsSent()) {
                     ExpectMessageBox("Are you sure you want to cancel?", BoxAnswer::Yes);
                     ASSERT_TRUE(frame.SendCommand(Cmd::CancelFax));
                 }
             });
             return cover_fill(nullptr, Native(In(folder, "a.cvp")), "", Native(In(folder, "a.cvr")), nullptr, nullptr,
                               nullptr) != 0;
         },
         CreateError, CreateError},
        {"RasterizedFax", FilledCover, Call([](const QString& folder) {
             KvxTokenEntry table[2] = {{0, "@R", "Recipient"}, {}};
             return rasterize_cover(nullptr, Native(In(folder, "a.cvr")), Native(In(folder, "fax.fxs")), 0, table) != 0;
         })},
    };
}

/// A result of recognition of two lines, and the file that an output of it replaces.
void RecognisedPage(const QString& folder)
{
    WriteTextFile(In(folder, QString("result") + OCR_CONVERTER_INPUT_EXTENSION),
                  "[a;\"XDOC\"]\n"
                  "[f;0;\"<DEFAULT>\";0;0;1800][p;1000][g;0;0;0;1728;2200]\n"
                  "[s;0;-200;200;180]Invoice 4711 due Friday[y;900;0;0;1]\n"
                  "[s;0;-200;200;400]Paper A4\t10\t4.50[y;1400;0;0;1]\n");
    WriteTextFile(In(folder, "out"), "the user's old output\r\n");
}

void OldTexts(const QString& folder)
{
    WriteTextFile(In(folder, "text.txt"), "old text\r\n");
    WriteTextFile(In(folder, "text.rtf"), "{\\rtf1 old text}");
}

Operation SaveText(const QString& name, StreamFormat format)
{
    return Call([=](const QString& folder) {
        CRtfEdit edit;
        edit.SetText("Invoice 4711\nPlease pay by Friday.");
        return edit.SaveFile(In(folder, name), format);
    });
}

std::vector<Writer> OcrWriters()
{
    std::vector<Writer> writers{
        {"OcrTextPlain", OldTexts, SaveText("text.txt", StreamFormat::Text)},
        {"OcrTextRich", OldTexts, SaveText("text.rtf", StreamFormat::Rtf)},
    };
    for (const std::int32_t code : OcrFormatCodes) {
        writers.push_back({QString("OcrOutput%1").arg(code), RecognisedPage, Call([code](const QString& folder) {
                               return ConvertOcrResult(In(folder, "result"), In(folder, "out"), code) == 1;
                           })});
    }
    return writers;
}

/// A language dictionary of the system's and a user's word list in the folder.
void WordLists(const QString& folder)
{
    WriteTextFile(In(folder, "USENG.SPL"), "KVXSPELL 1\r\nLanguage=1\r\nDictionary=en_US\r\n");
    WriteTextFile(In(folder, "USENG.DCT"), "");
    WriteTextFile(In(folder, "user.DCT"), "Kelvox\r\n");
}

std::vector<Writer> SpellingAndPrinting()
{
    // The contexts stay open, as a document keeps its own, so that what is judged is the save alone and not the one
    // that closing makes.
    auto open = std::make_shared<std::vector<std::unique_ptr<CSpellContext>>>();
    return {
        {"UserWordList", WordLists,
         [open](const QString& folder, const Arm& arm) {
             qputenv("XDG_CONFIG_HOME", ScratchPath("word list settings").toLocal8Bit());
             EXPECT_TRUE(g_IniFile.PutString(IniSection::Speller, IniKey::DictionaryFolder, folder + '/'));
             EXPECT_TRUE(g_IniFile.PutInt(IniSection::Speller, IniKey::DictionaryLanguage, 1));
             CSpellContext& context = *open->emplace_back(std::make_unique<CSpellContext>());
             EXPECT_EQ(context.Open(), 0);
             arm();
             return context.AddUserWordAt(CSpellContext::UserListSlot, "kvxmail", 0, 1, nullptr) == 0;
         }},
        {"PrintToFile", [](const QString& folder) { WriteTextFile(In(folder, "out.pdf"), "%PDF-1.4 the old one"); },
         [](const QString& folder, const Arm& arm) {
             const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(In(folder, "out.pdf"), DevMode{});
             EXPECT_TRUE(printer->StartDoc("Fax") && printer->StartPage());
             printer->Painter().drawText(600, 600, "Page 1");
             EXPECT_TRUE(printer->EndPage());
             arm();
             return printer->EndDoc();
         }},
        {"SettingsOfRecognition", OldSettings, WithSettingsIn(Call([](const QString& folder) {
             COcrSettings settings;
             settings.m_language = 3;
             settings.m_afterOcrAction = static_cast<std::uint16_t>(AfterOcrAction::SaveToFile);
             settings.SetOutputFile(In(folder, "out.txt"));
             settings.SetRunProgram("/usr/bin/true");
             return settings.Save();
         }))},
        {"SettingsOfSpelling",
         OldSettings,
         WithSettingsIn([open](const QString&, const Arm& arm) {
             CSpellContext& context = *open->emplace_back(std::make_unique<CSpellContext>());
             ExpectDialog<CSpellOptionPropSheet>([&arm](CSpellOptionPropSheet& sheet) {
                 ClickTab(sheet, "Correction Options");
                 sheet.Methods().Box("A&nagrams")->click();
                 arm();
                 ClickButton(sheet, "OK");
             });
             RunSpellingOptions(nullptr, context, {});
             return context.GetCorrectionMethods() == 1;
         }),
         WriteError,
         WriteError,
         {},
         false},
    };
}

void ExpectOldOrNewWhereverKilled(const std::vector<Writer>& writers)
{
    for (const Writer& writer : writers) {
        ExpectOldOrNewWhereverKilled(KilledWrite{
            writer.name, writer.prepare,
            [&](const QString& folder, const Arm& startDying) { EXPECT_TRUE(writer.operation(folder, startDying)); },
            writer.parts});
    }
}

/// Every file under the folder, hidden ones included, by its name there.
std::map<QString, Bytes> FilesIn(const QString& folder)
{
    std::map<QString, Bytes> files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        files[QDir(folder).relativeFilePath(path)] = ReadFile(path);
    }
    return files;
}

/// While it lives, the system refuses to make any file of this process longer, as a real limit: the size limit is 0.
class NoFileGrowth {
public:
    NoFileGrowth() : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit none = m_old;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileGrowth()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    NoFileGrowth(const NoFileGrowth&) = delete;
    NoFileGrowth& operator=(const NoFileGrowth&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

/// What makes a writer fail, from the moment it is armed until the guard goes.
struct Fault {
    QString what;
    bool readOnly = false;
    std::function<std::shared_ptr<void>(const QString& folder)> arm;
};

/// The folder that a writer writes in.
QString WrittenFolder(const Writer& writer, const QString& folder)
{
    return writer.name.startsWith("Settings") || writer.name.startsWith("Toolbar") ? folder + "/kelvox" : folder;
}

/// Lays out the writer's files in a new folder.
QString PrepareAnew(const Writer& writer, const QString& name)
{
    QString folder = ScratchPath("failed/" + writer.name + "/" + name);
    QDir().mkpath(folder);
    writer.prepare(folder);
    return folder;
}

/// How many writes the writer makes when all goes well, and what it makes.
std::pair<int, FolderState> CountWrites(const Writer& writer)
{
    const QString folder = PrepareAnew(writer, "counted");
    std::optional<FileFault> counter;
    EXPECT_TRUE(writer.operation(folder, [&] { counter.emplace(FileOperation::Write, INT_MAX); }));
    return {counter ? counter->Calls() : 0, Snapshot(folder, writer.parts)};
}

/// A full disk at each write in turn, a flush or a rename that fails, a real limit to the size of files, and a
/// read-only folder.
std::vector<Fault> Faults(const Writer& writer, int writes)
{
    std::vector<Fault> faults;
    const auto fileFault = [](FileOperation operation, int nth) {
        return [=](const QString&) { return std::make_shared<FileFault>(operation, nth); };
    };
    for (int nth = 1; nth <= writes; ++nth)
        faults.push_back(
            {QString("the disk is full at write %1").arg(nth), false, fileFault(FileOperation::Write, nth)});
    faults.push_back({"the flush fails", false, fileFault(FileOperation::Flush, FileFault::Every)});
    faults.push_back({"the rename fails", false, fileFault(FileOperation::Rename, FileFault::Every)});
    faults.push_back({"closing tells of a lost write", false, fileFault(FileOperation::Close, FileFault::Every)});
    faults.push_back({"no file may grow", false, [](const QString&) { return std::make_shared<NoFileGrowth>(); }});
    faults.push_back({"the folder is read-only", true, [&writer](const QString& folder) {
                          return std::make_shared<ReadOnlyFolder>(WrittenFolder(writer, folder));
                      }});
    return faults;
}

/// Each writer, whatever fault stops it, fails, tells so where it has a message box for it, and leaves every file as
/// it was, with nothing beside them: every file that it had not put in place yet, when it works page by page.
void ExpectFailuresToldAndNothingChanged(const std::vector<Writer>& writers)
{
    for (const Writer& writer : writers) {
        const auto [writes, made] = CountWrites(writer);
        int run = 0;
        for (const Fault& fault : Faults(writer, writes)) {
            SCOPED_TRACE(qPrintable(writer.name + " when " + fault.what));
            const QString folder = PrepareAnew(writer, QString::number(++run));
            const std::map<QString, Bytes> old = FilesIn(folder);
            const FolderState oldState = Snapshot(folder, writer.parts);

            // Announced at the arming, so that a writer may arm inside a dialog that comes before the message.
            std::shared_ptr<void> armed;
            const bool written = writer.operation(folder, [&] {
                if (const QString& text = fault.readOnly ? writer.readOnly : writer.diskFull; !text.isEmpty())
                    ExpectMessageBox(text);
                armed = fault.arm(folder);
            });
            armed.reset();
            EXPECT_NE(written, writer.returnsFailure);
            if (!writer.pageByPage) {
                EXPECT_EQ(FilesIn(folder), old);
                continue;
            }
            ExpectOldOrNew(Snapshot(folder, writer.parts), oldState, made, writer.name);
            EXPECT_EQ(FilesIn(folder).size(), Snapshot(folder).size()) << "a draft is left";
        }
    }
}

TEST_F(UserFileWriters, SavesAndMergesLeaveEachFileOldOrNewWhereverTheyAreKilled)
{
    ExpectOldOrNewWhereverKilled(SavesAndMerges());
}

TEST_F(UserFileWriters, SavesAndMergesTellAFullDiskOrReadOnlyFolderAndChangeNothing)
{
    ExpectFailuresToldAndNothingChanged(SavesAndMerges());
}

TEST_F(UserFileWriters, TurnsLeaveEachFileOldOrNewWhereverTheyAreKilled)
{
    ExpectOldOrNewWhereverKilled(Turns());
}

TEST_F(UserFileWriters, TurnsTellAFullDiskOrReadOnlyFolderAndChangeNothing)
{
    ExpectFailuresToldAndNothingChanged(Turns());
}

TEST_F(UserFileWriters, ExportsLeaveEachFileOldOrNewWhereverTheyAreKilled)
{
    ExpectOldOrNewWhereverKilled(Exports());
}

TEST_F(UserFileWriters, ExportsTellAFullDiskOrReadOnlyFolderAndChangeNothing)
{
    ExpectFailuresToldAndNothingChanged(Exports());
}

TEST_F(UserFileWriters, ExportedFunctionsLeaveEachFileOldOrNewWhereverTheyAreKilled)
{
    ExpectOldOrNewWhereverKilled(ExportedFunctions());
}

TEST_F(UserFileWriters, ExportedFunctionsReturnAFullDiskOrReadOnlyFolderAndChangeNothing)
{
    ExpectFailuresToldAndNothingChanged(ExportedFunctions());
}

TEST_F(UserFileWriters, SettingsAndStampsAreOldOrNewWhereverTheyAreKilled)
{
    ExpectOldOrNewWhereverKilled(SettingsAndStamps());
}

TEST_F(UserFileWriters, SettingsAndStampsTellAFullDiskOrReadOnlyFolderAndChangeNothing)
{
    ExpectFailuresToldAndNothingChanged(SettingsAndStamps());
}

TEST_F(UserFileWriters, CoversAndFillsLeaveEachFileOldOrNewWhereverTheyAreKilled)
{
    ExpectOldOrNewWhereverKilled(CoversAndFills());
}

TEST_F(UserFileWriters, CoversAndFillsTellAFullDiskOrReadOnlyFolderAndChangeNothing)
{
    ExpectFailuresToldAndNothingChanged(CoversAndFills());
}

TEST_F(UserFileWriters, RecognitionOutputsAndTextsLeaveEachFileOldOrNewWhereverTheyAreKilled)
{
    ExpectOldOrNewWhereverKilled(OcrWriters());
}

TEST_F(UserFileWriters, RecognitionOutputsAndTextsReturnAFullDiskOrReadOnlyFolderAndChangeNothing)
{
    ExpectFailuresToldAndNothingChanged(OcrWriters());
}

TEST_F(UserFileWriters, SpellingPrintingAndTheirSettingsLeaveEachFileOldOrNewWhereverTheyAreKilled)
{
    ExpectOldOrNewWhereverKilled(SpellingAndPrinting());
}

TEST_F(UserFileWriters, SpellingPrintingAndTheirSettingsReturnAFullDiskOrReadOnlyFolderAndChangeNothing)
{
    ExpectFailuresToldAndNothingChanged(SpellingAndPrinting());
}

TEST_F(UserFileWriters, AnExportThatStopsAtAPageTellsWhichAndKeepsThePagesBeforeIt)
{
    View(WriteSampleFax("fax.fxs", 3));
    const QString folder = ScratchPath("out");
    QDir().mkpath(folder);
    const auto exportPages = ExportTo(FileKind::Tiff, "TIF");

    int firstPageWrites = 0;
    {
        const FileFault counter(FileOperation::Write, INT_MAX);
        ASSERT_TRUE(Document().Export({.directory = folder, .prefix = "PAGE", .extension = "TIF"}));
        firstPageWrites = counter.Calls();
    }
    const Bytes firstPage = ReadFile(In(folder, "PAGE001.TIF"));
    QFile::remove(In(folder, "PAGE001.TIF"));

    {
        const FileFault full(FileOperation::Write, firstPageWrites + 1);
        ExpectMessageBox(WriteError + "\n[" + In(folder, "PAGE002.TIF") + "]");
        EXPECT_FALSE(exportPages(Document(), folder));
    }
    EXPECT_EQ(ListFolder(folder), QStringList{"PAGE001.TIF"});
    EXPECT_EQ(ReadFile(In(folder, "PAGE001.TIF")), firstPage);
}

} // namespace
} // namespace kvx::test
