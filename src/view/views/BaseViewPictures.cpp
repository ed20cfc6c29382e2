#include "annot/pictures/DrawOleObj.h"
#include "annot/records/Archive.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/pictures/PictureDialogs.h"
#include "view/sheets/FileAttributesPage.h"
#include "view/views/BaseView.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>
#include <QUrl>

// Pictures from files and the clipboard: Insert Object, Paste Special and the links of a page. Also the page's file
// attributes.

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
    MapCommand(Cmd::EditPasteSpecial, &CBaseView::OnPasteSpecial, [this, editable] {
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
    QFileDialog dialog(this, tr("Paste Text File"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({tr("Text Files (*.txt)"), tr("All Files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QFile file(dialog.selectedFiles().front());
    if (!file.open(QIODevice::ReadOnly)) {
        ViewMessageBox(Str::TextFileUnreadable, {}, {.icon = BoxIcon::Error});
        return;
    }
    // A text box holds at most this much, so only the start of a longer file is taken.
    constexpr qint64 MaxText = 32767;
    const QByteArray bytes = file.read(MaxText);
    if (bytes.isNull() && file.error() != QFileDevice::NoError) {
        ViewMessageBox(Str::TextFileUnreadable, {}, {.icon = BoxIcon::Error});
        return;
    }
    QStringDecoder decode("windows-1252");
    QString text = decode(bytes);
    text.replace("\r\n", "\n");
    if (!box->IsEditing())
        box->BeginEdit(*this);
    if (CRtfCtl* control = box->GetTextControl()) {
        control->ReplaceSel(text);
        box->NotifyModified();
    }
    page->GetSelectionList().InvalObjs(*this);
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
