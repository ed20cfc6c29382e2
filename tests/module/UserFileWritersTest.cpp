#include "annot/shapes/Box.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/graphic/Dib.h"
#include "pagefile/tiff/TIFFile.h"
#include "platform/files/IniStore.h"
#include "doc/fax/ExportRequest.h"
#include "doc/fax/Group3Doc.h"
#include "res/Commands.h"
#include "res/Settings.h"
#include "support/IniFile.h"
#include "tests/module/ViewerHost.h"
#include "tests/support/Charts.h"
#include "tests/support/Coding.h"
#include "tests/pagefile/BoxLayer.h"
#include "view/toolbars/BarLayout.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/KilledWrites.h"
#include "tests/support/PagePixels.h"
#include "tests/support/TestFiles.h"

#include <kvxview/DcxConversion.h>
#include <kvxview/FaxCoding.h>
#include <kvxview/OlderFaxFile.h>
#include <kvxview/PageFiles.h>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

// Every operation that writes a user's file, killed at each of its writes, flushes and renames in turn, leaves each
// file it writes old or new and whole.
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

/// Lays out a TIFF file of one page.
void TiffPage(const QString& folder)
{
    CBlockList pool;
    const CDLImageList image = PagePixels::Sample().ToBands(pool);
    EXPECT_EQ(TIFFile(In(folder, "fax.tif")).CreateWithPage({image}), PageResult::Ok);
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

/// Opens the fax in the viewer, changes its first page as `change` does, and arms the kill before `write`.
std::function<void(const QString&, const Arm&)> InViewer(std::function<void(CGroup3Doc&)> change,
                                                         std::function<void(CGroup3Doc&, const QString&)> write,
                                                         const QString& name = "fax.fxs")
{
    return [=](const QString& folder, const Arm& arm) {
        UserFileWriters::View(In(folder, name));
        CGroup3Doc& document = UserFileWriters::Document();
        if (change)
            change(document);
        arm();
        write(document, folder);
    };
}

std::function<void(CGroup3Doc&, const QString&)> ExportTo(FileKind format, const QString& extension,
                                                          std::optional<CRect> area = {})
{
    return [=](CGroup3Doc& document, const QString& folder) {
        EXPECT_TRUE(document.Export({.directory = folder,
                                     .prefix = "PAGE",
                                     .extension = extension,
                                     .format = format,
                                     .firstPage = 0,
                                     .lastPage = 2,
                                     .area = area}));
    };
}

/// The settings of a process that keeps them in the folder.
void SettingsIn(const QString& folder)
{
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
}

void SavePage(CGroup3Doc& document, const QString&)
{
    EXPECT_TRUE(document.SavePageToDisk());
}

void Merge(CGroup3Doc& document, const QString&)
{
    EXPECT_TRUE(document.MergeCurrentPage());
}

TEST_F(UserFileWriters, DocumentsLeaveEachFileOldOrNewWhereverTheyAreKilled)
{
    const auto saveAs = [](CGroup3Doc& document, const QString& folder) {
        EXPECT_TRUE(document.OnSaveDocument(In(folder, "copy.fxs")));
    };
    const KilledWrite writers[] = {
        {"SavePage", ThreePages, InViewer(Draw, SavePage)},
        {"SaveAsChanged", ThreePages, InViewer(Draw, saveAs)},
        {"SaveAsCopy", ThreePages, InViewer({}, saveAs)},
        {"Merge", ThreePages, InViewer(Draw, Merge)},
        {"MergeTiffPage", TiffPage, InViewer(Draw, Merge, "fax.tif")},
        {"RotateAll", ThreePages,
         InViewer({}, [](CGroup3Doc& document,
                         const QString&) { EXPECT_TRUE(document.SendCommand(Cmd::RotateAll180)); }),
         FaxPages},
    };
    for (const KilledWrite& writer : writers)
        ExpectOldOrNewWhereverKilled(writer);
}

TEST_F(UserFileWriters, ExportsLeaveEachFileOldOrNewWhereverTheyAreKilled)
{
    const KilledWrite writers[] = {
        {"ExportTiff", ThreePages, InViewer(Draw, ExportTo(FileKind::Tiff, "TIF"))},
        {"ExportPcx", ThreePages, InViewer(Draw, ExportTo(FileKind::Pcx, "PCX"))},
        {"ExportBmp", ThreePages, InViewer(Draw, ExportTo(FileKind::Bmp, "BMP"))},
        {"ExportNative", ThreePages, InViewer(Draw, ExportTo(FileKind::Native, "FXS"))},
        {"ExportArea", ThreePages, InViewer(Draw, ExportTo(FileKind::Tiff, "TIF", CRect{0, 0, 800, 600}))},
    };
    for (const KilledWrite& writer : writers)
        ExpectOldOrNewWhereverKilled(writer);
}

TEST_F(UserFileWriters, ExportedFunctionsLeaveEachFileOldOrNewWhereverTheyAreKilled)
{
    const KilledWrite writers[] = {
        {"Description", ThreePages,
         [](const QString& folder, const Arm& arm) {
             arm();
             EXPECT_TRUE(set_file_description(Native(In(folder, "fax.fxs")), "new"));
         }},
        {"Icon", ThreePages,
         [](const QString& folder, const Arm& arm) {
             arm();
             std::ignore = make_file_icon(Native(In(folder, "fax.fxs")));
         }},
        {"Coding", ThreePages,
         [](const QString& folder, const Arm& arm) {
             arm();
             EXPECT_EQ(encodeg4(Native(In(folder, "fax.fxs"))), 1);
         }},
        {"OlderForm", OlderForm,
         [](const QString& folder, const Arm& arm) {
             arm();
             EXPECT_EQ(ConvertVornToFX3(Native(In(folder, "old.fxs")), 1), 1);
         }},
        {"DcxNew", ThreePages,
         [](const QString& folder, const Arm& arm) {
             arm();
             EXPECT_TRUE(
                 KVXVIEWConvertFXStoDCX(Native(In(folder, "fax.fxs")), Native(In(folder, "fax.dcx")), 1, 0, nullptr, 0));
         }},
        {"DcxAppend", ThreePagesAndDcx,
         [](const QString& folder, const Arm& arm) {
             arm();
             EXPECT_TRUE(
                 KVXVIEWConvertFXStoDCX(Native(In(folder, "fax.fxs")), Native(In(folder, "fax.dcx")), 2, 0, nullptr, 0));
         }},
        {"DcxToNative", ThreePagesAndDcx,
         [](const QString& folder, const Arm& arm) {
             const int dcx = ::open(Native(In(folder, "fax.dcx")), O_RDONLY);
             arm();
             EXPECT_TRUE(KVXVIEWConvertDCXtoFXS(dcx, Native(In(folder, "fax.fxs")), 1, 0));
         }},
        {"CoverDescription", Cover,
         [](const QString& folder, const Arm& arm) {
             arm();
             EXPECT_TRUE(SetCVPDescription(Native(In(folder, "a.cvp")), "new"));
         }},
    };
    for (const KilledWrite& writer : writers)
        ExpectOldOrNewWhereverKilled(writer);
}

TEST_F(UserFileWriters, SettingsAndStampsAreOldOrNewWhereverTheyAreKilled)
{
    const auto oldSettings = [](const QString& folder) {
        WriteTextFile(In(folder, "kelvox/kelvox.ini"), "[Kept]\nkey=old\n");
        WriteTextFile(In(folder, "kelvox/registry.ini"), "[Kept]\nkey=old\n");
    };
    const KilledWrite writers[] = {
        {"Settings",
         oldSettings,
         [](const QString& folder, const Arm& arm) {
             SettingsIn(folder);
             arm();
             EXPECT_TRUE(g_IniFile.PutList(IniSection::Signature, IniKey::Stamp, {"first", "second"}));
         }},
        {"ToolbarLayout", oldSettings,
         [](const QString& folder, const Arm& arm) {
             SettingsIn(folder);
             arm();
             EXPECT_TRUE(SaveBarLayout(RegistryStore(), "Bars", BarLayout{}));
         }},
        {"StampFile",
         [](const QString& folder) { WriteTextFile(In(folder, "stamp.bmp"), "old"); },
         [](const QString& folder, const Arm& arm) {
             CDib stamp;
             ASSERT_TRUE(stamp.CreateFromBitmap(CBitmap::Mono({64, 32}), 1));
             arm();
             EXPECT_TRUE(stamp.SaveToFile(In(folder, "stamp.bmp")));
         }},
    };
    for (const KilledWrite& writer : writers)
        ExpectOldOrNewWhereverKilled(writer);
}

} // namespace
} // namespace kvx::test
