#include "module/OpenFiles.h"

#include "doc/BaseDoc.h"
#include "doc/MutantDocTemplate.h"
#include "doc/dialogs/FaxOpenFileDialog.h"
#include "res/Strings.h"

#include <kvxview/Viewer.h>

namespace kvx {

bool OpenFaxFilesDialog(CMutantDocTemplate& docTemplate)
{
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
    return true;
}

} // namespace kvx

BOOL DoOpenKVXFile(void)
{
    kvx::CMutantDocTemplate* viewer = GetViewTemplatePtr();
    return viewer && kvx::OpenFaxFilesDialog(*viewer) ? TRUE : FALSE;
}
