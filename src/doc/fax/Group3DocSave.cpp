/*
 * Saves the current fax page under a path and keeps the file names held by the document's pages in
 * step with the files on disk. A changed page is written together with its layer, while an
 * unchanged one has its whole file copied. Both routes first refuse a target that other pages of
 * the document are read from, and give the pages the new name only once the writing has succeeded.
 */
#include "doc/fax/Group3Doc.h"

#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "res/Strings.h"
#include "support/FileUtilities.h"

namespace kvx {

bool CGroup3Doc::OnSaveDocument(const QString& path)
{
    CPage* page = GetCurrentPage();
    if (!page || !page->GetPageFile())
        return false;
    const QString oldPath = page->GetFileName();
    if (IsSameFile(path, oldPath))
        return SavePageToDisk();
    if (!CheckNotInUse(path, oldPath))
        return false;

    // Comes before IsModified() is asked, so that whatever finishing the edits changes in the page
    // decides between copying and writing.
    FinishEdits();
    // The other pages of the file come along unchanged, so that the copy is the whole fax.
    if (!page->IsModified())
        return CopyPageFileTo(path);
    if (!page->SaveImageAndLayer(path))
        return false;
    RepointPages(oldPath, path);
    return true;
}

bool CGroup3Doc::CopyPageFileTo(const QString& path)
{
    const CPage* page = GetCurrentPage();
    if (!page || !page->GetPageFile())
        return false;
    const QString oldPath = page->GetFileName();
    // Here the copy already exists, and going on would read and write the same file at once.
    if (IsSameFile(path, oldPath))
        return true;
    if (!CheckNotInUse(path, oldPath))
        return false;
    CFile from;
    SafeFile to;
    if (!from.Open(oldPath)) {
        FileErrorMessage(from.GetError(), Str::ErrorOpeningFile);
        return false;
    }
    // As with a page that is saved, a file that cannot be made is told by its cause.
    if (!to.Begin(path)) {
        FileErrorMessage(to.GetError(), Str::CannotCreateDataFile);
        return false;
    }
    if (!CopyFileData(from, to) || !to.Commit()) {
        DocMessageBox(Str::ErrorWritingFile.Text() + "\n[" + path + "]");
        return false;
    }
    // Reached only after Commit() has succeeded; after any failure the pages still name the old
    // file.
    RepointPages(oldPath, path);
    return true;
}

void CGroup3Doc::ChangeAllFileNames(const QString& path)
{
    for (const auto& page : GetPageList())
        page->SetFileName(path);
}

bool CGroup3Doc::MergeCurrentPage()
{
    CPage* page = GetCurrentPage();
    if (!page || !page->GetPageFile())
        return false;
    FinishEdits();
    DropEdits();
    if (!page->Merge(m_pool))
        return false;
    UpdateAllViews();
    RedrawMiniature();
    return true;
}

bool CGroup3Doc::CheckNotInUse(const QString& path, const QString& exceptFile) const
{
    for (const auto& page : GetPageList()) {
        const QString name = page->GetFileName();
        // Pages of the file being saved move along with it and cannot clash. Saving a.fax as b.fax
        // skips the pages of a.fax, but one page from b.fax refuses the save. With an empty
        // exceptFile no named page is skipped.
        if (name.isEmpty() || (!exceptFile.isEmpty() && IsSameFile(name, exceptFile)))
            continue;
        if (IsSameFile(name, path)) {
            DocMessageBox(Str::FileHoldsOtherPages.Text() + "\n[" + path + "]");
            return false;
        }
    }
    return true;
}

void CGroup3Doc::RepointPages(const QString& oldPath, const QString& newPath)
{
    for (const auto& page : GetPageList()) {
        if (page->GetFileName() == oldPath)
            page->SetFileName(newPath);
    }
}

} // namespace kvx
