/*
 * Runs a modal sheet that edits the attributes of several objects at once. LoadSelection asks each
 * object which groups it allows, adds the pages needed and loads them; ApplyToSelection goes
 * through the same objects and writes each existing page into those that allow it. Pages have to
 * be added and loaded before DoModal, since they are what the sheet shows. Both entry functions
 * build the sheet, run it, apply on OK and return whether anything was applied.
 */
#include "view/sheets/ObjectPropertySheet.h"

#include "annot/AnnotList.h"
#include "annot/AnnotView.h"
#include "res/Strings.h"
#include "view/sheets/BorderPage.h"
#include "view/sheets/EffectsPage.h"
#include "view/sheets/FontPage.h"
#include "view/sheets/GraphicsPage.h"
#include "view/sheets/LinePage.h"
#include "view/sheets/ShadePage.h"

#include <ranges>

namespace kvx {
namespace {

/// The order in which an object is asked for its groups, and in which they are written into it.
constexpr std::array ExchangeOrder{PageKind::Shade, PageKind::Border,   PageKind::Line,
                                   PageKind::Font,  PageKind::Graphics, PageKind::Effects};

[[nodiscard]] bool Allows(const CAnnot& object, PageKind kind)
{
    const AllowFlags& allow = object.GetAllowFlags();
    switch (kind) {
    case PageKind::Shade:
        return allow.shade;
    case PageKind::Border:
        return allow.border;
    case PageKind::Line:
        return allow.line;
    case PageKind::Effects:
        return allow.effects;
    case PageKind::Font:
        return allow.text;
    case PageKind::Graphics:
        return allow.graphicFile;
    }
    return false;
}

// Kinds are numbered from 1, so Shade takes slot 0 and Graphics, number 6, takes slot 5, the last
// in m_pages.
[[nodiscard]] std::size_t Slot(PageKind kind)
{
    return static_cast<std::size_t>(kind) - 1;
}

/// Repaints the objects that have changed and marks their page modified.
void Report(const std::vector<CAnnot*>& changed, IAnnotView& view)
{
    for (CAnnot* object : changed) {
        object->NotifyModified();
        view.InvalObj(object);
    }
    // One paint after the loop covers all the changed objects together.
    view.PaintNow();
}

} // namespace

CObjPropSheet::CObjPropSheet(CAnnotList& selection, IAnnotView& view, int firstPage)
    : CPropertySheet(Str::PropertiesTitle, view.GetPageWindow(), firstPage), m_selection(selection), m_view(view)
{
}

CObjectPage& CObjPropSheet::AddPageOfKind(PageKind kind)
{
    // A reference to the slot, so that the assignments below also record the page for later calls.
    CObjectPage*& page = m_pages.at(Slot(kind));
    if (page)
        return *page;
    switch (kind) {
    case PageKind::Shade:
        page = &AddPage<CShadeProp>();
        break;
    case PageKind::Border:
        page = &AddPage<CBorderProp>();
        break;
    case PageKind::Line:
        page = &AddPage<CLineProp>();
        break;
    case PageKind::Effects:
        page = &AddPage<CEffectsProp>();
        break;
    case PageKind::Font:
        page = &AddPage<CTextProp>();
        break;
    case PageKind::Graphics:
        page = &AddPage<CGraphProp>();
        break;
    }
    return *page;
}

CObjectPage* CObjPropSheet::GetPageOfKind(PageKind kind) const
{
    return m_pages.at(Slot(kind));
}

void CObjPropSheet::LoadSelection()
{
    bool lineSeen = false;
    bool arrowsSeen = false;
    for (int index = m_selection.GetCount() - 1; index >= 0; --index) {
        CAnnot& object = m_selection.GetAt(index);
        for (const PageKind kind : ExchangeOrder) {
            if (Allows(object, kind))
                AddPageOfKind(kind).LoadFromObject(object);
        }
        lineSeen = lineSeen || object.GetAllowFlags().line;
        arrowsSeen = arrowsSeen || (object.GetAllowFlags().line && object.CanHaveArrows());
    }
    // Some object allowed the line group, so the loop has already added the Line page and the
    // pointer is not null.
    if (lineSeen && !arrowsSeen)
        static_cast<CLineProp*>(GetPageOfKind(PageKind::Line))->HideArrowControls();
}

void CObjPropSheet::ApplyToSelection()
{
    std::vector<CAnnot*> changed;
    for (int index = m_selection.GetCount() - 1; index >= 0; --index) {
        CAnnot& object = m_selection.GetAt(index);
        bool applied = false;
        for (const PageKind kind : ExchangeOrder) {
            CObjectPage* page = GetPageOfKind(kind);
            if (page && Allows(object, kind)) {
                page->ApplyToObject(&object);
                applied = true;
            }
        }
        // An object counts as changed once a page has been written into it, even if the values
        // equal those it had.
        if (applied)
            changed.push_back(&object);
    }
    // Once true it stays true, so a Cancel after Apply still reports a change.
    m_applied = m_applied || !changed.empty();
    Report(changed, m_view);
}

void CObjPropSheet::OnApplyNow()
{
    ApplyToSelection();
}

bool ExchangeObjectProperties(CAnnotList& selection, IAnnotView& view, int firstPage)
{
    if (selection.IsEmpty())
        return false;
    CObjPropSheet sheet(selection, view, firstPage);
    sheet.LoadSelection();
    if (sheet.DoModal())
        sheet.ApplyToSelection();
    return sheet.HasApplied();
}

bool EditObjectPage(PageKind kind, CAnnot& object, IAnnotView& view)
{
    // Declared before the sheet, which keeps a reference to it, and so destroyed after it.
    CAnnotList single;
    single.AddTail(object);
    CObjPropSheet sheet(single, view, 0);
    // The page is added without asking the object, but ApplyToSelection writes it only if the
    // object allows the kind.
    sheet.AddPageOfKind(kind).LoadFromObject(object);
    if (kind == PageKind::Line && !object.CanHaveArrows())
        static_cast<CLineProp&>(sheet.AddPageOfKind(kind)).HideArrowControls();
    if (sheet.DoModal())
        sheet.ApplyToSelection();
    return sheet.HasApplied();
}

} // namespace kvx
