/*
 * Keeps a page's annotation objects in three lists (layer, selection and cleared objects) and
 * loads and saves them as a cover file. Loading empties all three lists first, then notes whether
 * the file holds more than could be read; saving consults that note before it writes. Changes to
 * the modified state pass through to the document, but only for its current page.
 */
#include "doc/pages/BasePage.h"

#include "annot/AnnotView.h"
#include "doc/BaseDoc.h"
#include "doc/pages/CoverObjects.h"
#include "pagefile/cover/CVPFile.h"
#include "platform/files/Paths.h"
#include "res/Strings.h"

namespace kvx {

CBasePage::CBasePage(CBaseDoc& document, const QString& path) : CBasePage(document, std::make_unique<CCVPFile>(path)) {}

CBasePage::CBasePage(CBaseDoc& document, std::unique_ptr<CBaseFile> file)
    : m_document(document), m_file(std::move(file)), m_layer(&document), m_selection(&document), m_cleared(&document)
{
}

CBasePage::~CBasePage()
{
    RemoveAllObjects();
}

QString CBasePage::GetFileName() const
{
    return m_file ? m_file->GetFileName() : QString();
}

void CBasePage::SetFileName(const QString& path)
{
    if (m_file)
        m_file->SetFileName(path);
}

bool CBasePage::LoadPage(CBlockList& /*pool*/, bool /*report*/)
{
    return Load();
}

bool CBasePage::ReadRecords(CAnnotList& objects)
{
    return ReadLayerRecords(*m_file, objects);
}

bool CBasePage::IsLayerUnread() const
{
    // The note is a path, not a flag. If a.cvp was read in part and the page is then renamed to
    // b.cvp, this turns false, yet CheckLayerWhole() still refuses to write to a.cvp.
    return !m_unreadFile.isEmpty() && IsSameFile(m_unreadFile, GetFileName());
}

void CBasePage::SetLayerUnread(bool unread)
{
    m_unreadFile = unread ? GetFileName() : QString();
}

bool CBasePage::CheckLayerWhole(const QString& path) const
{
    // A copy elsewhere may leave them out; the file that still holds them may not.
    if (m_unreadFile.isEmpty() || !IsSameFile(path, m_unreadFile))
        return true;
    m_document.DocMessageBox(Str::LayerNotWhole.Text() + "\n[" + m_unreadFile + ']');
    return false;
}

void CBasePage::RemoveAllObjects()
{
    m_selection.RemoveAll();
    m_cleared.RemoveAll();
    m_layer.RemoveAll();
}

bool CBasePage::Load()
{
    // The cast holds for pages built from a path, whose file is a CCVPFile. A derived class that
    // passes in another kind of file must override both Load() and Save().
    auto& cover = static_cast<CCVPFile&>(*m_file);
    RemoveAllObjects();
    SetAnnotModified(false);
    SetLayerUnread(false);
    // A new cover has no file to read, so it counts as loaded, with an empty layer and its size
    // unchanged.
    if (cover.GetFileName().isEmpty())
        return true;

    const CoverReading reading = ReadCoverFile(cover, m_layer);
    if (!reading.Ok()) {
        // What could be read of a damaged layer is shown; the user has been told that it is not all. A file that is
        // no cover at all, such as a fax, is not saved over either: it holds what the user would lose.
        SetLayerUnread(reading.failed == CoverLoadStep::Records || reading.failed == CoverLoadStep::Header);
        m_document.DocMessageBox(reading.Message());
        return false;
    }
    m_size = reading.size;
    return true;
}

bool CBasePage::Save()
{
    auto& cover = static_cast<CCVPFile&>(*m_file);
    // Asked before SaveCover(), so a refusal leaves the file on disk untouched.
    if (!CheckLayerWhole(cover.GetFileName()))
        return false;
    switch (m_layer.SaveCover(cover, GetPageSize())) {
    case PageResult::Ok:
        // The modified mark is dropped on success only; after a failure the page still counts as
        // having unsaved changes.
        SetAnnotModified(false);
        return true;
    case PageResult::SaveCreateFailed:
        m_document.FileErrorMessage(cover.GetError(), Str::ErrorOpeningFile);
        return false;
    default:
        m_document.FileErrorMessage(cover.GetError(), Str::ErrorWritingFile);
        return false;
    }
}

void CBasePage::DeselectAll()
{
    // The hint is made from the selection, so it has to be sent while the list still holds the
    // objects.
    m_document.UpdateAllViews(nullptr, UpdateHint::Of(m_selection));
    for (CView* view : m_document.GetViews()) {
        if (auto* annotView = dynamic_cast<IAnnotView*>(view)) {
            // One annotation view is enough, since the selection belongs to the page and not to
            // the view. Without such a view the list is simply emptied below.
            m_selection.EmptySelection(*annotView);
            return;
        }
    }
    m_selection.RemoveAll();
}

void CBasePage::CommitEdits()
{
    m_cleared.RemoveAll();
    m_layer.CommitEdits();
}

void CBasePage::SetAnnotModified(bool modified)
{
    m_annotModified = modified;
    UpdateDocumentFlag();
}

void CBasePage::UpdateDocumentFlag()
{
    // A change to a page in the background leaves the document's flag alone, as that flag speaks
    // for the current page.
    if (m_document.GetCurrentPage() == this)
        m_document.SetModifiedFlag(IsModified());
}

} // namespace kvx
