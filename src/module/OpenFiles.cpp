/*
 * Asks the user for files and opens them in the viewer's or the designer's template. Both paths
 * find an owner for the dialog, load its settings, run it and pass the choice to OpenDocumentFile.
 * The viewer takes several files as one document, the designer a single cover.
 */
#include "module/OpenFiles.h"

#include "doc/BaseDoc.h"
#include "doc/MutantDocTemplate.h"
#include "doc/dialogs/CoverFileDialog.h"
#include "doc/dialogs/FaxOpenFileDialog.h"
#include "res/Strings.h"

#include <kvxview/Cover.h>
#include <kvxview/Templates.h>
#include <kvxview/Viewer.h>

namespace kvx {

bool OpenFaxFilesDialog(CMutantDocTemplate& docTemplate)
{
    // With no document open, or one of another class, the cast gives null and the dialog has no
    // owner.
    const auto* document = dynamic_cast<const CBaseDoc*>(docTemplate.GetFirstDocument());
    CFaxOpenFileDialog dialog(document ? document->GetMyDangFrame() : nullptr, Str::OpenFaxTitle);
    dialog.SetupIniSection(IniSection::Viewer);
    dialog.SetupIniPreview(IniKey::PreviewGraphic);
    dialog.SetupIniFilter(IniKey::DialogFilter);
    dialog.SetupIniDir(IniKey::DialogDirectory);
    if (!dialog.DoModal())
        return false;

    // The first file marks the start of the selection, and all of them become the pages of one document.
    FileSet items;
    for (const QString& path : dialog.GetPathNames())
        items.push_back({items.empty() ? FileSetType::Fax : FileSetType::LaterFax, path});
    (void)docTemplate.OpenDocumentFile(PathOrList(std::move(items)), true);
    // Tells that files were chosen, not that they opened: the result of opening is dropped.
    return true;
}

} // namespace kvx

BOOL DoOpenKVXFile(void)
{
    kvx::CMutantDocTemplate* viewer = GetViewTemplatePtr();
    // FALSE stands both for a missing template, when no dialog appears, and for a cancelled
    // dialog.
    return viewer && kvx::OpenFaxFilesDialog(*viewer) ? TRUE : FALSE;
}

BOOL DoOpenCVPFile(void)
{
    kvx::CMutantDocTemplate* designer = GetCoverTemplatePtr();
    if (!designer)
        return FALSE;
    const auto* document = dynamic_cast<const kvx::CBaseDoc*>(designer->GetFirstDocument());
    kvx::CCoverFileDialog dialog(document ? document->GetMyDangFrame() : nullptr, kvx::Str::OpenCoverPageTitle);
    // The keys are the same as for fax files; only the section keeps the two dialogs' settings
    // apart.
    dialog.SetupIniSection(kvx::IniSection::CoverPageDesigner);
    dialog.SetupIniPreview(kvx::IniKey::PreviewGraphic);
    dialog.SetupIniFilter(kvx::IniKey::DialogFilter);
    dialog.SetupIniDir(kvx::IniKey::DialogDirectory);
    if (!dialog.DoModal())
        return FALSE;
    (void)designer->OpenDocumentFile(kvx::PathOrList(dialog.GetPathName()), true);
    return TRUE;
}
