/*
 * Most checks here are rows of a table: a label, a deferred call and the value expected of it,
 * which one helper runs in order and compares. The fixture supplies the bad input, a set of
 * handles that stand for no live block and two paths at which nothing is written, and the tests
 * loop over these to build their rows. A call that tells the user through a message box stays out
 * of the tables and runs straight after the ExpectMessageBox that names its text. Several tests
 * then look for side effects, by listing the scratch folder, counting the visible windows or
 * asking a good block whether it is still whole.
 */
#include "platform/files/File.h"
#include "platform/files/IniStore.h"
#include "res/Strings.h"
#include "tests/module/ViewerHost.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/TestFiles.h"

#include <kvxview/CommandLine.h>
#include <kvxview/Cover.h>
#include <kvxview/DcxConversion.h>
#include <kvxview/Designer.h>
#include <kvxview/EmbeddedViewer.h>
#include <kvxview/FaxCoding.h>
#include <kvxview/FaxHeader.h>
#include <kvxview/FileSet.h>
#include <kvxview/GlobalMemory.h>
#include <kvxview/HostMessages.h>
#include <kvxview/LineCoding.h>
#include <kvxview/Ocr.h>
#include <kvxview/OlderFaxFile.h>
#include <kvxview/PageFiles.h>
#include <kvxview/Preview.h>
#include <kvxview/Print.h>
#include <kvxview/PrintController.h>
#include <kvxview/Settings.h>
#include <kvxview/Spelling.h>
#include <kvxview/Viewer.h>

#include <QApplication>

#include <array>
#include <functional>
#include <string>

// Every exported function that takes a pointer, a block or a path, given a null pointer, a block that it never gave
// out or that is freed, and a file that does not exist: each gives its failure value, opens no window that stays, and
// leaves no file behind.
namespace kvx::test {
namespace {

/// A handle that no call has given out.
constexpr HGLOBAL MadeUp = 0x7A5B3C1Du;

// One row of a table. Results of different types, such as BOOL, handles, counts and comparisons,
// are all widened to long long so that one loop can compare them. The expected value is not 0
// throughout: a page index gives -1, a refused dialog KVX_IDCANCEL, and some calls give TRUE.
struct Call {
    std::string what;
    // Runs only once the table is complete, so whatever it captures by reference must live until
    // ExpectFailures returns. Loop variables are therefore captured by value.
    std::function<long long()> call;
    long long failure;
};

// Supplies the bad handles and missing paths. The fixture object outlives the test body, so a
// c_str() taken from its strings stays valid in every row that holds one.
class ExportedFunctions : public ViewerHostTest {
protected:
    ExportedFunctions()
    {
        // Allocating and freeing yields a handle that was really given out once, which a lookup
        // could treat differently from a made-up number.
        const HGLOBAL freed = KvxGlobalAlloc(16);
        KvxGlobalFree(freed);
        // The order matters: the test of ViewFax takes the freed handle with back(), so a new
        // entry belongs before it.
        m_badBlocks = {0, MadeUp, freed};
    }

    /// Runs each call, and fails for each that did not give its failure value.
    static void ExpectFailures(const std::vector<Call>& calls)
    {
        // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the rows that are
        // wrong. Rows run in table order, and some read what an earlier row left in a shared
        // variable.
        for (const Call& call : calls)
            EXPECT_EQ(call.call(), call.failure) << call.what;
    }

    /// The number of top-level windows that are visible now.
    static int OpenWindows()
    {
        // Hidden top-level widgets are left out, so a window that was made but is not shown does
        // not change the count.
        int count = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            count += widget->isVisible() ? 1 : 0;
        return count;
    }

    // In order: no handle, a made-up one and a freed one.
    std::vector<HGLOBAL> m_badBlocks;
    // Tests pass these names as input only. The folder listings at their ends would show a file
    // that a call had created there.
    const std::string m_missing = ScratchPath("missing.fxs").toStdString();
    const std::string m_missingCover = ScratchPath("missing.cvp").toStdString();
};

// Builds the same rows twice, first for a null path and then for a missing one, and adds rows in
// which the file is good but another argument is null.
TEST_F(ExportedFunctions, PageFileFunctionsRefuseNullAndMissingPaths)
{
    const std::string sample = WriteSampleFax("sample.fxs").toStdString();
    char text[KVX_FAX_DESCRIPTION_SIZE] = {};
    // Starts at 7 because the line count row adds it to the result: a call that returned 0 but
    // left the count alone would give 0 + 7, not the 0 expected.
    int number = 7;
    const char* missing = m_missing.c_str();
    const char* cover = m_missingCover.c_str();
    // Points into a local string, which has to stay unchanged until ExpectFailures has run the
    // rows that copied this pointer.
    const char* good = sample.c_str();

    // The placeholder that stands in for an icon that cannot be had.
    constexpr int Placeholder = 136;
    std::vector<Call> calls;
    // The cast gives both elements of the list one type, without which the loop could not deduce
    // it.
    for (const char* path : {static_cast<const char*>(nullptr), missing}) {
        // Chooses the label, and lets the cover functions share the loop: they get the null path
        // on the first pass and the missing .cvp name, in place of the .fxs one, on the second.
        const bool null = path == nullptr;
        // Rows expect 0 unless a third argument says otherwise. The label is put together here, so
        // a failure names both the function and the kind of path.
        const auto add = [&](const char* what, std::function<long long()> call, long long failure = 0) {
            calls.push_back({std::string(what) + (null ? " of null" : " of a missing file"), std::move(call), failure});
        };
        add("IsValidFXFile", [=] { return IsValidFXFile(path); });
        add("isg4compressed", [=] { return isg4compressed(path); });
        add("JNVGetFaxLineCount", [=, &number] { return JNVGetFaxLineCount(path, &number) + number; });
        // Adding the first character checks the buffer too: the sum is 0 only if the call fails
        // and the text stays empty. The description rows share this buffer, so text left by one
        // would show in the next.
        add("get_file_description", [=, &text] { return get_file_description(path, text) + text[0]; });
        add("set_file_description", [=] { return set_file_description(path, "text"); });
        add(
            "make_file_icon", [=] { return make_file_icon(path); }, 1);
        add("get_file_icon_size", [=] { return get_file_icon_size(path, TRUE); });
        add("GetCoverDescription", [=, &text] { return GetCoverDescription(null ? path : cover, text) + text[0]; });
        add("SetCVPDescription", [=] { return SetCVPDescription(null ? path : cover, "text"); });
        add("GetCoverAttribs",
            [=, &text, &number] { return GetCoverAttribs(null ? path : cover, text, &number, &number); });
        add("GetCVPOleStatus", [=, &number] { return GetCVPOleStatus(null ? path : cover, &number); });
        add("get_cover_icon_size", [=] { return get_cover_icon_size(null ? path : cover, FALSE); });
        add(
            "DisplayFileIcon", [=] { return DisplayFileIcon(nullptr, path, 0, 0, 200, 200, TRUE); }, Placeholder);
        add(
            "display_file_icon", [=] { return display_file_icon(nullptr, path, TRUE, 0, 0, 200, 200); }, Placeholder);
        add(
            "DisplayCoverIcon", [=] { return DisplayCoverIcon(nullptr, null ? path : cover, 0, 0, 200, 200, TRUE); },
            Placeholder);
        add(
            "display_cover_icon", [=] { return display_cover_icon(nullptr, null ? path : cover, 0, 0, 200, 200); },
            Placeholder);
        add("encodeg4", [=] { return encodeg4(path); });
        add("decodeg4", [=] { return decodeg4(path); });
        // Any negative result counts as the failure and becomes 0, while zero or more becomes 1.
        // The row thus does not fix which negative value is returned.
        add("ConvertVornToFX3 (negative)", [=] { return ConvertVornToFX3(path, 1) < 0 ? 0 : 1; });
    }
    // A real file with nowhere to put what is asked for.
    calls.push_back({"JNVGetFaxLineCount into null", [=] { return JNVGetFaxLineCount(good, nullptr); }, 0});
    calls.push_back({"get_file_description into null", [=] { return get_file_description(good, nullptr); }, 0});
    // A null description is an empty one.
    calls.push_back(
        {"set_file_description from null",
         [=, &text] { return set_file_description(good, nullptr) + get_file_description(good, text) + text[0]; }, 2});
    // The last row expects 2: 1 from setting the description, 1 from reading it back, and 0 for
    // the terminator that begins an empty text. It writes to the sample, so it comes after the
    // rows that only read it.
    ExpectFailures(calls);

    // The sample was written by the test itself and is the one file allowed. Output left by a
    // conversion or icon call would lengthen the list.
    EXPECT_EQ(ListFolder(), QStringList{"sample.fxs"});
}

// Gives the cover functions a null path, a missing cover and a missing fax, then checks that no
// output appeared.
TEST_F(ExportedFunctions, CoverFunctionsRefuseNullAndMissingFiles)
{
    // A usable output name, so that a refusal can only come from the input. The file must still
    // not exist at the end.
    const std::string fax = ScratchPath("cover.fxs").toStdString();
    KvxRect rect{};
    KvxLogFont font{};
    // Starts as TRUE and is added to the result of CoverFillInvisible, so the row gives 0 only if
    // the call also clears it.
    BOOL hasTokens = TRUE;
    std::vector<Call> calls;
    // Both missing names carry the same label. They differ in extension, so a refusal must not
    // hang on the file being called .cvp.
    for (const char* path : {static_cast<const char*>(nullptr), m_missingCover.c_str(), m_missing.c_str()}) {
        const std::string what = path ? " of a missing file" : " of null";
        calls.insert(
            calls.end(),
            {
                {"FillFieldsInCover" + what, [=] { return FillFieldsInCover(path); }, 0},
                {"GetFirstFillableFieldAttribs" + what,
                 [=, &rect, &font] { return GetFirstFillableFieldAttribs(path, &rect, &font, nullptr); }, 0},
                {"rasterize_cover" + what, [=] { return rasterize_cover(nullptr, path, fax.c_str(), 0, nullptr); }, 0},
            });
    }
    calls.push_back({"rasterize_cover to null",
                     [&] { return rasterize_cover(nullptr, m_missing.c_str(), nullptr, 0, nullptr); }, 0});
    // A cover without a path writes no data file.
    calls.push_back({"CoverFillInvisible of null",
                     [&] { return CoverFillInvisible(nullptr, "", nullptr, &hasTokens, nullptr, nullptr) + hasTokens; },
                     0});
    ExpectFailures(calls);
    // Nothing was written by the test itself, so the folder must be quite empty.
    EXPECT_TRUE(ListFolder().isEmpty());
}

// Leaves out one buffer at a time while the other arguments stay usable, so each row tries the
// check of a single pointer.
TEST_F(ExportedFunctions, CodingFunctionsRefuseNullBuffers)
{
    // Starts at 99 so that a refusal must also reset it: a result of 0 with the length untouched
    // would sum to 99.
    int length = 99;
    // 216 bytes of 8 pixels make 1728, the row width that the other calls in this test are given.
    BYTE row[216] = {};
    BYTE output[980] = {};
    BYTE header[KVX_FAX_HEADER_SIZE] = {};
    // Functions that return nothing are followed by a comma and 0. Such a row only shows that the
    // call comes back at all.
    ExpectFailures({
        {"convert_bitmap without a row", [&] { return convert_bitmap(nullptr, 216, output, &length) + length; }, 0},
        {"convert_bitmap without output", [&] { return convert_bitmap(row, 216, nullptr, &length) + length; }, 0},
        {"convert_bitmap without a length", [&] { return convert_bitmap(row, 216, output, nullptr); }, 0},
        {"KVXReadFaxData without a file", [&] { return KVXReadFaxData(-1, 8, output, 1728, TRUE, FALSE); }, 0},
        {"KVXReadFaxData without rows", [&] { return KVXReadFaxData(0, 8, nullptr, 1728, TRUE, FALSE); }, 0},
        {"ValidateHeaderCRC", [] { return ValidateHeaderCRC(nullptr); }, 1},
        {"KVXmakefx3header", [] { return KVXmakefx3header(nullptr, 1, 1728, 1, 0, "text"), 0; }, 0},
        {"UpdateHeaderCRC", [] { return UpdateHeaderCRC(nullptr), 0; }, 0},
        {"KVXmakefx3header without a description", [&] { return KVXmakefx3header(header, 1, 1728, 1, 0, nullptr), 0; },
         0},
    });
}

// The table holds the refusals that stay silent. The missing source file is tried apart, since
// that one brings up a message box.
TEST_F(ExportedFunctions, DcxConversionsRefuseNullAndMissingFiles)
{
    const std::string dcx = ScratchPath("out.dcx").toStdString();
    const std::string sample = WriteSampleFax("sample.fxs").toStdString();
    ExpectFailures({
        {"FXStoDCX from null", [&] { return KVXVIEWConvertFXStoDCX(nullptr, dcx.c_str(), 1, 0, nullptr, 0); }, 0},
        {"FXStoDCX to null", [&] { return KVXVIEWConvertFXStoDCX(sample.c_str(), nullptr, 1, 0, nullptr, 0); }, 0},
        {"DCXtoFXS from no file", [&] { return KVXVIEWConvertDCXtoFXS(-1, sample.c_str(), 1, 0); }, 0},
        {"DCXtoFXS to null", [&] { return KVXVIEWConvertDCXtoFXS(0, nullptr, 1, 0); }, 0},
    });
    // Must come before the conversion, which shows the box while it runs.
    ExpectMessageBox(Str::ErrorOpeningFxs.text);
    EXPECT_FALSE(KVXVIEWConvertFXStoDCX(m_missing.c_str(), dcx.c_str(), 1, 0, nullptr, 0));

    // The output name was valid in the last call, so this also shows that a source that cannot be
    // opened leaves no empty out.dcx.
    EXPECT_EQ(ListFolder(), QStringList{"sample.fxs"});
}

// Mixes two kinds of row: a good block with one null argument, and bad blocks with good arguments.
// The good blocks are looked at again at the end.
TEST_F(ExportedFunctions, BlockFunctionsRefuseBlocksTheyNeverGaveOut)
{
    // One name in the list and one record below, so that a refused addition would show as a count
    // other than 1.
    const HGLOBAL list = FSHandleCreate("a.fxs", 1);
    const HGLOBAL records = PEHandle_New(0, "a.fxs", 1);
    WORD type = 0;
    // Serves as an output buffer, and also as an address at which no block starts for the
    // KvxGlobalHandle row.
    char name[KVX_MAX_PATH] = {};
    int code = 0;
    // Holds a recognisable value so that two rows can tell the outcomes apart: null arguments
    // leave it as it is, while a missing list file sets it to 0. Those rows read it between the
    // calls, so their order must be kept.
    HGLOBAL made = MadeUp;
    std::vector<Call> calls{
        {"KvxGlobalHandle of null", [] { return KvxGlobalHandle(nullptr); }, 0},
        {"KvxGlobalHandle of other bytes", [&] { return KvxGlobalHandle(name); }, 0},
        {"FSHandleCreate of null", [] { return FSHandleCreate(nullptr, 1); }, 0},
        {"FSHandleAdd of null", [&] { return FSHandleAdd(list, nullptr, 1); }, 0},
        {"FSHandleGetNth without a type", [&] { return FSHandleGetNth(list, 1, nullptr, name); }, 0},
        {"FSHandleGetNth without a name", [&] { return FSHandleGetNth(list, 1, &type, nullptr); }, 0},
        {"ProcessCommandLine of null", [&] { return ProcessCommandLine(nullptr, &code, &made); }, 0},
        {"ProcessCommandLine without a code", [&] { return ProcessCommandLine("a.fxs", nullptr, &made); }, 0},
        {"ProcessCommandLine without a list", [&] { return ProcessCommandLine("a.fxs", &code, nullptr); }, 0},
        {"ProcessCommandLine's list untouched", [&] { return made; }, MadeUp},
        {"ProcessCommandLine of a missing list file",
         [&] { return ProcessCommandLine(("@" + ScratchPath("missing.txt").toStdString()).c_str(), &code, &made); }, 0},
        {"ProcessCommandLine's list emptied", [&] { return made; }, 0},
        {"HandlePreviewFax of null", [] { return HandlePreviewFax(nullptr, nullptr, 0, 0); }, 0},
        {"PEHandle_Get without values", [&] { return PEHandle_Get(records, 0, nullptr, &type, name); }, 0},
        {"PEHandle_Get without a text", [&] { return PEHandle_Get(records, 0, &type, &type, nullptr); }, 0},
        {"PrintHeader_SetFont of null", [] { return PrintHeader_SetFont(nullptr, "Arial", 8); }, 0},
        {"PrintHeader_SetItem of null", [] { return PrintHeader_SetItem(nullptr, 0, 1, 1, "To:", "Title"); }, 0},
        {"PrintHeader_Delete of null", [] { return PrintHeader_Delete(nullptr), 0; }, 0},
    };
    // The same rows for each bad handle. The handle is copied into the lambdas because the loop
    // variable is gone when they run; type and name outlast the table and may be held by
    // reference.
    for (HGLOBAL bad : m_badBlocks) {
        calls.insert(calls.end(), {
                                      {"KvxGlobalFree", [=] { return KvxGlobalFree(bad); }, 0},
                                      {"KvxGlobalReAlloc", [=] { return KvxGlobalReAlloc(bad, 8); }, 0},
                                      {"KvxGlobalLock", [=] { return KvxGlobalLock(bad) != nullptr; }, 0},
                                      {"KvxGlobalUnlock", [=] { return KvxGlobalUnlock(bad); }, 0},
                                      {"KvxGlobalLockCount", [=] { return KvxGlobalLockCount(bad); }, 0},
                                      {"KvxGlobalSize", [=] { return KvxGlobalSize(bad); }, 0},
                                      {"FSHandleAdd", [=] { return FSHandleAdd(bad, "b.fxs", 1); }, 0},
                                      {"FSHandleGetCount", [=] { return FSHandleGetCount(bad); }, 0},
                                      {"FSHandleGetNth", [&, bad] { return FSHandleGetNth(bad, 1, &type, name); }, 0},
                                      {"FSHandleDelete", [=] { return FSHandleDelete(bad); }, TRUE},
                                      {"HandlePreviewFax",
                                       [=] {
                                           // The function takes the address of a handle, and the
                                           // captured copy is constant, so it gets a local one.
                                           // The sum also adds 1 if the function changed that
                                           // handle.
                                           HGLOBAL held = bad;
                                           return HandlePreviewFax(&held, nullptr, 0, 0) + (held == bad ? 0 : 1);
                                       },
                                       0},
                                  });
        calls.push_back({"PEHandle_Add", [=] { return PEHandle_Add(bad, 0, "b.fxs", 1); }, 0});
        calls.push_back({"PEHandle_GetCount", [=] { return PEHandle_GetCount(bad); }, 0});
        calls.push_back({"PEHandle_Get", [&, bad] { return PEHandle_Get(bad, 0, &type, &type, name); }, 0});
        // Unlike FSHandleDelete, which answers TRUE for the same handles, this one answers 0. The
        // two are not interchangeable for a caller that looks at the result.
        calls.push_back({"PEHandle_Delete", [=] { return PEHandle_Delete(bad); }, 0});
    }
    // The rows use both good blocks, so these may be deleted only after this call.
    ExpectFailures(calls);
    // The good list came through all that whole.
    EXPECT_EQ(FSHandleGetCount(list), 1);
    // TRUE alone would prove little here, as bad handles give it too; the count just before is
    // what shows that the list was still there.
    EXPECT_TRUE(FSHandleDelete(list));
    EXPECT_EQ(PEHandle_GetCount(records), 1);
    EXPECT_TRUE(PEHandle_Delete(records));
}

// Handle 0 is turned away silently, while other bad handles and missing files are each reported in
// a message box. In no case may a document or an extra window remain.
TEST_F(ExportedFunctions, ViewerAndPreviewRefuseBadInputWithoutWaiting)
{
    // Compared with later counts rather than with 0, so windows that were already visible do no
    // harm.
    const int windowsBefore = OpenWindows();
    ExpectFailures({
        {"PreviewFax of null", [] { return PreviewFax(nullptr, nullptr, 0, 0); }, 0},
        {"MAPIPreviewFax of null", [] { return MAPIPreviewFax(nullptr, 0); }, 0},
        {"ViewFax of no block", [] { return ViewFax(0), 0; }, 0},
    });
    // The made-up and the freed handle. Handle 0 is not among them because it brings up no box, as
    // its row in the table shows.
    for (HGLOBAL bad : {MadeUp, m_badBlocks.back()}) {
        // Set anew on each pass, since each ViewFax call shows a box of its own.
        ExpectMessageBox(Str::ErrorReadingImage.text);
        ViewFax(bad);
    }
    // No document may have been opened by the refused lists.
    EXPECT_EQ(Viewer().GetFirstDocument(), nullptr);

    ExpectMessageBox(Str::ErrorOpeningFxs.text);
    EXPECT_EQ(PreviewFax(m_missing.c_str(), nullptr, 0, 0), 0u);
    ExpectMessageBox(Str::ErrorOpeningFxs.text);
    EXPECT_FALSE(MAPIPreviewFax(m_missing.c_str(), 0));
    EXPECT_EQ(OpenWindows(), windowsBefore);

    ExpectMessageBox(Str::ErrorOpeningFxs.text);
    View(QString::fromStdString(m_missing));
    // The window count below is taken only after the viewer has agreed to close.
    EXPECT_TRUE(ViewFaxCheckExit());
    EXPECT_EQ(OpenWindows(), windowsBefore);
    EXPECT_EQ(ListFolder(), QStringList{});
}

// Runs in three stages: no viewer at all, a viewer that was never shown, and a shown viewer with
// names that cannot be opened.
TEST_F(ExportedFunctions, EmbeddedViewerIgnoresNullViewersAndInput)
{
    KvxRect rect{0, 0, 100, 100};
    // The page is -1 rather than 0 because 0 is the index of the first file.
    ExpectFailures({
        {"GetCurrentPage", [] { return CViewFxs_GetCurrentPage(nullptr); }, -1},
        {"GetCurrentDisplayResolution", [] { return CViewFxs_GetCurrentDisplayResolution(nullptr); }, 0},
        {"ShowWindow", [] { return CViewFxs_ShowWindow(nullptr, 1); }, TRUE},
        {"GetInvertedStatus", [] { return CViewFxs_GetInvertedStatus(nullptr); }, 0},
        {"GetEnhancedStatus", [] { return CViewFxs_GetEnhancedStatus(nullptr); }, 0},
        {"GetSafeHwnd", [] { return CViewFxs_GetSafeHwnd(nullptr) != nullptr; }, 0},
        {"IsAnnotationVisible", [] { return CViewFxs_IsAnnotationVisible(nullptr); }, 0},
        {"the calls that give nothing",
         [&] {
             // These calls return nothing, so they share one row, which passes if all of them come
             // back.
             CViewFxs_ShowFile(nullptr, nullptr, &rect, 0);
             CViewFxs_SetFilenames(nullptr, nullptr, 3);
             CViewFxs_ClearFilenames(nullptr);
             CViewFxs_ChangeFile(nullptr, 0, 0, 0);
             CViewFxs_NextFile(nullptr);
             CViewFxs_PrevFile(nullptr);
             CViewFxs_SetCurrentDisplayResolution(nullptr, 0, 0);
             CViewFxs_Setm_pcmdichild(nullptr, nullptr);
             CViewFxs_InvertDisplay(nullptr);
             CViewFxs_EnhanceDisplay(nullptr);
             CViewFxs_FlipAnnotationVisibility(nullptr);
             CViewFxs_Destroy(nullptr);
             return 0;
         },
         0},
    });

    // A real viewer, given no rectangle and a null list, stays without a window and without names.
    KvxViewFxs* viewer = CViewFxs_Create(1, 0, FALSE);
    // Stops the test here on null, as calls on a null viewer were covered above and would say
    // nothing about a real one.
    ASSERT_NE(viewer, nullptr);
    CViewFxs_ShowFile(viewer, nullptr, nullptr, 0);
    // The count of 3 does not match the null list. No name may be taken from it, so the page stays
    // at -1 even after NextFile.
    CViewFxs_SetFilenames(viewer, nullptr, 3);
    CViewFxs_NextFile(viewer);
    EXPECT_EQ(CViewFxs_GetSafeHwnd(viewer), nullptr);
    EXPECT_EQ(CViewFxs_GetCurrentPage(viewer), -1);

    // Once shown, a null name and a missing file are each the user's to hear about, and the viewer stays usable.
    CViewFxs_ShowFile(viewer, nullptr, &rect, 0);
    // The array and the string it points to both live until the viewer is destroyed.
    const std::array<const char*, 2> names{nullptr, m_missing.c_str()};
    CViewFxs_SetFilenames(viewer, names.data(), names.size());
    // Index 0 is the null name and index 1 the missing file. Each change of file needs its own
    // expected box, set before the call.
    for (int index = 0; index < std::ssize(names); ++index) {
        ExpectMessageBox(Str::ErrorOpeningFxs.text);
        CViewFxs_ChangeFile(viewer, index, 0, 0);
    }
    // The window outlives both failures, which is what lets the host go on to another file.
    EXPECT_NE(CViewFxs_GetSafeHwnd(viewer), nullptr);
    CViewFxs_Destroy(viewer);
    EXPECT_EQ(ListFolder(), QStringList{});
}

// Null input must change nothing, so the settings file is compared byte for byte before and after.
TEST_F(ExportedFunctions, HostFunctionsTakeNullArguments)
{
    const QString settings = SettingsFolder() + Str::SettingsFileName.text;
    // The optional also covers a settings file that does not exist: it must then be absent
    // afterwards too.
    const std::optional<Bytes> before = ReadWholeFile(settings);
    ExpectFailures({
        {"CHostMessageEvent::From of null", [] { return CHostMessageEvent::From(nullptr) != nullptr; }, 0},
        // A null directory is left out, so that there is nothing to seed, which is no failure.
        {"KvxSeedDirectories of nulls", [] { return KvxSeedDirectories(nullptr, nullptr, nullptr); }, TRUE},
    });
    EXPECT_EQ(ReadWholeFile(settings), before);
}

// Opens a designer first, because the rasterise messages need a real window to go to. The bad
// handles then reach it both sent and posted.
TEST_F(ExportedFunctions, HostServicesRefuseBlocksTheyNeverGaveOut)
{
    // A cover that cannot be read is the user's to hear about, and the designer opens all the same.
    ExpectMessageBox(Str::ErrorOpeningFile.text);
    DesignCover(m_missingCover.c_str());
    const HWND designer = KvxGetTemplateFrame(GetCoverTemplatePtr());
    // The message rows need this window, so the test cannot usefully go on without it.
    ASSERT_NE(designer, nullptr);
    std::vector<Call> calls;
    for (HGLOBAL bad : m_badBlocks) {
        // A message carries its handle in an integer of pointer size, so the cast is made once for
        // both message rows.
        const auto asParameter = static_cast<intptr_t>(bad);
        calls.insert(calls.end(),
                     {
                         {"KVXVIEW_OcrFaxEvent to a file",
                          [=] { return KVXVIEW_OcrFaxEvent(bad, nullptr, 103, nullptr, FALSE, FALSE); }, 0},
                         {"KVXVIEW_OcrFaxEvent to the viewer",
                          [=] { return KVXVIEW_OcrFaxEvent(bad, nullptr, 0, nullptr, FALSE, TRUE); }, 0},
                         {"KvxSendMessage to rasterise",
                          [=] { return KvxSendMessage(designer, KVX_WM_RASTERIZECOVER, 0, asParameter); }, 0},
                         // Posted, since the list is judged when it arrives; the designer drops it then.
                         {"KvxPostMessage to rasterise",
                          [=] { return KvxPostMessage(designer, KVX_WM_RASTERIZECOVER, 0, asParameter); }, TRUE},
                     });
        // Handle 0 gets only the rows above. The header row is built for the made-up and the freed
        // handle.
        if (!bad)
            continue;
        // A header whose records are no list takes the title, and counts no record.
        calls.push_back({"PrintHeader_SetItem",
                         [=] {
                             // Created within the lambda, so each row has a header of its own that
                             // is made and deleted when the row runs.
                             PrintHeader* header = PrintHeader_New();
                             header->hRecords = bad;
                             // Four checks in one sum, each 0 when right: the call fails, no
                             // record is counted, the title was copied, and the handle was not
                             // replaced.
                             const long long result = PrintHeader_SetItem(header, 1, 2, 1, "To:\nMe", "Title") +
                                                      static_cast<long long>(header->nRecords) +
                                                      std::strcmp(header->szTitle, "Title") +
                                                      (header->hRecords == bad ? 0 : 1);
                             // The fields are read into the result first, as the header is gone
                             // after this. It is deleted with the bad handle still in it.
                             PrintHeader_Delete(header);
                             return result;
                         },
                         0});
    }
    ExpectFailures(calls);
    // Delivers the posted messages. Without this the check below could pass before the designer
    // had seen any of them.
    QCoreApplication::processEvents();
    // The designer is still there, for the next request.
    EXPECT_EQ(KvxGetTemplateFrame(GetCoverTemplatePtr()), designer);
    // Closes the designer, so it has to follow the check that it is still there.
    EXPECT_TRUE(DesignCoverCheckExit());
    EXPECT_EQ(ListFolder(), QStringList{});
}

// Null arguments are tried in the table, where no box is expected. Missing files that are reported
// to the user come after it, one by one.
TEST_F(ExportedFunctions, HostServicesRefuseNullPointersAndMissingFiles)
{
    const int windowsBefore = OpenWindows();
    const std::string missingData = ScratchPath("missing.cvr").toStdString();
    const std::string output = ScratchPath("out.cvr").toStdString();
    // A real block whose one record names a missing file, so the failure comes from the file and
    // not from the handle.
    const HGLOBAL missingItems = PEHandle_New(0, m_missing.c_str(), 1);
    KvxDocTemplate* viewer = GetViewTemplatePtr();
    // The choice, the format and the folder are all usable, so each dialog row lacks just one
    // pointer. KVX_IDCANCEL is then the answer, as if the user had cancelled.
    WORD choice = 0;
    WORD format = 103;
    char folder[KVX_MAX_PATH] = {};
    // Shared by both fill rows, which add it to their results: a row gives 0 only if the fill
    // fails and this is FALSE afterwards.
    BOOL hasTokens = TRUE;
    ExpectFailures({
        {"KVXVIEW_OcrFaxCommand without a template", [&] { return KVXVIEW_OcrFaxCommand(nullptr, m_missing.c_str()); },
         0},
        {"KVXVIEW_OcrFaxCommand of null", [&] { return KVXVIEW_OcrFaxCommand(viewer, nullptr); }, 0},
        {"KVXVIEW_PrintFaxCommand without a template",
         [&] { return KVXVIEW_PrintFaxCommand(nullptr, m_missing.c_str()); }, 0},
        {"KVXVIEW_PrintFaxCommand of null", [&] { return KVXVIEW_PrintFaxCommand(viewer, nullptr); }, 0},
        {"KVXVIEW_OcrSetupDlg without a choice", [&] { return KVXVIEW_OcrSetupDlg(0, nullptr, &format, folder); },
         KVX_IDCANCEL},
        {"KVXVIEW_OcrSetupDlg without a format", [&] { return KVXVIEW_OcrSetupDlg(0, &choice, nullptr, folder); },
         KVX_IDCANCEL},
        {"KVXVIEW_OcrSetupDlg without a folder", [&] { return KVXVIEW_OcrSetupDlg(0, &choice, &format, nullptr); },
         KVX_IDCANCEL},
        {"SpellCheckRtfCtl of null", [] { return SpellCheckRtfCtl(nullptr); }, 0},
        {"KvxGetTemplateFrame of null", [] { return KvxGetTemplateFrame(nullptr) != nullptr; }, 0},
        {"KvxSendMessage to null",
         [&] { return KvxSendMessage(nullptr, KVX_WM_RASTERIZECOVER, 0, static_cast<intptr_t>(missingItems)); }, 0},
        {"KvxPostMessage to null",
         [&] { return KvxPostMessage(nullptr, KVX_WM_RASTERIZECOVER, 0, static_cast<intptr_t>(missingItems)); }, 0},
        // A cover that cannot be read is answered without a window, and its data file names the cover alone.
        {"cover_fill of a missing cover",
         [&] {
             return cover_fill(nullptr, m_missingCover.c_str(), missingData.c_str(), output.c_str(), &hasTokens,
                               nullptr, nullptr) +
                    hasTokens;
         },
         0},
        {"CoverFillInvisible of a missing data file",
         [&] {
             return CoverFillInvisible(m_missingCover.c_str(), missingData.c_str(), output.c_str(), &hasTokens, nullptr,
                                       nullptr) +
                    hasTokens;
         },
         0},
    });
    // A file that cannot be opened is the user's to hear about.
    ExpectMessageBox(Str::ErrorsInOcrProcessing.text);
    // Unlike the bad handles of the test before, which are refused silently, a good list with a
    // missing file brings up a box.
    EXPECT_FALSE(KVXVIEW_OcrFaxEvent(missingItems, nullptr, 103, nullptr, FALSE, FALSE));
    ExpectMessageBox(Str::ErrorOpeningFxs.text);
    EXPECT_EQ(KVXVIEW_OcrFaxCommand(viewer, m_missing.c_str()), 0);
    ExpectMessageBox(Str::ErrorOpeningFxs.text);
    EXPECT_EQ(KVXVIEW_PrintFaxCommand(viewer, m_missing.c_str()), FALSE);
    // The list stays the host's.
    EXPECT_EQ(PEHandle_GetCount(missingItems), 1);
    // The OCR call did not take the list over, so deleting it here is the caller's task and still
    // succeeds.
    EXPECT_TRUE(PEHandle_Delete(missingItems));
    // The viewer, which told the user, closes without a question.
    EXPECT_TRUE(ViewFaxCheckExit());
    // Counted after the viewer has closed, so that a frame opened by the commands above does not
    // count.
    EXPECT_EQ(OpenWindows(), windowsBefore);
    // Each fill wrote the data file that names the missing cover alone.
    EXPECT_EQ(ListFolder(), QStringList{"out.cvr"});
}

// Uses fresh objects without any image or printer set, and passes null images, null parents and
// printers that do not exist.
TEST_F(ExportedFunctions, PrintControllerRefusesNullImagesAndParents)
{
    CFxPrintPageMan manager;
    CKvxPrint print;
    // The three strings only receive output. The row for printer -1 looks at the result and not at
    // them.
    QString device;
    QString driver;
    QString port;
    ExpectFailures({
        {"AddSheetImage of a null image", [&] { return manager.AddSheetImage(0, QImage(), 1); }, 0},
        {"ShowPageSetupSheet without a parent", [&] { return manager.ShowPageSetupSheet(nullptr, 1); }, 0},
        {"SetPrintImage of a null image", [&] { return print.SetPrintImage(0, QImage(), 1); }, 0},
        {"OnPageSetup without a parent", [&] { return print.OnPageSetup(nullptr, 1, 1); }, 0},
        {"GetPrinterNames of no printer", [&] { return print.GetPrinterNames(-1, device, driver, port); }, 0},
        {"SetPrinterA of a missing printer", [&] { return print.SetPrinterA("missing printer"); }, 0},
    });
    // The refused image must not have left an empty sheet behind.
    EXPECT_EQ(manager.GetSheetCount(), 0);
}

} // namespace
} // namespace kvx::test
