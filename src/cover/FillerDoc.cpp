#include "cover/FillerDoc.h"

#include "annot/text/FillBox.h"
#include "cover/CoverData.h"
#include "doc/pages/FillerPage.h"
#include "platform/memory/Windows1252.h"
#include "res/Commands.h"
#include "res/Strings.h"

#include <kvxview/GlobalMemory.h>

#include <cstring>

namespace kvx {
namespace {

/// The quick cover's field leaves this much of the page free at its sides, and at its top and bottom.
constexpr CSize QuickCoverMargins{50, 100};

} // namespace

CFillerDoc::CFillerDoc() : CBaseDoc(IniSection::Filler, IniSection::DefaultFiller)
{
    // Saving is sending here: the cover's own file is never written.
    MapCommand(Cmd::FileSave, [this] { (void)OnFileSave(); });
    MapUpdate({Cmd::FileNew, Cmd::FileOpen, Cmd::FileRevert, Cmd::FileSaveAs}, [] { return false; });
}

CFillerPage* CFillerDoc::GetFillerPage() const
{
    return dynamic_cast<CFillerPage*>(GetCurrentPage());
}

bool CFillerDoc::OnOpenDocument(const PathOrList& source)
{
    DeleteAllPages();
    CFillerPage& page = AppendPage(std::make_unique<CFillerPage>(*this, source.Path()));
    SetCurrentPage(0);
    const bool loaded = page.Load();
    page.GetAnnotList().SetEditState(EditState::Locked);
    UpdateAllViews(nullptr, UpdateHint{UpdateHint::Kind::ResetScrollSizes});
    UpdateAllViews();
    return loaded;
}

void CFillerDoc::CreateQuickCover()
{
    DeleteAllPages();
    CFillerPage& page = AppendPage(std::make_unique<CFillerPage>(*this));
    SetCurrentPage(0);
    const CSize size = GetDocSize();
    const CRect rect{QuickCoverMargins.cx, QuickCoverMargins.cy, size.cx - QuickCoverMargins.cx,
                     size.cy - QuickCoverMargins.cy};
    const auto field = std::make_shared<CFillBox>(rect, this, LineCode::Single, Border::Square, Shade::White);
    field->SaveOrigRect();
    field->SetArrow(Arrow::None);
    field->SetFormat(
        {.faceName = QStringLiteral("Arial"), .pointSize = 14, .justify = Alignment::Left, .color = TextColor::Black});
    page.GetAnnotList().AddTail(field);
    page.GetSelectionList().AddTail(*field);
    page.GetAnnotList().SetEditState(EditState::Locked);
    UpdateAllViews(nullptr, UpdateHint{UpdateHint::Kind::ResetScrollSizes});
    UpdateAllViews();
}

void CFillerDoc::SetFirstText(char** target)
{
    if (CFillerPage* page = GetFillerPage())
        page->SetFirstTextTarget(target);
}

bool CFillerDoc::OnFileSave()
{
    CFillerPage* page = GetFillerPage();
    if (!page)
        return false;
    const CAnnotList& layer = page->GetAnnotList();
    // The quick cover has no file, and its text goes to the caller alone.
    const QString coverPath = page->GetFileName();
    if (!coverPath.isEmpty() && !WriteCoverData(coverPath, page->GetFillDataPath(), &layer)) {
        // The texts are still in the fields, so the user may try again or cancel.
        (void)DocMessageBox(Str::CannotCreateDataFile.Text());
        return false;
    }
    HandBackFirstText(*page);
    // What the user typed, or the input data brought, may hold tokens that the cover itself has none of.
    if (BOOL* flag = page->GetFieldTokensFlag(); flag && !*flag)
        *flag = layer.HasFieldTokens() ? TRUE : FALSE;
    SetModifiedFlag(false);
    page->SetSent(true);
    return true;
}

void CFillerDoc::HandBackFirstText(CFillerPage& page) const
{
    char** target = page.GetFirstTextTarget();
    const CFillBox* first = page.GetAnnotList().GetFirstFillBox();
    if (!target || !first)
        return;
    // A pointer that names no block of ours is the caller's affair, and stays as it is.
    const HGLOBAL block = KvxGlobalHandle(*target);
    if (!block)
        return;
    const Bytes text = ToWindows1252(first->GetText());
    // A locked block cannot move, so it is unlocked to grow, and locked again whether it grew or not.
    (void)KvxGlobalUnlock(block);
    const bool grown = KvxGlobalReAlloc(block, text.size() + 1) != 0;
    auto* bytes = static_cast<char*>(KvxGlobalLock(block));
    *target = bytes;
    if (!grown || !bytes)
        return;
    if (!text.empty())
        std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
}

} // namespace kvx
