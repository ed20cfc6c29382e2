#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "cover/CoverData.h"
#include "cover/CoverServices.h"
#include "cover/FillerDoc.h"
#include "cover/FillerFrame.h"
#include "cover/FillerView.h"
#include "doc/MutantDocTemplate.h"
#include "doc/pages/FillerPage.h"
#include "pagefile/cover/CVPFile.h"
#include "platform/files/Paths.h"
#include "platform/memory/Windows1252.h"
#include "platform/window/MessageBox.h"
#include "res/Strings.h"

#include <kvxview/Cover.h>
#include <kvxview/Templates.h>

#include <QPointer>

#include <cstring>

namespace kvx {
namespace {

QString PathArgument(const char* path)
{
    return path ? PathFromNative(path) : QString();
}

/// Whether the cover can be read and has a field outside its groups, which alone are filled in.
bool HasTopLevelField(const QString& coverPath)
{
    CCVPFile file(coverPath);
    if (!OpenReadableCover(file))
        return false;
    CAnnotList fields;
    return fields.LoadFillBoxRecords(file);
}

/// Makes the filler's document in a frame of its own, shown. Null when that fails; the user has been told.
CFillerDoc* StartFiller(bool quick)
{
    auto* filler = GetFillerTemplatePtr();
    // One filler at a time: the template has one frame.
    if (!filler || filler->GetFrameWnd())
        return nullptr;
    auto* document = dynamic_cast<CFillerDoc*>(filler->CreateNewDocument());
    if (!document) {
        (void)MessageBox(Str::FailedToCreateDocument.Text(), {.icon = BoxIcon::Error});
        return nullptr;
    }
    CFrameWnd* frame = filler->CreateKeptFrame(*document);
    if (!frame)
        return nullptr;
    document->SetAllowFontChanges(!quick);
    if (!document->OnNewDocument()) {
        frame->DestroyWindow();
        return nullptr;
    }
    frame->InitialUpdateFrame(true);
    return document;
}

/// Puts the caller's data into the page: the output path, the tokens' values, the input data and the first text.
void FillPage(CFillerPage& page, const QString& inputPath, const QString& outputPath, BOOL* hasFieldTokens,
              const KvxTokenEntry* table, char** hostText)
{
    page.SetFillDataPath(outputPath);
    page.SetFieldTokensFlag(hasFieldTokens);
    const CAnnotList& layer = page.GetAnnotList();
    if (hasFieldTokens)
        *hasFieldTokens = layer.HasFieldTokens() ? TRUE : FALSE;
    if (table) {
        const CTokenTable tokens = CTokenTable::FromHost(table);
        ExpandTokensInList(layer, {.table = &tokens, .pass = TokenPass::Stored});
    }
    // An input file that cannot be read leaves the fields as the cover has them.
    if (!inputPath.isEmpty())
        (void)LoadCoverData(layer, std::nullopt, inputPath);
    if (!hostText)
        return;
    page.SetFirstTextTarget(hostText);
    // Without a first field the host's text goes nowhere, and comes back as it was.
    if (CFillBox* first = layer.GetFirstFillBox(); first && *hostText)
        first->SetText(
            FromWindows1252(AsBytes(QByteArrayView(*hostText, static_cast<qsizetype>(std::strlen(*hostText))))));
}

} // namespace
} // namespace kvx

BOOL cover_fill(HWND owner, const char* coverPath, const char* inputDataPath, const char* outputDataPath,
                BOOL* hasFieldTokens, const KvxTokenEntry* table, char** hostText)
{
    using namespace kvx;
    const QPointer<QWidget> ownerWindow = owner;
    const bool quick = !coverPath || !*coverPath;
    const QString cover = quick ? QString() : PathArgument(coverPath);
    const QString output = PathArgument(outputDataPath);
    // A cover with nothing to fill in is answered without a window.
    if (!quick && !HasTopLevelField(cover)) {
        if (hasFieldTokens)
            *hasFieldTokens = CoverHasFieldTokens(cover) ? TRUE : FALSE;
        // The answer is the same when the file cannot be written; the user is told.
        if (!WriteCoverData(cover, output, nullptr))
            (void)MessageBox(Str::CannotCreateDataFile.Text(), {.icon = BoxIcon::Error, .owner = ownerWindow});
        return FALSE;
    }
    if (hasFieldTokens)
        *hasFieldTokens = FALSE;

    CFillerDoc* document = StartFiller(quick);
    if (!document)
        return FALSE;
    const QPointer<CFillerFrame> frame = dynamic_cast<CFillerFrame*>(document->GetMyDangFrame());
    if (!frame) {
        if (CFrameWnd* other = document->GetMyDangFrame())
            other->DestroyWindow();
        return FALSE;
    }
    if (quick) {
        document->CreateQuickCover();
        frame->EnableFontControls(false);
    } else if (!document->OnOpenDocument(cover)) {
        // The document has told the user what it could not read.
        frame->DestroyWindow();
        return FALSE;
    }
    FillPage(*document->GetFillerPage(), PathArgument(inputDataPath), output, hasFieldTokens, table, hostText);

    bool sent = false;
    const QMetaObject::Connection finished =
        QObject::connect(frame, &CFillerFrame::Finished, [&sent](bool wasSent) { sent = wasSent; });
    frame->InitialUpdateFrame(true);
    frame->SetOwner(ownerWindow);
    frame->ActivateFrame();
    if (auto* view = dynamic_cast<CFillerView*>(frame->GetActiveView())) {
        // A tool left over from the designer would add objects to the cover.
        view->OnToolsSelect();
        view->GoToField(FieldStep::First);
    }
    frame->RunModalLoop();
    QObject::disconnect(finished);
    if (ownerWindow)
        ownerWindow->activateWindow();
    return sent ? TRUE : FALSE;
}
