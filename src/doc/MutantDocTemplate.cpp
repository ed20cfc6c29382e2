#include "doc/MutantDocTemplate.h"

#include "doc/BaseDoc.h"
#include "doc/PageFrame.h"
#include "platform/docview/Application.h"
#include "platform/files/Paths.h"
#include "platform/window/Accelerators.h"
#include "platform/window/WaitCursor.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "support/MessageBoxes.h"

#include <QStringList>

#include <vector>

namespace kvx {

namespace {

/// The keys of every editor that edits objects.
std::vector<Accelerator> EditingKeys()
{
    return {
        {Qt::CTRL | Qt::Key_Z, Cmd::EditUndo},        {Qt::CTRL | Qt::Key_X, Cmd::EditCut},
        {Qt::CTRL | Qt::Key_C, Cmd::EditCopy},        {Qt::CTRL | Qt::Key_V, Cmd::EditPaste},
        {Qt::ALT | Qt::Key_Backspace, Cmd::EditUndo}, {QKeyCombination(Qt::Key_Delete), Cmd::EditClear},
        {Qt::CTRL | Qt::Key_Insert, Cmd::EditCopy},   {Qt::SHIFT | Qt::Key_Insert, Cmd::EditPaste},
    };
}

/// Those, and the keys of an editor that has files and layout commands.
std::vector<Accelerator> DocumentKeys(bool withNew)
{
    std::vector<Accelerator> keys = EditingKeys();
    keys.insert(keys.end(), {
                                {Qt::CTRL | Qt::Key_T, Cmd::BringToFront},
                                {Qt::CTRL | Qt::Key_B, Cmd::SendToBack},
                                {Qt::CTRL | Qt::Key_A, Cmd::EditSelectAll},
                                {Qt::CTRL | Qt::Key_O, Cmd::FileOpen},
                                {Qt::CTRL | Qt::Key_S, Cmd::FileSave},
                                {Qt::CTRL | Qt::Key_P, Cmd::FilePrint},
                                {QKeyCombination(Qt::Key_Escape), Cmd::CancelEdit},
                            });
    if (withNew)
        keys.push_back({Qt::CTRL | Qt::Key_N, Cmd::FileNew});
    return keys;
}

bool HasExtension(const QString& path, std::initializer_list<const char*> extensions)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const QStringView extension = QStringView(path).mid(dot);
    return std::ranges::any_of(extensions, [&](const char* each) {
        return extension.compare(QLatin1StringView(each), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

std::vector<Accelerator> TemplateAccelerators(StringId resource)
{
    if (resource == Str::CoverTemplate)
        return DocumentKeys(true);
    if (resource == Str::ViewerTemplate || resource == Str::PreviewTemplate)
        return DocumentKeys(false);
    if (resource == Str::FillerTemplate)
        return EditingKeys();
    return {};
}

CMutantDocTemplate::CMutantDocTemplate(StringId resource, DocClasses classes)
    : CDocTemplate(resource.Text(), std::move(classes)), m_resource(resource)
{
}

CFrameWnd* CMutantDocTemplate::GetFrameWnd() const
{
    return m_pFrameWnd && !m_pFrameWnd->IsDestroyed() ? m_pFrameWnd.data() : nullptr;
}

CBaseDoc* CMutantDocTemplate::OpenDocumentFile(const std::optional<PathOrList>& source, bool makeVisible)
{
    auto* document = dynamic_cast<CBaseDoc*>(GetFirstDocument());
    CFrameWnd* frame = nullptr;
    const bool created = document == nullptr;
    if (document) {
        // Recognised text or regions over the pages go before other pages come, or the user keeps them.
        if (auto* pane = dynamic_cast<ITextPaneFrame*>(GetFrameWnd()); pane && !pane->LeaveOcrMode())
            return nullptr;
        if (!document->SaveModified())
            return nullptr;
        frame = GetFrameWnd();
    } else {
        document = dynamic_cast<CBaseDoc*>(CreateNewDocument());
        if (!document) {
            AppMessageBox(Str::FailedToCreateDocument, {.icon = BoxIcon::Error});
            return nullptr;
        }
    }
    if (!frame && (frame = CreateKeptFrame(*document)) == nullptr)
        return nullptr;

    if (!LoadContents(*document, source, created)) {
        if (created) {
            // The document goes with its frame.
            m_pFrameWnd = nullptr;
            frame->DestroyWindow();
        }
        return nullptr;
    }

    if (created && GetApp() && !GetApp()->GetMainWindow())
        GetApp()->SetMainWindow(frame);
    frame->InitialUpdateFrame(makeVisible);
    return document;
}

bool CMutantDocTemplate::LoadContents(CBaseDoc& document, const std::optional<PathOrList>& source, bool isNew) const
{
    if (!source)
        return MakeUntitled(document);

    const CWaitCursor wait;
    const bool wasModified = document.IsModified();
    document.SetModifiedFlag(false);
    if (document.OnOpenDocument(*source)) {
        document.SetPathName(source->Path());
        return true;
    }
    if (isNew)
        return false;
    if (!document.IsModified())
        document.SetModifiedFlag(wasModified);
    else
        // The old contents are damaged, so the document starts afresh rather than pass them off as the file's.
        (void)MakeUntitled(document);
    return false;
}

bool CMutantDocTemplate::MakeUntitled(CBaseDoc& document) const
{
    const QString name = GetDocString(DocString::DocName);
    document.SetTitle(name.isEmpty() ? Str::Untitled.Text() : name);
    return document.OnNewDocument();
}

CFrameWnd* CMutantDocTemplate::CreateKeptFrame(CDocument& document)
{
    // The document must survive a frame that fails halfway, so that it can be deleted here.
    const bool autoDelete = document.GetAutoDelete();
    document.SetAutoDelete(false);
    CFrameWnd* frame = CreateNewFrame(document);
    document.SetAutoDelete(autoDelete);
    if (!frame) {
        AppMessageBox(Str::FailedToCreateDocument, {.icon = BoxIcon::Error});
        DeleteDocument(document);
        return nullptr;
    }
    SetAccelerators(*frame, TemplateAccelerators(m_resource));
    frame->setAcceptDrops(!(m_resource == Str::FillerTemplate));
    m_pFrameWnd = frame;
    return frame;
}

DocMatch CMutantDocTemplate::MatchDocType(const QString& path, CDocument*& document) const
{
    document = nullptr;
    if (CDocument* open = GetFirstDocument()) {
        const QString& openPath = open->GetPathName();
        if (!openPath.isEmpty() && (openPath == path || IsSameFile(openPath, path))) {
            document = open;
            return DocMatch::AlreadyOpen;
        }
    }
    if (!path.contains(u'.'))
        return DocMatch::AttemptForeign;
    if (HasExtension(path, {".FXS", ".FXR", ".FXD", ".PCX", ".DCX", ".FXM"}))
        return m_resource == Str::ViewerTemplate ? DocMatch::AttemptNative : DocMatch::AttemptForeign;
    if (HasExtension(path, {".CVP"}))
        return m_resource == Str::CoverTemplate ? DocMatch::AttemptNative : DocMatch::AttemptForeign;
    return DocMatch::AttemptForeign;
}

void CMutantDocTemplate::FocusMe() const
{
    CFrameWnd* frame = GetFrameWnd();
    if (!frame)
        return;
    if (CView* view = frame->GetActiveView())
        view->setFocus();
    else
        frame->setFocus();
}

bool CMutantDocTemplate::SendToFaxFrame(CommandId id) const
{
    CFrameWnd* frame = GetFrameWnd();
    if (!frame || !dynamic_cast<IFaxFrame*>(frame))
        return false;
    // A host learns that the frame was given the command; one the frame has disabled, as Print on a blank viewer,
    // does nothing there.
    (void)frame->SendCommand(id);
    return true;
}

bool CMutantDocTemplate::PrintDocumentFile() const
{
    return SendToFaxFrame(Cmd::FilePrint);
}

bool CMutantDocTemplate::OcrDocumentFile() const
{
    // A frame that is recognising refuses a second run, and the host is told so.
    CFrameWnd* frame = GetFrameWnd();
    return frame && dynamic_cast<IFaxFrame*>(frame) && frame->SendCommand(Cmd::OcrAllPages);
}

int CMutantDocTemplate::LoadOcredFile(const QString& path, bool parse) const
{
    // Without a frame that shows recognised text nothing was taken over, whatever the caller hoped.
    auto* frame = dynamic_cast<IOcrFrame*>(GetFrameWnd());
    return frame != nullptr ? frame->LoadOcredFile(path, parse) : 0;
}

int CMutantDocTemplate::LoadOcredFile(const QString& textFile, const QString& resultFile, bool richTextTest,
                                      bool parse) const
{
    auto* frame = dynamic_cast<IOcrFrame*>(GetFrameWnd());
    return frame != nullptr ? frame->LoadOcredFile(textFile, resultFile, richTextTest, parse) : 0;
}

int CMutantDocTemplate::LoadOcrView(std::unique_ptr<IOcrJob>& job) const
{
    auto* frame = dynamic_cast<IOcrFrame*>(GetFrameWnd());
    if (frame == nullptr || !job)
        return 0;
    return frame->LoadOcrView(job);
}

} // namespace kvx
