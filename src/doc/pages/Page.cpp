#include "doc/pages/Page.h"

#include "doc/BaseDoc.h"
#include "pagefile/PageFileFactory.h"
#include "res/Strings.h"

namespace kvx {

CPage::CPage(CBaseDoc& document, const QString& path, int index, FileKind kind)
    : CPage(document, MakePageFile(kind, path), index, kind)
{
}

CPage::CPage(CBaseDoc& document, int index)
    : CPage(document, std::unique_ptr<CBaseFile>(), index, index == 0 ? FileKind::Native : FileKind::NativeMultiPage)
{
}

CPage::CPage(CBaseDoc& document, std::unique_ptr<CBaseFile> file, int index, FileKind kind)
    : CBasePage(document, std::move(file)), m_kind(kind), m_fileIndex(index)
{
    if (CBaseFile* pageFile = GetFile())
        pageFile->SetCurrentPage(index);
}

int CPage::GetFilePageCount() const
{
    FXFile* file = GetPageFile();
    return file ? file->GetPageCount() : 1;
}

// Loading

bool CPage::LoadPage(CBlockList& pool, bool report)
{
    FXFile* file = GetPageFile();
    if (!file)
        return true;
    // The objects are held turned as the image is, which now comes as it is stored.
    UndoTurns();
    m_turns.clear();
    m_image.RemoveAllBands();
    m_loadResult = file->LoadPage(pool, m_image, m_codingMode);
    m_imageModified = false;
    UpdateDocumentFlag();
    if (m_loadResult == PageResult::Ok)
        return true;
    m_image.RemoveAllBands();
    if (report)
        GetDocument().VERRErrorMessage(m_loadResult);
    return false;
}

bool CPage::Load()
{
    FXFile* file = GetPageFile();
    if (!file)
        return true;
    // Reading the same damaged layer again tells the user nothing new.
    const bool damageKnown = IsLayerUnread();
    RemoveAllObjects();
    SetAnnotModified(false);
    SetLayerUnread(true);

    const ScopedOpen open(*file);
    if (!open) {
        GetDocument().FileErrorMessage(file->GetError(), Str::ErrorOpeningFile);
        return false;
    }
    if (!file->ReadPageHeader()) {
        GetDocument().DocMessageBox(Str::ErrorReadingFileHeader);
        return false;
    }
    // What could be read of a damaged layer is shown; the user has been told that it is not all.
    if (!ReadTurnedRecords(GetAnnotList())) {
        if (!damageKnown)
            GetDocument().DocMessageBox(Str::ErrorReadingAnnotation);
        return false;
    }
    SetLayerUnread(false);
    return true;
}

bool CPage::ReadTurnedRecords(CAnnotList& objects)
{
    const bool read = ReadRecords(objects);
    for (const PageTurn& turn : m_turns)
        objects.Rotate(turn);
    return read;
}

void CPage::Unload()
{
    RemoveAllObjects();
    m_image.RemoveAllBands();
    m_turns.clear();
    SetLayerUnread(false);
    m_imageModified = false;
    SetAnnotModified(false);
}

// State

void CPage::SetImageModified(bool modified)
{
    m_imageModified = modified;
    UpdateDocumentFlag();
}

void CPage::UndoImage()
{
    m_image.Undo();
    SetImageModified(true);
}

} // namespace kvx
