#include "doc/fax/Group3Doc.h"

#include "doc/PageFrame.h"
#include "doc/PageView.h"
#include "doc/pages/TextPage.h"
#include "pagefile/PageFileFactory.h"
#include "platform/files/Paths.h"
#include "res/Strings.h"
#include "support/IniFile.h"

#include <algorithm>

namespace kvx {

bool IsTextFile(const QString& path)
{
    // No dot is needed: the test has always been on the last three letters.
    return path.size() > 4 && path.endsWith(QLatin1String("txt"), Qt::CaseInsensitive);
}

CGroup3Doc::CGroup3Doc() : CBaseDoc(IniSection::Viewer, IniSection::DefaultViewer)
{
    SetEmpty(true);
    MapPageCommands();
    MapRotateCommands();
}

CGroup3Doc::~CGroup3Doc()
{
    CloseMiniature();
    // The pages give their bands back to the pool, so they go first.
    DeleteAllPages();
    m_pool.FreeUnusedBlocks();
}

bool CGroup3Doc::OnNewDocument()
{
    // A fax document makes its own first page, not the one that CBaseDoc::OnNewDocument sets up.
    if (!CDocument::OnNewDocument()) // NOLINT(bugprone-parent-virtual-call)
        return false;
    DropEdits();
    DeleteAllPages();
    AppendPage(std::make_unique<CPage>(*this, 0));
    SetCurrentPage(0);
    m_source = {};
    GoToBitView();
    SetEmpty(true);
    ShowPageCount(0);
    UpdateAllViews();
    return true;
}

bool CGroup3Doc::OnOpenDocument(const PathOrList& source)
{
    DropEdits();
    DeleteAllPages();
    m_source = {};
    SetEmpty(false);

    if (source.IsList())
        NewPagesOfList(source.Items());
    else if (IsTextFile(source.Path()))
        NewTextPage(source.Path(), FileSetType::Text13);
    else
        NewPage(source.Path());

    const bool anyPage = GetTotalPages() > 0;
    if (LoadFirstReadablePage()) {
        m_source = source;
        ShowCurrentPane();
        ShowPageCount(GetTotalPages());
        ShowPageFromTop();
        UpdateAllViews();
        RedrawMiniature();
        if (!HoldsAnnotations(GetCurrentPage()->GetFileType())) {
            if (auto* frame = FindFrame<IFaxFrame>())
                frame->OnFrameAnnotHide();
        }
        return true;
    }

    // A page that could not be read has told the user why; only when there was none is there more to say.
    (void)OnNewDocument();
    if (!anyPage)
        DocMessageBox(Str::ErrorReadingImage);
    return true;
}

void CGroup3Doc::StartDocument(const QString& path)
{
    const QString keptPath = GetPathName();
    (void)OnOpenDocument(PathOrList(path));
    SetPathName(keptPath, false);
}

void CGroup3Doc::NewPagesOfList(const FileSet& items)
{
    QString prefix;
    std::vector<QString> faxFiles;
    for (std::size_t item = 0; item < items.size(); ++item) {
        const FileSetItem& entry = items[item];
        const int firstNew = GetTotalPages();
        switch (entry.type) {
        case FileSetType::LaterFax:
        case FileSetType::Fax:
            // Two pages of one stored page would each save over the other, so a file listed again adds nothing.
            if (std::ranges::none_of(faxFiles, [&](const QString& seen) { return IsSameFile(seen, entry.name); })) {
                faxFiles.push_back(entry.name);
                NewPage(entry.name);
            }
            break;
        case FileSetType::Text5:
        case FileSetType::Text11:
        case FileSetType::Text12:
        case FileSetType::Text13:
            NewTextPage(entry.name, entry.type);
            break;
        case FileSetType::ConverterArgument:
            prefix = entry.name;
            break;
        default:
            NewConvertedPages(prefix, entry);
            break;
        }
        for (int index = firstNew; index < GetTotalPages(); ++index)
            GetPage(index)->SetSourceItem(static_cast<int>(item));
    }
}

void CGroup3Doc::NewConvertedPages(const QString& prefix, const FileSetItem& item)
{
    for (TempFile& file : m_converter->Convert(prefix, item, GetDataDirectory())) {
        CPage* page = NewPage(file.Path());
        if (!page)
            continue; // The file goes with `file`.
        page->SetConverted(true);
        page->SetTempFile(std::move(file));
    }
}

CPage* CGroup3Doc::NewPage(const QString& path)
{
    FileKind kind = GetFileKind(path);
    int count = 1;
    switch (kind) {
    case FileKind::Native:
    case FileKind::Pcx:
    case FileKind::Bmp:
    case FileKind::Tiff:
        break;
    case FileKind::NativeMultiPage:
    case FileKind::Dcx:
        // A count that cannot be read still gives one page, so that loading it tells the user what is wrong. Pages that
        // a cut file has lost would each tell of the same cut again.
        if (const auto file = MakePageFile(kind, path))
            count = std::max(kind == FileKind::Dcx ? file->GetPageCount() : file->GetReachablePageCount(), 1);
        break;
    case FileKind::EncodedBft:
        return nullptr;
    default:
        // Whatever is not recognised is tried as a native file, which then says why it cannot be read.
        kind = FileKind::Native;
        break;
    }

    CPage* first = nullptr;
    for (int index = 0; index < count; ++index) {
        CPage& page = AppendPage(std::make_unique<CPage>(*this, path, index, kind));
        if (!first)
            first = &page;
    }
    return first;
}

void CGroup3Doc::NewTextPage(const QString& path, FileSetType type)
{
    AppendPage(std::make_unique<CTextPage>(*this, path, type));
}

bool CGroup3Doc::LoadFirstReadablePage()
{
    while (GetTotalPages() > 0) {
        SetCurrentPage(0);
        // A page whose layer could not all be read has told the user so, and is shown with its image and the objects
        // that were read; its file keeps the rest, since saving over it is refused.
        if (BringIn(*GetCurrentPage()) || GetCurrentPage()->HasImage())
            return true;
        DeletePage(0);
    }
    return false;
}

bool CGroup3Doc::BringIn(CPage& page)
{
    if (!page.HasImage())
        return page.LoadPage(m_pool, true) && page.Load();
    return !page.IsSwappedOut() || page.SwapIn();
}

CSize CGroup3Doc::GetCurrentPageSize() const
{
    const CPage* page = GetPage(GetCurrentPageNumber());
    return page ? page->GetPageSize() : CSize{0, 0};
}

} // namespace kvx
