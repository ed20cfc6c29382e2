#include "doc/BaseDoc.h"
#include "doc/pages/Page.h"
#include "res/Strings.h"

namespace kvx {

PageResult CPage::Write(const CAnnotList& objects, bool merge, const QString& target)
{
    FXFile* file = GetPageFile();
    if (!file)
        return PageResult::OpenFailed;
    const PageContent content{.image = m_image, .layer = &objects, .merge = merge, .codingMode = m_codingMode};
    switch (m_kind) {
    case FileKind::NativeMultiPage:
    case FileKind::Dcx:
        return file->ReplacePageViaTemp(content, target);
    default:
        return file->SavePageViaTemp(content, target);
    }
}

bool CPage::CheckSaved(PageResult result)
{
    if (result == PageResult::Ok)
        return true;
    const CBaseFile* file = GetFile();
    // A replacement that could not even be begun, as beside a read-only file, is told with its cause: no disk is full.
    const bool notBegun =
        file && (result == PageResult::SaveCreateFailed ||
                 (result == PageResult::WriteFailed && file->GetErrorCode() == FileErrorCode::CreateFailed));
    if (notBegun)
        GetDocument().FileErrorMessage(file->GetError(), Str::CannotCreateDataFile);
    else
        GetDocument().VERRErrorMessage(result, GetFileName());
    return false;
}

bool CPage::SaveImageAndLayer(const QString& target)
{
    if (!CheckLayerWhole(target.isEmpty() ? GetFileName() : target) ||
        !CheckSaved(Write(GetAnnotList(), false, target)))
        return false;
    // What is in memory is now what a file holds, so nothing is turned any more.
    m_turns.clear();
    m_imageModified = false;
    SetAnnotModified(false);
    return true;
}

bool CPage::SaveImage()
{
    // The stored objects go with the image, turned as it is.
    CAnnotList stored(&GetDocument());
    if (!ReadTurnedRecords(stored)) {
        GetDocument().DocMessageBox(Str::ErrorReadingAnnotation);
        return false;
    }
    if (!CheckSaved(Write(stored, false)))
        return false;
    // The layer in memory now lies on the stored image as it is, whatever it was turned with.
    m_turns.clear();
    SetImageModified(false);
    return true;
}

bool CPage::Save()
{
    FXFile* file = GetPageFile();
    if (!file)
        return true;
    if (!CheckLayerWhole(GetFileName()))
        return false;
    // The stored image is not turned, so neither may be the objects that are written over it.
    const std::vector<PageTurn> turns = m_turns;
    UndoTurns();
    const PageResult result = file->SaveAnnotations(GetAnnotList());
    for (const PageTurn& turn : turns)
        GetAnnotList().Rotate(turn);
    if (!CheckSaved(result))
        return false;
    SetAnnotModified(false);
    return true;
}

bool CPage::Merge(CBlockList& pool)
{
    // Burning in what was read would drop the rest of the stored objects.
    if (IsLayerUnread() || Write(GetAnnotList(), true) != PageResult::Ok)
        return false;
    // The objects are in the image now, which is read back as it was written.
    RemoveAllObjects();
    m_turns.clear();
    SetAnnotModified(false);
    // The file holds the merge even when the page cannot be read back from it; the page is then left without an
    // image, as one that failed to load, and with nothing unsaved.
    if (!LoadPage(pool, false))
        GetDocument().VERRErrorMessage(m_loadResult, GetFileName());
    return true;
}

} // namespace kvx
