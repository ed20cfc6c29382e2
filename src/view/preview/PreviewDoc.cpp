#include "view/preview/PreviewDoc.h"

#include "platform/files/SafeFile.h"
#include "res/Strings.h"
#include "support/FileUtilities.h"
#include "support/IniFile.h"
#include "view/preview/PreviewDialogs.h"
#include "view/preview/PreviewState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace kvx {

QString NewPreviewFileName()
{
    const QString directory = GetDataDirectory();
    if (directory.isEmpty() || !QDir().mkpath(directory))
        return {};
    // The host sends this file after the module is gone, so it does not go among the process's temporary files.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString part =
            QStringLiteral("PV%1").arg(QRandomGenerator::global()->generate() & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        QString name = directory + part.toUpper() + QStringLiteral("001.FXD");
        // Made here and only if new, so that no other process can take the name before the copy is written.
        if (CFile().Open(name, FileMode::CreateNew))
            return name;
        if (!QFileInfo::exists(name))
            return {};
    }
    return {};
}

bool CPreviewDoc::IsAttachment() const
{
    const CPage* page = GetCurrentPage();
    return page && !page->IsConverted() && page->GetFileName().endsWith(QStringLiteral(".FXS"), Qt::CaseInsensitive);
}

QString CPreviewDoc::ReserveCopyName()
{
    QString name = NewPreviewFileName();
    if (name.isEmpty())
        DocMessageBox(Str::CannotCreateDataFile.Text());
    else
        GetPreviewState().copies.append(name);
    return name;
}

void CPreviewDoc::DropCopyName(const QString& name)
{
    GetPreviewState().copies.removeAll(name);
    QFile::remove(name);
}

bool CPreviewDoc::MakePreviewTempName()
{
    const CPage* page = GetCurrentPage();
    if (page && page->IsConverted())
        return CopyConvertedItem(page->GetSourceItem());
    const QString name = ReserveCopyName();
    if (name.isEmpty())
        return false;
    // The whole file goes along, so that the copy still holds every page and they all point to it.
    if (!CopyPageFileTo(name)) {
        DropCopyName(name);
        return false;
    }
    GetPreviewState().fileSetChanged = true;
    return true;
}

bool CPreviewDoc::CopyConvertedItem(int item)
{
    // The converted pages live in temporary files that go with the preview, so every page of the item needs a copy
    // that the host can send, and the list then names those in the item's place.
    PreviewState& state = GetPreviewState();
    for (const auto& basePage : GetPageList()) {
        auto* page = dynamic_cast<CPage*>(basePage.get());
        if (!page || !page->IsConverted() || page->GetSourceItem() != item ||
            state.copies.contains(page->GetFileName()))
            continue;
        const QString name = ReserveCopyName();
        if (name.isEmpty())
            return false;
        CFile from;
        SafeFile to;
        if (!from.Open(page->GetFileName())) {
            FileErrorMessage(from.GetError(), Str::ErrorOpeningFile);
            DropCopyName(name);
            return false;
        }
        if (!to.Begin(name)) {
            FileErrorMessage(to.GetError(), Str::CannotCreateDataFile);
            DropCopyName(name);
            return false;
        }
        if (!CopyFileData(from, to) || !to.Commit()) {
            DocMessageBox(Str::ErrorWritingFile.Text() + "\n[" + name + "]");
            DropCopyName(name);
            return false;
        }
        page->SetFileName(name);
        state.fileSetChanged = true;
    }
    return true;
}

bool CPreviewDoc::PrepareTarget(bool modifyOriginal, bool& renamed)
{
    if (modifyOriginal || renamed)
        return true;
    renamed = MakePreviewTempName();
    return renamed;
}

void CPreviewDoc::ClearModified()
{
    if (CPage* page = GetCurrentPage()) {
        page->SetImageModified(false);
        page->SetAnnotModified(false);
    }
    SetModifiedFlag(false);
}

CPreviewDoc::Outcome CPreviewDoc::PromptImageChanged(bool& modifyOriginal, bool& renamed)
{
    CPage& page = *GetCurrentPage();
    const bool allowModify = IsAttachment();
    CPreviewChangeDialog dialog(CPreviewChangeDialog::Kind::Image, GetMyDangFrame());
    dialog.SetAllowModify(allowModify);
    if (!dialog.DoModal())
        return Outcome::Refused;
    const int flags = dialog.GetResultFlags();
    // The file that the host sends is changed only when the user ticked the box; any other page goes to a copy, be
    // it a file of another kind, which the box cannot be ticked for, or the temporary pages of a converted item.
    modifyOriginal = allowModify && (flags & ChangeChoice::ModifyOriginal) != 0;
    if (flags & ChangeChoice::First) {
        // The image is saved now, so that a later choice about the annotations cannot lose it.
        if (!PrepareTarget(modifyOriginal, renamed) || !page.SaveImage())
            return Outcome::Refused;
        return Outcome::Done;
    }
    if (flags & ChangeChoice::Second) {
        page.SetImageModified(false);
        if (!page.LoadPage(GetBlockList(), true))
            page.Unload();
        UpdateAllViews();
        return Outcome::Done;
    }
    return Outcome::Refused;
}

CPreviewDoc::Outcome CPreviewDoc::PromptAnnotationChanged(bool& modifyOriginal, bool& renamed)
{
    CPage& page = *GetCurrentPage();
    const bool allowModify = IsAttachment() && !modifyOriginal && !renamed;
    page.GetSelectionList().HideTextControls();
    CPreviewChangeDialog dialog(CPreviewChangeDialog::Kind::Annotation, GetMyDangFrame());
    dialog.SetAllowModify(allowModify);
    dialog.SetModifyAttachment(modifyOriginal);
    if (!dialog.DoModal())
        return Outcome::Refused;
    const int flags = dialog.GetResultFlags();
    // Where the box could not be ticked, the choice made about the image stands.
    if (allowModify)
        modifyOriginal = (flags & ChangeChoice::ModifyOriginal) != 0;
    if (flags & ChangeChoice::First) {
        if (!PrepareTarget(modifyOriginal, renamed))
            return Outcome::Refused;
        if (!MergeCurrentPage()) {
            DocMessageBox(Str::ErrorWritingFile.Text() + "\n[" + page.GetFileName() + "]");
            return Outcome::Refused;
        }
        ClearModified();
        return Outcome::Done;
    }
    if (flags & ChangeChoice::Second) {
        // The objects stay apart from the image, whatever became of it, and go where an image change would: into
        // the original only when the user ticked the box.
        if (!PrepareTarget(modifyOriginal, renamed))
            return Outcome::Refused;
        return page.Save() ? Outcome::Done : Outcome::Refused;
    }
    if (flags & ChangeChoice::Third) {
        // Only the layer goes: image changes that were to be sent have been saved already.
        DropEdits();
        if (!page.Load())
            page.GetAnnotList().RemoveAll();
        ClearModified();
        UpdateAllViews();
        return Outcome::Done;
    }
    return Outcome::Refused;
}

bool CPreviewDoc::PromptForPageChange(BoxAnswer& /*answer*/)
{
    const CPage* page = GetCurrentPage();
    if (!page || !page->IsModified())
        return true;
    bool modifyOriginal = false;
    bool renamed = false;
    const bool image = page->IsImageModified();
    const bool layer = page->IsAnnotModified();
    if (image && PromptImageChanged(modifyOriginal, renamed) == Outcome::Refused)
        return false;
    if (layer && PromptAnnotationChanged(modifyOriginal, renamed) == Outcome::Refused)
        return false;
    return true;
}

} // namespace kvx
