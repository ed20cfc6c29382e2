#include "annot/pictures/DrawOleObj.h"
#include "annot/records/Archive.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/BaseDoc.h"
#include "doc/dialogs/PasteTextFileDialog.h"
#include "doc/pages/BasePage.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/pictures/PictureDialogs.h"
#include "view/sheets/FileAttributesPage.h"
#include "view/views/BaseView.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

// Pictures from files and the clipboard: Insert Object, Paste Special and the links of a page. Also a text file pasted
// into a text box, and the page's file attributes.

namespace kvx {

namespace {

[[nodiscard]] std::vector<CDrawOleObj*> LinkedObjects(const CAnnotList& layer)
{
    std::vector<CDrawOleObj*> links;
    for (CDrawOleObj* object : layer.FindAllKindOf<CDrawOleObj>()) {
        if (object->GetItem().IsLink())
            links.push_back(object);
    }
    return links;
}

/// The one local file that the data names, if it is a picture.
[[nodiscard]] bool NamesOnePictureFile(const QMimeData& data)
{
    return data.urls().size() == 1 && data.urls().front().isLocalFile() &&
           QFileInfo(data.urls().front().toLocalFile()).isFile();
}

} // namespace

void CBaseView::MapPictureCommands()
{
    const auto editable = [this] { return HasPage() && !m_bTabOrder; };
    MapCommand(Cmd::InsertObject, &CBaseView::OnInsertObject, editable);
    MapCommand(Cmd::EditPasteSpecial, &CBaseView::OnPasteSpecial, [editable] {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
        return editable() && data &&
               (data->hasFormat(g_cfAnnotObjects.Text()) || data->hasImage() || NamesOnePictureFile(*data));
    });
    MapCommand(Cmd::EditLinks, &CBaseView::OnEditLinks,
               [this, editable] { return editable() && !LinkedObjects(CurrentPage()->GetAnnotList()).empty(); });
    MapCommand(Cmd::EditPasteTextFile, &CBaseView::OnEditPasteTextFile, [this, editable] {
        const CAnnotList& selection = CurrentPage()->GetSelectionList();
        return editable() && selection.GetCount() == 1 && dynamic_cast<const CTextBox*>(selection.GetHead());
    });
    // The one verb of a picture: open it in the desktop's program for it.
    MapCommand(
        Cmd::EditObjectVerb,
        [this] {
            if (GetDocument()->GetPrimarySelectedItem())
                CurrentPage()->GetSelectionList().GetHead()->EditProperties(*this,
                                                                            QGuiApplication::keyboardModifiers());
        },
        [this, editable] { return editable() && GetDocument()->GetPrimarySelectedItem(); });
    MapCommand(
        Cmd::FileAttributes, [this] { ShowFileAttributes(*CurrentPage(), this); },
        [this] { return HasPage() && CurrentPage(); });
}

CRect CBaseView::GetInitialPosition() const
{
    return ClientToDoc(CRect{50, 150, 150, 300});
}

void CBaseView::OnInsertObject()
{
    CBasePage* page = CurrentPage();
    if (!page)
        return;
    CInsertObjectDialog dialog(this);
    if (!dialog.DoModal())
        return;
    auto object = std::make_shared<CDrawOleObj>(GetInitialPosition(), GetDocument());
    CDrawItem& item = object->GetItem();
    item.SetPageLimits(page->GetPageSize());
    const QString& path = dialog.GetPathName();
    if (!(dialog.IsLink() ? item.CreateLinkFromFile(path) : item.CreateFromFile(path))) {
        ViewMessageBox(Str::FailedToCreateObject, {}, {.icon = BoxIcon::Error});
        return;
    }
    item.UpdateObjectExtent();
    AddPictureObject(object);
}

void CBaseView::OnPasteSpecial()
{
    CBasePage* page = CurrentPage();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!page || !data)
        return;
    const bool linkable = NamesOnePictureFile(*data);
    CPasteSpecialDialog dialog(this, data->hasFormat(g_cfAnnotObjects.Text()), data->hasImage() || linkable, linkable);
    if (!dialog.DoModal())
        return;
    // The dialog ran an event loop, in which the clipboard may have changed.
    data = clipboard->mimeData();
    if (!data)
        return;
    if (dialog.GetChoice() == CPasteSpecialDialog::Choice::Objects) {
        PasteOurAnnotation(*data, *page);
        return;
    }
    const CPoint at = GetInitialPosition().TopLeft();
    DoPasteItem(dialog.IsLink(), *data, &at);
}

void CBaseView::OnEditPasteTextFile()
{
    CBasePage* page = CurrentPage();
    auto* box = page ? dynamic_cast<CTextBox*>(page->GetSelectionList().GetHead()) : nullptr;
    if (!box)
        return;
    // The text goes in at the caret of the box's text control, which shows while the file is chosen.
    const std::weak_ptr<CAnnot> kept = box->weak_from_this();
    const bool wasEditing = box->IsEditing();
    if (!wasEditing)
        box->BeginEdit(*this);
    CRtfCtl* control = box->GetTextControl();
    const bool pasted = control && DoPasteTextFileDialog(this, *control);
    // The dialog ran an event loop, in which the box may have gone.
    if (kept.expired())
        return;
    if (!pasted) {
        if (!wasEditing)
            box->HideTextControl();
        return;
    }
    box->NotifyModified();
    if (CBasePage* current = CurrentPage())
        current->GetSelectionList().InvalObjs(*this);
}

void CBaseView::OnEditLinks()
{
    CBasePage* page = CurrentPage();
    if (!page)
        return;
    CLinksDialog dialog(this, LinkedObjects(page->GetAnnotList()));
    (void)dialog.DoModal();
}

} // namespace kvx
