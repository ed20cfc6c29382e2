#include "doc/MutantDocTemplate.h"
#include "doc/OpenAndSendCommand.h"
#include "ocr/dialogs/RecognizeSetupDlg.h"
#include "ocr/host/OcrHostPaths.h"
#include "ocr/job/OcrJob.h"
#include "ocr/settings/OcrSettings.h"
#include "pagefile/native/FXFile.h"
#include "platform/files/Paths.h"
#include "platform/window/MessageBox.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "support/RecordList.h"

#include <kvxview/Ocr.h>
#include <kvxview/engines/OcrEngine.h>

#include <QApplication>
#include <QFileInfo>

#include <sys/stat.h>

#include <cstring>
#include <memory>

namespace kvx {
namespace {

/// A record's path must fit a path buffer with its zero.
constexpr qsizetype MaxRecordPathBytes = KVX_MAX_PATH - 1;

bool HasApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

/// The page files of a request, as far as they can be read, with their item types.
struct RequestFile {
    QString path;
    std::uint16_t type = 0;
};

/// The readable records of the list; nothing when record 0 is missing or too long, since every name is made of it.
std::optional<std::vector<RequestFile>> ReadRequest(HGLOBAL records)
{
    const std::optional<ListRecords> list = ReadRecordList(records);
    if (!list || list->empty() || list->front().text.size() > MaxRecordPathBytes)
        return std::nullopt;
    std::vector<RequestFile> files;
    for (const ListRecord& record : *list) {
        if (record.text.size() <= MaxRecordPathBytes)
            files.push_back({ResolvePath(PathFromNative(record.text)), record.valueB});
    }
    return files;
}

/// The request as the viewer opens it: a file-set list of its files.
PathOrList RequestSource(const std::vector<RequestFile>& files)
{
    FileSet set;
    for (const RequestFile& file : files)
        set.push_back({static_cast<FileSetType>(file.type), file.path});
    return PathOrList(std::move(set));
}

/// Which file a path names now, to tell a file just written from one that was there before.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};

    static FileIdentity Of(const QString& path)
    {
        struct stat status {};
        if (::stat(PathToNative(path).constData(), &status) != 0)
            return {};
        return {true, status.st_dev, status.st_ino, status.st_mtim};
    }

    [[nodiscard]] bool IsNewerThan(const FileIdentity& before) const
    {
        return exists && (!before.exists || device != before.device || inode != before.inode ||
                          modified.tv_sec != before.modified.tv_sec || modified.tv_nsec != before.modified.tv_nsec);
    }
};

/// Hands a result that an earlier run stored at `base` to the viewer, with the fax; false when there is none.
std::optional<bool> ShowStoredResult(const std::vector<RequestFile>& files, const QString& base)
{
    const StoredOcrResult ocr = FindOcrResultFile(base, StoredOcrKind::Ocr);
    StoredOcrResult text = FindOcrResultFile(base, StoredOcrKind::Text);
    if (text == StoredOcrResult::None)
        text = FindOcrResultFile(base, StoredOcrKind::RichText);
    if (ocr == StoredOcrResult::None && text == StoredOcrResult::None)
        return std::nullopt;

    const bool isResult = ocr == StoredOcrResult::ResultFile;
    const QString resultFile = isResult ? StoredOcrPath(base, StoredOcrKind::Ocr) : QString();
    QString textFile;
    bool textFlag = false;
    if (ocr == StoredOcrResult::OtherFile) {
        textFile = StoredOcrPath(base, StoredOcrKind::Ocr);
    } else if (text != StoredOcrResult::None) {
        textFile = StoredOcrPath(base, text == StoredOcrResult::Text ? StoredOcrKind::Text : StoredOcrKind::RichText);
        textFlag = true;
    } else {
        textFile = StoredOcrPath(base, StoredOcrKind::Text);
    }

    CMutantDocTemplate* viewer = GetViewTemplatePtr();
    if (!viewer || !viewer->OpenDocumentFile(RequestSource(files), true))
        return false;
    // The frame tells the user itself when it cannot show them; the fax is open either way.
    (void)viewer->LoadOcredFile(textFile, resultFile, textFlag, isResult);
    return true;
}

/// Every page of every file, the page number running on across the files. False when a page failed or the run was
/// cancelled; a failed page ends its own file's pages, and the next files are still tried.
bool RecognizeRequest(COcrJob& job, const std::vector<RequestFile>& files, QWidget* owner)
{
    int pageNumber = 0;
    bool allRecognised = true;
    bool cancelled = false;
    for (const RequestFile& file : files) {
        const int pages = FXFile(file.path).GetPageCount();
        bool pageDone = true;
        for (int page = 0; page < pages && pageDone; ++page) {
            job.SetInputFile(file.path, static_cast<int>(OcrInputKind::FilePage), 0);
            job.SetInputPage(page);
            job.SetPageNumber(pageNumber);
            pageDone = job.RecognizePage(owner);
            if (job.IsCancelled())
                cancelled = true;
            ++pageNumber;
        }
        // A page that is missing from the text would go unnoticed once a later file succeeds.
        if (!pageDone)
            allRecognised = false;
    }
    return allRecognised && !cancelled && !job.IsCancelled();
}

BOOL OcrFaxEvent(HGLOBAL records, const char* folder, WORD format, QWidget* owner, bool showProgress, bool view)
{
    // The engine's library and the job's phase are the module's alone: a request that comes in while a page is
    // recognised, from inside the wait, must not start a second run under the first.
    if (COcrJob::IsAnyRecognizing())
        return FALSE;
    const std::optional<std::vector<RequestFile>> files = ReadRequest(records);
    if (!files)
        return FALSE;
    const std::optional<QString> base =
        OcrOutputBase(files->front().path, folder ? PathFromNative(QByteArrayView(folder)) : QString());
    if (!base)
        return FALSE;
    const OcrOutputFile output = MakeOcrOutputFile(*base, format, view);
    // The viewer and the progress dialog need a display; without an application the run goes on without them.
    if (view && !HasApplication())
        return FALSE;

    if (view) {
        if (const std::optional<bool> shown = ShowStoredResult(*files, *base))
            return *shown ? TRUE : FALSE;
    }

    auto job = std::make_unique<COcrJob>();
    job->SetShowProgress(showProgress && HasApplication());
    COcrSettings settings;
    settings.Load();

    // Code 0 keeps the engine's result beside the fax, for the viewer to show later, and converts nothing.
    const bool keepResult = view || format == 0;
    const QString keptResult = ResolveTargetPath(*base + QStringLiteral(".ocr"));
    const FileIdentity before = FileIdentity::Of(keptResult);
    int outputKind = OCR_OUTPUT_RESULT_FOR_CONVERTER;
    if (keepResult) {
        outputKind = OCR_OUTPUT_RESULT;
        job->SetKeepResultFile(keptResult);
        job->SetResultFile(ResolveTargetPath(*base + QStringLiteral(".@tx")), 1);
    }
    job->SetOutput(outputKind, settings.m_language, settings.m_rejectCharacter);

    if (!RecognizeRequest(*job, *files, owner)) {
        job->Abort();
        return FALSE;
    }
    job->Finish();
    job->HideProgress();

    if (view) {
        CMutantDocTemplate* viewer = GetViewTemplatePtr();
        if (!viewer || !viewer->OpenDocumentFile(RequestSource(*files), true))
            return FALSE;
        std::unique_ptr<IOcrJob> handed = std::move(job);
        // A frame that takes nothing leaves the job here, and it goes; the fax is open.
        (void)viewer->LoadOcrView(handed);
        return TRUE;
    }
    if (format == 0) {
        // As after a save: the engine and its files go, and with the job the text written beside the fax.
        job->Abort();
        job.reset();
        return FileIdentity::Of(keptResult).IsNewerThan(before) ? TRUE : FALSE;
    }
    return job->SaveToFile(output.path, output.formatCode) ? TRUE : FALSE;
}

int OcrSetupDialog(WORD* saveChoice, WORD* formatCode, char* folder)
{
    if (!saveChoice || !formatCode || !folder || !HasApplication())
        return KVX_IDCANCEL;
    CRecognizeSetupDlg dialog;
    dialog.SetSaveChoice(*saveChoice);
    dialog.SetFormatCode(*formatCode);
    dialog.SetPath(PathFromNative(QByteArrayView(folder, static_cast<qsizetype>(::strnlen(folder, KVX_MAX_PATH)))));
    if (!dialog.DoModal())
        return KVX_IDCANCEL;
    // A folder cut to fit would name another one: then the host keeps all three as they were.
    const QByteArray chosen = PathToNative(dialog.GetPath());
    if (chosen.size() >= KVX_MAX_PATH)
        return KVX_IDCANCEL;
    *saveChoice = static_cast<WORD>(dialog.GetSaveChoice());
    *formatCode = dialog.GetFormatCode();
    std::memcpy(folder, chosen.constData(), static_cast<std::size_t>(chosen.size()) + 1);
    return KVX_IDOK;
}

/// The box of an entry that does nothing, which tells an older host why.
void InertEntryBox(const QString& text)
{
    MessageBox(text, {.buttons = BoxButtons::Ok, .icon = BoxIcon::Information, .title = Str::MessageCaption.Text()});
}

} // namespace
} // namespace kvx

int KVXVIEW_OcrFaxCommand(KvxDocTemplate* docTemplate, const char* path)
{
    if (!docTemplate || !path)
        return 0;
    const std::optional<kvx::PathOrList> source = kvx::PathOrList::FromPointer(path);
    return source && kvx::OpenAndSendCommand(*docTemplate, *source, kvx::Cmd::OcrAllPages) ? 1 : 0;
}

BOOL KVXVIEW_OcrFaxEvent(HGLOBAL records, const char* folder, WORD format, HWND owner, BOOL showProgress, BOOL view)
{
    return kvx::OcrFaxEvent(records, folder, format, owner, showProgress != FALSE, view != FALSE);
}

int KVXVIEW_OcrSetupDlg(DWORD /*ignored*/, WORD* saveChoice, WORD* formatCode, char* folder)
{
    return kvx::OcrSetupDialog(saveChoice, formatCode, folder);
}

void KVXVIEW_OcrFaxEventDone(void) {}

int KVXVIEW_GetOcrFormatCount(void)
{
    kvx::InertEntryBox(QStringLiteral("KVXVIEW_GetOcrFormatCount: Under Construction"));
    return 0;
}

int KVXVIEW_GetOcrFormat(DWORD, DWORD, DWORD)
{
    kvx::InertEntryBox(QStringLiteral("KVXVIEW_GetOcrFormat: Under Construction"));
    return 0;
}

int ocreditfax(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD)
{
    kvx::InertEntryBox(QStringLiteral("ocreditfax not implemented"));
    return 0;
}

int ocrfax(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD)
{
    return 0;
}

int printfax(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD)
{
    return 0;
}

int printfaxext(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD)
{
    return 0;
}

int setprinter(DWORD, DWORD)
{
    return 0;
}
