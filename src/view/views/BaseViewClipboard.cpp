#include "annot/pictures/DrawOleObj.h"
#include "annot/pictures/PastedBitmap.h"
#include "annot/records/Archive.h"
#include "annot/text/FillBox.h"
#include "annot/text/RtfCtl.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/views/BaseView.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>

#include <algorithm>
#include <set>

// Cut, Copy and Paste of annotation objects through the system clipboard, in our own format, which another running
// copy reads as well; pictures from other programs become picture objects.

namespace kvx {

namespace {

[[nodiscard]] QString ObjectsFormat()
{
    return g_cfAnnotObjects.Text();
}

[[nodiscard]] const QMimeData* ClipboardData()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

/// A name that the layer's fill boxes don't use: a letter, then two letters.
[[nodiscard]] QString FreeFieldName(const std::set<QString>& used)
{
    for (QChar first = 'A'; first <= 'Z'; first = QChar(first.unicode() + 1)) {
        if (!used.contains(QString(first)))
            return QString(first);
    }
    for (QChar first = 'A'; first <= 'Z'; first = QChar(first.unicode() + 1)) {
        for (QChar second = 'A'; second <= 'Z'; second = QChar(second.unicode() + 1)) {
            QString name = QString(first) + second;
            if (!used.contains(name))
                return name;
        }
    }
    return {};
}

/// A field's name decides what the filler puts into it, so two boxes of a page may not share one.
void RenameClashingFillBoxes(const CAnnotList& layer, const CAnnotList& pasted)
{
    std::set<QString> used;
    for (const CFillBox* box : layer.FindAllKindOf<CFillBox>())
        used.insert(box->GetFieldName());
    for (CFillBox* box : pasted.FindAllKindOf<CFillBox>()) {
        if (used.contains(box->GetFieldName()))
            box->SetFieldName(FreeFieldName(used));
        used.insert(box->GetFieldName());
    }
}

[[nodiscard]] bool HasPicture(const QMimeData& data)
{
    return data.hasImage() || data.hasUrls();
}

} // namespace

void CBaseView::MapClipboardCommands()
{
    const auto anySelected = [this] {
        const CAnnotList* selection = EditableSelection();
        return selection && !selection->IsEmpty();
    };
    MapCommand(
        Cmd::EditCopy,
        [this] {
            if (HasPage())
                OnEditCopyAnnot(*GetDocument(), *CurrentPage());
        },
        anySelected);
    MapCommand(
        Cmd::EditCut,
        [this] {
            if (!HasPage())
                return;
            CBasePage& page = *CurrentPage();
            // A failed copy has told the user; the objects stay where they are.
            if (page.GetSelectionList().GetActiveTextControl())
                page.GetSelectionList().GetActiveTextControl()->Cut();
            else if (OnEditCopyAnnot(*GetDocument(), page))
                OnEditClearAnnot(*GetDocument(), page);
        },
        anySelected);
    MapCommand(Cmd::EditPaste, &CBaseView::OnEditPaste, [this] {
        const QMimeData* data = ClipboardData();
        if (m_bTabOrder || !data)
            return false;
        const CAnnotList* selection = EditableSelection();
        const bool oneTextBox = selection && selection->GetCount() == 1 && selection->HasTextBox();
        return (HasPage() && data->hasFormat(ObjectsFormat())) || (HasPage() && HasPicture(*data)) ||
               (oneTextBox && data->hasText());
    });
    MapCommand(Cmd::EditPasteBitmap, &CBaseView::OnEditPasteBitmap, [this] {
        const QMimeData* data = ClipboardData();
        return HasPage() && !m_bTabOrder && data && data->hasImage();
    });
}

bool CBaseView::OnEditCopyAnnot(CBaseDoc& /*document*/, CBasePage& page)
{
    CAnnotList& selection = page.GetSelectionList();
    if (const CRtfCtl* control = selection.GetActiveTextControl()) {
        control->Copy();
        return false;
    }
    // Copying accepts what was done before it, so Undo finds nothing to take back.
    page.CommitEdits();
    const std::optional<Bytes> archive = StoreArchive(selection);
    if (!archive) {
        ViewMessageBox(Str::SelectionCannotBeCopied, {}, {.icon = BoxIcon::Error});
        return false;
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(ObjectsFormat(), AsChars(*archive).toByteArray());
    if (selection.GetCount() == 1) {
        if (const auto* picture = dynamic_cast<const CDrawOleObj*>(selection.GetHead()))
            picture->GetItem().AddClipboardData(*data);
    }
    QGuiApplication::clipboard()->setMimeData(data.release());
    return true;
}

void CBaseView::OnEditPaste()
{
    CBasePage* page = CurrentPage();
    const QMimeData* data = ClipboardData();
    if (!page || !data || m_bTabOrder)
        return;
    CAnnotList& selection = page->GetSelectionList();
    if (data->hasText()) {
        if (CRtfCtl* control = selection.GetActiveTextControl()) {
            page->CommitEdits();
            control->Paste();
            page->SetAnnotModified(true);
            return;
        }
    }
    if (!HasPage())
        return;
    if (data->hasFormat(ObjectsFormat())) {
        PasteOurAnnotation(*data, *page);
        return;
    }
    if (HasPicture(*data))
        DoPasteItem(false, *data, nullptr);
}

bool CBaseView::PasteOurAnnotation(const QMimeData& data, CBasePage& page)
{
    const QByteArray bytes = data.data(ObjectsFormat());
    std::optional<CAnnotList> pasted = LoadArchive(AsBytes(bytes), GetDocument());
    if (!pasted) {
        ViewMessageBox(Str::ClipboardObjectsDamaged, {}, {.icon = BoxIcon::Error});
        return false;
    }
    page.CommitEdits();
    CAnnotList& selection = page.GetSelectionList();
    selection.ClearSelection(*this);
    pasted->SetEditState(EditState::Added);
    pasted->PropagateDocument();
    RenameClashingFillBoxes(page.GetAnnotList(), *pasted);
    pasted->AddAllTo(page.GetAnnotList());
    pasted->AddAllTo(selection);
    for (const AnnotPtr& object : *pasted)
        object->NotifyModified();
    selection.InvalObjs(*this);
    selection.NotifyTextSelected(*this);
    ShowSelectionStatus();
    return true;
}

bool CBaseView::DoPasteItem(bool link, const QMimeData& data, const CPoint* point)
{
    CBasePage* page = CurrentPage();
    if (!page)
        return false;
    const CPoint at = point ? *point : CPoint{50, 50};
    const CRect rect{at.x, at.y, std::min(at.x + 150, page->GetWidth() - 1),
                     std::min(at.y + 150, page->GetHeight() - 1)};
    auto object = std::make_shared<CDrawOleObj>(rect, GetDocument());
    CDrawItem& item = object->GetItem();
    item.SetPageLimits(page->GetPageSize());
    if (!(link ? item.CreateLinkFromData(data) : item.CreateFromData(data))) {
        ViewMessageBox(Str::FailedToCreateObject, {}, {.icon = BoxIcon::Error});
        return false;
    }
    item.UpdateObjectExtent();
    AddPictureObject(object);
    return true;
}

void CBaseView::AddPictureObject(const std::shared_ptr<CAnnot>& object)
{
    CBasePage* page = CurrentPage();
    if (!page)
        return;
    object->SetEditState(EditState::Added);
    object->SaveOrigRect();
    page->GetAnnotList().AddTail(object);
    page->GetSelectionList().AddTail(object);
    object->NotifyModified();
    InvalObj(object.get());
    ShowSelectionStatus();
}

void CBaseView::OnEditPasteBitmap()
{
    CBasePage* page = CurrentPage();
    const QMimeData* data = ClipboardData();
    if (!page || !data || !data->hasImage())
        return;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QByteArray file;
    QBuffer buffer(&file);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !QImageWriter(&buffer, "BMP").write(image))
        return;

    CBaseDoc& document = *GetDocument();
    auto bitmap = std::make_shared<CPastedBitmap>(CRect{50, 50, 100, 100}, &document);
    if (!bitmap->SetPictureData(AsBytes(file))) {
        ViewMessageBox(Str::FailedToCreateObject, {}, {.icon = BoxIcon::Error});
        return;
    }
    bitmap->SetEditState(EditState::Added);
    bitmap->SaveOrigRect();
    page->GetSelectionList().ClearSelection(*this);
    bitmap->SetBorder(document.GetGlobalBorder());
    bitmap->SetShade(document.GetGlobalShade());
    bitmap->SetLine(document.GetGlobalLine());
    bitmap->SetArrow(document.GetGlobalArrow());
    bitmap->SetScaling(document.GetGlobalScaling());
    page->GetAnnotList().AddTail(bitmap);
    page->GetSelectionList().AddTail(*bitmap);
    bitmap->NotifyModified();
    InvalObj(bitmap.get());
    ShowSelectionStatus();
}

} // namespace kvx
